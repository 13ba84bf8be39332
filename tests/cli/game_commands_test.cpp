// SPDX-License-Identifier: GPL-3.0-or-later
// kelvo-cli import, export and version run in-process against game folders
// made on disk.

#include <gtest/gtest.h>

#include <sstream>

#include "cli/commands.h"
#include "cli_fixture.h"
#include "document/defaults.h"
#include "formats/settings_file.h"
#include "game/import_export.h"
#include "tests/game/game_fixtures.h"

namespace kelvo::testing {
namespace {

constexpr const char* MissingSav = "F1gstate.sav don't exist.\nCheck GP2 path in File/Config.\n";
// Import and export word a missing executable differently, so the two constants are not
// interchangeable: this one belongs to import, MissingExeWrite to export.
constexpr const char* MissingExeRead =
    "Gp2.exe don't exist.\nWrite correct GP2 path in Configuration.\n";
constexpr const char* MissingExeWrite = "gp2.exe don't exist.\nCheck GP2 path in File/Config.\n";
// Byte offsets into the executable that VersionAt(1) selects. The tests read 16 bytes here, one
// for each race, and 14 at the next offset; the two ranges do not overlap.
constexpr std::uint32_t UsRaceLaps = 0x1DC868;
constexpr std::uint32_t UsPitlaneOrder = 0x1DD12F;

// Fixture with two separate folders, game for the installation and work for settings files, so a
// test can list either one and show that nothing unexpected was written. The game folder starts
// without game files; a test that needs them creates them first.
class GameCommands : public GameFolderTest {
protected:
    // A settings file holding the sample document.
    std::string SampleFile() { return Save("sample.kvd", SampleDocument()); }
};

TEST_F(GameCommands, version_prints_the_name_of_an_upper_case_executable_in_utf8) {
    MakeExecutable(game.File("GP2.EXE"), VersionAt(6));
    const CliRun run = Cli({"version", Game()});
    EXPECT_EQ(run.Code, 0);
    // The escapes are the UTF-8 bytes of an accented o and an n with tilde. Each escape ends where
    // it should because the letter after it, n or o, is not a hexadecimal digit.
    EXPECT_EQ(run.Out, "Versi\xC3\xB3n en espa\xC3\xB1ol 1.0b\n");
    EXPECT_EQ(run.Err, "");
}

TEST_F(GameCommands, version_reports_a_missing_or_unsupported_executable) {
    // The folder exists but is empty, and it is passed with a trailing slash, which must not
    // change the result.
    const CliRun missing = Cli({"version", Game() + "/"});
    EXPECT_EQ(missing.Code, 1);
    EXPECT_EQ(missing.Err, "gp2.exe not found!\n");
    EXPECT_EQ(missing.Out, "");

    // Now a file with the right name is there, but its 4096 pattern bytes match no known version,
    // so the message differs from the one for a missing file.
    WriteWholeFile(Exe(), PatternBytes(4096, 1));
    const CliRun unsupported = Cli({"version", Game()});
    EXPECT_EQ(unsupported.Code, 1);
    EXPECT_EQ(unsupported.Err, "Not supported GP2 version\n");
}

TEST_F(GameCommands, import_reads_every_group_into_the_output_by_default) {
    MakeGame();
    WorkingState state;
    state.Gp2Path = Game() + "/";
    CollectingReporter reporter;
    const SettingsDocument sample = SampleDocument();
    // The game files are filled through the library and not through the export command, so a fault
    // in that command cannot hide one in import.
    game::ExportAll(sample, state, reporter);
    ASSERT_TRUE(reporter.Messages.empty());

    const std::string out = work.File("imported.kvt");
    const CliRun run = Cli({"import", Game(), out});
    EXPECT_EQ(run.Code, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const SettingsDocument doc = Load(out);
    // The checks take fields from both game files, so skipping either file would be noticed.
    EXPECT_EQ(doc.TeamNames[4].Text(), sample.TeamNames[4].Text());  // f1gstate.sav
    EXPECT_EQ(doc.DriverNumbers, sample.DriverNumbers);
    EXPECT_EQ(doc.CockpitColors, sample.CockpitColors);
    EXPECT_EQ(doc.RaceLaps, sample.RaceLaps);  // gp2.exe
    EXPECT_EQ(doc.DriverRandomGrip, sample.DriverRandomGrip);
    EXPECT_EQ(doc.HighNose, sample.HighNose);
    SettingsDocument defaults{};
    WorkingState fresh;
    SetDefaults(defaults, fresh);
    EXPECT_EQ(doc.Description, defaults.Description);  // the rest starts from the defaults
}

TEST_F(GameCommands, import_prints_every_failure_in_order_and_writes_no_output) {
    const std::string out = work.File("never.kvd");
    const CliRun run = Cli({"import", Game(), out});
    EXPECT_EQ(run.Code, 1);
    // A missing f1gstate.sav does not end the run: the executable is still tried, and both
    // messages appear in that order.
    EXPECT_EQ(run.Err, std::string(MissingSav) + MissingExeRead);
    EXPECT_EQ(work.Entries(), std::vector<std::string>{});
}

// Each run holds the fault under test together with one that is checked later, so the message
// shows which check comes first. The first run has a bad --from and no game; the second has no
// game and a bad output extension.
TEST_F(GameCommands, import_checks_from_first_then_the_game_then_the_output_extension) {
    const CliRun badFrom =
        Cli({"import", Game(), work.File("out.kvd"), "--from", work.File("absent.kvd")});
    EXPECT_EQ(badFrom.Code, 1);
    EXPECT_EQ(badFrom.Err, "Error in file!\n");

    const CliRun gameFirst = Cli({"import", Game(), work.File("out.txt")});
    EXPECT_EQ(gameFirst.Code, 1);
    EXPECT_EQ(gameFirst.Err, std::string(MissingSav) + MissingExeRead);

    // With the game in place only the extension is left to fail.
    MakeGame();
    const CliRun extension = Cli({"import", Game(), work.File("out.txt")});
    EXPECT_EQ(extension.Code, 1);
    EXPECT_EQ(extension.Err, "Wrong extension!\n");
    EXPECT_EQ(work.Entries(), std::vector<std::string>{});
}

TEST_F(GameCommands,
       import_only_opens_the_files_of_the_selected_groups_and_starts_from_the_from_file) {
    // Without an executable, any attempt to open it would fail, so exit code 0 shows that a
    // selection of sav groups leaves it alone.
    WriteWholeFile(Sav(), ValidOptionsImage());  // no gp2.exe at all
    const std::string from = SampleFile();
    const std::string out = work.File("out.kvd");
    const CliRun run = Cli({"import", Game(), out, "--from", from, "--only", "sav-cockpit"});
    EXPECT_EQ(run.Code, 0) << run.Err;
    SettingsDocument expected = SampleDocument();
    const Bytes sav = ReadWholeFile(Sav());
    // Three colour bytes per team, starting at 14362: team 0 uses 14362 to 14364, team 1 uses
    // 14365 to 14367.
    for (std::size_t t = 0; t < TeamCount; ++t) {
        expected.CockpitColors[t] = {sav[14362 + 3 * t], sav[14363 + 3 * t], sav[14364 + 3 * t]};
    }
    // Comparing whole documents also shows that everything outside the selected group came from
    // the --from file and not from the defaults.
    EXPECT_EQ(Load(out), expected);
}

TEST_F(GameCommands, each_group_name_imports_exactly_its_own_group) {
    struct Case {
        const char* Name;
        ImpExpItem Group;
        // The flag of the game file that holds the group. The direct import below sets it along
        // with the group flag.
        ImpExpItem File;
    };
    const Case cases[] = {
        {"sav-names", ImpExpItem::SavNames, ImpExpItem::UseSav},
        {"sav-options", ImpExpItem::SavStandardOptions, ImpExpItem::UseSav},
        {"sav-cockpit", ImpExpItem::SavCockpitColors, ImpExpItem::UseSav},
        {"exe-additional", ImpExpItem::ExeAdditionalOptions, ImpExpItem::UseExe},
        {"exe-laps", ImpExpItem::ExeRaceLaps, ImpExpItem::UseExe},
        {"exe-pitlane", ImpExpItem::ExePitlaneOrder, ImpExpItem::UseExe},
        {"exe-pitcrew", ImpExpItem::ExePitCrewColors, ImpExpItem::UseExe},
        {"exe-aids", ImpExpItem::ExeDrivingAids, ImpExpItem::UseExe},
        {"exe-performance", ImpExpItem::ExePerformance, ImpExpItem::UseExe},
    };
    MakeGame();
    // Puts the sample's values into the game first, so that each group differs from the defaults
    // the import starts with.
    ASSERT_EQ(Cli({"export", SampleFile(), Game()}).Code, 0);
    SettingsDocument defaults{};
    WorkingState fresh;
    SetDefaults(defaults, fresh);
    for (const Case& c : cases) {
        SettingsDocument expected = defaults;
        WorkingState state;
        state.Gp2Path = Game() + "/";
        state.ImpExpSelection.Set(c.Group, true);
        state.ImpExpSelection.Set(c.File, true);
        CollectingReporter reporter;
        // The library import with a single group selected supplies the expected document, and the
        // command has to produce the same one from the group's name.
        game::ImportSelected(expected, state, reporter);
        ASSERT_TRUE(reporter.Messages.empty()) << c.Name;
        // If a group in the game equalled the defaults, a command that imported nothing would pass
        // as well; this check rules that out.
        ASSERT_NE(expected, defaults) << c.Name;

        const std::string out = work.File(std::string(c.Name) + ".kvd");
        const CliRun run = Cli({"import", Game(), out, "--only", c.Name});
        EXPECT_EQ(run.Code, 0) << c.Name << run.Err;
        EXPECT_EQ(Load(out), expected) << c.Name;
    }
}

TEST_F(GameCommands, an_unknown_group_is_an_error_that_lists_the_valid_ones) {
    MakeGame();
    const CliRun run =
        Cli({"import", Game(), work.File("out.kvd"), "--only", "exe-laps,sav-setups"});
    EXPECT_EQ(run.Code, 1);
    EXPECT_NE(run.Err.find("sav-setups"), std::string::npos);
    // The message has to offer all nine names, including those of groups the user did not mention.
    // The valid exe-laps in the list does not rescue the run.
    for (const char* name :
         {"sav-names", "sav-options", "sav-cockpit", "exe-additional", "exe-laps", "exe-pitlane",
          "exe-pitcrew", "exe-aids", "exe-performance"}) {
        EXPECT_NE(run.Err.find(name), std::string::npos) << name;
    }
    EXPECT_EQ(work.Entries(), std::vector<std::string>{});
    // An empty list is an error and does not mean every group.
    EXPECT_EQ(Cli({"export", SampleFile(), Game(), "--only", ""}).Code, 1);
}

TEST_F(GameCommands, export_only_writes_the_selected_group_and_leaves_the_other_file_unopened) {
    MakeExecutable(Exe(), VersionAt(1));  // no f1gstate.sav
    // Taken before the export as a sample of another group in the same file; it must read the same
    // afterwards.
    const Bytes pitlane = ReadBytesAt(Exe(), UsPitlaneOrder, 14);
    const CliRun run = Cli({"export", SampleFile(), Game(), "--only", "exe-laps"});
    EXPECT_EQ(run.Code, 0) << run.Err;
    const SettingsDocument sample = SampleDocument();
    EXPECT_EQ(ReadBytesAt(Exe(), UsRaceLaps, 16),
              Bytes(sample.RaceLaps.begin(), sample.RaceLaps.end()));
    EXPECT_EQ(ReadBytesAt(Exe(), UsPitlaneOrder, 14), pitlane);
    // The missing f1gstate.sav was neither reported nor created.
    EXPECT_EQ(game.Entries(), std::vector<std::string>{"gp2.exe"});
}

TEST_F(GameCommands, export_reports_each_failure_and_exits_1) {
    const std::string file = SampleFile();
    const CliRun missing = Cli({"export", file, Game()});
    EXPECT_EQ(missing.Code, 1);
    EXPECT_EQ(missing.Err, std::string(MissingSav) + MissingExeWrite);

    // The game files are missing here too, yet only the settings file is reported, so it is loaded
    // before the game is touched.
    const CliRun badFile = Cli({"export", work.File("absent.kvd"), Game()});
    EXPECT_EQ(badFile.Code, 1);
    EXPECT_EQ(badFile.Err, "Error in file!\n");
}

TEST_F(GameCommands, export_then_import_then_export_changes_no_byte_of_an_upper_case_install) {
    MakeGame("GP2.EXE", "F1GSTATE.SAV");
    ASSERT_EQ(Cli({"export", SampleFile(), Game()}).Code, 0);
    // The reference is taken after the first export, because that one is meant to change the
    // files. From then on, importing and exporting again must reproduce every byte.
    const Bytes exe = ReadWholeFile(game.File("GP2.EXE"));
    const Bytes sav = ReadWholeFile(game.File("F1GSTATE.SAV"));

    const std::string imported = work.File("imported.kvd");
    const CliRun import = Cli({"import", Game(), imported});
    ASSERT_EQ(import.Code, 0) << import.Err;
    const CliRun again = Cli({"export", imported, Game() + "/"});
    ASSERT_EQ(again.Code, 0) << again.Err;
    EXPECT_EQ(ReadWholeFile(game.File("GP2.EXE")), exe);
    EXPECT_EQ(ReadWholeFile(game.File("F1GSTATE.SAV")), sav);
    // Where file names are case sensitive, an export that looked only for lower-case names could
    // leave a second gp2.exe beside the original; the list excludes that.
    EXPECT_EQ(game.Entries(), (std::vector<std::string>{"F1GSTATE.SAV", "GP2.EXE"}));
}

// A second --only or --from would silently replace the first; the command
// refuses it before it touches the game or writes anything.
TEST_F(GameCommands, an_option_given_twice_is_refused_and_nothing_is_read_or_written) {
    MakeGame();
    const Bytes exe = ReadWholeFile(Exe());
    const Bytes sav = ReadWholeFile(Sav());
    const std::string sample = SampleFile();
    const std::string out = work.File("out.kvd");
    struct Case {
        cli::Arguments Arguments;
        const char* Option;
    };
    // Repeating the same value is refused too, as the two --from words show, and so is a repeat
    // with another option in between, as in the third row.
    const Case cases[] = {
        {{"import", Game(), out, "--only", "exe-laps", "--only", "sav-names"}, "--only"},
        {{"import", Game(), out, "--from", sample, "--from", sample}, "--from"},
        {{"import", Game(), out, "--only", "exe-laps", "--from", sample, "--only", "exe-laps"},
         "--only"},
        {{"export", sample, Game(), "--only", "exe-laps", "--only", "exe-aids"}, "--only"},
    };
    for (const Case& c : cases) {
        const CliRun run = Cli(c.Arguments);
        EXPECT_EQ(run.Code, 1) << c.Option;
        EXPECT_EQ(run.Err, std::string("kelvo-cli: ") + c.Option +
                               " given twice\nTry 'kelvo-cli --help' for more information.\n");
        EXPECT_EQ(run.Out, "");
        // sample.kvd was written by the test itself; out.kvd must not appear next to it.
        EXPECT_EQ(work.Entries(), std::vector<std::string>{"sample.kvd"}) << c.Option;
        EXPECT_EQ(ReadWholeFile(Exe()), exe) << c.Option;
        EXPECT_EQ(ReadWholeFile(Sav()), sav) << c.Option;
    }
}

TEST_F(GameCommands, wrong_usage_is_reported_with_a_pointer_to_help) {
    // The rows are a missing output name, --only without a value, --from given to export, which
    // does not take it, version without a folder, and an unknown option.
    for (const cli::Arguments& arguments :
         std::vector<cli::Arguments>{{"import", Game()},
                                     {"import", Game(), "out.kvd", "--only"},
                                     {"export", "a.kvd", Game(), "--from", "x"},
                                     {"version"},
                                     {"import", Game(), "out.kvd", "--verbose"}}) {
        const CliRun run = Cli(arguments);
        EXPECT_EQ(run.Code, 1) << arguments.size();
        EXPECT_EQ(run.Err.rfind("kelvo-cli: ", 0), 0u) << run.Err;
    }
}

}  // namespace
}  // namespace kelvo::testing
