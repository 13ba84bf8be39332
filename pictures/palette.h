// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's palette of 256 colours, made of shade ramps from dark to
// light, and the palettes derived from it: the pit crew picture's and the
// helmets'. A colour value is the palette index of the first shade of a
// ramp; the ramp starts let a value step to the previous or next ramp.

#include <array>
#include <cstdint>

#include "pictures/bmp_image.h"

namespace kelvo::pictures {

// Red, green, blue in one number: 0xRRGGBB.
using Rgb = std::uint32_t;

extern const std::array<Rgb, PaletteEntries> GamePaletteRgb;

// The background behind the pit crew and around the helmets.
inline constexpr Rgb PictureBackground = 0x97AB7F;

// As a bitmap's colour table: blue, green, red, 0.
const ColorTable& GamePalette();
// GamePalette with the background at entry 0.
const ColorTable& CrewPalette();
// Entries 1..191 of GamePalette; entry 0 and 192..255 the background.
const ColorTable& HelmetPalette();

Rgb EntryRgb(const ColorTable& table, std::size_t entry);

inline constexpr std::array<std::uint8_t, 11> RampStarts = {1,   16,  32,  48,  64, 84,
                                                            104, 124, 144, 194, 214};

// The largest ramp start below the value; the value itself when there is none.
std::uint8_t PreviousRampStart(std::uint8_t value);
// The smallest ramp start above the value; the value itself when there is none.
std::uint8_t NextRampStart(std::uint8_t value);

}  // namespace kelvo::pictures
