// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading and saving a whole settings file by its name, as every front end
// does it: classification, the matching reader, and the writer chosen by
// the extension. Writes go through a temporary file renamed over the target.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "document/settings_document.h"
#include "formats/binary_settings_file.h"
#include "platform/result.h"

namespace kelvo::formats {

// Classifies the file with DetectFileType and reads it with the matching
// reader (v2.12, old layout without checksum test, or text), giving the
// type it read. A ".kvd" that vanishes or changes its layout between
// classification and reading, and a ".kvt" that cannot be read, is over
// MaxSettingsFileSize or holds no settings, fails with
// ErrorKind::NotRecognised and leaves the document untouched.
Result<FileType> LoadSettingsFile(const std::string& path, SettingsDocument& doc);

// What LoadSettingsFile reads of a file, in one read: for ".kvd" as much
// as tells the layouts apart, for ".kvt" the whole file (TooLarge over
// MaxSettingsFileSize); the system's reason when it cannot be read, and
// WrongExtension for any other name.
Result<std::vector<std::uint8_t>> ReadSettingsFileBytes(const std::string& path);
// Classifies and reads those bytes as LoadSettingsFile does a file of that
// name, and fails as it does, with the document untouched.
Result<FileType> ReadSettingsFileImage(const std::string& path, std::span<const std::uint8_t> file,
                                       SettingsDocument& doc);

// ".kvd" (any case) binary, ".kvt" text; anything else fails with
// ErrorKind::WrongExtension, a failed write with the system's reason.
// Does not change DocumentSaved.
Result<void> SaveSettingsFile(const std::string& path, const SettingsDocument& doc);

}  // namespace kelvo::formats
