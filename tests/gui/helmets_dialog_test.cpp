// SPDX-License-Identifier: GPL-3.0-or-later
// Helmets through its widgets: the bitmap shown beside the drivers' names,
// dragging with real mouse events, loading and saving all helmets or one,
// OK with and without a path, and files that are not what it needs.

#include "artwork/helmets_dialog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <vector>

#include "dialog_fixture.h"
#include "pictures/helmet_sheet.h"
#include "pictures/palette.h"
#include "platform/byte_order.h"
#include "sample_document.h"

namespace kelvo::testing {
namespace {

using artwork::THelmetsDlg;
using pictures::BmpImage;
using pictures::Point;

// Helmet h fills its cell with entry h + 1; its top left pixel is h + 101.
BmpImage NumberedHelmetsFile() {
    BmpImage file = pictures::BlankHelmetsFile();
    for (int h = 0; h < pictures::HelmetCount; ++h) {
        const Point at = pictures::FileCellPlace(h);
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 74; ++x)
                file.SetPixel({at.X + x, at.Y + y}, static_cast<std::uint8_t>(h + 1));
        }
        // Fills run from 1 to 28 and corner marks from 101 to 128. A pixel thus tells which helmet
        // it belongs to, and a mark found at a cell's corner shows that the helmet was neither
        // shifted nor flipped.
        file.SetPixel(at, static_cast<std::uint8_t>(h + 101));
    }
    // Outside the cells: kept as loaded.
    file.SetPixel({255, 179}, 77);
    return file;
}

// Boxes compared as UTF-8, so that a failure prints the texts.
std::vector<std::string> Texts(const std::vector<QString>& boxes) {
    std::vector<std::string> texts;
    for (const QString& text : boxes) texts.push_back(text.toStdString());
    return texts;
}

// The whole file image, headers and palette included, copied into an array of its own so that it
// can be compared with a file byte for byte.
QByteArray BytesOf(const BmpImage& image) {
    return QByteArray(reinterpret_cast<const char*>(image.Bytes().data()),
                      static_cast<qsizetype>(image.Bytes().size()));
}

// Starts each test with a numbered helmets file on disk and a document naming it. The helpers
// translate the dialog's picture back into helmet numbers, so tests can compare plain lists.
// Open() takes its snapshot after the constructor has set the path, so original names this bitmap
// too.
class HelmetsTest : public DialogFixture<THelmetsDlg> {
protected:
    HelmetsTest() {
        FillSampleDocument(doc, state);
        WriteFile(bitmap, BytesOf(NumberedHelmetsFile()));
        doc.HelmetsBitmap.SetText(Bytes(bitmap));
    }

    QString PathIn(const QString& name) const { return QDir(temporary.path()).filePath(name); }
    // The document holds paths as bytes in the file system's encoding. Limits on a path's length
    // are therefore counted in these bytes and not in characters.
    static std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }
    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        // A file that cannot be opened reads as empty, so a comparison with expected contents
        // fails and the test goes on.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static BmpImage ReadBitmap(const QString& path) {
        const QByteArray bytes = ReadFile(path);
        const std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
        Result<pictures::BmpImage> result = BmpImage::Read(data);
        EXPECT_TRUE(result.Ok()) << path.toStdString();
        // A failed read is recorded by the check above; the blank picture merely gives the caller
        // an image to go on with.
        return result ? std::move(*result) : pictures::BlankSingleHelmet();
    }

    // The helmet whose cell fills display place h, or -1 for an empty one.
    // Read from the display image, after checking that the picture shows it.
    static int Shown(const THelmetsDlg& dialog, int h) {
        EXPECT_TRUE(ShowsItsDisplay(dialog));
        const Point at = pictures::DisplayCellPlace(h);
        // One pixel in from the corner avoids the mark, which would read as h + 100. Subtracting 1
        // undoes the h + 1 fill: entry 6 is helmet 5, and entry 0 of an empty cell gives -1.
        return dialog.Editor().DisplayImage().PixelAt({at.X + 1, at.Y + 1}) - 1;
    }
    static std::uint8_t FrameColour(const THelmetsDlg& dialog, int h) {
        EXPECT_TRUE(ShowsItsDisplay(dialog));
        // Samples the frame left of the helmet. Fourteen places make a column, columns are 106
        // pixels apart and rows 20: place 19 is column 1, row 5, so the pixel is (109, 107).
        return dialog.Editor().DisplayImage().PixelAt({106 * (h / 14) + 3, 7 + 20 * (h % 14)});
    }
    static bool ShowsItsDisplay(const THelmetsDlg& dialog) {
        // Both images are brought to the same format first, because QImage's comparison also takes
        // the format into account.
        return dialog.HelmetsImg->pixmap().toImage().convertToFormat(QImage::Format_RGB32) ==
               artwork::ToQImage(dialog.Editor().DisplayImage())
                   .convertToFormat(QImage::Format_RGB32);
    }
    static QPoint Centre(int h) {
        const Point at = pictures::DisplayCellPlace(h);
        // Half of the 74 by 15 cell, rounded down, so the point lies inside the helmet.
        return {at.X + 37, at.Y + 7};
    }
    static void Drag(THelmetsDlg& dialog, QPoint from, QPoint to) {
        QTest::mousePress(dialog.HelmetsImg, Qt::LeftButton, {}, from);
        // Moves in quarters of the way, as a real drag reports places in between. The fourth step
        // lands exactly on the target, before the release there.
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(dialog.HelmetsImg, from + (to - from) * step / 4);
        QTest::mouseRelease(dialog.HelmetsImg, Qt::LeftButton, {}, to);
    }
    // The index is the display place and the value the helmet shown there; InOrder() is the same
    // list for an undisturbed sheet.
    static std::vector<int> AllShown(const THelmetsDlg& dialog) {
        std::vector<int> shown;
        for (int h = 0; h < pictures::HelmetCount; ++h) shown.push_back(Shown(dialog, h));
        return shown;
    }
    static std::vector<int> InOrder() {
        std::vector<int> order;
        for (int h = 0; h < pictures::HelmetCount; ++h) order.push_back(h);
        return order;
    }

    // Must stay declared before bitmap, whose initialiser calls PathIn() and so reads this folder.
    QTemporaryDir temporary;
    QString bitmap = PathIn(QStringLiteral("Helmets.bmp"));
};

