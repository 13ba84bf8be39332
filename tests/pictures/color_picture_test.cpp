// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures in true colour: every PNG colour type and depth read to the same
// 8-bit red, green, blue and alpha, outsized and broken files refused
// before their pixels are unpacked, 24- and 32-bit BMP read by their
// headers, and the indexed PNG written without losing an index or colour.

#include "pictures/color_picture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "pictures/palette.h"
#include "platform/byte_order.h"
#include "tests/pictures/png_builder.h"

namespace kelvo::pictures {
namespace {

using testing::MakePng;
using testing::PngBytes;
using testing::PngLayout;
using testing::TrueColorBmp;
namespace png_type = testing::png_type;

// Throws instead of using ASSERT, because a fatal assertion can only be used in a function that
// returns void. GoogleTest reports the exception as a failure of the calling test, with the reason
// for the refusal in its text.
ColorPicture ReadPngOk(const PngBytes& file) {
    Result<ColorPicture> result = ReadPng(file);
    if (!result) throw std::runtime_error("PNG refused: " + result.Error().Text);
    return std::move(*result);
}

TEST(ReadPng, every_colour_type_and_depth_gives_eight_bits_of_red_green_blue_and_alpha) {
    struct Case {
        const char* Name;
        // Width, height, colour type and depth come first, then the packed bytes of each row, the
        // palette as red, green and blue bytes, and the alpha values of the palette entries.
        PngLayout Layout;
        // One value a pixel, row by row from the top, with alpha in the highest byte, then red,
        // green and blue.
        std::vector<Argb> Expected;
    };
    // Samples under 8 bits are packed from the high bit down: 0b101 in front gives white, black,
    // white, and the byte 0x10 gives index 1, then index 0. The 16-bit samples repeat one byte,
    // such as 0x9797, so they come down to 0x97 exactly. A palette entry without an alpha value is
    // opaque, and a colour stays readable even where its alpha is 0.
    const Case cases[] = {
        {"grey, 8 bits",
         {2, 1, png_type::Grey, 8, {{0x40, 0xFF}}, {}, {}},
         {0xFF404040, 0xFFFFFFFF}},
        {"grey, 1 bit",
         {3, 1, png_type::Grey, 1, {{0b10100000}}, {}, {}},
         {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF}},
        {"grey and alpha, 8 bits",
         {1, 1, png_type::GreyAlpha, 8, {{0x80, 0x00}}, {}, {}},
         {0x00808080}},
        {"true colour, 16 bits a channel",
         {2,
          1,
          png_type::Rgb,
          16,
          {{0x97, 0x97, 0xAB, 0xAB, 0x7F, 0x7F, 0x13, 0x13, 0x13, 0x13, 0x13, 0x13}},
          {},
          {}},
         {0xFF97AB7F, 0xFF131313}},
        {"true colour and alpha, 16 bits a channel",
         {1, 1, png_type::Rgba, 16, {{0x4B, 0x4B, 0x0F, 0x0F, 0x0B, 0x0B, 0xFF, 0xFF}}, {}, {}},
         {0xFF4B0F0B}},
        {"true colour and alpha, 8 bits",
         {2, 1, png_type::Rgba, 8, {{1, 2, 3, 0, 200, 100, 50, 255}}, {}, {}},
         {0x00010203, 0xFFC86432}},
        {"indexed, 8 bits, one colour transparent",
         {3,
          1,
          png_type::Indexed,
          8,
          {{0, 1, 2}},
          {0x97, 0xAB, 0x7F, 0x13, 0x13, 0x13, 0xFF, 0xD7, 0x07},
          {0xFF, 0x00}},
         {0xFF97AB7F, 0x00131313, 0xFFFFD707}},
        {"indexed, 4 bits",
         {2, 2, png_type::Indexed, 4, {{0x10}, {0x01}}, {0x10, 0x20, 0x30, 0xA0, 0xB0, 0xC0}, {}},
         {0xFFA0B0C0, 0xFF102030, 0xFF102030, 0xFFA0B0C0}},
    };
    for (const Case& c : cases) {
        const ColorPicture picture = ReadPngOk(MakePng(c.Layout));
        EXPECT_EQ(picture.Width, static_cast<int>(c.Layout.Width)) << c.Name;
        EXPECT_EQ(picture.Pixels, c.Expected) << c.Name;
    }
}

TEST(ReadPng, an_outsized_broken_or_foreign_file_is_refused_with_a_reason) {
    const PngLayout small{2,  2, png_type::Rgb, 8, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}},
                          {}, {}};
    const PngBytes good = MakePng(small);

