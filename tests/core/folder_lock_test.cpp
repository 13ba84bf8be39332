// SPDX-License-Identifier: GPL-3.0-or-later
// The lock on a whole folder: who keeps whom out, how long a busy folder is
// waited for, what happens where there is nothing to lock, and that the
// lock outlives the files renamed over in the folder.

#include "platform/folder_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/whole_file.h"

namespace kelvo::testing {
namespace {

using files::FolderLock;
using Access = FolderLock::Access;
using State = FolderLock::State;
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// Drives FolderLock through its outcomes: had, busy, nothing to lock and failed. A lock lives as
// long as its object, so the block scopes in these tests decide who holds the folder at which
// moment. Two objects in one thread already compete, so many tests need no second party; a thread
// or a forked child comes in where waiting, ownership by thread or inherited descriptors matter.
// This zero bound makes an attempt answer at once, so that a test expecting a busy folder does not
// sit out a wait.
constexpr milliseconds NoWait{0};

const char* AccessName(Access access) { return access == Access::Shared ? "shared" : "exclusive"; }

TEST(FolderLock, an_exclusive_lock_keeps_out_every_other_and_shared_locks_keep_out_only_exclusive) {
    struct Case {
        Access Held;
        Access Wanted;
        State Expected;
    };
    const Case cases[] = {
        {Access::Exclusive, Access::Exclusive, State::Busy},
        {Access::Exclusive, Access::Shared, State::Busy},
        {Access::Shared, Access::Exclusive, State::Busy},
        {Access::Shared, Access::Shared, State::Locked},
    };
    const TempFolder folder;
    for (const Case& c : cases) {
        const std::string label =
            std::string(AccessName(c.Held)) + " held, " + AccessName(c.Wanted) + " wanted";
        {
            // Both objects live in this block, so wanted is tried while held still has the folder;
            // leaving the block frees both before the third attempt.
            const FolderLock held(folder.Path(), c.Held);
            ASSERT_EQ(held.Outcome(), State::Locked) << label;
            const FolderLock wanted(folder.Path(), c.Wanted, NoWait);
            EXPECT_EQ(wanted.Outcome(), c.Expected) << label;
            EXPECT_EQ(wanted.MayProceed(), c.Expected == State::Locked) << label;
        }
        // Both released when they went out of scope.
        const FolderLock again(folder.Path(), c.Wanted, NoWait);
        EXPECT_EQ(again.Outcome(), State::Locked) << label;
    }
}

TEST(FolderLock, a_busy_folder_is_waited_for_until_the_bound_and_then_given_up) {
    const TempFolder folder;
    const FolderLock held(folder.Path(), Access::Exclusive);
    const milliseconds bound{200};
    const auto started = Clock::now();
    const FolderLock wanted(folder.Path(), Access::Exclusive, bound);
    EXPECT_EQ(wanted.Outcome(), State::Busy);
    EXPECT_FALSE(wanted.MayProceed());
    // Only the lower bound is checked, since a loaded machine may add any delay on top of the 200
    // ms.
    EXPECT_GE(Clock::now() - started, bound);
}

TEST(FolderLock, a_waiting_lock_is_had_as_soon_as_the_holder_lets_go) {
    const TempFolder folder;
    std::promise<void> taken;
    auto holder = std::async(std::launch::async, [&folder, &taken] {
        const FolderLock held(folder.Path(), Access::Exclusive);
        // Signalled after the lock is taken, so the waiting side cannot get the folder first.
        taken.set_value();
        std::this_thread::sleep_for(milliseconds(150));
        return held.Outcome();
    });
    taken.get_future().wait();
    const auto started = Clock::now();
    const FolderLock wanted(folder.Path(), Access::Exclusive, milliseconds(20000));
    const auto waited = Clock::now() - started;
    EXPECT_EQ(holder.get(), State::Locked);
    EXPECT_EQ(wanted.Outcome(), State::Locked);
    // The clock starts after the signal, when part of the 150 ms may be gone, hence a floor of 100
    // ms; the ceiling of 10 s, half the bound, shows that the release ended the wait.
    EXPECT_GE(waited, milliseconds(100));
    EXPECT_LT(waited, milliseconds(10000));
}

TEST(FolderLock, the_lock_is_the_folders_under_any_of_its_names_and_outlives_a_rename_inside) {
    const TempFolder folder;
    const TempFolder elsewhere;
    const std::string link = elsewhere.File("game");
    std::filesystem::create_directory_symlink(folder.Path(), link);
    WriteWholeFile(folder.File("f1gstate.sav"), Bytes(64, 1));

    const FolderLock held(folder.Path() + "/", Access::Exclusive);
    ASSERT_EQ(held.Outcome(), State::Locked);
    // The file the lock is no part of is replaced by a new one.
    ASSERT_TRUE(files::WriteFileAtomically(folder.File("f1gstate.sav"), Bytes(64, 2)).Ok());
    ASSERT_EQ(::rename(folder.File("f1gstate.sav").c_str(), folder.File("renamed").c_str()), 0);
    // Busy under another spelling or through the link means the lock follows the folder itself and
    // not the text of its path.
    for (const std::string& name : {folder.Path(), folder.Path() + "/.", link}) {
        const FolderLock other(name, Access::Shared, NoWait);
        EXPECT_EQ(other.Outcome(), State::Busy) << name;
    }
}

TEST(FolderLock, an_empty_folder_name_locks_the_current_folder) {
    const TempFolder folder;
    const std::string start = files::CurrentFolder();
    ASSERT_TRUE(files::SetCurrentFolder(folder.Path()));
    State outcome = State::Locked;
    {
        const FolderLock held(folder.Path(), Access::Exclusive);
        const FolderLock other("", Access::Exclusive, NoWait);
        outcome = other.Outcome();
    }
    // The current folder belongs to the whole process, so it is put back before the check and
    // before the temporary folder goes away; outcome carries the result out of the block.
    ASSERT_TRUE(files::SetCurrentFolder(start));
    EXPECT_EQ(outcome, State::Busy);
}

TEST(FolderLock, where_no_folder_is_there_is_nothing_to_lock_and_the_caller_goes_on) {
    const TempFolder folder;
    WriteWholeFile(folder.File("file"), Bytes(4, 0));
    for (const std::string& name : {folder.File("missing"), folder.File("file")}) {
        const FolderLock lock(name, Access::Exclusive, NoWait);
        // NotLockable differs from Failed in that MayProceed stays true: a missing path or a plain
        // file keeps nobody out.
        EXPECT_EQ(lock.Outcome(), State::NotLockable) << name;
        EXPECT_TRUE(lock.MayProceed()) << name;
    }
}

TEST(FolderLock, a_folder_that_cannot_be_opened_fails_with_the_reason) {
    if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    const TempFolder folder;
    const std::string game = folder.File("game");
    ASSERT_EQ(::mkdir(game.c_str(), 0300), 0);  // written to and entered, not read
    const FolderLock lock(game, Access::Exclusive, NoWait);
    EXPECT_EQ(lock.Outcome(), State::Failed);
    EXPECT_FALSE(lock.MayProceed());
    EXPECT_EQ(lock.Error(), "Permission denied");
}

TEST(FolderLock, the_holder_releases_the_lock_also_while_a_forked_child_shares_it) {
    const TempFolder folder;
    int toChild[2];
    ASSERT_EQ(::pipe(toChild), 0);
    pid_t child = -1;
    {
        const FolderLock held(folder.Path(), Access::Exclusive);
        ASSERT_EQ(held.Outcome(), State::Locked);
        child = ::fork();
        ASSERT_GE(child, 0);
        // The child must leave by _exit: its copies of held and folder would otherwise run their
        // destructors and could release the lock or delete the folder under the parent.
        if (child == 0) {
            // Holds a copy of the lock's descriptor until the parent closes
            // the pipe.
            ::close(toChild[1]);
            char go = 0;
            // With its own write end closed, the child gets end of file here as soon as the parent
            // closes the last one.
            [[maybe_unused]] const ssize_t ignored = ::read(toChild[0], &go, 1);
            ::_exit(0);
        }
    }
    // The child is still blocked on the pipe and keeps its descriptor copy open. A flock lock
    // lasts until an explicit unlock or the last copy's close, so success here needs more than a
    // close by the holder.
    const FolderLock after(folder.Path(), Access::Exclusive, NoWait);
    EXPECT_EQ(after.Outcome(), State::Locked);
    ::close(toChild[1]);
    ::close(toChild[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
}

TEST(FolderLock, only_the_thread_holding_the_folder_alone_counts_as_its_holder) {
    const TempFolder folder;
    // This descriptor is not the lock's own, so the answer has to come from which folder it refers
    // to.
    const int descriptor = ::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    EXPECT_FALSE(files::HeldExclusivelyByThisThread(descriptor));
    {
        const FolderLock shared(folder.Path(), Access::Shared);
        EXPECT_FALSE(files::HeldExclusivelyByThisThread(descriptor));
    }
    {
        const FolderLock held(folder.Path(), Access::Exclusive);
        EXPECT_TRUE(files::HeldExclusivelyByThisThread(descriptor));
        // Ownership is by thread: the same descriptor asked about from another thread of this
        // process gives false while the lock is held.
        auto other = std::async(std::launch::async, [descriptor] {
            return files::HeldExclusivelyByThisThread(descriptor);
        });
        EXPECT_FALSE(other.get());
    }
    EXPECT_FALSE(files::HeldExclusivelyByThisThread(descriptor));
    ::close(descriptor);
}

// The atomic writer takes a short lock of its own on the folder to clear
// temporary files that killed writers left behind. Under the folder's
// FolderLock it must neither wait for that lock nor skip the clean-up.
TEST(FolderLock, a_file_replaced_under_the_lock_is_written_at_once_and_clears_abandoned_ones) {
    const TempFolder folder;
    const std::string target = folder.File("f1gstate.sav");
    WriteWholeFile(target, Bytes(64, 1));
    WriteWholeFile(folder.File(".kelvo-f1gstate.sav.AbCdEf"), Bytes(8, 9));  // nobody holds it

    const FolderLock held(folder.Path(), Access::Exclusive);
    ASSERT_EQ(held.Outcome(), State::Locked);
    const auto started = Clock::now();
    ASSERT_TRUE(files::WriteFileAtomically(target, Bytes(64, 2)).Ok());
    // A wait for the folder's lock would show up as a delay here; the limit of 1500 ms leaves room
    // for a slow disk.
    EXPECT_LT(Clock::now() - started, milliseconds(1500));
    EXPECT_EQ(ReadWholeFile(target), Bytes(64, 2));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"f1gstate.sav"});
}

}  // namespace
}  // namespace kelvo::testing
