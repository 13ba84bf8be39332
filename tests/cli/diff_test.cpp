// SPDX-License-Identifier: GPL-3.0-or-later
// kelvo-cli diff and export --dry-run, in-process, against settings files
// and game folders made on disk.

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "cli/commands.h"
#include "cli_fixture.h"
#include "document/defaults.h"
#include "document/field_catalogue.h"
#include "formats/settings_file.h"
#include "game/game_executable.h"
#include "game/options_file.h"
#include "platform/random_access_file.h"
#include "tests/game/game_fixtures.h"

namespace kelvo::testing {
namespace {

using catalogue::FieldEntry;

// A final newline adds no empty line: "a\nb\n" gives two lines and "" gives none, so the result
// can be compared with a count of differences.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Counts the positions that differ, not by how much: a byte going from 0 to 255 counts once.
std::size_t ChangedBytes(const Bytes& before, const Bytes& after) {
    std::size_t changed = 0;
    for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i)
        changed += before[i] != after[i] ? 1 : 0;
    return changed;
}

// A value the game would store differently: a flag turned over, anything
// else one more (a text's first character).
void ChangeField(const FieldEntry& entry, SettingsDocument& doc) {
    // The bytes are a view into doc, so the assignments below change the document itself.
    const auto bytes = catalogue::FieldBytes(entry, doc);
    if (entry.Kind == catalogue::ValueKind::OnOff) {
        // Flags can share a byte, so just the bits of Mask are turned: with mask 0x04, 0x05
        // becomes 0x01 and 0x01 becomes 0x05.
        const bool on = (bytes[0] & entry.Mask) != 0;
        bytes[0] = static_cast<std::uint8_t>(on ? bytes[0] & ~entry.Mask : bytes[0] | entry.Mask);
    } else if (entry.Kind == catalogue::ValueKind::Text) {
        // In a field of PathText's size the character to change is at index 1, in other texts at
        // index 0.
        const std::size_t first = bytes.size() == sizeof(PathText) ? 1 : 0;
        // Picking between two letters makes sure the new character differs from the old one, even
        // if that was already 'A'.
        bytes[first] = static_cast<std::uint8_t>(bytes[first] == 'A' ? 'B' : 'A');
    } else {
        // There is no carry: 255 wraps to 0 and the next byte stays as it is, which still leaves
        // the field different.
        ++bytes[0];
    }
}

using Diff = GameFolderTest;

TEST_F(Diff, random_documents_differ_in_exactly_the_fields_the_document_compares_unequal) {
    // The fixed seed gives the same picks on each run, so a failing round can be repeated.
    std::mt19937 random(11);
    for (int round = 0; round < 6; ++round) {
        SettingsDocument a = SampleDocument();
        SettingsDocument b = a;
        // A few fields changed at random; in the last round none.
        const int changes = round == 5 ? 0 : 1 + static_cast<int>(random() % 12);
        // The same field may be picked twice, and a flag turned over twice is back where it began.
        // The expected lines are therefore worked out from the documents, not from the picks.
        for (int i = 0; i < changes; ++i) {
            const auto& fields = catalogue::Fields();
            ChangeField(fields[random() % fields.size()], b);
        }
        // Compared as read back: the document's own comparison decides.
        const SettingsDocument readA = Load(Save("a.kvd", a));
        const SettingsDocument readB = Load(Save("b.kvd", b));
        std::vector<std::string> expected;
        // Going through the catalogue in order also fixes the order in which diff must print its
        // lines. The words come from side A, as diff takes them.
        for (const FieldEntry& entry : catalogue::Fields()) {
            if (!catalogue::SameValue(entry, readA, readB))
                expected.push_back(catalogue::FieldWords(entry, readA) + ": ");
        }
        const CliRun run = Cli({"diff", work.File("a.kvd"), work.File("b.kvd")});
        const auto lines = Lines(run.Out);
        // Stops the test on a different count, because the loop below uses one index for both
        // lists.
        ASSERT_EQ(lines.size(), expected.size()) << run.Out;
        // A search from the end limited to position 0 can match only at the start, so this checks
        // how the line begins; the values after the colon are left to the next tests.
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].rfind(expected[i], 0), 0u) << lines[i];
        // The exit code tells whether the documents are equal: 0 if they are, 1 if not. A field
        // missing from the catalogue would show here as unequal documents without a line.
        EXPECT_EQ(run.Code, readA == readB ? 0 : 1);
        EXPECT_EQ(lines.empty(), readA == readB);
        EXPECT_EQ(run.Err, "");
    }
}

