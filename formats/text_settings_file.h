#pragma once
// The text settings file (.kvt): an INI file of the document in the form a
// user sees it (team power without bias, speed limit in mph).

#include <string>
#include <string_view>

#include "document/settings_document.h"

namespace kelvo::formats {

// Fills the document from INI text; missing keys take the text format's
// read defaults. Never fails: an empty text is a file without keys.
void ReadTextSettings(std::string_view text, SettingsDocument& doc);
// Reads a file; a missing or unreadable file reads as one without keys.
void ReadTextSettingsFile(const std::string& path, SettingsDocument& doc);

// The whole file, every key of the table in table order, CRLF line ends.
std::string WriteTextSettings(const SettingsDocument& doc);

}  // namespace kelvo::formats
