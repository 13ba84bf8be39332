// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <ostream>

#include "cli/commands.h"
#include "document/defaults.h"
#include "formats/settings_file.h"
#include "formats/text_settings_file.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace kelvo::cli {

namespace {

// What the name leads to, through its links, is read as it comes: a
// terminal, a pipe to another program. Such an output has no extension to
// go by, and the text form is the one that reads there.
bool IsStreamOutput(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(path, error).type();
    return !error && (type == std::filesystem::file_type::character ||
                      type == std::filesystem::file_type::fifo);
}

bool WriteTextToStream(const std::string& path, const SettingsDocument& doc, Reporter& reporter) {
    const std::string text = formats::WriteTextSettings(doc);
    const Result<void> written = files::WriteFileAtomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (!written) reporter.Error(path + ": " + written.Error().Text);
    return written.Ok();
}

// A command that takes names only; "--" lets a name begin with a dash.
std::optional<std::string> ParseNames(const Arguments& arguments, Arguments& names) {
    return ParseArguments(arguments, {}, names);
}

}  // namespace

bool LoadInput(const std::string& path, SettingsDocument& doc, Reporter& reporter) {
    // A missing file is not a settings file, whatever its name says, and
    // neither is one whose extension the classification rejects unopened.
    // A settings file that is there but cannot be read gets the system's
    // reason, since the text reader alone would take it for one without keys.
    // One read serves the reason, the classification and the reading; a
    // text file too large to take is no settings file either.
    const std::string extension = paths::ExtensionLower(path);
    const bool settingsName = extension == ".kvd" || extension == ".kvt";
    if (settingsName && files::IsRegularFile(path)) {
        const Result<files::Bytes> file = formats::ReadSettingsFileBytes(path);
        if (!file && !file.Is(ErrorKind::TooLarge)) {
            reporter.Error(path + ": " + file.Error().Text);
            return false;
        }
        if (file && formats::ReadSettingsFileImage(path, *file, doc).Ok()) return true;
    }
    reporter.Error("Error in file!");
    return false;
}

bool WriteOutput(const std::string& path, const SettingsDocument& doc, Reporter& reporter) {
    const std::string extension = paths::ExtensionLower(path);
    if (extension != ".kvd" && extension != ".kvt" && IsStreamOutput(path)) {
        return WriteTextToStream(path, doc, reporter);
    }
    const Result<void> result = formats::SaveSettingsFile(path, doc);
    if (result) return true;
    if (result.Is(ErrorKind::WrongExtension)) {
        reporter.Error("Wrong extension!");
    } else {
        reporter.Error(path + ": " + result.Error().Text);
    }
    return false;
}

int CommandNew(const Arguments& arguments, std::ostream&, std::ostream& err) {
    PrintingReporter reporter(err);
    Arguments names;
    if (const auto error = ParseNames(arguments, names)) return UsageError(reporter, *error);
    if (names.size() != 1) return UsageError(reporter, "new takes one argument: OUT");
    SettingsDocument doc{};
    WorkingState state;
    SetDefaults(doc, state);
    WriteOutput(names[0], doc, reporter);
    return reporter.ExitCode();
}

int CommandConvert(const Arguments& arguments, std::ostream&, std::ostream& err) {
    PrintingReporter reporter(err);
    Arguments names;
    if (const auto error = ParseNames(arguments, names)) return UsageError(reporter, *error);
    if (names.size() != 2) return UsageError(reporter, "convert takes two arguments: IN OUT");
    SettingsDocument doc{};
    WorkingState state;
    SetDefaults(doc, state);
    if (LoadInput(names[0], doc, reporter)) WriteOutput(names[1], doc, reporter);
    return reporter.ExitCode();
}

}  // namespace kelvo::cli
