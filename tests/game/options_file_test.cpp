// SPDX-License-Identifier: GPL-3.0-or-later
// f1gstate.sav: the checksum, the three groups at their offsets, the
// name tables with their car-number rules, and the replacement of the file.

#include "game/options_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>

#include "document/defaults.h"
#include "document/file_checksum.h"
#include "game/import_export.h"
#include "tests/game/game_fixtures.h"

namespace kelvo::testing {
namespace {

// Checks how the settings document is turned into the bytes of f1gstate.sav and back, first on
// images in memory and then on real files in a temporary folder. The image tests call
// EncodeOptionsImage and DecodeOptionsImage directly; the OptionsFile tests mostly go through the
// calls that also deal with size limits, messages and permissions. StandardRows and GroupSpans
// give the expected layout. A round trip encodes a sample, scrambles the fields of a copy and
// decodes into it, so that stale values cannot pass for read ones. The size is 15942 summed bytes
// plus a 4-byte trailer.
constexpr std::size_t Size = 15946;

// The standard options as the tests know them: offset, width, whether the
// byte is a flag, and where the document keeps the value.
struct OptionRow {
    std::size_t Offset;
    bool Flag;
    std::function<std::uint8_t&(SettingsDocument&)> Field;
};

// Holds only the options that are one byte wide. The two text fields and the second copies of
// ShowDistance and InitString are not in it, so GroupSpans and the tests name those offsets
// themselves.
const std::vector<OptionRow>& StandardRows() {
    static const std::vector<OptionRow> rows{
        {123, false,
         [](SettingsDocument& d) -> std::uint8_t& { return d.AdvancedOptions.MenuDelay; }},
        {125, false,
         [](SettingsDocument& d) -> std::uint8_t& { return d.AdvancedOptions.MouseSpeed; }},
        {128, true,
         [](SettingsDocument& d) -> std::uint8_t& { return d.AdvancedOptions.UseBiosPalette; }},
        {129, false,
         [](SettingsDocument& d) -> std::uint8_t& { return d.AdvancedOptions.FadeSpeed; }},
        {133, false,
         [](SettingsDocument& d) -> std::uint8_t& { return d.AdvancedOptions.DateFormat; }},
        {134, true,
         [](SettingsDocument& d) -> std::uint8_t& { return d.AdvancedOptions.UseHddSwap; }},
        {135, true,
         [](SettingsDocument& d) -> std::uint8_t& { return d.AdvancedOptions.DisableJoystick; }},
        {136, false,
         [](SettingsDocument& d) -> std::uint8_t& { return d.SoundVolumes.MusicVolume; }},
        {137, false,
         [](SettingsDocument& d) -> std::uint8_t& { return d.SoundVolumes.BackgroundMusic; }},
        {138, false,
         [](SettingsDocument& d) -> std::uint8_t& { return d.SoundVolumes.EngineVolume; }},
        {139, false,
         [](SettingsDocument& d) -> std::uint8_t& { return d.SoundVolumes.SkidVolume; }},
        {140, false,
         [](SettingsDocument& d) -> std::uint8_t& { return d.SoundVolumes.EffectsVolume; }},
        {143, false,
         [](SettingsDocument& d) -> std::uint8_t& { return d.PrinterLinkOptions.PrinterType; }},
        {144, true,
         [](SettingsDocument& d) -> std::uint8_t& { return d.PrinterLinkOptions.SendAtEndOfLine; }},
        {145, false,
         [](SettingsDocument& d) -> std::uint8_t& { return d.PrinterLinkOptions.PrinterPort; }},
        {146, true,
         [](SettingsDocument& d) -> std::uint8_t& { return d.PrinterLinkOptions.SendFormFeed; }},
        {148, true,
         [](SettingsDocument& d) -> std::uint8_t& { return d.PrinterLinkOptions.LinkType; }},
        {149, true,
         [](SettingsDocument& d) -> std::uint8_t& { return d.PrinterLinkOptions.ModemLink; }},
        {150, true,
         [](SettingsDocument& d) -> std::uint8_t& { return d.PrinterLinkOptions.DialUsing; }},
        {151, true,
         [](SettingsDocument& d) -> std::uint8_t& { return d.PrinterLinkOptions.DirectLink; }},
        {192, false,
         [](SettingsDocument& d) -> std::uint8_t& { return d.PrinterLinkOptions.CommPort; }},
        {193, false,
         [](SettingsDocument& d) -> std::uint8_t& { return d.PrinterLinkOptions.BaudRate; }},
        {390, false, [](SettingsDocument& d) -> std::uint8_t& { return d.CarRealism; }},
        {643, false, [](SettingsDocument& d) -> std::uint8_t& { return d.QuickRaceGridPosition; }},
        {644, false, [](SettingsDocument& d) -> std::uint8_t& { return d.QuickRaceTrack; }},
        {647, false, [](SettingsDocument& d) -> std::uint8_t& { return d.QuickRaceLength; }},
        {6464, false, [](SettingsDocument& d) -> std::uint8_t& { return d.MultiplayerTurns; }},
        {6466, false, [](SettingsDocument& d) -> std::uint8_t& { return d.OppositionStandard; }},
        {6468, false, [](SettingsDocument& d) -> std::uint8_t& { return d.OppositionSpread; }},
        {6470, false, [](SettingsDocument& d) -> std::uint8_t& { return d.RaceLength; }},
        {6472, false, [](SettingsDocument& d) -> std::uint8_t& { return d.QualifyingTime; }},
        {6474, false, [](SettingsDocument& d) -> std::uint8_t& { return d.PracticeTime; }},
        {6476, true,
         [](SettingsDocument& d) -> std::uint8_t& { return d.AdvancedOptions.ShowDistance; }},
        {6478, true, [](SettingsDocument& d) -> std::uint8_t& { return d.PlayerCarsOnly; }},
        {6480, true, [](SettingsDocument& d) -> std::uint8_t& { return d.PitAutomatic; }},
        {6481, true, [](SettingsDocument& d) -> std::uint8_t& { return d.PitDecideAtStart; }},
    };
    return rows;
}

struct Span {
    std::size_t Offset;
    std::size_t Size;
};

// Lists the bytes a group may change. The trailer is left out because encoding rewrites it
// whatever the group.
std::vector<Span> GroupSpans(ImpExpItem group) {
    std::vector<Span> spans;
    if (group == ImpExpItem::SavStandardOptions) {
        for (const OptionRow& row : StandardRows()) spans.push_back({row.Offset, 1});
        // Bytes 152 to 191 hold the dial number, 194 to 234 the init string, 258 to 298 its second
        // copy, and 6477 the second copy of ShowDistance.
        spans.insert(spans.end(), {{152, 40}, {194, 41}, {258, 41}, {6477, 1}});
    } else if (group == ImpExpItem::SavNames) {
        // In order: 40 slot bytes with car number and selection, 40 bytes that lead from a car
        // number back to its slot, 40 driver names of 24 bytes for numbers 1 to 40, then 14 team
        // and 14 engine names of 13 bytes. The driver names start at 14438 + 24 = 14462, right
        // after the second table.
        spans = {
            {14322, 40}, {14422, 40}, {14438 + 24, 24 * 40}, {15422, 13 * 14}, {15682, 13 * 14}};
    } else if (group == ImpExpItem::SavCockpitColors) {
        spans = {{14362, 42}};
    }
    return spans;
}

const std::vector<ImpExpItem> SavGroups{ImpExpItem::SavStandardOptions, ImpExpItem::SavNames,
                                        ImpExpItem::SavCockpitColors};

// AllGroups stays false, which matters because it would override the single flags. UseSav is not
// set either: the encode and decode calls work from the group flags without it.
WorkingState Only(std::initializer_list<ImpExpItem> groups) {
    WorkingState state;
    for (const ImpExpItem group : groups) state.ImpExpSelection.Set(group, true);
    return state;
}

WorkingState AllGroups() {
    WorkingState state;
    state.AllGroups = true;
    return state;
}

// Works on a copy, so the caller keeps the original image to compare with. The result also carries
// a fresh trailer.
Bytes Encoded(const Bytes& image, const SettingsDocument& doc, const WorkingState& selection) {
    Bytes out = image;
    game::EncodeOptionsImage(out, doc, selection);
    return out;
}

// ---------------------------------------------------------------------------

TEST(FileChecksum, covers_all_but_the_trailer_as_the_abc_example_shows) {
    const Bytes abc{'a', 'b', 'c', 0xEE, 0xEE, 0xEE, 0xEE};
    // The first word is the plain sum 97 + 98 + 99 = 294 = 0x0126. The second depends on the order
    // of the bytes: for these three, (97 * 8 + 98) * 8 + 99 = 7091 = 0x1BB3. The four 0xEE bytes
    // are the trailer's place and do not count.
    EXPECT_EQ(FileChecksum(abc), (Checksum{0x0126, 0x1BB3}));
    Bytes stored = abc;
    StoreTrailer(stored);
    // Both words are stored low byte first, the sum before the other.
    EXPECT_EQ(stored, (Bytes{'a', 'b', 'c', 0x26, 0x01, 0xB3, 0x1B}));
    EXPECT_EQ(StoredChecksum(stored), (Checksum{0x0126, 0x1BB3}));
    Bytes ours = abc;
    StoreChecksum(ours);
    EXPECT_EQ(ours, stored);
    EXPECT_TRUE(ChecksumMatches(ours));
    ours[3] ^= 0x01;
    EXPECT_FALSE(ChecksumMatches(ours));
}

TEST(FileChecksum, short_buffers_give_zero_and_long_ones_wrap_both_words) {
    EXPECT_EQ(FileChecksum(Bytes{1, 2, 3, 4}), (Checksum{0, 0}));
    EXPECT_EQ(FileChecksum(Bytes{}), (Checksum{0, 0}));
    // Only the 9 is covered, and a single byte goes into both words unchanged.
    EXPECT_EQ(FileChecksum(Bytes{9, 0, 0, 0, 0}), (Checksum{9, 9}));
    Bytes trailerOnly{1, 2, 3, 4};
    StoreChecksum(trailerOnly);  // covers nothing: left as it was
    EXPECT_EQ(trailerOnly, (Bytes{1, 2, 3, 4}));
    Bytes image = ValidOptionsImage(11);  // 15942 bytes of up to 255: the sum wraps
    EXPECT_EQ(FileChecksum(image), StoredChecksum(image));
}

TEST(OptionsImage, every_standard_option_sits_at_its_offset_with_flags_as_ff_and_00) {
    const Bytes zero(Size, 0);
    SettingsDocument doc = SampleDocument();
    const Bytes image = Encoded(zero, doc, Only({ImpExpItem::SavStandardOptions}));
    for (const OptionRow& row : StandardRows()) {
        const std::uint8_t value = row.Field(doc);
        // Any flag value but 0 in the document becomes 0xFF in the file.
        const std::uint8_t expected = row.Flag ? (value != 0 ? 0xFF : 0x00) : value;
        EXPECT_EQ(image[row.Offset], expected) << "offset " << row.Offset;
    }
    EXPECT_EQ(image[6477], image[6476]);  // the second copy of ShowDistance
    EXPECT_TRUE(
        std::equal(doc.DialNumber.Bytes.begin(), doc.DialNumber.Bytes.end(), image.begin() + 152));
    EXPECT_TRUE(
        std::equal(doc.InitString.Bytes.begin(), doc.InitString.Bytes.end(), image.begin() + 194));
    EXPECT_TRUE(
        std::equal(doc.InitString.Bytes.begin(), doc.InitString.Bytes.end(), image.begin() + 258));
}

TEST(OptionsImage, team_and_engine_names_and_cockpit_colours_sit_at_their_offsets) {
    SettingsDocument doc = SampleDocument();
    // Entry 13 starts at 15422 + 13 * 13 = 15591 and its 13 bytes end at 15603. Filling it leaves
    // no terminator, so a write that added one would land in entry 14, whose first byte is checked
    // below.
    doc.TeamNames[13].Bytes.fill('T');  // a full entry ends right before the next one
    doc.EngineNames[13].Bytes.fill('E');
    // A starting image of 0x5A makes a stray write visible where zeros could hide it.
    const Bytes image = Encoded(Bytes(Size, 0x5A), doc, AllGroups());
    for (std::size_t t = 0; t < TeamCount; ++t) {
        EXPECT_TRUE(std::equal(doc.TeamNames[t].Bytes.begin(), doc.TeamNames[t].Bytes.end(),
                               image.begin() + 15422 + 13 * t))
            << "team " << t;
        EXPECT_TRUE(std::equal(doc.EngineNames[t].Bytes.begin(), doc.EngineNames[t].Bytes.end(),
                               image.begin() + 15682 + 13 * t))
            << "engine " << t;
        EXPECT_EQ(image[14362 + 3 * t], doc.CockpitColors[t].Cockpit) << t;
        EXPECT_EQ(image[14363 + 3 * t], doc.CockpitColors[t].Mirrors) << t;
        EXPECT_EQ(image[14364 + 3 * t], doc.CockpitColors[t].Wing) << t;
    }
    // Entries 14 to 19 of both tables belong to the game.
    EXPECT_EQ(image[15422 + 13 * 14], 0x5A);
    EXPECT_EQ(image[15682 + 13 * 14], 0x5A);
}

TEST(OptionsImage, flags_read_as_set_only_from_ff_and_the_written_only_copies_are_not_read) {
    Bytes image(Size, 0);
    // A flag byte of 0x01 is neither 0xFF nor 0 and must read as 0, while plain values come
    // through as they are.
    for (const OptionRow& row : StandardRows()) image[row.Offset] = row.Flag ? 0x01 : 0x42;
    image[6476] = 0xFF;  // ShowDistance
    image[6477] = 0x00;  // its copy, ignored
    image[194] = 'A';
    // If the second copy were read after the first, InitString would start with Z.
    image[258] = 'Z';
    SettingsDocument doc = SampleDocument();
    game::DecodeOptionsImage(image, doc, Only({ImpExpItem::SavStandardOptions}));
    for (const OptionRow& row : StandardRows()) {
        if (row.Offset == 6476) continue;
        EXPECT_EQ(row.Field(doc), row.Flag ? 0 : 0x42) << "offset " << row.Offset;
    }
    EXPECT_EQ(doc.AdvancedOptions.ShowDistance, 1);
    EXPECT_EQ(doc.InitString.Bytes[0], 'A');
}

TEST(OptionsImage, each_group_changes_only_its_own_bytes_and_the_trailer) {
    const Bytes image = ValidOptionsImage(5);
    for (const ImpExpItem group : SavGroups) {
        const Bytes after = Encoded(image, SampleDocument(), Only({group}));
        std::set<std::size_t> allowed;
        for (const Span& span : GroupSpans(group)) {
            for (std::size_t i = 0; i < span.Size; ++i) allowed.insert(span.Offset + i);
        }
        std::size_t changed = 0;
        // Stops before the four trailer bytes, which may change with the content and are checked
        // through the checksum instead.
        for (std::size_t i = 0; i + 4 < Size; ++i) {
            if (image[i] == after[i]) continue;
            ++changed;
            EXPECT_TRUE(allowed.count(i)) << "byte " << i << " group " << static_cast<int>(group);
        }
        // Without this, an encoder that wrote nothing would pass.
        EXPECT_GT(changed, 0u);
        EXPECT_EQ(FileChecksum(after), StoredChecksum(after));
    }
}

// Every field this file holds set to something the sample does not hold.
void ScrambleSavFields(SettingsDocument& doc) {
    // 0x77 also goes into the flags, where decoding gives 0 or 1, so a flag that was not read
    // stands out.
    for (const OptionRow& row : StandardRows()) row.Field(doc) = 0x77;
    doc.DialNumber.Bytes.fill('d');
    doc.InitString.Bytes.fill('i');
    for (auto& name : doc.DriverNames) name.Bytes.fill('n');
    for (auto& name : doc.TeamNames) name.Bytes.fill('t');
    for (auto& name : doc.EngineNames) name.Bytes.fill('e');
    doc.DriverNumbers.fill(1);
    doc.DriverSelected.fill(7);
    doc.CockpitColors.fill({9, 9, 9});
}

TEST(OptionsImage, every_group_reads_back_what_was_written_bytes_after_terminators_included) {
    SettingsDocument sample = SampleDocument();
    sample.DriverNames[3].Bytes[20] = 'x';  // after the terminator
    sample.TeamNames[13].Bytes[12] = 'y';   // no terminator at all
    const Bytes image = Encoded(ValidOptionsImage(), sample, AllGroups());
    // Starts from the sample so that fields not kept in this file compare equal; those it does
    // hold are then scrambled. The full comparison also needs a different car number from 1 to 40
    // in each driver slot of the sample, because a name without such a number is neither written
    // nor read.
    SettingsDocument read = sample;
    ScrambleSavFields(read);
    game::DecodeOptionsImage(image, read, AllGroups());
    EXPECT_EQ(read, sample);
}

TEST(OptionsImage, names_tables_follow_the_car_numbers) {
    SettingsDocument doc = SampleDocument();
    doc.DriverNumbers.fill(0);
    doc.DriverSelected.fill(0);
    doc.DriverNumbers[0] = 5;
    doc.DriverSelected[0] = 1;
    doc.DriverNumbers[1] = 7;
    doc.DriverNumbers[6] = 7;   // shares number 7 with slot 1 and wins
    doc.DriverSelected[6] = 2;  // any value but 0 selects
    doc.DriverNumbers[9] = 45;  // beyond the tables: written like 0
    doc.DriverSelected[9] = 1;
    doc.DriverNumbers[10] = 46;
    Bytes before = ValidOptionsImage(9);
    const Bytes image = Encoded(before, doc, Only({ImpExpItem::SavNames}));

    // The low bits hold the car number and 0x80 marks the slot as selected, so number 5 selected
    // gives 0x85.
    EXPECT_EQ(image[14322 + 0], 0x85);
    EXPECT_EQ(image[14322 + 1], 7);
    EXPECT_EQ(image[14322 + 6], 0x87);
    // Number 45 has no place in the tables and becomes 0, but the selection bit is kept.
    EXPECT_EQ(image[14322 + 9], 0x80);
    EXPECT_EQ(image[14322 + 10], 0x00);
    // The last 12 bytes of the table are cleared and do not keep what the image held.
    for (std::size_t slot = 28; slot < 40; ++slot) EXPECT_EQ(image[14322 + slot], 0) << slot;
    for (std::size_t n = 1; n <= 40; ++n) {
        // This table holds slot indexes. Number 5 leads to slot 0 and number 7 to slot 6, the
        // later of the two that carry it. Numbers nobody carries also get 0, so 0 alone does not
        // tell an unused number from slot 0.
        const std::uint8_t expected = n == 5 ? 0 : n == 7 ? 6 : 0;
        EXPECT_EQ(image[14421 + n], expected) << n;
        // Names of numbers nobody carries stay as the file held them.
        if (n != 5 && n != 7) {
            EXPECT_TRUE(std::equal(image.begin() + 14438 + 24 * n,
                                   image.begin() + 14438 + 24 * (n + 1),
                                   before.begin() + 14438 + 24 * n))
                << n;
        }
    }
    // Names are filed by car number, not by slot: number 5 puts the name of slot 0 at 14438 + 24 *
    // 5 = 14558.
    EXPECT_TRUE(std::equal(doc.DriverNames[0].Bytes.begin(), doc.DriverNames[0].Bytes.end(),
                           image.begin() + 14438 + 24 * 5));
    EXPECT_TRUE(std::equal(doc.DriverNames[6].Bytes.begin(), doc.DriverNames[6].Bytes.end(),
                           image.begin() + 14438 + 24 * 7));
    // Byte 14421 + 41 would be beyond the table; byte 14462 is the game's.
    EXPECT_EQ(image[14462], before[14462]);
}

TEST(OptionsImage, reading_keeps_names_of_unnumbered_slots_and_numbers_beyond_40) {
    Bytes image = ValidOptionsImage(4);
    image[14322 + 0] = 0x00;       // number 0
    image[14322 + 1] = 0x80 | 45;  // selected, beyond the tables
    image[14322 + 2] = 0x03;
    const std::string name = "Prost";
    std::copy(name.begin(), name.end() + 1, image.begin() + 14438 + 24 * 3);
    SettingsDocument doc = SampleDocument();
    const SettingsDocument before = doc;
    game::DecodeOptionsImage(image, doc, Only({ImpExpItem::SavNames}));
    EXPECT_EQ(doc.DriverNumbers[0], 0);
    EXPECT_EQ(doc.DriverNames[0], before.DriverNames[0]);
    // Reading keeps 45 as the number, whereas writing would turn it into 0; only the name lookup
    // is skipped.
    EXPECT_EQ(doc.DriverNumbers[1], 45);
    EXPECT_EQ(doc.DriverSelected[1], 1);
    EXPECT_EQ(doc.DriverNames[1], before.DriverNames[1]);
    // Byte 0x03 is number 3 without the selection bit, and its name comes from 14438 + 24 * 3 =
    // 14510.
    EXPECT_EQ(doc.DriverNumbers[2], 3);
    EXPECT_EQ(doc.DriverSelected[2], 0);
    EXPECT_EQ(doc.DriverNames[2].Text(), "Prost");
}

// ---------------------------------------------------------------------------
// The file in a game folder.

class OptionsFile : public ::testing::Test {
protected:
    void SetUp() override { state.Gp2Path = folder.Path() + "/"; }
    std::string Path(const char* name = "f1gstate.sav") const { return folder.File(name); }

