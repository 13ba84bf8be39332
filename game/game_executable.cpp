// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_executable.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "document/defaults.h"
#include "game/game_files.h"
#include "game/game_version.h"
#include "game/import_export.h"
#include "game/messages.h"
#include "platform/byte_order.h"

namespace kelvo::game {

namespace {

using files::RandomAccessFile;

// ---------------------------------------------------------------------------
// The patch map. Offsets marked "shifted" move by the version's shift.

enum class Encoding { Word, HalfWord, Flag };
// How the reader decodes a location; the writer always writes it.
enum class ReadRule { NotRead, Value, ClearExactly, SetExactly };

// Holds one to five bytes in a fixed buffer, so that patterns of different lengths fit the same
// constexpr table. View() covers only the Size bytes in use; the zero padding behind them must
// never be compared or written.
struct Pattern {
    // Five is the longest pattern in the map. ReadFlag reads into a buffer of the same length, so
    // a longer pattern needs both enlarged.
    std::array<std::uint8_t, 5> Bytes{};
    std::size_t Size = 0;
    std::span<const std::uint8_t> View() const { return {Bytes.data(), Size}; }
};

constexpr Pattern Bytes1(std::uint8_t a) { return {{a}, 1}; }
constexpr Pattern Bytes2(std::uint8_t a, std::uint8_t b) { return {{a, b}, 2}; }
constexpr Pattern Bytes4(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    return {{a, b, c, d}, 4};
}
constexpr Pattern Bytes5(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d,
                         std::uint8_t e) {
    return {{a, b, c, d, e}, 5};
}

// One place in the executable tied to one document field. Word and HalfWord rows fill the Word
// pointer and leave Flag null; Flag rows do the reverse. Kind or Read must therefore be tested
// before either pointer is used.
struct AdditionalLocation {
    std::uint32_t Offset;
    bool Shifted;
    Encoding Kind;
    std::uint16_t SettingsDocument::*Word;
    std::uint8_t SettingsDocument::*Flag;
    Pattern Set;
    Pattern Clear;
    ReadRule Read;
};

constexpr AdditionalLocation WordAt(std::uint32_t offset, std::uint16_t SettingsDocument::*field) {
    return {offset, false, Encoding::Word, field, nullptr, {}, {}, ReadRule::Value};
}
// Stores half of a field that another row stores in full. The halving drops the lowest bit, so the
// field can't be rebuilt from here and the row is left out of reading.
constexpr AdditionalLocation HalfWordAt(std::uint32_t offset,
                                        std::uint16_t SettingsDocument::*field) {
    return {offset, false, Encoding::HalfWord, field, nullptr, {}, {}, ReadRule::NotRead};
}
// set and clear must have the same length: ReadFlag reads set.Size bytes and compares both
// patterns over that length.
constexpr AdditionalLocation FlagAt(std::uint32_t offset, bool shifted,
                                    std::uint8_t SettingsDocument::*field, Pattern set,
                                    Pattern clear, ReadRule read) {
    return {offset, shifted, Encoding::Flag, nullptr, field, set, clear, read};
}

// The additional options, in the order the game's map lists them.
const std::array<AdditionalLocation, 14> AdditionalOptions{{
    WordAt(0x138844, &SettingsDocument::SpeedLimit),
    FlagAt(0x091BDB, false, &SettingsDocument::NoSpeedLimit, Bytes4(0x90, 0x90, 0x90, 0x90),
           Bytes4(0x66, 0x2B, 0x46, 0x16), ReadRule::ClearExactly),
    WordAt(0x12EF78, &SettingsDocument::WallDamage),
    WordAt(0x12EF7A, &SettingsDocument::CarDamage),
    HalfWordAt(0x12EF7C, &SettingsDocument::CarDamage),
    FlagAt(0x0FB59A, false, &SettingsDocument::SaveRecords, Bytes2(0x90, 0x90), Bytes2(0x72, 0x38),
           ReadRule::ClearExactly),
    FlagAt(0x1076AA, false, &SettingsDocument::SaveRecords, Bytes2(0x90, 0x90), Bytes2(0x72, 0x5C),
           ReadRule::NotRead),
    WordAt(0x0A5A98, &SettingsDocument::PlayerRacePower),
    WordAt(0x0A5A9F, &SettingsDocument::PlayerQualPower),
    WordAt(0x1390C8, &SettingsDocument::PlayerCarWeight),
    WordAt(0x1390CC, &SettingsDocument::ComputerCarWeight),
    FlagAt(0x1DC867, true, &SettingsDocument::UseNumberZero, Bytes1(0xFF), Bytes1(0x00),
           ReadRule::SetExactly),
    FlagAt(0x0A5B0D, false, &SettingsDocument::RandomPower, Bytes5(0xE8, 0x49, 0xFF, 0xFF, 0xFF),
           Bytes5(0x90, 0x90, 0x90, 0x90, 0x90), ReadRule::SetExactly),
    FlagAt(0x0E4F02, false, &SettingsDocument::ShowCcFuel, Bytes1(0xEB), Bytes1(0x74),
           ReadRule::SetExactly),
}};

// The nosecone kind, one byte per team at a 4-byte stride, visited last.
struct NoseLocation {
    // The byte of team 0; team t lies NoseStride * t bytes further, so team 2 of the first row is
    // at 0x12E5B3 + 8 = 0x12E5BB.
    std::uint32_t Offset;
    Pattern High;
    Pattern Low;
    ReadRule Read;
};
constexpr std::uint32_t NoseStride = 4;
// Both rows are written from the same HighNose value, but with different byte codes. Only the
// first is read back, where 0x02 alone means low and every other byte counts as high.
const std::array<NoseLocation, 2> NoseLocations{{
    {0x12E5B3, Bytes1(0x00), Bytes1(0x02), ReadRule::ClearExactly},
    {0x12E5E8, Bytes1(0x01), Bytes1(0x00), ReadRule::NotRead},
}};

// Race laps, pit lane, pit crew, team and driver tables (all shifted).
constexpr std::uint32_t RaceLapsOffset = 0x1DC868;
// A second copy of the laps, one byte per race at a stride of 7: race 2 lies at 0x1DD02F + 14 =
// 0x1DD03D, plus the shift. Only the writer touches it, to keep it equal to the main table.
constexpr std::uint32_t RaceLapsCopyOffset = 0x1DD02F;
constexpr std::uint32_t RaceLapsCopyStride = 7;
constexpr std::uint32_t PitlaneOrderOffset = 0x1DD12F;
constexpr std::uint32_t PitCrewColorsOffset = 0x1E658C;
// The Italian and Spanish versions hold the pit crew block 12 bytes further
// than their shift alone gives; their shifts are unique to them.
constexpr std::uint32_t PitCrewColorsExtra = 12;
constexpr std::array<std::uint8_t, 2> ShiftsWithPitCrewExtra{0x34, 0x54};
constexpr std::uint32_t TeamRacePowerOffset = 0x1D7814;
constexpr std::uint32_t TeamQualPowerOffset = 0x1D77EC;
constexpr std::uint32_t TeamFailureRateOffset = 0x1D797C;
// With 40 records of 4 bytes, a driver table takes 160 (0xA0) bytes. This one ends exactly where
// the random grip table begins (0x1D78DC), and that one ends where the failure rates begin
// (0x1D797C), so a table written too long would damage its neighbour.
constexpr std::uint32_t GripTableOffset = 0x1D783C;
constexpr std::uint32_t RandomGripTableOffset = 0x1D78DC;

// Driving aids: one bit set per aid, five levels; never shifted.
constexpr std::uint32_t DrivingAidsOffset = 0x12AF14;

// Driver tables: 40 records of two words, by car number 1..40.
constexpr std::size_t GripRecordSize = 4;
constexpr std::size_t GripTableSize = GripRecordSize * MaxCarNumber;
// Fills both words of a record whose car number no driver has.
constexpr std::uint16_t UnusedGrip = 32135;
// Fills only the first word of an unclaimed random grip record; see WriteRandomGripTable.
constexpr std::uint16_t UnusedRandomGrip = 938;

using TeamWords = std::array<std::uint16_t, TeamCount>;
using TeamWordBuffer = std::array<std::uint8_t, TeamCount * 2>;
using GripTable = std::array<std::uint8_t, GripTableSize>;

// Serves the additional options, whose rows are shifted one by one. The other tables add the shift
// themselves or, like the noses and driving aids, ignore it.
constexpr std::uint32_t At(std::uint32_t offset, bool shifted, std::uint8_t shift) {
    return shifted ? offset + shift : offset;
}

// Reader and writer both take the address from here, so the extra can't be applied in one
// direction only. For shift 0x34 the result is 0x1E658C + 0x34 + 12 = 0x1E65CC.
std::uint32_t PitCrewColorsAt(std::uint8_t shift) {
    const bool extra = std::find(ShiftsWithPitCrewExtra.begin(), ShiftsWithPitCrewExtra.end(),
                                 shift) != ShiftsWithPitCrewExtra.end();
    return PitCrewColorsOffset + shift + (extra ? PitCrewColorsExtra : 0);
}

// The record of a car number in the driver tables; none for 0 and for
// numbers beyond the tables' 40 records.
std::optional<std::size_t> GripRecordOf(std::uint8_t carNumber) {
    // The check must come before the subtraction, since 0 - 1u would wrap to a huge offset. Car 1
    // gives byte 0, car 7 gives 24 and car 40 gives 156, the last record.
    if (!HasCarNumberRecord(carNumber)) return std::nullopt;
    return (carNumber - 1u) * GripRecordSize;
}

bool Selected(const WorkingState& selection, ImpExpItem group) {
    return GroupSelected(selection, group);
}

// ---------------------------------------------------------------------------
// Reading

bool ReadFlag(const RandomAccessFile& file, std::uint32_t offset, const Pattern& set,
              const Pattern& clear, ReadRule rule, std::uint8_t& flag) {
    std::array<std::uint8_t, 5> buffer{};
    const std::span<std::uint8_t> bytes(buffer.data(), set.Size);
    if (!file.ReadAt(offset, bytes)) return false;
    const auto equals = [&bytes](const Pattern& pattern) {
        return std::equal(bytes.begin(), bytes.end(), pattern.View().begin());
    };
    // The rule decides what bytes matching neither pattern mean: set under ClearExactly, clear
    // under SetExactly. For UseNumberZero (SetExactly, 0xFF), a byte of 0x01 therefore reads as 0.
    flag = rule == ReadRule::ClearExactly ? (equals(clear) ? 0 : 1) : (equals(set) ? 1 : 0);
    return true;
}

bool ReadWord(const RandomAccessFile& file, std::uint32_t offset, std::uint16_t& value) {
    std::array<std::uint8_t, 2> bytes{};
    if (!file.ReadAt(offset, bytes)) return false;
    // Low byte first: the bytes 0x44 0x01 give 0x0144, which is 324.
    value = bytes::ReadLe16(bytes, 0);
    return true;
}

// Fills the fields row by row and stops at the first failed read, with the earlier fields already
// changed. ReadGameExecutable passes a copy of the document for that reason.
bool ReadAdditionalOptions(const RandomAccessFile& file, SettingsDocument& doc,
                           std::uint8_t shift) {
    for (const AdditionalLocation& location : AdditionalOptions) {
        const std::uint32_t offset = At(location.Offset, location.Shifted, shift);
        bool ok = true;
        // Only word rows carry ReadRule::Value, and the flag rows that are read carry one of the
        // two exact rules, so the pointer used in each branch is never null. NotRead rows fall
        // through with ok still true.
        if (location.Read == ReadRule::Value) {
            ok = ReadWord(file, offset, doc.*location.Word);
        } else if (location.Read != ReadRule::NotRead) {
            ok = ReadFlag(file, offset, location.Set, location.Clear, location.Read,
                          doc.*location.Flag);
        }
        if (!ok) return false;
    }
    return true;
}

bool ReadNoses(const RandomAccessFile& file, SettingsDocument& doc, std::uint8_t /*shift*/) {
    for (const NoseLocation& location : NoseLocations) {
        // Reading the second row as well would overwrite what the first one gave for the same
        // teams.
        if (location.Read == ReadRule::NotRead) continue;
        for (std::size_t t = 0; t < TeamCount; ++t) {
            const auto offset = static_cast<std::uint32_t>(location.Offset + NoseStride * t);
            if (!ReadFlag(file, offset, location.High, location.Low, location.Read,
                          doc.HighNose[t]))
                return false;
        }
    }
    return true;
}

bool ReadPitCrewColors(const RandomAccessFile& file, SettingsDocument& doc, std::uint8_t shift) {
    // Team by team, so that no buffer exceeds the size of the largest table.
    const std::uint32_t offset = PitCrewColorsAt(shift);
    // The teams' blocks lie one after another, PitCrewPartCount bytes each, so team 3 starts 3 *
    // PitCrewPartCount bytes into the table.
    for (std::size_t t = 0; t < TeamCount; ++t) {
        if (!file.ReadAt(offset + PitCrewPartCount * t, doc.PitCrewColors[t])) return false;
    }
    return true;
}

// One byte per level, each a bit mask of the aids allowed there. The shift goes unused; it is a
// parameter only because every reader in PatchMap has the same signature.
bool ReadDrivingAids(const RandomAccessFile& file, SettingsDocument& doc, std::uint8_t /*shift*/) {
    std::array<std::uint8_t, AidLevelCount> levels{};
    if (!file.ReadAt(DrivingAidsOffset, levels)) return false;
    for (std::size_t level = 0; level < AidLevelCount; ++level)
        doc.DrivingAids[level] = AidsOfMask(levels[level]);
    return true;
}

bool ReadTeamWords(const RandomAccessFile& file, std::uint32_t offset, TeamWords& words) {
    TeamWordBuffer buffer{};
    // The whole table is read before any word is decoded, so a failed read leaves words untouched.
    if (!file.ReadAt(offset, buffer)) return false;
    for (std::size_t t = 0; t < TeamCount; ++t) words[t] = bytes::ReadLe16(buffer, 2 * t);
    return true;
}

// The tables are ordered by car number and the document by driver slot, so doc.DriverNumbers must
// already be right: it is used here as the index and is not read from the executable. Slots
// sharing a number get the same values.
bool ReadDriverTables(const RandomAccessFile& file, SettingsDocument& doc, std::uint8_t shift) {
    GripTable grips{};
    if (!file.ReadAt(GripTableOffset + shift, grips)) return false;
    for (std::size_t i = 0; i < DriverCount; ++i) {
        const auto record = GripRecordOf(doc.DriverNumbers[i]);
        // For car 7 the record starts at byte 24: qualifying grip at 24, race grip at 26. A number
        // without a record gives 0 for both.
        doc.DriverQualGrip[i] = record ? bytes::ReadLe16(grips, *record) : 0;
        doc.DriverRaceGrip[i] = record ? bytes::ReadLe16(grips, *record + 2) : 0;
    }
    GripTable random{};
    if (!file.ReadAt(RandomGripTableOffset + shift, random)) return false;
    for (std::size_t i = 0; i < DriverCount; ++i) {
        const auto record = GripRecordOf(doc.DriverNumbers[i]);
        // Only the first word of the record is taken. The second is not part of the document, and
        // WriteRandomGripTable preserves it.
        doc.DriverRandomGrip[i] = record ? bytes::ReadLe16(random, *record) : 0;
    }
    return true;
}

bool ReadPerformance(const RandomAccessFile& file, SettingsDocument& doc, std::uint8_t shift) {
    return ReadTeamWords(file, TeamRacePowerOffset + shift, doc.TeamRacePower) &&
           ReadTeamWords(file, TeamQualPowerOffset + shift, doc.TeamQualPower) &&
           ReadTeamWords(file, TeamFailureRateOffset + shift, doc.TeamFailureRate) &&
           ReadDriverTables(file, doc, shift);
}

bool ReadRaceLaps(const RandomAccessFile& file, SettingsDocument& doc, std::uint8_t shift) {
    // Only the main table is read; the per-race copies at RaceLapsCopyOffset are ignored, even if
    // they differ.
    return file.ReadAt(RaceLapsOffset + shift, doc.RaceLaps);
}

bool ReadPitlaneOrder(const RandomAccessFile& file, SettingsDocument& doc, std::uint8_t shift) {
    return file.ReadAt(PitlaneOrderOffset + shift, doc.PitlaneOrder);
}

// ---------------------------------------------------------------------------
// Writing. The writers go through a target, so that the same patch can go
// to the file or to a copy of the bytes it would change.

class PatchTarget {
public:
    virtual ~PatchTarget() = default;
    // A read has to show earlier writes to the same target, because WriteRandomGripTable reads its
    // table before changing it.
    virtual bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const = 0;
    virtual bool WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) = 0;
};

// Passes each call straight to the file, so a patch that fails part way leaves its earlier writes
// in place. It holds only a reference, and the file must outlive it.
class FileTarget final : public PatchTarget {
public:
    explicit FileTarget(RandomAccessFile& file) : file_(file) {}
    bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const override {
        return file_.ReadAt(offset, buffer);
    }
    bool WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
        return file_.WriteAt(offset, bytes);
    }

private:
    RandomAccessFile& file_;
};

