// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <future>

#include "formats/binary_settings_file.h"
#include "formats/settings_file.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random_access_file.h"
#include "test_documents.h"

namespace kelvo {
namespace {

// Checks the path helpers, the atomic writer, lookup by name, the readers, random access and the
// count of differing bytes. Pure functions run over tables; the rest act on real files in a
// temporary folder and look at contents, mode bits or remaining entries afterwards. Many expected
// failures are compared by the system's own message, so the layer has to pass the reason on
// unchanged. Some permission tests are skipped for root, and the one that gives a file away is
// skipped for others. Calls that meet a named pipe run under WithoutBlockingOn, which turns a hang
// into a failure.
TEST(Paths, split_at_backslash_slash_and_colon) {
    struct Case {
        const char* Path;
        const char* Name;
        const char* Folder;
        const char* Extension;
    };
    // The folder part keeps its last separator, so folder and name together give the path back:
    // "a:" and "file.kvd". The extension comes from the name's last dot alone, so dir.d/name has
    // none and archive.tar.kvd has .kvd.
    const Case cases[] = {
        {"c:\\seasons\\1994.KVD", "1994.KVD", "c:\\seasons\\", ".KVD"},
        {"/home/me/seasons/1994.kvt", "1994.kvt", "/home/me/seasons/", ".kvt"},
        {"a:file.kvd", "file.kvd", "a:", ".kvd"},
        {"dir.d\\name", "name", "dir.d\\", ""},
        {"dir.d/name", "name", "dir.d/", ""},
        {"plain", "plain", "", ""},
        {"archive.tar.kvd", "archive.tar.kvd", "", ".kvd"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(paths::FileNamePart(c.Path), c.Name) << c.Path;
        EXPECT_EQ(paths::FolderPart(c.Path), c.Folder) << c.Path;
        EXPECT_EQ(paths::Extension(c.Path), c.Extension) << c.Path;
    }
    EXPECT_EQ(paths::ExtensionLower("X.KvD"), ".kvd");
}

TEST(Paths, join_adds_a_separator_only_when_the_folder_lacks_one) {
    EXPECT_EQ(paths::Join("/games/gp2", "gp2.exe"), "/games/gp2/gp2.exe");
    EXPECT_EQ(paths::Join("/games/gp2/", "gp2.exe"), "/games/gp2/gp2.exe");
    EXPECT_EQ(paths::Join("game\\", "gp2.exe"), "game\\/gp2.exe");
    EXPECT_EQ(paths::Join("game:", "gp2.exe"), "game:/gp2.exe");
    EXPECT_EQ(paths::Join("", "gp2.exe"), "gp2.exe");
}

TEST(WriteFileAtomically, replaces_the_file_keeps_its_permissions_and_leaves_no_temporary_file) {
    testing::TempFolder folder;
    const std::string target = folder.File("season.kvd");
    testing::WriteBytes(target, "old contents");
    // Replacing through a temporary file puts a new file in place of the old, so the mode 0640 has
    // to be carried over on purpose.
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);

    const std::string text = "new";
    const auto result = files::WriteFileAtomically(
        target, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), 3));
    ASSERT_TRUE(result.Ok()) << result.Error().Text;
    EXPECT_EQ(testing::ReadBytes(target), "new");
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"season.kvd"});
}

TEST(WriteFileAtomically, writes_a_file_whose_name_is_as_long_as_the_system_allows) {
    testing::TempFolder folder;
    // On Linux NAME_MAX is 255, so this is 251 characters and the 4 of .kvd. A temporary name
    // built by adding .kelvo-, a dot and six characters would need 269 and fail, so long names
    // need a shorter form.
    const std::string name = std::string(NAME_MAX - 4, 's') + ".kvd";
    const std::string text = "whole";
    const auto result = files::WriteFileAtomically(
        folder.File(name), std::span(reinterpret_cast<const std::uint8_t*>(text.data()), 5));
    ASSERT_TRUE(result.Ok()) << result.Error().Text;
    EXPECT_EQ(testing::ReadBytes(folder.File(name)), "whole");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{name});
}

