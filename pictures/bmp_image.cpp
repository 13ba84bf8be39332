// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/bmp_image.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "platform/byte_order.h"

namespace kelvo::pictures {

namespace {

// Builds, checks and edits 8-bit bitmaps held as a single byte buffer. Examine walks the headers
// and fills a BmpLayout; Check keeps only its verdict, while Read copies the file and that layout
// into an image, and Blank writes a header of its own. From then on the accessors work from the
// stored offsets and do not parse the header again. RowOffset alone turns a y counted from the top
// into a stored row, so CopyCell and SwapCells, which go through PaddedRow, work on images stored
// either way up.
constexpr std::uint8_t MagicB = 'B';
constexpr std::uint8_t MagicM = 'M';
constexpr std::uint16_t OnePlane = 1;
constexpr std::uint16_t EightBits = 8;
constexpr std::uint32_t NoCompression = 0;
// Windows 3 (40), with colour masks (52, 56), and versions 4 and 5 (108,
// 124): all begin with the same fields, so one reader serves them.
constexpr std::uint32_t KnownHeaderSizes[] = {40, 52, 56, 108, 124};
// Far beyond any picture of the game; keeps every product below in range.
constexpr std::int64_t LargestSide = 1 << 15;

bool IsKnownHeaderSize(std::uint32_t size) {
    return std::find(std::begin(KnownHeaderSizes), std::end(KnownHeaderSizes), size) !=
           std::end(KnownHeaderSizes);
}

// The conversion keeps the bits, so stored 0xFFFFFFFF becomes -1; a negative height is recognised
// through this.
std::int32_t ReadSigned32(std::span<const std::uint8_t> data, std::size_t offset) {
    return static_cast<std::int32_t>(bytes::ReadLe32(data, offset));
}

}  // namespace

const char* BmpErrorText(BmpError error) {
    switch (error) {
        case BmpError::None:
            return "no error";
        case BmpError::NotBitmap:
            return "not a BMP file";
        case BmpError::Truncated:
            return "the file is shorter than its headers and pixels need";
        case BmpError::UnsupportedHeader:
            return "an information header of an unknown size";
        case BmpError::BadDimensions:
            return "a width or height that no picture has";
        case BmpError::BadPlanes:
            return "not one colour plane";
        case BmpError::NotEightBits:
            return "not 8 bits a pixel";
        case BmpError::Compressed:
            return "compressed pixels";
        case BmpError::TooManyColors:
            return "a colour table of more than 256 entries";
        case BmpError::BadPixelOffset:
            return "pixels said to start inside the headers";
    }
    // Reached only by a value that is none of the enumerators.
    return "unknown error";
}

// The caller must pass sides from 1 to 32768. A 5 x 3 picture gets a stride of 8, 24 pixel bytes
// and a buffer of 1078 + 24 = 1102 bytes.
BmpImage BmpImage::Blank(Size size, const ColorTable& colors) {
    assert(size.Width > 0 && size.Height > 0 && size.Width <= LargestSide &&
           size.Height <= LargestSide);
    BmpImage image;
    image.width_ = size.Width;
    image.height_ = size.Height;
    image.stride_ = RowStride(size.Width);
    image.pixelOffset_ = PixelOffset;
    image.colorTableOffset_ = ColorTableOffset;
    image.colorCount_ = PaletteEntries;
    const std::size_t pixelBytes = image.stride_ * static_cast<std::size_t>(size.Height);
    // The zeros are more than blank pixels: the reserved and resolution fields and the row padding
    // are not written below and rely on them.
    image.bytes_.assign(PixelOffset + pixelBytes, 0);

    const std::span<std::uint8_t> b(image.bytes_);
    b[bmp::Magic] = MagicB;
    b[bmp::Magic + 1] = MagicM;
    bytes::WriteLe32(b, bmp::FileSize, static_cast<std::uint32_t>(image.bytes_.size()));
    bytes::WriteLe32(b, bmp::PixelOffset, static_cast<std::uint32_t>(PixelOffset));
    bytes::WriteLe32(b, bmp::HeaderSize, static_cast<std::uint32_t>(InfoHeaderSize));
    bytes::WriteLe32(b, bmp::Width, static_cast<std::uint32_t>(size.Width));
    // A positive height declares the bottom row first, which agrees with topDown_ keeping its
    // default of false.
    bytes::WriteLe32(b, bmp::Height, static_cast<std::uint32_t>(size.Height));
    bytes::WriteLe16(b, bmp::Planes, OnePlane);
    bytes::WriteLe16(b, bmp::BitsPerPixel, EightBits);
    bytes::WriteLe32(b, bmp::Compression, NoCompression);
    bytes::WriteLe32(b, bmp::ImageSize, static_cast<std::uint32_t>(pixelBytes));
    bytes::WriteLe32(b, bmp::ColorsUsed, static_cast<std::uint32_t>(PaletteEntries));
    bytes::WriteLe32(b, bmp::ColorsImportant, static_cast<std::uint32_t>(PaletteEntries));
    std::copy(colors.begin(), colors.end(), image.bytes_.begin() + ColorTableOffset);
    return image;
}

namespace {

// Where the parts of a file that passed every check lie.
struct BmpLayout {
    int Width = 0;
    // The stored height without its sign, which lives on only in TopDown.
    int Height = 0;
    bool TopDown = false;
    std::size_t Stride = 0;
    std::size_t PixelOffset = 0;
    // Follows the information header: 54 for one of 40 bytes, 138 for one of 124.
    std::size_t ColorTableOffset = 0;
    std::size_t ColorCount = 0;
};

// The order of the checks decides which fault is reported: a 24-bit file of width 0 gives
// BadDimensions, not NotEightBits. The layout is assigned only after the last check, so a refused
// file leaves it untouched.
BmpProblem Examine(std::span<const std::uint8_t> file, BmpLayout& layout) {
    std::uint16_t bitsPerPixel = 0;
    // Captured by reference so that each later failure carries the depth read by then; a copy
    // would stay 0.
    const auto fail = [&bitsPerPixel](BmpError error) { return BmpProblem{error, bitsPerPixel}; };
    if (file.size() < 2 || file[0] != MagicB || file[1] != MagicM) return fail(BmpError::NotBitmap);
    // These 54 bytes cover every fixed field read below, so those reads need no length check of
    // their own.
    if (file.size() < ColorTableOffset) return fail(BmpError::Truncated);

    const std::uint32_t headerSize = bytes::ReadLe32(file, bmp::HeaderSize);
    if (!IsKnownHeaderSize(headerSize)) return fail(BmpError::UnsupportedHeader);
    const std::size_t tableOffset = FileHeaderSize + headerSize;
    if (file.size() < tableOffset) return fail(BmpError::Truncated);

    bitsPerPixel = bytes::ReadLe16(file, bmp::BitsPerPixel);
    // Held in 64 bits because the height may be -2147483648, whose absolute value does not fit in
    // 32.
    const std::int64_t width = ReadSigned32(file, bmp::Width);
    const std::int64_t height = ReadSigned32(file, bmp::Height);
    if (width <= 0 || height == 0 || width > LargestSide || std::abs(height) > LargestSide) {
        return fail(BmpError::BadDimensions);
    }
    if (bytes::ReadLe16(file, bmp::Planes) != OnePlane) return fail(BmpError::BadPlanes);
    if (bitsPerPixel != EightBits) return fail(BmpError::NotEightBits);
    if (bytes::ReadLe32(file, bmp::Compression) != NoCompression) return fail(BmpError::Compressed);

    // 0 colours used means all that 8 bits can address.
    const std::uint32_t colorsUsed = bytes::ReadLe32(file, bmp::ColorsUsed);
    if (colorsUsed > PaletteEntries) return fail(BmpError::TooManyColors);
    const std::size_t colorCount = colorsUsed == 0 ? PaletteEntries : colorsUsed;
    // With a 40-byte header, 16 colours end at 54 + 64 = 118, and a stated 0, taken as 256, at
    // 1078.
    const std::size_t tableEnd = tableOffset + colorCount * ColorEntrySize;

    const std::size_t pixelOffset = bytes::ReadLe32(file, bmp::PixelOffset);
    // A gap after the table is accepted. As the pixels start at or after the table's end and, by
    // the next check, inside the file, the table is proved to lie inside it too.
    if (pixelOffset < tableEnd) return fail(BmpError::BadPixelOffset);
    const std::size_t stride = RowStride(static_cast<int>(width));
    const std::size_t pixelBytes = stride * static_cast<std::size_t>(std::abs(height));
    // The first test keeps the subtraction from wrapping below zero; comparing what is left also
    // avoids a sum that could overflow.
    if (pixelOffset > file.size() || file.size() - pixelOffset < pixelBytes)
        return fail(BmpError::Truncated);
    // A file that says it is longer than it is has lost its end.
    if (bytes::ReadLe32(file, bmp::FileSize) > file.size()) return fail(BmpError::Truncated);

    layout = {static_cast<int>(width),
              static_cast<int>(std::abs(height)),
              height < 0,
              stride,
              pixelOffset,
              tableOffset,
              colorCount};
    // Success goes through the same helper, so the caller still learns the depth.
    return fail(BmpError::None);
}

// A file cut short is damaged; every other fault makes it no bitmap of ours.
ErrorKind KindOf(BmpError error) {
    return error == BmpError::Truncated ? ErrorKind::Damaged : ErrorKind::NotRecognised;
}

}  // namespace

// Runs the same Examine as Read, so the two cannot disagree, and copies no pixels.
BmpProblem BmpImage::Check(std::span<const std::uint8_t> file) {
    BmpLayout unused;
    return Examine(file, unused);
}

// Nothing is copied until Examine has passed the file. The image then owns its bytes, so the
// caller's span need not outlive the call; the layout holds offsets, not pointers, and so fits the
// copy as well.
Result<BmpImage> BmpImage::Read(std::span<const std::uint8_t> file) {
    BmpLayout layout;
    const BmpProblem problem = Examine(file, layout);
    if (problem.Error != BmpError::None)
        return Error{KindOf(problem.Error), BmpErrorText(problem.Error)};

    BmpImage image;
    image.bytes_.assign(file.begin(), file.end());
    image.width_ = layout.Width;
    image.height_ = layout.Height;
    image.topDown_ = layout.TopDown;
    image.stride_ = layout.Stride;
    image.pixelOffset_ = layout.PixelOffset;
    image.colorTableOffset_ = layout.ColorTableOffset;
    image.colorCount_ = layout.ColorCount;
    return image;
}

bool BmpImage::Contains(Point point) const {
    return point.X >= 0 && point.Y >= 0 && point.X < width_ && point.Y < height_;
}

// The sums are made in 64 bits so that a position near the int limit cannot overflow. In an image
// 10 wide, a block of width 4 fits at X 6 but not at 7; an empty block fits even at X 10.
bool BmpImage::Contains(Point at, Size size) const {
    return size.Width >= 0 && size.Height >= 0 && at.X >= 0 && at.Y >= 0 &&
           static_cast<std::int64_t>(at.X) + size.Width <= width_ &&
           static_cast<std::int64_t>(at.Y) + size.Height <= height_;
}

// With 3 rows stored bottom first, a stride of 8 and pixels from 1078, y 0 is stored row 2 at 1094
// and y 2 is row 0 at 1078.
std::size_t BmpImage::RowOffset(int y) const {
    assert(y >= 0 && y < height_);
    const std::size_t row =
        topDown_ ? static_cast<std::size_t>(y) : static_cast<std::size_t>(height_ - 1 - y);
    return pixelOffset_ + row * stride_;
}

std::uint8_t BmpImage::PixelAt(Point point) const {
    // The bounds check of at() cannot replace this: an X past the width may still land on padding
    // or another row inside the buffer.
    assert(Contains(point));
    return bytes_.at(RowOffset(point.Y) + static_cast<std::size_t>(point.X));
}

// The index is stored as given, even at or beyond ColorCount; ColorsOf turns such a pixel black.
void BmpImage::SetPixel(Point point, std::uint8_t index) {
    assert(Contains(point));
    bytes_.at(RowOffset(point.Y) + static_cast<std::size_t>(point.X)) = index;
}

void BmpImage::FillPixels(std::uint8_t index) {
    for (int y = 0; y < height_; ++y) {
        const std::span<std::uint8_t> row = PaddedRow(y);
        // Fills width_ bytes, not the whole stride, so the padding of a loaded file stays as it
        // was.
        std::fill_n(row.begin(), width_, index);
    }
}

// The span points into this image's buffer: writes change the image, and it must not be used once
// the image is gone.
std::span<std::uint8_t> BmpImage::PaddedRow(int y) {
    return std::span<std::uint8_t>(bytes_).subspan(RowOffset(y), stride_);
}

std::span<const std::uint8_t> BmpImage::PaddedRow(int y) const {
    return std::span<const std::uint8_t>(bytes_).subspan(RowOffset(y), stride_);
}

std::span<std::uint8_t, ColorEntrySize> BmpImage::ColorEntry(std::size_t entry) {
    assert(entry < colorCount_);
    // Uses the image's own offset, since a loaded file with a longer header has its table later
    // than the constant ColorTableOffset.
    return std::span<std::uint8_t>(bytes_)
        .subspan(colorTableOffset_ + entry * ColorEntrySize)
        .first<ColorEntrySize>();
}

std::span<const std::uint8_t, ColorEntrySize> BmpImage::ColorEntry(std::size_t entry) const {
    assert(entry < colorCount_);
    return std::span<const std::uint8_t>(bytes_)
        .subspan(colorTableOffset_ + entry * ColorEntrySize)
        .first<ColorEntrySize>();
}

bool CopyCell(const BmpImage& from, Point fromAt, BmpImage& to, Point toAt, Size size) {
    if (!from.Contains(fromAt, size) || !to.Contains(toAt, size)) return false;
    // Row by row through a copy, so that a block copied within one image
    // reads what it held before.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(size.Width));
    for (int y = 0; y < size.Height; ++y) {
        // Rows are asked for by y from the top, so the two images may differ in stride and in
        // stored row order.
        const auto source =
            from.PaddedRow(fromAt.Y + y).subspan(static_cast<std::size_t>(fromAt.X), row.size());
        std::copy(source.begin(), source.end(), row.begin());
        const auto target =
            to.PaddedRow(toAt.Y + y).subspan(static_cast<std::size_t>(toAt.X), row.size());
        std::copy(row.begin(), row.end(), target.begin());
    }
    return true;
}

// Returns false with nothing changed when the blocks overlap or leave the image. Blocks that only
// touch are fine: with width 8, X 0 and X 8 do not overlap, X 0 and X 7 on the same rows do.
bool SwapCells(BmpImage& image, Point a, Point b, Size size) {
    const bool overlap = a.X < b.X + size.Width && b.X < a.X + size.Width &&
                         a.Y < b.Y + size.Height && b.Y < a.Y + size.Height;
    if (overlap || !image.Contains(a, size) || !image.Contains(b, size)) return false;
    for (int y = 0; y < size.Height; ++y) {
        const auto rowA = image.PaddedRow(a.Y + y).subspan(static_cast<std::size_t>(a.X),
                                                           static_cast<std::size_t>(size.Width));
        const auto rowB = image.PaddedRow(b.Y + y).subspan(static_cast<std::size_t>(b.X),
                                                           static_cast<std::size_t>(size.Width));
        // Exchanging in place needs disjoint ranges, which the overlap test guarantees.
        std::swap_ranges(rowA.begin(), rowA.end(), rowB.begin());
    }
    return true;
}

}  // namespace kelvo::pictures