    TempFolder folder;
    WorkingState state;
    CollectingReporter reporter;
};

TEST_F(OptionsFile, a_write_and_a_read_with_every_group_round_trip_through_the_file) {
    WriteWholeFile(Path(), ValidOptionsImage());
    state.AllGroups = true;
    const SettingsDocument sample = SampleDocument();
    game::WriteOptionsFile(sample, state, reporter);
    SettingsDocument read = sample;
    ScrambleSavFields(read);
    game::ReadOptionsFile(read, state, reporter);
    EXPECT_TRUE(reporter.Messages.empty());
    EXPECT_EQ(read, sample);
    EXPECT_FALSE(state.DocumentSaved);
    EXPECT_EQ(ReadWholeFile(Path()).size(), Size);
    // The replacement must leave no helper file behind, so the folder may hold just the one entry.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"f1gstate.sav"});
}

TEST_F(OptionsFile, a_wrong_trailer_byte_is_a_damaged_file_and_leaves_the_document_alone) {
    // Bytes 15942 to 15945 are the trailer; each is damaged in turn, so a reader that compared
    // only one of the two words would be noticed.
    for (const std::size_t trailerByte : {15942u, 15943u, 15944u, 15945u}) {
        Bytes image = ValidOptionsImage();
        image[trailerByte] ^= 0x01;
        WriteWholeFile(Path(), image);
        state.AllGroups = true;
        // Set to true so that a failed read that still marked the document as modified would show.
        state.DocumentSaved = true;
        SettingsDocument doc = SampleDocument();
        game::ReadOptionsFile(doc, state, reporter);
        EXPECT_EQ(doc, SampleDocument());
        EXPECT_TRUE(state.DocumentSaved);
    }
    EXPECT_EQ(reporter.Messages, std::vector<std::string>(4, "Error in f1gstate.sav file!"));
}

TEST_F(
    OptionsFile,
    with_no_group_selected_the_writer_only_repairs_the_trailer_and_the_reader_only_marks_modified) {
    Bytes image = ValidOptionsImage();
    const Bytes valid = image;
    image[15945] ^= 0xFF;
    WriteWholeFile(Path(), image);
    const SettingsDocument doc = SampleDocument();
    game::WriteOptionsFile(doc, state, reporter);
    // The writer does not ask for a valid trailer first: it recomputes it over the unchanged
    // bytes. That also gives the read below a file it accepts.
    EXPECT_EQ(ReadWholeFile(Path()), valid);

    SettingsDocument read = doc;
    game::ReadOptionsFile(read, state, reporter);
    EXPECT_EQ(read, doc);
    EXPECT_FALSE(state.DocumentSaved);
    EXPECT_TRUE(reporter.Messages.empty());
}

TEST_F(OptionsFile, a_short_file_is_rejected_by_both_and_never_written) {
    Bytes shortImage = ValidOptionsImage();
    shortImage.pop_back();
    WriteWholeFile(Path(), shortImage);
    state.AllGroups = true;
    SettingsDocument doc = SampleDocument();
    game::WriteOptionsFile(doc, state, reporter);
    game::ReadOptionsFile(doc, state, reporter);
    EXPECT_EQ(reporter.Messages, std::vector<std::string>(2, "Error in f1gstate.sav file!"));
    EXPECT_EQ(ReadWholeFile(Path()), shortImage);
    // UpdateOptionsFile returns the kind of error and takes no reporter, so it can tell apart
    // cases that share one message, such as a short file and one that is too large.
    EXPECT_TRUE(game::UpdateOptionsFile(Path(), doc, state).Is(ErrorKind::Damaged));
}

TEST_F(OptionsFile, a_longer_file_keeps_the_bytes_after_its_first_15946) {
    Bytes image = ValidOptionsImage();
    const Bytes tail{1, 2, 3, 4, 5, 6, 7};
    image.insert(image.end(), tail.begin(), tail.end());
    WriteWholeFile(Path(), image);
    state.AllGroups = true;
    const SettingsDocument sample = SampleDocument();
    EXPECT_TRUE(game::UpdateOptionsFile(Path(), sample, state).Ok());
    const Bytes after = ReadWholeFile(Path());
    ASSERT_EQ(after.size(), Size + tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), after.begin() + Size));
    // The trailer stays at bytes 15942 to 15945 and does not move to the end of the longer file.
    const Bytes first(after.begin(), after.begin() + Size);
    EXPECT_EQ(FileChecksum(first), StoredChecksum(first));

