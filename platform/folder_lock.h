// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lock on a whole folder, held by the processes that read or write a set
// of files in it that belong together: an exporter holds it alone, importers
// share it, so no one sees, or leaves, one file of one set-up beside another
// of a second.
//
// The lock is on the folder itself, not on a file in it: files are replaced
// by renaming a new one over them, and a lock on the old file would go with
// it. It is advisory: only the processes that take it are kept apart.
//
// A busy folder is tried again and again until the wait runs out; the lock
// is released by the destructor. The object stays on the thread that made
// it: WriteFileAtomically asks, for its own short lock on the folder,
// whether the calling thread holds this one.

#include <chrono>
#include <cstdint>
#include <string>

namespace kelvo::files {

class FolderLock {
public:
    enum class Access { Shared, Exclusive };

    enum class State {
        Locked,
        // The caller goes on unlocked: the folder is not there, so there
        // are no files in it to keep together, or its file system has no
        // such locks.
        NotLockable,
        // Another holder kept the folder for the whole wait.
        Busy,
        // The folder is there but could not be opened or locked; Error()
        // tells why.
        Failed,
    };

    // A few seconds: far longer than an export takes, short enough that a
    // user waiting in front of the editor is told soon.
    static constexpr std::chrono::milliseconds DefaultWait{5000};

    FolderLock(const std::string& folder, Access access,
               std::chrono::milliseconds wait = DefaultWait);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State Outcome() const { return state_; }
    bool Exclusive() const { return exclusive_; }
    // Locked or NotLockable: the caller may go on with its files.
    bool MayProceed() const { return state_ == State::Locked || state_ == State::NotLockable; }
    // The system's reason when Failed.
    std::string Error() const;

private:
    friend bool HeldExclusivelyByThisThread(int folderDescriptor);

    int fd_ = -1;
    bool exclusive_ = false;
    State state_ = State::Failed;
    int error_ = 0;
    // The folder's identity while held exclusively; such locks are linked
    // into a list per thread, newest first, which costs no allocation.
    std::uint64_t device_ = 0;
    std::uint64_t inode_ = 0;
    FolderLock* olderExclusive_ = nullptr;
    bool listed_ = false;
};

// Whether the calling thread holds a FolderLock with Access::Exclusive on
// the folder open as folderDescriptor (the same folder under any name).
bool HeldExclusivelyByThisThread(int folderDescriptor);

}  // namespace kelvo::files
