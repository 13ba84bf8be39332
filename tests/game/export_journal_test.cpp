// SPDX-License-Identifier: GPL-3.0-or-later
// The undo journal: what exports keep before they write, undo giving each
// earlier state back byte for byte, its refusals, the ten-entry limit, a
// journal that cannot be written, and writers killed part way.

#include "game/export_journal.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "game/import_export.h"
#include "platform/files.h"
#include "tests/game/game_fixtures.h"

namespace kelvo::testing {
namespace {

namespace journal = game::journal;
namespace fs = std::filesystem;
using Kind = journal::UndoOutcome::Kind;

// The user's state folder, private to the test.
class StateHome {
public:
    // The member folder_ is built before this body runs, so its path is ready. The variable
    // belongs to the whole process, so children made by fork inherit it and use the same journal.
    StateHome() { ::setenv("XDG_STATE_HOME", folder_.Path().c_str(), 1); }
    // This body runs before folder_ is destroyed, so the variable stops naming the folder before
    // the folder goes. It is left unset, whatever it held before the test.
    ~StateHome() { ::unsetenv("XDG_STATE_HOME"); }
    const std::string& Path() const { return folder_.Path(); }

private:
    TempFolder folder_;
};

// A document that differs from SampleDocument in fields of both files,
// chosen by the seed.
SettingsDocument RandomDocument(std::uint32_t seed) {
    // The same seed gives the same document, so a test can export it again or repeat a failing
    // run. In the assignments below the right side is evaluated first, so the value is drawn
    // before the index. Reordering the draws changes the documents the tests here use.
    std::mt19937 random(seed);
    const auto byte = [&] { return static_cast<std::uint8_t>(random() & 0xFF); };
    SettingsDocument doc = SampleDocument();
    // Indexes may repeat, so a later round can overwrite an earlier one: up to twelve entries of
    // each table change, not exactly twelve.
    for (int i = 0; i < 12; ++i) {
        doc.RaceLaps[random() % RaceCount] = byte();
        doc.TeamRacePower[random() % TeamCount] = static_cast<std::uint16_t>(random());
        doc.CockpitColors[random() % TeamCount].Mirrors = byte();
        doc.PitCrewColors[random() % TeamCount][random() % PitCrewPartCount] = byte();
        doc.DriverQualGrip[random() % DriverCount] = static_cast<std::uint16_t>(random());
    }
    doc.SpeedLimit = static_cast<std::uint16_t>(random());
    doc.NoSpeedLimit = byte() & 1;
    doc.HighNose[random() % TeamCount] = byte() & 1;
    doc.TeamNames[random() % TeamCount].SetText("Team" + std::to_string(seed));
    return doc;
}

// The whole contents of both files. The defaulted comparison goes over every byte, and != follows
// from ==, so a test can ask whether an export or an undo changed anything at all.
struct GameState {
    Bytes Executable;
    Bytes Options;
    friend bool operator==(const GameState&, const GameState&) = default;
};

// Each test gets its own state folder and its own game folder holding a version 3 executable and a
// valid options file. The exports and the undo find each other only through the path of the game
// folder, so both must be given the same one.
class Journal : public ::testing::Test {
public:
    void SetUp() override {
        state.Gp2Path = game.Path() + "/";
        MakeExecutable(Exe(), VersionAt(3));
        WriteWholeFile(Sav(), ValidOptionsImage());
    }
    std::string Exe() const { return game.File("gp2.exe"); }
    std::string Sav() const { return game.File("f1gstate.sav"); }
    // Whole, through the core's reader: the tests' own reads a byte at a
    // time, which the sanitizers make too slow for the executable.
    GameState Now() const { return {Whole(Exe()), Whole(Sav())}; }
    // Returns a value, so it cannot use ASSERT: a failed read is recorded as a test failure and
    // gives empty bytes, and the test goes on. Files above 64 MiB are outside the limit passed
    // here.
    static Bytes Whole(const std::string& path) {
        auto bytes = files::ReadWholeFile(path, 64 * 1024 * 1024);
        EXPECT_TRUE(bytes.Ok()) << path;
        return bytes ? std::move(*bytes) : Bytes{};
    }
    // Puts back the two game files only. The journal keeps its entries, so a test that repeats
    // rounds has to clear or rewrite it as well.
    void Restore(const GameState& saved) const {
        WriteWholeFile(Exe(), saved.Executable);
        WriteWholeFile(Sav(), saved.Options);
    }
    // A history that cannot be read fails the test and counts as 0 entries, so a 0 means an empty
    // journal only while this expectation holds.
    std::size_t Kept() const {
        const auto history = journal::History(game.Path());
        EXPECT_TRUE(history.Ok());
        return history ? history->size() : 0;
    }
    journal::UndoOutcome Undo() const { return journal::UndoLast(game.Path()); }

