#pragma once
// kelvo-cli: every command is a function that takes its arguments (after the
// command name) and the two output streams, so tests run them in-process.
// Success prints nothing and returns 0; every message goes to err.

#include <iosfwd>
#include <string>
#include <vector>

#include "document/settings_document.h"

namespace kelvo::cli {

using Arguments = std::vector<std::string>;

int RunCli(const Arguments& arguments, std::ostream& out, std::ostream& err);

int CommandNew(const Arguments& arguments, std::ostream& out, std::ostream& err);
int CommandConvert(const Arguments& arguments, std::ostream& out, std::ostream& err);
int CommandImport(const Arguments& arguments, std::ostream& out, std::ostream& err);
int CommandExport(const Arguments& arguments, std::ostream& out, std::ostream& err);
int CommandVersion(const Arguments& arguments, std::ostream& out, std::ostream& err);

// Shared by the commands. LoadInput starts nothing: the caller prepares the
// document (SetDefaults). It prints "Error in file!" when the file is not a
// recognised settings file (a missing file included), "<path>: <reason>"
// when a .kvd or .kvt file exists but cannot be read, and returns false.
bool LoadInput(const std::string& path, SettingsDocument& doc, std::ostream& err);
// Writes by extension; prints "Wrong extension!" or "<path>: <reason>".
bool WriteOutput(const std::string& path, const SettingsDocument& doc, std::ostream& err);
// Prints a message of the game files with "\r\n" turned into a plain line
// break, followed by one.
void PrintMessage(std::ostream& err, const std::string& message);
// Prints "kelvo-cli: <text>" and a pointer to --help, for wrong usage; returns 1 like every failure.
int UsageError(std::ostream& err, const std::string& text);

}  // namespace kelvo::cli
