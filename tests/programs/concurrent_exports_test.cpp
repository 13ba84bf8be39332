// SPDX-License-Identifier: GPL-3.0-or-later
// kelvo-cli export and kelvoexp started together into one game folder, as
// separate processes: each export has the folder to itself for both of its
// files, so the folder always ends as the two exports one after the other
// leave it, and one that cannot have the folder in time writes nothing.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <latch>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "document/defaults.h"
#include "exporter/exporter.h"
#include "formats/settings_file.h"
#include "game/messages.h"
#include "platform/folder_lock.h"
#include "tests/game/game_fixtures.h"
#include "tests/support/child_process.h"
#include "tests/support/reachable_path.h"

namespace kelvo::testing {
namespace {

// Races the two export programs on one temporary game folder and compares the files they leave
// with those of the same runs made one after the other. The first test records both sequential
// results for each pairing before it starts the rounds. The other tests hold a FolderLock on the
// folder and check what an exporter prints and leaves while it is kept out or once it gets in.
// MakeGame has to come before each run or pair of runs to be compared, since an export changes the
// files it finds.
const std::string CliProgram = ReachablePath(KELVO_CLI_PROGRAM);
const std::string ExporterProgram = ReachablePath(KELVOEXP_PROGRAM);

// Shared out over the four pairings, this is 20 rounds for each.
constexpr int Rounds = 80;
constexpr const char* ExporterSuccess =
    "Version: US English Version 1.0b\nf1gstate.sav updated.\ngp2.exe updated.\n";

// Equality takes both files together, so the options file of one export beside the executable of
// the other equals neither recorded result.
struct GameFiles {
    Bytes Sav;
    Bytes Exe;
    bool operator==(const GameFiles&) const = default;
};

struct Export {
    std::string Name;
    std::vector<std::string> Argv;
    std::string Out;  // what it prints when all went well
};

// The exit code alone is not enough: kelvoexp also exits with 0 when it gives up waiting for the
// folder, and only its output tells the two apart.
bool Succeeded(const ChildResult& run, const Export& expected) {
    return run.Exited && run.ExitCode == 0 && run.Out == expected.Out && run.Err.empty();
}

// The two GameFiles start empty and are filled by the sequential runs before any round reads them.
struct Pairing {
    Export One;
    Export Other;
    GameFiles OneLast;    // Other first, then One
    GameFiles OtherLast;  // One first, then Other
};

// Judges one file at a time, so that a failed round can say which file came from which order.
const char* Origin(const Bytes& file, const Bytes& oneLast, const Bytes& otherLast) {
    if (file == oneLast) return "as the first of the pair last";
    if (file == otherLast) return "as the second of the pair last";
    return "as neither";
}

SettingsDocument DefaultDocument() {
    SettingsDocument doc{};
    WorkingState state;
    SetDefaults(doc, state);
    return doc;
}

class ConcurrentExports : public ::testing::Test {
protected:
    // The two documents must lead to different game files, or the order of the exports could not
    // be read from the result.
    void SetUp() override {
        first = SettingsFile("first.kvd", SampleDocument());
        second = SettingsFile("second.kvd", DefaultDocument());
    }
    // A method that returns a value cannot use ASSERT_TRUE, so a failed save is recorded and the
    // test goes on.
    std::string SettingsFile(const std::string& name, const SettingsDocument& doc) {
        const std::string path = work.File(name);
        EXPECT_TRUE(formats::SaveSettingsFile(path, doc).Ok());
        return path;
    }
    // Puts both files back to the same starting state, so that nothing of an earlier run carries
    // over into the next comparison.
    void MakeGame() {
        MakeExecutable(Exe(), VersionAt(1));
        WriteWholeFile(Sav(), ValidOptionsImage());
    }
    GameFiles Files() const { return {ReadWholeFile(Sav()), ReadWholeFile(Exe())}; }
    std::string Exe() const { return game.File("gp2.exe"); }
    std::string Sav() const { return game.File("f1gstate.sav"); }

    std::vector<std::string> CliExport(const std::string& settings) const {
        return {CliProgram, "export", settings, game.Path()};
    }
    // No texture conversions: they are no part of the game files.
    std::vector<std::string> ExporterRun(const std::string& settings) const {
        return {ExporterProgram, settings, game.Path(), "/NoCarJam", "/NoOtherJam"};
    }

