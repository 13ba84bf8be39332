// SPDX-License-Identifier: GPL-3.0-or-later
// The helmet sheet: cell places in the bitmap and on the display, the
// frame, selecting, dragging and swapping with the mouse, and why a file is
// not the picture a place needs.

#include "pictures/helmet_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "pictures/palette.h"
#include "platform/byte_order.h"

namespace kelvo::pictures {
namespace {

// Helmet h drawn as a cell full of entry h + 1, with its top left pixel
// h + 101 so that a cell copied in the wrong place or turned shows.
BmpImage NumberedHelmetsFile() {
    BmpImage file = BlankHelmetsFile();
    for (int h = 0; h < HelmetCount; ++h) {
        const Point at = FileCellPlace(h);
        for (int y = 0; y < HelmetSize.Height; ++y) {
            // Starting from 1 keeps helmet 0 apart from an empty cell, which is all zeros.
            for (int x = 0; x < HelmetSize.Width; ++x)
                file.SetPixel({at.X + x, at.Y + y}, static_cast<std::uint8_t>(h + 1));
        }
        // The marks run from 101 to 128 and the fills from 1 to 28, so a mark cannot be taken for
        // the fill of another helmet.
        file.SetPixel(at, static_cast<std::uint8_t>(h + 101));
    }
    return file;
}

// The helmet whose cell fills display helmet place h.
int DisplayedHelmet(const HelmetsEditor& editor, int h) {
    // Reads one pixel in from the corner, past the mark, and takes off the 1 that was added when
    // drawing. An empty cell gives -1.
    const Point at = DisplayCellPlace(h);
    return editor.DisplayImage().PixelAt({at.X + 1, at.Y + 1}) - 1;
}

// Expects the top left corner of a cell in the bitmap, not a helmet number, and reads it the same
// way as on the display.
int FileHelmetAt(const BmpImage& file, Point at) { return file.PixelAt({at.X + 1, at.Y + 1}) - 1; }

// Centre of helmet h on the display.
Point Centre(int h) {
    // Half of 74 is 37 and half of 15, rounded down, is 7. Helmet 2 has its cell at {5, 50}, so
    // its centre is {42, 57}.
    const Point at = DisplayCellPlace(h);
    return {at.X + 37, at.Y + 7};
}

class HelmetsEditorTest : public ::testing::Test {
protected:
    // The order matters: the bitmap has to be in the editor before LoadHelmets brings its cells to
    // the display. GoogleTest makes a new fixture for each test, so selections and swaps do not
    // carry over.
    HelmetsEditorTest() {
        EXPECT_TRUE(editor.ReplaceFileImage(NumberedHelmetsFile()));
        editor.LoadHelmets();
    }
    std::uint8_t FrameColour(int h) const {
        // The frame's top left corner.
        return editor.DisplayImage().PixelAt({106 * (h / 14) + 3, 7 + 20 * (h % 14)});
    }
    HelmetsEditor editor;
};

TEST(HelmetSheet, cells_lie_in_three_columns_in_the_bitmap_and_two_on_the_display) {
    // The bitmap has 12 helmets to a column, each cell 74 wide and 15 high with no gaps: helmet 27
    // is column 2, row 3, so {148, 45}.
    const std::pair<int, Point> file[] = {{0, {0, 0}},    {2, {0, 30}},    {11, {0, 165}},
                                          {12, {74, 0}},  {19, {74, 105}}, {24, {148, 0}},
                                          {27, {148, 45}}};
    for (const auto& [h, at] : file) EXPECT_EQ(FileCellPlace(h), at) << h;
    // The display has 14 to a column and rows 20 apart starting at 10: helmet 13 is at 10 + 13 *
    // 20 = 270, and helmet 14 starts the second column.
    const std::pair<int, Point> display[] = {
        {0, {5, 10}}, {13, {5, 270}}, {14, {121, 10}}, {27, {121, 270}}};
    for (const auto& [h, at] : display) EXPECT_EQ(DisplayCellPlace(h), at) << h;
}

TEST(HelmetSheet, the_helmet_at_a_point_counts_rows_20_apart_and_columns_100_wide) {
    // The first row reaches from 0 to 24, and the following ones start at 25, 45 and so on, up to
    // 284. Negative points need a test of their own: integer division rounds towards zero, so -1 /
    // 100 would land in column 0.
    const std::pair<Point, std::optional<int>> cases[] = {
        {{0, 0}, 0},
        {{0, 24}, 0},
        {{0, 25}, 1},
        {{99, 284}, 13},
        {{100, 0}, 14},
        {{199, 284}, 27},
        {{199, 285}, std::nullopt},
        {{200, 10}, std::nullopt},
        {{-1, 10}, std::nullopt},
        {{10, -1}, std::nullopt},
    };
    for (const auto& [point, helmet] : cases) {
        EXPECT_EQ(HelmetAt(point), helmet) << point.X << "," << point.Y;
    }
}

TEST(HelmetSheet, the_frame_is_a_one_pixel_outline_around_the_cell_corners_included) {
    BmpImage display = BlankHelmetsDisplay();
    DrawFrame(display, 15, SelectedFrame);  // column 1, row 1
    int coloured = 0;
    for (int y = 0; y < 290; ++y) {
        for (int x = 0; x < 200; ++x) {
            // The frame covers columns 109 to 197 and rows 27 to 46. On its left and right columns
            // the full height is coloured, elsewhere only the top and bottom rows.
            const bool edge = (x == 109 || x == 197)
                                  ? (y >= 27 && y <= 46)
                                  : (x >= 109 && x <= 197 && (y == 27 || y == 46));
            EXPECT_EQ(display.PixelAt({x, y}), edge ? SelectedFrame : 0) << x << "," << y;
            coloured += edge;
        }
    }
    // The top and bottom lines are 89 pixels long with their corners; the sides add 20 - 2 = 18
    // each, 214 in all.
    EXPECT_EQ(coloured, 2 * 89 + 2 * 18);
    // Outside every cell.
    for (int h = 0; h < HelmetCount; ++h) {
        // The frame stays clear of the cells, its own helmet's included, so drawing it leaves the
        // helmet pixels as they are.
        const Point at = DisplayCellPlace(h);
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 74; ++x) ASSERT_EQ(display.PixelAt({at.X + x, at.Y + y}), 0);
        }
    }
}

