// SPDX-License-Identifier: GPL-3.0-or-later
// Import and Export under the game folder's lock: an export waits for any
// other holder and an import for an export; one that waits past its bound
// says so and touches neither file nor the document.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "game/import_export.h"
#include "platform/folder_lock.h"
#include "tests/game/game_fixtures.h"

namespace kelvo::testing {
namespace {

using files::FolderLock;
using std::chrono::milliseconds;

// Runs the import and export calls on a temporary game folder, mostly while the test itself holds
// a FolderLock on it, and checks messages, file bytes, document and working state afterwards.
// Operations() lists the calls in one common form, and the loops give each a new document, state
// and reporter so that no result carries over. The GameFolderLock fixture makes both game files
// anew for each test. This wait bounds every refused call, so it is kept short.
constexpr milliseconds ShortWait{100};

// One call under test. Exports selects the expected outcome, and Name labels failures and also
// picks out the selected forms, so their names must keep the word "Selected".
struct Operation {
    const char* Name;
    bool Exports;
    std::function<void(SettingsDocument&, WorkingState&, Reporter&, milliseconds)> Run;
};

// The selected forms with both files in use, so that each touches both.
const std::vector<Operation>& Operations() {
    // The lambdas give the four functions one signature, with the wait passed explicitly so that a
    // blocked call ends after the test's own bound.
    static const std::vector<Operation> operations = {
        {"ImportAll", false,
         [](SettingsDocument& doc, WorkingState& state, Reporter& reporter, milliseconds wait) {
             game::ImportAll(doc, state, reporter, wait);
         }},
        {"ImportSelected", false,
         [](SettingsDocument& doc, WorkingState& state, Reporter& reporter, milliseconds wait) {
             game::ImportSelected(doc, state, reporter, wait);
         }},
        {"ExportAll", true,
         [](SettingsDocument& doc, WorkingState& state, Reporter& reporter, milliseconds wait) {
             game::ExportAll(doc, state, reporter, wait);
         }},
        {"ExportSelected", true,
         [](SettingsDocument& doc, WorkingState& state, Reporter& reporter, milliseconds wait) {
             game::ExportSelected(doc, state, reporter, wait);
         }},
    };
    return operations;
}

class GameFolderLock : public ::testing::Test {
protected:
    // The files get the exact lower-case names that Entries() is later compared with. Both hold
    // pseudo-random content, so an import that really reads them changes a SampleDocument().
    void SetUp() override {
        MakeExecutable(Exe(), VersionAt(1));
        WriteWholeFile(Sav(), ValidOptionsImage());
    }
    // Besides the two file switches, one item of each file is selected: names from the options
    // file and race laps from the executable. The path ends in a separator, and the expected
    // messages show it that way.
    WorkingState FreshState() const {
        WorkingState state;
        state.Gp2Path = Folder();
        state.ImpExpSelection.Set(ImpExpItem::UseSav, true);
        state.ImpExpSelection.Set(ImpExpItem::UseExe, true);
        state.ImpExpSelection.Set(ImpExpItem::SavNames, true);
        state.ImpExpSelection.Set(ImpExpItem::ExeRaceLaps, true);
        return state;
    }
    std::string Folder() const { return game.Path() + "/"; }
    std::string Exe() const { return game.File("gp2.exe"); }
    std::string Sav() const { return game.File("f1gstate.sav"); }
    // Whole contents, options file first, so one comparison covers both files.
    std::vector<Bytes> Files() const { return {ReadWholeFile(Sav()), ReadWholeFile(Exe())}; }

