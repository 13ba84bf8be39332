// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <sstream>

#include "cli/commands.h"
#include "document/defaults.h"
#include "formats/settings_file.h"
#include "platform/files.h"
#include "tests/core/test_documents.h"

namespace kelvo::cli {
namespace {

// What one in-process run of the command left behind: its exit code and the full text of both
// streams. Out and Err stay apart so that a test can show a message went to the error stream while
// the other stream remained empty.
struct CliRun {
    int Exit;
    std::string Out;
    std::string Err;
};

// Calls RunCli with two string streams in place of the terminal, so no process is started. The
// arguments carry no program name: the first word is the subcommand or an option.
CliRun Cli(const Arguments& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int exit = RunCli(arguments, out, err);
    return {exit, out.str(), err.str()};
}

TEST(CliNew, writes_the_defaults_in_the_format_of_the_extension) {
    testing::TempFolder folder;
    // Upper and mixed case extensions select the same two formats. The four names stay distinct
    // even when case is ignored, so no run overwrites the file of another.
    for (const char* name : {"season.kvd", "SEASON2.KVD", "season.kvt", "Season2.KvT"}) {
        const CliRun run = Cli({"new", folder.File(name)});
        EXPECT_EQ(run.Exit, 0) << name;
        EXPECT_EQ(run.Out + run.Err, "") << name;
        SettingsDocument read{};
        // The loader is given the same name, so writer and reader must agree on the format of each
        // extension. ASSERT stops here on failure, as the fields below would then be meaningless.
        ASSERT_TRUE(formats::LoadSettingsFile(folder.File(name), read).Ok()) << name;
        EXPECT_EQ(read.Description.Text(), "[no description]");
        EXPECT_EQ(read.DriverRandomGrip[12], 1552);
    }
    EXPECT_EQ(testing::ReadBytes(folder.File("season.kvd")),
              testing::ReadBytes(folder.File("SEASON2.KVD")));
    // The exact size pins the binary layout. Saving and loading could still agree with each other
    // after a field was widened, but this number would not.
    EXPECT_EQ(testing::ReadBytes(folder.File("season.kvd")).size(), 7528u);
}

TEST(CliNew, refuses_an_other_extension_and_writes_nothing) {
    testing::TempFolder folder;
    const CliRun run = Cli({"new", folder.File("season.ini")});
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Err, "Wrong extension!\n");
    // A refused name must fail before the output is created; an empty file left behind would show
    // up here.
    EXPECT_TRUE(folder.Entries().empty());
}

TEST(CliConvert, converts_both_ways_and_keeps_the_settings) {
    testing::TempFolder folder;
    SettingsDocument doc = testing::DefaultDocument();
    doc.TeamNames[0].SetText("Williams");
    // Zero is an edge value for the text form: if it were dropped or read as absent on the way
    // through b.kvt, c.kvd could hold another number and the byte comparison below would fail.
    doc.DriverNumbers[0] = 0;
    ASSERT_TRUE(formats::SaveSettingsFile(folder.File("a.kvd"), doc).Ok());

    ASSERT_EQ(Cli({"convert", folder.File("a.kvd"), folder.File("b.kvt")}).Exit, 0);
    ASSERT_EQ(Cli({"convert", folder.File("b.kvt"), folder.File("c.kvd")}).Exit, 0);
    // One comparison covers both directions, since a value lost from binary to text or from text
    // to binary makes the last file differ from the first.
    EXPECT_EQ(testing::ReadBytes(folder.File("a.kvd")), testing::ReadBytes(folder.File("c.kvd")));
}

TEST(CliConvert, reports_an_unrecognised_input_before_looking_at_the_output) {
    testing::TempFolder folder;
    // Eight bytes, the signature with its padding, and no settings after it.
    testing::WriteBytes(folder.File("short.kvd"), "v2.12   ");
    // Settings text, but more of it than a text settings file may hold; and
    // a file of the current layout's signature, longer than either layout.
    const std::string settings = "[General]\r\nDescription=large\r\n";
    // The settings text is 30 bytes, so with 1048576 semicolons the file has 1048606. It starts
    // like an ordinary text file and is refused for its length.
    testing::WriteBytes(folder.File("large.kvt"), settings + std::string(1024 * 1024, ';'));
    // 8 signature bytes and 24577 zeros make 24585 bytes, against 7528 for a newly written file
    // and 24577 for the old layout file used in the next test.
    testing::WriteBytes(folder.File("long.kvd"), "v2.12   " + std::string(24577, '\0'));
    struct Case {
        std::string In;
        std::string Out;
    };
    // Only the first row also has a bad output name. It must still give the input error instead of
    // "Wrong extension!", which proves the order of the checks; in the other rows the input alone
    // is at fault, including a folder given as a file.
    const Case cases[] = {
        {folder.File("short.kvd"), folder.File("x.txt")},
        {folder.File("missing.kvt"), folder.File("x.kvd")},
        {folder.File("missing.kvd"), folder.File("x.kvd")},
        {folder.Path(), folder.File("x.kvd")},
        {folder.File("large.kvt"), folder.File("x.kvd")},
        {folder.File("long.kvd"), folder.File("x.kvt")},
    };
    for (const Case& c : cases) {
        const CliRun run = Cli({"convert", c.In, c.Out});
        EXPECT_EQ(run.Exit, 1) << c.In;
        EXPECT_EQ(run.Err, "Error in file!\n") << c.In;
    }
    // Just the three prepared inputs remain, so no failed conversion left an x file.
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"large.kvt", "long.kvd", "short.kvd"}));
}

