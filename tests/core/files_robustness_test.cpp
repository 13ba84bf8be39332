// SPDX-License-Identifier: GPL-3.0-or-later
// The file layer under what a real system gives it: closed standard
// descriptors, temporary files left by killed writers, symbolic links,
// names holding ':' and '\', files far larger than any settings file.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/process.h"
#include "test_documents.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// Runs the process start-up and the file layer against awkward states of a POSIX system and judges
// them by what is left on disk or open. The file tests build a fresh temporary folder, plant
// files, links or locks in it, call the layer and compare contents and entries. A lock standing
// for another process is a flock on a descriptor opened separately, which conflicts with other
// openings even within one process. The byte views handed to the writer borrow their string, so a
// temporary serves just until the call's full expression ends.
std::span<const std::uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// In a child with all three standard descriptors closed: after the call,
// the next file opened must not get one of them.
TEST(PrepareProcess, opens_closed_standard_descriptors_so_that_no_file_takes_them) {
    // The descriptors are closed in a child because closing them here would take the test runner's
    // own output away.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(0);
        ::close(1);
        ::close(2);
        process::PrepareProcess();
        // open hands out the lowest free number, so had any of 0 to 2 stayed closed, fd would be
        // that number and not above 2.
        const int fd = ::open("/dev/null", O_RDONLY);
        const bool streamsOpen =
            ::fcntl(0, F_GETFD) != -1 && ::fcntl(1, F_GETFD) != -1 && ::fcntl(2, F_GETFD) != -1;
        ::_exit(fd > 2 && streamsOpen ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Of the four planted names just the first goes: the second is locked, the third names another
// target and the last ends in seven characters where the pattern has six.
TEST(WriteFileAtomically,
     removes_abandoned_temporary_files_of_its_target_but_not_one_a_writer_holds) {
    testing::TempFolder folder;
    const std::string target = folder.File("season.kvd");
    testing::WriteBytes(folder.File(".kelvo-season.kvd.Ab12Cd"), "killed writer");
    testing::WriteBytes(folder.File(".kelvo-season.kvd.Ef34Gh"), "writer at work");
    testing::WriteBytes(folder.File(".kelvo-other.kvd.Ij56Kl"), "another target");
    testing::WriteBytes(folder.File(".kelvo-season.kvd.toolong"), "not our pattern");
    const int held = ::open(folder.File(".kelvo-season.kvd.Ef34Gh").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    ASSERT_TRUE(files::WriteFileAtomically(target, AsBytes("new")).Ok());
    ::close(held);

    EXPECT_EQ(folder.Entries(),
              (std::vector<std::string>{".kelvo-other.kvd.Ij56Kl", ".kelvo-season.kvd.Ef34Gh",
                                        ".kelvo-season.kvd.toolong", "season.kvd"}));
    EXPECT_EQ(testing::ReadBytes(target), "new");
}

TEST(WriteFileAtomically,
     a_folder_another_program_keeps_locked_delays_the_write_but_does_not_stop_it) {
    testing::TempFolder folder;
    const int held = ::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // The holder keeps its lock through the whole call, so success here cannot come from a
    // release. The result is checked after the close, so that a failed assertion leaves no locked
    // descriptor behind.
    const Result<void> result =
        files::WriteFileAtomically(folder.File("season.kvd"), AsBytes("new"));
    ::close(held);
    ASSERT_TRUE(result.Ok()) << result.Error().Text;
    EXPECT_EQ(testing::ReadBytes(folder.File("season.kvd")), "new");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"season.kvd"});
}

TEST(WriteFileAtomically, a_symbolic_link_stays_a_link_and_the_file_it_leads_to_is_replaced) {
    testing::TempFolder folder;
    fs::create_directory(folder.File("real"));
    const std::string file = folder.File("real/f1gstate.sav");
    struct Case {
        const char* Name;
        std::vector<std::pair<std::string, std::string>> Links;  // link, what it holds
    };
    // Relative targets count from the folder that holds the link, so link.sav leads through
    // middle.sav to real/f1gstate.sav whatever the current folder is.
    const Case cases[] = {
        {"relative link into another folder", {{"link.sav", "real/f1gstate.sav"}}},
        {"absolute link", {{"link.sav", file}}},
        {"link to a link", {{"link.sav", "middle.sav"}, {"middle.sav", "real/f1gstate.sav"}}},
    };
    for (const Case& c : cases) {
        testing::WriteBytes(file, "old");
        // An unusual mode, which a new file would hardly get by default, so finding it later means
        // it was carried over.
        ASSERT_EQ(::chmod(file.c_str(), 0604), 0);
        for (const auto& [link, to] : c.Links) fs::create_symlink(to, folder.File(link));

        ASSERT_TRUE(files::WriteFileAtomically(folder.File("link.sav"), AsBytes("new")).Ok())
            << c.Name;

        for (const auto& [link, to] : c.Links) {
            EXPECT_TRUE(fs::is_symlink(folder.File(link))) << c.Name;
            EXPECT_EQ(fs::read_symlink(folder.File(link)).string(), to) << c.Name;
        }
        EXPECT_EQ(testing::ReadBytes(file), "new") << c.Name;
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0604u) << c.Name;
        EXPECT_EQ(fs::directory_iterator(folder.File("real"))->path().filename(), "f1gstate.sav");
        // remove takes the link itself and not its target; the next case creates link.sav again
        // and would throw if it were still there.
        for (const auto& [link, to] : c.Links) fs::remove(folder.File(link));
    }
}