TEST(WriteFileAtomically, keeps_the_owner_of_a_file_it_replaces_for_someone_else) {
    if (::geteuid() != 0) GTEST_SKIP() << "only a privileged user can give a file away";
    testing::TempFolder folder;
    const std::string target = folder.File("f1gstate.sav");
    testing::WriteBytes(target, "old");
    ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
    const std::uint8_t byte = 1;
    ASSERT_TRUE(files::WriteFileAtomically(target, std::span(&byte, 1)).Ok());
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // The process runs as root here, so a newly made file would belong to user 0 unless the owner
    // is handed on.
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
}

TEST(WriteFileAtomically, fails_with_the_systems_reason_when_the_folder_is_missing) {
    testing::TempFolder folder;
    const std::uint8_t byte = 1;
    const auto result =
        files::WriteFileAtomically(folder.File("missing/season.kvd"), std::span(&byte, 1));
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.Error().Text, "No such file or directory");
}

TEST(WriteFileAtomically, leaves_the_old_file_whole_when_the_folder_refuses_writing) {
    if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    testing::TempFolder folder;
    const std::string target = folder.File("season.kvd");
    testing::WriteBytes(target, "old contents");
    // 0500 lets the folder be listed and entered but takes no new entries, so the temporary file
    // cannot be created and the target is not touched.
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0500), 0);
    const std::uint8_t byte = 1;
    // The folder gets its write bit back before the checks; while it lacks it, nothing in it can
    // be deleted at clean-up.
    const auto result = files::WriteFileAtomically(target, std::span(&byte, 1));
    ::chmod(folder.Path().c_str(), 0700);
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.Error().Text, "Permission denied");
    EXPECT_EQ(testing::ReadBytes(target), "old contents");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"season.kvd"});
}

// The owner's own write bit decides for the owner, whatever the group and
// the others may do; a new file in a folder the writer may not write is
// refused as well, with the system's reason.
TEST(WriteFileAtomically, refuses_a_file_its_owner_may_not_write_and_a_new_one_in_a_closed_folder) {
    if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    testing::TempFolder folder;
    const std::string target = folder.File("season.kvd");
    testing::WriteBytes(target, "old contents");
    // 0466 denies the owner and allows group and others: a test for any write bit (0466 & 0222 is
    // 0022) would let it pass, and replacing by rename asks just for rights on the folder.
    ASSERT_EQ(::chmod(target.c_str(), 0466), 0);
    const std::uint8_t byte = 1;
    const auto protectedFile = files::WriteFileAtomically(target, std::span(&byte, 1));
    ASSERT_FALSE(protectedFile.Ok());
    EXPECT_EQ(protectedFile.Error().Text, "Permission denied");
    EXPECT_EQ(testing::ReadBytes(target), "old contents");

    ASSERT_EQ(::chmod(folder.Path().c_str(), 0500), 0);
    const auto newFile = files::WriteFileAtomically(folder.File("new.kvd"), std::span(&byte, 1));
    ::chmod(folder.Path().c_str(), 0700);
    ASSERT_FALSE(newFile.Ok());
    EXPECT_EQ(newFile.Error().Text, "Permission denied");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"season.kvd"});
}

TEST(WriteFileAtomically, refuses_to_replace_a_write_protected_file_even_for_root) {
    testing::TempFolder folder;
    const std::string target = folder.File("season.kvd");
    testing::WriteBytes(target, "old contents");
    // Root passes the kernel's permission checks, so this refusal has to come from the writer
    // looking at the mode bits itself.
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    const std::uint8_t byte = 1;
    const auto result = files::WriteFileAtomically(target, std::span(&byte, 1));
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.Error().Text, "Permission denied");
    EXPECT_EQ(testing::ReadBytes(target), "old contents");
}

