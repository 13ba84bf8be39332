// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every message about the game's files, in one place: the texts the editor
// shows in its error boxes, kelvo-cli prints, and kelvoexp writes as its
// lines. They are the program's fixed texts, "\r\n" line breaks included.

#include <string>

namespace kelvo::game::messages {

// f1gstate.sav
inline constexpr const char* OptionsFileMissing =
    "F1gstate.sav don't exist.\r\nCheck GP2 path in File/Config.";
inline constexpr const char* OptionsFileDamaged = "Error in f1gstate.sav file!";
inline constexpr const char* OptionsFileCannotAccess = "Cannot access f1gstate.sav.";

// gp2.exe: the reader and the writer name a missing file differently.
inline constexpr const char* ExecutableMissingForReading =
    "Gp2.exe don't exist.\r\nWrite correct GP2 path in Configuration.";
inline constexpr const char* ExecutableMissingForWriting =
    "gp2.exe don't exist.\r\nCheck GP2 path in File/Config.";
inline constexpr const char* ExecutableCannotAccess = "Cannot access gp2.exe.";
inline constexpr const char* NotSupportedVersion = "Not supported GP2 version";
// Follows ExecutableCannotAccess when a patch failed part way: the file is
// patched in place, so some groups may be written.
inline constexpr const char* ExecutablePartlyUpdated =
    "gp2.exe may be partly updated: exporting again repairs it.";

// The short forms of kelvoexp and of kelvo-cli version.
inline constexpr const char* ExecutableNotFound = "gp2.exe not found!";
inline constexpr const char* OptionsFileNotFound = "f1gstate.sav not found!";
inline constexpr const char* OptionsFileUpdated = "f1gstate.sav updated.";
inline constexpr const char* ExecutableUpdated = "gp2.exe updated.";

// The game folder's lock, held alone by an export and shared by imports.
// Each text is one line, since kelvoexp prints it as one, and names the
// folder as the program addressed it.
inline std::string ExportWaitedTooLong(const std::string& gameFolder) {
    return "Another import or export of this game folder is still running: " + gameFolder +
           " - nothing was exported; try again when it has finished.";
}
inline std::string ImportWaitedTooLong(const std::string& gameFolder) {
    return "An export to this game folder is still running: " + gameFolder +
           " - nothing was imported; try again when it has finished.";
}
inline std::string GameFolderCannotBeLocked(const std::string& gameFolder,
                                            const std::string& reason) {
    return "Cannot lock the game folder " + gameFolder + " (" + reason +
           ") - nothing was read or written.";
}

}  // namespace kelvo::game::messages
