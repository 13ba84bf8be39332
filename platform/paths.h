// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Path texts as the program handles them: raw single-byte strings in which
// '\\', '/' and ':' all end a folder part, so that paths written on DOS and
// Windows read the same as the platform's own.

#include <string>
#include <string_view>

namespace kelvo::paths {

inline constexpr char Separator = '/';

bool IsFolderBreak(char c);

// The part after the last folder break.
std::string_view FileNamePart(std::string_view path);
// Everything up to and including the last folder break.
std::string_view FolderPart(std::string_view path);
// From the last '.', provided no folder break follows it; empty otherwise.
std::string_view Extension(std::string_view path);
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
std::string ExtensionLower(std::string_view path);

// The same parts by this system's own rule, where only '/' ends a folder:
// for the names handed to the file system (temporary files, renames,
// folders to flush), in which '\\' and ':' are ordinary characters.
std::string_view NativeFileNamePart(std::string_view path);
std::string_view NativeFolderPart(std::string_view path);

// folder + separator + name; no separator is added when the folder is empty
// or already ends in the platform separator.
std::string Join(std::string_view folder, std::string_view name);

}  // namespace kelvo::paths