// Keeps what the patch writes beside the file, which it only reads: reads
// see the bytes written before them, as they would on the file.
class CopyTarget final : public PatchTarget {
public:
    explicit CopyTarget(const RandomAccessFile& file) : file_(file) {}
    bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const override {
        // The file is read first, so a range it can't supply fails here just as it would through
        // FileTarget. The written bytes are then laid over the result.
        if (!file_.ReadAt(offset, buffer)) return false;
        for (std::size_t i = 0; i < buffer.size(); ++i) {
            const auto written = written_.find(offset + i);
            if (written != written_.end()) buffer[i] = written->second;
        }
        return true;
    }
    bool WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
        // Bounded as the file's own writes are.
        if (offset > file_.Size() || bytes.size() > file_.Size() - offset) return false;
        // A later write to the same offset replaces the earlier one, so only the final value is
        // compared with the file.
        for (std::size_t i = 0; i < bytes.size(); ++i) written_[offset + i] = bytes[i];
        return true;
    }
    // The stretches of bytes whose written value differs from the file's,
    // in offset order, or nullopt when the file cannot be read back.
    std::optional<std::vector<PatchRun>> ChangedRuns() const {
        std::vector<PatchRun> runs;
        // The map runs in ascending offset order, and joining neighbouring bytes into runs depends
        // on that.
        for (const auto& [offset, value] : written_) {
            std::array<std::uint8_t, 1> original{};
            if (!file_.ReadAt(offset, original)) return std::nullopt;
            // A byte written with the value it already has is left out and also splits a run. If
            // offsets 10, 11 and 12 are written and 11 is unchanged, two runs of one byte result.
            if (original[0] == value) continue;
            // A run covers Offset up to Offset + New.size(); the byte joins it only when it lies
            // directly at that end. Old and New grow together and stay equally long.
            const bool continues =
                !runs.empty() && runs.back().Offset + runs.back().New.size() == offset;
            if (!continues) runs.push_back(PatchRun{offset, {}, {}});
            runs.back().Old.push_back(original[0]);
            runs.back().New.push_back(value);
        }
        return runs;
    }

