// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/options_image.h"

#include <algorithm>

namespace kelvo::options_image {

namespace {

// Layout of the image (decimal offsets).

enum class Kind {
    Bytes,      // copied unchanged both ways
    Flag,       // FF set, 00 clear
    CopyBytes,  // a second copy that only the writer fills
    CopyFlag,
};

// The standard options group, one row per location in file order. Doc is
// SettingsDocument for reading and const SettingsDocument for writing, so
// that both directions walk the one table.
template <typename Doc, typename Visit>
void ForEachStandardOption(Doc& doc, Visit&& visit) {
    // Wraps a single field as a one-element span, so that it reaches visit in the same shape as
    // the text arrays. The visitors take spans of bytes, so a row for a wider field would not
    // compile.
    const auto one = [](auto& field) { return std::span(&field, 1); };
    auto& advanced = doc.AdvancedOptions;
    auto& sound = doc.SoundVolumes;
    auto& printer = doc.PrinterLinkOptions;
    visit(123, Kind::Bytes, one(advanced.MenuDelay));
    visit(125, Kind::Bytes, one(advanced.MouseSpeed));
    visit(128, Kind::Flag, one(advanced.UseBiosPalette));
    visit(129, Kind::Bytes, one(advanced.FadeSpeed));
    visit(133, Kind::Bytes, one(advanced.DateFormat));
    visit(134, Kind::Flag, one(advanced.UseHddSwap));
    visit(135, Kind::Flag, one(advanced.DisableJoystick));
    visit(136, Kind::Bytes, one(sound.MusicVolume));
    visit(137, Kind::Bytes, one(sound.BackgroundMusic));
    visit(138, Kind::Bytes, one(sound.EngineVolume));
    visit(139, Kind::Bytes, one(sound.SkidVolume));
    visit(140, Kind::Bytes, one(sound.EffectsVolume));
    visit(143, Kind::Bytes, one(printer.PrinterType));
    visit(144, Kind::Flag, one(printer.SendAtEndOfLine));
    visit(145, Kind::Bytes, one(printer.PrinterPort));
    visit(146, Kind::Flag, one(printer.SendFormFeed));
    visit(148, Kind::Flag, one(printer.LinkType));
    visit(149, Kind::Flag, one(printer.ModemLink));
    visit(150, Kind::Flag, one(printer.DialUsing));
    visit(151, Kind::Flag, one(printer.DirectLink));
    visit(152, Kind::Bytes, std::span(doc.DialNumber.Bytes));
    visit(192, Kind::Bytes, one(printer.CommPort));
    visit(193, Kind::Bytes, one(printer.BaudRate));
    visit(194, Kind::Bytes, std::span(doc.InitString.Bytes));
    // The decoder passes over this row, so InitString comes from 194 alone. Read as plain Bytes,
    // this later row would overwrite what the first one had just delivered.
    visit(258, Kind::CopyBytes, std::span(doc.InitString.Bytes));
    visit(390, Kind::Bytes, one(doc.CarRealism));
    visit(643, Kind::Bytes, one(doc.QuickRaceGridPosition));
    visit(644, Kind::Bytes, one(doc.QuickRaceTrack));
    visit(647, Kind::Bytes, one(doc.QuickRaceLength));
    visit(6464, Kind::Bytes, one(doc.MultiplayerTurns));
    visit(6466, Kind::Bytes, one(doc.OppositionStandard));
    visit(6468, Kind::Bytes, one(doc.OppositionSpread));
    visit(6470, Kind::Bytes, one(doc.RaceLength));
    visit(6472, Kind::Bytes, one(doc.QualifyingTime));
    visit(6474, Kind::Bytes, one(doc.PracticeTime));
    visit(6476, Kind::Flag, one(advanced.ShowDistance));
    visit(6477, Kind::CopyFlag, one(advanced.ShowDistance));
    visit(6478, Kind::Flag, one(doc.PlayerCarsOnly));
    visit(6480, Kind::Flag, one(doc.PitAutomatic));
    visit(6481, Kind::Flag, one(doc.PitDecideAtStart));
}

// Names, numbers and selected drivers.
constexpr std::size_t SlotBytesOffset = 14322;  // + slot, 40 slots
constexpr std::size_t SlotCount = 40;
// A slot byte packs two values: 0x85 is a selected driver with car number 5, 0x05 the same number
// not selected.
constexpr std::uint8_t SlotNumberMask = 0x7F;
constexpr std::uint8_t SlotSelectedBit = 0x80;
constexpr std::size_t SlotIndexOffset = 14421;   // + car number 1..40, written only
// The records count from 1, so the first lies at 14438 + 24 = 14462, directly after the last index
// entry at 14421 + 40 = 14461. Number 0 would point into the index table, which is why both
// directions skip it before touching a name.
constexpr std::size_t DriverNameOffset = 14438;  // + 24 * car number 1..40
constexpr std::size_t TeamNameOffset = 15422;    // + 13 * team
constexpr std::size_t EngineNameOffset = 15682;  // + 13 * team
// The document's types set both the copy length and the stride of the tables, so changing the
// capacity of a name type would shift every record after the first in the file.
constexpr std::size_t DriverNameSize = sizeof(DriverName::Bytes);
constexpr std::size_t TeamNameSize = sizeof(TeamName::Bytes);

// Cockpit colours, 14 teams of cockpit, mirrors and wing.
constexpr std::size_t CockpitColorsOffset = 14362;
constexpr std::size_t CockpitColorSize = 3;

std::span<const std::uint8_t> At(std::span<const std::uint8_t> image, std::size_t offset,
                                 std::size_t size) {
    // Does no bounds check of its own; it relies on the size test in Decode and Encode. The
    // furthest table, the engine names, ends at 15682 + 13 * 14 = 15864, inside the 15946 bytes
    // they require.
    return image.subspan(offset, size);
}
std::span<std::uint8_t> At(std::span<std::uint8_t> image, std::size_t offset, std::size_t size) {
    return image.subspan(offset, size);
}

constexpr std::uint8_t FlagSet = 0xFF;
constexpr std::uint8_t FlagClear = 0x00;

// Decoding

void DecodeStandardOptions(std::span<const std::uint8_t> image, SettingsDocument& doc) {
    ForEachStandardOption(doc,
                          [image](std::size_t offset, Kind kind, std::span<std::uint8_t> field) {
                              const auto stored = At(image, offset, field.size());
                              if (kind == Kind::Bytes) {
                                  std::copy(stored.begin(), stored.end(), field.begin());
                              } else if (kind == Kind::Flag) {
                                  // Anything but FF becomes 0, so a stored 01 reads as clear and
                                  // goes back as 00 on the next encode.
                                  field[0] = stored[0] == FlagSet ? 1 : 0;
                              }
                          });
}

void DecodeNames(std::span<const std::uint8_t> image, SettingsDocument& doc) {
    for (std::size_t i = 0; i < DriverCount; ++i) {
        const std::uint8_t slot = image[SlotBytesOffset + i];
        doc.DriverSelected[i] = (slot & SlotSelectedBit) != 0 ? 1 : 0;
        // The number is kept even when it has no record. Slot byte C8 gives selected and number
        // 72, leaves the name as it was, and is encoded again as 80.
        doc.DriverNumbers[i] = static_cast<std::uint8_t>(slot & SlotNumberMask);
        const std::uint8_t number = doc.DriverNumbers[i];
        if (!HasCarNumberRecord(number)) continue;  // the slot keeps its name
        // Records are found by car number, not by slot: number 5 reads from 14438 + 24 * 5 =
        // 14558. Two slots with the same number therefore receive the same name.
        const auto name = At(image, DriverNameOffset + DriverNameSize * number, DriverNameSize);
        std::copy(name.begin(), name.end(), doc.DriverNames[i].Bytes.begin());
    }
    for (std::size_t t = 0; t < TeamCount; ++t) {
        const auto team = At(image, TeamNameOffset + TeamNameSize * t, TeamNameSize);
        const auto engine = At(image, EngineNameOffset + TeamNameSize * t, TeamNameSize);
        std::copy(team.begin(), team.end(), doc.TeamNames[t].Bytes.begin());
        std::copy(engine.begin(), engine.end(), doc.EngineNames[t].Bytes.begin());
    }
}

void DecodeCockpitColors(std::span<const std::uint8_t> image, SettingsDocument& doc) {
    for (std::size_t t = 0; t < TeamCount; ++t) {
        const auto colors = At(image, CockpitColorsOffset + CockpitColorSize * t, CockpitColorSize);
        // The braces fill by position while the encoder writes by member name, so the two agree
        // only as long as the positions run cockpit, mirrors, wing.
        doc.CockpitColors[t] = {colors[0], colors[1], colors[2]};
    }
}

// Encoding

void EncodeStandardOptions(std::span<std::uint8_t> image, const SettingsDocument& doc) {
    ForEachStandardOption(
        doc, [image](std::size_t offset, Kind kind, std::span<const std::uint8_t> field) {
            const auto stored = At(image, offset, field.size());
            if (kind == Kind::Bytes || kind == Kind::CopyBytes) {
                std::copy(field.begin(), field.end(), stored.begin());
            } else {
                // Any value other than 0 counts as set, whatever a settings file held.
                stored[0] = field[0] != 0 ? FlagSet : FlagClear;
            }
        });
}

void EncodeNames(std::span<std::uint8_t> image, const SettingsDocument& doc) {
    // Slots beyond the document's drivers have no source and stay 0. The index is cleared too, as
    // a driver moved from number 5 to 6 would otherwise leave the old entry behind at 14426. Name
    // records are not cleared: one whose number no driver holds keeps the image's bytes.
    std::ranges::fill(At(image, SlotBytesOffset, SlotCount), 0);
    std::ranges::fill(At(image, SlotIndexOffset + 1, MaxCarNumber), 0);
    for (std::size_t i = 0; i < DriverCount; ++i) {
        const std::uint8_t number = doc.DriverNumbers[i];
        // A number the file cannot hold is written like number 0.
        const std::uint8_t stored = HasCarNumberRecord(number) ? number : 0;
        const std::uint8_t selected = doc.DriverSelected[i] != 0 ? SlotSelectedBit : 0;
        image[SlotBytesOffset + i] = static_cast<std::uint8_t>(stored | selected);
        // The slot byte is already written here, so a driver without a usable number keeps the
        // selected bit; the name has no record to go to and is left out.
        if (stored == 0) continue;
        // Ascending slots: of two drivers sharing a number the later one wins.
        image[SlotIndexOffset + stored] = static_cast<std::uint8_t>(i);
        // The name follows the same order as the index, so the two stay in step: if slots 2 and 9
        // both have number 7, entry 14428 ends as 9 and the record at 14606 holds slot 9's name.
        std::ranges::copy(
            doc.DriverNames[i].Bytes,
            At(image, DriverNameOffset + DriverNameSize * stored, DriverNameSize).begin());
    }
    for (std::size_t t = 0; t < TeamCount; ++t) {
        std::ranges::copy(doc.TeamNames[t].Bytes,
                          At(image, TeamNameOffset + TeamNameSize * t, TeamNameSize).begin());
        std::ranges::copy(doc.EngineNames[t].Bytes,
                          At(image, EngineNameOffset + TeamNameSize * t, TeamNameSize).begin());
    }
}

void EncodeCockpitColors(std::span<std::uint8_t> image, const SettingsDocument& doc) {
    for (std::size_t t = 0; t < TeamCount; ++t) {
        const auto colors = At(image, CockpitColorsOffset + CockpitColorSize * t, CockpitColorSize);
        colors[0] = doc.CockpitColors[t].Cockpit;
        colors[1] = doc.CockpitColors[t].Mirrors;
        colors[2] = doc.CockpitColors[t].Wing;
    }
}

}  // namespace

void Decode(std::span<const std::uint8_t> image, SettingsDocument& doc, Groups groups) {
    // Tested before any group is read, so a short image leaves the document entirely unchanged
    // instead of half filled. Nothing reports this to the caller, who has to check the size to
    // tell the cases apart.
    if (image.size() < ImageSize) return;
    if (groups.StandardOptions) DecodeStandardOptions(image, doc);
    if (groups.Names) DecodeNames(image, doc);
    if (groups.CockpitColors) DecodeCockpitColors(image, doc);
}

// Writes over an existing image: bytes that no chosen group covers keep their contents, so the
// caller supplies the file's earlier bytes, not an empty buffer, if those matter. A checksum
// stored beforehand no longer fits the changed bytes, so StoreChecksum belongs after this call.
void Encode(std::span<std::uint8_t> image, const SettingsDocument& doc, Groups groups) {
    if (image.size() < ImageSize) return;
    // Cuts a longer buffer down to the image, which keeps whatever follows it, such as a checksum
    // trailer, out of the encoders' reach.
    const auto file = image.first(ImageSize);
    if (groups.StandardOptions) EncodeStandardOptions(file, doc);
    if (groups.Names) EncodeNames(file, doc);
    if (groups.CockpitColors) EncodeCockpitColors(file, doc);
}

}  // namespace kelvo::options_image
