// SPDX-License-Identifier: GPL-3.0-or-later
// kelvo-cli undo and history over exports made by kelvo-cli export: the
// lines they print, their exit codes, and the game files given back.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <regex>

#include "cli_fixture.h"

namespace kelvo::testing {
namespace {

// Drives export, undo and history through the command line against a made game folder, and checks
// the printed text, the exit codes and the bytes of gp2.exe and f1gstate.sav. Each fixture points
// XDG_STATE_HOME at its own temporary folder, so one test's exports do not show up in another's
// history. Tests that export call MakeGame first and keep byte snapshots between steps, so that
// what undo gives back can be compared with the state before each export.
class JournalCommands : public GameFolderTest {
protected:
    // state is a member, so it is already built when this body runs. The environment belongs to
    // the whole process: two of these tests must not run at once in one process.
    JournalCommands() { ::setenv("XDG_STATE_HOME", state.Path().c_str(), 1); }
    ~JournalCommands() override { ::unsetenv("XDG_STATE_HOME"); }
    Bytes ExeNow() const { return ReadWholeFile(Exe()); }
    Bytes SavNow() const { return ReadWholeFile(Sav()); }
    std::string Sample() { return Save("season.kvt", SampleDocument()); }
    std::string Other() {
        SettingsDocument doc = SampleDocument();
        doc.RaceLaps[3] = 77;
        doc.TeamNames[0].SetText("Other");
        return Save("other.kvt", doc);
    }

