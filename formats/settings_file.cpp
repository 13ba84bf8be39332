#include "formats/settings_file.h"

#include "formats/text_settings_file.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace kelvo::formats {

namespace {

Error NotRecognised() { return {ErrorKind::NotRecognised, "Not a settings file"}; }

// Reads the file once more, now whole, into a copy: a file that changed its
// layout since the classification reads as unrecognised, and leaves the
// document as it was.
Result<FileType> LoadBinary(const std::string& path, FileType type, SettingsDocument& doc) {
    SettingsDocument read = doc;
    const Result<FileType> loaded = LoadBinarySettingsFile(path, read, EditorReading);
    if (!loaded || *loaded != type) return NotRecognised();
    doc = read;
    return type;
}

}  // namespace

Result<FileType> LoadSettingsFile(const std::string& path, SettingsDocument& doc) {
    const FileType type = DetectFileType(path);
    switch (type) {
        case FileType::BinaryV212:
        case FileType::BinaryOld:
            return LoadBinary(path, type, doc);
        case FileType::Text:
            if (!ReadTextSettingsFile(path, doc)) return NotRecognised();
            return type;
        case FileType::NotRecognised:
            break;
    }
    return NotRecognised();
}

Result<void> SaveSettingsFile(const std::string& path, const SettingsDocument& doc) {
    const std::string extension = paths::ExtensionLower(path);
    std::vector<std::uint8_t> bytes;
    if (extension == ".kvd") {
        bytes = WriteCurrentLayout(doc);
    } else if (extension == ".kvt") {
        const std::string text = WriteTextSettings(doc);
        bytes.assign(text.begin(), text.end());
    } else {
        return Error{ErrorKind::WrongExtension, "Neither .kvd nor .kvt"};
    }
    return files::WriteFileAtomically(path, bytes);
}

}  // namespace kelvo::formats