private:
    const RandomAccessFile& file_;
    // Final value of each written byte, by its offset in the file.
    std::map<std::uint64_t, std::uint8_t> written_;
};

bool WriteWord(PatchTarget& file, std::uint32_t offset, std::uint16_t value) {
    std::array<std::uint8_t, 2> bytes{};
    bytes::WriteLe16(bytes, 0, value);
    return file.WriteAt(offset, bytes);
}

// Any value other than 0 counts as set, whatever a settings file held.
bool WriteFlag(PatchTarget& file, std::uint32_t offset, const Pattern& set, const Pattern& clear,
               std::uint8_t flag) {
    return file.WriteAt(offset, (flag != 0 ? set : clear).View());
}

// Writes every row, including those marked NotRead, because the choice here goes by Kind and not
// by Read. Both SaveRecords locations thus get the same state although only one is read back.
bool WriteAdditionalOptions(PatchTarget& file, const SettingsDocument& doc, std::uint8_t shift) {
    for (const AdditionalLocation& location : AdditionalOptions) {
        const std::uint32_t offset = At(location.Offset, location.Shifted, shift);
        bool ok = true;
        switch (location.Kind) {
            case Encoding::Word:
                ok = WriteWord(file, offset, doc.*location.Word);
                break;
            case Encoding::HalfWord:
                // The halving rounds down: a CarDamage of 1001 is stored as 500.
                ok = WriteWord(file, offset, static_cast<std::uint16_t>((doc.*location.Word) >> 1));
                break;
            case Encoding::Flag:
                ok = WriteFlag(file, offset, location.Set, location.Clear, doc.*location.Flag);
                break;
        }
        if (!ok) return false;
    }
    return true;
}

