// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures in true colour, as paint programs save them: PNG in any of its
// colour types and depths, and 24- and 32-bit BMP. Every reader checks the
// picture's size against the limits below before it decodes a pixel, so an
// outsized file is refused without being unpacked; what it keeps is one
// 8-bit red, green, blue and alpha value a pixel, the top row first.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "pictures/bmp_image.h"
#include "platform/result.h"

namespace kelvo::pictures {

// Alpha in the top byte, then red, green, blue: 0xAARRGGBB.
using Argb = std::uint32_t;
inline constexpr Argb Opaque = 0xFF000000u;

// The largest picture a reader decodes: as wide and as tall as the BMP
// reader takes, and no more pixels than a JAM canvas of 256 x 32768 holds.
inline constexpr int LargestPictureSide = 1 << 15;
inline constexpr std::size_t LargestPicturePixels = std::size_t{256} << 15;

struct ColorPicture {
    int Width = 0;
    int Height = 0;
    std::vector<Argb> Pixels;  // Width x Height, the top row first

    Argb At(int x, int y) const {
        return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                      static_cast<std::size_t>(x)];
    }
};

// A reader that refuses a file says why in the error's text ("not a PNG
// file", "a PNG picture of 40000 x 2 pixels, ...").

// The eight bytes every PNG file begins with.
bool LooksLikePng(std::span<const std::uint8_t> file);
// Any PNG: indexed, grey or true colour, with or without alpha or a
// transparent colour, 1 to 16 bits a channel. Sixteen-bit channels are
// rounded to eight.
Result<ColorPicture> ReadPng(std::span<const std::uint8_t> file);

// An uncompressed 24- or 32-bit BMP (32 bits: without masks, or with the
// plain byte masks, an alpha mask taken when the header has one), any
// information header the 8-bit reader knows, rows either way up.
Result<ColorPicture> ReadTrueColorBmp(std::span<const std::uint8_t> file);

// An 8-bit bitmap's pixels in the colours of its own colour table (an index
// beyond the table black), every pixel opaque.
ColorPicture ColorsOf(const BmpImage& bitmap);

// An indexed 8-bit PNG file of the bitmap: its indexes and its colour
// table, so nothing is lost.
Result<std::vector<std::uint8_t>> WriteIndexedPng(const BmpImage& bitmap);

}  // namespace kelvo::pictures
