// Any text read as a text settings file; whatever the document then holds,
// the writer must produce a well-formed file: only section lines, key=value
// lines and empty lines, every one ended by CRLF, the same count each time.
#include <cstdint>
#include <cstdlib>
#include <string_view>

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
        if (!line.empty() && line.front() != '[' && line.find('=') == std::string_view::npos) std::abort();
        ++lines;
        start = end + 2;
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelvo::formats;
    static const std::size_t expectedLines = CheckedLineCount(WriteTextSettings(kelvo::SettingsDocument{}));
    kelvo::SettingsDocument doc{};
    ReadTextSettings(std::string_view(reinterpret_cast<const char*>(data), size), doc);
    if (CheckedLineCount(WriteTextSettings(doc)) != expectedLines) std::abort();
    return 0;
}
