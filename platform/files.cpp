// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/folder_lock.h"
#include "platform/paths.h"

namespace kelvo::files {

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }

private:
    int fd_;
};

// The reason for refusing what is not a regular file, naming what it is.
std::string NotRegularFileReason(mode_t mode) {
    if (S_ISDIR(mode)) return SystemError(EISDIR).Text;
    const char* kind = S_ISFIFO(mode)   ? "a named pipe"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : nullptr;
    if (kind == nullptr) return "Not a regular file";
    return std::string("Is ") + kind + ", not a regular file";
}

Error Failure(std::string reason) { return {ErrorKind::Failed, std::move(reason)}; }
Error Failure(int error) { return SystemError(error); }

int OpenUnnamedFile(const char* folder, mode_t mode) {
    return ::open(folder, O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
}

// Linking the descriptor itself needs a privilege that few users have; its
// entry in /proc serves everyone else.
int NameUnnamedFile(int fd, const char* path) {
    if (::linkat(fd, "", AT_FDCWD, path, AT_EMPTY_PATH) == 0) return 0;
    if (errno == EEXIST) return -1;
    // Without allocating: this runs in a child that shares our memory.
    char self[32] = "/proc/self/fd/";
    const std::size_t prefix = std::strlen(self);
    *std::to_chars(self + prefix, self + sizeof self - 1, fd).ptr = '\0';
    return ::linkat(AT_FDCWD, self, AT_FDCWD, path, AT_SYMLINK_FOLLOW);
}

WriteOperations& Operations() {
    static WriteOperations operations{OpenUnnamedFile, ::write, ::fsync, NameUnnamedFile, ::rename};
    return operations;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = Operations().Write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

mode_t CurrentUmask() {
    // umask can only be read by setting it; put the old value straight back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The folder as the system names it: "." for a bare file name.
std::string FolderOf(const std::string& path) {
    const std::string_view folder = paths::NativeFolderPart(path);
    return folder.empty() ? std::string(".") : std::string(folder);
}

// The file a symbolic link leads to, through further links; the path itself
// when it is no link (or does not exist). A link that leads nowhere gives
// the name it leads to, so that the file is created there. info is what the
// path itself was found to be (lstat), and becomes what the target is, or
// stays empty (st_mode 0) for a target that does not exist yet.
std::optional<std::string> FinalTarget(const std::string& path, struct stat& info, int& error) {
    constexpr int MaxLinkHops = 40;  // as the system's own lookup allows
    std::string current = path;
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        if (hop > 0 && ::lstat(current.c_str(), &info) != 0) info = {};
        if (!S_ISLNK(info.st_mode)) return current;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length < 0) {
            error = errno;
            return std::nullopt;
        }
        target.resize(static_cast<std::size_t>(length));
        if (target.empty() || target.front() != paths::Separator) {
            target = std::string(paths::NativeFolderPart(current)) + target;
        }
        current = std::move(target);
    }
    error = ELOOP;
    return std::nullopt;
}

// A write-protected file is its owner's decision not to have it changed:
// refuse one that may not be written, or that has no write bit at all
// (which the system would let a privileged user through). Where the mode
// bits let the owner or a privileged user write, the system's own check
// would too; a read-only file system or an immutable file, which it would
// still refuse, refuses the write itself with the same reason. Any other
// case asks the system.
int WriteProtection(const std::string& path, const struct stat& info) {
    constexpr mode_t AnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;
    const uid_t user = ::geteuid();
    const bool bitsAllow = user == 0 ? (info.st_mode & AnyWriteBit) != 0
                                     : info.st_uid == user && (info.st_mode & S_IWUSR) != 0;
    if (bitsAllow) return 0;
    if (::access(path.c_str(), W_OK) != 0) return errno;
    return (info.st_mode & AnyWriteBit) == 0 ? EACCES : 0;
}

// A device or a named pipe takes the bytes as they come, as cp gives them:
// there is nothing to replace and nothing to flush. It is opened by the
// name as given, since a link such as /dev/stdout leads through /proc to a
// descriptor whose link text ("pipe:[1234]") names no file. nullopt when
// the name leads to a regular file or to nothing, which the replacement
// through a temporary file is for.
std::optional<Result<void>> WriteToNode(const std::string& path, const struct stat& info,
                                        std::span<const std::uint8_t> bytes) {
    if (S_ISREG(info.st_mode)) return std::nullopt;
    if (!S_ISCHR(info.st_mode) && !S_ISFIFO(info.st_mode)) {
        return Failure(NotRegularFileReason(info.st_mode));
    }
    if (const int refusal = WriteProtection(path, info); refusal != 0) return Failure(refusal);
    const FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &opened) != 0) return Failure(errno);
    // Put in its place since: opened without truncating and not written to,
    // it is whole, and it is replaced as any regular file is.
    if (S_ISREG(opened.st_mode)) return std::nullopt;
    if (!WriteAll(fd.Get(), bytes)) return Failure(errno);
    return Result<void>{};
}

