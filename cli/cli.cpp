#include <algorithm>
#include <new>
#include <ostream>

#include "cli/commands.h"

namespace kelvo::cli {

namespace {

constexpr const char* HelpText =
    "Usage: kelvo-cli COMMAND ARGUMENTS\n"
    "\n"
    "Headless companion of the Kelvo settings editor for GP2.\n"
    "\n"
    "Commands:\n"
    "  new OUT                     write a new set-up with the default values\n"
    "  convert IN OUT              read a settings file and write it in the format of OUT\n"
    "  import GAMEDIR OUT [--from FILE] [--only GROUPS]\n"
    "                              read settings from a game installation into OUT\n"
    "  export FILE GAMEDIR [--only GROUPS] [--dry-run]\n"
    "                              write a settings file into a game installation;\n"
    "                              with --dry-run list what it would change instead\n"
    "  diff A B [--only GROUPS]    list the fields in which two settings files or\n"
    "                              game installations differ (exit 0 same, 1 differ,\n"
    "                              2 trouble)\n"
    "  version GAMEDIR             print the language version of the game\n"
    "\n"
    "OUT is written by its extension: .kvd binary, .kvt text.\n"
    "GROUPS is a comma list of: sav-names, sav-options, sav-cockpit, exe-additional,\n"
    "exe-laps, exe-pitlane, exe-pitcrew, exe-aids, exe-performance (default: all).\n"
    "\n"
    "Options:\n"
    "  --help                      show this text\n"
    "  --version                   show the program's version\n";

constexpr const char* VersionText = "kelvo-cli 2.12\n";

struct Command {
    const char* Name;
    int (*Run)(const Arguments&, std::ostream&, std::ostream&);
};

constexpr Command Commands[] = {
    {"new", CommandNew},       {"convert", CommandConvert}, {"import", CommandImport},
    {"export", CommandExport}, {"diff", CommandDiff},       {"version", CommandVersion},
};

}  // namespace

void PrintingReporter::Error(const std::string& message) {
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message[i] == '\r' && i + 1 < message.size() && message[i + 1] == '\n') continue;
        err_ << message[i];
    }
    err_ << "\n";
    failed_ = true;
}

int UsageError(Reporter& reporter, const std::string& text) {
    reporter.Error("kelvo-cli: " + text + "\nTry 'kelvo-cli --help' for more information.");
    return 1;
}

namespace {

int RunCommand(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    PrintingReporter reporter(err);
    if (arguments.empty()) return UsageError(reporter, "missing command");
    const std::string& name = arguments.front();
    // Help wins wherever it is asked for, also after a command.
    const auto asksHelp = [](const std::string& a) { return a == "--help" || a == "-h"; };
    if (std::any_of(arguments.begin(), arguments.end(), asksHelp)) {
        out << HelpText;
        return 0;
    }
    if (name == "--version") {
        out << VersionText;
        return 0;
    }
    for (const Command& command : Commands) {
        if (name == command.Name)
            return command.Run(Arguments(arguments.begin() + 1, arguments.end()), out, err);
    }
    return UsageError(reporter, "unknown command '" + name + "'");
}

}  // namespace

int RunCli(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    try {
        return RunCommand(arguments, out, err);
    } catch (const std::bad_alloc&) {
        // Every write goes through a temporary file and every read into a
        // copy, so running out of memory part way leaves nothing half done.
        // Written straight to the stream: a message built as a string could
        // need the memory that just ran out.
        err << "kelvo-cli: out of memory\n";
        return 1;
    }
}

}  // namespace kelvo::cli
