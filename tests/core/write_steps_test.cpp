// SPDX-License-Identifier: GPL-3.0-or-later
// The steps by which WriteFileAtomically reaches the disk, seen through the
// operations it takes from its seam: their order, each of them failing, a
// writer killed part way, something else happening to the target or to its
// folder between two steps.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/files.h"
#include "test_documents.h"

namespace kelvo {
namespace {

std::span<const std::uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// What the recording operations share: they are plain functions.
struct Recording {
    files::WriteOperations System{};
    std::vector<std::string> Steps;
    std::map<std::string, int> Failures;             // step, the error it fails with
    std::string KilledAt;                            // the step at which the process is killed
    std::function<void(const std::string&)> During;  // runs at each step, before it
};
Recording recording;

// Records the step and says whether it is to fail (errno set).
bool Fails(const std::string& step) {
    recording.Steps.push_back(step);
    if (recording.KilledAt == step) ::raise(SIGKILL);
    if (recording.During) recording.During(step);
    const auto failure = recording.Failures.find(step);
    if (failure == recording.Failures.end()) return false;
    errno = failure->second;
    return true;
}

int RecordedOpenUnnamed(const char* folder, mode_t mode) {
    return Fails("open unnamed") ? -1 : recording.System.OpenUnnamed(folder, mode);
}
ssize_t RecordedWrite(int fd, const void* bytes, std::size_t size) {
    return Fails("write") ? -1 : recording.System.Write(fd, bytes, size);
}
int RecordedFlush(int fd) {
    struct stat info {};
    ::fstat(fd, &info);
    return Fails(S_ISDIR(info.st_mode) ? "flush folder" : "flush file")
               ? -1
               : recording.System.Flush(fd);
}
int RecordedName(int fd, const char* path) {
    return Fails("name") ? -1 : recording.System.Name(fd, path);
}
int RecordedRename(const char* from, const char* to) {
    return Fails("rename") ? -1 : recording.System.Rename(from, to);
}

constexpr files::WriteOperations Recorded{RecordedOpenUnnamed, RecordedWrite, RecordedFlush,
                                          RecordedName, RecordedRename};

// How a file system without unnamed files answers.
const std::map<std::string, int> NoUnnamedFiles = {{"open unnamed", EOPNOTSUPP}};

class WriteSteps : public ::testing::Test {
protected:
    void SetUp() override {
        recording = Recording{};
        recording.System = files::ReplaceWriteOperations(Recorded);
        testing::WriteBytes(Target(), "old contents");
        ASSERT_EQ(::chmod(Target().c_str(), 0640), 0);
    }
    void TearDown() override {
        files::ReplaceWriteOperations(recording.System);
        recording = Recording{};
    }
    std::string Target() const { return folder_.File("season.kvd"); }
    std::vector<std::string> TemporariesNow() const {
        std::vector<std::string> found;
        for (const std::string& name : folder_.Entries())
            if (name.starts_with(".kelvo-")) found.push_back(name);
        return found;
    }

    testing::TempFolder folder_;
};

TEST_F(WriteSteps, the_file_is_flushed_before_the_rename_and_the_folder_after_it) {
    struct Case {
        const char* Name;
        std::map<std::string, int> Failures;
        std::vector<std::string> Steps;
    };
    const std::vector<std::string> named = {"open unnamed", "write", "flush file", "rename",
                                            "flush folder"};
    const std::vector<Case> cases = {
        {"unnamed temporary",
         {},
         {"open unnamed", "write", "flush file", "name", "rename", "flush folder"}},
        {"no unnamed files on this file system", NoUnnamedFiles, named},
        {"an old kernel that takes O_TMPFILE for O_DIRECTORY", {{"open unnamed", EISDIR}}, named},
        {"a file system that refuses O_TMPFILE", {{"open unnamed", EINVAL}}, named},
        // No /proc and no privilege to link a descriptor: written once more,
        // through a named temporary.
        {"an unnamed file that cannot be named",
         {{"name", ENOENT}},
         {"open unnamed", "write", "flush file", "name", "write", "flush file", "rename",
          "flush folder"}},
    };
    for (const Case& c : cases) {
        testing::WriteBytes(Target(), "old contents");
        recording.Steps.clear();
        recording.Failures = c.Failures;

        const Result<void> result = files::WriteFileAtomically(Target(), AsBytes("new"));

        EXPECT_TRUE(result.Ok()) << c.Name << ": " << result.Error().Text;
        EXPECT_EQ(recording.Steps, c.Steps) << c.Name;
        EXPECT_EQ(testing::ReadBytes(Target()), "new") << c.Name;
        struct stat info {};
        ASSERT_EQ(::stat(Target().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0640u) << c.Name;
        EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"season.kvd"}) << c.Name;
    }
}

TEST_F(WriteSteps, a_named_pipe_is_only_written_to_neither_flushed_nor_renamed_over) {
    const std::string pipe = folder_.File("pipe.kvd");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    const Result<void> result = files::WriteFileAtomically(pipe, AsBytes("new"));
    char received[8] = {};
    const ssize_t n = ::read(reader, received, sizeof received);
    ::close(reader);
    EXPECT_TRUE(result.Ok()) << result.Error().Text;
    EXPECT_EQ(recording.Steps, std::vector<std::string>{"write"});
    EXPECT_EQ(std::string(received, n > 0 ? n : 0), "new");
}

TEST_F(WriteSteps, a_step_that_fails_is_reported_and_leaves_the_old_file_and_nothing_else) {
    struct Case {
        const char* Step;
        int Error;
        const char* Reason;
        const char* Left;  // the target's contents afterwards
    };
    const Case cases[] = {
        {"open unnamed", ENOSPC, "No space left on device", "old contents"},
        {"write", EIO, "Input/output error", "old contents"},
        {"flush file", EIO, "Input/output error", "old contents"},
        {"rename", EXDEV, "Invalid cross-device link", "old contents"},
        // Renamed already: the new file is there, but not known to be on
        // the disk.
        {"flush folder", EIO, "Input/output error", "new"},
    };
    for (const bool unnamed : {true, false}) {
        for (const Case& c : cases) {
            if (!unnamed && std::string(c.Step) == "open unnamed") continue;
            const std::string label = std::string(c.Step) + (unnamed ? "" : ", named temporary");
            testing::WriteBytes(Target(), "old contents");
            recording.Failures = unnamed ? std::map<std::string, int>{} : NoUnnamedFiles;
            recording.Failures[c.Step] = c.Error;

            const Result<void> result = files::WriteFileAtomically(Target(), AsBytes("new"));

            EXPECT_FALSE(result.Ok()) << label;
            EXPECT_EQ(result.Error().Text, c.Reason) << label;
            EXPECT_EQ(testing::ReadBytes(Target()), c.Left) << label;
            EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"season.kvd"}) << label;
        }
    }
}

