// SPDX-License-Identifier: GPL-3.0-or-later
// Programs started in the background: their folder, their arguments, how
// they ended, and stopping them with everything they started. Standard
// output as the start-up preparation leaves it: the reason of a failed
// write, and lines in the order they were written.

#include "platform/process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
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
    ASSERT_TRUE(child.Ok());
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
    ASSERT_TRUE(files::SetCurrentFolder(before));
    ASSERT_TRUE(child.Ok());
    EXPECT_EQ(child->Wait().ExitStatus, 3);
}

TEST(ChildProcess, a_missing_program_or_working_folder_cannot_be_started) {
    testing::TempFolder folder;
    WriteScript(folder.File("tool"), "exit 0\n");
    // Each refusal carries the system's reason.
    const Result<ChildProcess> refused[] = {
        ChildProcess::Start(folder.File("missing"), {}),
        ChildProcess::Start("kelvo-no-such-program-on-path", {}),
        ChildProcess::Start(folder.File("tool"), {}, {folder.File("no-folder"), false}),
    };
    for (const Result<ChildProcess>& start : refused) {
        ASSERT_FALSE(start.Ok());
        EXPECT_EQ(start.Error().Text, "No such file or directory");
    }
    EXPECT_EQ(process::RunAndWait(folder.File("missing"), {}), std::nullopt);
    EXPECT_EQ(process::RunAndWait(folder.File("tool"), {}), 0);
}

TEST(ChildProcess, its_output_and_errors_go_in_order_to_the_output_file_which_starts_empty) {
    testing::TempFolder folder;
    const std::string work = folder.File("work");
    ASSERT_TRUE(::mkdir(work.c_str(), 0755) == 0);
    WriteScript(folder.File("tool"), "echo one; echo two >&2; echo three; exit 4\n");
    const std::string output = folder.File("output");
    std::ofstream(output) << "left from an earlier run, longer than what follows\n";
    auto child = ChildProcess::Start(folder.File("tool"), {}, {work, false, output});
    ASSERT_TRUE(child.Ok());
    EXPECT_EQ(child->Wait().ExitStatus, 4);
    EXPECT_EQ(ReadText(output), "one\ntwo\nthree\n");

    // Relative to the folder the program runs in, like everything it opens.
    child = ChildProcess::Start(folder.File("tool"), {}, {work, false, "relative"});
    ASSERT_TRUE(child.Ok());
    child->Wait();
    EXPECT_EQ(ReadText(work + "/relative"), "one\ntwo\nthree\n");

    const Result<ChildProcess> refused =
        ChildProcess::Start(folder.File("tool"), {}, {work, false, folder.File("no/such/file")});
    ASSERT_FALSE(refused.Ok());
    EXPECT_EQ(refused.Error().Text, "No such file or directory");
}