TEST_F(HelmetsEditorTest, loading_shows_every_helmet_in_its_place_with_the_frame_on_the_first) {
    for (int h = 0; h < HelmetCount; ++h) EXPECT_EQ(DisplayedHelmet(editor, h), h);
    EXPECT_EQ(editor.Selected(), 0);
    EXPECT_EQ(FrameColour(0), SelectedFrame);
    // Colour entries store blue first, so this byte is the blue part of entry 200.
    EXPECT_EQ(editor.DisplayImage().ColorEntry(200)[0], 0x7F)
        << "the display keeps the helmet palette";
}

TEST_F(HelmetsEditorTest, dragging_driver_3_onto_driver_20_swaps_their_cells_in_the_saved_bitmap) {
    // Drivers count from 1 and helmets from 0: driver 3 is helmet 2 and driver 20 is helmet 19.
    // The press alone already moves the selection, before any dragging.
    editor.Press(Centre(2));
    EXPECT_EQ(FrameColour(2), SelectedFrame);
    EXPECT_EQ(FrameColour(0), NoFrame);
    editor.Move(Centre(10));
    EXPECT_EQ(FrameColour(10), DropTargetFrame);
    editor.Move(Centre(19));
    // There is one drop target at a time: moving on to another helmet removes the frame from the
    // last one.
    EXPECT_EQ(FrameColour(10), NoFrame);
    EXPECT_EQ(FrameColour(19), DropTargetFrame);
    editor.Release();
    EXPECT_EQ(DisplayedHelmet(editor, 2), 19);
    EXPECT_EQ(DisplayedHelmet(editor, 19), 2);
    EXPECT_EQ(FrameColour(19), SelectedFrame);
    EXPECT_EQ(FrameColour(2), NoFrame);
    // The selection follows the dragged helmet to its new place, and the drag origin goes with it.
    EXPECT_EQ(editor.Selected(), 19);
    EXPECT_EQ(editor.DragOrigin(), 19);

    const BmpImage before = editor.FileImage();
    editor.SaveHelmets();
    // {0, 30} is the place of helmet 2 in the bitmap and {74, 105} that of helmet 19. SaveHelmets
    // has to carry the swap from the display's layout over to this one.
    EXPECT_EQ(FileHelmetAt(editor.FileImage(), {0, 30}), 19);
    EXPECT_EQ(FileHelmetAt(editor.FileImage(), {74, 105}), 2);
    // The mark 103 has to arrive in the corner as well, which shows that the cell was neither
    // shifted nor turned.
    EXPECT_EQ(editor.FileImage().PixelAt({74, 105}), 2 + 101) << "the whole cell moved";
    // The three columns end at 148 + 74 = 222, so column 255 belongs to no helmet and saving has
    // to leave it alone.
    EXPECT_EQ(editor.FileImage().PixelAt({255, 179}), before.PixelAt({255, 179}));
}

