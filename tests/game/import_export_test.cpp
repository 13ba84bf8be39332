// SPDX-License-Identifier: GPL-3.0-or-later
// Import and Export over both files: the selection, the order, and that a
// failure in f1gstate.sav does not stop the gp2.exe part.

#include "game/import_export.h"

#include <gtest/gtest.h>

#include "game/options_file.h"
#include "tests/game/game_fixtures.h"

namespace kelvo::testing {
namespace {

// Drives ImportAll, ExportAll and their selected forms over a temporary game folder and checks
// what reaches the document, the two files and the list of messages. The options file is handled
// first and the executable second, and a failure in the first does not keep the second from
// running. The All forms work with AllGroups set and the Selected forms clear it, which makes the
// single group flags count.
TEST(GroupSelected, a_group_counts_when_all_groups_is_set_or_its_own_flag_is) {
    WorkingState state;
    EXPECT_FALSE(game::GroupSelected(state, ImpExpItem::ExeRaceLaps));
    state.ImpExpSelection.Set(ImpExpItem::ExeRaceLaps, true);
    EXPECT_TRUE(game::GroupSelected(state, ImpExpItem::ExeRaceLaps));
    EXPECT_FALSE(game::GroupSelected(state, ImpExpItem::SavNames));
    state.AllGroups = true;
    EXPECT_TRUE(game::GroupSelected(state, ImpExpItem::SavNames));
}

class ImportExport : public ::testing::Test {
protected:
    void SetUp() override { state.Gp2Path = folder.Path() + "/"; }
    void MakeBoth() {
        MakeExecutable(folder.File("gp2.exe"), VersionAt(2));
        WriteWholeFile(folder.File("f1gstate.sav"), ValidOptionsImage());
    }
    // The offset fits the version 2 executable that MakeBoth writes, and the 16 bytes are compared
    // with the whole of RaceLaps.
    Bytes Laps() const { return ReadBytesAt(folder.File("gp2.exe"), 0x1DC868, 16); }
    Bytes Sav() const { return ReadWholeFile(folder.File("f1gstate.sav")); }

    TempFolder folder;
    WorkingState state;
    CollectingReporter reporter;
};

TEST_F(ImportExport, import_all_with_a_damaged_options_file_still_imports_the_executable) {
    MakeBoth();
    Bytes sav = Sav();
    // One flipped bit in a summed byte is enough: the stored trailer no longer matches, so the
    // options file counts as damaged.
    sav[100] ^= 1;
    WriteWholeFile(folder.File("f1gstate.sav"), sav);
    const Bytes laps = Laps();
    SettingsDocument doc = SampleDocument();
    const SettingsDocument before = doc;
    game::ImportAll(doc, state, reporter);
    EXPECT_TRUE(state.AllGroups);
    EXPECT_EQ(reporter.Messages, std::vector<std::string>{"Error in f1gstate.sav file!"});
    // The laps were read from the file before the import, so a match shows that the values came
    // from the executable.
    EXPECT_EQ(Bytes(doc.RaceLaps.begin(), doc.RaceLaps.end()), laps);
    EXPECT_EQ(doc.TeamNames, before.TeamNames);  // nothing from the damaged file
    EXPECT_EQ(state.GameVersion, 2);
}

TEST_F(ImportExport, export_all_without_an_executable_writes_the_options_file_then_reports) {
    WriteWholeFile(folder.File("f1gstate.sav"), ValidOptionsImage());
    const Bytes before = Sav();
    // A value other than 0 is needed here, because a detection that ran and failed would reset it
    // to 0.
    state.GameVersion = 6;  // what an earlier detection found
    game::ExportAll(SampleDocument(), state, reporter);
    EXPECT_NE(Sav(), before);
    EXPECT_EQ(reporter.Messages,
              std::vector<std::string>{"gp2.exe don't exist.\r\nCheck GP2 path in File/Config."});
    EXPECT_EQ(state.GameVersion, 6);  // no detection ran
    EXPECT_TRUE(state.DocumentSaved);
}

TEST_F(ImportExport, both_files_missing_report_in_order_options_file_first) {
    SettingsDocument doc = SampleDocument();
    game::ImportAll(doc, state, reporter);
    EXPECT_EQ(reporter.Messages,
              (std::vector<std::string>{
                  "F1gstate.sav don't exist.\r\nCheck GP2 path in File/Config.",
                  "Gp2.exe don't exist.\r\nWrite correct GP2 path in Configuration."}));
}

TEST_F(ImportExport, the_selected_forms_clear_all_groups_and_touch_only_the_files_in_use) {
    MakeBoth();
    const Bytes sav = Sav();
    const SettingsDocument sample = SampleDocument();
    // Set beforehand so that the check below shows ExportSelected clearing it; left set, it would
    // select every group.
    state.AllGroups = true;
    state.ImpExpSelection.Set(ImpExpItem::UseExe, true);
    state.ImpExpSelection.Set(ImpExpItem::ExeRaceLaps, true);
    state.ImpExpSelection.Set(ImpExpItem::SavNames, true);  // its file is not in use
    game::ExportSelected(sample, state, reporter);
    EXPECT_FALSE(state.AllGroups);
    EXPECT_EQ(Sav(), sav);
    EXPECT_EQ(Laps(), Bytes(sample.RaceLaps.begin(), sample.RaceLaps.end()));

    // Only the options file now, with the Setups box alone: it is checked
    // and the document only marked modified.
    state.ImpExpSelection = {};
    state.ImpExpSelection.Set(ImpExpItem::UseSav, true);
    state.ImpExpSelection.Set(ImpExpItem::SavSetups, true);
    SettingsDocument doc = sample;
    // The document starts as a copy of the sample, so a field changed by the import would show in
    // the comparison.
    game::ImportSelected(doc, state, reporter);
    EXPECT_EQ(doc, sample);
    EXPECT_FALSE(state.DocumentSaved);
    EXPECT_TRUE(reporter.Messages.empty());
}

}  // namespace
}  // namespace kelvo::testing
