// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/configuration_file.h"

#include "formats/comma_list.h"
#include "platform/files.h"
#include "platform/ini_file.h"

namespace kelvo::formats {

namespace {
constexpr const char* Section = "Configuration";
constexpr const char* LastFileKey = "LastFile";
constexpr const char* Gp2PathKey = "Gp2 path";
constexpr const char* ImpExpKey = "ImpExp";
constexpr const char* DosRunnerKey = "DOS runner";
constexpr const char* LanguageKey = "Language";

// A key the player may never have set: one never named gets no empty key;
// one set and cleared again gets the key cleared.
std::string UpdateOptionalKey(const std::string& text, const ini::IniDocument& existing,
                              const char* key, const std::string& value) {
    if (value.empty() && !existing.Value(Section, key).has_value()) return text;
    return ini::UpdateText(text, Section, key, value);
}
}  // namespace

void ReadConfigurationText(std::string_view text, WorkingState& state) {
    // Everything is read before the state changes, so that memory running
    // out part way leaves it as it was.
    const ini::IniDocument ini = ini::IniDocument::Parse(text);
    std::string lastFile = ini.ValueOr(Section, LastFileKey, "");
    std::string gp2Path = ini.ValueOr(Section, Gp2PathKey, "");
    const auto items = SplitCommaList(ini.ValueOr(Section, ImpExpKey, ""), ImpExpItemCount);
    state.LastFile = std::move(lastFile);
    state.Gp2Path = std::move(gp2Path);
    for (std::size_t i = 0; i < ImpExpItemCount; ++i) {
        state.ImpExpSelection.Flags[i] = items[i] == "1" ? 1 : 0;
    }
    state.DosRunner = ini.ValueOr(Section, DosRunnerKey, "");
    state.Language = ini.ValueOr(Section, LanguageKey, "");
}

void ReadConfiguration(const std::string& path, WorkingState& state) {
    const Result<files::Bytes> file = files::ReadWholeFile(path, MaxConfigurationFileSize);
    ReadConfigurationText(file ? std::string(file->begin(), file->end()) : std::string(), state);
}

std::string ConfigurationText(std::string_view existing, const WorkingState& state) {
    std::vector<std::string> items;
    for (std::uint8_t flag : state.ImpExpSelection.Flags) items.push_back(flag != 0 ? "1" : "0");
    std::string text = ini::UpdateText(existing, Section, Gp2PathKey, state.Gp2Path);
    text = ini::UpdateText(text, Section, LastFileKey, state.LastFile);
    text = ini::UpdateText(text, Section, ImpExpKey, JoinCommaList(items));
    const ini::IniDocument before = ini::IniDocument::Parse(existing);
    text = UpdateOptionalKey(text, before, DosRunnerKey, state.DosRunner);
    return UpdateOptionalKey(text, before, LanguageKey, state.Language);
}

Result<void> WriteConfiguration(const std::string& path, const WorkingState& state) {
    const Result<files::Bytes> existing = files::ReadWholeFile(path, MaxConfigurationFileSize);
    // What is there is kept in the new file; one too large to keep is left
    // as it is rather than cut.
    if (existing.Is(ErrorKind::TooLarge)) return existing.Error();
    const std::string before =
        existing ? std::string(existing->begin(), existing->end()) : std::string();
    const std::string text = ConfigurationText(before, state);
    return files::WriteFileAtomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace kelvo::formats
