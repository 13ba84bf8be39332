// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as an existing configuration file, read and written back with
// what was read, then written with one value changed:
// - the written text reads back as the same state, and writing it once more
//   changes nothing;
// - no byte of the file is lost: unless the "ImpExp" value had to be put in
//   its written form, the written text is the file with lines added (the
//   keys that were missing) and nothing else;
// - a changed value changes only its own bytes, the rest stays byte for byte.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/comma_list.h"
#include "formats/configuration_file.h"
#include "platform/ini_file.h"

namespace {

using kelvo::WorkingState;

bool SameConfiguration(const WorkingState& a, const WorkingState& b) {
    return a.LastFile == b.LastFile && a.Gp2Path == b.Gp2Path &&
           a.ImpExpSelection == b.ImpExpSelection && a.DosRunner == b.DosRunner &&
           a.Language == b.Language;
}

std::string ImpExpValue(const WorkingState& state) {
    std::vector<std::string> items;
    for (std::uint8_t flag : state.ImpExpSelection.Flags) items.push_back(flag != 0 ? "1" : "0");
    return kelvo::formats::JoinCommaList(items);
}

struct Line {
    std::string_view Text;
    std::string_view End;  // LF, CR LF, a lone CR, or empty at the end
};

std::vector<Line> Lines(std::string_view text) {
    std::vector<Line> lines;
    while (!text.empty()) {
        std::size_t cut = 0;
        while (cut < text.size() && text[cut] != '\r' && text[cut] != '\n') ++cut;
        std::size_t end = cut;
        if (end < text.size()) end += text.substr(end, 2) == "\r\n" ? 2 : 1;
        lines.push_back({text.substr(0, cut), text.substr(cut, end - cut)});
        text.remove_prefix(end);
    }
    return lines;
}

// A line the writer may add: a key of its own, the section heading, or the
// blank line before a new section, each ended by CR LF.
bool MayBeAdded(const Line& line) {
    if (line.End != "\r\n") return false;
    if (line.Text.empty() || line.Text == "[Configuration]") return true;
    for (std::string_view key : {"Gp2 path=", "LastFile=", "ImpExp=", "DOS runner="}) {
        if (line.Text.starts_with(key)) return true;
    }
    return false;
}

// Whether written is the file with lines added and nothing else: each line
// of the file, its line end included, comes in order; only its last line
// may have gained a CR LF.
bool OnlyLinesAdded(std::string_view file, std::string_view written) {
    const std::vector<Line> kept = Lines(file);
    std::size_t next = 0;
    for (const Line& line : Lines(written)) {
        const bool last = next + 1 == kept.size() && kept[next].End.empty();
        if (next < kept.size() && line.Text == kept[next].Text &&
            (line.End == kept[next].End || (last && line.End == "\r\n"))) {
            ++next;
        } else if (!MayBeAdded(line)) {
            return false;
        }
    }
    return next == kept.size();
}

// Whether after is before with one stretch that reads oldValue replaced
// by newValue.
bool OnlyReplaced(std::string_view before, std::string_view after, std::string_view oldValue,
                  std::string_view newValue) {
    if (after.size() + oldValue.size() != before.size() + newValue.size()) return false;
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < before.size() && suffix < after.size() &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    // The stretch starts where the unchanged head may end and the unchanged
    // tail may begin.
    const std::size_t rest = before.size() - oldValue.size();
    for (std::size_t at = rest > suffix ? rest - suffix : 0; at <= prefix && at <= rest; ++at) {
        if (before.substr(at, oldValue.size()) == oldValue &&
            after.substr(at, newValue.size()) == newValue)
            return true;
    }
    return false;
}

// Writes state changed by change over written and checks that only the
// value changed, from oldValue to newValue, and that it reads back so.
template <typename Change>
void CheckChange(const std::string& written, const WorkingState& read, std::string_view oldValue,
                 std::string_view newValue, Change change) {
    WorkingState changed = read;
    change(changed);
    const std::string rewritten = kelvo::formats::ConfigurationText(written, changed);
    if (!OnlyReplaced(written, rewritten, oldValue, newValue)) std::abort();
    WorkingState again;
    kelvo::formats::ReadConfigurationText(rewritten, again);
    if (!SameConfiguration(changed, again)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelvo::formats;
    const std::string_view existing(reinterpret_cast<const char*>(data), size);
    WorkingState read;
    ReadConfigurationText(existing, read);

    const std::string written = ConfigurationText(existing, read);
    WorkingState again;
    ReadConfigurationText(written, again);
    if (!SameConfiguration(read, again)) std::abort();
    if (ConfigurationText(written, again) != written) std::abort();

    const std::optional<std::string> impExp =
        kelvo::ini::IniDocument::Parse(existing).Value("Configuration", "ImpExp");
    if ((!impExp || *impExp == ImpExpValue(read)) && !OnlyLinesAdded(existing, written))
        std::abort();

    const std::string newPath = read.Gp2Path == "/new/game/" ? "/other/" : "/new/game/";
    CheckChange(written, read, read.Gp2Path, newPath,
                [&newPath](WorkingState& state) { state.Gp2Path = newPath; });
    WorkingState toggled = read;
    toggled.ImpExpSelection.Flags[0] ^= 1;
    CheckChange(written, read, ImpExpValue(read), ImpExpValue(toggled),
                [](WorkingState& state) { state.ImpExpSelection.Flags[0] ^= 1; });
    return 0;
}
