// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PNG files laid out by hand from the format's chunks (signature, IHDR,
// optional PLTE and tRNS, one zlib-compressed IDAT, IEND), so that the tests
// control every colour type, depth and chunk the reader meets.

#include <cstdint>
#include <string>
#include <vector>

namespace kelvo::testing {

using PngBytes = std::vector<std::uint8_t>;

namespace png_type {
inline constexpr std::uint8_t Grey = 0;
inline constexpr std::uint8_t Rgb = 2;
inline constexpr std::uint8_t Indexed = 3;
inline constexpr std::uint8_t GreyAlpha = 4;
inline constexpr std::uint8_t Rgba = 6;
}  // namespace png_type

struct PngLayout {
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
    std::uint8_t ColorType = png_type::Rgb;
    std::uint8_t BitDepth = 8;
    // Rows of packed samples without their filter bytes, the top row first.
    std::vector<PngBytes> Rows;
    PngBytes Palette;       // red, green, blue a colour
    PngBytes Transparency;  // the tRNS chunk's data, when not empty
};

PngBytes MakePng(const PngLayout& layout);
// A chunk of the given type and data with its length and checksum.
PngBytes PngChunk(const std::string& type, const PngBytes& data);

// An 8-bit RGB or RGBA PNG of 0xAARRGGBB pixels, the top row first.
PngBytes TrueColorPng(std::uint32_t width, std::uint32_t height,
                      const std::vector<std::uint32_t>& argb, bool withAlpha);

// A 24- or 32-bit BMP of 0xAARRGGBB pixels, the top row first; with
// alphaMasks a 124-byte header with bit-field masks, alpha included.
PngBytes TrueColorBmp(int width, int height, const std::vector<std::uint32_t>& pixels, int bits,
                      bool topDown, bool alphaMasks);

}  // namespace kelvo::testing