bool WriteNoses(PatchTarget& file, const SettingsDocument& doc, std::uint8_t /*shift*/) {
    // The loops are nested the other way round than in ReadNoses, with the same result: the two
    // rows' addresses differ modulo 4, so no byte of one is a byte of the other.
    for (std::size_t t = 0; t < TeamCount; ++t) {
        for (const NoseLocation& location : NoseLocations) {
            const auto offset = static_cast<std::uint32_t>(location.Offset + NoseStride * t);
            if (!WriteFlag(file, offset, location.High, location.Low, doc.HighNose[t]))
                return false;
        }
    }
    return true;
}

bool WriteRaceLaps(PatchTarget& file, const SettingsDocument& doc, std::uint8_t shift) {
    // The main table goes first, then one byte per race in the copy. The six bytes between two
    // copies are left as they are.
    if (!file.WriteAt(RaceLapsOffset + shift, doc.RaceLaps)) return false;
    for (std::size_t race = 0; race < RaceCount; ++race) {
        const auto offset =
            static_cast<std::uint32_t>(RaceLapsCopyOffset + shift + RaceLapsCopyStride * race);
        if (!file.WriteAt(offset, std::span<const std::uint8_t>(&doc.RaceLaps[race], 1)))
            return false;
    }
    return true;
}

