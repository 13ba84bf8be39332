// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every field of the settings document once, under the words a player knows
// it by: the dialog, its page or group and the control's caption, how its
// value reads there, and which game file and Import & Export group holds it.
// Comparing, listing and explaining a document all walk this one table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/settings_document.h"

namespace kelvo::catalogue {

enum class ValueKind {
    Number,       // the stored number as the dialog shows it
    TeamPower,    // shown = (stored + 32719) mod 65536
    SpeedLimit,   // shown in mph
    Text,         // a name or path, Windows-1252
    ListItem,     // an item of the dialog's list, by index
    OnOff,        // a list of two items (or a check box): 0 or any other value
    ColourIndex,  // a palette index of the game
    TeamNumber,   // a team 1..14, shown by its name
};

enum class GameFile { None, OptionsFile, Executable };

// Whose field it is: the words of a per-team or per-driver field start with
// the team's or driver's name.
enum class Owner { None, Team, Driver };

struct FieldEntry {
    std::string Id;       // the field's path in the document, e.g. "TeamRacePower[3]"
    std::string Dialog;   // the dialog's title
    std::string Page;     // its page or group; empty when it has none
    std::string Caption;  // the control's caption
    Owner OwnerKind = Owner::None;
    std::size_t OwnerIndex = 0;  // the team 0..13 or driver 0..27
    ValueKind Kind = ValueKind::Number;
    // The list's items for ListItem and OnOff (off first); empty otherwise.
    std::vector<std::string> Items;
    GameFile File = GameFile::None;
    std::optional<ImpExpItem> Group;  // the Import & Export group, with File
    // Where the field lies in a SettingsDocument, and the bits of it that
    // are this field (every bit but for the car realism switches).
    std::size_t Offset = 0;
    std::size_t Size = 0;
    std::uint8_t Mask = 0xFF;
    // The text of a Text field, read and written through the field's own
    // type, and the characters it holds at most.
    std::string (*ReadText)(const std::uint8_t* field) = nullptr;
    void (*WriteText)(std::uint8_t* field, std::string_view text) = nullptr;
    std::size_t TextCapacity = 0;
    // The game keeps this per-driver field by car number: it holds it only
    // for a driver whose number has a record (1..40).
    bool ByCarNumber = false;
};

// The whole catalogue, in the document's order.
const std::vector<FieldEntry>& Fields();
// Marks a caption that the editor shows in the language of the desktop, in
// the translation context of the dialog that shows it; the core itself and
// the command-line programs keep the English words.
#define KELVO_CAPTION(context, text) text

// The captions that name fields in more than one place: the circuits of
// the race laps, in race order, and the car failures, by their bit.
extern const std::array<const char*, RaceCount> CircuitNames;
extern const std::array<const char*, 8> CarFailureNames;

// The entry of a field path such as "DrivingAids[2][5]"; nullptr if none.
const FieldEntry* FindField(std::string_view id);
// The path of an element of a table field: IndexedId("DrivingAids", {2, 5})
// is "DrivingAids[2][5]".
std::string IndexedId(std::string_view name, std::initializer_list<std::size_t> indexes);

// The field's bytes in a document.
std::span<const std::uint8_t> FieldBytes(const FieldEntry& entry, const SettingsDocument& doc);
std::span<std::uint8_t> FieldBytes(const FieldEntry& entry, SettingsDocument& doc);
// The number the field's byte or word holds, every bit of it (a bit of a
// bit set with the set's other bits).
unsigned RawNumber(const FieldEntry& entry, const SettingsDocument& doc);
// Equal bytes under the entry's mask.
bool SameValue(const FieldEntry& entry, const SettingsDocument& a, const SettingsDocument& b);

// The words of the field, UTF-8, with U+203A between them; a team's or
// driver's name comes from names ("Williams › Power in Qualifying"), and
// "Team 3" or "Driver 7" stands for an empty one.
std::string FieldWords(const FieldEntry& entry, const SettingsDocument& names);
// The value as the dialog shows it, UTF-8; a team number reads by its name
// in names.
std::string FieldValue(const FieldEntry& entry, const SettingsDocument& doc,
                       const SettingsDocument& names);

}  // namespace kelvo::catalogue