TEST(FindEntryIgnoringCase, prefers_the_exact_name_and_else_matches_any_case_of_the_same_kind) {
    testing::TempFolder folder;
    testing::WriteBytes(folder.File("GP2.EXE"), "x");
    std::filesystem::create_directory(folder.File("F1GSTATE.SAV"));  // a folder is not the file
    std::filesystem::create_directory(folder.File("GameJams"));
    const std::string root = folder.Path();

    EXPECT_EQ(files::FindEntryIgnoringCase(root, "gp2.exe", files::EntryKind::File),
              folder.File("GP2.EXE"));
    EXPECT_EQ(files::FindEntryIgnoringCase(root + "/", "gp2.exe", files::EntryKind::File),
              folder.File("GP2.EXE"));
    EXPECT_EQ(files::FindEntryIgnoringCase(root, "f1gstate.sav", files::EntryKind::File),
              std::nullopt);
    EXPECT_EQ(files::FindEntryIgnoringCase(root, "gamejams", files::EntryKind::Folder),
              folder.File("GameJams"));
    EXPECT_EQ(files::FindEntryIgnoringCase(root, "gp2.exe", files::EntryKind::Folder),
              std::nullopt);

    // Both spellings now exist side by side, which needs a file system that tells case apart; the
    // exact one wins whatever order the folder lists them in.
    testing::WriteBytes(folder.File("gp2.exe"), "y");
    EXPECT_EQ(files::FindEntryIgnoringCase(root, "gp2.exe", files::EntryKind::File),
              folder.File("gp2.exe"));
    EXPECT_EQ(
        files::FindEntryIgnoringCase(folder.File("missing"), "gp2.exe", files::EntryKind::File),
        std::nullopt);
}

TEST(ReadFile, reads_at_most_the_asked_bytes_and_reports_a_missing_file) {
    testing::TempFolder folder;
    testing::WriteBytes(folder.File("f"), "abcdef");
    // Four of six bytes count as success: the maximum cuts the reading short, where ReadWholeFile
    // would refuse the file as too large.
    const auto head = files::ReadFile(folder.File("f"), 4);
    ASSERT_TRUE(head.Ok());
    EXPECT_EQ(std::string(head.Value().begin(), head.Value().end()), "abcd");
    const auto missing = files::ReadFile(folder.File("nothing"));
    EXPECT_FALSE(missing.Ok());
    EXPECT_EQ(missing.Error().Text, "No such file or directory");
    EXPECT_FALSE(files::ReadFile(folder.Path()).Ok());
}

// Runs work on its own thread; should it block on one of the named pipes,
// gives each a writer that goes away, so the test fails instead of hanging.
template <class Work>
auto WithoutBlockingOn(const std::vector<std::string>& pipes, Work work) {
    // A future from std::async waits for its thread when destroyed, so a blocked call cannot just
    // be abandoned; it has to be released below.
    auto run = std::async(std::launch::async, work);
    if (run.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // Up to three rounds, as the work may block on one pipe after another; the wait of 200 ms
        // in the condition gives it time to finish between rounds.
        for (int i = 0;
             i < 3 && run.wait_for(std::chrono::milliseconds(200)) != std::future_status::ready;
             ++i) {
            for (const std::string& p : pipes) {
                // Opened for both directions, a pipe needs no partner on Linux. This wakes a
                // reader waiting in open, and the close then gives it end of file.
                const int fd = ::open(p.c_str(), O_RDWR | O_NONBLOCK);
                if (fd >= 0) ::close(fd);
            }
        }
        ADD_FAILURE() << "blocked on a named pipe";
    }
    return run.get();
}

// A named pipe that happens to carry a settings extension would stop the
// program in open() or read() until some other process writes to it; only
// regular files are read.
TEST(ReadFile, returns_at_once_for_a_named_pipe) {
    testing::TempFolder folder;
    const std::string pipe = folder.File("pipe.kvd");
    const std::string textPipe = folder.File("pipe.kvt");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(textPipe.c_str(), 0600), 0);

    struct Outcome {
        bool ReadOk;
        formats::FileType Detected;
        bool Loaded;
    };
    // Capturing by reference holds because the helper does not return before the work has ended.
    const Outcome outcome = WithoutBlockingOn({pipe, textPipe}, [&] {
        SettingsDocument doc{};
        return Outcome{files::ReadFile(pipe).Ok(), formats::DetectFileType(pipe),
                       formats::LoadSettingsFile(textPipe, doc).Ok()};
    });
    EXPECT_FALSE(outcome.ReadOk);
    EXPECT_EQ(outcome.Detected, formats::FileType::NotRecognised);
    // A ".kvt" is text by its name, but one that is there and cannot be
    // read holds no settings: not a settings file.
    EXPECT_FALSE(outcome.Loaded);
}

