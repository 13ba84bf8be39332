// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reduction of a picture in any colours to an 8-bit bitmap that the
// repaint (jam_repaint.h) takes for the JAM: for every entry with palette
// slots, at most as many game colours as it has slots, chosen so that the
// entry looks as close to the picture as it can, every pixel then given
// the nearest chosen colour.
//
// Colours are compared in OKLab. A texture may use the game-palette entries
// 1 to 191: entry 0 is the colour the repaint turns into 255 inside an
// entry (a pixel that then names no slot), and 192 to 255 are neither in
// the colour table of the bitmaps the game's tool makes and expects nor
// candidates of its shades. An entry's colours are its colours' nearest
// allowed ones when they fit; else they are chosen by an optimisation (a
// k-median over the picture's colours with the allowed entries as
// candidates: every colour's nearest with the least used dropped, then
// swaps while one lowers the total error), never worse than its start and
// deterministic for a given picture.
//
// The repaint's own rules are modelled, not changed: entries are taken in
// table order and in place, so pixels an earlier entry shares with a later
// one arrive there as the earlier entry's colour numbers, which take the
// later entry's slots first; pixels outside every entry with slots keep
// their own (nearest) colours. An entry whose pixels are all exact palette
// colours within its slots keeps them unchanged, so a picture that needs
// no reduction gives the bitmap, and the JAM, it always did.

#include <cstddef>
#include <string>
#include <vector>

#include "pictures/bmp_image.h"
#include "pictures/color_picture.h"
#include "pictures/jam_file.h"
#include "pictures/palette.h"
#include "platform/result.h"

namespace kelvo::pictures {

inline constexpr std::uint8_t FirstTextureColor = 1;
inline constexpr std::uint8_t LastTextureColor = 191;

struct ReductionOptions {
    // Error diffusion (Floyd and Steinberg's weights) within each reduced
    // entry's chosen colours.
    bool Dither = false;
};

struct EntryReduction {
    std::size_t Entry = 0;  // numbered from 1, in table order
    int X = 0;
    int Y = 0;
    std::size_t ColorsBefore = 0;  // distinct colours the entry had
    std::size_t ColorsAfter = 0;   // distinct values the repaint counts in it
    double MeanError = 0;          // mean OKLab distance of a reduced pixel
};

struct ReducedBitmap {
    BmpImage Bitmap;                      // 256 x rows, in the tool's colour table
    std::vector<EntryReduction> Reduced;  // the entries whose colours were reduced
};

// The bitmap, or why not (the error's text, whole, for the message).
using ReductionResult = Result<ReducedBitmap>;

// The picture must be 256 x jam.Rows(). A pixel of alpha 0 keeps the colour
// the JAM has there now; a partly transparent one is laid over that colour.
// `indexes`, when given, is the 8-bit bitmap the colours come from: its
// indexes are then the exact colours, kept where an entry fits.
ReductionResult ReduceForJam(const JamFile& jam, const ColorPicture& picture,
                             const BmpImage* indexes, const ReductionOptions& options);

// The palette index whose colour in the tool's bitmaps (entries 0 to 191) is
// exactly this one, or -1.
int ExactJamIndex(Rgb color);

}  // namespace kelvo::pictures