    // Declared first, so the state folder is in place before the other members and is the last of
    // them to go.
    StateHome home;
    TempFolder game;
    WorkingState state;
    CollectingReporter reporter;
};

TEST_F(Journal, undo_after_a_sequence_of_exports_gives_each_earlier_state_back_to_the_first) {
    // Holds each distinct state in order, starting with the untouched files. states[i] is what the
    // files held after the i-th export that changed something.
    std::vector<GameState> states{Now()};
    std::mt19937 choice(5);
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        if (seed % 2 == 0) {
            game::ExportAll(RandomDocument(seed), state, reporter);
        } else {
            // A selection of groups in one of the files or both.
            state.ImpExpSelection = {};
            for (std::size_t item = 0; item < ImpExpItemCount; ++item)
                state.ImpExpSelection.Set(static_cast<ImpExpItem>(item), choice() % 2 == 0);
            // Set after the loop, because the random draw for this item may have switched it off.
            state.ImpExpSelection.Set(ImpExpItem::UseExe, true);
            game::ExportSelected(RandomDocument(seed), state, reporter);
        }
        // The streamed text is evaluated only when the assertion fails, so front() is not called
        // on an empty list.
        ASSERT_TRUE(reporter.Messages.empty()) << reporter.Messages.front();
        // An export that changes no byte keeps no entry, so its state must not be added either;
        // otherwise the count of entries below would not match.
        if (Now() != states.back()) states.push_back(Now());
    }
    // Six exports give at most seven states. Five or more means that at least four exports changed
    // a file, so the undo loop has real work to do.
    ASSERT_GE(states.size(), 5u);
    ASSERT_EQ(Kept(), states.size() - 1);
    // Undo goes from the newest state to the first. With seven states, back starts at 6, the first
    // undo must give states[5], and the failure text calls it number 7 - 6 = 1.
    for (std::size_t back = states.size() - 1; back > 0; --back) {
        const journal::UndoOutcome undone = Undo();
        ASSERT_EQ(undone.Result, Kind::Done) << undone.Message;
        ASSERT_FALSE(undone.Files.empty());
        ASSERT_TRUE(Now() == states[back - 1]) << "undo number " << states.size() - back;
    }
    // One undo more than there are entries must leave the first state alone and name the game
    // folder in its message.
    const journal::UndoOutcome nothing = Undo();
    EXPECT_EQ(nothing.Result, Kind::NothingToUndo);
    EXPECT_EQ(nothing.Message, "Nothing to undo for " + game.Path() + ".");
    EXPECT_TRUE(Now() == states.front());
}

// The second export of the same document would write the bytes already there, so the journal must
// stay at one entry. Otherwise repeated exports would push useful entries out of the limit.
TEST_F(Journal, an_export_that_changes_nothing_keeps_no_entry) {
    const SettingsDocument doc = RandomDocument(1);
    game::ExportAll(doc, state, reporter);
    ASSERT_EQ(Kept(), 1u);
    game::ExportAll(doc, state, reporter);
    EXPECT_EQ(Kept(), 1u);
    EXPECT_TRUE(reporter.Messages.empty());
}

TEST_F(Journal, an_entry_keeps_the_changed_stretches_of_the_executable_and_the_whole_options_file) {
    const GameState before = Now();
    game::ExportAll(RandomDocument(2), state, reporter);
    const GameState after = Now();
    const auto history = journal::History(game.Path());
    ASSERT_TRUE(history.Ok());
    ASSERT_EQ(history->size(), 1u);
    const journal::Entry& entry = history->front().Value;
    EXPECT_EQ(entry.Writer, "kelvo");
    // The entry holds the resolved path, so the expected value goes through canonical too, in case
    // the temporary folder is reached over a link.
    EXPECT_EQ(entry.GameFolder, fs::canonical(game.Path()).string());
    ASSERT_EQ(entry.Files.size(), 2u);
    // The options file comes first and the executable second, an order other tests here rely on
    // when they index Files. A replaced file keeps its whole old and new contents, a patched one
    // only its runs.
    const journal::KeptFile& sav = entry.Files[0];
    EXPECT_TRUE(sav.Replaced);
    EXPECT_EQ(sav.Old, before.Options);
    EXPECT_EQ(sav.New, std::optional<Bytes>(after.Options));
    const journal::KeptFile& exe = entry.Files[1];
    EXPECT_FALSE(exe.Replaced);
    std::size_t changed = 0;
    for (const game::PatchRun& run : exe.Runs) {
        ASSERT_EQ(run.Old.size(), run.New.size());
        for (std::size_t i = 0; i < run.Old.size(); ++i) {
            EXPECT_EQ(before.Executable[run.Offset + i], run.Old[i]);
            EXPECT_EQ(after.Executable[run.Offset + i], run.New[i]);
            // A run holds only bytes that differ. If a word changes from 34 12 to 35 12, only its
            // first byte belongs in a run.
            EXPECT_NE(run.Old[i], run.New[i]);
        }
        changed += run.New.size();
    }
    // Every byte that changed, and no other, is in a stretch.
    std::size_t differing = 0;
    // The loop above proves that the kept bytes changed. Equal totals then show, for runs that do
    // not overlap, that no changed byte was missed.
    for (std::size_t i = 0; i < before.Executable.size(); ++i)
        differing += before.Executable[i] != after.Executable[i] ? 1 : 0;
    EXPECT_EQ(changed, differing);
    EXPECT_EQ(journal::ChangedBytes(exe), std::optional<std::size_t>(differing));
}

TEST_F(Journal, undo_over_a_changed_byte_is_refused_and_changes_nothing) {
    struct Case {
        std::string Name;
        // Takes the fixture as an argument so that the lambdas need no capture; the test passes
        // itself when the case runs.
        std::function<void(Journal&)> Change;
        std::string Named;  // the file the refusal names
    };
    const std::vector<Case> cases = {
        {"a patched byte of gp2.exe",
         [](Journal& t) {
             // This is where the speed limit is stored. The export leaves 01 01 there and the
             // change puts 12 34, so the bytes no longer match what the export wrote.
             WriteBytesAt(t.Exe(), 0x138844, {0x12, 0x34});
         },
         "gp2.exe"},
        {"a byte of f1gstate.sav",
         [](Journal& t) {
             Bytes sav = ReadWholeFile(t.Sav());
             // Flipping one bit makes the byte differ from the exported one whatever its value
             // was.
             sav[10] ^= 0x40;
             WriteWholeFile(t.Sav(), sav);
         },
         "f1gstate.sav"},
        {"f1gstate.sav removed", [](Journal& t) { fs::remove(t.Sav()); }, "f1gstate.sav"},
    };
    const GameState original = Now();
    for (const Case& c : cases) {
        Restore(original);
        SettingsDocument doc = RandomDocument(3);
        doc.SpeedLimit = 0x0101;  // never the bytes the change writes
        game::ExportAll(doc, state, reporter);
        ASSERT_EQ(Kept(), 1u) << c.Name;
        c.Change(*this);
        // Taken after the change and before the undo, since a refusal must leave the files as the
        // change left them, including a removed file that must not come back.
        const bool savThere = fs::exists(Sav());
        const Bytes exe = Whole(Exe());
        const Bytes sav = savThere ? ReadWholeFile(Sav()) : Bytes{};

        const journal::UndoOutcome undone = Undo();
        EXPECT_EQ(undone.Result, Kind::Refused) << c.Name;
        EXPECT_NE(undone.Message.find(game.File(c.Named)), std::string::npos)
            << c.Name << ": " << undone.Message;
        EXPECT_NE(undone.Message.find("nothing was given back"), std::string::npos) << c.Name;
        // Both files are checked in each case: when one of them is refused, the other must not be
        // given back on its own.
        EXPECT_EQ(Whole(Exe()), exe) << c.Name;
        EXPECT_EQ(fs::exists(Sav()), savThere) << c.Name;
        if (savThere) {
            EXPECT_EQ(ReadWholeFile(Sav()), sav) << c.Name;
        }
        EXPECT_EQ(Kept(), 1u) << c.Name << ": the entry stays for a later undo";
        // The refused undo left its entry in place. Without this the next case would start with
        // one entry and find two after its export.
        fs::remove_all(home.Path() + "/kelvo");
    }
}

TEST_F(Journal, only_the_last_ten_exports_are_kept) {
    std::vector<GameState> states{Now()};
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        game::ExportAll(RandomDocument(seed), state, reporter);
        // Added without a comparison, so the index equals the number of exports made. Twelve
        // exports give states[0] to states[12], and ten undos lead from states[12] back to
        // states[2].
        states.push_back(Now());
    }
    ASSERT_TRUE(reporter.Messages.empty());
    EXPECT_EQ(Kept(), journal::KeptEntries);
    for (std::size_t i = 0; i < journal::KeptEntries; ++i)
        ASSERT_EQ(Undo().Result, Kind::Done) << "undo number " << i + 1;
    EXPECT_TRUE(Now() == states[2]) << "back to the state before the oldest export kept";
    EXPECT_EQ(Undo().Result, Kind::NothingToUndo);
}

