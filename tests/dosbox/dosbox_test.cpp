// SPDX-License-Identifier: GPL-3.0-or-later
// The DOS runner kelvo-dosbox, and texture conversions that really run
// under DOSBox: kelvoexp with COMSPEC set to the runner and the Gp2jam
// Manager's Run with the runner configured, on a game whose folders are
// upper case. The gp2jam.exe here is a stand-in assembled with nasm when
// the tests run: it writes the JAM file named by -j with the bytes of the
// bitmap named by -b and appends its command tail to TAIL.TXT; its failing
// variant records its tail and ends with errorlevel 3, its never-ending
// variant records its tail and runs until it is stopped.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "artwork/jam_manager_dialog.h"
#include "document/settings_document.h"
#include "formats/binary_settings_file.h"
#include "platform/files.h"
#include "platform/process.h"
#include "tests/gui/gui_environment.h"
#include "tests/gui/scripted_interaction.h"
#include "tests/support/reachable_path.h"

namespace kelvo::testing {
namespace {

// Runner points into the buffer of this string, so the string has to stay unchanged and be defined
// first. Objects of one source file are initialised from top to bottom, which gives that order.
const std::string RunnerPath = ReachablePath(KELVO_DOSBOX_PROGRAM);
const char* const Runner = RunnerPath.c_str();
constexpr qint64 UsEnglishNameOffset = 0x568B3D;

std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A file that cannot be opened reads as empty, just like a file of no bytes. Tails, ProcessNaming
// and ProcessGone build on that: a log not yet written or a process that has gone needs no
// handling of its own.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE leaves only this helper, so after a failed open the test goes on with the failure
// recorded. The bytes are on disk when the helper returns, because the destructor of QFile closes
// the file.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

void MakeExecutable(const QString& path) {
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The entry of the folder whose name is `name` in any letter case.
QString FindIgnoringCase(const QString& folder, const QString& name) {
    // The lookup compares names without regard to letter case, since DOS may store williams.jam as
    // WILLIAMS.JAM. Callers read and remove files through the result, and an empty string means
    // there is no such file.
    const auto found =
        files::FindEntryIgnoringCase(Bytes(folder), Bytes(name), files::EntryKind::File);
    return found ? QFile::decodeName(QByteArray::fromStdString(*found)) : QString();
}

// Status stays empty when process::RunAndWait reports no exit status. An empty optional equals no
// number, so EXPECT_EQ against a status fails then instead of passing by chance.
struct Outcome {
    std::optional<int> Status;
    QByteArray Errors;
};

// The shell's arguments that run a command in a folder with some variables
// set, its standard error kept in a file; the command takes the shell's
// place, and an argument vector is kept throughout.
std::vector<std::string> InFolder(const QString& folder, const QString& errors,
                                  const QStringList& variables, const QStringList& command) {
    // The word after the script becomes $0, the folder $1 and the error file $2; after the shift
    // only variables and command remain. With variable A=1 and command "run /c" the shell ends in
    // "exec env A=1 run /c". Both the shell and env give way by exec, so the exit status and any
    // signal belong to the command itself. Status 99 marks a failed cd, apart from the 125 and 127
    // the runner is tested for.
    std::vector<std::string> arguments = {
        "-c", "cd \"$1\" || exit 99; err=$2; shift 2; exec env \"$@\" 2>\"$err\"", "sh",
        Bytes(folder), Bytes(errors)};
    // Variables must come before the command: env takes words holding an equals sign as settings
    // up to the first word without one, and runs that word.
    for (const QString& item : variables + command) arguments.push_back(Bytes(item));
    return arguments;
}

Outcome RunIn(const QString& folder, const QStringList& variables, const QStringList& command) {
    // The scratch folder is removed when this function returns, so the error text has to be read
    // into the outcome before that.
    QTemporaryDir scratch;
    const QString errors = QDir(scratch.path()).filePath(QStringLiteral("errors"));
    Outcome outcome;
    outcome.Status = process::RunAndWait("/bin/sh", InFolder(folder, errors, variables, command));
    outcome.Errors = ReadFile(errors);
    return outcome;
}

// As RunIn, in the background and in a process group of its own, as the
// Gp2jam Manager starts the runner.
Result<process::ChildProcess> StartIn(const QString& folder, const QString& errors,
                                      const QStringList& variables, const QStringList& command) {
    // The child may still be running when this returns, so the caller supplies an error file that
    // outlives the call and can read it while waiting.
    return process::ChildProcess::Start("/bin/sh", InFolder(folder, errors, variables, command),
                                        {"", true});
}

// Looks about every 20 ms, and QTest::qWait serves Qt events in between. The last call of done()
// decides the result, so a condition that comes true during the final pause still counts.
bool WaitUntil(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds) QTest::qWait(20);
    return done();
}

// Whether a process whose command line names `text` runs.
bool ProcessNaming(const QString& text) {
    // The listing also holds entries that are not process numbers. Where such an entry has no
    // cmdline, ReadFile gives empty bytes, which cannot contain the text.
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        // The arguments in cmdline are separated by zero bytes, so the text is found only within a
        // single argument and not across two.
        if (ReadFile(QStringLiteral("/proc/%1/cmdline").arg(pid)).contains(QFile::encodeName(text)))
            return true;
    }
    return false;
}

// A process that has ended, or is only left to be collected.
bool ProcessGone(const QByteArray& pid) {
    // The state letter follows the program name in brackets, so a killed process whose parent has
    // not yet waited for it reads like "123 (sleep) Z 1". The number must not be empty: the path
    // would then lead to the system-wide /proc/stat, which is not empty and would look like a
    // running process.
    const QByteArray stat = ReadFile(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid)));
    return stat.isEmpty() || stat.contains(") Z");
}

