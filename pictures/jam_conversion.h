// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two conversions between files, as the game's tool offers them: repaint
// an existing JAM file from a picture, or make a picture from a JAM file. The
// target is replaced atomically or, on any failure, left exactly as it was.
//
// A picture is told by its contents, not its name: PNG, or a 24- or 32-bit
// BMP, is reduced to the game's colours (color_reduction.h) and the
// resulting 8-bit bitmap repainted; an 8-bit BMP is repainted as it is, as
// the game's tool does, and reduced only when asked and needed.

#include <string>
#include <vector>

#include "pictures/bmp_image.h"
#include "pictures/color_reduction.h"
#include "pictures/jam_file.h"
#include "platform/result.h"

namespace kelvo::pictures {

// What a conversion that was done has to tell. A failed one says in its
// error's text what could not be done and why, naming the files.
struct JamConversion {
    // Things worth telling that did not stop the conversion.
    std::vector<std::string> Warnings;
    // The entries whose colours had to be reduced, in table order.
    std::vector<EntryReduction> Reductions;
};

struct PictureOptions {
    // An 8-bit bitmap with more colours in an entry than it has slots is
    // reduced instead of refused.
    bool Reduce = false;
    bool Dither = false;
    // Where to write the 8-bit bitmap the JAM is repainted from (the
    // reduced one, or the 8-bit bitmap as it came); empty for nowhere.
    std::string ReducedBitmapPath;
};

// What repainting the JAM file from the picture would make, with nothing
// written: the 8-bit bitmap it is repainted from (the reduced one, or the
// 8-bit bitmap as it came), the repainted JAM, and the entries reduced; on
// failure the reason, naming the files.
struct RepaintPreview {
    BmpImage Source;
    JamFile Jam;
    std::vector<EntryReduction> Reductions;
    std::vector<std::string> Warnings;
};
Result<RepaintPreview> PreviewRepaint(const std::string& picturePath, const std::string& jamPath,
                                      const PictureOptions& options = {});

// Repaints the JAM file from the picture (see RepaintJam and ReduceForJam).
Result<JamConversion> ConvertBitmapToJam(const std::string& picturePath, const std::string& jamPath,
                                         const PictureOptions& options = {});
// Writes the bitmap of the JAM file (see JamToBitmap), replacing any file of
// that name: an indexed PNG in the same colours when the name ends in .png
// (in any letter case), an 8-bit BMP otherwise.
Result<JamConversion> ConvertJamToBitmap(const std::string& jamPath, const std::string& bitmapPath);

// The bitmap of a JAM file in the game's palette, for looking at it; on
// failure the reason, naming the file.
Result<BmpImage> ReadJamPicture(const std::string& jamPath);

}  // namespace kelvo::pictures
