#pragma once
// Loading and saving a whole settings file by its name, as every front end
// does it: classification, the matching reader, and the writer chosen by
// the extension. Writes go through a temporary file renamed over the target.

#include <string>

#include "document/settings_document.h"
#include "formats/binary_settings_file.h"

namespace kelvo::formats {

struct LoadResult {
    FileType Type = FileType::NotRecognised;  // NotRecognised: document untouched
    bool Ok() const { return Type != FileType::NotRecognised; }
};

// Classifies the file with DetectFileType and reads it with the matching
// reader (v2.12, old layout without checksum test, or text). A ".kvd" that
// vanishes between classification and reading, and a ".kvt" that cannot be
// read, is over MaxSettingsFileSize or holds no settings, is reported as
// not recognised and leaves the document untouched.
LoadResult LoadSettingsFile(const std::string& path, SettingsDocument& doc);

enum class SaveStatus { Saved, WrongExtension, WriteFailed };
struct SaveResult {
    SaveStatus Status = SaveStatus::WriteFailed;
    std::string Error;  // the system's reason for WriteFailed
    bool Ok() const { return Status == SaveStatus::Saved; }
};

// ".kvd" (any case) binary, ".kvt" text, anything else WrongExtension.
// Does not change DocumentSaved.
SaveResult SaveSettingsFile(const std::string& path, const SettingsDocument& doc);

}  // namespace kelvo::formats