TEST_F(HelmetsEditorTest, pressing_and_releasing_on_one_helmet_only_moves_the_frame) {
    editor.Press(Centre(5));
    // From {42, 117} to {45, 119} the mouse stays on helmet 5, so there is no other helmet to drop
    // on.
    editor.Move({Centre(5).X + 3, Centre(5).Y + 2});
    editor.Release();
    for (int h = 0; h < HelmetCount; ++h) EXPECT_EQ(DisplayedHelmet(editor, h), h);
    EXPECT_EQ(editor.Selected(), 5);
    EXPECT_EQ(FrameColour(5), SelectedFrame);
    EXPECT_EQ(FrameColour(0), NoFrame);
}

TEST_F(HelmetsEditorTest,
       a_drag_that_ends_outside_the_picture_swaps_nothing_and_leaves_the_frame_on_its_origin) {
    editor.Press(Centre(4));
    editor.Move(Centre(20));
    // Row 289 lies below the last helmet row, which ends at 284. Leaving the helmets clears the
    // drop target at once, while the origin keeps its frame.
    editor.Move({150, 289});
    EXPECT_EQ(FrameColour(20), NoFrame);
    EXPECT_EQ(FrameColour(4), SelectedFrame);
    // Beyond the right edge this time: the display is 200 pixels wide. Releasing here has no
    // target, so the cells stay where they are.
    editor.Move({250, 100});
    editor.Release();
    for (int h = 0; h < HelmetCount; ++h) EXPECT_EQ(DisplayedHelmet(editor, h), h);
    EXPECT_EQ(editor.Selected(), 4);
    EXPECT_EQ(FrameColour(4), SelectedFrame);
}

TEST_F(HelmetsEditorTest, a_click_on_the_first_helmet_right_after_loading_changes_nothing) {
    // Comparing the whole display catches a frame that is cleared when the helmet already selected
    // is pressed again.
    const BmpImage before = editor.DisplayImage();
    editor.Press(Centre(0));
    editor.Release();
    EXPECT_EQ(editor.DisplayImage(), before);
    EXPECT_EQ(editor.Selected(), 0);
}

TEST_F(HelmetsEditorTest, the_press_after_a_double_click_is_no_start_of_a_drag) {
    editor.Press(Centre(7));
    editor.Release();
    // After this the next press is swallowed. The mouse does not count as down, so the move and
    // the release that follow find no drag to carry on.
    editor.DoubleClicked();
    EXPECT_FALSE(editor.MouseDown());
    editor.Press(Centre(7));
    EXPECT_FALSE(editor.MouseDown());
    editor.Move(Centre(9));
    editor.Release();
    EXPECT_EQ(editor.Selected(), 7);
    EXPECT_EQ(DisplayedHelmet(editor, 7), 7);
    // The mark left by the double click was used up by the press before, so this one starts a drag
    // as usual.
    editor.Press(Centre(9));
    EXPECT_TRUE(editor.MouseDown()) << "only the one press is ignored";
}