TEST_F(Diff, a_line_gives_the_field_in_the_dialogs_words_with_both_values) {
    SettingsDocument a = SampleDocument();
    a.TeamNames[0].SetText("Williams");
    a.TeamRacePower[0] = StoredTeamPower(780);
    a.QuickRaceGridPosition = 6;
    // Copied after the shared values are set, so that b differs from a in just the three fields
    // changed below.
    SettingsDocument b = a;
    b.TeamNames[0].SetText("Renault");  // the names are side A's
    b.TeamRacePower[0] = StoredTeamPower(800);
    b.QuickRaceGridPosition = 7;
    const CliRun run = Cli({"diff", Save("a.kvd", a), Save("b.kvd", b)});
    EXPECT_EQ(run.Code, 1);
    // The lines follow the catalogue and not the order of the assignments above: the grid position
    // was set last but comes first. Powers appear as 780 and 800, not in their stored form.
    EXPECT_EQ(run.Out,
              "Standard Options \u203A Driving \u203A Grid position: 6 \u2192 7\n"
              "Williams \u203A Team name: \"Williams\" \u2192 \"Renault\"\n"
              "Williams \u203A Power in Practices & Race: 780 \u2192 800\n");
}

TEST_F(Diff, values_that_read_alike_but_differ_show_their_stored_bytes) {
    // A text file keeps the speed limit in whole mph, so the stored word
    // comes back rounded: the same shown value, a different field.
    SettingsDocument doc = SampleDocument();
    // Four above the stored form of 13 mph is too little to reach another whole mph, so both sides
    // still read 13.
    doc.SpeedLimit = static_cast<std::uint16_t>(StoredSpeedLimit(13) + 4);
    // One document is saved twice, and the file extension picks the format: the .kvd file keeps
    // the exact word, the .kvt file the rounded one.
    const CliRun run = Cli({"diff", Save("a.kvd", doc), Save("a.kvt", doc)});
    EXPECT_EQ(run.Code, 1);
    const std::string stored = std::to_string(StoredSpeedLimit(13));
    const std::string original = std::to_string(StoredSpeedLimit(13) + 4);
    EXPECT_EQ(run.Out, "Other Options \u203A Speed limit [mph]: 13 (stored " + original +
                           ") \u2192 13 (stored " + stored + ")\n");
}

TEST_F(Diff, only_compares_the_fields_of_the_groups_named) {
    SettingsDocument a = SampleDocument();
    SettingsDocument b = a;
    b.RaceLaps[0] = static_cast<std::uint8_t>(a.RaceLaps[0] + 1);
    b.QuickRaceTrack = static_cast<std::uint8_t>(a.QuickRaceTrack + 1);
    b.Description.SetText("another");  // in no group
    const std::string fileA = Save("a.kvd", a);
    const std::string fileB = Save("b.kvd", b);
    // Of the three differences only the lap count belongs to exe-laps, so one line is left.
    const CliRun laps = Cli({"diff", fileA, fileB, "--only", "exe-laps"});
    EXPECT_EQ(laps.Code, 1);
    EXPECT_EQ(Lines(laps.Out).size(), 1u) << laps.Out;
    EXPECT_NE(laps.Out.find("Interlagos"), std::string::npos);
    // Two groups in a comma list, neither of which holds a change: the exit code follows the
    // filtered result and is 0 although the files differ.
    const CliRun none = Cli({"diff", fileA, fileB, "--only", "exe-aids,sav-names"});
    EXPECT_EQ(none.Code, 0);
    EXPECT_EQ(none.Out, "");
    // Without --only the description counts as well, which makes three lines.
    EXPECT_EQ(Lines(Cli({"diff", fileA, fileB}).Out).size(), 3u);
}

// The code 2 keeps trouble apart from 1, which means that a comparison worked and found
// differences.
TEST_F(Diff, trouble_exits_2_with_the_reason) {
    const std::string file = Save("a.kvd", SampleDocument());
    const CliRun missing = Cli({"diff", file, work.File("absent.kvd")});
    EXPECT_EQ(missing.Code, 2);
    EXPECT_EQ(missing.Err, "Error in file!\n");
    const CliRun usage = Cli({"diff", file});
    EXPECT_EQ(usage.Code, 2);
    EXPECT_NE(usage.Err.find("diff takes two arguments"), std::string::npos);
    const CliRun group = Cli({"diff", file, file, "--only", "nonsense"});
    EXPECT_EQ(group.Code, 2);
    // The folder exists, but MakeGame has not been called, so this reaches the check for the
    // game's files.
    const CliRun emptyGame = Cli({"diff", file, Game()});  // no game files in it
    EXPECT_EQ(emptyGame.Code, 2);
    EXPECT_NE(emptyGame.Err.find("1gstate.sav don't exist"), std::string::npos);
    EXPECT_EQ(emptyGame.Out, "");
}

