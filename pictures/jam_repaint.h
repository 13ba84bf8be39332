// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Between 8-bit bitmaps and JAM files, in memory, the way the game's own
// tool gp2jam.exe does it, so that the game gets the textures it has always
// had: the repaint of an existing JAM from a 256-pixel-wide bitmap and the
// reverse, a bitmap made from a JAM.
//
// Where the tool misreads its input or damages the file this code does not
// follow it: the bitmap is read by its headers (any information header the
// BMP reader knows, top-down rows, exactly 256 x rows pixels), any JAM whose
// layout holds together is taken, entries without palette slots are left as
// the bitmap has them, and a refusal says why and changes nothing.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "pictures/bmp_image.h"
#include "pictures/jam_file.h"
#include "pictures/palette.h"
#include "platform/result.h"

namespace kelvo::pictures {

// The tool's palette: the game palette of palette.h but for six entries.
// Its shades and nearest colours are what every repaint has given the game.
const std::array<Rgb, PaletteEntries>& JamToolPalette();
// The colour table of the bitmaps the tool makes and expects: its entries
// 0..191, then entry 0 for 192..255.
const ColorTable& JamBitmapColors();

// Shades and nearest colours are looked for among the first 192 entries.
inline constexpr std::size_t JamCandidates = 192;

// The candidate nearest to a colour: the distance is the square root of the
// sum of the squared differences, cut to a whole number; on a tie the lower
// index wins.
std::uint8_t NearestJamColor(Rgb color);
// Shade 1, 2 or 3 of a palette index: its colour darkened by 5, 10 or 15 on
// every channel, then the nearest candidate; the index itself when a channel
// would go below 0.
std::uint8_t JamShade(std::uint8_t base, std::size_t darker);

struct RepaintedJam {
    JamFile Jam;
    // The bitmap's colour table is not JamBitmapColors(); its pixels are
    // still taken as the palette indexes they are.
    bool ColorTableDiffers = false;
};

// Repaints a copy of the JAM from the bitmap: the canvas becomes the
// bitmap's pixels; then, entry by entry in table order and in place, an
// entry with palette slots gets the ascending list of the values its
// sub-image holds, its pixels become positions in that list (a 0 becoming
// 255 whenever fewer than 256 values occur, as the tool has always written
// them), and every slot gets its three shades. Refused, the error's text
// saying why, when the bitmap is not 256 x Rows() or its pixels are not all
// there; refused as ErrorKind::TooLarge when an entry holds more values than
// it has slots (a reduction of the picture's colours would help).
Result<RepaintedJam> RepaintJam(const JamFile& jam, const BmpImage& bitmap);

struct JamBitmap {
    BmpImage Bitmap;
    // Slots whose game-palette index was 192 or more and so was replaced by
    // the nearest candidate.
    std::size_t ReplacedSlots = 0;
};

// A 256 x Rows() bitmap of the JAM in the tool's layout: pixels outside every
// sub-image 0; inside, entry by entry in table order and in place, local
// colour i becomes the game-palette index of slot i and colours without a
// slot become 0; entries without slots are copied as they are. The colour
// table is JamBitmapColors(), or the tool's whole palette when the last entry
// has no slots (the tool's quirk, kept so that its bitmaps come out the same).
JamBitmap JamToBitmap(const JamFile& jam);

}  // namespace kelvo::pictures
