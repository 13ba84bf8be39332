// SPDX-License-Identifier: GPL-3.0-or-later
// The 8-bit BMP as bytes: the program's own layout, reading with every
// header field checked, pixels bottom-up and padded, cells copied and
// swapped only inside their images.

#include "pictures/bmp_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "pictures/palette.h"
#include "platform/byte_order.h"

namespace kelvo::pictures {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes BytesOf(const BmpImage& image) { return Bytes(image.Bytes().begin(), image.Bytes().end()); }

// Read and Check go over the same bytes, so a file that one takes and the other refuses fails the
// test. The image is moved out of the result, which is local and not used again.
BmpImage ReadOk(const Bytes& file) {
    Result<BmpImage> result = BmpImage::Read(file);
    EXPECT_TRUE(result.Ok()) << result.Error().Text;
    EXPECT_EQ(BmpImage::Check(file).Error, BmpError::None);
    return std::move(*result);
}

TEST(BmpImage, a_blank_image_has_the_programs_own_headers_and_colour_table) {
    struct Case {
        Size Dimensions;
        std::uint32_t FileSize;
        std::uint32_t PixelBytes;
        std::size_t Stride;
    };
    // Rows are padded to a multiple of four bytes. A width of 74 gives a stride of 76, so the
    // pixels take 76 * 15 = 1140 bytes and the file 1078 + 1140 = 2218. The widths 256 and 200
    // need no padding, while 130 grows to 132.
    const Case cases[] = {
        {{256, 180}, 47158, 46080, 256},
        {{200, 290}, 59078, 58000, 200},
        {{74, 15}, 2218, 1140, 76},
        {{130, 200}, 1078 + 132 * 200, 132 * 200, 132},
    };
    for (const Case& c : cases) {
        const BmpImage image = BmpImage::Blank(c.Dimensions, HelmetPalette());
        const auto b = image.Bytes();
        ASSERT_EQ(b.size(), c.FileSize);
        EXPECT_EQ(b[0], 'B');
        EXPECT_EQ(b[1], 'M');
        EXPECT_EQ(bytes::ReadLe32(b, 2), c.FileSize);
        EXPECT_EQ(bytes::ReadLe32(b, 6), 0U) << "reserved words";
        // The pixels start after the 14-byte file header, the 40-byte information header and 256
        // colours of four bytes: 14 + 40 + 1024 = 1078.
        EXPECT_EQ(bytes::ReadLe32(b, 10), 1078U);
        EXPECT_EQ(bytes::ReadLe32(b, 14), 40U);
        EXPECT_EQ(bytes::ReadLe32(b, 18), static_cast<std::uint32_t>(c.Dimensions.Width));
        // The height is stored as a positive number, which in a BMP means that the bottom row
        // comes first.
        EXPECT_EQ(bytes::ReadLe32(b, 22), static_cast<std::uint32_t>(c.Dimensions.Height));
        EXPECT_EQ(bytes::ReadLe16(b, 26), 1);
        EXPECT_EQ(bytes::ReadLe16(b, 28), 8);
        EXPECT_EQ(bytes::ReadLe32(b, 30), 0U);
        // The pixel size counts the padding too: 1140 for the 74 by 15 image, not 74 * 15 = 1110.
        EXPECT_EQ(bytes::ReadLe32(b, 34), c.PixelBytes);
        EXPECT_EQ(bytes::ReadLe32(b, 38), 0U);
        EXPECT_EQ(bytes::ReadLe32(b, 42), 0U);
        EXPECT_EQ(bytes::ReadLe32(b, 46), 256U);
        EXPECT_EQ(bytes::ReadLe32(b, 50), 256U);
        // The colour table follows the two headers directly, at 14 + 40 = 54, and runs up to the
        // pixels at 1078.
        EXPECT_TRUE(std::equal(HelmetPalette().begin(), HelmetPalette().end(), b.begin() + 54));
        EXPECT_TRUE(std::all_of(b.begin() + 1078, b.end(), [](std::uint8_t v) { return v == 0; }));
        EXPECT_EQ(image.Stride(), c.Stride);
    }
}

TEST(BmpImage, rows_are_stored_bottom_up_with_padding_after_each) {
    // A width of 74 leaves two padding bytes in each row of 76, so a mix-up of width and stride
    // shows.
    BmpImage image = BmpImage::Blank({74, 15}, GamePalette());
    image.SetPixel({0, 0}, 11);    // top left: the last row of the file
    image.SetPixel({73, 14}, 22);  // bottom right: the first row
    image.SetPixel({5, 2}, 33);
    // The bytes are a view into the image, not a copy: taken before FillPixels, they still show
    // the sevens afterwards.
    const auto b = image.Bytes();
    EXPECT_EQ(b[1078 + 14 * 76 + 0], 11);
    EXPECT_EQ(b[1078 + 0 * 76 + 73], 22);
    // Picture row y is file row 15 - 1 - y. Row 2 is therefore file row 12, and its pixel 5 is at
    // 1078 + 12 * 76 + 5 = 1995.
    EXPECT_EQ(b[1078 + (15 - 1 - 2) * 76 + 5], 33);
    EXPECT_EQ(image.PixelAt({5, 2}), 33);
    image.FillPixels(7);
    // Here y counts rows in file order. With one value in all pixels the direction makes no
    // difference; column 73 is the last pixel and columns 74 and 75 are padding.
    for (int y = 0; y < 15; ++y) {
        EXPECT_EQ(b[1078 + y * 76 + 73], 7);
        EXPECT_EQ(b[1078 + y * 76 + 74], 0) << "padding is not a pixel";
        EXPECT_EQ(b[1078 + y * 76 + 75], 0);
    }
}

TEST(BmpImage, reading_keeps_every_byte_of_the_file) {
    BmpImage made = BmpImage::Blank({10, 3}, GamePalette());
    made.SetPixel({9, 0}, 200);
    Bytes file = BytesOf(made);
    file[6] = 0x12;  // reserved words and resolutions are nobody's business
    file[38] = 0x34;
    // The size field still says 1078 + 3 * 12 = 1114 while the file now has 1115 bytes. A file
    // longer than it claims is taken; one shorter than it claims is refused as truncated in a
    // later test.
    file.push_back(0xEE);  // a byte after the pixels
    const BmpImage read = ReadOk(file);
    // Comparing the whole file covers the bytes that reading has no use for: the reserved word,
    // the resolution and the trailing byte must survive unchanged.
    EXPECT_EQ(BytesOf(read), file);
    EXPECT_EQ(read.Dimensions(), (Size{10, 3}));
    EXPECT_EQ(read.PixelAt({9, 0}), 200);
}

TEST(BmpImage,
     a_top_down_file_and_a_longer_header_and_a_short_colour_table_read_where_their_pixels_are) {
    // A version 5 header (124 bytes), 16 colours, negative height, pixels
    // at 14 + 124 + 64 + 2 spare bytes.
    const std::size_t pixelOffset = 14 + 124 + 16 * 4 + 2;
    // Three pixels a row are padded to four bytes, so two rows need 4 * 2 = 8 bytes after the
    // offset of 204.
    Bytes file(pixelOffset + 4 * 2, 0);
    file[0] = 'B';
    file[1] = 'M';
    bytes::WriteLe32(file, 2, static_cast<std::uint32_t>(file.size()));
    bytes::WriteLe32(file, 10, static_cast<std::uint32_t>(pixelOffset));
    bytes::WriteLe32(file, 14, 124);
    bytes::WriteLe32(file, 18, 3);
    // The height is a signed field, so -2 is stored as 0xFFFFFFFE. The sign says that the top row
    // comes first, and the picture still has two rows.
    bytes::WriteLe32(file, 22, static_cast<std::uint32_t>(-2));
    bytes::WriteLe16(file, 26, 1);
    bytes::WriteLe16(file, 28, 8);
    // Sixteen colours end the table at 14 + 124 + 64 = 202, two bytes before the pixels.
    bytes::WriteLe32(file, 46, 16);
    file[pixelOffset + 0] = 5;      // top row first
    file[pixelOffset + 4 + 2] = 9;  // bottom row, third pixel
    const BmpImage image = ReadOk(file);
    EXPECT_EQ(image.ColorCount(), 16U);
    EXPECT_EQ(image.PixelAt({0, 0}), 5);
    // PixelAt takes picture coordinates whichever way the rows are stored. Here {2, 1} is read
    // from 204 + 1 * 4 + 2 = 210, without the turning round that a bottom-up file needs.
    EXPECT_EQ(image.PixelAt({2, 1}), 9);
}

TEST(BmpImage, every_file_that_is_not_an_uncompressed_8_bit_bmp_inside_its_bytes_is_refused) {
    const Bytes good = BytesOf(BmpImage::Blank({74, 15}, GamePalette()));
    struct Case {
        const char* What;
        // Changes the good file in place. Each case spoils one thing, so the reason that comes
        // back can be pinned to it.
        std::function<void(Bytes&)> Spoil;
        BmpError Expected;
    };
    // Several cases sit close to a limit: the good file has 2218 bytes, so a claimed size of 2219
    // is one too many, as is one byte cut from the last row. A file of 30 bytes holds the 14-byte
    // file header but not the 40 bytes that must follow it.
    const Case cases[] = {
        {"empty", [](Bytes& f) { f.clear(); }, BmpError::NotBitmap},
        {"no BM", [](Bytes& f) { f[1] = 'A'; }, BmpError::NotBitmap},
        {"only the file header", [](Bytes& f) { f.resize(30); }, BmpError::Truncated},
        {"a core header", [](Bytes& f) { bytes::WriteLe32(f, 14, 12); },
         BmpError::UnsupportedHeader},
        {"a header beyond the file",
         [](Bytes& f) {
             // A header of 124 bytes is a size that can be read, as the test above shows. Cutting
             // the file to 100 bytes leaves its end, 14 + 124 = 138, outside, so the reason has to
             // be truncation and not an unsupported header.
             bytes::WriteLe32(f, 14, 124);
             f.resize(100);
         },
         BmpError::Truncated},
        {"width 0", [](Bytes& f) { bytes::WriteLe32(f, 18, 0); }, BmpError::BadDimensions},
        {"negative width",
         [](Bytes& f) { bytes::WriteLe32(f, 18, static_cast<std::uint32_t>(-74)); },
         BmpError::BadDimensions},
        {"height 0", [](Bytes& f) { bytes::WriteLe32(f, 22, 0); }, BmpError::BadDimensions},
        {"a huge height", [](Bytes& f) { bytes::WriteLe32(f, 22, 0x7FFFFFFF); },
         BmpError::BadDimensions},
        {"two planes", [](Bytes& f) { bytes::WriteLe16(f, 26, 2); }, BmpError::BadPlanes},
        {"24 bits", [](Bytes& f) { bytes::WriteLe16(f, 28, 24); }, BmpError::NotEightBits},
        {"4 bits", [](Bytes& f) { bytes::WriteLe16(f, 28, 4); }, BmpError::NotEightBits},
        {"run-length compressed", [](Bytes& f) { bytes::WriteLe32(f, 30, 1); },
         BmpError::Compressed},
        {"257 colours", [](Bytes& f) { bytes::WriteLe32(f, 46, 257); }, BmpError::TooManyColors},
        {"pixels inside the colour table", [](Bytes& f) { bytes::WriteLe32(f, 10, 1000); },
         BmpError::BadPixelOffset},
        {"pixels beyond the end", [](Bytes& f) { bytes::WriteLe32(f, 10, 0xFFFFFFF0); },
         BmpError::Truncated},
        {"the last row cut", [](Bytes& f) { f.resize(f.size() - 1); }, BmpError::Truncated},
        {"a file size beyond the file", [](Bytes& f) { bytes::WriteLe32(f, 2, 2219); },
         BmpError::Truncated},
    };
    for (const Case& c : cases) {
        Bytes file = good;
        c.Spoil(file);
        const Result<BmpImage> result = BmpImage::Read(file);
        EXPECT_EQ(BmpImage::Check(file).Error, c.Expected) << c.What;
        ASSERT_FALSE(result.Ok()) << c.What;
        EXPECT_EQ(result.Error().Text, BmpErrorText(c.Expected)) << c.What;
        // Only a truncated file counts as damaged; the other reasons mean that the file is not of
        // the kind wanted. Testing both kinds with opposite conditions pins the split from both
        // sides.
        EXPECT_EQ(result.Is(ErrorKind::Damaged), c.Expected == BmpError::Truncated) << c.What;
        EXPECT_EQ(result.Is(ErrorKind::NotRecognised), c.Expected != BmpError::Truncated) << c.What;
    }
}

TEST(BmpImage, the_depth_a_picture_says_it_has_is_reported_once_its_header_was_read) {
    const Bytes good = BytesOf(BmpImage::Blank({74, 15}, GamePalette()));
    EXPECT_EQ(BmpImage::Check(good).BitsPerPixel, 8);
    for (const std::uint16_t bits : {1, 4, 24, 32}) {
        Bytes file = good;
        bytes::WriteLe16(file, 28, bits);
        const BmpProblem result = BmpImage::Check(file);
        EXPECT_EQ(result.Error, BmpError::NotEightBits) << bits;
        EXPECT_EQ(result.BitsPerPixel, bits);
    }
    Bytes headerless = good;
    // The depth field at offset 28 is still present in these 40 bytes, but the information header
    // would end at 54. The depth is reported only when the whole header is there.
    headerless.resize(40);
    EXPECT_EQ(BmpImage::Check(headerless).BitsPerPixel, 0) << "no header, no depth";
}

TEST(BmpImage, cells_are_copied_and_swapped_only_when_they_lie_inside_both_images) {
    BmpImage from = BmpImage::Blank({8, 6}, GamePalette());
    BmpImage to = BmpImage::Blank({5, 5}, GamePalette());
    for (int y = 0; y < 6; ++y) {
        // The value tells where a pixel came from: {5, 3} holds 35 and {7, 5} holds 57, and no two
        // pixels share a value.
        for (int x = 0; x < 8; ++x) from.SetPixel({x, y}, static_cast<std::uint8_t>(10 * y + x));
    }
    // The cell fits exactly: it covers columns 5 to 7 and rows 3 to 5 of the source, up to its
    // last column and row, and ends on row 4, the last of the target.
    ASSERT_TRUE(CopyCell(from, {5, 3}, to, {1, 2}, {3, 3}));
    EXPECT_EQ(to.PixelAt({1, 2}), 35);
    EXPECT_EQ(to.PixelAt({3, 4}), 57);
    EXPECT_EQ(to.PixelAt({0, 2}), 0);
    EXPECT_EQ(to.PixelAt({1, 1}), 0);

    // Comparing the whole image afterwards shows that a refused copy writes nothing, not even the
    // pixels that would have fitted.
    const BmpImage before = to;
    EXPECT_FALSE(CopyCell(from, {6, 3}, to, {0, 0}, {3, 3})) << "beyond the source's right edge";
    EXPECT_FALSE(CopyCell(from, {0, 0}, to, {3, 3}, {3, 3})) << "beyond the target's bottom";
    EXPECT_FALSE(CopyCell(from, {-1, 0}, to, {0, 0}, {2, 2}));
    EXPECT_EQ(to, before);

    // The cells meet at a corner without sharing a pixel, which is allowed. Pixel {3, 2} of the
    // first, 23, ends up at {7, 5}.
    ASSERT_TRUE(SwapCells(from, {0, 0}, {4, 3}, {4, 3}));
    EXPECT_EQ(from.PixelAt({0, 0}), 34);
    EXPECT_EQ(from.PixelAt({4, 3}), 0);
    EXPECT_EQ(from.PixelAt({7, 5}), 23);
    // Both cells would contain pixel {2, 2}, so a pixel-by-pixel swap would have no clear result.
    EXPECT_FALSE(SwapCells(from, {0, 0}, {2, 2}, {3, 3})) << "overlapping cells";
    EXPECT_FALSE(SwapCells(from, {0, 0}, {6, 0}, {3, 3})) << "beyond the edge";
}

}  // namespace
}  // namespace kelvo::pictures
