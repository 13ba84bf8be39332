// SPDX-License-Identifier: GPL-3.0-or-later
// The field listing of kelvo-cli diff and export --dry-run: one line per
// field of the catalogue whose value differs, in the dialogs' words.

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>

#include "cli/commands.h"
#include "document/field_catalogue.h"

namespace kelvo::cli {

namespace {

// A per-driver field the game keeps by car number is there only for a
// driver whose number has a record on both sides.
bool GameHoldsDriver(const catalogue::FieldEntry& entry, const SettingsDocument& a,
                     const SettingsDocument& b) {
    if (!entry.ByCarNumber) return true;
    const std::size_t driver = entry.OwnerIndex;
    return HasCarNumberRecord(a.DriverNumbers[driver]) &&
           HasCarNumberRecord(b.DriverNumbers[driver]);
}

bool Compared(const catalogue::FieldEntry& entry, const CompareScope& scope,
              const SettingsDocument& a, const SettingsDocument& b) {
    if (scope.GameFieldsOnly &&
        (entry.File == catalogue::GameFile::None || !GameHoldsDriver(entry, a, b)))
        return false;
    if (!scope.Groups) return true;
    return entry.Group && scope.Groups(*entry.Group);
}

// The stored form, for two values that read alike: a number as it is, a
// text as its bytes.
std::string StoredForm(const catalogue::FieldEntry& entry, const SettingsDocument& doc) {
    const auto bytes = catalogue::FieldBytes(entry, doc);
    if (entry.Kind != catalogue::ValueKind::Text) {
        unsigned number = bytes[0] & entry.Mask;
        if (bytes.size() == sizeof(std::uint16_t)) {
            std::uint16_t word = 0;
            std::memcpy(&word, bytes.data(), sizeof word);
            number = word;
        }
        return " (stored " + std::to_string(number) + ")";
    }
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text = " (bytes";
    for (const std::uint8_t byte : bytes) {
        text += ' ';
        text += Hex[byte >> 4];
        text += Hex[byte & 15];
    }
    return text + ")";
}

}  // namespace

std::size_t PrintDifferences(const SettingsDocument& a, const SettingsDocument& b,
                             const CompareScope& scope, std::ostream& out) {
    std::size_t lines = 0;
    for (const catalogue::FieldEntry& entry : catalogue::Fields()) {
        if (!Compared(entry, scope, a, b) || catalogue::SameValue(entry, a, b)) continue;
        // The names of teams and drivers, also inside values, are side A's.
        std::string left = catalogue::FieldValue(entry, a, a);
        std::string right = catalogue::FieldValue(entry, b, a);
        if (left == right) {
            left += StoredForm(entry, a);
            right += StoredForm(entry, b);
        }
        out << catalogue::FieldWords(entry, a) << ": " << left << " \xE2\x86\x92 " << right << "\n";
        ++lines;
    }
    return lines;
}

}  // namespace kelvo::cli