constexpr std::string_view TemporaryPrefix = ".kelvo-";
constexpr std::string_view TemporarySuffix = ".XXXXXX";

// The temporary name's part that names the target: it must fit where the
// target's name fits, so a long name is shortened in it; the random part
// keeps it unique.
std::string_view TemporaryStem(const std::string& path) {
    constexpr std::size_t NameRoom = NAME_MAX - TemporaryPrefix.size() - TemporarySuffix.size();
    return paths::NativeFileNamePart(path).substr(0, NameRoom);
}

std::string TemporaryPattern(const std::string& path) {
    return std::string(paths::NativeFolderPart(path)) + std::string(TemporaryPrefix) +
           std::string(TemporaryStem(path)) + std::string(TemporarySuffix);
}

bool IsTemporaryNameOf(std::string_view entry, std::string_view stem) {
    const std::size_t randomPart = TemporarySuffix.size() - 1;
    return entry.size() == TemporaryPrefix.size() + stem.size() + 1 + randomPart &&
           entry.starts_with(TemporaryPrefix) &&
           entry.substr(TemporaryPrefix.size(), stem.size()) == stem &&
           entry[TemporaryPrefix.size() + stem.size()] == '.';
}

// Fills the pattern's random part as mkostemp does, differently in every
// process and on every call. It need not be hard to guess: a name that is
// taken is only tried again with another.
void FillRandomPart(std::string& pattern) {
    static constexpr std::string_view Letters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::atomic<std::uint64_t> calls{0};
    std::uint64_t state =
        (static_cast<std::uint64_t>(::getpid()) << 40) ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        (++calls * 0x9E3779B97F4A7C15u);
    // splitmix64's finaliser spreads the bits of all three over the result.
    state = (state ^ (state >> 30)) * 0xBF58476D1CE4E5B9u;
    state = (state ^ (state >> 27)) * 0x94D049BB133111EBu;
    state ^= state >> 31;
    const std::size_t randomPart = TemporarySuffix.size() - 1;
    for (std::size_t i = pattern.size() - randomPart; i < pattern.size(); ++i) {
        pattern[i] = Letters[state % Letters.size()];
        state /= Letters.size();
    }
}

// A temporary file of a killed writer: nobody holds its lock. It is locked
// here before it goes, and removed only if the name still leads to the
// file that was locked.
void RemoveIfAbandoned(int folder, const char* name) {
    FileDescriptor fd(::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &opened) != 0 || !S_ISREG(opened.st_mode)) return;
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) return;  // its writer is at work
    struct stat named {};
    if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) ::unlinkat(folder, name, 0);
}

// The entries are read straight from the folder's own descriptor, which
// nothing else reads, without a directory stream of its own.
void RemoveAbandonedTemporaries(int folder, const std::string& path, std::string_view ownName) {
    const std::string_view stem = TemporaryStem(path);
    alignas(dirent64) char entries[8192];
    for (ssize_t size; (size = ::getdents64(folder, entries, sizeof entries)) > 0;) {
        for (ssize_t at = 0; at < size;) {
            const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
            at += entry->d_reclen;
            const std::string_view name = entry->d_name;
            if (name != ownName && IsTemporaryNameOf(name, stem))
                RemoveIfAbandoned(folder, entry->d_name);
        }
    }
}

