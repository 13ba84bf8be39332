// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// kelvo-jam: the game tool gp2jam.exe's two conversions without DOS. It takes
// the tool's own arguments, also in the form a runner of the tool is handed
// them ("/c gp2jam.exe -b<bitmap> -j<jam> /y"), so that it can stand in for
// the command interpreter that would start the tool. Runs in-process for
// tests: arguments after the program name, what it has to say on standard
// output and on standard error appended to out and err, and the exit status
// as the result. It needs no iostreams, whose set-up at every start would
// be a good part of a conversion's time.

#include <string>
#include <vector>

namespace kelvo::jamtool {

inline constexpr int ExitConverted = 0;
inline constexpr int ExitFailed = 1;
inline constexpr int ExitUsage = 2;

int RunJamTool(const std::vector<std::string>& arguments, std::string& out, std::string& err);

}  // namespace kelvo::jamtool