    // Said in the header; the pixels need not even be there to be refused.
    const PngBytes tooWide = MakePng({40000, 1, png_type::Grey, 1, {PngBytes(5000, 0)}, {}, {}});
    // This header promises 32768 * 300 = 9,830,400 pixels without a single row of data. If
    // unpacking were tried first, the file would be reported as damaged and not as too large.
    const PngBytes tooMany = MakePng({32768, 300, png_type::Grey, 1, {}, {}, {}});

    PngBytes badChecksum = good;
    // The signature takes 8 bytes, the chunk's length and type 8 more and its data 13, which puts
    // the checksum at 29. Flipping all bits of a byte is sure to change it.
    badChecksum[29] ^= 0xFF;  // IHDR's checksum
    // The closing IEND chunk takes 12 bytes, so cutting off 20 also reaches into the chunk before
    // it.
    const PngBytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() - 20));

    struct Case {
        const char* Name;
        PngBytes File;
        ErrorKind Kind;
        // The beginning of the message. For files that cannot be read the text goes on after the
        // colon with details that are not pinned here.
        std::string Error;
    };
    const Case cases[] = {
        {"40000 columns", tooWide, ErrorKind::TooLarge,
         "a PNG picture of 40000 x 1 pixels, larger than any texture"},
        {"more pixels than any canvas", tooMany, ErrorKind::TooLarge,
         "a PNG picture of 32768 x 300 pixels, larger than any texture"},
        {"a broken checksum", badChecksum, ErrorKind::Damaged, "a PNG file that cannot be read: "},
        {"cut short", cut, ErrorKind::Damaged, "a PNG file that cannot be read: "},
        {"a BMP", PngBytes{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0}, ErrorKind::NotRecognised,
         "not a PNG file"},
    };
    for (const Case& c : cases) {
        const Result<ColorPicture> result = ReadPng(c.File);
        // A fatal assertion, because the error read next exists only when the file was refused.
        ASSERT_FALSE(result.Ok()) << c.Name;
        const std::string& text = result.Error().Text;
        EXPECT_EQ(text.substr(0, c.Error.size()), c.Error) << c.Name << ": " << text;
        EXPECT_GT(text.size(), c.Error.size() - 1) << c.Name;
        EXPECT_TRUE(result.Is(c.Kind)) << c.Name;
    }
}

TEST(WriteIndexedPng, keeps_every_index_and_the_whole_colour_table_in_an_8_bit_palette_file) {
    // With 256 columns, rows 0 and 2 each hold every index once, in opposite orders, so mirrored
    // or swapped rows would show. Row 1 stays at 0.
    BmpImage bitmap = BmpImage::Blank({256, 3}, GamePalette());
    for (int x = 0; x < 256; ++x) {
        bitmap.SetPixel({x, 0}, static_cast<std::uint8_t>(x));
        bitmap.SetPixel({x, 2}, static_cast<std::uint8_t>(255 - x));
    }
    const Result<PngBytes> written = WriteIndexedPng(bitmap);
    ASSERT_TRUE(written.Ok()) << written.Error().Text;
    const PngBytes& file = *written;
    // The 8-byte signature, the length and type of IHDR and two 4-byte dimensions come before the
    // depth: 8 + 8 + 8 = 24. The colour type is the byte after it.
    EXPECT_EQ(file[24], 8) << "bit depth";
    EXPECT_EQ(file[25], png_type::Indexed) << "colour type";
    // Built from a pair of iterators, the string keeps the zero bytes of the file, so the search
    // does not stop at the first of them.
    const std::string text(file.begin(), file.end());
    const std::size_t plte = text.find("PLTE");
    // Without a match the offsets below would be counted back from npos, so the test has to end
    // here.
    ASSERT_NE(plte, std::string::npos);
    // A PNG chunk has its length in the four bytes before its type, highest byte first, unlike the
    // little-endian fields of a BMP.
    const std::uint32_t length = static_cast<std::uint32_t>(file[plte - 4]) << 24 |
                                 static_cast<std::uint32_t>(file[plte - 3]) << 16 |
                                 static_cast<std::uint32_t>(file[plte - 2]) << 8 | file[plte - 1];
    // Three bytes a colour: 256 * 3 = 768. A table cut down to fewer colours would be shorter.
    EXPECT_EQ(length, 768U) << "all 256 colours";

    const ColorPicture back = ReadPngOk(file);
    ASSERT_EQ(back.Width, 256);
    ASSERT_EQ(back.Height, 3);
    // Reading back gives colours, not indices, so each pixel is compared with the palette colour
    // of the index in the original bitmap.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 256; ++x)
            ASSERT_EQ(back.At(x, y), Opaque | GamePaletteRgb[bitmap.PixelAt({x, y})])
                << x << ", " << y;
    }
}