// Writers hold the folder's lock for microseconds; one that something else
// holds for longer than this is given up, and the write goes on without the
// clean-up.
bool LockFolder(int folder) {
    constexpr int Attempts = 2000;
    constexpr useconds_t Pause = 1000;
    if (folder < 0) return false;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        if (::flock(folder, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
        ::usleep(Pause);
    }
    return false;
}

// How a file system says it has no unnamed files (an old kernel takes
// O_TMPFILE for O_DIRECTORY and says EISDIR).
bool RefusesUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

enum class TemporaryKind { Unnamed, Named };
enum class Renaming { Done, Failed, Unnameable };

// Runs steps, which must not allocate, in a child that shares this
// process's memory while this one waits, as vfork's child does. Killed
// between giving its file a name and renaming it over the target, a writer
// would leave the named file behind (the naming alone takes a good part of
// the time a kill can land in); the child, once running, takes both steps
// whatever happens to the writer. Where no child can be had, they run here.
template <class Steps>
Renaming BeyondAKill(Steps steps) {
    // As it stays should the child itself be killed before it is done.
    struct Outcome {
        Renaming Result = Renaming::Failed;
        int Error = EINTR;
    };
    volatile Outcome outcome;
    const pid_t child = ::vfork();
    if (child == 0) {
        outcome.Result = steps();
        outcome.Error = errno;
        ::_exit(0);
    }
    if (child < 0) return steps();
    // Gone already where SIGCHLD is ignored or another handler took it.
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    errno = outcome.Error;
    return outcome.Result;
}

// The folder's lock against the other writers' clean-up, for the moment a
// temporary file is made. A thread that holds the folder's FolderLock alone
// already keeps every other writer's clean-up out; a short lock of its own
// would only wait for itself.
class CleanUpLock {
public:
    explicit CleanUpLock(int folder)
        : folder_(folder),
          heldAlready_(HeldExclusivelyByThisThread(folder)),
          locked_(!heldAlready_ && LockFolder(folder)) {}
    CleanUpLock(const CleanUpLock&) = delete;
    CleanUpLock& operator=(const CleanUpLock&) = delete;
    ~CleanUpLock() {
        if (locked_) ::flock(folder_, LOCK_UN);
    }
    bool Held() const { return heldAlready_ || locked_; }

private:
    int folder_;
    bool heldAlready_;
    bool locked_;
};

// The temporary file of one write, locked by it from before any other
// writer can see it. An unnamed one is locked before it has a name at all;
// a named one is created and locked while the folder is locked against the
// other writers' clean-up, so that no writer ever sees another's file
// unlocked. Either kind is gone when the write does not get as far as the
// rename (an exception included).
class TemporaryFile {
public:
    TemporaryFile(const std::string& target, int folder, TemporaryKind kind)
        : name_(TemporaryPattern(target)) {
        if (kind == TemporaryKind::Named) {
            CreateNamed(target, folder);
        } else {
            CreateUnnamed(target, folder);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ < 0) return;
        if (named_ && !renamed_) ::unlink(name_.c_str());
        // Closed only now: the lock must hold until the name is gone.
        ::close(fd_);
    }

    int Get() const { return fd_; }
    int CreationError() const { return error_; }
    // The file system has no unnamed files: a named one must do.
    bool Refused() const { return fd_ < 0 && !named_ && RefusesUnnamedFiles(error_); }

    // An unnamed file gets its name only now, so that a writer killed
    // before this leaves nothing, and in a child beyond the reach of a kill
    // of this process, so that it is not left named either. Unnameable when
    // no name can be given to it here (no /proc, and not the privilege to
    // link the descriptor).
    Renaming RenameTo(const std::string& target) {
        if (named_) return Rename(target);
        return BeyondAKill([&] { return GiveName() ? Rename(target) : Renaming::Unnameable; });
    }

private:
    void CreateNamed(const std::string& target, int folder) {
        named_ = true;
        const CleanUpLock folderLocked(folder);
        fd_ = ::mkostemp(name_.data(), O_CLOEXEC);
        error_ = errno;
        if (fd_ >= 0) {
            ::flock(fd_, LOCK_EX);
            if (folderLocked.Held()) {
                RemoveAbandonedTemporaries(folder, target, paths::NativeFileNamePart(name_));
            }
        }
    }

    void CreateUnnamed(const std::string& target, int folder) {
        fd_ = Operations().OpenUnnamed(FolderOf(target).c_str(), 0600);
        error_ = errno;
        if (fd_ < 0) return;
        ::flock(fd_, LOCK_EX);
        // The folder's lock still guards the named temporaries of writers
        // that had to make one.
        if (const CleanUpLock folderLocked(folder); folderLocked.Held()) {
            RemoveAbandonedTemporaries(folder, target, {});
        }
    }

    Renaming Rename(const std::string& target) {
        if (Operations().Rename(name_.c_str(), target.c_str()) != 0) return Renaming::Failed;
        renamed_ = true;
        return Renaming::Done;
    }

    bool GiveName() {
        constexpr int Attempts = 100;
        for (int attempt = 0; attempt < Attempts; ++attempt) {
            FillRandomPart(name_);
            if (Operations().Name(fd_, name_.c_str()) == 0) {
                named_ = true;
                return true;
            }
            if (errno != EEXIST) return false;
        }
        return false;
    }

    std::string name_;
    int fd_ = -1;
    int error_ = 0;
    bool named_ = false;
    bool renamed_ = false;
};

// A folder that cannot be flushed on this file system is not an error.
bool FlushFolder(int folder) {
    if (folder < 0 || Operations().Flush(folder) == 0) return true;
    return errno == EINVAL || errno == ENOTSUP || errno == ENOSYS || errno == EROFS;
}

// The new file takes the old one's permission bits, and its owner where the
// system lets us (a privileged user replacing someone else's file);
// otherwise it is ours, with the bits the umask leaves.
int TakeOverOwnerAndMode(int fd, const struct stat& existing) {
    const bool replacing = S_ISREG(existing.st_mode);
    if (replacing && (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid())) {
        [[maybe_unused]] const int ignored = ::fchown(fd, existing.st_uid, existing.st_gid);
    }
    const mode_t mode = replacing ? (existing.st_mode & 07777) : 0666 & ~CurrentUmask();
    return ::fchmod(fd, mode) == 0 ? 0 : errno;
}

// One replacement of target through a temporary file of the given kind;
// nullopt when an unnamed one cannot be had or named here, so that a named
// one must do (which never asks for another).
std::optional<Result<void>> ReplaceThrough(TemporaryKind kind, const std::string& target,
                                           const struct stat& existing, int folder,
                                           std::span<const std::uint8_t> bytes) {
    TemporaryFile temporary(target, folder, kind);
    if (temporary.Refused()) return std::nullopt;
    if (temporary.Get() < 0) return Failure(temporary.CreationError());
    if (const int error = TakeOverOwnerAndMode(temporary.Get(), existing); error != 0) {
        return Failure(error);
    }
    if (!WriteAll(temporary.Get(), bytes)) return Failure(errno);
    if (Operations().Flush(temporary.Get()) != 0) return Failure(errno);
    // Something else may have been put in the target's place meanwhile;
    // only a regular file is renamed over.
    struct stat now {};
    if (::stat(target.c_str(), &now) == 0 && !S_ISREG(now.st_mode)) {
        return Failure(NotRegularFileReason(now.st_mode));
    }
    switch (temporary.RenameTo(target)) {
        case Renaming::Unnameable:
            return std::nullopt;
        case Renaming::Failed:
            return Failure(errno);
        case Renaming::Done:
            break;
    }
    if (!FlushFolder(folder)) return Failure(errno);
    return Result<void>{};
}

Result<Bytes> ReadRegularFile(const std::string& path, std::size_t maxBytes,
                              std::optional<std::size_t> limit) {
    // What is not a regular file is refused unopened: a socket cannot be
    // opened at all, and opening a device may already do something.
    struct stat named {};
    if (::stat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode)) {
        return Failure(NotRegularFileReason(named.st_mode));
    }
    // Without O_NONBLOCK, opening a named pipe put in the file's place since
    // would wait for a writer; it is refused before anything is read from it.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.Get() < 0) return Failure(errno);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) return Failure(errno);
    if (!S_ISREG(info.st_mode)) return Failure(NotRegularFileReason(info.st_mode));
    const Error tooLarge = SystemError(EFBIG, ErrorKind::TooLarge);
    if (limit && static_cast<std::uint64_t>(info.st_size) > *limit) return tooLarge;
    // Read straight into the result, sized by what the file holds now and one
    // byte more, so that the read that finds the end needs no buffer of its
    // own; a file that grows meanwhile makes room for more.
    constexpr std::size_t Growth = 65536;
    const auto sizeNow = static_cast<std::uint64_t>(info.st_size);
    Bytes bytes(static_cast<std::size_t>(std::min<std::uint64_t>(sizeNow + 1, maxBytes)));
    std::size_t done = 0;
    while (done < maxBytes) {
        if (done == bytes.size()) bytes.resize(std::min(maxBytes, done + Growth));
        const ssize_t n = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Failure(errno);
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    if (limit && bytes.size() > *limit) return tooLarge;
    return bytes;
}

}  // namespace