// Something else put in the target's place while the temporary file was
// written is not renamed over either.
TEST_F(WriteSteps, a_target_replaced_by_a_named_pipe_during_the_write_is_left_to_it) {
    recording.During = [this](const std::string& step) {
        if (step != "flush file") return;
        ::unlink(Target().c_str());
        ::mkfifo(Target().c_str(), 0600);
    };
    const Result<void> result = files::WriteFileAtomically(Target(), AsBytes("new"));
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.Error().Text, "Is a named pipe, not a regular file");
    struct stat info {};
    ASSERT_EQ(::lstat(Target().c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"season.kvd"});
}

// Another writer of the same target, at the moment this one's temporary
// file has its name: its clean-up must take that file for one at work.
TEST_F(WriteSteps, a_second_writer_at_the_moment_of_the_rename_leaves_the_first_ones_file) {
    for (const bool unnamed : {true, false}) {
        const char* label = unnamed ? "unnamed temporary" : "named temporary";
        testing::WriteBytes(Target(), "old contents");
        recording.Failures = unnamed ? std::map<std::string, int>{} : NoUnnamedFiles;
        std::vector<std::string> seen;
        Result<void> second;
        recording.During = [&](const std::string& step) {
            if (step != "rename" || !seen.empty()) return;
            seen = TemporariesNow();
            files::ReplaceWriteOperations(recording.System);
            second = files::WriteFileAtomically(Target(), AsBytes("second"));
            files::ReplaceWriteOperations(Recorded);
        };

        const Result<void> first = files::WriteFileAtomically(Target(), AsBytes("first"));

        EXPECT_EQ(seen.size(), 1u) << label;
        EXPECT_TRUE(second.Ok()) << label << ": " << second.Error().Text;
        EXPECT_TRUE(first.Ok()) << label << ": " << first.Error().Text;
        EXPECT_EQ(testing::ReadBytes(Target()), "first") << label;
        EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"season.kvd"}) << label;
        recording.During = nullptr;
    }
}

TEST_F(WriteSteps, a_writer_killed_before_the_rename_leaves_nothing_where_files_can_be_unnamed) {
    struct Case {
        const char* Name;
        std::map<std::string, int> Failures;
        const char* KilledAt;
        std::size_t Left;  // temporary files right after the kill
    };
    const Case cases[] = {
        {"unnamed, killed while writing", {}, "write", 0},
        {"unnamed, killed before the flush", {}, "flush file", 0},
        {"named, killed while writing", NoUnnamedFiles, "write", 1},
        {"named, killed before the flush", NoUnnamedFiles, "flush file", 1},
    };
    for (const Case& c : cases) {
        recording.Failures = c.Failures;
        recording.KilledAt = c.KilledAt;
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            static_cast<void>(files::WriteFileAtomically(Target(), AsBytes("new")));
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << c.Name << ": the writer was not killed";

        EXPECT_EQ(TemporariesNow().size(), c.Left) << c.Name;
        EXPECT_EQ(testing::ReadBytes(Target()), "old contents") << c.Name;
        // What a killed writer left, the next write of the target removes.
        recording.Failures.clear();
        recording.KilledAt.clear();
        ASSERT_TRUE(files::WriteFileAtomically(Target(), AsBytes("old contents")).Ok()) << c.Name;
        EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"season.kvd"}) << c.Name;
    }
}

// The naming and the rename are taken by a child of the writer, which a
// kill of the writer does not reach: killed at that moment, the writer has
// its file renamed all the same, and leaves nothing named.
TEST_F(WriteSteps, a_writer_killed_as_it_names_its_file_still_has_the_file_renamed) {
    // The child outlives the writer and comes back to this process.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    static pid_t writing = -1;
    recording.During = [](const std::string& step) {
        if (step == "name") ::kill(writing, SIGKILL);
    };
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        writing = ::getpid();
        static_cast<void>(files::WriteFileAtomically(Target(), AsBytes("new")));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    while (::waitpid(-1, nullptr, 0) > 0) {
    }
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);

    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer was not killed";
    EXPECT_EQ(testing::ReadBytes(Target()), "new");
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"season.kvd"});
}

}  // namespace
}  // namespace kelvo