    TempFolder state;
};

TEST_F(JournalCommands, history_lists_each_export_newest_first_with_its_files_and_bytes) {
    MakeGame();
    ASSERT_EQ(Cli({"export", Sample(), Game()}).Code, 0);
    ASSERT_EQ(Cli({"export", Other(), Game(), "--only", "exe-laps"}).Code, 0);
    const CliRun run = Cli({"history", Game()});
    EXPECT_EQ(run.Code, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const std::string time = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)";
    // The second export changed one lap count: one byte at each of its two
    // places in gp2.exe.
    const std::regex expected(time + "  kelvo-cli export  gp2\\.exe \\(2 bytes\\)\n" + time +
                              "  kelvo-cli export  f1gstate\\.sav \\(\\d+ bytes\\), gp2\\.exe "
                              "\\(\\d+ bytes\\)\n");
    // regex_match has to fit the whole output, so a third entry or stray text fails as well.
    EXPECT_TRUE(std::regex_match(run.Out, expected)) << run.Out;
}

TEST_F(JournalCommands, undo_gives_back_each_export_in_turn_and_then_has_nothing_to_undo) {
    MakeGame();
    const Bytes exe0 = ExeNow();
    const Bytes sav0 = SavNow();
    ASSERT_EQ(Cli({"export", Sample(), Game()}).Code, 0);
    const Bytes exe1 = ExeNow();
    const Bytes sav1 = SavNow();
    ASSERT_EQ(Cli({"export", Other(), Game()}).Code, 0);

    const CliRun first = Cli({"undo", Game()});
    EXPECT_EQ(first.Code, 0) << first.Err;
    // gp2.exe gets only 2 bytes back although a team name changed too: the name costs that file
    // nothing, the lap count two places.
    EXPECT_TRUE(std::regex_match(
        first.Out, std::regex("gave back f1gstate\\.sav \\(\\d+ bytes\\)\ngave back gp2\\.exe "
                              "\\(2 bytes\\)\n")))
        << first.Out;
    EXPECT_EQ(ExeNow(), exe1);
    EXPECT_EQ(SavNow(), sav1);

    const CliRun second = Cli({"undo", Game()});
    EXPECT_EQ(second.Code, 0) << second.Err;
    EXPECT_EQ(ExeNow(), exe0);
    EXPECT_EQ(SavNow(), sav0);

    const CliRun none = Cli({"undo", Game()});
    EXPECT_EQ(none.Code, 1);
    EXPECT_EQ(none.Out, "");
    EXPECT_EQ(none.Err, "Nothing to undo for " + Game() + ".\n");
    EXPECT_EQ(Cli({"history", Game()}).Out, "");
}

TEST_F(JournalCommands, undo_refuses_with_exit_1_when_a_file_changed_since_and_keeps_the_entry) {
    MakeGame();
    ASSERT_EQ(Cli({"export", Sample(), Game()}).Code, 0);
    Bytes sav = SavNow();
    // Flipping one bit makes the byte differ whatever it held.
    sav[200] ^= 1;
    WriteWholeFile(Sav(), sav);
    const Bytes exe = ExeNow();
    const CliRun run = Cli({"undo", Game()});
    EXPECT_EQ(run.Code, 1);
    EXPECT_EQ(run.Out, "");
    // rfind from position 0 can match only at the start, so this is a prefix test; the date that
    // follows varies. The message names the resolved path, hence canonical().
    EXPECT_EQ(run.Err.rfind(std::filesystem::canonical(Sav()).string() +
                                " has changed since kelvo-cli export wrote it on ",
                            0),
              0u)
        << run.Err;
    EXPECT_EQ(SavNow(), sav);
    // gp2.exe was left as exported, yet it is not given back either: one changed file stops the
    // whole undo.
    EXPECT_EQ(ExeNow(), exe);
    EXPECT_NE(Cli({"history", Game()}).Out, "");
}

TEST_F(JournalCommands, an_export_to_a_relative_folder_is_undone_from_anywhere) {
    MakeGame();
    const Bytes exe = ExeNow();
    const Bytes sav = SavNow();
    const std::string sample = Sample();
    const std::filesystem::path before = std::filesystem::current_path();
    const std::filesystem::path folder(Game());
    // The bare folder name resolves only from its parent, while undo below is given Game() itself;
    // both have to lead to the same journal entry.
    std::filesystem::current_path(folder.parent_path());
    const CliRun exported = Cli({"export", sample, folder.filename().string()});
    // Restored before the ASSERT, which leaves the test at once on failure and would strand later
    // tests in the wrong folder.
    std::filesystem::current_path(before);
    ASSERT_EQ(exported.Code, 0) << exported.Err;
    // Without a real change here, the equal bytes after undo would prove nothing.
    ASSERT_NE(SavNow(), sav);

    const CliRun undone = Cli({"undo", Game()});
    EXPECT_EQ(undone.Code, 0) << undone.Err;
    EXPECT_EQ(ExeNow(), exe);
    EXPECT_EQ(SavNow(), sav);
}

TEST_F(JournalCommands, wrong_usage_and_a_missing_folder_are_trouble_with_exit_2) {
    const struct {
        cli::Arguments Arguments;
        std::string Err;
    } cases[] = {
        {{"undo"}, "kelvo-cli: undo takes one argument: GAMEDIR\n"},
        {{"history", "a", "b"}, "kelvo-cli: history takes one argument: GAMEDIR\n"},
        {{"undo", "--force", "a"}, "kelvo-cli: unknown option '--force'\n"},
        {{"undo", game.File("missing")}, game.File("missing") + ": No such file or directory\n"},
        {{"history", game.File("missing")}, game.File("missing") + ": No such file or directory\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = Cli(c.Arguments);
        EXPECT_EQ(run.Code, 2) << c.Arguments[0];
        // Only the start is compared, so more text may follow the message.
        EXPECT_EQ(run.Err.substr(0, c.Err.size()), c.Err) << run.Err;
    }
}

TEST_F(JournalCommands, the_help_names_undo_and_history) {
    const CliRun run = Cli({"--help"});
    EXPECT_NE(run.Out.find("\n  undo GAMEDIR "), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("\n  history GAMEDIR "), std::string::npos) << run.Out;
}

}  // namespace
}  // namespace kelvo::testing
