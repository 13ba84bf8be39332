// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_files.h"

#include "platform/files.h"

namespace kelvo::game {

// Each lookup pairs one fixed lower-case name with the kind of entry wanted, so the two files are
// asked for as files and gamejams as a folder; the optional result is passed on unchanged.
std::optional<std::string> FindExecutable(const std::string& gameFolder) {
    return files::FindEntryIgnoringCase(gameFolder, ExecutableName, files::EntryKind::File);
}

std::optional<std::string> FindOptionsFile(const std::string& gameFolder) {
    return files::FindEntryIgnoringCase(gameFolder, OptionsFileName, files::EntryKind::File);
}

std::optional<std::string> FindGamejamsFolder(const std::string& gameFolder) {
    return files::FindEntryIgnoringCase(gameFolder, GamejamsFolderName, files::EntryKind::Folder);
}

}  // namespace kelvo::game