TEST(RandomAccessFile, opens_only_a_regular_file_and_says_why_not) {
    testing::TempFolder folder;
    const std::string pipe = folder.File("gp2.exe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        std::string Path;
        files::RandomAccessFile::Mode Mode;
        int Error;
    };
    const Case cases[] = {
        {pipe, files::RandomAccessFile::Mode::Read, EINVAL},
        {pipe, files::RandomAccessFile::Mode::ReadWrite, EINVAL},
        {folder.Path(), files::RandomAccessFile::Mode::Read, EISDIR},
        {folder.File("missing.exe"), files::RandomAccessFile::Mode::Read, ENOENT},
    };
    for (const Case& c : cases) {
        const std::string reason = WithoutBlockingOn({pipe}, [&] {
            const auto opened = files::RandomAccessFile::Open(c.Path, c.Mode);
            // An unexpected success becomes a text as well, so the comparison below fails with a
            // readable word in place of an error.
            return opened ? std::string("opened") : opened.Error().Text;
        });
        EXPECT_EQ(reason, SystemError(c.Error).Text) << c.Path;
    }
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

TEST(RandomAccessFile, stays_inside_the_file_and_refuses_to_write_a_file_without_write_bits) {
    testing::TempFolder folder;
    const std::string path = folder.File("gp2.exe");
    testing::WriteBytes(path, "0123456789");
    {
        auto file = files::RandomAccessFile::Open(path, files::RandomAccessFile::Mode::ReadWrite);
        ASSERT_TRUE(file);
        std::array<std::uint8_t, 4> buffer{};
        // The range must fit as a whole: 6 + 4 is 10, the file's size, while 7 + 4 is 11 and is
        // refused, with no short read counted as success.
        EXPECT_TRUE(file->ReadAt(6, buffer));
        EXPECT_FALSE(file->ReadAt(7, buffer));
        const std::array<std::uint8_t, 2> bytes{'a', 'b'};
        EXPECT_TRUE(file->WriteAt(8, bytes));
        EXPECT_FALSE(file->WriteAt(9, bytes));  // would grow the file
        EXPECT_TRUE(file->Close());
    }
    EXPECT_EQ(testing::ReadBytes(path), "01234567ab");

    // Without write bits the file still opens for reading. The test has no exception for root, so
    // the refusal cannot rest on the kernel's check alone.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    const auto refused =
        files::RandomAccessFile::Open(path, files::RandomAccessFile::Mode::ReadWrite);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.Error().Text, "Permission denied");
    EXPECT_TRUE(files::RandomAccessFile::Open(path, files::RandomAccessFile::Mode::Read));
}

// What a dry run and the undo journal report as changed: every differing
// byte, and every byte one side has past the other's end.
TEST(DifferingBytes, counts_changed_bytes_and_those_past_the_shorter_end) {
    struct Case {
        files::Bytes Before, After;
        std::size_t Expected;
    };
    // Bytes past the shorter end count whatever their value: {1, 2, 3, 4} against {9} gives one
    // changed and three extra, so 4, and two zeros against nothing give 2.
    const std::vector<Case> cases = {
        {{}, {}, 0},
        {{1, 2, 3}, {1, 2, 3}, 0},
        {{1, 2, 3}, {1, 9, 3}, 1},
        {{1, 2, 3}, {9, 2, 9}, 2},
        {{1, 2}, {1, 2, 3, 4}, 2},
        {{1, 2, 3, 4}, {9}, 4},
        {{}, {0, 0}, 2},
    };
    for (const Case& c : cases) {
        // Run in both directions, since the count must not depend on which side is the longer one.
        EXPECT_EQ(files::DifferingBytes(c.Before, c.After), c.Expected);
        EXPECT_EQ(files::DifferingBytes(c.After, c.Before), c.Expected);
    }
}

}  // namespace
}  // namespace kelvo
