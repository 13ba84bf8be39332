// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <new>
#include <ostream>

#include "cli/commands.h"

namespace kelvo::cli {

namespace {

// Turns a command line into one command call and an exit code. RunCli guards RunCommand against
// memory running out; RunCommand answers requests for help and version, then looks the first
// argument up in the Commands table and hands the remaining ones to the function found there. The
// commands come back here for ParseArguments, which splits their arguments into options and names,
// and for UsageError, which reports wrong usage.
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
    "  undo GAMEDIR                give the game files back as they were before the\n"
    "                              last export or JAM conversion not yet undone\n"
    "                              (exit 0 done, 1 refused or nothing to undo,\n"
    "                              2 trouble)\n"
    "  history GAMEDIR             list what undo can give back, newest first\n"
    "\n"
    "OUT is written by its extension: .kvd binary, .kvt text; a device or a named\n"
    "pipe without either extension (/dev/stdout) gets the text.\n"
    "GROUPS is a comma list of: sav-names, sav-options, sav-cockpit, exe-additional,\n"
    "exe-laps, exe-pitlane, exe-pitcrew, exe-aids, exe-performance (default: all).\n"
    "\n"
    "Options:\n"
    "  --help                      show this text\n"
    "  --version                   show the program's version\n"
    "  --                          ends the options: what follows are names\n";

constexpr const char* VersionText = "kelvo-cli 2.12\n";

struct Command {
    const char* Name;
    int (*Run)(const Arguments&, std::ostream&, std::ostream&);
};

// RunCommand compares these names exactly, so a new command needs a row here besides its
// declaration in commands.h and its lines in HelpText.
constexpr Command Commands[] = {
    {"new", CommandNew},       {"convert", CommandConvert}, {"import", CommandImport},
    {"export", CommandExport}, {"diff", CommandDiff},       {"version", CommandVersion},
    {"undo", CommandUndo},     {"history", CommandHistory},
};

}  // namespace

void PrintingReporter::Error(const std::string& message) {
    // Only the pair "\r\n" loses its "\r": "a\r\nb" goes out as "a\nb" plus the closing line
    // break. A lone "\r", also one at the very end, is kept.
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message[i] == '\r' && i + 1 < message.size() && message[i + 1] == '\n') continue;
        err_ << message[i];
    }
    err_ << "\n";
    // Never cleared again, so ExitCode stays 1 after the first message, whatever succeeds later.
    failed_ = true;
}

// Commands for which 1 is an answer, such as diff and undo, drop the returned value and return 2
// themselves.
int UsageError(Reporter& reporter, const std::string& text) {
    reporter.Error("kelvo-cli: " + text + "\nTry 'kelvo-cli --help' for more information.");
    return 1;
}

std::optional<std::string> ParseArguments(const Arguments& arguments,
                                          const std::vector<ValueOption>& options,
                                          Arguments& positional) {
    return ParseArguments(arguments, options, {}, positional);
}

// One pass from left to right. The targets that options and flags point to must be unset at the
// start, because a target already filled is taken for a second occurrence. The first error ends
// the pass and leaves what was read before it in place, so the results count only when nullopt
// comes back.
std::optional<std::string> ParseArguments(const Arguments& arguments,
                                          const std::vector<ValueOption>& options,
                                          const std::vector<FlagOption>& flags,
                                          Arguments& positional) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // The empty() test has to come before front(), which is undefined on an empty string; an
        // empty argument thus counts as a name.
        if (optionsEnded || argument == "-" || argument.empty() || argument.front() != '-') {
            positional.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // A flag must match the whole argument: "--dry-run=yes" is not found here, goes on to the
        // options and ends as an unknown option.
        const auto flag = std::find_if(flags.begin(), flags.end(),
                                       [&](const FlagOption& f) { return f.Name == argument; });
        if (flag != flags.end()) {
            if (*flag->Set) return argument + " given twice";
            *flag->Set = true;
            continue;
        }
        const std::size_t equals = argument.find('=');
        // Without a '=' equals is npos and the name is the whole argument. Only the first '='
        // splits: "--only=exe-laps" gives "--only" and "exe-laps", and "--only=" gives an empty
        // value that still counts as given.
        const std::string_view name = std::string_view(argument).substr(0, equals);
        const auto option = std::find_if(options.begin(), options.end(),
                                         [&](const ValueOption& o) { return o.Name == name; });
        if (option == options.end()) return "unknown option '" + argument + "'";
        if (*option->Value) return std::string(name) + " given twice";
        // Without a '=' the next argument is the value whatever it looks like: "--only --dry-run"
        // gives --only the value "--dry-run", and a "--" there is consumed the same way. The ++i
        // keeps the loop from reading it again.
        if (equals != std::string::npos) {
            *option->Value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            *option->Value = arguments[++i];
        } else {
            return std::string(name) + " needs a value";
        }
    }
    return std::nullopt;
}

namespace {

int RunCommand(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    PrintingReporter reporter(err);
    if (arguments.empty()) return UsageError(reporter, "missing command");
    const std::string& name = arguments.front();
    // Help wins wherever it is asked for, also after a command, but not
    // after "--", where it is a name.
    const auto asksHelp = [](const std::string& a) { return a == "--help" || a == "-h"; };
    const auto optionsEnd = std::find(arguments.begin(), arguments.end(), "--");
    if (std::any_of(arguments.begin(), optionsEnd, asksHelp)) {
        out << HelpText;
        return 0;
    }
    // Looked for only in first place; after a command name it is passed on to that command like
    // its other arguments.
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