TEST_F(HelmetsEditorTest,
       a_single_helmet_saved_from_helmet_15_is_a_2218_byte_bitmap_with_zero_padding) {
    // Padding of the single image dirtied, as a loaded file might have it.
    BmpImage single = BlankSingleHelmet();
    // Rows are 76 bytes long for 74 pixels, which leaves columns 74 and 75 as padding. Dirtying
    // them shows whether saving clears them.
    for (int y = 0; y < 15; ++y) {
        single.PaddedRow(y)[74] = 0xAA;
        single.PaddedRow(y)[75] = 0xBB;
    }
    ASSERT_TRUE(editor.ReplaceSingleImage(single));
    editor.Press(Centre(15));
    editor.Release();
    editor.SaveHelmet();
    const BmpImage& saved = editor.SingleImage();
    ASSERT_EQ(saved.Bytes().size(), 2218U);
    EXPECT_TRUE(std::equal(saved.Bytes().begin(), saved.Bytes().begin() + 1078,
                           BlankSingleHelmet().Bytes().begin()))
        << "the built-in header and the helmet palette";
    for (int y = 0; y < 15; ++y) {
        const auto row = saved.PaddedRow(y);
        EXPECT_EQ(row[74], 0);
        EXPECT_EQ(row[75], 0);
        // The range leaves out column 0, where the first row has its mark, and the two padding
        // bytes. Helmet 15 is filled with 15 + 1 = 16.
        EXPECT_TRUE(
            std::all_of(row.begin() + 1, row.begin() + 74, [](std::uint8_t v) { return v == 16; }));
    }
    EXPECT_EQ(saved.PixelAt({0, 0}), 15 + 101);
}

TEST_F(HelmetsEditorTest, a_loaded_single_helmet_fills_the_selected_cell_and_nothing_else) {
    BmpImage single = BlankSingleHelmet();
    // The numbered bitmap uses 1 to 28 and 101 to 128, so 150 can only have come from the single
    // image.
    single.FillPixels(150);
    ASSERT_TRUE(editor.ReplaceSingleImage(single));
    // LoadHelmet writes to the selected cell, so the helmet has to be chosen first. The cells
    // before and after it, 21 and 23, show that nothing spills over.
    editor.Press(Centre(22));
    editor.Release();
    editor.LoadHelmet();
    EXPECT_EQ(editor.DisplayImage().PixelAt(DisplayCellPlace(22)), 150);
    EXPECT_EQ(DisplayedHelmet(editor, 21), 21);
    EXPECT_EQ(DisplayedHelmet(editor, 23), 23);
    EXPECT_EQ(FrameColour(22), SelectedFrame);
}

TEST(HelmetsEditor, images_of_the_wrong_size_are_refused_and_change_nothing) {
    HelmetsEditor editor;
    const BmpImage file = editor.FileImage();
    const BmpImage single = editor.SingleImage();
    // One row too many is enough for a refusal, and each image is also refused in the place of the
    // other. A width of 75 is the hardest to tell: padded to 76, it makes a file just as long as a
    // width of 74 does.
    EXPECT_FALSE(editor.ReplaceFileImage(BmpImage::Blank({256, 181}, GamePalette())));
    EXPECT_FALSE(editor.ReplaceFileImage(BmpImage::Blank({74, 15}, GamePalette())));
    EXPECT_FALSE(editor.ReplaceSingleImage(BmpImage::Blank({75, 15}, GamePalette())));
    EXPECT_FALSE(editor.ReplaceSingleImage(BmpImage::Blank({256, 180}, GamePalette())));
    EXPECT_EQ(editor.FileImage(), file);
    EXPECT_EQ(editor.SingleImage(), single);
}