bool WritePitlaneOrder(PatchTarget& file, const SettingsDocument& doc, std::uint8_t shift) {
    return file.WriteAt(PitlaneOrderOffset + shift, doc.PitlaneOrder);
}

bool WritePitCrewColors(PatchTarget& file, const SettingsDocument& doc, std::uint8_t shift) {
    const std::uint32_t offset = PitCrewColorsAt(shift);
    for (std::size_t t = 0; t < TeamCount; ++t) {
        if (!file.WriteAt(offset + PitCrewPartCount * t, doc.PitCrewColors[t])) return false;
    }
    return true;
}

// Packs the aids of each level back into one mask byte and writes all levels at once, the reverse
// of ReadDrivingAids.
bool WriteDrivingAids(PatchTarget& file, const SettingsDocument& doc, std::uint8_t /*shift*/) {
    std::array<std::uint8_t, AidLevelCount> levels{};
    for (std::size_t level = 0; level < AidLevelCount; ++level)
        levels[level] = MaskOfAids(doc.DrivingAids[level]);
    return file.WriteAt(DrivingAidsOffset, levels);
}

bool WriteTeamWords(PatchTarget& file, std::uint32_t offset, const TeamWords& words) {
    TeamWordBuffer buffer{};
    for (std::size_t t = 0; t < TeamCount; ++t) bytes::WriteLe16(buffer, 2 * t, words[t]);
    return file.WriteAt(offset, buffer);
}