Result<Bytes> ReadFile(const std::string& path, std::size_t maxBytes) {
    return ReadRegularFile(path, maxBytes, std::nullopt);
}

Result<Bytes> ReadWholeFile(const std::string& path, std::size_t limit) {
    // One byte more than the limit shows a file that grew while it was read.
    return ReadRegularFile(path, limit + 1, limit);
}

Result<void> WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    // One look at the name serves the node test, the link resolution and the
    // replaced file's protection and mode; only a link needs another.
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) info = {};
    if (S_ISLNK(info.st_mode)) {
        struct stat followed {};
        if (::stat(path.c_str(), &followed) == 0) {
            if (auto written = WriteToNode(path, followed, bytes)) return std::move(*written);
        }
    } else if (info.st_mode != 0) {
        if (auto written = WriteToNode(path, info, bytes)) return std::move(*written);
    }
    int linkError = 0;
    const std::optional<std::string> resolved = FinalTarget(path, info, linkError);
    if (!resolved) return Failure(linkError);
    const std::string& target = *resolved;
    // Renaming over a file needs only a writable folder, which the making of
    // the temporary file in it checks; the file's own protection counts all
    // the same.
    if (S_ISREG(info.st_mode)) {
        if (const int refusal = WriteProtection(target, info); refusal != 0)
            return Failure(refusal);
    }

    // Without read access to the folder the write still works, only without
    // the clean-up and the folder flush.
    const FileDescriptor folder(
        ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (std::optional<Result<void>> replaced =
            ReplaceThrough(TemporaryKind::Unnamed, target, info, folder.Get(), bytes)) {
        return std::move(*replaced);
    }
    // The unnamed attempt read the folder's entries already.
    if (folder.Get() >= 0) ::lseek(folder.Get(), 0, SEEK_SET);
    return *ReplaceThrough(TemporaryKind::Named, target, info, folder.Get(), bytes);
}