using Bytes = std::vector<std::uint8_t>;

Bytes BytesOf(const BmpImage& image) { return Bytes(image.Bytes().begin(), image.Bytes().end()); }

TEST(HelmetPicture, each_reason_a_file_is_no_helmets_bitmap_is_told_apart_and_put_in_words) {
    const Bytes sheet = BytesOf(BlankHelmetsFile());
    Bytes deep = sheet;
    bytes::WriteLe16(deep, 28, 24);
    Bytes padded = sheet;
    // The limit itself is still allowed: a file of exactly this size is taken, and one byte more
    // is refused as too large.
    padded.resize(LargestHelmetPictureFile, 0);
    Bytes oversized = padded;
    oversized.push_back(0);
    struct Case {
        const char* What;
        Bytes File;
        std::optional<ErrorKind> Refusal;  // none: the picture is taken
        std::string Text;
    };
    const Case cases[] = {
        {"a helmets bitmap", sheet, std::nullopt, ""},
        {"one with 4 MiB of trailing bytes", padded, std::nullopt, ""},
        {"one byte more", oversized, ErrorKind::TooLarge,
         "It is larger than 4 MiB, far more than any helmets picture."},
        {"24 bits a pixel", deep, ErrorKind::NotRecognised, "It has 24 bits a pixel, not 8."},
        {"truncated", Bytes(sheet.begin(), sheet.end() - 1), ErrorKind::Damaged,
         "The file is shorter than its headers and pixels need."},
        {"a text file", Bytes{'[', 'D', 'r', 'i', 'v', 'e', 'r', 's', ']'},
         ErrorKind::NotRecognised, "Not a BMP file."},
        {"a single helmet", BytesOf(BlankSingleHelmet()), ErrorKind::NotRecognised,
         "It is a picture of 74 \u00d7 15 pixels."},
    };
    for (const Case& c : cases) {
        const Result<BmpImage> picture = ReadHelmetPicture(c.File, HelmetsFileSize);
        EXPECT_EQ(picture.Ok(), !c.Refusal) << c.What;
        // The quick yes or no has to agree with the full reading for each file, so that the two
        // cannot drift apart.
        EXPECT_EQ(IsHelmetsSheet(c.File), !c.Refusal) << c.What;
        // The expectation above does not end the test, so the result is asked again before its
        // error is read.
        if (c.Refusal && !picture.Ok()) {
            EXPECT_EQ(picture.Error().Text, c.Text) << c.What;
            EXPECT_TRUE(picture.Is(*c.Refusal)) << c.What;
        }
    }
    // Reading must not cut the file back to the size in its header: the trailing zeros are still
    // there, up to the limit.
    const Result<BmpImage> kept = ReadHelmetPicture(padded, HelmetsFileSize);
    ASSERT_TRUE(kept.Ok());
    EXPECT_TRUE(
        std::equal(kept->Bytes().begin(), kept->Bytes().end(), padded.begin(), padded.end()))
        << "every byte of the file kept";
}

TEST(HelmetPicture, a_single_helmet_is_checked_against_its_own_size) {
    const Result<BmpImage> single = ReadHelmetPicture(BytesOf(BlankSingleHelmet()), HelmetSize);
    ASSERT_TRUE(single.Ok()) << single.Error().Text;
    EXPECT_EQ(single->Dimensions(), HelmetSize);

    // The same sheet that passes against HelmetsFileSize is refused here, so the size passed in
    // decides, not the file alone.
    const Result<BmpImage> sheet = ReadHelmetPicture(BytesOf(BlankHelmetsFile()), HelmetSize);
    ASSERT_FALSE(sheet.Ok());
    EXPECT_EQ(sheet.Error().Text, "It is a picture of 256 \u00d7 180 pixels.");
}

}  // namespace
}  // namespace kelvo::pictures
