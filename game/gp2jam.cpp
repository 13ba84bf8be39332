// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gp2jam.h"

#include "document/jam_names.h"

namespace kelvo::game {

// Supplies what one gp2jam.exe run needs: the argument list and the bitmap path.
std::vector<std::string> Gp2jamArguments(std::string_view bitmap, std::string_view jamName) {
    return {"/c", Gp2jamProgramName, "-b" + std::string(bitmap), "-j" + std::string(jamName), "/y"};
}

// jamNumber must be 1..68: 1 gives CarBitmaps[0], 16 gives AdditionalJamBitmaps[0]. The reference
// points into doc.
const PathText& JamBitmap(const SettingsDocument& doc, std::size_t jamNumber) {
    if (jamNumber <= TeamCount) return doc.CarBitmaps[jamNumber - 1];
    if (jamNumber == HelmetsJamNumber) return doc.HelmetsBitmap;
    return doc.AdditionalJamBitmaps[jamNumber - FirstAdditionalJamNumber];
}

}  // namespace kelvo::game
