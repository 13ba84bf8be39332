// SPDX-License-Identifier: GPL-3.0-or-later
// The programs run as child processes under conditions that only a whole
// process meets: standard descriptors closed by the caller, standard output
// on a full device, a file-size limit.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/defaults.h"
#include "formats/binary_settings_file.h"
#include "formats/settings_file.h"
#include "pictures/jam_repaint.h"
#include "tests/game/game_fixtures.h"
#include "tests/jam/jam_builder.h"
#include "tests/support/child_process.h"
#include "tests/support/reachable_path.h"

namespace kelvo::testing {
namespace {

using testing::ChildConditions;
using testing::ChildResult;
using testing::RunChild;

// Runs the built command line programs as real child processes and compares exit code, output,
// error text and the files left behind with exact expectations. Each test lays out temporary
// folders, describes the hostile condition in a ChildConditions and hands it to RunChild, directly
// or through RunWith, which adds a working folder and environment variables. A test that runs
// several programs over the same files depends on their order, because one run's result is the
// next one's input unless the files are written afresh between them. File contents are compared as
// well as messages, since the exporter returns 0 even when an export fails.
const std::string CliProgram = testing::ReachablePath(KELVO_CLI_PROGRAM);
const std::string ExporterProgram = testing::ReachablePath(KELVOEXP_PROGRAM);
const std::string JamProgram = testing::ReachablePath(KELVO_JAM_PROGRAM);
const std::string RunnerProgram = testing::ReachablePath(KELVO_DOSBOX_PROGRAM);
constexpr const char* CliOutputError =
    "kelvo-cli: write error on standard output: No space left on device\n";
constexpr const char* ExporterOutputError =
    "kelvoexp: write error on standard output: No space left on device\n";
// Beyond the first of the patch map's locations and below the last: the
// patch of gp2.exe begins and then fails.
constexpr std::uint64_t LimitInsideThePatchMap = 0x140000;

class Programs : public ::testing::Test {
protected:
    // Writes both files from scratch, so a second call in the middle of a test puts a patched or
    // half patched game back to its starting bytes.
    void MakeGame() {
        MakeExecutable(Exe(), VersionAt(1));
        WriteWholeFile(Sav(), ValidOptionsImage());
    }
    // A gp2.exe of no supported version.
    void MakeUnsupportedGame() {
        WriteWholeFile(Exe(), PatternBytes(4096, 3));
        WriteWholeFile(Sav(), ValidOptionsImage());
    }
    // The settings go into the work folder, not the game folder, so the tests that list the game
    // folder see nothing but the game's own files.
    std::string SampleFile() {
        const std::string path = work.File("sample.kvd");
        EXPECT_TRUE(formats::SaveSettingsFile(path, SampleDocument()).Ok());
        return path;
    }
    std::string Exe() const { return game.File("gp2.exe"); }
    std::string Sav() const { return game.File("f1gstate.sav"); }