TEST_F(Diff, after_an_export_the_file_and_the_game_agree_on_every_field_the_game_holds) {
    MakeGame();
    SettingsDocument doc = SampleDocument();
    const std::string file = Save("sample.kvd", doc);
    // An ASSERT, since the comparisons below mean nothing unless the export has worked.
    ASSERT_EQ(Cli({"export", file, Game()}).Code, 0);
    const CliRun same = Cli({"diff", file, Game()});
    EXPECT_EQ(same.Code, 0) << same.Out << same.Err;
    EXPECT_EQ(same.Out, "");
    EXPECT_EQ(Cli({"diff", Game(), Game()}).Code, 0);

    // Neither field is stored in the game, so a comparison with a game folder passes over them,
    // while one between two files would report the description.
    doc.Description.SetText("not in the game");
    doc.CarBitmaps[3].SetText("car.bmp");
    EXPECT_EQ(Cli({"diff", Save("pictures.kvd", doc), Game()}).Code, 0);

    // The game still holds the exported laps, so the file on the left shows three more than the
    // game on the right. The description and picture changed above are still in doc and must add
    // no line.
    doc.RaceLaps[4] = static_cast<std::uint8_t>(doc.RaceLaps[4] + 3);
    const CliRun changed = Cli({"diff", Save("laps.kvd", doc), Game()});
    EXPECT_EQ(changed.Code, 1);
    EXPECT_EQ(changed.Out,
              "Number of laps for 100% races \u203A Barcelona: " + std::to_string(doc.RaceLaps[4]) +
                  " \u2192 " + std::to_string(doc.RaceLaps[4] - 3) + "\n");
}

TEST_F(Diff, a_dry_run_lists_what_the_export_would_change_and_writes_nothing) {
    MakeGame();
    const std::string file = Save("sample.kvd", SampleDocument());
    // These copies serve twice: to show that the dry run left both files alone, and as the
    // starting point for counting what the real export changes.
    const Bytes exe = ReadWholeFile(game.File("gp2.exe"));
    const Bytes sav = ReadWholeFile(game.File("f1gstate.sav"));

    const CliRun dry = Cli({"export", file, Game(), "--dry-run"});
    EXPECT_EQ(dry.Code, 0) << dry.Err;
    EXPECT_EQ(dry.Err, "");
    EXPECT_EQ(ReadWholeFile(game.File("gp2.exe")), exe);
    EXPECT_EQ(ReadWholeFile(game.File("f1gstate.sav")), sav);

    // The field lines are diff's, the game first; then one count per file,
    // as many bytes as the export then changes.
    const CliRun diff = Cli({"diff", Game(), file});
    // diff has to run before the export, which would make the two sides agree and leave no lines
    // to compare with.
    ASSERT_EQ(diff.Code, 1);
    ASSERT_EQ(Cli({"export", file, Game()}).Code, 0);
    const std::size_t savChanged = ChangedBytes(sav, ReadWholeFile(game.File("f1gstate.sav")));
    const std::size_t exeChanged = ChangedBytes(exe, ReadWholeFile(game.File("gp2.exe")));
    // Both counts must be above zero, or the comparison below would also pass for an export that
    // changed nothing.
    ASSERT_GT(savChanged, 0u);
    ASSERT_GT(exeChanged, 0u);
    EXPECT_EQ(dry.Out, diff.Out + "f1gstate.sav: " + std::to_string(savChanged) +
                           " bytes would change\n" + "gp2.exe: " + std::to_string(exeChanged) +
                           " bytes would change\n");

    // With nothing left to change there are no field lines, but both count lines still appear,
    // with 0.
    const CliRun again = Cli({"export", file, Game(), "--dry-run"});
    EXPECT_EQ(again.Out, "f1gstate.sav: 0 bytes would change\ngp2.exe: 0 bytes would change\n");
}