    TempFolder game;
};

TEST_F(GameFolderLock, an_operation_that_waits_past_its_bound_says_so_and_touches_nothing) {
    const std::string exportRefused =
        "Another import or export of this game folder is still "
        "running: " +
        Folder() + " - nothing was exported; try again when it has finished.";
    // Names only an export as the holder, since imports share the lock and cannot block one
    // another.
    const std::string importRefused =
        "An export to this game folder is still running: " + Folder() +
        " - nothing was imported; try again when it has finished.";
    const std::vector<Bytes> before = Files();
    // Held until the test ends, so each operation in the loop meets the same exclusive holder.
    const FolderLock held(game.Path(), FolderLock::Access::Exclusive);
    ASSERT_EQ(held.Outcome(), FolderLock::State::Locked);
    for (const Operation& operation : Operations()) {
        SettingsDocument doc = SampleDocument();
        WorkingState state = FreshState();
        CollectingReporter reporter;
        const auto started = std::chrono::steady_clock::now();
        operation.Run(doc, state, reporter, ShortWait);
        // Only a lower limit is checked: the call must really have waited, while a slow machine
        // may take longer without failing.
        EXPECT_GE(std::chrono::steady_clock::now() - started, ShortWait) << operation.Name;
        EXPECT_EQ(reporter.Messages,
                  std::vector<std::string>{operation.Exports ? exportRefused : importRefused})
            << operation.Name;
        EXPECT_EQ(Files(), before) << operation.Name;
        // The exact listing also shows that a refused call leaves no additional file behind.
        EXPECT_EQ(game.Entries(), (std::vector<std::string>{"f1gstate.sav", "gp2.exe"}))
            << operation.Name;
        EXPECT_EQ(doc, SampleDocument()) << operation.Name;
        // An import that goes through clears this flag, as the shared-lock test checks, so it must
        // still be set after a refusal.
        EXPECT_TRUE(state.DocumentSaved) << operation.Name;
        EXPECT_EQ(state.GameVersion, 0) << operation.Name;  // no detection ran
    }
}

TEST_F(GameFolderLock, imports_share_the_folder_with_another_import_and_exports_wait_for_it) {
    const std::vector<Bytes> before = Files();
    // Shared access stands in for a running import: the other imports may join it, but exports
    // need the folder to themselves.
    const FolderLock otherImport(game.Path(), FolderLock::Access::Shared);
    ASSERT_EQ(otherImport.Outcome(), FolderLock::State::Locked);
    for (const Operation& operation : Operations()) {
        SettingsDocument doc = SampleDocument();
        WorkingState state = FreshState();
        CollectingReporter reporter;
        operation.Run(doc, state, reporter, ShortWait);
        if (operation.Exports) {
            // The count is enough here, as the full text is compared in the test with the
            // exclusive holder.
            EXPECT_EQ(reporter.Messages.size(), 1u) << operation.Name;
            EXPECT_EQ(Files(), before) << operation.Name;
        } else {
            EXPECT_EQ(reporter.Messages, std::vector<std::string>{}) << operation.Name;
            // The document starts as the sample, so one that still equals it would mean the import
            // took nothing from the files.
            EXPECT_NE(doc, SampleDocument()) << operation.Name << " read nothing";
            EXPECT_FALSE(state.DocumentSaved) << operation.Name;
        }
    }
}

TEST_F(GameFolderLock, every_operation_leaves_the_folder_free_when_it_is_done) {
    for (const Operation& operation : Operations()) {
        SettingsDocument doc = SampleDocument();
        WorkingState state = FreshState();
        CollectingReporter reporter;
        operation.Run(doc, state, reporter, ShortWait);
        EXPECT_EQ(reporter.Messages, std::vector<std::string>{}) << operation.Name;
        // With a wait of zero the lock must be free at once. It goes out of scope at the end of
        // each pass, before the next operation needs the folder.
        const FolderLock next(game.Path(), FolderLock::Access::Exclusive, milliseconds(0));
        EXPECT_EQ(next.Outcome(), FolderLock::State::Locked) << operation.Name;
    }
}

TEST_F(GameFolderLock, the_selected_forms_with_neither_file_in_use_do_not_wait_for_the_folder) {
    // An operation that asked for the lock would run into this holder and report a refusal, so an
    // empty message list shows that it did not ask.
    const FolderLock held(game.Path(), FolderLock::Access::Exclusive);
    for (const Operation& operation : Operations()) {
        // Leaves ImportSelected and ExportSelected; the other two do not depend on the file
        // switches cleared below.
        if (std::string(operation.Name).find("Selected") == std::string::npos) continue;
        SettingsDocument doc = SampleDocument();
        WorkingState state = FreshState();
        state.ImpExpSelection.Set(ImpExpItem::UseSav, false);
        state.ImpExpSelection.Set(ImpExpItem::UseExe, false);
        CollectingReporter reporter;
        operation.Run(doc, state, reporter, ShortWait);
        EXPECT_EQ(reporter.Messages, std::vector<std::string>{}) << operation.Name;
    }
}

TEST_F(GameFolderLock, a_missing_game_folder_still_gets_the_missing_file_messages) {
    SettingsDocument doc = SampleDocument();
    WorkingState state = FreshState();
    // This subfolder is never created, so there is no folder to lock. The expected result is one
    // message per file, options file first, and no complaint about the lock.
    state.Gp2Path = game.File("missing") + "/";
    CollectingReporter reporter;
    game::ExportAll(doc, state, reporter, ShortWait);
    EXPECT_EQ(reporter.Messages, (std::vector<std::string>{
                                     "F1gstate.sav don't exist.\r\nCheck GP2 path in File/Config.",
                                     "gp2.exe don't exist.\r\nCheck GP2 path in File/Config."}));
}

TEST_F(GameFolderLock, a_game_folder_that_cannot_be_locked_is_reported_and_left_alone) {
    // Root could open the folder despite its mode, and the refusal expected below would not occur.
    if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    const std::vector<Bytes> before = Files();
    // Entered and written to, but not read: the files in it could be
    // replaced, the folder itself cannot be opened to lock it.
    ASSERT_EQ(::chmod(game.Path().c_str(), 0300), 0);
    SettingsDocument doc = SampleDocument();
    WorkingState state = FreshState();
    CollectingReporter reporter;
    game::ExportAll(doc, state, reporter, ShortWait);
    // Read permission is restored before the outcome is checked, so a failed check does not leave
    // an unreadable folder behind.
    ASSERT_EQ(::chmod(game.Path().c_str(), 0700), 0);
    EXPECT_EQ(reporter.Messages,
              std::vector<std::string>{"Cannot lock the game folder " + Folder() +
                                       " (Permission denied) - nothing was read or written."});
    EXPECT_EQ(Files(), before);
}

}  // namespace
}  // namespace kelvo::testing
