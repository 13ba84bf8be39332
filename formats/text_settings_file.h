// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text settings file (.kvt): an INI file of the document in the form a
// user sees it (team power without bias, speed limit in mph).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "document/settings_document.h"
#include "platform/result.h"

namespace kelvo::formats {

// Real settings files are under 64 KB; a larger one than this is refused
// before it is read.
inline constexpr std::size_t MaxSettingsFileSize = 1024 * 1024;

// Fills the document from INI text; missing keys take the text format's
// read defaults. False when the text holds no key of the format at all.
bool ReadTextSettings(std::string_view text, SettingsDocument& doc);
// Reads a file, decoded as other editors may have saved it (see
// text_encoding.h). A missing file reads as one without keys (every field
// takes its read default). Fails, with the document untouched, when the
// file is there but cannot be read (the system's reason), is larger than
// MaxSettingsFileSize (ErrorKind::TooLarge) or holds no settings
// (NotRecognised).
Result<void> ReadTextSettingsFile(const std::string& path, SettingsDocument& doc);
// The same for the bytes of a file already read.
Result<void> ReadTextSettingsImage(std::span<const std::uint8_t> file, SettingsDocument& doc);

// The whole file, every key of the table in table order, CRLF line ends.
std::string WriteTextSettings(const SettingsDocument& doc);

}  // namespace kelvo::formats
