// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/random_access_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace kelvo::files {

// Reads and patches a regular file in place at given offsets, through a descriptor owned by one
// object at a time. The size is taken once at opening and bounds each later read and write, so a
// write never makes the file longer. A write also marks the file as changed, which makes closing
// flush it first. Call Close to learn of a failed flush; the destructor and move assignment drop
// that result.
Result<RandomAccessFile> RandomAccessFile::Open(const std::string& path, Mode mode) {
    // O_NONBLOCK keeps open() from waiting on a named pipe, which is then
    // refused; it changes nothing for the regular file that is accepted.
    const int flags = (mode == Mode::Read ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NONBLOCK;
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) return SystemError(errno);
    struct stat info {};
    // A file without any write bit is write-protected by its owner; a
    // privileged user whom open() lets through does not patch it either.
    constexpr mode_t AnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;
    // The open descriptor is examined, not the path, so the answer is about the very file that was
    // opened. The reason is kept in a variable because close() may change errno.
    const int reason = ::fstat(fd, &info) != 0                                          ? errno
                       : S_ISDIR(info.st_mode)                                          ? EISDIR
                       : !S_ISREG(info.st_mode)                                         ? EINVAL
                       : (mode == Mode::ReadWrite && (info.st_mode & AnyWriteBit) == 0) ? EACCES
                                                                                        : 0;
    if (reason != 0) {
        ::close(fd);
        return SystemError(reason);
    }
    return RandomAccessFile(fd, static_cast<std::uint64_t>(info.st_size));
}

// The source is left with -1, so its destructor closes nothing.
RandomAccessFile::RandomAccessFile(RandomAccessFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      size_(other.size_),
      written_(std::exchange(other.written_, false)) {}

RandomAccessFile& RandomAccessFile::operator=(RandomAccessFile&& other) noexcept {
    if (this != &other) {
        static_cast<void>(Close());
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
        written_ = std::exchange(other.written_, false);
    }
    return *this;
}

RandomAccessFile::~RandomAccessFile() { static_cast<void>(Close()); }

bool RandomAccessFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const {
    // Subtracting after the first comparison cannot wrap, where offset + size could. With a size
    // of 10 and an offset of 8, 2 bytes pass and 3 are refused.
    if (fd_ < 0 || offset > size_ || buffer.size() > size_ - offset) return false;
    std::size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t n = ::pread(fd_, buffer.data() + done, buffer.size() - done,
                                  static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        // A result of 0 means the file has become shorter since it was opened; going on would loop
        // for ever.
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool RandomAccessFile::WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    if (fd_ < 0 || offset > size_ || bytes.size() > size_ - offset) return false;
    // Set before the first write, so that a write failing part way is still flushed by Close.
    written_ = true;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done,
                                   static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

Result<void> RandomAccessFile::Close() {
    if (fd_ < 0) return {};
    const int flushError = !written_ || ::fsync(fd_) == 0 ? 0 : errno;
    const int closeError = ::close(fd_) == 0 ? 0 : errno;
    // The descriptor is given up even when close() failed, since its number may soon belong to
    // another file. A second Close then does nothing and succeeds.
    fd_ = -1;
    written_ = false;
    // When both failed, the flush error is the one reported.
    if (flushError != 0) return SystemError(flushError);
    if (closeError != 0) return SystemError(closeError);
    return {};
}

}  // namespace kelvo::files
