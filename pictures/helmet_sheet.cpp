// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/helmet_sheet.h"

#include <cassert>
#include <cctype>

#include "pictures/palette.h"

namespace kelvo::pictures {

namespace {

// The three file columns take 222 of the bitmap's 256 pixels, so the 34 on the right belong to no
// cell; twelve rows of 15 fill its height of 180 exactly.
constexpr int FileColumnWidth = 74;
constexpr int FileRowHeight = 15;
// Display cells are 15 high but 20 apart, and the 5 rows between two cells are where the frame
// lines run.
constexpr Point DisplayOrigin{5, 10};
constexpr int DisplayColumnWidth = 116;
constexpr int DisplayRowHeight = 20;
// The frame of column c, row s runs from (106c + 3, 7 + 20s) to
// (106c + 91, 26 + 20s).
constexpr int FrameColumnStep = 106;
// The frame columns step by 106 while the cells step by 116, yet each frame still encloses its
// cell: in column 1 the frame spans x 109 to 197 and the cell 121 to 194. A frame ends at 26 + 20s
// and the one below starts at 27 + 20s, so erasing one never cuts into its neighbour.
constexpr Point FrameOrigin{3, 7};
constexpr Point FrameEnd{91, 26};
// Picking: rows are 20 apart from y = 5, columns 100 wide.
constexpr int PickRowOffset = 5;
constexpr int PickColumnWidth = 100;
// The last y that still gives row 13, as (284 - 5) / 20 is 13; y = 285 would give row 14, which is
// a helmet of the next column or number 28, which does not exist.
constexpr int PickBottom = 284;

// The BMP reader's reason for refusing the file, as a sentence.
std::string NotEightBitText(std::span<const std::uint8_t> file) {
    // The file is checked again because the error of a failed read does not give the bit depth the
    // sentence needs.
    const BmpProblem problem = BmpImage::Check(file);
    if (problem.Error == BmpError::NotEightBits) {
        return "It has " + std::to_string(problem.BitsPerPixel) + " bits a pixel, not 8.";
    }
    std::string reason = BmpErrorText(problem.Error);
    // The cast to unsigned char matters: toupper is undefined for a negative char.
    reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
    return reason + ".";
}

}  // namespace

// Helmets run down each column first: number 13 is column 1, row 1, at (74, 15). The assert is
// gone in a build with NDEBUG, so callers must keep to 0 to 27.
Point FileCellPlace(int helmet) {
    assert(helmet >= 0 && helmet < HelmetCount);
    return {FileColumnWidth * (helmet / HelmetsPerFileColumn),
            FileRowHeight * (helmet % HelmetsPerFileColumn)};
}

// The same order with 14 to a column: number 15 is column 1, row 1, at (121, 30).
Point DisplayCellPlace(int helmet) {
    assert(helmet >= 0 && helmet < HelmetCount);
    return {DisplayOrigin.X + DisplayColumnWidth * (helmet / HelmetsPerDisplayColumn),
            DisplayOrigin.Y + DisplayRowHeight * (helmet % HelmetsPerDisplayColumn)};
}

// The bounds test keeps the column to 0 or 1 and the row to 0 to 13, so a result is always a valid
// helmet: (150, 47) gives row 2 of column 1, number 16.
std::optional<int> HelmetAt(Point point) {
    if (point.X < 0 || point.Y < 0 || point.X >= HelmetsDisplaySize.Width || point.Y > PickBottom) {
        return std::nullopt;
    }
    // C++ division truncates toward zero, so y from 0 to 24 is row 0.
    return (point.Y - PickRowOffset) / DisplayRowHeight +
           HelmetsPerDisplayColumn * (point.X / PickColumnWidth);
}

void DrawFrame(BmpImage& display, int helmet, std::uint8_t color) {
    const int column = helmet / HelmetsPerDisplayColumn;
    const int row = helmet % HelmetsPerDisplayColumn;
    const int left = FrameColumnStep * column + FrameOrigin.X;
    const int right = FrameColumnStep * column + FrameEnd.X;
    const int top = FrameOrigin.Y + DisplayRowHeight * row;
    const int bottom = FrameEnd.Y + DisplayRowHeight * row;
    // Both ends are included, and the pixels under the lines are overwritten, not kept; a frame is
    // removed by drawing it again in NoFrame.
    for (int x = left; x <= right; ++x) {
        display.SetPixel({x, top}, color);
        display.SetPixel({x, bottom}, color);
    }
    for (int y = top; y <= bottom; ++y) {
        display.SetPixel({left, y}, color);
        display.SetPixel({right, y}, color);
    }
}

Result<BmpImage> ReadHelmetPicture(std::span<const std::uint8_t> file, Size wanted) {
    // Tested before parsing, and with a plain "greater than", so the one extra byte a caller may
    // pass is enough to show that the file is too long.
    if (file.size() > LargestHelmetPictureFile) {
        return Error{ErrorKind::TooLarge, "It is larger than " +
                                              std::to_string(LargestHelmetPictureFile >> 20) +
                                              " MiB, far more than any helmets picture."};
    }
    Result<BmpImage> read = BmpImage::Read(file);
    if (!read) return Error{read.Error().Kind, NotEightBitText(file)};
    const Size found = read->Dimensions();
    if (found != wanted) {
        return Error{ErrorKind::NotRecognised, "It is a picture of " + std::to_string(found.Width) +
                                                   " \u00d7 " + std::to_string(found.Height) +
                                                   " pixels."};
    }
    return read;
}

bool IsHelmetsSheet(std::span<const std::uint8_t> file) {
    return ReadHelmetPicture(file, HelmetsFileSize).Ok();
}

BmpImage BlankHelmetsFile() { return BmpImage::Blank(HelmetsFileSize, HelmetPalette()); }
BmpImage BlankHelmetsDisplay() { return BmpImage::Blank(HelmetsDisplaySize, HelmetPalette()); }
BmpImage BlankSingleHelmet() { return BmpImage::Blank(HelmetSize, HelmetPalette()); }

// The images have their fixed sizes from the start, so each cell place lies inside them; the
// display has no frame until LoadHelmets draws it.
HelmetsEditor::HelmetsEditor()
    : file_(BlankHelmetsFile()), display_(BlankHelmetsDisplay()), single_(BlankSingleHelmet()) {}

bool HelmetsEditor::ReplaceFileImage(BmpImage image) {
    // SaveHelmets and LoadHelmets copy by fixed cell places, which this size test keeps inside the
    // image. The display shows the new helmets only after LoadHelmets.
    if (image.Dimensions() != HelmetsFileSize) return false;
    file_ = std::move(image);
    return true;
}

bool HelmetsEditor::ReplaceSingleImage(BmpImage image) {
    if (image.Dimensions() != HelmetSize) return false;
    single_ = std::move(image);
    return true;
}

void HelmetsEditor::LoadHelmets() {
    // Clearing also wipes the old frame wherever it was, so the selection can be reset below
    // without MoveFrame.
    display_.FillPixels(0);
    for (int h = 0; h < HelmetCount; ++h) {
        CopyCell(file_, FileCellPlace(h), display_, DisplayCellPlace(h), HelmetSize);
    }
    selected_ = 0;
    dragOrigin_ = 0;
    DrawFrame(display_, selected_, SelectedFrame);
}

void HelmetsEditor::LoadHelmet() {
    // The frame lies outside the cell and needs no redrawing; the file image changes only with
    // SaveHelmets.
    CopyCell(single_, {0, 0}, display_, DisplayCellPlace(selected_), HelmetSize);
}

void HelmetsEditor::SaveHelmets() {
    for (int h = 0; h < HelmetCount; ++h) {
        CopyCell(display_, DisplayCellPlace(h), file_, FileCellPlace(h), HelmetSize);
    }
}

void HelmetsEditor::SaveHelmet() {
    // A row of 74 pixels is padded to 76 bytes in a BMP, and the two spare ones may hold leftovers
    // of a replaced image.
    for (int y = 0; y < single_.Height(); ++y) {
        const std::span<std::uint8_t> row = single_.PaddedRow(y);
        std::fill(row.begin() + single_.Width(), row.end(), std::uint8_t{0});
    }
    CopyCell(display_, DisplayCellPlace(selected_), single_, {0, 0}, HelmetSize);
}

void HelmetsEditor::MoveFrame(int from, int to, std::uint8_t color) {
    // Erased first, then drawn, so equal from and to leave the frame standing in the new colour,
    // which Release relies on.
    DrawFrame(display_, from, NoFrame);
    DrawFrame(display_, to, color);
}

void HelmetsEditor::Press(Point point) {
    // The flag is used up by one press, and mouseDown_ stays false so that moves after it drag
    // nothing.
    if (doubleClicked_) {
        doubleClicked_ = false;
        return;
    }
    mouseDown_ = true;
    const std::optional<int> helmet = HelmetAt(point);
    if (!helmet || *helmet == selected_) return;
    MoveFrame(selected_, *helmet, SelectedFrame);
    selected_ = *helmet;
    // Both are set together, so a release without a move swaps nothing.
    dragOrigin_ = *helmet;
}

// During a drag selected_ is the cell under the mouse and dragOrigin_ the one it began in; only
// the frame moves. From 3 to 5, the frame on 5 turns light red and the helmets stay put until
// Release.
void HelmetsEditor::Move(Point point) {
    if (!mouseDown_) return;
    const std::optional<int> helmet = HelmetAt(point);
    if (!helmet) {
        // Off the picture the drag falls back to its origin, so letting go there changes nothing.
        MoveFrame(selected_, dragOrigin_, SelectedFrame);
        selected_ = dragOrigin_;
        return;
    }
    if (*helmet == selected_) return;
    MoveFrame(selected_, *helmet, *helmet == dragOrigin_ ? SelectedFrame : DropTargetFrame);
    selected_ = *helmet;
}

void HelmetsEditor::Release() {
    mouseDown_ = false;
    if (selected_ != dragOrigin_) {
        // The dragged helmet is now in the selected cell, so the selection stays with it, and the
        // frame below turns from the drop colour to yellow.
        SwapCells(display_, DisplayCellPlace(selected_), DisplayCellPlace(dragOrigin_), HelmetSize);
    }
    MoveFrame(dragOrigin_, selected_, SelectedFrame);
    dragOrigin_ = selected_;
}

void HelmetsEditor::DoubleClicked() {
    mouseDown_ = false;
    doubleClicked_ = true;
}

}  // namespace kelvo::pictures
