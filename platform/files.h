#pragma once
// Whole-file reading, atomic replacement, and the lookup of game files by
// name regardless of letter case.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kelvo::files {

struct ReadResult {
    bool Ok = false;
    bool TooLarge = false;  // refused by ReadWholeFile's limit
    std::vector<std::uint8_t> Bytes;
    std::string Error;  // the system's reason when !Ok
};

// Reads at most maxBytes bytes from the start of a regular file; a folder,
// a named pipe or a device is refused at once. A whole file is read with
// ReadWholeFile, whose limit keeps an outsized one from being loaded.
ReadResult ReadFile(const std::string& path, std::size_t maxBytes = SIZE_MAX);
// Reads a whole regular file of at most limit bytes. A larger one is
// refused by its size before a byte is read (TooLarge, and the reason EFBIG
// gives), and so is one that grows beyond the limit while it is read.
ReadResult ReadWholeFile(const std::string& path, std::size_t limit);

struct WriteResult {
    bool Ok = false;
    std::string Error;
};

// Writes a temporary file in the target's folder and renames it over the
// target, so the target is either the old file or the whole new one, and
// flushes the file and then the folder, so that a save reported done
// survives a power cut. An existing target's permission bits are kept; a
// target that may not be written is refused. A symbolic link stays a link:
// the file it leads to is the one replaced, through a temporary file in
// that file's folder.
//
// Temporary files are named ".kelvo-<name>.XXXXXX" and locked by their
// writer for as long as it works on them; one that no writer holds any
// longer (its writer was killed) is removed by the next write of the same
// target, so two writers never remove each other's.
WriteResult WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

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
bool SetCurrentFolder(const std::string& path);

}  // namespace kelvo::files