bool WriteGripTable(PatchTarget& file, const SettingsDocument& doc, std::uint8_t shift) {
    // The table is built from scratch, so records of car numbers no longer in use go back to
    // UnusedGrip and don't keep an earlier driver's values.
    GripTable grips{};
    for (std::size_t word = 0; word < GripTableSize / 2; ++word)
        bytes::WriteLe16(grips, 2 * word, UnusedGrip);
    // Ascending slots: of two drivers sharing a number the later one wins.
    for (std::size_t i = 0; i < DriverCount; ++i) {
        const auto record = GripRecordOf(doc.DriverNumbers[i]);
        // A driver without a record has nowhere to store grips; they are not written, and
        // ReadDriverTables later gives 0 for them.
        if (!record) continue;
        bytes::WriteLe16(grips, *record, doc.DriverQualGrip[i]);
        bytes::WriteLe16(grips, *record + 2, doc.DriverRaceGrip[i]);
    }
    return file.WriteAt(GripTableOffset + shift, grips);
}

bool WriteRandomGripTable(PatchTarget& file, const SettingsDocument& doc, std::uint8_t shift) {
    // The second word of every record belongs to the game: read it back in.
    GripTable random{};
    const std::uint32_t offset = RandomGripTableOffset + shift;
    // Read through the target, so that planning on a CopyTarget and patching the file take the
    // same path.
    if (!file.ReadAt(offset, random)) return false;
    // Steps over whole records, 0, 4, 8 and so on, and resets only the first word of each.
    for (std::size_t record = 0; record < GripTableSize; record += GripRecordSize) {
        bytes::WriteLe16(random, record, UnusedRandomGrip);
    }
    // As in WriteGripTable, the last slot with a given number decides, which keeps both tables on
    // the same driver.
    for (std::size_t i = 0; i < DriverCount; ++i) {
        const auto record = GripRecordOf(doc.DriverNumbers[i]);
        if (record) bytes::WriteLe16(random, *record, doc.DriverRandomGrip[i]);
    }
    return file.WriteAt(offset, random);
}

