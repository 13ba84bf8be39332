// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game's files are: Gp2Path followed directly by the file name,
// found regardless of letter case when the exact lower-case name is missing
// (DOS installs copied to other systems often carry GP2.EXE).

#include <optional>
#include <string>

namespace kelvo::game {

inline constexpr const char* ExecutableName = "gp2.exe";
inline constexpr const char* OptionsFileName = "f1gstate.sav";
inline constexpr const char* GamejamsFolderName = "gamejams";

std::optional<std::string> FindExecutable(const std::string& gameFolder);
std::optional<std::string> FindOptionsFile(const std::string& gameFolder);
std::optional<std::string> FindGamejamsFolder(const std::string& gameFolder);

}  // namespace kelvo::game
