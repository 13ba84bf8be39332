// SPDX-License-Identifier: GPL-3.0-or-later
// The patch map of gp2.exe on sparse executables of every version: each
// location, its encoding and reader rule, the driver tables, the checks
// before anything is touched, and that no byte outside the map changes.

#include "game/game_executable.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <set>

#include "document/defaults.h"
#include "game/import_export.h"
#include "platform/byte_order.h"
#include "tests/game/game_fixtures.h"

namespace kelvo::testing {
namespace {

using files::RandomAccessFile;

// The map as the tests know it, written out here rather than taken from the
// code under test.
struct Range {
    std::uint32_t Offset;
    std::uint32_t Size;
};

// Two of the shifts move the pit crew table 12 bytes further than the other shifted tables. For
// shift 0x34 this gives 0x1E658C + 0x34 + 0x0C = 0x1E65CC, and for shift 0x30 just 0x1E65BC.
std::uint32_t PitCrewAt(std::uint8_t shift) {
    return 0x1E658C + shift + ((shift == 0x34 || shift == 0x54) ? 12 : 0);
}

// Lists the bytes a group may change. Offsets with s added move with the version, the others are
// the same in each version. Sizes are in bytes.
std::vector<Range> GroupRanges(ImpExpItem group, std::uint8_t s) {
    std::vector<Range> ranges;
    switch (group) {
        case ImpExpItem::ExeAdditionalOptions:
            ranges = {{0x138844, 2}, {0x091BDB, 4}, {0x12EF78, 2}, {0x12EF7A, 2},
                      {0x12EF7C, 2}, {0x0FB59A, 2}, {0x1076AA, 2}, {0x0A5A98, 2},
                      {0x0A5A9F, 2}, {0x1390C8, 2}, {0x1390CC, 2}, {s + 0x1DC867u, 1},
                      {0x0A5B0D, 5}, {0x0E4F02, 1}};
            // Two tables with one byte for each team, four bytes apart. The last byte of the first
            // is at 0x12E5B3 + 52 = 0x12E5E7, right before the second begins, and the bytes
            // between the entries belong to neither.
            for (std::uint32_t t = 0; t < 14; ++t) {
                ranges.push_back({0x12E5B3 + 4 * t, 1});
                ranges.push_back({0x12E5E8 + 4 * t, 1});
            }
            break;
        case ImpExpItem::ExeRaceLaps:
            ranges = {{s + 0x1DC868u, 16}};
            // The second copy of the laps has one byte every seven bytes; the six bytes between
            // two of them must stay as they are.
            for (std::uint32_t r = 0; r < 16; ++r) ranges.push_back({s + 0x1DD02F + 7 * r, 1});
            break;
        case ImpExpItem::ExePitlaneOrder:
            ranges = {{s + 0x1DD12Fu, 14}};
            break;
        case ImpExpItem::ExePitCrewColors:
            // 224 bytes are 14 teams with 16 colours each.
            ranges = {{PitCrewAt(s), 224}};
            break;
        case ImpExpItem::ExeDrivingAids:
            ranges = {{0x12AF14, 5}};
            break;
        case ImpExpItem::ExePerformance:
            // The three team tables are 14 words each. The grip table is 40 records of two words,
            // 160 bytes, and ends at 0x1D783C + 0xA0 = 0x1D78DC, where the random grip records
            // begin.
            ranges = {{s + 0x1D7814u, 28},
                      {s + 0x1D77ECu, 28},
                      {s + 0x1D797Cu, 28},
                      {s + 0x1D783Cu, 160}};
            // Only the first word of each random grip record is the system's.
            for (std::uint32_t k = 0; k < 40; ++k) ranges.push_back({s + 0x1D78DC + 4 * k, 2});
            break;
        // Any other group gives an empty list, so no byte of the executable would be allowed to
        // change for it.
        default:
            break;
    }
    return ranges;
}

const std::vector<ImpExpItem> ExeGroups{
    ImpExpItem::ExeAdditionalOptions, ImpExpItem::ExeRaceLaps,    ImpExpItem::ExePitlaneOrder,
    ImpExpItem::ExePitCrewColors,     ImpExpItem::ExeDrivingAids, ImpExpItem::ExePerformance};

std::uint16_t Word(const Bytes& bytes, std::size_t at) { return bytes::ReadLe16(bytes, at); }

// A test calls MakeVersion first, which writes a fresh executable and sets the path and the shift.
// It then chooses the groups through state, and Write and Read run on that file with the same
// state and reporter.
class GameExecutable : public ::testing::Test {
protected:
    // Replaces the file, so patches from an earlier round are gone. Shift() may be used only after
    // this, since version_ is null until then.
    void MakeVersion(std::uint8_t index) {
        version_ = &VersionAt(index);
        MakeExecutable(Path(), *version_);
        state.Gp2Path = folder.Path() + "/";
    }
    std::string Path() const { return folder.File("gp2.exe"); }
    std::uint8_t Shift() const { return version_->Shift; }
    void SelectOnly(ImpExpItem group) {
        state.AllGroups = false;
        // Cleared first, so a group chosen by an earlier call does not stay selected.
        state.ImpExpSelection = {};
        state.ImpExpSelection.Set(group, true);
    }
    void Write(const SettingsDocument& doc) { game::WriteGameExecutable(doc, state, reporter); }
    // Works on a copy, so the caller still has the document from before the read to compare with.
    SettingsDocument Read(SettingsDocument doc) {
        game::ReadGameExecutable(doc, state, reporter);
        return doc;
    }
    Bytes At(std::uint32_t offset, std::size_t size) const {
        return ReadBytesAt(Path(), offset, size);
    }

