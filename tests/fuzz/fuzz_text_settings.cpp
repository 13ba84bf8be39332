// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes read as a text settings file, decoded as the file reader
// decodes them (byte-order marks, line ends); whatever the document then holds,
// the writer must produce a well-formed file: only section lines, key=value
// lines without blanks around the value and empty lines, every one ended by
// CRLF, the same count each time; and that file, read back, writes the same.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "formats/text_encoding.h"
#include "formats/text_settings_file.h"

namespace {

std::size_t CheckedLineCount(const std::string& text) {
    std::size_t lines = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) std::abort();
        const std::string_view line(text.data() + start, end - start);
        if (line.find_first_of("\r\n") != std::string_view::npos) std::abort();
        if (!line.empty() && line.front() != '[') {
            const std::size_t equals = line.find('=');
            if (equals == std::string_view::npos) std::abort();
            const std::string_view value = line.substr(equals + 1);
            const auto blank = [](char c) { return c == ' ' || c == '\t'; };
            if (!value.empty() && (blank(value.front()) || blank(value.back()))) std::abort();
        }
        ++lines;
        start = end + 2;
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelvo::formats;
    static const std::size_t expectedLines =
        CheckedLineCount(WriteTextSettings(kelvo::SettingsDocument{}));
    kelvo::SettingsDocument doc{};
    ReadTextSettings(SettingsTextOfFile(std::span<const std::uint8_t>(data, size)), doc);
    const std::string written = WriteTextSettings(doc);
    if (CheckedLineCount(written) != expectedLines) std::abort();
    ReadTextSettings(written, doc);
    if (WriteTextSettings(doc) != written) std::abort();
    return 0;
}
