#pragma once
// Loading and saving a whole settings file by its name, as every front end
// does it: classification, the matching reader, and the writer chosen by
// the extension. Writes go through a temporary file renamed over the target.

#include <string>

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

// ".kvd" (any case) binary, ".kvt" text; anything else fails with
// ErrorKind::WrongExtension, a failed write with the system's reason.
// Does not change DocumentSaved.
Result<void> SaveSettingsFile(const std::string& path, const SettingsDocument& doc);

}  // namespace kelvo::formats