TEST(WriteFileAtomically, a_link_that_leads_nowhere_yet_gets_its_file_created) {
    testing::TempFolder folder;
    fs::create_symlink("made.kvd", folder.File("link.kvd"));
    ASSERT_TRUE(files::WriteFileAtomically(folder.File("link.kvd"), AsBytes("new")).Ok());
    EXPECT_TRUE(fs::is_symlink(folder.File("link.kvd")));
    EXPECT_EQ(testing::ReadBytes(folder.File("made.kvd")), "new");
}

TEST(WriteFileAtomically, colons_and_backslashes_are_ordinary_characters_of_a_name) {
    testing::TempFolder folder;
    fs::create_directory(folder.File("c:\\seasons"));
    for (const std::string& name :
         {folder.File("season:1994.kvd"), folder.File("c:\\seasons/a\\b.kvd")}) {
        const Result<void> result = files::WriteFileAtomically(name, AsBytes("whole"));
        ASSERT_TRUE(result.Ok()) << name << ": " << result.Error().Text;
        EXPECT_EQ(testing::ReadBytes(name), "whole") << name;
    }
    // Two entries in the root show that neither character was taken as a separator and that
    // a\b.kvd went into the folder.
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"c:\\seasons", "season:1994.kvd"}));
}

TEST(ReadWholeFile, refuses_a_file_over_the_limit_by_its_size_and_reads_one_of_the_limit) {
    testing::TempFolder folder;
    // The limit is inclusive: 1048576 bytes are read, 1048577 are refused with an error and not
    // cut off, unlike ReadFile, which returns the first bytes up to its maximum.
    constexpr std::size_t Limit = 1024 * 1024;
    testing::WriteBytes(folder.File("limit"), std::string(Limit, 'x'));
    testing::WriteBytes(folder.File("over"), std::string(Limit + 1, 'x'));

    const Result<files::Bytes> fits = files::ReadWholeFile(folder.File("limit"), Limit);
    EXPECT_TRUE(fits.Ok());
    EXPECT_EQ(fits.Value().size(), Limit);
    const Result<files::Bytes> over = files::ReadWholeFile(folder.File("over"), Limit);
    EXPECT_FALSE(over.Ok());
    EXPECT_TRUE(over.Is(ErrorKind::TooLarge));
    EXPECT_EQ(over.Error().Text, "File too large");
}

}  // namespace
}  // namespace kelvo
