#include "platform/files.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/paths.h"

namespace kelvo::files {

namespace {

std::string SystemReason(int error) { return std::generic_category().message(error); }

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    // Closes now and reports a failed close, which can be a failed write.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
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

// Renaming over a file needs only a writable folder, but a write-protected
// file is its owner's decision not to have it changed: refuse one that may
// not be written, or that has no write bit at all (which the system would
// let a privileged user through), and a folder that may not be written.
int ReplacementRefusal(const std::string& path) {
    const std::string folder(paths::FolderPart(path));
    if (::access(folder.empty() ? "." : folder.c_str(), W_OK) != 0) return errno;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0;  // a new file
    if (::access(path.c_str(), W_OK) != 0) return errno;
    constexpr mode_t AnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;
    return (info.st_mode & AnyWriteBit) == 0 ? EACCES : 0;
}

// The temporary name must fit where the target's name fits, so a long name
// is shortened in it; the random part keeps it unique.
std::string TemporaryPattern(const std::string& path) {
    constexpr std::string_view Prefix = ".kelvo-";
    constexpr std::string_view Suffix = ".XXXXXX";
    constexpr std::size_t NameRoom = NAME_MAX - Prefix.size() - Suffix.size();
    const std::string_view folder = paths::FolderPart(path);
    const std::string_view name = paths::FileNamePart(path).substr(0, NameRoom);
    return std::string(folder) + std::string(Prefix) + std::string(name) + std::string(Suffix);
}

}  // namespace

ReadResult ReadFile(const std::string& path, std::size_t maxBytes) {
    ReadResult result;
    // Without O_NONBLOCK, opening a named pipe waits for a writer; what is
    // not a regular file is refused before anything is read from it.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.Get() < 0) {
        result.Error = SystemReason(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        result.Error = SystemReason(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.Error = SystemReason(S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
        return result;
    }
    std::uint8_t chunk[65536];
    while (result.Bytes.size() < maxBytes) {
        const std::size_t want = std::min(sizeof chunk, maxBytes - result.Bytes.size());
        const ssize_t n = ::read(fd.Get(), chunk, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.Error = SystemReason(errno);
            result.Bytes.clear();
            return result;
        }
        if (n == 0) break;
        result.Bytes.insert(result.Bytes.end(), chunk, chunk + n);
    }
    result.Ok = true;
    return result;
}

WriteResult WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    WriteResult result;
    if (const int refusal = ReplacementRefusal(path); refusal != 0) {
        result.Error = SystemReason(refusal);
        return result;
    }
    std::string temporary = TemporaryPattern(path);
    FileDescriptor fd(::mkstemp(temporary.data()));
    if (fd.Get() < 0) {
        result.Error = SystemReason(errno);
        return result;
    }
    const auto fail = [&](int error) {
        ::unlink(temporary.c_str());
        result.Error = SystemReason(error);
        return result;
    };

    struct stat existing {};
    const bool replacing = ::stat(path.c_str(), &existing) == 0;
    // The new file takes the old one's owner where the system lets us (a
    // privileged user replacing someone else's file); otherwise it is ours.
    if (replacing && (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid())) {
        [[maybe_unused]] const int ignored = ::fchown(fd.Get(), existing.st_uid, existing.st_gid);
    }
    const mode_t mode = replacing ? (existing.st_mode & 07777) : 0666 & ~CurrentUmask();
    if (::fchmod(fd.Get(), mode) != 0) return fail(errno);
    if (!WriteAll(fd.Get(), bytes)) return fail(errno);
    if (::fsync(fd.Get()) != 0) return fail(errno);
    if (fd.Close() != 0) return fail(errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail(errno);
    result.Ok = true;
    return result;
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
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
    const std::filesystem::path where = folder.empty() ? std::filesystem::path(".") : std::filesystem::path(folder);
    // Stepped with an error code: a folder that vanishes or cannot be read
    // part way simply ends the search.
    for (std::filesystem::directory_iterator it(where, error), end; !error && it != end; it.increment(error)) {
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

bool SetCurrentFolder(const std::string& path) { return ::chdir(path.c_str()) == 0; }

}  // namespace kelvo::files