TEST_F(Diff, a_dry_run_with_only_counts_the_selected_file_and_reports_failures) {
    MakeGame();
    SettingsDocument doc = SampleDocument();
    const std::string file = Save("sample.kvd", doc);
    const CliRun laps = Cli({"export", file, Game(), "--only", "exe-laps", "--dry-run"});
    EXPECT_EQ(laps.Code, 0) << laps.Err;
    // Since the last line must be the count for gp2.exe and all others lap fields, a count line
    // for f1gstate.sav would fail the test.
    const auto lines = Lines(laps.Out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind("gp2.exe: ", 0), 0u);
    // Written as i + 1 < size, so the last line, already checked, is left out without subtracting
    // from an unsigned size.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        EXPECT_EQ(lines[i].rfind("Number of laps for 100% races", 0), 0u) << lines[i];

    TempFolder empty;
    const CliRun failed = Cli({"export", file, empty.Path(), "--dry-run"});
    // A failed dry run exits with 1, where diff gives 2 for the same missing files.
    EXPECT_EQ(failed.Code, 1);
    EXPECT_NE(failed.Err.find("1gstate.sav don't exist"), std::string::npos);
    EXPECT_EQ(failed.Out, "");
}

// The catalogue's claim of file and group, checked against the writers:
// each field changes its file when its group is written, and only then.
// The files hold the base document already, so any change shows.
TEST_F(Diff, every_field_of_a_game_file_is_written_by_its_own_group_only) {
    const SettingsDocument base = SampleDocument();
    WorkingState all;
    all.AllGroups = true;
    // The same shift goes to the patching and to the counting, so both look at the same places in
    // the executable.
    const std::uint8_t shift = VersionAt(1).Shift;
    MakeExecutable(game.File("gp2.exe"), VersionAt(1));
    {
        auto patched = files::RandomAccessFile::Open(game.File("gp2.exe"),
                                                     files::RandomAccessFile::Mode::ReadWrite);
        ASSERT_TRUE(patched.Ok());
        ASSERT_TRUE(game::PatchGameExecutable(*patched, base, all, shift));
        // Closed before the file is opened again for reading, so that the counts below see the
        // finished patches.
        ASSERT_TRUE(patched->Close().Ok());
    }
    auto exe =
        files::RandomAccessFile::Open(game.File("gp2.exe"), files::RandomAccessFile::Mode::Read);
    ASSERT_TRUE(exe.Ok());
    // The options file is checked in memory: this image holds the base document and is the
    // starting point for each comparison.
    Bytes image = ValidOptionsImage();
    game::EncodeOptionsImage(image, base, all);

    // The bytes of the file that writing the selection changes.
    const auto changes = [&](const SettingsDocument& doc, catalogue::GameFile file,
                             const WorkingState& selection) -> std::size_t {
        if (file == catalogue::GameFile::OptionsFile) {
            // Encoding into a copy leaves image at the base document, so one field's change cannot
            // leak into the check of the next.
            Bytes encoded = image;
            game::EncodeOptionsImage(encoded, doc, selection);
            return ChangedBytes(image, encoded);
        }
        // A count that fails becomes SIZE_MAX, so it cannot pass as "no change" where 0 is
        // expected.
        return game::CountPatchChanges(*exe, doc, selection, shift).value_or(SIZE_MAX);
    };
    // Confirms the starting point: writing the base document again must change no byte of gp2.exe,
    // or the counts below would not come from the changed field alone.
    EXPECT_EQ(changes(base, catalogue::GameFile::Executable, all), 0u);
    for (const FieldEntry& entry : catalogue::Fields()) {
        // Such a field is in neither game file and has to be skipped before its group is used
        // below.
        if (entry.File == catalogue::GameFile::None) continue;
        SettingsDocument changed = base;
        ChangeField(entry, changed);
        // Selects this field's group alone; the change must then show in the file the catalogue
        // names.
        WorkingState own;
        own.ImpExpSelection.Set(*entry.Group, true);
        EXPECT_GT(changes(changed, entry.File, own), 0u) << entry.Id;
        // A car number also places the driver's grips in gp2.exe.
        if (entry.Id.rfind("DriverNumbers", 0) == 0) continue;
        WorkingState others;
        // The opposite selection: all groups are turned on and then this field's own is taken out.
        for (std::size_t g = 0; g < ImpExpItemCount; ++g) others.ImpExpSelection.Flags[g] = 1;
        others.ImpExpSelection.Set(*entry.Group, false);
        // Both files are checked, so a group that writes this field into the other file is caught
        // too.
        for (const auto file : {catalogue::GameFile::OptionsFile, catalogue::GameFile::Executable})
            EXPECT_EQ(changes(changed, file, others), 0u) << entry.Id;
    }
}

}  // namespace
}  // namespace kelvo::testing
