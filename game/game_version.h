// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seven supported language versions of gp2.exe and their detection.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "document/settings_document.h"
#include "platform/random_access_file.h"

namespace kelvo::game {

struct GameVersionRow {
    std::string_view Name;  // code page 437 bytes as the executable holds them
    std::uint32_t NameOffset;
    std::uint8_t OffsetShift;
};

// Rows 1..7 at index 0..6.
extern const std::array<GameVersionRow, 7> GameVersions;

// Tries the rows in order; on the first match sets state.GameVersion and
// state.OffsetShift and returns true, else sets GameVersion to 0. A row
// matches only when the file is longer than its name offset and every byte
// of its name can be read there.
bool DetectGameVersion(const files::RandomAccessFile& file, WorkingState& state);

// The name of row 1..7 as UTF-8 letters; empty for 0 or an unknown row.
std::string VersionName(std::uint8_t gameVersion);

}  // namespace kelvo::game
