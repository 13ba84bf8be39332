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
    const std::string extension = paths::ExtensionLower(path);
    const bool settingsName = extension == ".kvd" || extension == ".kvt";
    if (settingsName && files::IsRegularFile(path)) {
        const Result<files::Bytes> probe = files::ReadFile(path, 0);
        if (!probe) {
            reporter.Error(path + ": " + probe.Error().Text);
            return false;
        }
        if (formats::LoadSettingsFile(path, doc).Ok()) return true;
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
