// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>
#include <thread>

namespace kelvo::files {

namespace {

// This thread's exclusive locks, newest first.
thread_local FolderLock* newestExclusive = nullptr;

bool Identify(int fd, std::uint64_t& device, std::uint64_t& inode) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return false;
    device = info.st_dev;
    inode = info.st_ino;
    return true;
}

// Short against an export's few milliseconds, so the next one starts soon
// after the lock is free.
constexpr std::chrono::milliseconds RetryPause{2};

// A folder that is not there holds no files to keep together: the
// operations that follow report the missing files with their own messages.
bool NothingToLock(int error) { return error == ENOENT || error == ENOTDIR; }

// File systems without these locks. Refusing every export to a game folder
// on such a share would be worse than what the lock prevents, two exports
// into one folder at the same moment, so those go on unlocked. NFS
// emulates the lock with a byte-range lock, whose exclusive form needs a
// descriptor open for writing, which a folder's never is: EBADF. Other
// network and user-space file systems answer ENOLCK, EINVAL or EOPNOTSUPP.
bool LockingUnsupported(int error) {
    return error == EBADF || error == ENOLCK || error == EINVAL || error == EOPNOTSUPP;
}

// Files named without a folder are found in the current one.
std::string FolderToOpen(const std::string& folder) { return folder.empty() ? "." : folder; }

}  // namespace

FolderLock::FolderLock(const std::string& folder, Access access, std::chrono::milliseconds wait)
    : exclusive_(access == Access::Exclusive) {
    // Not inherited by the programs started while the lock is held: one of
    // them outliving us must not keep the folder locked.
    fd_ = ::open(FolderToOpen(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = errno;
        state_ = NothingToLock(error_) ? State::NotLockable : State::Failed;
        return;
    }
    const int operation = (exclusive_ ? LOCK_EX : LOCK_SH) | LOCK_NB;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (::flock(fd_, operation) != 0) {
        const int error = errno;
        if (error == EINTR) continue;
        const auto now = std::chrono::steady_clock::now();
        if (error != EWOULDBLOCK || now >= deadline) {
            error_ = error;
            state_ = error == EWOULDBLOCK        ? State::Busy
                     : LockingUnsupported(error) ? State::NotLockable
                                                 : State::Failed;
            ::close(fd_);
            fd_ = -1;
            return;
        }
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(RetryPause, deadline - now));
    }
    state_ = State::Locked;
    if (exclusive_ && Identify(fd_, device_, inode_)) {
        olderExclusive_ = newestExclusive;
        newestExclusive = this;
        listed_ = true;
    }
}

FolderLock::~FolderLock() {
    if (fd_ < 0) return;
    if (listed_) {
        FolderLock** link = &newestExclusive;
        while (*link != nullptr && *link != this) link = &(*link)->olderExclusive_;
        if (*link == this) *link = olderExclusive_;
    }
    // Unlocked outright rather than by the close: a child forked meanwhile
    // may still share the descriptor until it starts its program.
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

std::string FolderLock::Error() const { return std::generic_category().message(error_); }

bool HeldExclusivelyByThisThread(int folderDescriptor) {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    if (newestExclusive == nullptr || folderDescriptor < 0 ||
        !Identify(folderDescriptor, device, inode))
        return false;
    for (const FolderLock* lock = newestExclusive; lock != nullptr; lock = lock->olderExclusive_) {
        if (lock->device_ == device && lock->inode_ == inode) return true;
    }
    return false;
}

}  // namespace kelvo::files
