// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a game folder for a comparison: the settings Import All (or
// Import Selected) would bring, in a document of their own, and nothing at
// all when a file fails.

#include <gtest/gtest.h>

#include <cstring>

#include "document/defaults.h"
#include "game/import_export.h"
#include "tests/game/game_fixtures.h"

namespace kelvo::testing {
namespace {

// Compares what the game-folder reader returns, byte for byte, with what the import functions put
// into a document just set to defaults. SetUp builds a temporary folder with an executable and a
// valid options file and points the state at it. Each test then sets its choice of groups in that
// same state before reading, because Imported copies the state and has to work from the same
// choice. The cases are all groups, a narrow selection and a damaged file.
class ReadGameSettings : public ::testing::Test {
protected:
    void SetUp() override {
        state.Gp2Path = folder.Path() + "/";
        MakeExecutable(folder.File("gp2.exe"), VersionAt(2));
        WriteWholeFile(folder.File("f1gstate.sav"), ValidOptionsImage());
    }

    // What an import into a new document gives.
    SettingsDocument Imported(bool all) {
        SettingsDocument doc{};
        // A copy, so that nothing the defaults or the import write to the state reaches the one
        // the test reads with.
        WorkingState importing = state;
        SetDefaults(doc, importing);
        if (all) {
            game::ImportAll(doc, importing, reporter);
        } else {
            game::ImportSelected(doc, importing, reporter);
        }
        return doc;
    }

    static bool SameBytes(const SettingsDocument& a, const SettingsDocument& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    }

    TempFolder folder;
    WorkingState state;
    CollectingReporter reporter;
};

TEST_F(ReadGameSettings, all_groups_read_what_import_all_reads_into_a_new_document) {
    state.AllGroups = true;
    const std::optional<SettingsDocument> game = game::ReadGameSettings(state, reporter);
    ASSERT_TRUE(game);
    EXPECT_TRUE(reporter.Messages.empty());
    EXPECT_TRUE(SameBytes(*game, Imported(true)));
    SettingsDocument defaults{};
    WorkingState unused;
    SetDefaults(defaults, unused);
    // Without this the comparison above would also pass if both sides had stayed at their
    // defaults.
    EXPECT_FALSE(SameBytes(*game, defaults)) << "the game's values came in";
}

TEST_F(ReadGameSettings, a_selection_reads_only_its_groups_of_only_its_files) {
    std::remove(folder.File("f1gstate.sav").c_str());
    state.ImpExpSelection.Set(ImpExpItem::UseExe, true);
    state.ImpExpSelection.Set(ImpExpItem::ExeRaceLaps, true);
    const std::optional<SettingsDocument> game = game::ReadGameSettings(state, reporter);
    ASSERT_TRUE(game) << "the options file is not selected, so not missed";
    EXPECT_TRUE(SameBytes(*game, Imported(false)));
    // Taken straight from the executable's bytes, since Imported alone would share any mistake of
    // the import.
    const Bytes laps = ReadBytesAt(folder.File("gp2.exe"), 0x1DC868, 16);
    EXPECT_EQ(Bytes(game->RaceLaps.begin(), game->RaceLaps.end()), laps);
}

TEST_F(ReadGameSettings, a_file_that_fails_gives_no_settings_and_its_message) {
    Bytes sav = ReadWholeFile(folder.File("f1gstate.sav"));
    // One flipped bit keeps the file's length, so the failure has to come from a check of its
    // contents.
    sav[100] ^= 1;
    WriteWholeFile(folder.File("f1gstate.sav"), sav);
    state.AllGroups = true;
    EXPECT_EQ(game::ReadGameSettings(state, reporter), std::nullopt)
        << "half a game would compare the other half as defaults";
    EXPECT_EQ(reporter.Messages, std::vector<std::string>{"Error in f1gstate.sav file!"});
}

}  // namespace
}  // namespace kelvo::testing