    SettingsDocument read = sample;
    ScrambleSavFields(read);
    game::ReadOptionsFile(read, state, reporter);
    EXPECT_EQ(read, sample);
}

TEST_F(OptionsFile, a_file_over_one_mebibyte_is_refused_by_both_and_never_written) {
    // A real file on disk, the valid image at its start.
    Bytes image = ValidOptionsImage();
    // One byte over the limit. The start is a valid image, so size alone is the reason for the
    // refusal; the same file cut to exactly the limit is accepted below.
    image.resize(game::MaxOptionsFileSize + 1, 0x5A);
    WriteWholeFile(Path(), image);
    state.AllGroups = true;
    SettingsDocument doc = SampleDocument();
    game::WriteOptionsFile(doc, state, reporter);
    game::ReadOptionsFile(doc, state, reporter);
    EXPECT_EQ(reporter.Messages, std::vector<std::string>(2, "Error in f1gstate.sav file!"));
    EXPECT_EQ(doc, SampleDocument());
    EXPECT_TRUE(state.DocumentSaved);
    EXPECT_EQ(ReadWholeFile(Path()), image);
    EXPECT_TRUE(game::UpdateOptionsFile(Path(), doc, state).Is(ErrorKind::TooLarge));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"f1gstate.sav"});

    image.resize(game::MaxOptionsFileSize);
    WriteWholeFile(Path(), image);
    EXPECT_TRUE(game::UpdateOptionsFile(Path(), doc, state).Ok());
}

