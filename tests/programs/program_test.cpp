// kelvo-cli and kelvoexp run as child processes under conditions that only
// a whole process meets: standard descriptors closed by the caller,
// standard output on a full device, a file-size limit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/defaults.h"
#include "formats/settings_file.h"
#include "tests/game/game_fixtures.h"
#include "tests/support/child_process.h"
#include "tests/support/reachable_path.h"

namespace kelvo::testing {
namespace {

using testing::ChildConditions;
using testing::ChildResult;
using testing::RunChild;

const std::string CliProgram = testing::ReachablePath("KELVO_CLI_PROGRAM", KELVO_CLI_PROGRAM);
const std::string ExporterProgram = testing::ReachablePath("KELVOEXP_PROGRAM", KELVOEXP_PROGRAM);
constexpr const char* CliOutputError =
    "kelvo-cli: write error on standard output: No space left on device\n";
constexpr const char* ExporterOutputError =
    "kelvoexp: write error on standard output: No space left on device\n";
// Beyond the first of the patch map's locations and below the last: the
// patch of gp2.exe begins and then fails.
constexpr std::uint64_t LimitInsideThePatchMap = 0x140000;

class Programs : public ::testing::Test {
protected:
    void MakeGame() {
        MakeExecutable(Exe(), VersionAt(1));
        WriteWholeFile(Sav(), ValidOptionsImage());
    }
    // A gp2.exe of no supported version.
    void MakeUnsupportedGame() {
        WriteWholeFile(Exe(), PatternBytes(4096, 3));
        WriteWholeFile(Sav(), ValidOptionsImage());
    }
    std::string SampleFile() {
        const std::string path = work.File("sample.kvd");
        EXPECT_TRUE(formats::SaveSettingsFile(path, SampleDocument()).Ok());
        return path;
    }
    std::string Exe() const { return game.File("gp2.exe"); }
    std::string Sav() const { return game.File("f1gstate.sav"); }