TEST(CliConvert, reads_an_old_layout_file_without_touching_high_nose) {
    testing::TempFolder folder;
    // Zeros throughout, so there is no signature at the front; the conversion still has to accept
    // the file as the old layout.
    testing::WriteBytes(folder.File("old.kvd"), std::string(24577, '\0'));
    ASSERT_EQ(Cli({"convert", folder.File("old.kvd"), folder.File("new.kvd")}).Exit, 0);
    SettingsDocument read{};
    ASSERT_TRUE(formats::LoadSettingsFile(folder.File("new.kvd"), read).Ok());
    // The two checks belong together: SpeedLimit is 0 because the zeros of the file were taken
    // over, while HighNose is expected at its default and not at anything read from the file.
    EXPECT_EQ(read.HighNose, DefaultHighNose);
    EXPECT_EQ(read.SpeedLimit, 0);
}

TEST(CliConvert, names_the_file_and_the_reason_when_it_cannot_write) {
    testing::TempFolder folder;
    ASSERT_EQ(Cli({"new", folder.File("a.kvd")}).Exit, 0);
    // The extension is valid but the parent folders do not exist, so the run gets past the name
    // check and fails on the write. The message repeats the path as it was given, followed by the
    // system's reason.
    const std::string target = folder.File("no/such/b.kvt");
    const CliRun run = Cli({"convert", folder.File("a.kvd"), target});
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Err, target + ": No such file or directory\n");
}

TEST(CliConvert, names_the_file_and_the_reason_when_it_cannot_read) {
    if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    testing::TempFolder folder;
    const std::string source = folder.File("locked.kvt");
    testing::WriteBytes(source, "[General]\r\n");
    // Mode 0 takes the read right from the owner as well, so the file exists but cannot be opened.
    // That case names the path and the reason, unlike a missing input, which gives only "Error in
    // file!".
    ASSERT_EQ(::chmod(source.c_str(), 0), 0);
    const CliRun run = Cli({"convert", source, folder.File("b.kvd")});
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Err, source + ": Permission denied\n");
}

