// SPDX-License-Identifier: GPL-3.0-or-later
// Any text read as the configuration file. Every path comes whole and as
// written: it stands in the text as one complete value (after an '=' and
// blanks, before blanks and a line end or the end of the text), holds no
// line end and has no blanks around it; every flag is 0 or 1.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "formats/configuration_file.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Told from the bytes alone, not from the INI reader, so that a reader
// that cuts a value, or splits lines elsewhere, is caught.
bool StandsWholeAt(std::string_view text, std::size_t at, std::size_t size) {
    std::size_t before = at;
    while (before > 0 && IsBlank(text[before - 1])) --before;
    if (before == 0 || text[before - 1] != '=') return false;
    std::size_t after = at + size;
    while (after < text.size() && IsBlank(text[after])) ++after;
    return after == text.size() || IsLineEnd(text[after]);
}

bool IsWholeValueOf(std::string_view text, const std::string& value) {
    if (value.empty()) return true;
    if (IsBlank(value.front()) || IsBlank(value.back())) return false;
    if (value.find_first_of("\r\n") != std::string::npos) return false;
    for (std::size_t at = text.find(value); at != std::string_view::npos;
         at = text.find(value, at + 1)) {
        if (StandsWholeAt(text, at, value.size())) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    kelvo::WorkingState state;
    kelvo::formats::ReadConfigurationText(text, state);
    for (const std::string* path :
         {&state.Gp2Path, &state.LastFile, &state.DosRunner, &state.Language}) {
        if (!IsWholeValueOf(text, *path)) std::abort();
    }
    for (std::uint8_t flag : state.ImpExpSelection.Flags) {
        if (flag > 1) std::abort();
    }
    return 0;
}