// A folder for the test: a game whose folders are upper case, a start
// folder, a folder of art, and a private home that must stay empty.
class DosRunnerTest : public ::testing::Test {
protected:
    // HOME is set for the whole test process and inherited by the programs it starts. Each test
    // points it at its own empty folder, so anything written there during the test comes from the
    // programs under test.
    void SetUp() override {
        QDir root(folder.path());
        for (const char* name : {"GP2/GAMEJAMS", "Start", "My Art", "Home", "Tools"}) {
            root.mkpath(QString::fromLatin1(name));
        }
        gamejams = PathIn(QStringLiteral("GP2/GAMEJAMS"));
        home = PathIn(QStringLiteral("Home"));
        qputenv("HOME", QFile::encodeName(home));
    }

    QString PathIn(const QString& name) const { return QDir(folder.path()).filePath(name); }

    // A bitmap-like file with bytes of its own.
    QString Bitmap(const QString& name, char fill) const {
        // The fill letter sets both content and length, so a mix-up between two conversions shows.
        // With 'c', code 99, the file has 2 + 399 = 401 bytes; with 'w', code 119, it has 421. The
        // folder in the name must already exist.
        const QString path = PathIn(name);
        QByteArray bytes("BM");
        bytes.append(QByteArray(300 + fill, fill));
        WriteFile(path, bytes);
        return path;
    }

    QTemporaryDir folder;
    QString gamejams;
    QString home;
};