TEST(CliConvert, classifies_an_unreadable_input_by_its_name_before_opening_it) {
    if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    testing::TempFolder folder;
    struct Case {
        const char* Name;
        // True when the message holds the path and the system's reason, which requires an attempt
        // to open the file.
        bool NamesTheReason;  // else "Error in file!"
    };
    // Only the two settings extensions lead to opening the file.
    const Case cases[] = {
        {"locked.kvd", true}, {"locked.KVT", true}, {"locked.txt", false}, {"locked", false}};
    for (const Case& c : cases) {
        const std::string source = folder.File(c.Name);
        testing::WriteBytes(source, "[General]\r\n");
        ASSERT_EQ(::chmod(source.c_str(), 0), 0);
        const CliRun run = Cli({"convert", source, folder.File("b.kvd")});
        EXPECT_EQ(run.Exit, 1) << c.Name;
        // The same unreadable content lies under each name, so the extension alone decides the
        // message. For example, locked.KVT is opened and gives "Permission denied", while
        // locked.txt is rejected by name with the general message.
        EXPECT_EQ(run.Err, c.NamesTheReason ? source + ": Permission denied\n" : "Error in file!\n")
            << c.Name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.File("b.kvd")));
}

TEST(CliConvert, writes_an_output_whose_name_holds_colons_and_backslashes) {
    testing::TempFolder folder;
    ASSERT_EQ(Cli({"new", folder.File("a.kvt")}).Exit, 0);
    // On POSIX systems a colon and a backslash are ordinary characters in a file name. The second
    // literal is the single name c:\seasons\1994.kvt, not a path with a drive and a folder.
    for (const char* name : {"season:1994.kvd", "c:\\seasons\\1994.kvt"}) {
        const CliRun run = Cli({"convert", folder.File("a.kvt"), folder.File(name)});
        EXPECT_EQ(run.Exit, 0) << name;
        EXPECT_EQ(run.Err, "") << name;
        SettingsDocument read{};
        EXPECT_TRUE(formats::LoadSettingsFile(folder.File(name), read).Ok()) << name;
    }
    // The backslash name is listed as one entry of the folder itself, so it was neither split into
    // folders nor rewritten.
    EXPECT_EQ(folder.Entries(),
              (std::vector<std::string>{"a.kvt", "c:\\seasons\\1994.kvt", "season:1994.kvd"}));
}

TEST(Cli, answers_help_version_and_wrong_usage) {
    const CliRun help = Cli({"--help"});
    EXPECT_EQ(help.Exit, 0);
    EXPECT_NE(help.Out.find("Usage: kelvo-cli"), std::string::npos);
    // A help option wins over the subcommand before it and over missing names: "export a.kvd -h"
    // has no game folder, yet it prints the help and exits with 0.
    for (const Arguments& later :
         {Arguments{"new", "--help"}, Arguments{"export", "a.kvd", "-h"}}) {
        const CliRun run = Cli(later);
        EXPECT_EQ(run.Exit, 0);
        EXPECT_EQ(run.Out, help.Out);
        EXPECT_EQ(run.Err, "");
    }
    const CliRun version = Cli({"--version"});
    EXPECT_EQ(version.Exit, 0);
    EXPECT_EQ(version.Out, "kelvo-cli 2.12\n");
    // No words at all, an unknown command, and commands with too few names all end the same way:
    // exit code 1, a hint on the error stream and nothing on the output.
    for (const Arguments& wrong :
         {Arguments{}, Arguments{"bogus"}, Arguments{"new"}, Arguments{"convert", "a"}}) {
        const CliRun run = Cli(wrong);
        EXPECT_EQ(run.Exit, 1);
        EXPECT_EQ(run.Out, "");
        EXPECT_NE(run.Err.find("kelvo-cli --help"), std::string::npos);
    }
}

// Everything that reached the read end of a pipe once its write ends are
// closed.
std::string Drain(int fd) {
    std::string received;
    char buffer[4096];
    // read returns 0 at the end of the pipe and -1 on an error, and both end the loop, which is
    // why the count has to be signed. On a blocking descriptor the end comes only when no write
    // end is open; a forgotten one would make this wait forever.
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) received.append(buffer, got);
    return received;
}

