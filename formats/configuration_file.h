// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The configuration file "kelvo.ini": section "Configuration" with the keys
// "LastFile", "Gp2 path" and "ImpExp", "DOS runner", the program that
// runs gp2jam.exe, and "Language", the editor's language. The caller
// chooses where it lives.

#include <cstddef>
#include <string>

#include "document/settings_document.h"
#include "platform/result.h"

namespace kelvo::formats {

// The file is read whole, so one larger than this is not read: reading
// takes it as missing, writing refuses it ("File too large").
inline constexpr std::size_t MaxConfigurationFileSize = 1024 * 1024;

// Fills LastFile, Gp2Path, ImpExpSelection, DosRunner and Language. A
// missing file or key gives the empty text or clear flags; nothing is
// reported.
void ReadConfiguration(const std::string& path, WorkingState& state);
void ReadConfigurationText(std::string_view text, WorkingState& state);

// Writes "Gp2 path", "LastFile", "ImpExp" in that order into the file,
// then "DOS runner" and "Language", each when it is set or the file
// already has the key. Only the values of those keys change; whatever else
// the file holds (other keys, sections, comments, their line ends) stays
// byte for byte, so a file written back unchanged is the same file. A
// failure's text is the system's reason.
Result<void> WriteConfiguration(const std::string& path, const WorkingState& state);
std::string ConfigurationText(std::string_view existing, const WorkingState& state);

}  // namespace kelvo::formats
