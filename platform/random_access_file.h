// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file accessed by absolute offsets, for game files that are patched in
// place and never loaded whole. Every read and write is checked against the
// file's size, so nothing beyond the end is ever touched or created.

#include <cstdint>
#include <span>
#include <string>

#include "platform/result.h"

namespace kelvo::files {

class RandomAccessFile {
public:
    enum class Mode { Read, ReadWrite };

    // Opens an existing regular file; a failure's text is the system's
    // reason. ReadWrite refuses a file that has no write bit at all, for the
    // reason EACCES gives.
    static Result<RandomAccessFile> Open(const std::string& path, Mode mode);

    RandomAccessFile(RandomAccessFile&& other) noexcept;
    RandomAccessFile& operator=(RandomAccessFile&& other) noexcept;
    RandomAccessFile(const RandomAccessFile&) = delete;
    RandomAccessFile& operator=(const RandomAccessFile&) = delete;
    ~RandomAccessFile();

    std::uint64_t Size() const { return size_; }
    // True when all of buffer could be read at offset (wholly inside the file).
    bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const;
    // True when all bytes were written at offset, which must lie wholly
    // inside the file's current size.
    bool WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    // After any write, flushes the file to the disk, so that a patch
    // reported done survives a power cut; then closes. False when the
    // system reports a failure of either, with its reason.
    Result<void> Close();

private:
    RandomAccessFile(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
    int fd_ = -1;
    std::uint64_t size_ = 0;
    bool written_ = false;
};

}  // namespace kelvo::files
