// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/settings_file.h"

#include "formats/text_settings_file.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace kelvo::formats {

namespace {

Error NotRecognised() { return {ErrorKind::NotRecognised, "Not a settings file"}; }

// A file whose extension chooses no reader.
Error NoReader() { return {ErrorKind::WrongExtension, "Neither .kvd nor .kvt"}; }

// Read into a copy: a file of neither layout leaves the document as it was.
Result<FileType> ReadBinary(std::span<const std::uint8_t> file, SettingsDocument& doc) {
    SettingsDocument read = doc;
    const Result<FileType> loaded = ReadBinarySettings(file, read, EditorReading);
    if (!loaded) return NotRecognised();
    doc = read;
    return *loaded;
}

}  // namespace

Result<files::Bytes> ReadSettingsFileBytes(const std::string& path) {
    const std::string extension = paths::ExtensionLower(path);
    if (extension == ".kvd") return ReadBinarySettingsBytes(path);
    if (extension == ".kvt") return files::ReadWholeFile(path, MaxSettingsFileSize);
    return NoReader();
}

Result<FileType> ReadSettingsFileImage(const std::string& path, std::span<const std::uint8_t> file,
                                       SettingsDocument& doc) {
    const std::string extension = paths::ExtensionLower(path);
    if (extension == ".kvd") return ReadBinary(file, doc);
    if (extension == ".kvt") {
        if (!ReadTextSettingsImage(file, doc)) return NotRecognised();
        return FileType::Text;
    }
    return NotRecognised();
}

// The classification and the reading take the bytes of one read, so that
// they cannot disagree about a file that changes meanwhile.
Result<FileType> LoadSettingsFile(const std::string& path, SettingsDocument& doc) {
    if (paths::ExtensionLower(path) == ".kvt") {
        if (!ReadTextSettingsFile(path, doc)) return NotRecognised();
        return FileType::Text;
    }
    const Result<files::Bytes> file = ReadSettingsFileBytes(path);
    if (!file) return NotRecognised();
    return ReadSettingsFileImage(path, *file, doc);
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
        return NoReader();
    }
    return files::WriteFileAtomically(path, bytes);
}

}  // namespace kelvo::formats
