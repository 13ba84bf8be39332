#pragma once
// The two conversions between files, as the game's tool offers them: repaint
// an existing JAM file from a bitmap, or make a bitmap from a JAM file. The
// target is replaced atomically or, on any failure, left exactly as it was.

#include <optional>
#include <string>
#include <vector>

#include "pictures/bmp_image.h"

namespace kelvo::pictures {

struct JamConversion {
    bool Ok = false;
    // On failure: what could not be done and why, naming the files.
    std::string Error;
    // Things worth telling that did not stop the conversion.
    std::vector<std::string> Warnings;
};

// Repaints the JAM file from the bitmap (see RepaintJam).
JamConversion ConvertBitmapToJam(const std::string& bitmapPath, const std::string& jamPath);
// Writes the bitmap of the JAM file (see JamToBitmap), replacing any file of
// that name.
JamConversion ConvertJamToBitmap(const std::string& jamPath, const std::string& bitmapPath);

// The bitmap of a JAM file in the game's palette, for looking at it; on
// failure no bitmap and the reason, naming the file.
struct JamPicture {
    std::optional<BmpImage> Bitmap;
    std::string Error;
};
JamPicture ReadJamPicture(const std::string& jamPath);

}  // namespace kelvo::pictures
