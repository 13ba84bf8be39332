// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One gp2jam.exe conversion as this program hands it to a DOS runner (the
// command interpreter named by COMSPEC, or the configured one): the five
// arguments "/c", "gp2jam.exe", "-b" + bitmap, "-j" + JAM name, "/y", in the
// game's gamejams folder. Shared by the editor's JAM manager and kelvoexp.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "document/settings_document.h"

namespace kelvo::game {

inline constexpr const char* Gp2jamProgramName = "gp2jam.exe";

// No blank between "-b" and the bitmap nor between "-j" and the JAM name.
std::vector<std::string> Gp2jamArguments(std::string_view bitmap, std::string_view jamName);

// The bitmap the document names for JAM number 1..68: the team's car bitmap
// for 1..14, the helmets bitmap for 15, AdditionalJamBitmaps for 16..68.
const PathText& JamBitmap(const SettingsDocument& doc, std::size_t jamNumber);

}  // namespace kelvo::game