    // Two folders, so that an unexpected file in one of them can be told from the files the test
    // put there itself.
    TempFolder game;
    TempFolder work;
};

// A newly opened file gets the lowest free descriptor number. With 2 closed, the first file a
// careless program opens becomes descriptor 2, and its next error message is written into that
// file.
TEST_F(Programs, no_file_the_cli_opens_takes_a_closed_standard_descriptor) {
    // The unsupported version makes the export fail with a message, and that message is what could
    // land in gp2.exe. A successful export would change the file by itself and hide the damage.
    MakeUnsupportedGame();
    const std::string settings = SampleFile();
    const Bytes executable = ReadWholeFile(Exe());
    // Each descriptor is closed alone and then all three together, because the number a file would
    // receive depends on which ones are free.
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
    // An exit code of 0 alone proves little here, as the exporter also returns it after failures;
    // the comparison of the files below is the real check.
    EXPECT_EQ(run.ExitCode, 0);

    // The same export with every descriptor open gives the same files.
    const Bytes sav = ReadWholeFile(Sav());
    // Both results are read before MakeGame overwrites them.
    const Bytes exe = ReadWholeFile(Exe());
    // The second export has to start from the same bytes as the first, not from files that are
    // already patched.
    MakeGame();
    const ChildResult open =
        RunChild({ExporterProgram, settings, game.Path(), "/NoCarJam", "/NoOtherJam"});
    // These lines show that the open run really updated both files. Without them, two exports that
    // did nothing would also compare equal.
    EXPECT_EQ(open.Out,
              "Version: US English Version 1.0b\nf1gstate.sav updated.\ngp2.exe updated.\n");
    EXPECT_EQ(ReadWholeFile(Sav()), sav);
    EXPECT_EQ(ReadWholeFile(Exe()), exe);
}

// The two programs differ on purpose in the table: the CLI turns lost output into exit code 1,
// while the exporter keeps 0 and only says so on standard error.
TEST_F(Programs, output_that_cannot_be_written_is_an_error_of_the_cli_and_said_by_the_exporter) {
    MakeGame();
    struct Case {
        std::vector<std::string> Argv;
        int ExitCode;
        const char* Err;
    };
    // The error texts are compared whole, so a second message or a different reason fails the
    // case. The file missing.kvd is never created: the exporter's own complaint about it is lost
    // on the full device, and only the write error is left.
    const Case cases[] = {
        {{CliProgram, "--help"}, 1, CliOutputError},
        {{CliProgram, "--version"}, 1, CliOutputError},
        {{CliProgram, "version", game.Path()}, 1, CliOutputError},
        {{ExporterProgram}, 0, ExporterOutputError},
        {{ExporterProgram, work.File("missing.kvd"), game.Path()}, 0, ExporterOutputError},
    };
    for (const Case& c : cases) {
        ChildConditions conditions;
        // Opening /dev/full succeeds, but writing to it fails with ENOSPC, the error whose text is
        // "No space left on device".
        conditions.StandardOutputFile = "/dev/full";
        const ChildResult run = RunChild(c.Argv, conditions);
        EXPECT_TRUE(run.Exited) << c.Argv.back();
        EXPECT_EQ(run.ExitCode, c.ExitCode) << c.Argv.back();
        EXPECT_EQ(run.Err, c.Err) << c.Argv.back();
    }
}

// One target does not exist yet and the other does, so the test covers both a file left half made
// and an old file destroyed by a failed save.
TEST_F(Programs, a_write_beyond_the_file_size_limit_is_reported_and_changes_nothing) {
    const std::string fresh = work.File("fresh.kvd");
    const std::string existing = work.File("existing.kvt");
    // Made without a limit, so there is a complete file to lose; the rest of the test is
    // meaningless without it, hence ASSERT.
    ASSERT_EQ(RunChild({CliProgram, "new", existing}).ExitCode, 0);
    const Bytes before = ReadWholeFile(existing);
    for (const std::string& target : {fresh, existing}) {
        ChildConditions conditions;
        // The limit is in bytes for any file the child writes. Crossing it raises SIGXFSZ, which
        // kills a process by default; one that ignores the signal gets EFBIG from the write
        // instead, "File too large".
        conditions.FileSizeLimit = 1024;
        const ChildResult run = RunChild({CliProgram, "new", target}, conditions);
        EXPECT_TRUE(run.Exited) << "killed by signal " << run.Signal;
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_EQ(run.Err, target + ": File too large\n");
    }
    EXPECT_EQ(ReadWholeFile(existing), before);
    // Neither fresh.kvd nor a temporary file beside the targets may remain.
    EXPECT_EQ(work.Entries(), std::vector<std::string>{"existing.kvt"});
}

TEST_F(Programs, an_interrupted_patch_of_the_executable_says_that_exporting_again_repairs_it) {
    MakeGame();
    const std::string settings = SampleFile();
    ChildConditions limited;
    // 0x140000 is 1310720 bytes: writes below that offset in gp2.exe succeed and a write beyond it
    // fails, which leaves the file partly patched.
    limited.FileSizeLimit = LimitInsideThePatchMap;

    const ChildResult cli = RunChild({CliProgram, "export", settings, game.Path()}, limited);
    EXPECT_TRUE(cli.Exited) << "killed by signal " << cli.Signal;
    EXPECT_EQ(cli.ExitCode, 1);
    EXPECT_EQ(
        cli.Err,
        "Cannot access gp2.exe.\ngp2.exe may be partly updated: exporting again repairs it.\n");

    // The CLI run has left gp2.exe partly patched, so the exporter gets a fresh one and meets the
    // same failure from the same start.
    MakeGame();
    limited.Folder = work.Path();
    const ChildResult exporter =
        RunChild({ExporterProgram, settings, game.Path(), "/NoCarJam", "/NoOtherJam"}, limited);
    EXPECT_TRUE(exporter.Exited) << "killed by signal " << exporter.Signal;
    // The failure shows only in the output, where the line for f1gstate.sav still reports success,
    // as that file is written before the limit is met.
    EXPECT_EQ(exporter.ExitCode, 0);
    EXPECT_EQ(exporter.Out,
              "Version: US English Version 1.0b\nf1gstate.sav updated.\nCannot access gp2.exe.\n"
              "gp2.exe may be partly updated: exporting again repairs it.\n");

    // Exporting again without the limit gives what one whole export gives.
    ASSERT_EQ(RunChild({CliProgram, "export", settings, game.Path()}).ExitCode, 0);
    // This file went through an interrupted export and then a whole one. It is compared with an
    // export onto an untouched game, so bytes left over from the interruption would show.
    const Bytes repaired = ReadWholeFile(Exe());
    MakeGame();
    ASSERT_EQ(RunChild({CliProgram, "export", settings, game.Path()}).ExitCode, 0);
    EXPECT_EQ(ReadWholeFile(Exe()), repaired);
}

// Variables of this process for the length of one run: a child gets the
// environment it is started with.
class ScopedVariables {
public:
    // Sets each variable and remembers its former value, or nullopt when it was not set, so that
    // the destructor can tell an unset variable from an empty one.
    explicit ScopedVariables(const std::vector<std::pair<std::string, std::string>>& variables) {
        for (const auto& [name, value] : variables) {
            const char* old = std::getenv(name.c_str());
            // The old value is copied into a string before setenv runs, because the pointer from
            // getenv may become invalid once the variable changes.
            kept_.emplace_back(name,
                               old != nullptr ? std::optional<std::string>(old) : std::nullopt);
            ::setenv(name.c_str(), value.c_str(), 1);
        }
    }
    // Puts the former values back, and removes the variables that did not exist before.
    ~ScopedVariables() {
        for (const auto& [name, old] : kept_)
            old ? ::setenv(name.c_str(), old->c_str(), 1) : ::unsetenv(name.c_str());
    }
    // A copy would restore the same variables a second time, perhaps after a later scope had set
    // them anew.
    ScopedVariables(const ScopedVariables&) = delete;
    ScopedVariables& operator=(const ScopedVariables&) = delete;

private:
    // Name and former value, in the order in which the variables were set.
    std::vector<std::pair<std::string, std::optional<std::string>>> kept_;
};

using Variables = std::vector<std::pair<std::string, std::string>>;

// A gamejams folder with a JAM and gp2jam.exe, a bitmap beside it, and an
// emulator for the DOS runner that does what DOSBox and gp2jam.exe would:
// the JAM written from the bitmap copied to D:, the tool's lines in
// OUT.TXT, its errorlevel in STATUS.TXT. The runner's scratch folders go to
// a folder of the test's own, which must be empty afterwards.
class EveryProgram : public ::testing::Test {
protected:
    // The members are complete before the body runs, so jam_ and picture_ can be written out here.
    // The tool is stored as GP2JAM.EXE while the tests ask for gp2jam.exe, so the runner has to
    // find it regardless of case.
    EveryProgram()
        : gamejams_(folder_.File("gamejams")),
          scratch_(folder_.File("scratch")),
          emulator_(folder_.File("fake-dosbox")) {
        std::filesystem::create_directories(gamejams_);
        std::filesystem::create_directories(scratch_);
        WriteWholeFile(Jam(), jam_);
        WriteWholeFile(gamejams_ + "/GP2JAM.EXE", {'M', 'Z'});
        WriteWholeFile(Bitmap(), picture_);
        // The script takes its two folders from the mount commands among its arguments: from mount
        // c "/tmp/x" it strips the words and the quotes and keeps /tmp/x. It copies the bitmap
        // unchanged over williams.jam, so after a run the JAM must equal picture_. OUT.TXT gets
        // DOS line ends, whereas the tests expect plain newlines from the runner.
        WriteWholeFile(emulator_, Text(R"(#!/bin/sh
for a in "$@"; do
  case $a in
    'mount c '*) c=${a#mount c \"}; c=${c%\"} ;;
    'mount d '*) d=${a#mount d \"}; d=${d%\"} ;;
  esac
done
cp "$d/IN.BMP" "$c/williams.jam" || exit 1
printf 'GP2JAM V2.0\r\nwilliams.jam written\r\n' >"$d/OUT.TXT"
echo "0 " >"$d/STATUS.TXT"
)"));
        ::chmod(emulator_.c_str(), 0755);
    }

    static Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }
    std::string Jam() const { return gamejams_ + "/williams.jam"; }
    std::string Bitmap() const { return folder_.File("car1.bmp"); }
    // Sorted, because a directory is iterated in no particular order and the result is compared
    // with fixed lists. Subfolders are listed by name but not entered.
    std::vector<std::string> Entries(const std::string& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The bitmap that kelvo-jam should make, computed in this process from jam_ and not from the
    // file, so it stays right after a program has overwritten the JAM.
    Bytes MadeBitmap() const {
        const pictures::JamBitmap made = pictures::JamToBitmap(ReadJam(jam_));
        return Bytes(made.Bitmap.Bytes().begin(), made.Bitmap.Bytes().end());
    }
    // The runner takes the system's tools from PATH; every program of Kelvo
    // a test starts is named by its path, so none is looked up there.
    Variables RunnerVariables() const {
        // TMPDIR points at scratch_, which is how the tests can see whether the runner removed its
        // temporary folders.
        return {{"PATH", "/usr/bin:/bin"}, {"KELVO_DOSBOX", emulator_}, {"TMPDIR", scratch_}};
    }
    // The bitmap is named by its full path, the JAM relative to the working folder, so this has to
    // run in the gamejams folder.
    std::vector<std::string> RunnerArguments() const {
        return {RunnerProgram, "/c", "gp2jam.exe", "-b" + Bitmap(), "-jwilliams.jam", "/y"};
    }

    static JamLayout Layout() {
        JamLayout layout;
        layout.Rows = 8;
        layout.Entries = {EntryLayout{16, 2, 32, 4, 4}, EntryLayout{0, 6, 256, 2, 3}};
        return layout;
    }

    // The order of these members matters: the paths are built from folder_, and picture_ copies
    // the bytes of bitmap_, so each has to come after what it uses.
    TempFolder folder_;
    std::string gamejams_;
    std::string scratch_;
    std::string emulator_;
    Bytes jam_ = JamFileBytes(Layout());
    pictures::BmpImage bitmap_ = ToolBitmap(8, 20);
    Bytes picture_ = Bytes(bitmap_.Bytes().begin(), bitmap_.Bytes().end());
};

// One program start. Name appears only in failure messages; Environment is added to this process's
// variables for the run.
struct Invocation {
    std::string Name;
    std::vector<std::string> Argv;
    Variables Environment;
};

// Runs the program in the given folder. The conditions are taken by value, so setting Folder does
// not reach the caller's copy.
ChildResult RunWith(const Invocation& run, ChildConditions conditions, const std::string& folder) {
    // It needs a name: an unnamed temporary would restore the environment at the end of this
    // statement, before the child starts. RunChild waits for the child, so the variables hold for
    // the whole run.
    const ScopedVariables variables(run.Environment);
    conditions.Folder = folder;
    return RunChild(run.Argv, conditions);
}

TEST_F(EveryProgram, says_when_its_standard_output_cannot_be_written_and_fails) {
    const std::string jamFull =
        "kelvo-jam: write error on standard output: No space left on device\n";
    struct Case {
        Invocation What;
        int ExitCode;
        std::string Err;
    };
    // Order matters: kelvo-jam reads the JAM to make made.bmp before the relaying run replaces
    // that JAM with the emulator's copy of the bitmap. The runner reports with 125, and its first
    // error line comes from the system tool whose write failed.
    std::vector<Case> cases = {
        {{"kelvo-jam --help", {JamProgram, "--help"}, {}}, 1, jamFull},
        {{"kelvo-jam --version", {JamProgram, "--version"}, {}}, 1, jamFull},
        {{"kelvo-jam making a bitmap", {JamProgram, "-jwilliams.jam", "-bmade.bmp"}, {}},
         1,
         jamFull},
        {{"kelvo-dosbox --help", {RunnerProgram, "--help"}, RunnerVariables()},
         125,
         "cat: write error: No space left on device\n"
         "kelvo-dosbox: write error on standard output\n"},
        {{"kelvo-dosbox --version", {RunnerProgram, "--version"}, RunnerVariables()},
         125,
         "cat: write error: No space left on device\n"
         "kelvo-dosbox: write error on standard output\n"},
        {{"kelvo-dosbox relaying gp2jam.exe", RunnerArguments(), RunnerVariables()},
         125,
         "tr: write error: No space left on device\n"
         "kelvo-dosbox: write error on standard output\n"},
    };
#ifdef KELVO_PROGRAM
    const std::string editor = testing::ReachablePath(KELVO_PROGRAM);
    const std::string editorFull =
        "kelvo: write error on standard output: No space left on device\n";
    cases.push_back({{"kelvo --help", {editor, "--help"}, {}}, 1, editorFull});
    cases.push_back({{"kelvo --version", {editor, "--version"}, {}}, 1, editorFull});
#endif
    for (const Case& c : cases) {
        ChildConditions conditions;
        conditions.StandardOutputFile = "/dev/full";
        const ChildResult run = RunWith(c.What, conditions, gamejams_);
        EXPECT_TRUE(run.Exited) << c.What.Name << ": killed by signal " << run.Signal;
        EXPECT_EQ(run.ExitCode, c.ExitCode) << c.What.Name;
        EXPECT_EQ(run.Err, c.Err) << c.What.Name;
    }
    // What was converted stays converted; only its report is lost.
    EXPECT_EQ(ReadWholeFile(gamejams_ + "/made.bmp"), MadeBitmap());
    // The emulator copies the bitmap as it is, so equality with picture_ shows that the runner
    // brought the result back although it could not print the report.
    EXPECT_EQ(ReadWholeFile(Jam()), picture_) << "the runner's emulator wrote the JAM";
    EXPECT_TRUE(Entries(scratch_).empty()) << "the runner left a scratch folder";
}

// Two programs share the full device here, the exporter and the converter it starts, and each has
// to report its own loss.
TEST_F(EveryProgram, the_exporter_says_with_the_real_reason_that_its_lines_were_lost) {
    const std::string game = folder_.File("game");
    std::filesystem::create_directories(game);
    // After the move gamejams_ and Jam() name a path that no longer exists, so the JAM is
    // addressed through game from here on. Bitmap() lies outside the moved folder and stays valid.
    std::filesystem::rename(gamejams_, game + "/gamejams");
    MakeExecutable(game + "/gp2.exe", VersionAt(1));
    WriteWholeFile(game + "/f1gstate.sav", ValidOptionsImage());
    SettingsDocument doc{};
    // A single car bitmap gives a single conversion, and so one error line from kelvo-jam.
    doc.CarBitmaps[0].SetText(Bitmap());
    WriteWholeFile(folder_.File("season.kvd"), formats::WriteCurrentLayout(doc));

    // The exporter writes its lines out before each conversion it starts,
    // so its write fails long before the end; kelvo-jam, the interpreter,
    // writes to the same full device.
    ChildConditions conditions;
    conditions.StandardOutputFile = "/dev/full";
    // The settings file and the game folder are relative names, resolved in folder_. COMSPEC names
    // the interpreter the exporter starts for its conversions, here kelvo-jam.
    const ChildResult run = RunWith({"kelvoexp",
                                     {ExporterProgram, "season.kvd", "game", "/noOtherJam"},
                                     {{"COMSPEC", JamProgram}}},
                                    conditions, folder_.Path());
    EXPECT_TRUE(run.Exited) << "killed by signal " << run.Signal;
    EXPECT_EQ(run.ExitCode, 0);
    // The exact order is checked: the converter's line comes first, since the exporter speaks up
    // only after the conversion.
    EXPECT_EQ(run.Err, "kelvo-jam: write error on standard output: No space left on device\n" +
                           std::string(ExporterOutputError));
    // Losing the messages must not cost the work: the JAM equals one repainted in this process
    // from the same JAM and bitmap.
    EXPECT_EQ(ReadWholeFile(game + "/gamejams/williams.jam"),
              pictures::RepaintJam(ReadJam(jam_), bitmap_).Value().Jam.FileBytes());
}

// Each program runs once for each set of closed descriptors. Check inspects the files and then
// undoes the run, so every run starts from the same folder; it is null for programs that only
// print.
TEST_F(EveryProgram, does_its_work_with_its_standard_streams_closed_and_no_file_gets_its_messages) {
    struct Case {
        Invocation What;
        std::string Out;
        std::function<void(const std::string& name)> Check;
    };
    std::vector<Case> cases = {
        {{"kelvo-jam making a bitmap", {JamProgram, "-jwilliams.jam", "-bmade.bmp"}, {}},
         "made.bmp made from williams.jam\n",
         [this](const std::string& name) {
             // The listing is exact, so a file created by mistake in the folder fails the test as
             // much as a missing bitmap does.
             EXPECT_EQ(Entries(gamejams_),
                       (std::vector<std::string>{"GP2JAM.EXE", "made.bmp", "williams.jam"}))
                 << name;
             EXPECT_EQ(ReadWholeFile(gamejams_ + "/made.bmp"), MadeBitmap()) << name;
             // Removed so that the next run has to make the bitmap again and cannot pass with the
             // old one.
             std::filesystem::remove(gamejams_ + "/made.bmp");
         }},
        {{"kelvo-dosbox", RunnerArguments(), RunnerVariables()},
         "GP2JAM V2.0\nwilliams.jam written\n",
         [this](const std::string& name) {
             EXPECT_EQ(Entries(gamejams_), (std::vector<std::string>{"GP2JAM.EXE", "williams.jam"}))
                 << name;
             EXPECT_EQ(ReadWholeFile(Jam()), picture_) << name;
             EXPECT_TRUE(Entries(scratch_).empty()) << name << ": a scratch folder left";
             // The emulator has replaced the JAM with the bitmap's bytes; the original goes back
             // for the next run.
             WriteWholeFile(Jam(), jam_);
         }},
        {{"kelvo-dosbox --version", {RunnerProgram, "--version"}, RunnerVariables()},
         "kelvo-dosbox 2.12\n",
         nullptr},
    };
#ifdef KELVO_PROGRAM
    const std::string editor = testing::ReachablePath(KELVO_PROGRAM);
    cases.push_back({{"kelvo --version", {editor, "--version"}, {}}, "kelvo 2.12\n", nullptr});
    // Qt's own options are taken as every Qt program takes them.
    cases.push_back({{"kelvo -platform offscreen -reverse --version",
                      {editor, "-platform", "offscreen", "-reverse", "--version"},
                      {}},
                     "kelvo 2.12\n",
                     nullptr});
#endif
    const std::vector<std::vector<int>> closedSets = {{0}, {1}, {2}, {0, 1, 2}};
    for (const Case& c : cases) {
        for (const std::vector<int>& closed : closedSets) {
            const auto isClosed = [&](int fd) {
                return std::find(closed.begin(), closed.end(), fd) != closed.end();
            };
            // Gives, for example, "kelvo-dosbox, closed: 0 1 2", which tells the combinations
            // apart in a failure message.
            std::string name = c.What.Name + ", closed:";
            for (const int fd : closed) name += " " + std::to_string(fd);
            ChildConditions conditions;
            conditions.ClosedDescriptors = closed;
            const ChildResult run = RunWith(c.What, conditions, gamejams_);
            EXPECT_EQ(run.ExitCode, 0) << name << ": " << run.Err;
            // With 1 closed nothing can reach the capture file, so the output must be empty; with
            // only 0 or 2 closed it must be complete.
            EXPECT_EQ(run.Out, isClosed(1) ? "" : c.Out) << name;
            EXPECT_EQ(run.Err, "") << name;
            // An empty std::function throws when called, so the cases without a check are skipped.
            if (c.Check) c.Check(name);
        }
    }
}

// Each case fails at a different step, a new file, an overwritten one, the undo journal and the
// runner's batch file, and after each the folder must be as it was.
TEST_F(EveryProgram, a_write_beyond_the_file_size_limit_is_reported_and_changes_nothing) {
    // A bitmap of the runner's that is small enough to be copied, so that
    // the batch file it writes is the first thing beyond the limit.
    const std::string small = folder_.File("small.bmp");
    WriteWholeFile(small, Bytes(300, 'b'));
    // Holds picture_, not the bitmap kelvo-jam would make, so even a successful overwrite would be
    // noticed.
    WriteWholeFile(gamejams_ + "/old.bmp", picture_);
    struct Case {
        Invocation What;
        int ExitCode;
        std::string Err;  // the start of it, when the rest names a scratch file
    };
    // Two expected texts stop short, before a path that is not fixed in advance. In the repainting
    // case the journal cannot be written, and the JAM must then still be untouched.
    const Case cases[] = {
        {{"kelvo-jam making a new bitmap", {JamProgram, "-jwilliams.jam", "-bnew.bmp"}, {}},
         1,
         "kelvo-jam: cannot write new.bmp: File too large\n"},
        {{"kelvo-jam writing over a bitmap", {JamProgram, "-jwilliams.jam", "-bold.bmp", "/y"}, {}},
         1,
         "kelvo-jam: cannot write old.bmp: File too large\n"},
        {{"kelvo-jam repainting the JAM", {JamProgram, "-b../car1.bmp", "-jwilliams.jam"}, {}},
         1,
         "kelvo-jam: Cannot keep the undo journal in "},
        {{"kelvo-dosbox",
          {RunnerProgram, "/c", "gp2jam.exe", "-b" + small, "-jwilliams.jam", "/y"},
          RunnerVariables()},
         125,
         "cat: write error: File too large\nkelvo-dosbox: cannot write " + scratch_ + "/"},
    };
    for (const Case& c : cases) {
        ChildConditions conditions;
        conditions.FileSizeLimit = 1024;
        const ChildResult run = RunWith(c.What, conditions, gamejams_);
        EXPECT_TRUE(run.Exited) << c.What.Name << ": killed by signal " << run.Signal;
        EXPECT_EQ(run.ExitCode, c.ExitCode) << c.What.Name;
        // Compares only as many characters as are expected, so the path that follows in the
        // shortened cases is ignored; the full text is added to the failure message.
        EXPECT_EQ(run.Err.substr(0, c.Err.size()), c.Err) << c.What.Name << ": " << run.Err;
        // The setup's three files and nothing else: new.bmp must not exist, not even in part.
        EXPECT_EQ(Entries(gamejams_),
                  (std::vector<std::string>{"GP2JAM.EXE", "old.bmp", "williams.jam"}))
            << c.What.Name;
        EXPECT_EQ(ReadWholeFile(gamejams_ + "/old.bmp"), picture_) << c.What.Name;
        EXPECT_EQ(ReadWholeFile(Jam()), jam_) << c.What.Name;
        EXPECT_TRUE(Entries(scratch_).empty()) << c.What.Name << ": a scratch folder left";
    }
}

#ifdef KELVO_PROGRAM
TEST(Editor, its_help_names_the_settings_file_and_a_second_file_is_refused) {
    const std::string editor = testing::ReachablePath(KELVO_PROGRAM);
    // The style option and its value belong to Qt; they must not be mistaken for a settings file.
    const ChildResult help = RunChild({editor, "-style", "fusion", "--help"});
    EXPECT_EQ(help.ExitCode, 0);
    // A search with rfind from position 0 can match only at the start, so this asks whether the
    // output begins with the usage line and lets the rest of the help vary.
    EXPECT_EQ(help.Out.rfind("Usage: kelvo [--config FILE] [SETTINGS-FILE]\n", 0), 0u) << help.Out;
    const ChildResult two = RunChild({editor, "a.kvd", "b.kvd"});
    // Wrong usage gives 2, with the reason on standard error and nothing on standard output.
    EXPECT_EQ(two.ExitCode, 2);
    EXPECT_EQ(two.Err.rfind("kelvo: Unexpected argument: b.kvd\n", 0), 0u) << two.Err;
    EXPECT_EQ(two.Out, "");
}
#endif

// The editor looks for kelvo-jam and kelvo-dosbox beside itself before PATH,
// as they are installed; a build that puts the programs into folders of
// their own leaves the editor started from it without either.
TEST(BuiltPrograms, lie_in_one_folder_where_the_editor_finds_the_converter_and_the_runner) {
    std::vector<std::string> programs = {CliProgram, ExporterProgram, JamProgram, RunnerProgram};
#ifdef KELVO_PROGRAM
    programs.push_back(testing::ReachablePath(KELVO_PROGRAM));
#endif
    // The first program's folder is the yardstick for the others.
    const std::filesystem::path folder = std::filesystem::path(programs.front()).parent_path();
    for (const std::string& program : programs) {
        EXPECT_EQ(std::filesystem::path(program).parent_path(), folder) << program;
    }
    // The comparison above covers the paths the build supplied; this one asks for the two names
    // the editor looks up, and that they can be executed.
    for (const char* name : {"kelvo-jam", "kelvo-dosbox"}) {
        EXPECT_EQ(::access((folder / name).c_str(), X_OK), 0) << name << " is not in " << folder;
    }
}

}  // namespace
}  // namespace kelvo::testing