TEST(ReadTrueColorBmp, reads_24_and_32_bit_rows_by_their_headers_either_way_up) {
    // The alpha values are mixed on purpose, from 0x00 to 0xFF: a reader that drops alpha, or
    // takes it where it should not, gives different pixels.
    const std::vector<Argb> pixels = {0x11223344, 0x80556677, 0xFF8899AA,
                                      0x00BBCCDD, 0x7FEEFF00, 0xFF010203};
    std::vector<Argb> opaque;
    // The same colours with alpha forced to full, so 0x11223344 becomes 0xFF223344. This is what
    // files without an alpha mask should give.
    for (Argb p : pixels) opaque.push_back(Opaque | (p & 0xFFFFFF));
    struct Case {
        int Bits;
        bool TopDown;
        bool AlphaMasks;
        std::vector<Argb> Expected;
    };
    const Case cases[] = {
        {24, false, false, opaque},  // rows of 9 bytes padded to 12
        {24, true, false, opaque},
        {32, false, false, opaque},  // the fourth byte unused without masks
        {32, true, true, pixels},
    };
    for (const Case& c : cases) {
        // The pixels and their expected order are the same for both directions, so the reader has
        // to undo the row order that the header declares.
        const Result<ColorPicture> result =
            ReadTrueColorBmp(TrueColorBmp(3, 2, pixels, c.Bits, c.TopDown, c.AlphaMasks));
        ASSERT_TRUE(result.Ok()) << c.Bits << ": " << result.Error().Text;
        EXPECT_EQ(result->Width, 3);
        EXPECT_EQ(result->Height, 2);
        EXPECT_EQ(result->Pixels, c.Expected) << c.Bits << (c.TopDown ? " top-down" : "");
    }
}

TEST(ReadTrueColorBmp, refuses_what_it_cannot_place_or_decode) {
    const std::vector<Argb> pixels(6, 0xFF102030);
    // A 32-bit file with masks, because one case below overwrites the first mask, at 14 + 40 = 54.
    const PngBytes good = TrueColorBmp(3, 2, pixels, 32, false, true);
    struct Case {
        const char* Name;
        std::function<void(PngBytes&)> Spoil;
        std::string Error;
    };
    // The expected texts also fix which check speaks first. A height of 65536 would need far more
    // bytes than the file has, yet the answer must name the dimensions and not the missing pixels.
    const Case cases[] = {
        {"cut short", [](PngBytes& f) { f.resize(f.size() - 1); }, "shorter than its pixels need"},
        {"run-length compressed", [](PngBytes& f) { bytes::WriteLe32(f, 30, 1); },
         "compressed pixels"},
        {"16 bits", [](PngBytes& f) { bytes::WriteLe16(f, 28, 16); }, "not 24 or 32 bits a pixel"},
        {"other masks", [](PngBytes& f) { bytes::WriteLe32(f, 54, 0x0000FF00); },
         "colour masks other than one byte each for red, green and blue"},
        {"pixels inside the headers", [](PngBytes& f) { bytes::WriteLe32(f, 10, 100); },
         "pixels said to start inside the headers"},
        {"a height beyond any texture", [](PngBytes& f) { bytes::WriteLe32(f, 22, 1U << 16); },
         "a width or height that no texture has"},
        {"an unknown header", [](PngBytes& f) { bytes::WriteLe32(f, 14, 64); },
         "an information header of an unknown size"},
    };
    // The unspoiled file has to be readable, or the refusals below would prove nothing about the
    // change each case makes.
    ASSERT_TRUE(ReadTrueColorBmp(good).Ok());
    for (const Case& c : cases) {
        PngBytes file = good;
        c.Spoil(file);
        const Result<ColorPicture> result = ReadTrueColorBmp(file);
        ASSERT_FALSE(result.Ok()) << c.Name;
        EXPECT_EQ(result.Error().Text, "not a bitmap that can be read: " + c.Error) << c.Name;
    }
}

}  // namespace
}  // namespace kelvo::pictures