TEST_F(Journal, a_journal_that_cannot_be_written_stops_the_export_with_nothing_changed) {
    // A file where the journal's folder would go: even root cannot make it.
    WriteWholeFile(home.Path() + "/kelvo", Bytes{'x'});
    const GameState before = Now();
    game::ExportAll(RandomDocument(4), state, reporter);
    ASSERT_EQ(reporter.Messages.size(), 1u);
    // rfind with position 0 can match only at the start, so this asks whether the message begins
    // with the text.
    EXPECT_EQ(
        reporter.Messages[0].rfind("Cannot keep the undo journal in " + home.Path() + "/kelvo/", 0),
        0u)
        << reporter.Messages[0];
    EXPECT_NE(reporter.Messages[0].find("(Not a directory) - nothing was changed."),
              std::string::npos)
        << reporter.Messages[0];
    EXPECT_TRUE(Now() == before);
}

// Run in a child with its own mount namespace: a tmpfs filled to the last
// byte as the state folder. The child's exit status says what it found.
TEST_F(Journal, a_full_disk_under_the_journal_stops_the_export_with_nothing_changed) {
    // Differs from 0, 1 and 3, the other statuses the child uses, so the parent can tell a missing
    // privilege from a failed check.
    constexpr int Skipped = 77;
    const GameState before = Now();
    // The mounts are made in a child so that the test process keeps its own view of the file
    // system. The child must leave through _exit, because a normal return would run the fixture's
    // destructors and remove folders the parent still uses.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The order matters: first a separate mount namespace, then private propagation for the
        // whole tree, so that the tmpfs does not spread to the parent's namespace, and only then
        // the mount over the state folder.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", home.Path().c_str(), "tmpfs", 0, "size=64k") != 0)
            ::_exit(Skipped);
        // Fill it.
        FILE* filler = std::fopen((home.Path() + "/filler").c_str(), "w");
        if (filler == nullptr) ::_exit(3);
        // Each byte is flushed at once, so the loop ends at the first write the file system
        // refuses and not when a buffer happens to fill.
        while (std::fputc('x', filler) != EOF && std::fflush(filler) == 0) {
        }
        std::fclose(filler);
        CollectingReporter childReporter;
        WorkingState childState = state;
        game::ExportAll(RandomDocument(5), childState, childReporter);
        // Failed expectations in the child would not reach the parent's test result, so the
        // findings are folded into the exit status.
        const bool stopped =
            childReporter.Messages.size() == 1 &&
            childReporter.Messages[0].find("No space left on device") != std::string::npos &&
            childReporter.Messages[0].find(home.Path() + "/kelvo") != std::string::npos;
        ::_exit(stopped ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // Checked before the expectation on 0, so a machine that does not allow the mounts skips the
    // test and does not fail it.
    if (WEXITSTATUS(status) == Skipped)
        GTEST_SKIP() << "no private mount namespace with a tmpfs here (needs root)";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the export was not stopped with the disk's reason";
    EXPECT_TRUE(Now() == before);
}

// What a kill right after the entry was kept leaves, and one in the middle
// of the patch: each byte is either the old or the new one.
TEST_F(Journal, undo_of_an_export_whose_bytes_were_never_or_partly_written_gives_the_old_state) {
    const GameState before = Now();
    const SettingsDocument doc = RandomDocument(6);
    state.AllGroups = true;
    // Only the journal entry is written here, not the game files, which is the state a kill
    // between the two steps leaves.
    ASSERT_TRUE(journal::KeepExport(doc, state, true, true, "kelvo", reporter));
    const auto history = journal::History(game.Path());
    ASSERT_TRUE(history.Ok() && history->size() == 1u);
    // Copied before the undo, since a finished undo takes the entry out of the journal and it is
    // kept a second time below.
    const journal::Entry entry = history->front().Value;

    const journal::UndoOutcome never = Undo();
    ASSERT_EQ(never.Result, Kind::Done) << never.Message;
    ASSERT_EQ(never.Files.size(), 2u);
    EXPECT_TRUE(never.Files[0].AlreadyBack && never.Files[1].AlreadyBack);
    EXPECT_EQ(journal::Describe(never.Files[0]), "f1gstate.sav was already as before");
    EXPECT_TRUE(Now() == before);

    // Half the stretches written, and half of one more.
    ASSERT_TRUE(journal::Keep(entry).Ok());
    const std::vector<game::PatchRun>& runs = entry.Files[1].Runs;
    // With four runs, runs 0 and 1 are written, run 2 gets only its first byte and run 3 stays
    // old, so the undo meets each situation at once.
    ASSERT_GE(runs.size(), 4u);
    for (std::size_t i = 0; i < runs.size() / 2; ++i)
        WriteBytesAt(Exe(), runs[i].Offset, runs[i].New);
    const game::PatchRun& cut = runs[runs.size() / 2];
    WriteBytesAt(Exe(), cut.Offset, Bytes(cut.New.begin(), cut.New.begin() + 1));
    const journal::UndoOutcome partly = Undo();
    ASSERT_EQ(partly.Result, Kind::Done) << partly.Message;
    // The options file was not written this time, so it still holds the old bytes and only the
    // executable needs work.
    EXPECT_TRUE(partly.Files[0].AlreadyBack);
    EXPECT_FALSE(partly.Files[1].AlreadyBack);
    EXPECT_TRUE(Now() == before);
}

TEST_F(Journal, an_export_killed_at_random_moments_leaves_the_old_state_or_one_undo_gives_it_back) {
    const GameState before = Now();
    const SettingsDocument doc = RandomDocument(7);
    // The child works on the same files as the parent but ends with _exit, so the parent's
    // temporary folders are not removed by its destructors.
    const auto runExport = [&] {
        const pid_t child = ::fork();
        if (child == 0) {
            CollectingReporter quiet;
            WorkingState childState = state;
            game::ExportAll(doc, childState, quiet);
            ::_exit(quiet.Messages.empty() ? 0 : 1);
        }
        return child;
    };
    // How long a whole export takes here, to spread the kills over it.
    const auto start = std::chrono::steady_clock::now();
    const pid_t whole = runExport();
    ASSERT_GT(whole, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(whole, &status, 0), whole);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);

    // The seed fixes the delays, but where a kill lands still depends on the machine's timing.
    std::mt19937 random(11);
    int killedPartWay = 0;
    for (int round = 0; round < 40; ++round) {
        // Files and journal are both reset, so each round starts from the old state with no entry,
        // also after the complete export that was timed above.
        Restore(before);
        fs::remove_all(home.Path() + "/kelvo");
        const pid_t child = runExport();
        ASSERT_GT(child, 0);
        // The added 1 keeps the divisor above zero and lets the delay reach the full measured
        // time.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (took.count() + 1)));
        ::kill(child, SIGKILL);
        // The child's number stays reserved until this call collects it, so the kill above reaches
        // the right process even if the export has already ended.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (WIFSIGNALED(status)) ++killedPartWay;
        const bool changed = Now() != before;
        // This is the order the journal depends on: the entry must be complete before the first
        // game byte is written. So files that changed without an entry are a failure, while an
        // entry without changed files is allowed.
        if (Kept() > 0) {
            const journal::UndoOutcome undone = Undo();
            ASSERT_EQ(undone.Result, Kind::Done) << "round " << round << ": " << undone.Message;
        } else {
            ASSERT_FALSE(changed) << "round " << round << ": changed without an entry";
        }
        ASSERT_TRUE(Now() == before) << "round " << round;
    }
    // If each export had ended before its kill, the rounds would have proved nothing.
    EXPECT_GT(killedPartWay, 0) << "no export was killed before it ended";
}

