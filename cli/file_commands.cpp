#include <ostream>

#include "cli/commands.h"
#include "document/defaults.h"
#include "formats/settings_file.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace kelvo::cli {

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
    if (arguments.size() != 1) return UsageError(reporter, "new takes one argument: OUT");
    SettingsDocument doc{};
    WorkingState state;
    SetDefaults(doc, state);
    WriteOutput(arguments[0], doc, reporter);
    return reporter.ExitCode();
}

int CommandConvert(const Arguments& arguments, std::ostream&, std::ostream& err) {
    PrintingReporter reporter(err);
    if (arguments.size() != 2) return UsageError(reporter, "convert takes two arguments: IN OUT");
    SettingsDocument doc{};
    WorkingState state;
    SetDefaults(doc, state);
    if (LoadInput(arguments[0], doc, reporter)) WriteOutput(arguments[1], doc, reporter);
    return reporter.ExitCode();
}

}  // namespace kelvo::cli
