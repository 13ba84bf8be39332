// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_version.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace kelvo::game {

const std::array<GameVersionRow, 7> GameVersions{{
    {"US English Version 1.0b", 0x568B3D, 0x00},
    {"UK English Version 1.0b", 0x568B3E, 0x00},
    {"Deutsche Ausgabe 1.0b", 0x56962F, 0x70},
    {"Versione Italiana 1.0b", 0x56955A, 0x34},
    {"Nederlandse versie 1.0b", 0x56928D, 0x30},
    {"Versi\xA2n en espa\xA4ol 1.0b", 0x5699C1, 0x54},
    {"Version fran\207aise 1.0b", 0x5697ED, 0x30},  // \207 = 0x87, the c cedilla
}};

namespace {

// Every name is shorter than this; a row's name is read at its offset into
// a buffer of this size.
constexpr std::size_t MaxNameBytes = 30;

bool NameMatches(const files::RandomAccessFile& file, const GameVersionRow& row) {
    // Only the name's own bytes are compared, so a file that ends right after
    // the name still matches; one that ends inside it cannot.
    if (file.Size() <= row.NameOffset || row.Name.size() > MaxNameBytes) return false;
    std::array<std::uint8_t, MaxNameBytes> read{};
    const std::span<std::uint8_t> name(read.data(), row.Name.size());
    if (!file.ReadAt(row.NameOffset, name)) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] != static_cast<std::uint8_t>(row.Name[i])) return false;
    }
    return true;
}

// Unicode code points of code page 437's accented letters and signs,
// bytes 0x80..0xA5, the range that language versions of the game use.
constexpr std::uint8_t FirstMappedByte = 0x80;
constexpr std::array<char32_t, 0x26> Cp437Letters{
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB,
    0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4,
    0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5,
    0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1,
};
constexpr char32_t ReplacementCharacter = 0xFFFD;

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t Cp437ToUnicode(std::uint8_t byte) {
    if (byte < FirstMappedByte) return byte;
    const std::size_t index = byte - FirstMappedByte;
    return index < Cp437Letters.size() ? Cp437Letters[index] : ReplacementCharacter;
}

}  // namespace

bool DetectGameVersion(const files::RandomAccessFile& file, WorkingState& state) {
    for (std::size_t i = 0; i < GameVersions.size(); ++i) {
        if (NameMatches(file, GameVersions[i])) {
            state.GameVersion = static_cast<std::uint8_t>(i + 1);
            state.OffsetShift = GameVersions[i].OffsetShift;
            return true;
        }
    }
    state.GameVersion = 0;
    return false;
}

std::string VersionName(std::uint8_t gameVersion) {
    if (gameVersion == 0 || gameVersion > GameVersions.size()) return {};
    std::string out;
    for (const char c : GameVersions[gameVersion - 1].Name)
        AppendUtf8(out, Cp437ToUnicode(static_cast<std::uint8_t>(c)));
    return out;
}

}  // namespace kelvo::game