TEST_F(Journal, an_undo_killed_at_random_moments_finishes_when_run_again) {
    const GameState before = Now();
    const SettingsDocument doc = RandomDocument(8);
    game::ExportAll(doc, state, reporter);
    ASSERT_TRUE(reporter.Messages.empty());
    const GameState exported = Now();
    const auto history = journal::History(game.Path());
    ASSERT_TRUE(history.Ok() && history->size() == 1u);
    // The path and bytes of the entry are saved because a finished undo removes it; each round
    // writes it back to the same place.
    const std::string entryPath = history->front().Path;
    const Bytes entry = ReadWholeFile(entryPath);
    const auto runUndo = [&] {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(Undo().Result == Kind::Done ? 0 : 1);
        return child;
    };
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    const pid_t whole = runUndo();
    ASSERT_GT(whole, 0);
    ASSERT_EQ(::waitpid(whole, &status, 0), whole);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);

    std::mt19937 random(13);
    for (int round = 0; round < 30; ++round) {
        Restore(exported);
        WriteWholeFile(entryPath, entry);
        const pid_t child = runUndo();
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (took.count() + 1)));
        ::kill(child, SIGKILL);
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // An entry still there means the first undo may have stopped anywhere, so a second one
        // must finish from a mixture of old and new bytes. With no entry left, the files must
        // already be old, so the entry may go only after they are given back.
        if (Kept() > 0) {
            const journal::UndoOutcome again = Undo();
            ASSERT_EQ(again.Result, Kind::Done) << "round " << round << ": " << again.Message;
        }
        ASSERT_TRUE(Now() == before) << "round " << round;
        ASSERT_EQ(Kept(), 0u) << "round " << round;
    }
}

