// The field listing of kelvo-cli diff and export --dry-run: one line per
// field of the catalogue whose value differs, in the dialogs' words.

#include <ostream>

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

}  // namespace

std::size_t PrintDifferences(const SettingsDocument& a, const SettingsDocument& b,
                             const CompareScope& scope, std::ostream& out) {
    std::size_t lines = 0;
    for (const catalogue::FieldEntry& entry : catalogue::Fields()) {
        if (!Compared(entry, scope, a, b) || catalogue::SameValue(entry, a, b)) continue;
        // The names of teams and drivers, also inside values, are side A's.
        out << catalogue::FieldWords(entry, a) << ": " << catalogue::FieldValue(entry, a, a)
            << " \xE2\x86\x92 " << catalogue::FieldValue(entry, b, a) << "\n";
        ++lines;
    }
    return lines;
}

}  // namespace kelvo::cli