    TempFolder game;
    TempFolder work;
};

TEST_F(Programs, no_file_the_cli_opens_takes_a_closed_standard_descriptor) {
    MakeUnsupportedGame();
    const std::string settings = SampleFile();
    const Bytes executable = ReadWholeFile(Exe());
    const std::vector<std::vector<int>> closedSets = {{0}, {1}, {2}, {0, 1, 2}};
    for (const std::vector<int>& closed : closedSets) {
        ChildConditions conditions;
        conditions.ClosedDescriptors = closed;
        const ChildResult run = RunChild({CliProgram, "export", settings, game.Path()}, conditions);
        EXPECT_EQ(run.ExitCode, 1) << closed.size() << " closed, first " << closed.front();
        EXPECT_EQ(ReadWholeFile(Exe()), executable) << "a message went into gp2.exe";
        EXPECT_EQ(game.Entries(), (std::vector<std::string>{"f1gstate.sav", "gp2.exe"}));
    }
}

TEST_F(Programs, no_file_the_exporter_opens_takes_a_closed_standard_descriptor) {
    MakeGame();
    const std::string settings = SampleFile();
    ChildConditions conditions;
    conditions.ClosedDescriptors = {0, 1, 2};
    conditions.Folder = work.Path();
    const ChildResult run =
        RunChild({ExporterProgram, settings, game.Path(), "/NoCarJam", "/NoOtherJam"}, conditions);
    EXPECT_EQ(run.ExitCode, 0);

    // The same export with every descriptor open gives the same files.
    const Bytes sav = ReadWholeFile(Sav());
    const Bytes exe = ReadWholeFile(Exe());
    MakeGame();
    const ChildResult open =
        RunChild({ExporterProgram, settings, game.Path(), "/NoCarJam", "/NoOtherJam"});
    EXPECT_EQ(open.Out,
              "Version: US English Version 1.0b\nf1gstate.sav updated.\ngp2.exe updated.\n");
    EXPECT_EQ(ReadWholeFile(Sav()), sav);
    EXPECT_EQ(ReadWholeFile(Exe()), exe);
}

TEST_F(Programs, output_that_cannot_be_written_is_an_error_of_the_cli_and_said_by_the_exporter) {
    MakeGame();
    struct Case {
        std::vector<std::string> Argv;
        int ExitCode;
        const char* Err;
    };
    const Case cases[] = {
        {{CliProgram, "--help"}, 1, CliOutputError},
        {{CliProgram, "--version"}, 1, CliOutputError},
        {{CliProgram, "version", game.Path()}, 1, CliOutputError},
        {{ExporterProgram}, 0, ExporterOutputError},
        {{ExporterProgram, work.File("missing.kvd"), game.Path()}, 0, ExporterOutputError},
    };
    for (const Case& c : cases) {
        ChildConditions conditions;
        conditions.StandardOutputFile = "/dev/full";
        const ChildResult run = RunChild(c.Argv, conditions);
        EXPECT_TRUE(run.Exited) << c.Argv.back();
        EXPECT_EQ(run.ExitCode, c.ExitCode) << c.Argv.back();
        EXPECT_EQ(run.Err, c.Err) << c.Argv.back();
    }
}

TEST_F(Programs, a_write_beyond_the_file_size_limit_is_reported_and_changes_nothing) {
    const std::string fresh = work.File("fresh.kvd");
    const std::string existing = work.File("existing.kvt");
    ASSERT_EQ(RunChild({CliProgram, "new", existing}).ExitCode, 0);
    const Bytes before = ReadWholeFile(existing);
    for (const std::string& target : {fresh, existing}) {
        ChildConditions conditions;
        conditions.FileSizeLimit = 1024;
        const ChildResult run = RunChild({CliProgram, "new", target}, conditions);
        EXPECT_TRUE(run.Exited) << "killed by signal " << run.Signal;
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_EQ(run.Err, target + ": File too large\n");
    }
    EXPECT_EQ(ReadWholeFile(existing), before);
    EXPECT_EQ(work.Entries(), std::vector<std::string>{"existing.kvt"});
}

TEST_F(Programs, an_interrupted_patch_of_the_executable_says_that_exporting_again_repairs_it) {
    MakeGame();
    const std::string settings = SampleFile();
    ChildConditions limited;
    limited.FileSizeLimit = LimitInsideThePatchMap;

    const ChildResult cli = RunChild({CliProgram, "export", settings, game.Path()}, limited);
    EXPECT_TRUE(cli.Exited) << "killed by signal " << cli.Signal;
    EXPECT_EQ(cli.ExitCode, 1);
    EXPECT_EQ(
        cli.Err,
        "Cannot access gp2.exe.\ngp2.exe may be partly updated: exporting again repairs it.\n");

    MakeGame();
    limited.Folder = work.Path();
    const ChildResult exporter =
        RunChild({ExporterProgram, settings, game.Path(), "/NoCarJam", "/NoOtherJam"}, limited);
    EXPECT_TRUE(exporter.Exited) << "killed by signal " << exporter.Signal;
    EXPECT_EQ(exporter.ExitCode, 0);
    EXPECT_EQ(exporter.Out,
              "Version: US English Version 1.0b\nf1gstate.sav updated.\nCannot access gp2.exe.\n"
              "gp2.exe may be partly updated: exporting again repairs it.\n");

    // Exporting again without the limit gives what one whole export gives.
    ASSERT_EQ(RunChild({CliProgram, "export", settings, game.Path()}).ExitCode, 0);
    const Bytes repaired = ReadWholeFile(Exe());
    MakeGame();
    ASSERT_EQ(RunChild({CliProgram, "export", settings, game.Path()}).ExitCode, 0);
    EXPECT_EQ(ReadWholeFile(Exe()), repaired);
}

}  // namespace
}  // namespace kelvo::testing
