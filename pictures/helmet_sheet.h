// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 28 drivers' helmets: the helmets bitmap the game's texture is made
// from (three columns of 12, 12 and 4 cells of 74 x 15), the display that
// shows them in two columns of 14 with a frame around the selected one,
// and a single helmet. The editor below holds all three images and the
// rules of selecting, dragging and swapping; a window only shows its
// display image and forwards the mouse to it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "pictures/bmp_image.h"
#include "platform/result.h"

namespace kelvo::pictures {

inline constexpr int HelmetCount = 28;
inline constexpr Size HelmetSize{74, 15};
inline constexpr Size HelmetsFileSize{256, 180};
inline constexpr Size HelmetsDisplaySize{200, 290};
inline constexpr int HelmetsPerFileColumn = 12;
inline constexpr int HelmetsPerDisplayColumn = 14;

// Frame colours, entries of HelmetPalette.
inline constexpr std::uint8_t SelectedFrame = 63;    // yellow
inline constexpr std::uint8_t DropTargetFrame = 47;  // light red
inline constexpr std::uint8_t NoFrame = 0;

// Top left corners of helmet h's cell.
Point FileCellPlace(int helmet);
Point DisplayCellPlace(int helmet);
// The helmet under a point of the display, or none off the picture.
std::optional<int> HelmetAt(Point point);
// The one-pixel outline around helmet h's display cell.
void DrawFrame(BmpImage& display, int helmet, std::uint8_t color);

// The images as the program makes them: its own headers, HelmetPalette,
// every pixel 0.
BmpImage BlankHelmetsFile();
BmpImage BlankHelmetsDisplay();
BmpImage BlankSingleHelmet();

// Far beyond the 47158 bytes of a helmets bitmap; a larger file is none,
// and is not read further than this.
inline constexpr std::size_t LargestHelmetPictureFile = 4U << 20;

// The file's bytes, at most LargestHelmetPictureFile + 1 of them, as the
// picture a place of the helmets needs: the whole helmets bitmap
// (HelmetsFileSize) or one helmet (HelmetSize). When it is not, the error's
// text says why as a sentence for the user ("It has 24 bits a pixel, not
// 8."), and its kind is TooLarge for more than LargestHelmetPictureFile
// bytes, the BMP reader's for what it refuses, NotRecognised for an 8-bit
// bitmap of another size.
Result<BmpImage> ReadHelmetPicture(std::span<const std::uint8_t> file, Size wanted);
// Whether the bytes are a helmets bitmap, all 28 helmets.
bool IsHelmetsSheet(std::span<const std::uint8_t> file);

class HelmetsEditor {
public:
    HelmetsEditor();

    const BmpImage& FileImage() const { return file_; }
    const BmpImage& DisplayImage() const { return display_; }
    const BmpImage& SingleImage() const { return single_; }
    int Selected() const { return selected_; }
    int DragOrigin() const { return dragOrigin_; }

    // A whole helmets bitmap, or one helmet, replaces its image, header
    // and colour table included; false, and nothing changes, when the
    // image is not of the size its place needs.
    bool ReplaceFileImage(BmpImage image);
    bool ReplaceSingleImage(BmpImage image);

    // File image into a cleared display; the frame on helmet 0.
    void LoadHelmets();
    // The single helmet into the selected helmet's cell.
    void LoadHelmet();
    // The 28 cells of the display into the file image; nothing else of the
    // file changes.
    void SaveHelmets();
    // The selected helmet into the single image, row padding zeroed.
    void SaveHelmet();

    // The mouse on the display, in display coordinates.
    void Press(Point point);
    void Move(Point point);
    void Release();
    // A double click has loaded a helmet: the press that follows it is
    // not the start of a drag.
    void DoubleClicked();
    bool MouseDown() const { return mouseDown_; }
    // The mouse was taken away (a button outside the picture was used).
    void ClearMouseDown() { mouseDown_ = false; }

private:
    void MoveFrame(int from, int to, std::uint8_t color);

    BmpImage file_;
    BmpImage display_;
    BmpImage single_;
    int selected_ = 0;
    int dragOrigin_ = 0;
    bool mouseDown_ = false;
    bool doubleClicked_ = false;
};

}  // namespace kelvo::pictures