TEST_F(OptionsFile, a_symlinked_file_stays_a_link_and_the_file_it_leads_to_is_written) {
    std::filesystem::create_directory(folder.File("saves"));
    const std::string real = folder.File("saves/f1gstate.sav");
    WriteWholeFile(real, ValidOptionsImage());
    // The target is relative and is resolved from the folder that holds the link.
    std::filesystem::create_symlink("saves/f1gstate.sav", Path());
    state.AllGroups = true;
    const SettingsDocument sample = SampleDocument();
    game::WriteOptionsFile(sample, state, reporter);
    EXPECT_TRUE(reporter.Messages.empty());
    EXPECT_TRUE(std::filesystem::is_symlink(Path()));
    EXPECT_EQ(std::filesystem::read_symlink(Path()), "saves/f1gstate.sav");

    SettingsDocument read = sample;
    ScrambleSavFields(read);
    game::DecodeOptionsImage(ReadWholeFile(real), read, state);
    EXPECT_EQ(read, sample) << "the file the link leads to holds the export";
}

TEST_F(OptionsFile, a_missing_file_is_reported_by_both) {
    state.AllGroups = true;
    SettingsDocument doc = SampleDocument();
    game::ReadOptionsFile(doc, state, reporter);
    game::WriteOptionsFile(doc, state, reporter);
    EXPECT_EQ(
        reporter.Messages,
        std::vector<std::string>(2, "F1gstate.sav don't exist.\r\nCheck GP2 path in File/Config."));
    EXPECT_TRUE(state.DocumentSaved);
    // The writer only updates a file that exists and does not create one.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{});
    EXPECT_TRUE(game::UpdateOptionsFile(Path(), doc, state).Is(ErrorKind::Missing));
}