bool WritePerformance(PatchTarget& file, const SettingsDocument& doc, std::uint8_t shift) {
    // The && chain stops at the first failed table; tables written before it stay written.
    return WriteTeamWords(file, TeamRacePowerOffset + shift, doc.TeamRacePower) &&
           WriteTeamWords(file, TeamQualPowerOffset + shift, doc.TeamQualPower) &&
           WriteTeamWords(file, TeamFailureRateOffset + shift, doc.TeamFailureRate) &&
           WriteGripTable(file, doc, shift) && WriteRandomGripTable(file, doc, shift);
}

// ---------------------------------------------------------------------------
// The map's groups, one row each, in the order in which the reader and the
// patcher both visit them: the additional options first and their nosecone
// part last, as the game's map lists them. A row's reader and writer cover
// the same locations, except those only the writer touches.

struct GroupRow {
    // Decides whether the row is visited. Two rows may share a group, as the additional options
    // and the noses do, and are then selected together.
    ImpExpItem Group;
    bool (*Read)(const RandomAccessFile& file, SettingsDocument& doc, std::uint8_t shift);
    bool (*Write)(PatchTarget& file, const SettingsDocument& doc, std::uint8_t shift);
};

const std::array<GroupRow, 7> PatchMap{{
    {ImpExpItem::ExeAdditionalOptions, ReadAdditionalOptions, WriteAdditionalOptions},
    {ImpExpItem::ExeRaceLaps, ReadRaceLaps, WriteRaceLaps},
    {ImpExpItem::ExePitlaneOrder, ReadPitlaneOrder, WritePitlaneOrder},
    {ImpExpItem::ExePitCrewColors, ReadPitCrewColors, WritePitCrewColors},
    {ImpExpItem::ExeDrivingAids, ReadDrivingAids, WriteDrivingAids},
    {ImpExpItem::ExePerformance, ReadPerformance, WritePerformance},
    {ImpExpItem::ExeAdditionalOptions, ReadNoses, WriteNoses},
}};

// Visits the selected rows in map order; false as soon as one fails.
template <class Visit>
bool ForEachSelectedGroup(const WorkingState& selection, Visit visit) {
    // A row that isn't selected counts as passed, so a selection without any of these groups
    // returns true without calling visit.
    for (const GroupRow& row : PatchMap) {
        if (Selected(selection, row.Group) && !visit(row)) return false;
    }
    return true;
}

bool ReadSelectedGroups(const RandomAccessFile& file, SettingsDocument& doc,
                        const WorkingState& selection, std::uint8_t shift) {
    return ForEachSelectedGroup(selection,
                                [&](const GroupRow& row) { return row.Read(file, doc, shift); });
}

// ---------------------------------------------------------------------------
// The checks both directions make before touching a byte.

using namespace messages;

// Finds, opens and identifies the executable, reporting one error for whichever step fails.
// Callers must use state.OffsetShift only after this has succeeded, since detection works on the
// state they passed in.
std::optional<RandomAccessFile> OpenDetected(WorkingState& state, RandomAccessFile::Mode mode,
                                             const char* missingMessage, Reporter& reporter) {
    const auto path = FindExecutable(state.Gp2Path);
    if (!path) {
        reporter.Error(missingMessage);
        return std::nullopt;
    }
    auto file = RandomAccessFile::Open(*path, mode);
    if (!file) {
        reporter.Error(ExecutableCannotAccess);
        return std::nullopt;
    }
    if (!DetectGameVersion(*file, state)) {
        reporter.Error(NotSupportedVersion);
        return std::nullopt;
    }
    return std::move(file).Value();
}

}  // namespace

