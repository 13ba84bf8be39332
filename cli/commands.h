// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// kelvo-cli: every command is a function that takes its arguments (after the
// command name) and the two output streams, so tests run them in-process.
// Success prints nothing and returns 0; every message goes to err.

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/settings_document.h"
#include "platform/report.h"

namespace kelvo::cli {

using Arguments = std::vector<std::string>;

int RunCli(const Arguments& arguments, std::ostream& out, std::ostream& err);

int CommandNew(const Arguments& arguments, std::ostream& out, std::ostream& err);
int CommandConvert(const Arguments& arguments, std::ostream& out, std::ostream& err);
int CommandImport(const Arguments& arguments, std::ostream& out, std::ostream& err);
int CommandExport(const Arguments& arguments, std::ostream& out, std::ostream& err);
int CommandDiff(const Arguments& arguments, std::ostream& out, std::ostream& err);
int CommandVersion(const Arguments& arguments, std::ostream& out, std::ostream& err);
int CommandUndo(const Arguments& arguments, std::ostream& out, std::ostream& err);
int CommandHistory(const Arguments& arguments, std::ostream& out, std::ostream& err);

// Everything a command says about a failure goes through one reporter: it
// prints each message on err with "\r\n" turned into a plain line break,
// followed by one, and remembers that the command failed.
class PrintingReporter : public Reporter {
public:
    explicit PrintingReporter(std::ostream& err) : err_(err) {}
    void Error(const std::string& message) override;
    bool Failed() const { return failed_; }
    // 1 after any failure, else 0.
    int ExitCode() const { return failed_ ? 1 : 0; }

private:
    std::ostream& err_;
    bool failed_ = false;
};

// Shared by the commands. LoadInput starts nothing: the caller prepares the
// document (SetDefaults). It reports "Error in file!" when the file is not a
// recognised settings file (a missing file included), "<path>: <reason>"
// when a .kvd or .kvt file exists but cannot be read, and returns false.
bool LoadInput(const std::string& path, SettingsDocument& doc, Reporter& reporter);
// Writes by extension; reports "Wrong extension!" or "<path>: <reason>".
// A name without either extension that leads (through its links) to a
// character device or a named pipe, such as /dev/stdout, gets the text
// form; a regular file without one is refused.
bool WriteOutput(const std::string& path, const SettingsDocument& doc, Reporter& reporter);
// An option of a command that takes a value, and where the value goes.
struct ValueOption {
    std::string_view Name;  // with its dashes: "--only"
    std::optional<std::string>* Value;
};
// An option of a command that takes no value, and what it switches on.
struct FlagOption {
    std::string_view Name;  // with its dashes: "--dry-run"
    bool* Set;
};
// Reads a command's arguments as command-line conventions have them:
// "--name VALUE" and "--name=VALUE" for each of the options, "--name" for
// each of the flags, "--" ending
// the options (every argument after it is a name, even "-x" or "--help"),
// and "-" alone a name. Names go to positional in order. An error text for
// an unknown option, a missing value and an option given twice.
std::optional<std::string> ParseArguments(const Arguments& arguments,
                                          const std::vector<ValueOption>& options,
                                          const std::vector<FlagOption>& flags,
                                          Arguments& positional);
std::optional<std::string> ParseArguments(const Arguments& arguments,
                                          const std::vector<ValueOption>& options,
                                          Arguments& positional);
// Reports "kelvo-cli: <text>" and a pointer to --help, for wrong usage;
// returns 1 like every failure.
int UsageError(Reporter& reporter, const std::string& text);

}  // namespace kelvo::cli
