#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "cli/commands.h"
#include "document/defaults.h"
#include "formats/settings_file.h"
#include "test_documents.h"

namespace kelvo::cli {
namespace {

struct CliRun {
    int Exit;
    std::string Out;
    std::string Err;
};

CliRun Cli(const Arguments& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int exit = RunCli(arguments, out, err);
    return {exit, out.str(), err.str()};
}

TEST(CliNew, writes_the_defaults_in_the_format_of_the_extension) {
    testing::TempFolder folder;
    for (const char* name : {"season.kvd", "SEASON2.KVD", "season.kvt", "Season2.KvT"}) {
        const CliRun run = Cli({"new", folder.File(name)});
        EXPECT_EQ(run.Exit, 0) << name;
        EXPECT_EQ(run.Out + run.Err, "") << name;
        SettingsDocument read{};
        ASSERT_TRUE(formats::LoadSettingsFile(folder.File(name), read).Ok()) << name;
        EXPECT_EQ(read.Description.Text(), "[no description]");
        EXPECT_EQ(read.DriverRandomGrip[12], 1552);
    }
    EXPECT_EQ(testing::ReadBytes(folder.File("season.kvd")),
              testing::ReadBytes(folder.File("SEASON2.KVD")));
    EXPECT_EQ(testing::ReadBytes(folder.File("season.kvd")).size(), 7528u);
}

TEST(CliNew, refuses_an_other_extension_and_writes_nothing) {
    testing::TempFolder folder;
    const CliRun run = Cli({"new", folder.File("season.ini")});
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Err, "Wrong extension!\n");
    EXPECT_TRUE(folder.Entries().empty());
}

TEST(CliConvert, converts_both_ways_and_keeps_the_settings) {
    testing::TempFolder folder;
    SettingsDocument doc = testing::DefaultDocument();
    doc.TeamNames[0].SetText("Williams");
    doc.DriverNumbers[0] = 0;
    ASSERT_TRUE(formats::SaveSettingsFile(folder.File("a.kvd"), doc).Ok());

    ASSERT_EQ(Cli({"convert", folder.File("a.kvd"), folder.File("b.kvt")}).Exit, 0);
    ASSERT_EQ(Cli({"convert", folder.File("b.kvt"), folder.File("c.kvd")}).Exit, 0);
    EXPECT_EQ(testing::ReadBytes(folder.File("a.kvd")), testing::ReadBytes(folder.File("c.kvd")));
}

TEST(CliConvert, reports_an_unrecognised_input_before_looking_at_the_output) {
    testing::TempFolder folder;
    testing::WriteBytes(folder.File("short.kvd"), "v2.12   ");
    // Settings text, but more of it than a text settings file may hold; and
    // a file of the current layout's signature, longer than either layout.
    const std::string settings = "[General]\r\nDescription=large\r\n";
    testing::WriteBytes(folder.File("large.kvt"), settings + std::string(1024 * 1024, ';'));
    testing::WriteBytes(folder.File("long.kvd"), "v2.12   " + std::string(24577, '\0'));
    struct Case {
        std::string In;
        std::string Out;
    };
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
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"large.kvt", "long.kvd", "short.kvd"}));
}

TEST(CliConvert, reads_an_old_layout_file_without_touching_high_nose) {
    testing::TempFolder folder;
    testing::WriteBytes(folder.File("old.kvd"), std::string(24577, '\0'));
    ASSERT_EQ(Cli({"convert", folder.File("old.kvd"), folder.File("new.kvd")}).Exit, 0);
    SettingsDocument read{};
    ASSERT_TRUE(formats::LoadSettingsFile(folder.File("new.kvd"), read).Ok());
    EXPECT_EQ(read.HighNose, DefaultHighNose);
    EXPECT_EQ(read.SpeedLimit, 0);
}

TEST(CliConvert, names_the_file_and_the_reason_when_it_cannot_write) {
    testing::TempFolder folder;
    ASSERT_EQ(Cli({"new", folder.File("a.kvd")}).Exit, 0);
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
        EXPECT_EQ(run.Err, c.NamesTheReason ? source + ": Permission denied\n" : "Error in file!\n")
            << c.Name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.File("b.kvd")));
}

TEST(CliConvert, writes_an_output_whose_name_holds_colons_and_backslashes) {
    testing::TempFolder folder;
    ASSERT_EQ(Cli({"new", folder.File("a.kvt")}).Exit, 0);
    for (const char* name : {"season:1994.kvd", "c:\\seasons\\1994.kvt"}) {
        const CliRun run = Cli({"convert", folder.File("a.kvt"), folder.File(name)});
        EXPECT_EQ(run.Exit, 0) << name;
        EXPECT_EQ(run.Err, "") << name;
        SettingsDocument read{};
        EXPECT_TRUE(formats::LoadSettingsFile(folder.File(name), read).Ok()) << name;
    }
    EXPECT_EQ(folder.Entries(),
              (std::vector<std::string>{"a.kvt", "c:\\seasons\\1994.kvt", "season:1994.kvd"}));
}

TEST(Cli, answers_help_version_and_wrong_usage) {
    const CliRun help = Cli({"--help"});
    EXPECT_EQ(help.Exit, 0);
    EXPECT_NE(help.Out.find("Usage: kelvo-cli"), std::string::npos);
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
    for (const Arguments& wrong :
         {Arguments{}, Arguments{"bogus"}, Arguments{"new"}, Arguments{"convert", "a"}}) {
        const CliRun run = Cli(wrong);
        EXPECT_EQ(run.Exit, 1);
        EXPECT_EQ(run.Out, "");
        EXPECT_NE(run.Err.find("kelvo-cli --help"), std::string::npos);
    }
}

}  // namespace
}  // namespace kelvo::cli