    TempFolder folder;
    WorkingState state;
    CollectingReporter reporter;
    const VersionCase* version_ = nullptr;
};

// Every field of the map set to something other than the sample holds.
void ScrambleMapFields(SettingsDocument& doc) {
    // A field the reader forgets keeps the value set here and shows up in a comparison. For that
    // to work the sample must hold other values than these.
    doc.SpeedLimit = doc.WallDamage = doc.CarDamage = 1;
    doc.PlayerRacePower = doc.PlayerQualPower = doc.PlayerCarWeight = doc.ComputerCarWeight = 1;
    // 9 is a value the reader does not give for a flag, which it reads as 0 or 1, so a flag that
    // was skipped cannot pass by chance.
    doc.NoSpeedLimit = doc.SaveRecords = doc.UseNumberZero = doc.RandomPower = doc.ShowCcFuel = 9;
    doc.RaceLaps.fill(1);
    doc.PitlaneOrder.fill(1);
    for (auto& team : doc.PitCrewColors) team.fill(1);
    for (auto& level : doc.DrivingAids) level.fill(9);
    doc.TeamRacePower.fill(1);
    doc.TeamQualPower.fill(1);
    doc.TeamFailureRate.fill(1);
    // The driver numbers are left alone on purpose: the reader needs them to find each driver's
    // record.
    doc.DriverQualGrip.fill(1);
    doc.DriverRaceGrip.fill(1);
    doc.DriverRandomGrip.fill(1);
    doc.HighNose.fill(9);
}

TEST_F(GameExecutable, every_group_reads_back_what_was_written_in_every_version) {
    for (const VersionCase& version : Versions()) {
        MakeVersion(version.Index);
        state.AllGroups = true;
        SettingsDocument sample = SampleDocument();
        // Number 0 has no record to read from, so the three grips must be 0 in the expected
        // document too.
        sample.DriverNumbers[27] = 0;  // a disabled driver reads back grips 0
        sample.DriverQualGrip[27] = sample.DriverRaceGrip[27] = sample.DriverRandomGrip[27] = 0;
        Write(sample);
        SettingsDocument scrambled = sample;
        ScrambleMapFields(scrambled);
        // Set before the read so that the later check proves the reader cleared it.
        state.DocumentSaved = true;
        // Whole documents are compared, so this shows both that each field of the map was read and
        // that the fields outside it were kept.
        EXPECT_EQ(Read(scrambled), sample) << version.ShownName;
        EXPECT_FALSE(state.DocumentSaved);
        EXPECT_EQ(state.GameVersion, version.Index);
        EXPECT_TRUE(reporter.Messages.empty());
    }
}

TEST_F(GameExecutable, each_group_changes_only_its_own_locations_and_every_other_byte_is_kept) {
    // These cover a version without a shift, one with a plain shift and the two whose pit crew
    // table lies 12 bytes further.
    for (const std::uint8_t index : {1, 3, 4, 6}) {
        for (const ImpExpItem group : ExeGroups) {
            // A new file for each group, since bytes already patched by the group before would
            // hide a write to the wrong place.
            MakeVersion(index);
            const Bytes before = ReadWholeFile(Path());
            SelectOnly(group);
            Write(SampleDocument());
            const Bytes after = ReadWholeFile(Path());
            ASSERT_EQ(after.size(), before.size());

            std::set<std::uint32_t> allowed;
            for (const Range& range : GroupRanges(group, Shift())) {
                for (std::uint32_t i = 0; i < range.Size; ++i) allowed.insert(range.Offset + i);
            }
            std::size_t changed = 0;
            for (std::size_t i = 0; i < before.size(); ++i) {
                // Only changed bytes are judged. A write that puts the same value back cannot be
                // seen this way.
                if (before[i] == after[i]) continue;
                ++changed;
                EXPECT_TRUE(allowed.count(static_cast<std::uint32_t>(i)))
                    << "byte " << std::hex << i;
            }
            // Without this a writer that did nothing at all would pass.
            EXPECT_GT(changed, 0u)
                << "group " << static_cast<int>(group) << " version " << int(index);
        }
    }
}

TEST_F(GameExecutable, the_worked_offsets_of_the_shifted_versions_hold_the_written_values) {
    struct Case {
        std::uint8_t Version;
        std::uint32_t UseNumberZero, RaceLaps, PitlaneOrder, PitCrewColors;
    };
    // Written as plain numbers and not taken from GroupRanges, so a mistake in its sums cannot
    // hide. For the German version the shift is 0x70: 0x1DC867 + 0x70 = 0x1DC8D7, and the laps
    // follow one byte later.
    const Case cases[] = {
        {3, 0x1DC8D7, 0x1DC8D8, 0x1DD19F, 0x1E65FC},  // German
        {4, 0x1DC89B, 0x1DC89C, 0x1DD163, 0x1E65CC},  // Italian: pit crew 12 further
        {6, 0x1DC8BB, 0x1DC8BC, 0x1DD183, 0x1E65EC},  // Spanish: pit crew 12 further
        {5, 0x1DC897, 0x1DC898, 0x1DD15F, 0x1E65BC},  // Dutch: no extra
        {7, 0x1DC897, 0x1DC898, 0x1DD15F, 0x1E65BC},  // French: no extra
    };
    SettingsDocument doc = SampleDocument();
    doc.UseNumberZero = 1;
    for (const Case& c : cases) {
        MakeVersion(c.Version);
        state.AllGroups = true;
        Write(doc);
        EXPECT_EQ(At(c.UseNumberZero, 1), Bytes{0xFF}) << int(c.Version);
        EXPECT_EQ(At(c.RaceLaps, 16), Bytes(doc.RaceLaps.begin(), doc.RaceLaps.end()))
            << int(c.Version);
        EXPECT_EQ(At(c.PitlaneOrder, 14), Bytes(doc.PitlaneOrder.begin(), doc.PitlaneOrder.end()));
        const Bytes crew = At(c.PitCrewColors, 224);
        // Each team's 16 colours lie together, so team 2 starts 32 bytes into the table.
        for (std::size_t t = 0; t < TeamCount; ++t) {
            EXPECT_TRUE(std::equal(doc.PitCrewColors[t].begin(), doc.PitCrewColors[t].end(),
                                   crew.begin() + 16 * t))
                << "version " << int(c.Version) << " team " << t;
        }
    }
}

TEST_F(GameExecutable, team_tables_grip_records_and_the_laps_copy_sit_at_their_own_offsets) {
    for (const std::uint8_t index : {3, 4}) {
        MakeVersion(index);
        const std::uint32_t s = Shift();
        const SettingsDocument doc = SampleDocument();
        state.AllGroups = true;
        Write(doc);
        const Bytes race = At(s + 0x1D7814, 28);
        const Bytes qual = At(s + 0x1D77EC, 28);
        const Bytes failure = At(s + 0x1D797C, 28);
        for (std::size_t t = 0; t < TeamCount; ++t) {
            EXPECT_EQ(Word(race, 2 * t), doc.TeamRacePower[t]) << t;
            EXPECT_EQ(Word(qual, 2 * t), doc.TeamQualPower[t]) << t;
            EXPECT_EQ(Word(failure, 2 * t), doc.TeamFailureRate[t]) << t;
        }
        const Bytes grips = At(s + 0x1D783C, 160);
        const Bytes randoms = At(s + 0x1D78DC, 160);
        for (std::size_t i = 0; i < DriverCount; ++i) {
            // A record belongs to a driver number, not to a slot: number 5 is record 4, at byte
            // 16. The sample's numbers must all be different and between 1 and 40, or this would
            // look at the wrong bytes.
            const std::size_t at = 4 * (doc.DriverNumbers[i] - 1u);
            // Qualifying grip is the first word of a record and race grip the second. In the
            // random grip table only the first word is compared.
            EXPECT_EQ(Word(grips, at), doc.DriverQualGrip[i]) << "slot " << i;
            EXPECT_EQ(Word(grips, at + 2), doc.DriverRaceGrip[i]) << "slot " << i;
            EXPECT_EQ(Word(randoms, at), doc.DriverRandomGrip[i]) << "slot " << i;
        }
        // The copy is found by steps of seven bytes, so race 2 is 14 bytes after race 0.
        for (std::uint32_t r = 0; r < RaceCount; ++r) {
            EXPECT_EQ(At(s + 0x1DD02F + 7 * r, 1), Bytes{doc.RaceLaps[r]})
                << "version " << int(index) << " race " << r;
        }
    }
}

TEST_F(GameExecutable, words_are_little_endian_and_car_damage_8193_writes_4096_as_its_half) {
    MakeVersion(1);
    SelectOnly(ImpExpItem::ExeAdditionalOptions);
    Write(SampleDocument());
    EXPECT_EQ(At(0x138844, 2), (Bytes{0x34, 0x12}));
    EXPECT_EQ(At(0x12EF78, 2), (Bytes{0x45, 0x23}));
    // 8193 is 0x2001, stored as 01 20. Its half is written as 0x1000, stored as 00 10, so the
    // remainder of the odd number is dropped.
    EXPECT_EQ(At(0x12EF7A, 2), (Bytes{0x01, 0x20}));
    EXPECT_EQ(At(0x12EF7C, 2), (Bytes{0x00, 0x10}));
    EXPECT_EQ(Word(At(0x0A5A98, 2), 0), 901);
    EXPECT_EQ(Word(At(0x0A5A9F, 2), 0), 902);
    EXPECT_EQ(Word(At(0x1390C8, 2), 0), 1400);
    EXPECT_EQ(Word(At(0x1390CC, 2), 0), 1200);
}

// One on/off field at one location, with its two patterns.
struct FlagCase {
    const char* Name;
    // A pointer to the member, so one loop can set and check flags of different names.
    std::uint8_t SettingsDocument::*Field;
    std::uint32_t Offset;
    // Set and Clear must have the same length, because the test reads as many bytes as Set has and
    // compares them with either one.
    Bytes Set;
    Bytes Clear;
};

// The offsets are those of version 1, which has no shift, so tests that use this table must make
// that version. SaveRecords appears twice because it is written at two places, each with its own
// clear pattern.
const std::vector<FlagCase> AdditionalFlags{
    {"NoSpeedLimit",
     &SettingsDocument::NoSpeedLimit,
     0x091BDB,
     {0x90, 0x90, 0x90, 0x90},
     {0x66, 0x2B, 0x46, 0x16}},
    {"SaveRecords", &SettingsDocument::SaveRecords, 0x0FB59A, {0x90, 0x90}, {0x72, 0x38}},
    {"SaveRecords copy", &SettingsDocument::SaveRecords, 0x1076AA, {0x90, 0x90}, {0x72, 0x5C}},
    {"UseNumberZero", &SettingsDocument::UseNumberZero, 0x1DC867, {0xFF}, {0x00}},
    {"RandomPower",
     &SettingsDocument::RandomPower,
     0x0A5B0D,
     {0xE8, 0x49, 0xFF, 0xFF, 0xFF},
     {0x90, 0x90, 0x90, 0x90, 0x90}},
    {"ShowCcFuel", &SettingsDocument::ShowCcFuel, 0x0E4F02, {0xEB}, {0x74}},
};

TEST_F(GameExecutable, flags_are_written_as_their_patterns_and_any_value_but_0_counts_as_set) {
    // 2 and 255 show that the writer asks only whether the value is 0 and does not test for 1 or
    // copy the value into the file.
    for (const std::uint8_t value : {0, 1, 2, 255}) {
        MakeVersion(1);
        SelectOnly(ImpExpItem::ExeAdditionalOptions);
        SettingsDocument doc = SampleDocument();
        for (const FlagCase& flag : AdditionalFlags) doc.*flag.Field = value;
        doc.HighNose.fill(value);
        Write(doc);
        for (const FlagCase& flag : AdditionalFlags) {
            EXPECT_EQ(At(flag.Offset, flag.Set.size()), value != 0 ? flag.Set : flag.Clear)
                << flag.Name << " " << int(value);
        }
        // Each nose is written to both tables with opposite meanings: set gives 00 in the first
        // and 01 in the second, clear gives 02 and 00.
        for (std::uint32_t t = 0; t < TeamCount; ++t) {
            EXPECT_EQ(At(0x12E5B3 + 4 * t, 1),
                      Bytes{static_cast<std::uint8_t>(value != 0 ? 0x00 : 0x02)});
            EXPECT_EQ(At(0x12E5E8 + 4 * t, 1),
                      Bytes{static_cast<std::uint8_t>(value != 0 ? 0x01 : 0x00)});
        }
    }
}

TEST_F(GameExecutable, the_reader_rules_tell_set_from_clear_by_the_exact_patterns) {
    struct Case {
        const char* Name;
        std::uint8_t SettingsDocument::*Field;
        std::uint32_t Offset;
        Bytes Stored;
        std::uint8_t Expected;
    };
    // The rows run in order on one file and each leaves its bytes behind, so a row that looks at
    // the second copy of a flag depends on the one before it. Keep the order when adding rows.
    const Case cases[] = {
        {"no limit: clear pattern",
         &SettingsDocument::NoSpeedLimit,
         0x091BDB,
         {0x66, 0x2B, 0x46, 0x16},
         0},
        {"no limit: one byte off",
         &SettingsDocument::NoSpeedLimit,
         0x091BDB,
         {0x66, 0x2B, 0x46, 0x17},
         1},
        {"no limit: zeros", &SettingsDocument::NoSpeedLimit, 0x091BDB, {0, 0, 0, 0}, 1},
        {"records: clear pattern", &SettingsDocument::SaveRecords, 0x0FB59A, {0x72, 0x38}, 0},
        {"records: other bytes", &SettingsDocument::SaveRecords, 0x0FB59A, {0x72, 0x5C}, 1},
        // Location 6 still holds 72 5C from the row above; the copy holding
        // its own clear pattern must not make the flag read as clear.
        {"records: the copy is not read",
         &SettingsDocument::SaveRecords,
         0x1076AA,
         {0x72, 0x5C},
         1},
        {"number zero: FF", &SettingsDocument::UseNumberZero, 0x1DC867, {0xFF}, 1},
        {"number zero: 01", &SettingsDocument::UseNumberZero, 0x1DC867, {0x01}, 0},
        {"random power: all five",
         &SettingsDocument::RandomPower,
         0x0A5B0D,
         {0xE8, 0x49, 0xFF, 0xFF, 0xFF},
         1},
        {"random power: four then 90",
         &SettingsDocument::RandomPower,
         0x0A5B0D,
         {0xE8, 0x49, 0xFF, 0xFF, 0x90},
         0},
        {"fuel: EB", &SettingsDocument::ShowCcFuel, 0x0E4F02, {0xEB}, 1},
        {"fuel: other", &SettingsDocument::ShowCcFuel, 0x0E4F02, {0x75}, 0},
    };
    MakeVersion(1);
    SelectOnly(ImpExpItem::ExeAdditionalOptions);
    for (const Case& c : cases) {
        WriteBytesAt(Path(), c.Offset, c.Stored);
        SettingsDocument doc{};
        // Starts from the opposite of the expected value, so a reader that leaves the field alone
        // fails the case.
        doc.*c.Field = static_cast<std::uint8_t>(1 - c.Expected);
        EXPECT_EQ(Read(doc).*c.Field, c.Expected) << c.Name;
    }
}

TEST_F(GameExecutable,
       a_high_nose_reads_from_any_byte_but_02_and_the_second_nose_table_is_not_read) {
    MakeVersion(1);
    SelectOnly(ImpExpItem::ExeAdditionalOptions);
    // Some values share bits with 02, such as 03 and 82, so a reader that tested a single bit
    // instead of the whole byte would get them wrong.
    const std::uint8_t stored[TeamCount] = {0x02, 0x00, 0x01, 0x03, 0xFF, 0x02, 0x02,
                                            0x20, 0x02, 0x00, 0x02, 0x02, 0x02, 0x82};
    for (std::uint32_t t = 0; t < TeamCount; ++t) {
        WriteBytesAt(Path(), 0x12E5B3 + 4 * t, {stored[t]});
        WriteBytesAt(Path(), 0x12E5E8 + 4 * t, {0x01});  // would say high nose if it were read
    }
    const SettingsDocument doc = Read(SettingsDocument{});
    for (std::size_t t = 0; t < TeamCount; ++t)
        EXPECT_EQ(doc.HighNose[t], stored[t] == 0x02 ? 0 : 1) << t;
}

TEST_F(GameExecutable, driving_aids_are_one_bit_per_aid_with_bit_7_clear) {
    MakeVersion(3);
    SelectOnly(ImpExpItem::ExeDrivingAids);
    // Aid number i is bit i. Seven aids on give 0x7F, aids 1 and 6 give 0x02 + 0x40 = 0x42, and
    // aid 3 alone gives 0x08.
    SettingsDocument doc{};
    doc.DrivingAids[0].fill(1);                  // 0x7F
    doc.DrivingAids[1] = {0, 1, 0, 0, 0, 0, 2};  // 2 counts as on: 0x42
    doc.DrivingAids[4][3] = 1;                   // 0x08
    Write(doc);
    EXPECT_EQ(At(0x12AF14, 5),
              (Bytes{0x7F, 0x42, 0x00, 0x00, 0x08}));  // not shifted in any version

    // Bit 7 is set in three of these bytes and must be ignored: FF reads as seven aids, 81 as aid
    // 0 only and 80 as none. 55 has bits 0, 2, 4 and 6.
    WriteBytesAt(Path(), 0x12AF14, {0xFF, 0x81, 0x55, 0x00, 0x80});
    const SettingsDocument read = Read(SettingsDocument{});
    using Aids = std::array<std::uint8_t, AidCount>;
    EXPECT_EQ(read.DrivingAids[0], (Aids{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(read.DrivingAids[1], (Aids{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(read.DrivingAids[2], (Aids{1, 0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(read.DrivingAids[4], (Aids{0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(GameExecutable,
       driver_tables_fill_free_records_keep_second_words_and_let_the_later_slot_win) {
    MakeVersion(6);
    SelectOnly(ImpExpItem::ExePerformance);
    const std::uint32_t grip = Shift() + 0x1D783Cu;
    const std::uint32_t random = Shift() + 0x1D78DCu;
    // Kept to prove later that the second word of each random grip record was not touched.
    const Bytes randomBefore = At(random, 160);

    SettingsDocument doc = SampleDocument();
    // All slots start with number 0, which takes no record. The numbers set next cover a shared
    // record, the last record and two numbers past the table.
    doc.DriverNumbers.fill(0);
    doc.DriverNumbers[0] = 5;
    doc.DriverNumbers[1] = 40;
    doc.DriverNumbers[2] = 5;   // shares number 5 with slot 0 and wins
    doc.DriverNumbers[3] = 41;  // beyond the tables: takes no record
    doc.DriverNumbers[4] = 127;
    Write(doc);

    const Bytes grips = At(grip, 160);
    const Bytes randoms = At(random, 160);
    // Goes over all 40 records by number. The second random word is checked before the skip, so it
    // must be kept in used records as well as in free ones.
    for (std::size_t n = 1; n <= 40; ++n) {
        const std::size_t at = 4 * (n - 1);
        EXPECT_EQ(Word(randoms, at + 2), Word(randomBefore, at + 2))
            << n;  // the game's word is kept
        if (n == 5 || n == 40) continue;
        // A record no slot uses gets these fixed values and does not keep what the file held
        // before.
        EXPECT_EQ(Word(grips, at), 32135) << n;
        EXPECT_EQ(Word(grips, at + 2), 32135) << n;
        EXPECT_EQ(Word(randoms, at), 938) << n;
    }
    // Number 5 is at byte 4 * 4 = 16. Slots 0 and 2 both have it, and the values of the later slot
    // must be the ones that remain.
    EXPECT_EQ(Word(grips, 4 * 4), doc.DriverQualGrip[2]);
    EXPECT_EQ(Word(grips, 4 * 4 + 2), doc.DriverRaceGrip[2]);
    EXPECT_EQ(Word(randoms, 4 * 4), doc.DriverRandomGrip[2]);
    // Number 40 is the last record, at byte 4 * 39 = 156, and ends exactly with the 160-byte
    // table.
    EXPECT_EQ(Word(grips, 4 * 39), doc.DriverQualGrip[1]);
    EXPECT_EQ(Word(randoms, 4 * 39), doc.DriverRandomGrip[1]);

    // Reading: both sharers get record 5; 0 and numbers beyond 40 get 0
    // and keep their numbers.
    SettingsDocument back = doc;
    // The grips are set to 1 first, so the zeros expected below must come from the reader.
    ScrambleMapFields(back);
    back = Read(back);
    EXPECT_EQ(back.DriverQualGrip[0], doc.DriverQualGrip[2]);
    EXPECT_EQ(back.DriverRandomGrip[0], doc.DriverRandomGrip[2]);
    // Slot 3 has number 41, slot 4 has 127 and slot 5 has 0: three ways of having no record.
    for (const std::size_t slot : {3, 4, 5}) {
        EXPECT_EQ(back.DriverQualGrip[slot], 0) << slot;
        EXPECT_EQ(back.DriverRaceGrip[slot], 0) << slot;
        EXPECT_EQ(back.DriverRandomGrip[slot], 0) << slot;
    }
    EXPECT_EQ(back.DriverNumbers[3], 41);
    EXPECT_EQ(back.DriverNumbers[4], 127);
}

TEST_F(GameExecutable, missing_executable_messages_differ_between_reader_and_writer) {
    // MakeVersion is not called, so the folder exists but is empty.
    state.Gp2Path = folder.Path() + "/";
    state.AllGroups = true;
    SettingsDocument doc = SampleDocument();
    const SettingsDocument before = doc;
    // The reader runs before the writer, and the expected list has their messages in that order.
    game::ReadGameExecutable(doc, state, reporter);
    game::WriteGameExecutable(doc, state, reporter);
    EXPECT_EQ(reporter.Messages,
              (std::vector<std::string>{
                  "Gp2.exe don't exist.\r\nWrite correct GP2 path in Configuration.",
                  "gp2.exe don't exist.\r\nCheck GP2 path in File/Config."}));
    EXPECT_EQ(doc, before);
    EXPECT_TRUE(state.DocumentSaved);
    // The writer must not create the executable when it is missing.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{});
}

TEST_F(GameExecutable, an_unsupported_file_is_reported_and_neither_file_nor_document_changes) {
    MakeVersion(1);
    // One wrong byte in the version's name is enough for the file not to be recognised.
    WriteBytesAt(Path(), VersionAt(1).NameOffset, {'X'});
    state.AllGroups = true;
    // Starts at a real version, so the 0 at the end shows that a failed detection resets it.
    state.GameVersion = 1;
    const Bytes before = ReadWholeFile(Path());
    SettingsDocument doc = SampleDocument();
    const SettingsDocument docBefore = doc;
    Write(doc);
    doc = Read(doc);
    EXPECT_EQ(reporter.Messages,
              (std::vector<std::string>{"Not supported GP2 version", "Not supported GP2 version"}));
    EXPECT_EQ(ReadWholeFile(Path()), before);
    EXPECT_EQ(doc, docBefore);
    EXPECT_TRUE(state.DocumentSaved);
    EXPECT_EQ(state.GameVersion, 0);
}

TEST_F(GameExecutable,
       with_no_group_selected_the_writer_detects_and_writes_nothing_and_the_reader_marks_modified) {
    MakeVersion(4);
    state.AllGroups = false;
    const Bytes before = ReadWholeFile(Path());
    const SettingsDocument doc = SampleDocument();
    // Detection still runs without any group, which the version number below shows, but no byte
    // may be written.
    Write(doc);
    EXPECT_EQ(ReadWholeFile(Path()), before);
    EXPECT_EQ(state.GameVersion, 4);
    EXPECT_TRUE(state.DocumentSaved);
    EXPECT_EQ(Read(doc), doc);
    // The reader marks the document as modified even though the line above showed that nothing in
    // it changed.
    EXPECT_FALSE(state.DocumentSaved);
    EXPECT_TRUE(reporter.Messages.empty());
}

TEST_F(GameExecutable, an_upper_case_executable_is_patched_under_its_own_name) {
    const VersionCase& german = VersionAt(3);
    // Made directly, because MakeVersion would create the name in lower case.
    MakeExecutable(folder.File("GP2.EXE"), german);
    state.Gp2Path = folder.Path();  // without a trailing separator, too
    SelectOnly(ImpExpItem::ExeRaceLaps);
    const SettingsDocument doc = SampleDocument();
    game::WriteGameExecutable(doc, state, reporter);
    EXPECT_TRUE(reporter.Messages.empty());
    // The laps of this version are at 0x1DC868 + 0x70 = 0x1DC8D8.
    EXPECT_EQ(ReadBytesAt(folder.File("GP2.EXE"), 0x1DC8D8, 16),
              Bytes(doc.RaceLaps.begin(), doc.RaceLaps.end()));
    // The patch must go into the file that is there; a second file in lower case would appear in
    // this list.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"GP2.EXE"});
}

TEST_F(GameExecutable, a_read_only_executable_cannot_be_accessed_for_writing) {
    MakeVersion(1);
    ASSERT_EQ(::chmod(Path().c_str(), 0444), 0);
    state.AllGroups = true;
    const Bytes before = ReadWholeFile(Path());
    Write(SampleDocument());
    EXPECT_EQ(reporter.Messages, std::vector<std::string>{"Cannot access gp2.exe."});
    EXPECT_EQ(ReadWholeFile(Path()), before);
}

TEST_F(GameExecutable, patching_a_file_too_short_for_the_map_fails_without_writing_past_its_end) {
    const std::string path = Path();
    // 0x100000 bytes include locations such as 0x091BDB, while others such as 0x138844 lie past
    // the end, so the patch cannot be completed.
    WriteWholeFile(path, PatternBytes(0x100000, 3));  // ends inside the region of the map
    // The patch step is called directly on an open file, because this content is not a recognised
    // version and WriteGameExecutable would stop before patching.
    auto file = RandomAccessFile::Open(path, RandomAccessFile::Mode::ReadWrite);
    ASSERT_TRUE(file);
    WorkingState all;
    all.AllGroups = true;
    EXPECT_FALSE(game::PatchGameExecutable(*file, SampleDocument(), all, 0));
    EXPECT_TRUE(file->Close());
    // A write past the end would have made the file longer, so the size is enough to show that
    // none took place.
    EXPECT_EQ(ReadWholeFile(path).size(), 0x100000u);
}

}  // namespace
}  // namespace kelvo::testing