TEST(JournalPlaces, the_state_folder_follows_xdg_state_home_only_when_it_is_absolute) {
    // HOME must be set where the tests run, since a string cannot be built from a null pointer.
    const std::string home = std::getenv("HOME");
    const struct {
        const char* Value;
        std::string Expected;
    } cases[] = {
        {"/var/tmp/state", "/var/tmp/state/kelvo"},
        {"relative/state", home + "/.local/state/kelvo"},
        {"", home + "/.local/state/kelvo"},
        {nullptr, home + "/.local/state/kelvo"},
    };
    for (const auto& c : cases) {
        // A null value stands for a variable that is not set at all, which is a different case
        // from one set to some text.
        if (c.Value) {
            ::setenv("XDG_STATE_HOME", c.Value, 1);
        } else {
            ::unsetenv("XDG_STATE_HOME");
        }
        const auto folder = journal::StateFolder();
        ASSERT_TRUE(folder.Ok());
        EXPECT_EQ(*folder, c.Expected) << (c.Value ? c.Value : "unset");
    }
    ::unsetenv("XDG_STATE_HOME");
}

TEST(JournalPlaces, each_game_folder_has_its_own_journal_folder_named_by_path_and_tail) {
    const StateHome home;
    TempFolder one;
    TempFolder two;
    const auto a = journal::JournalFolder(one.Path());
    // Another spelling of the same folder must lead to the same journal, or an undo would not find
    // what an export kept.
    const auto same = journal::JournalFolder(one.Path() + "/./");
    const auto b = journal::JournalFolder(two.Path());
    ASSERT_TRUE(a.Ok() && same.Ok() && b.Ok());
    EXPECT_EQ(*a, *same);
    EXPECT_NE(*a, *b);
    EXPECT_EQ(a->rfind(home.Path() + "/kelvo/", 0), 0u);
    // The folder name ends in the last part of the game path, while the rest must keep two game
    // folders apart.
    EXPECT_TRUE(a->ends_with("-" + fs::path(one.Path()).filename().string())) << *a;
    EXPECT_FALSE(journal::JournalFolder(one.File("missing")).Ok());
}

