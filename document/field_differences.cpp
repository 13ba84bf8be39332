// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/field_differences.h"

#include <cstdint>

#include "document/field_catalogue.h"

namespace kelvo::catalogue {

namespace {

// A per-driver field the game keeps by car number is there only for a
// driver whose number has a record on both sides.
bool GameHoldsDriver(const FieldEntry& entry, const SettingsDocument& a,
                     const SettingsDocument& b) {
    if (!entry.ByCarNumber) return true;
    const std::size_t driver = entry.OwnerIndex;
    return HasCarNumberRecord(a.DriverNumbers[driver]) &&
           HasCarNumberRecord(b.DriverNumbers[driver]);
}

bool Compared(const FieldEntry& entry, const CompareScope& scope, const SettingsDocument& a,
              const SettingsDocument& b) {
    if (scope.GameFieldsOnly && (entry.File == GameFile::None || !GameHoldsDriver(entry, a, b)))
        return false;
    if (!scope.Groups) return true;
    return entry.Group && scope.Groups(*entry.Group);
}

// The stored form, for two values that read alike: a number as it is, a
// text as its bytes.
std::string StoredForm(const FieldEntry& entry, const SettingsDocument& doc) {
    const auto bytes = FieldBytes(entry, doc);
    if (entry.Kind != ValueKind::Text) {
        const unsigned number =
            bytes.size() == sizeof(std::uint16_t) ? RawNumber(entry, doc) : bytes[0] & entry.Mask;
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

std::vector<std::string> DifferenceLines(const SettingsDocument& a, const SettingsDocument& b,
                                         const CompareScope& scope) {
    std::vector<std::string> lines;
    for (const FieldEntry& entry : Fields()) {
        if (!Compared(entry, scope, a, b) || SameValue(entry, a, b)) continue;
        std::string left = FieldValue(entry, a, a);
        std::string right = FieldValue(entry, b, a);
        if (left == right) {
            left += StoredForm(entry, a);
            right += StoredForm(entry, b);
        }
        lines.push_back(FieldWords(entry, a) + ": " + left + " \xE2\x86\x92 " + right);
    }
    return lines;
}

}  // namespace kelvo::catalogue