TEST_F(HelmetsTest, shows_the_bitmaps_helmets_in_two_columns_beside_the_drivers_names) {
    const auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Helmets"));
    EXPECT_EQ(dialog->HelmetsEB->text(), bitmap) << "letter case kept";
    EXPECT_EQ(dialog->HelmetsImg->size(), QSize(200, 290));
    EXPECT_EQ(AllShown(*dialog), InOrder());
    EXPECT_EQ(FrameColour(*dialog, 0), pictures::SelectedFrame);
    // The display keeps the helmet palette: entry 200 is the background.
    EXPECT_EQ(pictures::EntryRgb(pictures::HelmetPalette(), 200), 0x97AB7FU);
    // A BMP palette entry is stored blue, green, red, so index 2 is the red byte, 0x97 of
    // 0x97AB7F.
    EXPECT_EQ(dialog->Editor().DisplayImage().ColorEntry(200)[2], 0x97);
    for (int h = 0; h < pictures::HelmetCount; ++h) {
        // The labels' names start at Label2: helmet 0 has Label2 and helmet 27 has Label29.
        QLabel* name = dialog->findChild<QLabel*>(QStringLiteral("Label%1").arg(h + 2));
        ASSERT_EQ(name, dialog->Names[static_cast<std::size_t>(h)]);
        EXPECT_EQ(name->text().toStdString(), doc.DriverNames[static_cast<std::size_t>(h)].Text());
        const QPoint nameCentre = name->mapTo(dialog.get(), name->rect().center());
        const QPoint helmetCentre = dialog->HelmetsImg->mapTo(dialog.get(), Centre(h));
        // Both centres are converted to the dialog's coordinates before they are compared; one
        // pixel is allowed for rounding.
        EXPECT_LE(std::abs(nameCentre.y() - helmetCentre.y()), 1)
            << "name " << h << " level with its helmet";
        // The first fourteen names stand left of their helmets and the other fourteen right of
        // theirs.
        EXPECT_EQ(nameCentre.x() < helmetCentre.x(), h < 14) << h;
    }
    EXPECT_EQ(dialog->Names[0]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(HelmetsTest,
       dragging_driver_3_onto_driver_20_swaps_them_and_ok_writes_them_at_their_new_cells) {
    const auto dialog = Open();
    // Places count from 0, so driver 3 is place 2 and driver 20 is place 19.
    Drag(*dialog, Centre(2), Centre(19));
    std::vector<int> expected = InOrder();
    std::swap(expected[2], expected[19]);
    EXPECT_EQ(AllShown(*dialog), expected);
    EXPECT_EQ(FrameColour(*dialog, 19), pictures::SelectedFrame);
    EXPECT_EQ(FrameColour(*dialog, 2), pictures::NoFrame);
    Click(dialog->OK);
    EXPECT_FALSE(dialog->isVisible());
    const BmpImage written = ReadBitmap(bitmap);
    // One pixel in from the corner of driver 3's cell at (0, 30). After the swap it holds helmet
    // 19's fill, 20, and the corner itself holds 120.
    EXPECT_EQ(written.PixelAt({1, 31}), 19 + 1) << "driver 20's helmet at (0, 30)";
    EXPECT_EQ(written.PixelAt({0, 30}), 19 + 101);
    EXPECT_EQ(written.PixelAt({75, 106}), 2 + 1) << "driver 3's helmet at (74, 105)";
    EXPECT_EQ(written.PixelAt({74, 105}), 2 + 101);
    EXPECT_EQ(written.PixelAt({255, 179}), 77) << "outside the cells as loaded";
    // OK rewrote the bitmap, but the document stores just its path. With the path unchanged, the
    // settings stay saved.
    EXPECT_EQ(doc, original) << "the path did not change";
    EXPECT_TRUE(state.DocumentSaved);
}

TEST_F(HelmetsTest, while_dragging_the_target_has_a_red_frame) {
    const auto dialog = Open();
    QTest::mousePress(dialog->HelmetsImg, Qt::LeftButton, {}, Centre(4));
    // The button is still down, so this is the state in mid-drag: the red frame is on the target
    // and the origin has lost its own.
    QTest::mouseMove(dialog->HelmetsImg, Centre(25));
    EXPECT_EQ(FrameColour(*dialog, 25), pictures::DropTargetFrame);
    EXPECT_EQ(FrameColour(*dialog, 4), pictures::NoFrame);
    // Back over its origin, the drag shows the normal selection frame again, and the release there
    // swaps nothing.
    QTest::mouseMove(dialog->HelmetsImg, Centre(4));
    EXPECT_EQ(FrameColour(*dialog, 4), pictures::SelectedFrame);
    QTest::mouseRelease(dialog->HelmetsImg, Qt::LeftButton, {}, Centre(4));
    EXPECT_EQ(AllShown(*dialog), InOrder());
}

TEST_F(HelmetsTest, pressing_and_releasing_on_one_helmet_only_moves_the_frame) {
    const auto dialog = Open();
    QTest::mouseClick(dialog->HelmetsImg, Qt::LeftButton, {}, Centre(9));
    EXPECT_EQ(AllShown(*dialog), InOrder());
    EXPECT_EQ(FrameColour(*dialog, 9), pictures::SelectedFrame);
    EXPECT_EQ(FrameColour(*dialog, 0), pictures::NoFrame);
    EXPECT_EQ(dialog->Editor().Selected(), 9);
}

TEST_F(HelmetsTest,
       a_drag_ending_outside_the_picture_leaves_both_helmets_and_the_frame_on_its_origin) {
    const auto dialog = Open();
    // This first drag completes and leaves the selection on place 22, so the second drag starts
    // from a place that is not the initial one.
    Drag(*dialog, Centre(6), Centre(22));
    // The picture is 200 pixels wide, so x = 260 lies outside it. The drag is dropped: just the
    // first swap remains, and the frame returns to place 22.
    Drag(*dialog, Centre(22), QPoint(260, 120));
    std::vector<int> expected = InOrder();
    std::swap(expected[6], expected[22]);
    EXPECT_EQ(AllShown(*dialog), expected);
    EXPECT_EQ(FrameColour(*dialog, 22), pictures::SelectedFrame);
    EXPECT_EQ(dialog->Editor().Selected(), 22);
}

TEST_F(HelmetsTest, a_click_on_the_first_helmet_right_after_load_all_helmets_changes_nothing) {
    // An empty path means there is no file to read, so the dialog opens with 28 empty cells and no
    // error.
    doc.HelmetsBitmap.SetText("");
    const auto dialog = Open();
    EXPECT_EQ(AllShown(*dialog), std::vector<int>(28, -1)) << "no file: empty cells";
    boxes.FileChoices.push_back(bitmap);
    Click(dialog->LoadHelmetsSB);
    EXPECT_EQ(dialog->HelmetsEB->text(), bitmap);
    // The whole picture is kept for comparison. Place 0 is already selected after loading, so the
    // click must not alter a single pixel, the frame included.
    const QImage loaded = dialog->HelmetsImg->pixmap().toImage();
    QTest::mouseClick(dialog->HelmetsImg, Qt::LeftButton, {}, Centre(0));
    EXPECT_EQ(dialog->HelmetsImg->pixmap().toImage(), loaded);
    EXPECT_EQ(boxes.FileRequests.at(0).ObjectName, QStringLiteral("OpenDialog1"));
    EXPECT_EQ(boxes.FileRequests.at(0).Mode, QFileDialog::AcceptOpen);
    EXPECT_EQ(boxes.FileRequests.at(0).Filters, QStringList{QStringLiteral("Bitmap (*.bmp)")});
}

TEST_F(HelmetsTest, the_choosers_start_at_the_named_file) {
    const auto dialog = Open();
    // An empty choice stands for a user who cancels the chooser. The test needs no more than the
    // recorded request.
    boxes.FileChoices.push_back(std::nullopt);
    Click(dialog->SaveHelmetsSB);
    ASSERT_EQ(boxes.FileRequests.size(), 1U);
    EXPECT_EQ(boxes.FileRequests[0].ObjectName, QStringLiteral("SaveDialog1"));
    EXPECT_EQ(boxes.FileRequests[0].Directory, QDir(temporary.path()).absolutePath());
    EXPECT_EQ(boxes.FileRequests[0].FileName, QStringLiteral("Helmets.bmp"));
    EXPECT_EQ(boxes.FileRequests[0].Mode, QFileDialog::AcceptSave);
}

TEST_F(
    HelmetsTest,
    a_double_click_loads_a_single_helmet_into_the_clicked_place_and_the_press_after_it_is_ignored) {
    BmpImage single = pictures::BlankSingleHelmet();
    // 150 lies outside both the fill and the mark values of the numbered sheet; Shown() reports it
    // as 149.
    single.FillPixels(150);
    const QString singlePath = PathIn(QStringLiteral("one.bmp"));
    WriteFile(singlePath, BytesOf(single));
    const auto dialog = Open();
    boxes.FileChoices.push_back(singlePath);
    // As the toolkit reports a double click: press, release, the double
    // click in place of the second press, release.
    QTest::mouseClick(dialog->HelmetsImg, Qt::LeftButton, {}, Centre(17));
    QTest::mouseDClick(dialog->HelmetsImg, Qt::LeftButton, {}, Centre(17));
    EXPECT_EQ(Shown(*dialog, 17), 149);
    EXPECT_EQ(Shown(*dialog, 16), 16);
    EXPECT_EQ(dialog->Editor().Selected(), 17);
    EXPECT_FALSE(dialog->Editor().MouseDown())
        << "the press after the double click started nothing";
    // If the double click had left a drag running, this move and release would swap helmets 17 and
    // 3.
    QTest::mouseMove(dialog->HelmetsImg, Centre(3));
    QTest::mouseRelease(dialog->HelmetsImg, Qt::LeftButton, {}, Centre(3));
    EXPECT_EQ(boxes.FileRequests.size(), 1U);
    EXPECT_EQ(Shown(*dialog, 3), 3);
    EXPECT_EQ(dialog->HelmetsEB->text(), bitmap) << "a single helmet names no bitmap";
}

TEST_F(HelmetsTest, a_single_helmet_saved_from_helmet_15_is_a_2218_byte_bitmap_with_zero_padding) {
    const auto dialog = Open();
    // The click selects the helmet that the single save will write.
    QTest::mouseClick(dialog->HelmetsImg, Qt::LeftButton, {}, Centre(15));
    const QString target = PathIn(QStringLiteral("single.bmp"));
    boxes.FileChoices.push_back(target);
    Click(dialog->SaveHelmetSB);
    const QByteArray bytes = ReadFile(target);
    // 1078 bytes of headers and palette plus 15 rows of 76 bytes: 1078 + 1140 = 2218. A BMP row is
    // padded to a multiple of four, so 74 pixels take 76 bytes.
    ASSERT_EQ(bytes.size(), 2218);
    EXPECT_EQ(bytes.left(1078), BytesOf(pictures::BlankSingleHelmet()).left(1078));
    for (int row = 0; row < 15; ++row) {
        EXPECT_EQ(bytes[1078 + row * 76 + 74], '\0');
        EXPECT_EQ(bytes[1078 + row * 76 + 75], '\0');
        // Column 10 is inside the helmet, clear of the corner mark, so each row must show helmet
        // 15's fill, 16.
        EXPECT_EQ(static_cast<std::uint8_t>(bytes[1078 + row * 76 + 10]), 16);
    }
    EXPECT_EQ(dialog->HelmetsEB->text(), bitmap);
    Click(dialog->BitBtn1);
    EXPECT_TRUE(QFile::exists(target)) << "what the save buttons wrote stays";
    EXPECT_EQ(doc, original);
}

TEST_F(HelmetsTest, save_all_helmets_writes_the_bitmap_and_names_it_and_cancel_keeps_the_document) {
    const auto dialog = Open();
    Drag(*dialog, Centre(0), Centre(27));
    const QString target = PathIn(QStringLiteral("Season.bmp"));
    boxes.FileChoices.push_back(target);
    Click(dialog->SaveHelmetsSB);
    EXPECT_EQ(dialog->HelmetsEB->text(), target);
    const BmpImage written = ReadBitmap(target);
    // The saved sheet has the dragged order: helmet 27's mark, 128, at the first cell and helmet
    // 0's mark, 101, at the last.
    EXPECT_EQ(written.PixelAt(pictures::FileCellPlace(0)), 27 + 101);
    EXPECT_EQ(written.PixelAt(pictures::FileCellPlace(27)), 0 + 101);
    // Cancel drops the new path from the document, but the file that was saved stays.
    Click(dialog->BitBtn1);
    EXPECT_EQ(doc, original);
    EXPECT_EQ(ReadBitmap(bitmap).PixelAt({0, 0}), 101) << "the named bitmap untouched";
}

TEST_F(HelmetsTest, ok_with_an_empty_path_asks_and_yes_writes_where_the_user_says) {
    doc.HelmetsBitmap.SetText("");
    const auto dialog = Open();
    const QString target = PathIn(QStringLiteral("New Helmets.bmp"));
    // Both are queued ahead: the question's Yes leads on to the chooser, which supplies the path
    // that the document then stores.
    boxes.Answers.push_back(ui::Answer::Yes);
    boxes.FileChoices.push_back(target);
    Click(dialog->OK);
    EXPECT_EQ(boxes.Questions, (std::vector<QString>{"Do you want to save changes?"}));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(ReadFile(target), BytesOf(pictures::BlankHelmetsFile())) << "a bitmap of empty cells";
    EXPECT_EQ(doc.HelmetsBitmap.Text(), Bytes(target));
    EXPECT_FALSE(state.DocumentSaved);
}

TEST_F(HelmetsTest, ok_with_an_empty_path_and_no_stores_the_empty_path_and_cancel_stays) {
    const auto dialog = Open();
    dialog->HelmetsEB->clear();
    // Used in this order: the first OK meets Cancel and the dialog stays open, the second meets No
    // and stores the empty path. Neither leads to a chooser.
    boxes.Answers = {ui::Answer::Cancel, ui::Answer::No};
    Click(dialog->OK);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(doc, original);
    Click(dialog->OK);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(doc.HelmetsBitmap.Text(), "");
    EXPECT_FALSE(state.DocumentSaved);
    EXPECT_TRUE(boxes.FileRequests.empty());
    EXPECT_EQ(ReadBitmap(bitmap).PixelAt({0, 0}), 101);
}

TEST_F(HelmetsTest, a_path_naming_no_file_opens_empty_and_ok_makes_the_file_there) {
    const QString target = PathIn(QStringLiteral("Later.BMP"));
    doc.HelmetsBitmap.SetText(Bytes(target));
    const auto dialog = Open();
    EXPECT_EQ(AllShown(*dialog), std::vector<int>(28, -1));
    // With no file at the path there is nothing to overwrite, so OK creates the bitmap without a
    // question. The path equals the stored one, so the document stays saved.
    Click(dialog->OK);
    EXPECT_EQ(ReadFile(target), BytesOf(pictures::BlankHelmetsFile()));
    EXPECT_TRUE(state.DocumentSaved);
}

TEST_F(HelmetsTest, a_bitmap_that_cannot_be_written_is_reported_and_ok_changes_nothing) {
    const auto dialog = Open();
    // The folder in this path does not exist, so the write has to fail.
    const QString target = PathIn(QStringLiteral("missing/helmets.bmp"));
    dialog->HelmetsEB->setText(target);
    Click(dialog->OK);
    ASSERT_EQ(boxes.Errors.size(), 1U);
    // Checked up to the line break; the reason after it is left out of the comparison.
    EXPECT_TRUE(boxes.Errors[0].startsWith(QStringLiteral("Cannot write the file ") + target +
                                           QStringLiteral(":\r\n")))
        << boxes.Errors[0].toStdString();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(doc, original);
    EXPECT_TRUE(state.DocumentSaved);
}

TEST_F(HelmetsTest,
       every_kind_of_wrong_file_is_refused_with_its_name_and_reason_and_nothing_changes) {
    const QByteArray good = BytesOf(pictures::BlankHelmetsFile());
    const QByteArray goodSingle = BytesOf(pictures::BlankSingleHelmet());
    const auto patched = [](QByteArray bytes, std::size_t offset, std::uint32_t value, int width) {
        // bytes is a copy by value, and a non-const data() detaches it from the shared original,
        // so patching leaves good and goodSingle intact for the next case.
        auto* data = reinterpret_cast<std::uint8_t*>(bytes.data());
        const std::span<std::uint8_t> span(data, static_cast<std::size_t>(bytes.size()));
        if (width == 2)
            bytes::WriteLe16(span, offset, static_cast<std::uint16_t>(value));
        else
            bytes::WriteLe32(span, offset, value);
        return bytes;
    };
    struct Case {
        const char* What;
        QByteArray File;
        // Chooses the load button and the size named in the message: true for the sheet of 28
        // helmets, false for a single one.
        bool All;
        const char* Reason;
    };
    // The patched offsets are BMP header fields: 10 is where the pixels start, 14 the info
    // header's size, 28 the bits a pixel and 30 the compression. A good sheet has 1078 + 180 * 256
    // = 47158 bytes, so pixels at 50000 start past its end. A header of 124 bytes after the first
    // 14 needs 138, but that file has 120.
    const Case cases[] = {
        {"a text file", QByteArray("not a picture"), true, "Not a BMP file."},
        {"24 bits a pixel", patched(good, 28, 24, 2), true, "It has 24 bits a pixel, not 8."},
        {"compressed", patched(good, 30, 1, 4), true, "Compressed pixels."},
        {"256 x 181", BytesOf(BmpImage::Blank({256, 181}, pictures::HelmetPalette())), true,
         "It is a picture of 256 \u00d7 181 pixels."},
        {"a single helmet for all", goodSingle, true, "It is a picture of 74 \u00d7 15 pixels."},
        {"truncated", good.left(good.size() - 100), true,
         "The file is shorter than its headers and pixels need."},
        {"pixels beyond the end", patched(good, 10, 50000, 4), true,
         "The file is shorter than its headers and pixels need."},
        {"a header size beyond the file", patched(good.left(120), 14, 124, 4), true,
         "The file is shorter than its headers and pixels need."},
        {"too large", good + QByteArray(4 << 20, '\0'), true,
         "It is larger than 4 MiB, far more than any helmets picture."},
        {"all helmets for one", good, false, "It is a picture of 256 \u00d7 180 pixels."},
        {"75 x 15", BytesOf(BmpImage::Blank({75, 15}, pictures::HelmetPalette())), false,
         "It is a picture of 75 \u00d7 15 pixels."},
        {"an empty file", QByteArray(), false, "Not a BMP file."},
        {"8 bits a pixel, 4 for one", patched(goodSingle, 28, 4, 2), false,
         "It has 4 bits a pixel, not 8."},
    };
    const QString path = PathIn(QStringLiteral("wrong.bmp"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const QString expected =
            (c.All ? QString::fromUtf8("The file is not a 256 × 180 bitmap with 256 colours.")
                   : QString::fromUtf8("The file is not a 74 × 15 bitmap with 256 colours.")) +
            QStringLiteral("\r\n") + path + QStringLiteral("\r\n") + QString::fromUtf8(c.Reason);
        WriteFile(path, c.File);
        boxes.Errors.clear();
        {
            const auto dialog = Open();
            // The picture before the failed load: a refused file must not leave half of itself on
            // display.
            const QImage before = dialog->HelmetsImg->pixmap().toImage();
            boxes.FileChoices.push_back(path);
            Click(c.All ? dialog->LoadHelmetsSB : dialog->LoadHelmetSB);
            EXPECT_EQ(Texts(boxes.Errors), std::vector<std::string>{expected.toStdString()});
            EXPECT_EQ(dialog->HelmetsImg->pixmap().toImage(), before);
            EXPECT_EQ(dialog->HelmetsEB->text(), bitmap);
            // OK after a refusal writes the helmets that were there before, so the first corner
            // mark is still 101 and the wrong file keeps its bytes.
            Click(dialog->OK);
            EXPECT_EQ(doc, original);
            EXPECT_EQ(ReadBitmap(bitmap).PixelAt({0, 0}), 101);
            EXPECT_EQ(ReadFile(path), c.File) << "the wrong file untouched";
        }
        if (!c.All) continue;
        // The same file named by the settings: the box on opening says the same.
        boxes.Errors.clear();
        // The good path is kept and put back at the end, because the next case opens its dialog on
        // the same document.
        const std::string named = doc.HelmetsBitmap.Text();
        doc.HelmetsBitmap.SetText(Bytes(path));
        const auto dialog = Open();
        EXPECT_EQ(Texts(boxes.Errors), std::vector<std::string>{expected.toStdString()});
        EXPECT_EQ(AllShown(*dialog), std::vector<int>(28, -1));
        Click(dialog->BitBtn1);
        doc.HelmetsBitmap.SetText(named);
    }
}

TEST_F(
    HelmetsTest,
    a_named_file_that_is_no_helmets_bitmap_is_reported_on_opening_and_written_over_only_after_yes) {
    const QByteArray notes("[Drivers]\r\nDriver1=Damon Hill\r\n");
    WriteFile(bitmap, notes);
    const auto dialog = Open();
    EXPECT_EQ(Texts(boxes.Errors),
              (std::vector<std::string>{
                  (QString::fromUtf8("The file is not a 256 × 180 bitmap with 256 colours.\r\n") +
                   bitmap + QStringLiteral("\r\nNot a BMP file."))
                      .toStdString()}));
    EXPECT_EQ(AllShown(*dialog), std::vector<int>(28, -1));
    // The first OK is answered No: the text file survives and the dialog stays open for a second
    // try with Yes.
    boxes.Answers.push_back(ui::Answer::No);
    Click(dialog->OK);
    ASSERT_EQ(boxes.YesNoQuestions.size(), 1U);
    EXPECT_TRUE(boxes.YesNoQuestions[0].contains(bitmap)) << boxes.YesNoQuestions[0].toStdString();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(ReadFile(bitmap), notes);
    EXPECT_EQ(doc, original);
    boxes.Answers.push_back(ui::Answer::Yes);
    Click(dialog->OK);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(ReadFile(bitmap), BytesOf(pictures::BlankHelmetsFile()));
    EXPECT_EQ(doc, original) << "the same path";
    // This list is for the question about saving changes; the overwrite question is recorded in
    // YesNoQuestions.
    EXPECT_TRUE(boxes.Questions.empty());
}

TEST_F(HelmetsTest, a_file_that_cannot_be_read_is_reported_with_its_name) {
    const auto dialog = Open();
    // The chosen path is a folder, which cannot be read as a file.
    boxes.FileChoices.push_back(temporary.path());
    Click(dialog->LoadHelmetsSB);
    ASSERT_EQ(boxes.Errors.size(), 1U);
    EXPECT_TRUE(
        boxes.Errors[0].startsWith(QStringLiteral("Cannot read the file ") + temporary.path()));
    EXPECT_EQ(AllShown(*dialog), InOrder());
}

TEST_F(HelmetsTest, a_chosen_path_longer_than_the_settings_can_hold_is_refused) {
    const auto dialog = Open();
    // The file name alone has 94 characters, so the path passes 79 bytes whatever the temporary
    // folder is called.
    const QString longPath = PathIn(QString(90, QLatin1Char('h')) + QStringLiteral(".bmp"));
    boxes.FileChoices.push_back(longPath);
    Click(dialog->SaveHelmetsSB);
    ASSERT_EQ(boxes.Errors.size(), 1U);
    EXPECT_TRUE(boxes.Errors[0].endsWith(
        QStringLiteral("takes %1 bytes; the settings hold a path of at most 79.")
            .arg(Bytes(longPath).size())))
        << boxes.Errors[0].toStdString();
    // The length is checked before the write, so a refused path leaves no file behind.
    EXPECT_FALSE(QFile::exists(longPath));
    EXPECT_EQ(dialog->HelmetsEB->text(), bitmap);
}

// A path of exactly `bytes` bytes in the temporary folder, its file name
// filled with 'h' and ending in `last` (a character of several bytes where
// the cut at 79 would fall inside it).
QString PathOfBytes(const QTemporaryDir& folder, std::size_t bytes, const QString& last) {
    const QString start = QDir(folder.path()).filePath(QString());
    // Measured after encoding, since a character may take several bytes. Each added 'h' is one
    // byte, so bytes - used of them give the exact length; used must be the smaller, as the
    // difference is unsigned.
    const std::size_t used = static_cast<std::size_t>(QFile::encodeName(start + last).size());
    EXPECT_LT(used, bytes) << "temporary folder too deep for the test";
    return start + QString(static_cast<qsizetype>(bytes - used), QLatin1Char('h')) + last;
}

QStringList FilesIn(const QTemporaryDir& folder) {
    // Hidden files are listed too, so a leftover temporary file would also be noticed.
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST_F(HelmetsTest, a_typed_path_over_79_bytes_is_refused_with_a_message_and_writes_nothing) {
    struct Case {
        const char* What;
        QString Last;
    };
    const Case cases[] = {
        {"80 single-byte characters", QStringLiteral("h.bmp")},
        {"the cut inside a two-byte character", QString::fromUtf8("\u00e9")},
        {"the cut inside a three-byte character", QString::fromUtf8("\u20ac")},
        {"a character outside Windows-1252", QString::fromUtf8("\u0151")},
    };
    const QByteArray sheet = ReadFile(bitmap);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // 80 bytes is one over the limit. In UTF-8 a two-byte last character takes bytes 79 and 80
        // and a three-byte one bytes 78 to 80, so a cut at 79 would split either.
        const QString typed = PathOfBytes(temporary, 80, c.Last);
        ASSERT_EQ(Bytes(typed).size(), 80U);
        boxes.Errors.clear();
        const auto dialog = Open();
        TypeInto(dialog->HelmetsEB, typed);
        EXPECT_EQ(dialog->HelmetsEB->text(), typed) << "the edit shows what was typed, uncut";
        Click(dialog->OK);
        ASSERT_EQ(boxes.Errors.size(), 1U);
        EXPECT_EQ(boxes.Errors[0].toStdString(),
                  QStringLiteral("The path\r\n%1\r\ntakes 80 bytes; the settings hold a path of at "
                                 "most 79.")
                      .arg(typed)
                      .toStdString());
        EXPECT_TRUE(dialog->isVisible());
        // Lists the folder's files rather than testing for one name, since a file under a
        // shortened name has to be caught as well.
        EXPECT_EQ(FilesIn(temporary), QStringList{QStringLiteral("Helmets.bmp")})
            << "no file under the typed name nor a cut one";
        EXPECT_EQ(ReadFile(bitmap), sheet);
        EXPECT_EQ(doc, original);
        EXPECT_TRUE(state.DocumentSaved);
    }
}

TEST_F(HelmetsTest, a_typed_path_of_79_bytes_ending_in_a_two_byte_character_is_kept_whole) {
    // The longest path that fits: the two-byte character takes bytes 78 and 79, so nothing may be
    // cut from it.
    const QString typed = PathOfBytes(temporary, 79, QString::fromUtf8("\u00e9"));
    const auto dialog = Open();
    TypeInto(dialog->HelmetsEB, typed);
    Click(dialog->OK);
    EXPECT_TRUE(boxes.Errors.empty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(doc.HelmetsBitmap.Text(), Bytes(typed));
    EXPECT_EQ(ReadFile(typed), ReadFile(bitmap)) << "the helmets written under the stored name";
}

TEST_F(HelmetsTest, writing_the_helmets_over_a_file_that_is_no_helmets_bitmap_asks_first) {
    const QString settings = PathIn(QStringLiteral("Season 94.kvt"));
    const QByteArray text("[Description]\r\nText=The 1994 season\r\n");
    enum class Way { TypedThenOk, SaveAllHelmets, OkWithEmptyPath };
    struct Case {
        const char* What;
        Way How;
    };
    const Case cases[] = {
        {"a typed path and OK", Way::TypedThenOk},
        {"Save all helmets", Way::SaveAllHelmets},
        {"OK with an empty path, Yes and a chosen path", Way::OkWithEmptyPath},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Written anew for each way, because the Yes round of the one before replaced it with a
        // bitmap. Within a way No comes first, so the Yes round still finds the text.
        WriteFile(settings, text);
        for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
            boxes.YesNoQuestions.clear();
            const auto dialog = Open();
            // Performs the way under test up to the overwrite question. The other checks in the
            // loop are shared by the three ways, apart from what becomes of the edit and the
            // dialog.
            const auto act = [&] {
                switch (c.How) {
                    case Way::TypedThenOk:
                        TypeInto(dialog->HelmetsEB, settings);
                        Click(dialog->OK);
                        break;
                    case Way::SaveAllHelmets:
                        boxes.FileChoices.push_back(settings);
                        Click(dialog->SaveHelmetsSB);
                        break;
                    case Way::OkWithEmptyPath:
                        TypeInto(dialog->HelmetsEB, QString());
                        boxes.FileChoices.push_back(settings);
                        Click(dialog->OK);
                        break;
                }
            };
            boxes.Answers = {answer};
            // The empty path's own question comes first.
            if (c.How == Way::OkWithEmptyPath) boxes.Answers.push_front(ui::Answer::Yes);
            act();
            ASSERT_EQ(boxes.YesNoQuestions.size(), 1U);
            EXPECT_EQ(
                boxes.YesNoQuestions[0].toStdString(),
                QStringLiteral("The file\r\n%1\r\nis not a helmets bitmap. Not a BMP file.\r\n"
                               "Do you want to write the helmets bitmap over it?")
                    .arg(settings)
                    .toStdString());
            // An answer left over would mean that a question was not asked.
            EXPECT_TRUE(boxes.Answers.empty());
            if (answer == ui::Answer::No) {
                EXPECT_EQ(ReadFile(settings), text) << "byte for byte";
                EXPECT_EQ(doc, original);
                EXPECT_TRUE(state.DocumentSaved);
                EXPECT_TRUE(dialog->isVisible());
                if (c.How == Way::SaveAllHelmets) {
                    EXPECT_EQ(dialog->HelmetsEB->text(), bitmap);
                }
            } else {
                // Nothing was dragged, so what is written equals the sheet the dialog loaded.
                EXPECT_EQ(ReadFile(settings), BytesOf(NumberedHelmetsFile()));
                // Saving all helmets puts the new path in the edit and leaves the dialog open; the
                // two ways that go through OK close it and store the path.
                if (c.How == Way::SaveAllHelmets) {
                    EXPECT_EQ(dialog->HelmetsEB->text(), settings);
                } else {
                    EXPECT_FALSE(dialog->isVisible());
                    EXPECT_EQ(doc.HelmetsBitmap.Text(), Bytes(settings));
                }
            }
            // Undoes the path that a Yes may have stored, so the next round opens on the numbered
            // bitmap again. original is this round's snapshot from Open().
            doc = original;
            state.DocumentSaved = true;
        }
    }
}

TEST_F(HelmetsTest, enter_on_the_question_before_writing_over_a_file_answers_no) {
    // The program's own box, answered by the key a hurried user presses.
    class RealQuestion : public ScriptedInteraction {
    public:
        ui::Answer AskYesNo(QWidget* parent, const QString& text) override {
            YesNoQuestions.push_back(text);
            // Must be scheduled before the call below, which does not return until the box is
            // answered. The timer fires in the box's own event loop, when the box is the active
            // modal widget.
            QTimer::singleShot(0, [this] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box == nullptr) return;
                // Copied into members while the box still exists, for the checks after the
                // dialog's OK.
                DefaultIsNo = box->defaultButton() == box->button(QMessageBox::No);
                Buttons = box->buttons().size();
                QTest::keyClick(box, Qt::Key_Return);
            });
            return ui::DefaultInteraction().AskYesNo(parent, text);
        }
        bool DefaultIsNo = false;
        qsizetype Buttons = 0;
    };
    // Constructed before Open(), since the checks below expect the question to reach this object
    // and not the fixture's boxes.
    RealQuestion real;
    const QString settings = PathIn(QStringLiteral("notes.bmp"));
    const QByteArray text("not a bitmap at all");
    WriteFile(settings, text);
    const auto dialog = Open();
    TypeInto(dialog->HelmetsEB, settings);
    Click(dialog->OK);
    EXPECT_EQ(real.YesNoQuestions.size(), 1U);
    EXPECT_TRUE(real.DefaultIsNo);
    EXPECT_EQ(real.Buttons, 2) << "Yes and No";
    EXPECT_EQ(ReadFile(settings), text);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(doc, original);
}

TEST_F(HelmetsTest, save_single_helmet_offers_a_name_of_its_own_beside_the_helmets_bitmap) {
    struct Case {
        const char* What;
        std::string Driver;
        QString Offered;
    };
    // Helmet 15 is driver 16, which gives the name used when the driver has none. A slash cannot
    // stand in a file name and becomes an underscore. The byte 0xE4 is read as Windows-1252.
    // HELMETS.bmp would match Helmets.bmp but for letter case, so the offered name is made longer.
    const Case cases[] = {
        {"the driver's name", "Erik Comas", QStringLiteral("Erik Comas.bmp")},
        {"a name with a slash", "A/B Racer", QStringLiteral("A_B Racer.bmp")},
        {"a name in Windows-1252", "Mika H\xe4kkinen", QString::fromUtf8("Mika H\u00e4kkinen.bmp")},
        {"no name", "", QStringLiteral("Helmet 16.bmp")},
        {"the bitmap's own name", "HELMETS", QStringLiteral("Helmets helmet 16.bmp")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        boxes.FileRequests.clear();
        doc.DriverNames[15].SetText(c.Driver);
        const auto dialog = Open();
        QTest::mouseClick(dialog->HelmetsImg, Qt::LeftButton, {}, Centre(15));
        boxes.FileChoices.push_back(std::nullopt);
        Click(dialog->SaveHelmetSB);
        ASSERT_EQ(boxes.FileRequests.size(), 1U);
        EXPECT_EQ(boxes.FileRequests[0].ObjectName, QStringLiteral("SaveDialog1"));
        EXPECT_EQ(boxes.FileRequests[0].FileName.toStdString(), c.Offered.toStdString());
        EXPECT_EQ(boxes.FileRequests[0].Directory, QDir(temporary.path()).absolutePath());
    }
    // Save all helmets still offers the bitmap itself.
    boxes.FileRequests.clear();
    const auto dialog = Open();
    // Two cancelled choosers, one for each of the clicks below; the second request is the one of
    // interest.
    boxes.FileChoices = {std::nullopt, std::nullopt};
    Click(dialog->SaveHelmetSB);
    Click(dialog->SaveHelmetsSB);
    ASSERT_EQ(boxes.FileRequests.size(), 2U);
    EXPECT_EQ(boxes.FileRequests[1].FileName, QStringLiteral("Helmets.bmp"));
}

TEST_F(HelmetsTest, a_single_helmet_is_written_over_a_file_holding_all_helmets_only_after_yes) {
    const QByteArray sheet = ReadFile(bitmap);
    const auto dialog = Open();
    QTest::mouseClick(dialog->HelmetsImg, Qt::LeftButton, {}, Centre(4));
    // The chooser returns the sheet itself, so the single helmet would replace all 28.
    boxes.FileChoices.push_back(bitmap);
    boxes.Answers.push_back(ui::Answer::No);
    Click(dialog->SaveHelmetSB);
    EXPECT_EQ(Texts(boxes.YesNoQuestions),
              (std::vector<std::string>{
                  QStringLiteral("The file\r\n%1\r\nholds the 28 helmets of a helmets bitmap.\r\n"
                                 "Do you want to write a single helmet over it?")
                      .arg(bitmap)
                      .toStdString()}));
    EXPECT_EQ(ReadFile(bitmap), sheet) << "byte for byte";

    boxes.FileChoices.push_back(bitmap);
    boxes.Answers.push_back(ui::Answer::Yes);
    Click(dialog->SaveHelmetSB);
    EXPECT_EQ(boxes.YesNoQuestions.size(), 2U);
    const QByteArray single = ReadFile(bitmap);
    ASSERT_EQ(single.size(), 2218);
    // Rows are stored bottom first, so stored row 14 is the top one: 1078 + 76 * 14 + 1 = 2143 is
    // the pixel beside the corner mark, filled with 5.
    EXPECT_EQ(static_cast<std::uint8_t>(single[1078 + 76 * 14 + 1]), 4 + 1) << "helmet 5's cell";

    // Over a single helmet it asks nothing more than the chooser did.
    boxes.FileChoices.push_back(bitmap);
    // The file now holds a single helmet, so no answer is queued: a third question would raise the
    // count.
    Click(dialog->SaveHelmetSB);
    EXPECT_EQ(boxes.YesNoQuestions.size(), 2U);
    EXPECT_TRUE(boxes.Errors.empty());
}

}  // namespace
}  // namespace kelvo::testing