TEST(JournalEntries, an_entry_reads_back_as_written_and_a_cut_one_is_refused) {
    // The three files cover the forms an entry can take: replaced with old and new contents,
    // patched by runs, and old contents with no new ones. The run's offset needs more than 32
    // bits, so a shortened offset would not compare equal.
    journal::Entry entry{1766672405, "kelvo-cli export", "/games/gp2", {}};
    entry.Files.push_back({"/games/gp2/f1gstate.sav", true, {}, Bytes{1, 2, 3}, Bytes{1, 9, 3}});
    entry.Files.push_back(
        {"/games/gp2/gp2.exe", false, {{0x12'3456'7890, {4, 5}, {6, 7}}}, {}, {}});
    entry.Files.push_back({"/games/gp2/gamejams/lotus.jam", true, {}, Bytes{8}, std::nullopt});
    const Bytes bytes = journal::EncodeEntry(entry);
    EXPECT_EQ(journal::DecodeEntry(bytes), std::optional<journal::Entry>(entry));
    // Tries each length from 0 to one byte less than the whole, so an entry cut off at any point
    // must be refused.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        ASSERT_FALSE(journal::DecodeEntry(std::span(bytes).first(size))) << size << " bytes";
    // One byte too many is refused as well: the encoding has to fill the data exactly.
    Bytes longer = bytes;
    longer.push_back(0);
    EXPECT_FALSE(journal::DecodeEntry(longer));
    // 1 2 3 against 1 9 3 differs in one byte. Without new contents there is nothing to compare,
    // so the next line expects no count at all.
    EXPECT_EQ(journal::ChangedBytes(entry.Files[0]), std::optional<std::size_t>(1));
    EXPECT_EQ(journal::ChangedBytes(entry.Files[2]), std::nullopt);
}

}  // namespace
}  // namespace kelvo::testing