TEST(ChildProcess, stop_ends_the_program_and_what_it_started_in_its_group) {
    testing::TempFolder folder;
    const std::string pidFile = folder.File("sleeper.pid");
    // The script waits for a program of its own, as a runner waits for its
    // emulator; stopping the script alone would leave the sleeper running.
    WriteScript(folder.File("tool"), "sleep 60 & echo $! > '" + pidFile + "'; wait\n");
    auto child = ChildProcess::Start(folder.File("tool"), {}, {"", true});
    ASSERT_TRUE(child.Ok());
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

// Runs `body` in a child process whose standard output is `output` (opened
// for writing, or read-only when asked), after the start-up preparation;
// what body returns comes back through a pipe. `limit` is the child's
// file-size limit in bytes.
struct PreparedChild {
    std::string Output;
    bool ReadOnly = false;
    std::optional<rlim_t> Limit;
};

std::string RunPrepared(const PreparedChild& child, const std::function<std::string()>& body) {
    int channel[2];
    if (::pipe(channel) != 0) return "no pipe";
    const pid_t pid = ::fork();
    if (pid < 0) return "no fork";
    if (pid == 0) {
        ::close(channel[0]);
        if (child.Limit) {
            const rlimit limit{*child.Limit, *child.Limit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        const int fd = ::open(child.Output.c_str(),
                              child.ReadOnly ? O_RDONLY : (O_WRONLY | O_CREAT | O_TRUNC), 0644);
        if (fd < 0 || ::dup2(fd, 1) != 1) ::_exit(2);
        ::close(fd);
        process::PrepareProcess();
        const std::string said = body();
        const bool sent =
            ::write(channel[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
        ::_exit(sent ? 0 : 3);
    }
    ::close(channel[1]);
    std::string said;
    char chunk[256];
    for (ssize_t n; (n = ::read(channel[0], chunk, sizeof chunk)) > 0;)
        said.append(chunk, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return said + " [child ended with status " + std::to_string(status) + "]";
    return said;
}

TEST(StandardOutput, a_write_that_failed_before_the_end_is_reported_with_its_own_reason) {
    testing::TempFolder folder;
    const std::string file = folder.File("out");
    std::ofstream(file) << "x";
    struct Case {
        const char* Name;
        PreparedChild Child;
        const char* Reason;
    };
    // Redirecting a child's standard output to the full device is no write
    // to a real device node of the test's own.
    const Case cases[] = {
        {"a full device", {"/dev/full", false, std::nullopt}, "No space left on device"},
        {"beyond the file-size limit", {file, false, 8}, "File too large"},
        {"a descriptor open for reading only", {file, true, std::nullopt}, "Bad file descriptor"},
    };
    for (const Case& c : cases) {
        // As a program does that flushes before it starts another, then
        // goes on: the write fails long before the end.
        const std::string reason = RunPrepared(c.Child, [] {
            std::cout << "Version: US English Version 1.0b\n" << std::flush;
            std::cout << "f1gstate.sav updated.\n";
            return process::FlushStandardOutput().value_or("no error");
        });
        EXPECT_EQ(reason, c.Reason) << c.Name;
    }
}

// The way of a program that writes without std::cout: a failure said at
// once with its own reason, a text longer than the room left cut off by
// it, and a text that fits arriving whole.
TEST(StandardOutput, a_direct_write_says_why_it_failed_and_otherwise_arrives_whole) {
    testing::TempFolder folder;
    const std::string file = folder.File("out");
    std::ofstream(file) << "x";
    const std::string text = "car.jam repainted from car.bmp\n";
    struct Case {
        const char* Name;
        PreparedChild Child;
        const char* Reason;
        std::string Arrived;
    };
    const Case cases[] = {
        {"a full device", {"/dev/full", false, std::nullopt}, "No space left on device", ""},
        {"a descriptor open for reading only",
         {file, true, std::nullopt},
         "Bad file descriptor",
         "x"},
        {"beyond the file-size limit", {file, false, 8}, "File too large", text.substr(0, 8)},
        {"a file with room", {file, false, std::nullopt}, "no error", text},
    };
    for (const Case& c : cases) {
        const std::string reason = RunPrepared(
            c.Child, [&] { return process::WriteStandardOutput(text).value_or("no error"); });
        EXPECT_EQ(reason, c.Reason) << c.Name;
        if (c.Child.Output == file) {
            EXPECT_EQ(ReadText(file), c.Arrived) << c.Name;
        }
    }
}

TEST(StandardOutput, lines_arrive_in_the_order_written_whoever_writes_them) {
    struct Case {
        const char* Name;
        std::function<std::string()> Body;
        std::string Arrived;
    };
    const Case cases[] = {
        {"a line before what a program started next writes",
         [] {
             std::cout << "Version: US English Version 1.0b\n";
             const bool raw = ::write(1, "gp2jam\n", 7) == 7;
             std::cout << "done\n";
             return std::string(raw ? "" : "raw write failed");
         },
         "Version: US English Version 1.0b\ngp2jam\ndone\n"},
        {"a line written by character",
         [] {
             std::cout.put('a').put('\n');
             const bool raw = ::write(1, "b\n", 2) == 2;
             return std::string(raw ? "" : "raw write failed");
         },
         "a\nb\n"},
        {"a last line without its end, at exit",
         []() -> std::string {
             std::cout << "line\nno end";
             std::exit(0);
         },
         "line\nno end"},
    };
    for (const Case& c : cases) {
        testing::TempFolder folder;
        const std::string file = folder.File("out");
        EXPECT_EQ(RunPrepared({file, false, std::nullopt}, c.Body), "") << c.Name;
        EXPECT_EQ(ReadText(file), c.Arrived) << c.Name;
    }
}

}  // namespace
}  // namespace kelvo