WriteOperations ReplaceWriteOperations(const WriteOperations& operations) {
    const WriteOperations before = Operations();
    Operations() = operations;
    return before;
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::optional<std::uint64_t> FileSize(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

std::optional<std::string> FindEntryIgnoringCase(const std::string& folder, const std::string& name,
                                                 EntryKind kind) {
    const auto hasKind = [kind](const std::string& path) {
        return kind == EntryKind::File ? IsRegularFile(path) : IsFolder(path);
    };
    const std::string exact = paths::Join(folder, name);
    if (hasKind(exact)) return exact;

    const std::string wanted = paths::ToLowerAscii(name);
    std::vector<std::string> matches;
    std::error_code error;
    const std::filesystem::path where =
        folder.empty() ? std::filesystem::path(".") : std::filesystem::path(folder);
    // Stepped with an error code: a folder that vanishes or cannot be read
    // part way simply ends the search.
    for (std::filesystem::directory_iterator it(where, error), end; !error && it != end;
         it.increment(error)) {
        const std::string entryName = it->path().filename().string();
        if (paths::ToLowerAscii(entryName) != wanted) continue;
        const std::string candidate = paths::Join(folder, entryName);
        if (hasKind(candidate)) matches.push_back(candidate);
    }
    if (matches.empty()) return std::nullopt;
    return *std::min_element(matches.begin(), matches.end());
}

std::string CurrentFolder() {
    std::error_code error;
    const auto path = std::filesystem::current_path(error);
    return error ? std::string() : path.string();
}

Result<void> SetCurrentFolder(const std::string& path) {
    if (::chdir(path.c_str()) != 0) return Failure(errno);
    return {};
}

std::size_t DifferingBytes(const Bytes& before, const Bytes& after) {
    const std::size_t common = std::min(before.size(), after.size());
    std::size_t differing = std::max(before.size(), after.size()) - common;
    for (std::size_t i = 0; i < common; ++i) differing += before[i] != after[i] ? 1 : 0;
    return differing;
}

}  // namespace kelvo::files