// No gp2jam.exe exists in either folder during the table, so a call that passes the argument
// checks ends with 127. A case that gives 125 therefore also proves that the arguments are looked
// at before the program is searched for.
TEST_F(DosRunnerTest, wrong_calls_and_missing_pieces_end_with_a_message_before_dosbox_is_needed) {
    const QString bitmap = Bitmap(QStringLiteral("My Art/Car.bmp"), 'c');
    struct Case {
        const char* Name;
        QStringList Variables;
        QStringList Arguments;
        int Status;
        const char* Says;
    };
    const Case cases[] = {
        {"too few arguments", {}, {QStringLiteral("/c")}, 125, "Usage:"},
        {"not gp2jam",
         {},
         {"/c", "format.com", "-b" + bitmap, "-jwilliams.jam", "/y"},
         125,
         "gp2jam.exe only"},
        {"a jam outside gamejams",
         {},
         {"/c", "gp2jam.exe", "-b" + bitmap, "-j../williams.jam", "/y"},
         125,
         "not a DOS file name"},
        {"a jam name with a blank",
         {},
         {"/c", "gp2jam.exe", "-b" + bitmap, "-jwill iams.jam", "/y"},
         125,
         "not a DOS file name"},
        {"a missing bitmap",
         {},
         {"/c", "gp2jam.exe", "-b/no/such.bmp", "-jwilliams.jam", "/y"},
         125,
         "no bitmap"},
        {"no gp2jam.exe in gamejams",
         {},
         {"/c", "gp2jam.exe", "-b" + bitmap, "-jwilliams.jam", "/y"},
         127,
         "no gp2jam.exe in"},
        {"no gp2jam.exe in GP2JAM_DIR",
         {"GP2JAM_DIR=" + PathIn(QStringLiteral("Tools"))},
         {"/c", "gp2jam.exe", "-b" + bitmap, "-jwilliams.jam", "/y"},
         127,
         "no gp2jam.exe in"},
    };
    for (const Case& c : cases) {
        const Outcome outcome =
            RunIn(gamejams, c.Variables, QStringList{QString::fromLatin1(Runner)} + c.Arguments);
        EXPECT_EQ(outcome.Status, c.Status) << c.Name;
        EXPECT_TRUE(outcome.Errors.contains(c.Says))
            << c.Name << ": " << outcome.Errors.toStdString();
    }

    // Two bytes are enough, since the file only has to be found and is not run. With the program
    // in place the next thing missing is DOSBox itself, named here by a command that does not
    // exist.
    WriteFile(gamejams + QStringLiteral("/GP2JAM.EXE"), "MZ");
    const Outcome noDosbox =
        RunIn(gamejams, {QStringLiteral("KELVO_DOSBOX=kelvo-no-such-dosbox")},
              {Runner, "/c", "gp2jam.exe", "-b" + bitmap, "-jwilliams.jam", "/y"});
    EXPECT_EQ(noDosbox.Status, 127);
    EXPECT_TRUE(noDosbox.Errors.contains("kelvo-no-such-dosbox is not installed"))
        << noDosbox.Errors.toStdString();
    // One look at the end covers the table and the last call together, as they share the same
    // HOME. Hidden entries are listed too, so a dot folder would not go unnoticed.
    EXPECT_EQ(QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

// A DOSBox that only records how it was started and answers with the
// errorlevel the test chose, as the batch line would.
TEST_F(DosRunnerTest,
       dosbox_gets_a_home_and_configuration_of_its_own_headless_and_its_errorlevel_comes_back) {
    const QString fake = PathIn(QStringLiteral("Tools/fake-dosbox"));
    const QString log = PathIn(QStringLiteral("dosbox.log"));
    // The script logs its environment and arguments, then cuts the folder out of the argument of
    // the form mount d "folder". It ends with 1 unless RUN.BAT lies there, and otherwise leaves
    // the level in STATUS.TXT, where the runner picks it up. The log is opened with a single ">",
    // so each start replaces the record of the one before.
    WriteFile(
        fake,
        "#!/bin/sh\n"
        "{ printf '%s\\n' \"HOME=$HOME\" \"VIDEO=$SDL_VIDEODRIVER\" \"AUDIO=$SDL_AUDIODRIVER\";\n"
        "  for a in \"$@\"; do printf 'ARG=%s\\n' \"$a\"; done; } > '" +
            QFile::encodeName(log) +
            "'\n"
            "for a in \"$@\"; do case $a in 'mount d '*) d=${a#mount d \\\"}; d=${d%\\\"} ;; esac; "
            "done\n"
            "[ -f \"$d/RUN.BAT\" ] || exit 1\n"
            "echo \"$FAKE_LEVEL \" > \"$d/STATUS.TXT\"\n");
    MakeExecutable(fake);
    // The mixed case differs from the gp2jam.exe of the call, so the runner gets as far as DOSBox
    // only if it searches without regard to case.
    WriteFile(gamejams + QStringLiteral("/Gp2Jam.Exe"), "MZ");
    WriteFile(gamejams + QStringLiteral("/WILLIAMS.JAM"), "old");
    const QString bitmap = Bitmap(QStringLiteral("My Art/Williams FW16.BMP"), 'w');

    // Zero alone could also come from a runner that ignores the status file; 3 proves that the
    // level is really handed on. The log read below is that of the second pass.
    for (const int level : {0, 3}) {
        const Outcome outcome =
            RunIn(gamejams, {"KELVO_DOSBOX=" + fake, "FAKE_LEVEL=" + QString::number(level)},
                  {Runner, "/c", "gp2jam.exe", "-b" + bitmap, "-jwilliams.jam", "/y"});
        EXPECT_EQ(outcome.Status, level) << outcome.Errors.toStdString();
    }
    const QStringList lines = QString::fromLocal8Bit(ReadFile(log)).split(QLatin1Char('\n'));
    // Cuts off the five characters of "HOME=" from the first line of the log, leaving the folder
    // DOSBox was given.
    const QString dosboxHome = lines.value(0).mid(5);
    EXPECT_NE(dosboxHome, home);
    EXPECT_FALSE(dosboxHome.isEmpty());
    EXPECT_FALSE(QDir(dosboxHome).exists()) << "the scratch home is gone afterwards";
    EXPECT_EQ(lines.value(1), QStringLiteral("VIDEO=dummy"));
    EXPECT_EQ(lines.value(2), QStringLiteral("AUDIO=dummy"));
    EXPECT_EQ(lines.value(3), QStringLiteral("ARG=-conf"));
    // The mount is expected with symbolic links resolved, so the comparison needs the canonical
    // path; the temporary folder itself may be reached through a link.
    EXPECT_TRUE(
        lines.contains(QStringLiteral("ARG=mount c \"%1\"").arg(QDir(gamejams).canonicalPath())));
    EXPECT_TRUE(lines.contains(QStringLiteral("ARG=d:\\run.bat")));
    EXPECT_FALSE(lines.join(QLatin1Char(' ')).contains(QStringLiteral("mount e")))
        << "gp2jam.exe lies in C:";
    EXPECT_EQ(QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

// DOSBox loses a stop that reaches it while it starts. The runner then ends
// it by force, soon enough to remove its scratch folder and end by itself
// before whoever stops it gives up waiting (two seconds) and ends the whole
// group, the runner's clean-up with it.
TEST_F(DosRunnerTest, an_emulator_deaf_to_the_stop_is_ended_in_time_for_the_clean_up) {
    const QString deaf = PathIn(QStringLiteral("Tools/deaf-dosbox"));
    const QString started = PathIn(QStringLiteral("started"));
    // A signal ignored by the shell stays ignored after exec, so the sleep is deaf to SIGTERM as
    // well. It also keeps the shell's process number, which makes $$ the number of the emulator.
    // Writing to a second name and renaming it means the test cannot see the file before the
    // number is in it.
    WriteFile(deaf,
              "#!/bin/sh\n"
              "trap '' TERM\n"
              "echo $$ > \"$FAKE_STARTED.new\" && mv \"$FAKE_STARTED.new\" \"$FAKE_STARTED\"\n"
              "exec sleep 600\n");
    MakeExecutable(deaf);
    WriteFile(gamejams + QStringLiteral("/GP2JAM.EXE"), "MZ");
    const QString bitmap = Bitmap(QStringLiteral("My Art/Car.bmp"), 'c');
    const QString scratch = PathIn(QStringLiteral("Scratch"));
    QDir().mkpath(scratch);
    const QString errors = PathIn(QStringLiteral("errors"));
    auto child = StartIn(gamejams, errors,
                         {"KELVO_DOSBOX=" + deaf, "FAKE_STARTED=" + started, "TMPDIR=" + scratch},
                         {Runner, "/c", "gp2jam.exe", "-b" + bitmap, "-jcar.jam", "/y"});
    ASSERT_TRUE(child.Ok());
    // Waiting also ends when the runner does, so an early failure is reported at once with its
    // error text instead of after 30 seconds.
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(started) || !child->Running(); }, 30000));
    ASSERT_TRUE(child->Running()) << ReadFile(errors).toStdString();
    const QByteArray emulator = ReadFile(started).trimmed();
    // ProcessGone needs a real process number; with an empty one it would read a different file
    // below /proc.
    ASSERT_FALSE(emulator.isEmpty());

    const process::Ending ended = child->Stop();
    // 143 is 128 + 15, the usual status after SIGTERM. It is an exit status the runner gives
    // itself, so it shows that the runner reached its own end and was not killed along with the
    // group.
    EXPECT_EQ(ended.ExitStatus, 143) << "the runner ended by itself, as stopped";
    EXPECT_EQ(QDir(scratch).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
    EXPECT_TRUE(WaitUntil([&] { return ProcessGone(emulator); }, 5000))
        << "the emulator " << emulator.toStdString() << " still runs";
}

// --- under a real DOSBox -----------------------------------------------------

class DosboxTest : public DosRunnerTest {
protected:
    void SetUp() override {
        // GTEST_SKIP leaves this function only, so a derived SetUp has to ask IsSkipped before it
        // goes on. Without DOSBox the tests are skipped, but with DOSBox and no nasm they fail.
        if (QStandardPaths::findExecutable(QStringLiteral("dosbox")).isEmpty()) {
            GTEST_SKIP() << "dosbox is not installed in /usr/bin or /bin: the conversions under "
                            "DOSBox are not tried (on Debian: apt install dosbox)";
        }
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("nasm")).isEmpty())
            << "nasm is needed in /usr/bin or /bin to build the stand-in gp2jam.exe (on Debian: "
               "apt install nasm)";
        // The base creates the Tools and GAMEJAMS folders, so it must run before anything is
        // assembled or copied into them.
        DosRunnerTest::SetUp();
        standIn = Assemble(QStringLiteral("GP2JAM.EXE"), {});
        failingStandIn = Assemble(QStringLiteral("FAILING.EXE"), {QStringLiteral("-DFAILING")});
        ASSERT_FALSE(standIn.isEmpty());
        ASSERT_FALSE(failingStandIn.isEmpty());
        // QFile::copy does not overwrite an existing file. Tests that want another variant under
        // this name therefore remove this copy first.
        QFile::copy(standIn, gamejams + QStringLiteral("/GP2JAM.EXE"));
        // A game kelvoexp accepts: the version name where the US version
        // has it, and an options file that /NoSav leaves alone.
        QFile executable(PathIn(QStringLiteral("GP2/GP2.EXE")));
        ASSERT_TRUE(executable.open(QIODevice::WriteOnly));
        // Resizing leaves a hole instead of writing some 5.6 million bytes, and the 64 bytes
        // beyond the offset leave room for the version name.
        executable.resize(UsEnglishNameOffset + 64);
        executable.seek(UsEnglishNameOffset);
        executable.write("US English Version 1.0b");
        executable.close();
        WriteFile(PathIn(QStringLiteral("GP2/F1GSTATE.SAV")), QByteArray(15946, '\0'));
    }

    // An ASSERT cannot be used in a function that returns a value, so a failure is recorded here
    // and given back as an empty path, which the caller asserts on before using it.
    QString Assemble(const QString& name, const QStringList& options) {
        const QString output = PathIn(QStringLiteral("Tools/") + name);
        std::vector<std::string> arguments = {"-f", "bin", "-o", Bytes(output)};
        for (const QString& option : options) arguments.push_back(Bytes(option));
        arguments.push_back(STANDIN_SOURCE);
        const std::optional<int> status = process::RunAndWait("nasm", arguments);
        EXPECT_EQ(status, 0) << "nasm " << STANDIN_SOURCE;
        return status == 0 ? output : QString();
    }

    // The JAM file arrived in gamejams (DOS writes its name in upper case)
    // with the bitmap's bytes.
    void ExpectJam(const char* jam, const QString& bitmap) const {
        // Without the assertion a missing JAM would be read as empty bytes, and the failure would
        // speak of content instead of a file that never arrived.
        const QString arrived = FindIgnoringCase(gamejams, QString::fromLatin1(jam));
        ASSERT_FALSE(arrived.isEmpty()) << jam << " is not in " << gamejams.toStdString();
        EXPECT_EQ(ReadFile(arrived), ReadFile(bitmap)) << jam;
    }
    // Gives one entry for each run, in the order of the runs, with the leading blank of the DOS
    // command tail kept. Dropping empty parts removes the piece after the last line end, and a
    // missing file gives an empty list, which the stopping test uses to see whether gp2jam.exe has
    // started.
    QStringList Tails() const {
        return QString::fromLatin1(ReadFile(FindIgnoringCase(gamejams, QStringLiteral("tail.txt"))))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    void ExpectHomeUntouched() const {
        EXPECT_EQ(QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList())
            << "DOSBox wrote into the home folder";
    }

    QString standIn;
    QString failingStandIn;
};

TEST_F(DosboxTest,
       kelvoexp_with_kelvo_dosbox_as_comspec_converts_every_jam_into_the_games_gamejams) {
    // The four bitmaps lie in different places and are named in different ways: by absolute path
    // with a blank in it, relative to the start folder, and relative to GAMEJAMS.
    const QString williams = Bitmap(QStringLiteral("My Art/Williams FW16.BMP"), 'w');
    const QString tyrrell = Bitmap(QStringLiteral("Start/tyrrell.bmp"), 't');
    const QString helmets = Bitmap(QStringLiteral("My Art/Helmets.BMP"), 'h');
    const QString tarmac = Bitmap(QStringLiteral("GP2/GAMEJAMS/tarmac.bmp"), 'r');
    SettingsDocument doc{};
    doc.CarBitmaps[0].SetText(Bytes(williams));
    doc.CarBitmaps[1].SetText("tyrrell.bmp");  // in the start folder
    doc.HelmetsBitmap.SetText(Bytes(helmets));
    doc.AdditionalJamBitmaps[0].SetText("tarmac.bmp");  // in gamejams
    const std::vector<std::uint8_t> image = formats::WriteCurrentLayout(doc);
    WriteFile(PathIn(QStringLiteral("Start/1996.kvd")),
              QByteArray(reinterpret_cast<const char*>(image.data()),
                         static_cast<qsizetype>(image.size())));

    // RunIn keeps standard error only, so an inner shell sends standard output to a file. The path
    // stands between single quotes in the script and so must not contain one itself.
    const QString output = PathIn(QStringLiteral("kelvoexp.out"));
    QElapsedTimer timer;
    timer.start();
    const Outcome outcome =
        RunIn(PathIn(QStringLiteral("Start")), {"COMSPEC=" + QString::fromLatin1(Runner)},
              {QStringLiteral("/bin/sh"), QStringLiteral("-c"),
               QStringLiteral("exec \"$@\" > '%1'").arg(output), QStringLiteral("sh"),
               QString::fromStdString(ReachablePath(KELVOEXP_PROGRAM)), QStringLiteral("1996.kvd"),
               PathIn(QStringLiteral("GP2")), QStringLiteral("/NoSav"), QStringLiteral("/NoExe")});
    const qint64 elapsed = timer.elapsed();
    EXPECT_EQ(outcome.Status, 0) << outcome.Errors.toStdString();
    // The version line alone also shows that neither game file was written and that no bitmap was
    // reported missing.
    EXPECT_EQ(ReadFile(output), "Version: US English Version 1.0b\n");
    ExpectJam("williams.jam", williams);
    ExpectJam("tyrrell.jam", tyrrell);
    ExpectJam("helmets1.jam", helmets);
    ExpectJam("2tarmac2.jam", tarmac);
    // The order is cars, helmets, then the other textures. Each tail names d:\in.bmp, so the long
    // path with its blanks does not reach the DOS program.
    EXPECT_EQ(Tails(),
              (QStringList{" -bd:\\in.bmp -jwilliams.jam /y", " -bd:\\in.bmp -jtyrrell.jam /y",
                           " -bd:\\in.bmp -jhelmets1.jam /y", " -bd:\\in.bmp -j2tarmac2.jam /y"}));
    ExpectHomeUntouched();
    std::printf("[ measured ] four conversions under DOSBox through kelvoexp: %lld ms\n",
                static_cast<long long>(elapsed));
}

TEST_F(DosboxTest, gp2jam_kept_in_another_folder_is_found_there_in_any_letter_case) {
    // With the copy in GAMEJAMS gone, the program can be found only in the folder named by the
    // variable or the option.
    ASSERT_TRUE(QFile::remove(gamejams + QStringLiteral("/GP2JAM.EXE")));
    QDir(PathIn(QStringLiteral("Tools"))).mkpath(QStringLiteral("Gp2jam Tool"));
    ASSERT_TRUE(QFile::copy(standIn, PathIn(QStringLiteral("Tools/Gp2jam Tool/Gp2Jam.Exe"))));
    const QString bitmap = Bitmap(QStringLiteral("My Art/Ferrari 412T1.BMP"), 'f');
    const QStringList call = {Runner, "/c", "gp2jam.exe", "-b" + bitmap, "-jferrari.jam", "/y"};
    const Outcome byVariable =
        RunIn(gamejams, {"GP2JAM_DIR=" + PathIn(QStringLiteral("Tools/Gp2jam Tool"))}, call);
    EXPECT_EQ(byVariable.Status, 0) << byVariable.Errors.toStdString();
    ExpectJam("ferrari.jam", bitmap);
    // The first JAM is removed so that the second check cannot be met by the file of the first
    // run.
    ASSERT_TRUE(QFile::remove(FindIgnoringCase(gamejams, QStringLiteral("ferrari.jam"))));

    QStringList byOption = call;
    // The option and its value go between the runner and "/c". The second position counts the word
    // inserted just before it.
    byOption.insert(1, QStringLiteral("--gp2jam-dir"));
    byOption.insert(2, PathIn(QStringLiteral("Tools/Gp2jam Tool")));
    const Outcome outcome = RunIn(gamejams, {}, byOption);
    EXPECT_EQ(outcome.Status, 0) << outcome.Errors.toStdString();
    ExpectJam("ferrari.jam", bitmap);
    // The program writes TAIL.TXT into its current folder, so the file would turn up here if the
    // runner had changed to the folder of gp2jam.exe.
    EXPECT_TRUE(
        FindIgnoringCase(PathIn(QStringLiteral("Tools/Gp2jam Tool")), QStringLiteral("tail.txt"))
            .isEmpty())
        << "gp2jam.exe runs in gamejams, not in its own folder";
    ExpectHomeUntouched();
}

// What closing the Gp2jam Manager during a conversion does to the runner: a
// gp2jam.exe that never ends is stopped with DOSBox, and the runner's
// scratch folder goes with them.
TEST_F(DosboxTest, stopping_the_runner_ends_dosbox_and_removes_its_scratch_folder) {
    const QString neverEnding =
        Assemble(QStringLiteral("FOREVER.EXE"), {QStringLiteral("-DNEVER_ENDING")});
    ASSERT_FALSE(neverEnding.isEmpty());
    ASSERT_TRUE(QFile::remove(gamejams + QStringLiteral("/GP2JAM.EXE")));
    ASSERT_TRUE(QFile::copy(neverEnding, gamejams + QStringLiteral("/GP2JAM.EXE")));
    const QString bitmap = Bitmap(QStringLiteral("My Art/Car.bmp"), 'c');
    const QString scratch = PathIn(QStringLiteral("Scratch"));
    QDir().mkpath(scratch);
    const QString errors = PathIn(QStringLiteral("errors"));
    auto child = StartIn(gamejams, errors, {"TMPDIR=" + scratch},
                         {Runner, "/c", "gp2jam.exe", "-b" + bitmap, "-jcar.jam", "/y"});
    ASSERT_TRUE(child.Ok());
    // The stand-in records its tail as it starts: DOSBox is up and runs it.
    ASSERT_TRUE(WaitUntil([&] { return !Tails().isEmpty() || !child->Running(); }, 60000))
        << "gp2jam.exe never started under DOSBox";
    ASSERT_TRUE(child->Running()) << ReadFile(errors).toStdString();
    // TMPDIR reaches the runner through its environment and is not in its command line once env
    // has given way. A process naming the scratch folder is therefore one that was started with a
    // path inside it.
    EXPECT_TRUE(ProcessNaming(scratch))
        << "DOSBox runs with its configuration in the scratch folder";
    // A short pause tells a program that keeps running from one that writes its tail and then
    // ends.
    QTest::qWait(300);
    EXPECT_TRUE(child->Running()) << "gp2jam.exe never ends by itself";

    QElapsedTimer timer;
    timer.start();
    const process::Ending ended = child->Stop();
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_EQ(ended.ExitStatus, 143) << "the runner ended by itself, as stopped";
    EXPECT_TRUE(WaitUntil([&] { return !ProcessNaming(scratch); }, 5000)) << "DOSBox still runs";
    EXPECT_EQ(QDir(scratch).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

class JamManagerUnderDosbox : public DosboxTest {
protected:
    void SetUp() override {
        DosboxTest::SetUp();
        // A skip or a failed assertion in the base returns only from the base, so both are asked
        // for here before the state is filled.
        if (IsSkipped() || HasFatalFailure()) return;
        state.Gp2Path = Bytes(PathIn(QStringLiteral("GP2"))) + "/";
        state.StartDirectory = Bytes(PathIn(QStringLiteral("Start")));
        // The settings file itself is not created. Its folder matters, because a bitmap given by
        // name alone is looked for beside it.
        state.LastFile = Bytes(PathIn(QStringLiteral("My Art/1996.kvd")));
        state.DosRunner = Runner;
        state.ImpExpSelection.Set(ImpExpItem::ConvertCarJams, true);
        state.ImpExpSelection.Set(ImpExpItem::ConvertOtherJams, true);
    }

    // Runs the dialog's Run to its end and gives its closing line.
    QString RunToTheEnd() {
        // The dialog works on the document and state of the fixture, which outlive it. Its closing
        // text is copied out before the dialog is destroyed.
        artwork::TJamManagerDlg dialog(nullptr, doc, state);
        dialog.show();
        Click(dialog.RunBtn);
        QElapsedTimer timer;
        // The conversions run in the background, so the loop has to keep Qt events going for the
        // dialog to start the next one and see the end. After 60 seconds the check below fails
        // instead of hanging.
        timer.start();
        while (dialog.Runner().Running() && timer.elapsed() < 60000) QTest::qWait(20);
        EXPECT_FALSE(dialog.Runner().Running());
        std::printf("[ measured ] the Gp2jam Manager's Run under DOSBox: %lld ms\n",
                    static_cast<long long>(timer.elapsed()));
        return dialog.Label2->text();
    }

    ScriptedInteraction boxes;
    SettingsDocument doc{};
    WorkingState state;
};

TEST_F(JamManagerUnderDosbox, run_with_kelvo_dosbox_converts_every_jam_and_says_what_ran) {
    const QString williams = Bitmap(QStringLiteral("My Art/Williams.bmp"), 'w');
    const QString helmets = Bitmap(QStringLiteral("My Art/Helmets.BMP"), 'h');
    const QString tarmac = Bitmap(QStringLiteral("My Art/Tarmac 2.bmp"), 'r');
    doc.CarBitmaps[0].SetText("Williams.bmp");  // beside the last settings file
    doc.HelmetsBitmap.SetText(Bytes(helmets));
    doc.AdditionalJamBitmaps[0].SetText(Bytes(tarmac));
    EXPECT_EQ(RunToTheEnd(), QStringLiteral("3 conversions, 0 failed."));
    ExpectJam("williams.jam", williams);
    ExpectJam("helmets1.jam", helmets);
    ExpectJam("2tarmac2.jam", tarmac);
    EXPECT_EQ(Tails().size(), 3);
    EXPECT_TRUE(boxes.Errors.empty());
    ExpectHomeUntouched();
}

TEST_F(JamManagerUnderDosbox, a_failing_gp2jam_is_reported_as_failed_and_writes_no_jam) {
    // On a file system that tells case apart both names could exist side by side, and the search
    // could then find the working program, so the upper case file has to go first.
    ASSERT_TRUE(QFile::remove(gamejams + QStringLiteral("/GP2JAM.EXE")));
    ASSERT_TRUE(QFile::copy(failingStandIn, gamejams + QStringLiteral("/gp2jam.exe")));
    doc.CarBitmaps[0].SetText(Bytes(Bitmap(QStringLiteral("My Art/Williams.bmp"), 'w')));
    doc.CarBitmaps[1].SetText(Bytes(Bitmap(QStringLiteral("My Art/Tyrrell.bmp"), 't')));
    EXPECT_EQ(RunToTheEnd(), QStringLiteral("2 conversions, 2 failed: williams.jam, tyrrell.jam."));
    EXPECT_TRUE(FindIgnoringCase(gamejams, QStringLiteral("williams.jam")).isEmpty());
    // Two tails show that a failed conversion does not keep the next one from being tried.
    EXPECT_EQ(Tails().size(), 2) << "both ran and failed";

    // The runner hands the errorlevel on as its exit status.
    const Outcome outcome = RunIn(
        gamejams, {},
        {Runner, "/c", "gp2jam.exe", "-b" + PathIn("My Art/Williams.bmp"), "-jwilliams.jam", "/y"});
    EXPECT_EQ(outcome.Status, 3);
    EXPECT_TRUE(outcome.Errors.contains("failed with errorlevel 3"))
        << outcome.Errors.toStdString();
    ExpectHomeUntouched();
}

}  // namespace
}  // namespace kelvo::testing

int main(int argc, char** argv) {
    // DOSBox and nasm as the system has them, not whatever comes first on
    // the caller's PATH.
    kelvo::testing::GuiEnvironment environment({"dosbox", "nasm"});
    // The environment object is made before QApplication, so its settings are in place when Qt
    // starts, and it is destroyed after it.
    QApplication application(argc, argv);
    kelvo::testing::GuiEnvironment::SetUpApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