    // Settings files go to work, not here, because the tests compare the full list of entries in
    // the game folder.
    TempFolder game;
    TempFolder work;
    std::string first;
    std::string second;
};

// Both programs released at the same moment, each from its own thread.
std::pair<ChildResult, ChildResult> RunTogether(const std::vector<std::string>& one,
                                                const std::vector<std::string>& other) {
    // Each thread counts the latch down and then blocks until the other has done so too, which
    // brings the two child starts close together.
    std::latch start(2);
    const auto run = [&start](const std::vector<std::string>& argv) {
        start.arrive_and_wait();
        return RunChild(argv);
    };
    // The async policy is needed: a deferred first call would run inside a.get() and wait on the
    // latch for a second call not yet started.
    auto a = std::async(std::launch::async, run, one);
    auto b = std::async(std::launch::async, run, other);
    return {a.get(), b.get()};
}

TEST_F(ConcurrentExports, two_exports_at_once_leave_one_whole_set_up_every_round) {
    // Each program against the other and against itself, each set-up
    // written by either side, in turn.
    const Export cliFirst{"kelvo-cli", CliExport(first), ""};
    const Export cliSecond{"kelvo-cli", CliExport(second), ""};
    const Export exporterFirst{"kelvoexp", ExporterRun(first), ExporterSuccess};
    const Export exporterSecond{"kelvoexp", ExporterRun(second), ExporterSuccess};
    // One always exports the first settings file and Other the second, whichever programs they
    // use.
    std::vector<Pairing> pairings = {{cliFirst, exporterSecond, {}, {}},
                                     {exporterFirst, cliSecond, {}, {}},
                                     {cliFirst, cliSecond, {}, {}},
                                     {exporterFirst, exporterSecond, {}, {}}};
    for (Pairing& pairing : pairings) {
        MakeGame();
        // Other runs first here, so what One writes on top is the OneLast result; the second half
        // swaps the order from a fresh game.
        ASSERT_TRUE(Succeeded(RunChild(pairing.Other.Argv), pairing.Other));
        ASSERT_TRUE(Succeeded(RunChild(pairing.One.Argv), pairing.One));
        pairing.OneLast = Files();
        MakeGame();
        ASSERT_TRUE(Succeeded(RunChild(pairing.One.Argv), pairing.One));
        ASSERT_TRUE(Succeeded(RunChild(pairing.Other.Argv), pairing.Other));
        pairing.OtherLast = Files();
        // A mix must be told apart from both orders in either file.
        ASSERT_NE(pairing.OneLast.Sav, pairing.OtherLast.Sav);
        ASSERT_NE(pairing.OneLast.Exe, pairing.OtherLast.Exe);
    }

    int otherLast = 0;
    for (int round = 0; round < Rounds; ++round) {
        // Takes the pairings in turn: round 5 uses pairings[1], kelvoexp with kelvo-cli.
        const Pairing& pairing = pairings[round % pairings.size()];
        const std::string label = "round " + std::to_string(round) + ", " + pairing.One.Name +
                                  " with " + pairing.Other.Name;
        MakeGame();
        const auto [one, other] = RunTogether(pairing.One.Argv, pairing.Other.Argv);
        ASSERT_TRUE(Succeeded(one, pairing.One)) << label << ": " << one.Out << one.Err;
        ASSERT_TRUE(Succeeded(other, pairing.Other)) << label << ": " << other.Out << other.Err;
        const GameFiles files = Files();
        ASSERT_TRUE(files == pairing.OneLast || files == pairing.OtherLast)
            << label << ": f1gstate.sav "
            << Origin(files.Sav, pairing.OneLast.Sav, pairing.OtherLast.Sav) << ", gp2.exe "
            << Origin(files.Exe, pairing.OneLast.Exe, pairing.OtherLast.Exe);
        // The count is printed but not asserted, since scheduling decides who finishes last.
        if (files == pairing.OtherLast) ++otherLast;
    }
    // Both orders turn up when the two really run at once.
    std::printf("the second of the pair finished last in %d of %d rounds\n", otherLast, Rounds);
    // No temporary or lock file may remain after all the rounds.
    EXPECT_EQ(game.Entries(), (std::vector<std::string>{"f1gstate.sav", "gp2.exe"}));
}

TEST_F(ConcurrentExports, exports_that_wait_past_the_bound_say_so_and_write_nothing) {
    MakeGame();
    const GameFiles before = Files();
    // Held until the test ends, so neither child can get the folder however long it waits.
    const files::FolderLock held(game.Path(), files::FolderLock::Access::Exclusive);
    ASSERT_EQ(held.Outcome(), files::FolderLock::State::Locked);

    // Taken before the children start, so the time includes their start-up; it is checked against
    // a lower bound only.
    const auto started = std::chrono::steady_clock::now();
    // Running both at once lets the two waits overlap instead of adding up.
    const auto [cli, exporter] = RunTogether(CliExport(first), ExporterRun(second));
    const auto waited = std::chrono::steady_clock::now() - started;

    const std::string folder = game.Path() + "/";
    // The programs report the same message differently: kelvo-cli on the error stream with code 1,
    // kelvoexp on standard output with code 0.
    EXPECT_EQ(cli.ExitCode, 1);
    EXPECT_EQ(cli.Err, game::messages::ExportWaitedTooLong(folder) + "\n");
    EXPECT_EQ(exporter.ExitCode, 0);
    EXPECT_EQ(exporter.Out, "Version: US English Version 1.0b\n" +
                                game::messages::ExportWaitedTooLong(folder) + "\n");
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(game.Entries(), (std::vector<std::string>{"f1gstate.sav", "gp2.exe"}));
    // Both waited the programs' own bound, not a moment's try.
    EXPECT_GE(waited, files::FolderLock::DefaultWait - std::chrono::milliseconds(100));
}

// kelvoexp in-process, with a wait of its own instead of the program's.
class ExporterUnderTheLock : public ConcurrentExports {
protected:
    // The exit code is expected to be 0 even when the wait runs out, so callers judge the run by
    // its text. The short default wait keeps the blocked runs quick.
    std::string Run(const std::vector<std::string>& parameters,
                    std::chrono::milliseconds wait = std::chrono::milliseconds(100)) const {
        exporter::ExporterEnvironment environment;  // no COMSPEC: nothing is started
        environment.GameFolderLockWait = wait;
        std::ostringstream out;
        EXPECT_EQ(exporter::RunExporter(parameters, out, environment), 0);
        return out.str();
    }
    // One car bitmap that is nowhere: a texture step says so in a line.
    std::string WithMissingBitmap() {
        // The path lies in work but no file is made there, so the line about it shows that the
        // texture step was reached.
        SettingsDocument doc = SampleDocument();
        doc.CarBitmaps[0].SetText(work.File("nowhere.bmp"));
        return SettingsFile("bitmap.kvd", doc);
    }
};

TEST_F(ExporterUnderTheLock, an_exporter_that_waits_past_its_bound_prints_one_line_and_ends) {
    MakeGame();
    const GameFiles before = Files();
    const std::string settings = WithMissingBitmap();
    const files::FolderLock held(game.Path(), files::FolderLock::Access::Exclusive);
    // Each option alone leaves at least one game file to write, so the lock is still needed.
    for (const char* option : {"/NoExe", "/NoSav", "/NoCarJam"}) {
        EXPECT_EQ(Run({settings, game.Path(), option}),
                  "Version: US English Version 1.0b\n"
                  "Another import or export of this game folder is still running: " +
                      game.Path() + "/ - nothing was exported; try again when it has finished.\n")
            << option;
        EXPECT_EQ(Files(), before) << option;
    }
}

TEST_F(ExporterUnderTheLock,
       an_exporter_that_writes_neither_game_file_does_not_wait_for_the_folder) {
    MakeGame();
    const std::string settings = WithMissingBitmap();
    const files::FolderLock held(game.Path(), files::FolderLock::Access::Exclusive);
    // The folder is locked throughout, yet the texture line appears in place of the waiting
    // message.
    EXPECT_EQ(Run({settings, game.Path(), "/NoSav", "/NoExe"}),
              "Version: US English Version 1.0b\n" + work.File("nowhere.bmp") + " don't exist\n");
}

TEST_F(ExporterUnderTheLock, an_exporter_has_the_folder_once_the_holder_lets_go_and_frees_it) {
    MakeGame();
    const std::string settings = WithMissingBitmap();
    // Fulfilled once the holder has tried for its lock; without it the exporter could run before
    // the holder got there.
    std::promise<void> taken;
    auto holder = std::async(std::launch::async, [this, &taken] {
        const files::FolderLock held(game.Path(), files::FolderLock::Access::Shared);
        taken.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return held.Outcome();
    });
    taken.get_future().wait();
    // The wait of 20 seconds leaves ample room for the holder's 100 milliseconds.
    EXPECT_EQ(Run({settings, game.Path()}, std::chrono::milliseconds(20000)),
              std::string(ExporterSuccess) + work.File("nowhere.bmp") + " don't exist\n");
    EXPECT_EQ(holder.get(), files::FolderLock::State::Locked);
    // With a wait of zero this lock cannot sit out a lingering holder, so it succeeds only if the
    // exporter has already let go.
    const files::FolderLock next(game.Path(), files::FolderLock::Access::Exclusive,
                                 std::chrono::milliseconds(0));
    EXPECT_EQ(next.Outcome(), files::FolderLock::State::Locked);
}

}  // namespace
}  // namespace kelvo::testing
