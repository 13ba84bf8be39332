// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An 8-bit BMP file held as its bytes. The reader checks every header field
// that locates something in the file before it keeps the bytes, so that
// every access afterwards stays inside them; the bytes are written back as
// they are, so whatever a loaded file holds outside its pixels survives.
//
// Pictures the program makes itself have the one layout the game's tools
// expect: a 14-byte file header, a 40-byte information header, a colour
// table of 256 entries (blue, green, red, 0) and the pixel rows from byte
// 1078 on, the bottom row first, each padded to a multiple of 4 bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/result.h"

namespace kelvo::pictures {

inline constexpr std::size_t FileHeaderSize = 14;
inline constexpr std::size_t InfoHeaderSize = 40;
inline constexpr std::size_t ColorTableOffset = FileHeaderSize + InfoHeaderSize;
inline constexpr std::size_t PaletteEntries = 256;
inline constexpr std::size_t ColorEntrySize = 4;
inline constexpr std::size_t ColorTableSize = PaletteEntries * ColorEntrySize;
inline constexpr std::size_t PixelOffset = ColorTableOffset + ColorTableSize;

// Byte offsets of the header fields.
namespace bmp {
inline constexpr std::size_t Magic = 0;
inline constexpr std::size_t FileSize = 2;
inline constexpr std::size_t Reserved = 6;
inline constexpr std::size_t PixelOffset = 10;
inline constexpr std::size_t HeaderSize = 14;
inline constexpr std::size_t Width = 18;
inline constexpr std::size_t Height = 22;
inline constexpr std::size_t Planes = 26;
inline constexpr std::size_t BitsPerPixel = 28;
inline constexpr std::size_t Compression = 30;
inline constexpr std::size_t ImageSize = 34;
inline constexpr std::size_t XResolution = 38;
inline constexpr std::size_t YResolution = 42;
inline constexpr std::size_t ColorsUsed = 46;
inline constexpr std::size_t ColorsImportant = 50;
}  // namespace bmp

// 256 entries of blue, green, red, 0, as a bitmap's colour table holds them.
using ColorTable = std::array<std::uint8_t, ColorTableSize>;

struct Point {
    int X = 0;
    int Y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int Width = 0;
    int Height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

enum class BmpError {
    None,
    NotBitmap,          // no "BM" at the start
    Truncated,          // shorter than its headers or its pixels need
    UnsupportedHeader,  // an information header of an unknown size
    BadDimensions,      // a width or height of 0, negative width, or absurdly large
    BadPlanes,
    NotEightBits,
    Compressed,
    TooManyColors,   // a colour table of more than 256 entries
    BadPixelOffset,  // pixels said to start inside the headers or colour table
};
const char* BmpErrorText(BmpError error);

// Pixel rows padded to a multiple of 4 bytes.
constexpr std::size_t RowStride(int width) {
    return (static_cast<std::size_t>(width) + 3U) / 4U * 4U;
}

// The first fault the reader finds in a file, and the depth its information
// header states once the reader got that far (0 before): a picture refused
// for its depth can say which it has.
struct BmpProblem {
    BmpError Error = BmpError::None;
    std::uint16_t BitsPerPixel = 0;
};

class BmpImage {
public:
    // An image in the program's own layout with every pixel 0.
    static BmpImage Blank(Size size, const ColorTable& colors);

    // Keeps the whole file when it is an uncompressed 8-bit BMP whose
    // headers, colour table and pixels lie inside it.
    // The failure's text is BmpErrorText of the fault Check finds.
    static Result<BmpImage> Read(std::span<const std::uint8_t> file);
    // What Read would refuse the file for, BmpError::None when it takes it.
    static BmpProblem Check(std::span<const std::uint8_t> file);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Size Dimensions() const { return {width_, height_}; }
    std::size_t Stride() const { return stride_; }
    // Entries of the colour table (up to 256).
    std::size_t ColorCount() const { return colorCount_; }
    std::span<const std::uint8_t> Bytes() const { return bytes_; }

    bool Contains(Point point) const;
    bool Contains(Point at, Size size) const;
    // Points must lie inside the image (Contains).
    std::uint8_t PixelAt(Point point) const;
    void SetPixel(Point point, std::uint8_t index);
    void FillPixels(std::uint8_t index);
    // The row at y counted from the top, padding included.
    std::span<std::uint8_t> PaddedRow(int y);
    std::span<const std::uint8_t> PaddedRow(int y) const;

    // Entry j (below ColorCount) as blue, green, red, 0.
    std::span<std::uint8_t, ColorEntrySize> ColorEntry(std::size_t entry);
    std::span<const std::uint8_t, ColorEntrySize> ColorEntry(std::size_t entry) const;

    friend bool operator==(const BmpImage&, const BmpImage&) = default;

private:
    BmpImage() = default;
    std::size_t RowOffset(int y) const;

    std::vector<std::uint8_t> bytes_;
    int width_ = 0;
    int height_ = 0;
    bool topDown_ = false;
    std::size_t stride_ = 0;
    std::size_t pixelOffset_ = 0;
    std::size_t colorTableOffset_ = 0;
    std::size_t colorCount_ = 0;
};

// Copies the block of `size` at `fromAt` of one image to `toAt` of another
// (or the same) image. Nothing is copied, and false returned, unless both
// blocks lie wholly inside their images.
bool CopyCell(const BmpImage& from, Point fromAt, BmpImage& to, Point toAt, Size size);
// Exchanges two blocks of one image; the blocks must not overlap.
bool SwapCells(BmpImage& image, Point a, Point b, Size size);

}  // namespace kelvo::pictures