// The output of `kelvo-cli convert a.kvt /dev/stdout | ...`: a name without
// a settings extension that is, after its links, a named pipe or the pipe
// behind a descriptor. The text is small enough for the pipe's buffer, so
// the command runs in-process with the read end held open.
TEST(CliConvert, a_named_pipe_or_a_link_to_a_pipe_without_an_extension_receives_the_text) {
    testing::TempFolder folder;
    const std::string input = folder.File("a.kvt");
    SettingsDocument doc = testing::DefaultDocument();
    doc.TeamNames[3].SetText("Tyrrell");
    ASSERT_TRUE(formats::SaveSettingsFile(input, doc).Ok());
    // Input and output are both the text form of the same document, so the bytes of the input
    // serve as the expected bytes from the pipes.
    const std::string text = testing::ReadBytes(input);

    ASSERT_EQ(::mkfifo(folder.File("fifo").c_str(), 0600), 0);
    // Opening a named pipe for reading normally waits for a writer, but here the writer is the
    // command called next on this same thread. O_NONBLOCK avoids that deadlock, and the open read
    // end in turn lets the command open the pipe for writing.
    const int fifo = ::open(folder.File("fifo").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(fifo, 0);
    const CliRun intoFifo = Cli({"convert", input, folder.File("fifo")});
    EXPECT_EQ(intoFifo.Exit, 0);
    EXPECT_EQ(intoFifo.Err, "");
    // With the flag cleared, Drain stops at the real end of the pipe and not merely because the
    // pipe is empty at that moment.
    const int blocking = ::fcntl(fifo, F_GETFL) & ~O_NONBLOCK;
    ASSERT_EQ(::fcntl(fifo, F_SETFL, blocking), 0);
    EXPECT_EQ(Drain(fifo), text);
    ::close(fifo);

    if (!std::filesystem::exists("/proc/self/fd/0")) GTEST_SKIP() << "no /proc/self/fd here";
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const std::string link = folder.File("stdout");
    // The link leads to the pipe through its descriptor number: if pipe[1] is 6, it points to
    // /proc/self/fd/6. Neither name has a settings extension, so the kind of the target has to
    // decide.
    std::filesystem::create_symlink("/proc/self/fd/" + std::to_string(pipe[1]), link);
    // The test's own write descriptor must be open during this run, so that the link leads
    // somewhere, and closed before Drain, which would otherwise never see the end.
    const CliRun intoLink = Cli({"convert", input, link});
    ::close(pipe[1]);
    EXPECT_EQ(intoLink.Exit, 0);
    EXPECT_EQ(intoLink.Err, "");
    EXPECT_EQ(Drain(pipe[0]), text);
    ::close(pipe[0]);
    // Writing a new file and renaming it over the target would replace the link or the named pipe
    // with a regular file. Both must survive, so the output has to go through them.
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << "the link stays a link";
    EXPECT_TRUE(std::filesystem::is_fifo(folder.File("fifo")));
}

// A regular file is written by its extension only, also when a link leads
// to it; the rule for devices and pipes does not reach it.
TEST(CliConvert, a_regular_file_without_an_extension_is_refused_even_behind_a_link) {
    testing::TempFolder folder;
    ASSERT_EQ(Cli({"new", folder.File("a.kvt")}).Exit, 0);
    testing::WriteBytes(folder.File("plain"), "kept");
    std::filesystem::create_symlink(folder.File("plain"), folder.File("link"));
    for (const char* name : {"plain", "link", "missing"}) {
        const CliRun run = Cli({"convert", folder.File("a.kvt"), folder.File(name)});
        EXPECT_EQ(run.Exit, 1) << name;
        EXPECT_EQ(run.Err, "Wrong extension!\n") << name;
    }
    // The old content shows that the refusal came before the file was opened for writing, which
    // could have emptied it, whether it was named directly or through the link.
    EXPECT_EQ(testing::ReadBytes(folder.File("plain")), "kept");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"a.kvt", "link", "plain"}));
}