TEST_F(OptionsFile, an_upper_case_file_is_replaced_under_its_name_with_its_permissions) {
    // On a file system that keeps upper and lower case apart, the lookup has to find this name
    // although the other tests use f1gstate.sav.
    WriteWholeFile(Path("F1GSTATE.SAV"), ValidOptionsImage());
    ASSERT_EQ(::chmod(Path("F1GSTATE.SAV").c_str(), 0640), 0);
    state.Gp2Path = folder.Path();  // no trailing separator
    state.AllGroups = true;
    game::WriteOptionsFile(SampleDocument(), state, reporter);
    EXPECT_TRUE(reporter.Messages.empty());
    // Writing under the lower-case name would leave two entries here.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"F1GSTATE.SAV"});
    struct stat info {};
    ASSERT_EQ(::stat(Path("F1GSTATE.SAV").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    const Bytes after = ReadWholeFile(Path("F1GSTATE.SAV"));
    // The selection bit on the first car number shows that the export reached the file, which the
    // checks on name and mode alone would not.
    EXPECT_EQ(after[14322], SampleDocument().DriverNumbers[0] | 0x80);
}

TEST_F(OptionsFile, a_write_protected_file_is_never_replaced) {
    const Bytes image = ValidOptionsImage();
    WriteWholeFile(Path(), image);
    // Renaming a new file over an old one needs write permission on the folder, not on the file,
    // so the file's own mode has to be respected separately. There is no skip for root here,
    // unlike in the next test.
    ASSERT_EQ(::chmod(Path().c_str(), 0444), 0);
    state.AllGroups = true;
    game::WriteOptionsFile(SampleDocument(), state, reporter);
    EXPECT_EQ(reporter.Messages, std::vector<std::string>{"Cannot access f1gstate.sav."});
    EXPECT_EQ(ReadWholeFile(Path()), image);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"f1gstate.sav"});
}

TEST_F(OptionsFile, a_file_in_a_write_protected_folder_is_not_replaced) {
    if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    const Bytes image = ValidOptionsImage();
    WriteWholeFile(Path(), image);
    // Mode 0555 still lets the file be found and read, but no entry can be created, renamed or
    // removed until 0755 is set again after the write.
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0555), 0);
    state.AllGroups = true;
    game::WriteOptionsFile(SampleDocument(), state, reporter);
    ::chmod(folder.Path().c_str(), 0755);
    EXPECT_EQ(reporter.Messages, std::vector<std::string>{"Cannot access f1gstate.sav."});
    EXPECT_EQ(ReadWholeFile(Path()), image);
}

}  // namespace
}  // namespace kelvo::testing
