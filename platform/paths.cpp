// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"

#include <algorithm>

namespace kelvo::paths {

// Splits path texts at their last folder break and joins them again. The general parts all rest on
// one search for any of the three breaks, while the native parts look for the platform separator
// alone. The parts are views into the caller's text, so they must not outlive it; joined and
// case-changed texts are new strings.
bool IsFolderBreak(char c) { return c == '\\' || c == '/' || c == ':'; }

namespace {
// The distance from the reverse end counts the characters up to and including the break: 3 for
// "C:\a.txt", and 0 when there is no break, which makes the whole path the file name.
std::size_t AfterLastBreak(std::string_view path) {
    const auto it = std::find_if(path.rbegin(), path.rend(), IsFolderBreak);
    return static_cast<std::size_t>(path.rend() - it);
}
}  // namespace

std::string_view FileNamePart(std::string_view path) { return path.substr(AfterLastBreak(path)); }

std::string_view FolderPart(std::string_view path) { return path.substr(0, AfterLastBreak(path)); }

std::string_view NativeFileNamePart(std::string_view path) {
    const std::size_t slash = path.rfind(Separator);
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view NativeFolderPart(std::string_view path) {
    const std::size_t slash = path.rfind(Separator);
    return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash + 1);
}

std::string_view Extension(std::string_view path) {
    const std::string_view name = FileNamePart(path);
    // Searching the name alone keeps a folder's dot out: "a.b/c" has no extension.
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : name.substr(dot);
}

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Bytes outside 'A' to 'Z' stay as they are, whatever the locale.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string ExtensionLower(std::string_view path) { return ToLowerAscii(Extension(path)); }

std::string Join(std::string_view folder, std::string_view name) {
    std::string out(folder);
    // Only the platform's own separator ends a folder here: a name ending in
    // '\\' or ':' is an ordinary name on this system.
    if (!out.empty() && out.back() != Separator) out += Separator;
    out += name;
    return out;
}

}  // namespace kelvo::paths