void ReadGameExecutable(SettingsDocument& doc, WorkingState& state, Reporter& reporter) {
    auto file =
        OpenDetected(state, RandomAccessFile::Mode::Read, ExecutableMissingForReading, reporter);
    if (!file) return;
    // Decoded into a copy, so that a file cut short under our feet leaves
    // the document as it was.
    SettingsDocument read = doc;
    // Only selected groups are decoded. The others keep the document's own values, because the
    // copy started out equal to it.
    if (!ReadSelectedGroups(*file, read, state, state.OffsetShift)) {
        reporter.Error(ExecutableCannotAccess);
        return;
    }
    // Opened for reading only: a close that fails loses nothing.
    static_cast<void>(file->Close());
    // Reached only when every selected group was read, so neither the document nor its modified
    // mark changes after a failure.
    doc = read;
    MarkModified(state);
}

void WriteGameExecutable(const SettingsDocument& doc, WorkingState& state, Reporter& reporter) {
    auto file = OpenDetected(state, RandomAccessFile::Mode::ReadWrite, ExecutableMissingForWriting,
                             reporter);
    if (!file) return;
    const bool patched = PatchGameExecutable(*file, doc, state, state.OffsetShift);
    // The file is closed even when patching failed, and both results are taken before either is
    // tested. A failed close also counts as a failed export, since the writes may not have reached
    // the file.
    const bool closed = file->Close().Ok();
    if (!patched || !closed)
        reporter.Error(std::string(ExecutableCannotAccess) + "\r\n" + ExecutablePartlyUpdated);
}

// Writes group by group without rollback: false means that earlier groups may already be changed.
// The shift must belong to this very executable, as no version check is made here.
bool PatchGameExecutable(files::RandomAccessFile& file, const SettingsDocument& doc,
                         const WorkingState& selection, std::uint8_t offsetShift) {
    FileTarget target(file);
    return ForEachSelectedGroup(
        selection, [&](const GroupRow& row) { return row.Write(target, doc, offsetShift); });
}

// Runs the same writers as PatchGameExecutable, but on a CopyTarget, so the plan follows the patch
// without a second description of it. An empty list means that the file already holds these
// values; nullopt means that a read or write failed.
std::optional<std::vector<PatchRun>> PlanPatch(const files::RandomAccessFile& file,
                                               const SettingsDocument& doc,
                                               const WorkingState& selection,
                                               std::uint8_t offsetShift) {
    CopyTarget target(file);
    const bool patched = ForEachSelectedGroup(
        selection, [&](const GroupRow& row) { return row.Write(target, doc, offsetShift); });
    if (!patched) return std::nullopt;
    return target.ChangedRuns();
}

std::optional<std::size_t> CountPatchChanges(const files::RandomAccessFile& file,
                                             const SettingsDocument& doc,
                                             const WorkingState& selection,
                                             std::uint8_t offsetShift) {
    const auto runs = PlanPatch(file, doc, selection, offsetShift);
    if (!runs) return std::nullopt;
    std::size_t changed = 0;
    // Counts bytes, not runs: a run of 2 and one of 3 give 5.
    for (const PatchRun& run : *runs) changed += run.New.size();
    return changed;
}

// Opens the file for reading only, yet reports a missing one with the message for writing, because
// the count is about an export. Zero means nothing would change; nullopt means an error has
// already been reported.
std::optional<std::size_t> CountExecutableChanges(const SettingsDocument& doc, WorkingState& state,
                                                  Reporter& reporter) {
    const auto file =
        OpenDetected(state, RandomAccessFile::Mode::Read, ExecutableMissingForWriting, reporter);
    if (!file) return std::nullopt;
    const auto changed = CountPatchChanges(*file, doc, state, state.OffsetShift);
    if (!changed) reporter.Error(ExecutableCannotAccess);
    return changed;
}

}  // namespace kelvo::game
