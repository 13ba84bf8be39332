// Programs started in the background: their folder, their arguments, how
// they ended, and stopping them with everything they started.

#include "platform/process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/files.h"
#include "tests/support/temp_folder.h"

namespace kelvo {
namespace {

using process::ChildProcess;

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteScript(const std::string& path, const std::string& body) {
    std::ofstream(path) << "#!/bin/sh\n" << body;
    ::chmod(path.c_str(), 0755);
}

std::optional<process::Ending> PollUntilEnded(ChildProcess& child) {
    for (int i = 0; i < 500; ++i) {
        if (const auto ended = child.Poll()) return ended;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

TEST(ChildProcess, runs_in_its_working_folder_with_the_arguments_as_given_and_leaves_ours_alone) {
    testing::TempFolder folder;
    const std::string work = folder.File("Game Folder");
    ASSERT_TRUE(::mkdir(work.c_str(), 0755) == 0);
    const std::string log = folder.File("log");
    WriteScript(folder.File("tool"),
                "pwd -P > '" + log + "'; printf '[%s]' \"$@\" >> '" + log + "'; exit 7\n");
    const std::string before = files::CurrentFolder();

    auto child = ChildProcess::Start(folder.File("tool"), {"/c", "a b", "-b/x/Car 1.bmp", "*"},
                                     {work, false});
    ASSERT_TRUE(child.has_value());
    EXPECT_EQ(files::CurrentFolder(), before);
    const auto ended = PollUntilEnded(*child);
    ASSERT_TRUE(ended.has_value());
    EXPECT_EQ(ended->ExitStatus, 7);
    EXPECT_FALSE(child->Running());
    EXPECT_EQ(ReadText(log), work + "\n[/c][a b][-b/x/Car 1.bmp][*]");
}

TEST(ChildProcess, a_relative_program_is_taken_from_the_callers_folder_not_the_working_folder) {
    testing::TempFolder folder;
    const std::string work = folder.File("work");
    ASSERT_TRUE(::mkdir(work.c_str(), 0755) == 0);
    WriteScript(folder.File("tool"), "exit 3\n");
    const std::string before = files::CurrentFolder();
    ASSERT_TRUE(files::SetCurrentFolder(folder.Path()));
    auto child = ChildProcess::Start("./tool", {}, {work, false});
    files::SetCurrentFolder(before);
    ASSERT_TRUE(child.has_value());
    EXPECT_EQ(child->Wait().ExitStatus, 3);
}

TEST(ChildProcess, a_missing_program_or_working_folder_cannot_be_started) {
    testing::TempFolder folder;
    WriteScript(folder.File("tool"), "exit 0\n");
    EXPECT_FALSE(ChildProcess::Start(folder.File("missing"), {}).has_value());
    EXPECT_FALSE(ChildProcess::Start("kelvo-no-such-program-on-path", {}).has_value());
    EXPECT_FALSE(ChildProcess::Start(folder.File("tool"), {}, {folder.File("no-folder"), false})
                     .has_value());
    EXPECT_EQ(process::RunAndWait(folder.File("missing"), {}), std::nullopt);
    EXPECT_EQ(process::RunAndWait(folder.File("tool"), {}), 0);
}

TEST(ChildProcess, stop_ends_the_program_and_what_it_started_in_its_group) {
    testing::TempFolder folder;
    const std::string pidFile = folder.File("sleeper.pid");
    // The script waits for a program of its own, as a runner waits for its
    // emulator; stopping the script alone would leave the sleeper running.
    WriteScript(folder.File("tool"), "sleep 60 & echo $! > '" + pidFile + "'; wait\n");
    auto child = ChildProcess::Start(folder.File("tool"), {}, {"", true});
    ASSERT_TRUE(child.has_value());
    std::string sleeper;
    for (int i = 0; i < 500 && sleeper.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        sleeper = ReadText(pidFile);
    }
    ASSERT_FALSE(sleeper.empty());
    EXPECT_TRUE(child->Running());
    EXPECT_EQ(child->Poll(), std::nullopt);

    const auto started = std::chrono::steady_clock::now();
    const process::Ending ended = child->Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(ended.ExitStatus, std::nullopt) << "ended by a signal";
    EXPECT_FALSE(child->Running());
    const pid_t sleeperPid = std::stoi(sleeper);
    bool gone = false;
    for (int i = 0; i < 200 && !gone; ++i) {
        // A zombie still answers kill(0); its state in /proc says it is dead.
        const std::string stat = ReadText("/proc/" + std::to_string(sleeperPid) + "/stat");
        gone = ::kill(sleeperPid, 0) != 0 || stat.find(") Z") != std::string::npos;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(gone) << "the sleeper " << sleeperPid << " still runs";
}

}  // namespace
}  // namespace kelvo
