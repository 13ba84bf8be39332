// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-file reading, atomic replacement, and the lookup of game files by
// name regardless of letter case.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/result.h"

namespace kelvo::files {

using Bytes = std::vector<std::uint8_t>;

// How many bytes a writer of `after` over `before` changes: the differing
// ones and those one has beyond the other's end.
std::size_t DifferingBytes(const Bytes& before, const Bytes& after);

// Reads at most maxBytes bytes from the start of a regular file; a folder,
// a named pipe or a device is refused at once, and the reason names what it
// is ("Is a named pipe, not a regular file"). A whole file is read with
// ReadWholeFile, whose limit keeps an outsized one from being loaded.
// A failure's text is the system's reason.
Result<Bytes> ReadFile(const std::string& path, std::size_t maxBytes = SIZE_MAX);
// Reads a whole regular file of at most limit bytes. A larger one is
// refused by its size before a byte is read (ErrorKind::TooLarge, and the
// reason EFBIG gives), and so is one that grows beyond the limit while it
// is read.
Result<Bytes> ReadWholeFile(const std::string& path, std::size_t limit);

// Writes bytes to path, whatever lies there, without ever leaving a regular
// file half-written and without ever putting a file in place of something
// that is not one. What the name leads to, through its links, decides:
//
// - A regular file, or nothing yet: a temporary file in the target's folder
//   is written, flushed and renamed over the target, and the folder is
//   flushed, so the target is either the old file or the whole new one, and
//   a save reported done survives a power cut. An existing target's
//   permission bits (and, where the system lets us, its owner) are kept; a
//   target that may not be written is refused, even for a privileged user
//   when it has no write bit at all. A symbolic link stays a link: the file
//   it leads to is the one replaced, through a temporary file in that
//   file's folder.
// - A character device or a named pipe: the bytes are written through it
//   as they are, as cp would (a full device fails with its reason), and the
//   node stays what it is. It is opened by the name as given, so that a name
//   such as /dev/stdout reaches whatever the descriptor behind it is. A
//   named pipe without a reader waits for one.
// - Anything else (a folder, a socket, a block device): refused, the reason
//   naming what it is ("Is a socket, not a regular file").
//
// The temporary file has no name while it is written where the file system
// allows that (O_TMPFILE). It is named and renamed over the target in one
// go by a child that shares the writer's memory while the writer waits (as
// vfork's does), which a kill of the writer does not reach; so a writer
// killed at any moment leaves nothing behind. Elsewhere it is named
// ".kelvo-<name>.XXXXXX" from the start. Either way a named temporary is
// locked by its writer before another writer can see it, and for as long as
// it works on it; one that no writer holds any longer (its writer was
// killed) is removed by the next write of the same target, so two writers
// never remove each other's.
// A failure's text is the system's reason, or the refusal's.
Result<void> WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// A seam for tests and the kill benchmark, set by nothing else: the calls
// through which WriteFileAtomically reaches the system, in place of which a
// test puts recording or failing ones to see the order of the steps and the
// handling of each failure. Each returns what the system call does (-1 and
// errno on failure). Name and Rename of an unnamed file are called in the
// child described above, which shares this process's memory: they may
// record into it, but where other threads run they must not allocate.
struct WriteOperations {
    // Opens an unnamed file in the folder (O_TMPFILE).
    int (*OpenUnnamed)(const char* folder, mode_t mode);
    ssize_t (*Write)(int fd, const void* bytes, std::size_t size);
    // Flushes a file or a folder to the disk (fsync).
    int (*Flush)(int fd);
    // Gives the unnamed file open on fd the name path (linkat).
    int (*Name)(int fd, const char* path);
    int (*Rename)(const char* from, const char* to);
};
// The operations the writes use from now on; returns the ones used before,
// which are the system's own unless a test replaced them.
WriteOperations ReplaceWriteOperations(const WriteOperations& operations);

bool IsRegularFile(const std::string& path);
// Whether anything at all is there under that name (a dangling link counts).
bool Exists(const std::string& path);
bool IsFolder(const std::string& path);
// Size of a regular file, or nullopt.
std::optional<std::uint64_t> FileSize(const std::string& path);

enum class EntryKind { File, Folder };

// folder joined with name when that entry exists with the given kind; else
// the one entry of that kind in the folder whose lower-cased name equals the
// lower-cased name (the first in name order when several match); else
// nullopt. The folder is taken as given (it may end in a separator).
std::optional<std::string> FindEntryIgnoringCase(const std::string& folder, const std::string& name,
                                                 EntryKind kind);

std::string CurrentFolder();
// A failure's text is the system's reason.
Result<void> SetCurrentFolder(const std::string& path);

}  // namespace kelvo::files
