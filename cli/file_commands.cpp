#include <ostream>

#include "cli/commands.h"
#include "document/defaults.h"
#include "formats/settings_file.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace kelvo::cli {

bool LoadInput(const std::string& path, SettingsDocument& doc, std::ostream& err) {
    // A missing file is not a settings file, whatever its name says, and
    // neither is one whose extension the classification rejects unopened.
    // A settings file that is there but cannot be read gets the system's
    // reason, since the text reader alone would take it for one without keys.
    const std::string extension = paths::ExtensionLower(path);
    const bool settingsName = extension == ".kvd" || extension == ".kvt";
    if (settingsName && files::IsRegularFile(path)) {
        const files::ReadResult probe = files::ReadFile(path, 0);
        if (!probe.Ok) {
            err << path << ": " << probe.Error << "\n";
            return false;
        }
        if (formats::LoadSettingsFile(path, doc).Ok()) return true;
    }
    err << "Error in file!\n";
    return false;
}

bool WriteOutput(const std::string& path, const SettingsDocument& doc, std::ostream& err) {
    const formats::SaveResult result = formats::SaveSettingsFile(path, doc);
    switch (result.Status) {
        case formats::SaveStatus::Saved:
            return true;
        case formats::SaveStatus::WrongExtension:
            err << "Wrong extension!\n";
            return false;
        case formats::SaveStatus::WriteFailed:
            err << path << ": " << result.Error << "\n";
            return false;
    }
    return false;
}

void PrintMessage(std::ostream& err, const std::string& message) {
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message[i] == '\r' && i + 1 < message.size() && message[i + 1] == '\n') continue;
        err << message[i];
    }
    err << "\n";
}

int CommandNew(const Arguments& arguments, std::ostream&, std::ostream& err) {
    if (arguments.size() != 1) return UsageError(err, "new takes one argument: OUT");
    SettingsDocument doc{};
    WorkingState state;
    SetDefaults(doc, state);
    return WriteOutput(arguments[0], doc, err) ? 0 : 1;
}

int CommandConvert(const Arguments& arguments, std::ostream&, std::ostream& err) {
    if (arguments.size() != 2) return UsageError(err, "convert takes two arguments: IN OUT");
    SettingsDocument doc{};
    WorkingState state;
    SetDefaults(doc, state);
    if (!LoadInput(arguments[0], doc, err)) return 1;
    return WriteOutput(arguments[1], doc, err) ? 0 : 1;
}

}  // namespace kelvo::cli