TEST(CliArguments, options_take_their_value_after_an_equals_sign_or_as_the_next_word) {
    struct Case {
        Arguments Given;
        // An empty optional means that the option was not given. An option given with an empty
        // value holds an empty string, so "--only=" can be told from no --only.
        std::optional<std::string> Only;
        std::optional<std::string> From;
        Arguments Names;
        std::optional<std::string> Error;
    };
    // Some rows fix the finer rules. "--from=a=b.kvt" is split at its first equals sign and gives
    // "a=b.kvt". The first "--" ends the options and a later one is a name, as is a single "-".
    // "--onlyx=a" does not count as --only.
    const Case cases[] = {
        {{"game", "--only=exe-laps,sav-names", "out.kvd"},
         "exe-laps,sav-names",
         {},
         {"game", "out.kvd"},
         {}},
        {{"--only", "exe-laps", "game"}, "exe-laps", {}, {"game"}, {}},
        {{"--from=a=b.kvt", "--only="}, "", "a=b.kvt", {}, {}},
        {{"--", "--only=x", "-y", "--"}, {}, {}, {"--only=x", "-y", "--"}, {}},
        {{"-", "game"}, {}, {}, {"-", "game"}, {}},
        {{"--only=a", "--only", "b"}, "a", {}, {}, "--only given twice"},
        {{"--only"}, {}, {}, {}, "--only needs a value"},
        {{"--onlyx=a"}, {}, {}, {}, "unknown option '--onlyx=a'"},
        {{"-x", "--", "y"}, {}, {}, {}, "unknown option '-x'"},
    };
    for (const Case& c : cases) {
        // These are fresh for each row because ParseArguments writes through the pointers; a value
        // left from one row would spoil the next.
        std::optional<std::string> only;
        std::optional<std::string> from;
        Arguments names;
        const std::optional<std::string> error =
            ParseArguments(c.Given, {{"--only", &only}, {"--from", &from}}, names);
        // front() needs a non-empty list, so each row has to give at least one word.
        const std::string given = c.Given.front();
        EXPECT_EQ(error, c.Error) << given;
        if (c.Error) continue;
        EXPECT_EQ(only, c.Only) << given;
        EXPECT_EQ(from, c.From) << given;
        EXPECT_EQ(names, c.Names) << given;
    }
}

// Restores the current folder when the test ends.
class InFolder {
public:
    // The initializer saves the old folder before the body changes it. The current folder belongs
    // to the whole process, so without the way back later tests would start in the wrong place.
    explicit InFolder(const std::string& folder) : previous_(files::CurrentFolder()) {
        EXPECT_TRUE(files::SetCurrentFolder(folder).Ok());
    }
    ~InFolder() { EXPECT_TRUE(files::SetCurrentFolder(previous_).Ok()); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    std::string previous_;
};

TEST(Cli, a_double_dash_lets_a_name_begin_with_a_dash_and_help_after_it_is_a_name) {
    testing::TempFolder folder;
    // Declared after the temporary folder and so destroyed before it: the process has left the
    // folder when that object's destructor runs. Relative names are needed here because a full
    // path would not begin with a dash.
    const InFolder inside(folder.Path());
    const CliRun dashed = Cli({"new", "--", "-season.kvt"});
    EXPECT_EQ(dashed.Exit, 0) << dashed.Err;
    const CliRun converted = Cli({"convert", "--", "-season.kvt", "--copy.kvd"});
    EXPECT_EQ(converted.Exit, 0) << converted.Err;
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"--copy.kvd", "-season.kvt"}));

    // After "--" the word is a file name without a settings extension, so it fails like any other
    // such name and prints no help.
    const CliRun help = Cli({"new", "--", "--help"});
    EXPECT_EQ(help.Exit, 1);
    EXPECT_EQ(help.Out, "");
    EXPECT_EQ(help.Err, "Wrong extension!\n");
    const CliRun option = Cli({"new", "-season.kvt"});
    EXPECT_EQ(option.Exit, 1);
    EXPECT_EQ(option.Err,
              "kelvo-cli: unknown option '-season.kvt'\nTry 'kelvo-cli --help' for more "
              "information.\n");
    // The group list is read from --only=, so its names are checked.
    const CliRun joined = Cli({"import", folder.Path(), "out.kvd", "--only=sav-nomes"});
    EXPECT_EQ(joined.Exit, 1);
    // rfind with position 0 can match only at the start, so this is a prefix test. The folder
    // holds no game files, yet the group is what gets reported, so the list is checked before the
    // game is looked for.
    EXPECT_EQ(joined.Err.rfind("kelvo-cli: unknown group 'sav-nomes'", 0), 0u) << joined.Err;
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"--copy.kvd", "-season.kvt"}));
}

}  // namespace
}  // namespace kelvo::cli
