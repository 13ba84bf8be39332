#include "formats/settings_file.h"

#include "formats/text_settings_file.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace kelvo::formats {

namespace {

// Reads the file once more, now whole, and checks it is still what the
// classification saw; a file that changed in between reads as unrecognised.
LoadResult LoadBinary(const std::string& path, FileType type, SettingsDocument& doc) {
    const std::size_t expected = type == FileType::BinaryOld ? OldLayoutSize : CurrentLayoutSize;
    const files::ReadResult file = files::ReadFile(path, expected + 1);
    if (!file.Ok || file.Bytes.size() != expected ||
        ClassifyBinaryImage(file.Bytes, file.Bytes.size()) != type) {
        return {};
    }
    if (type == FileType::BinaryOld) {
        ReadOldLayout(file.Bytes, doc);
    } else {
        ReadCurrentLayout(file.Bytes, doc);
    }
    return {type};
}

}  // namespace

LoadResult LoadSettingsFile(const std::string& path, SettingsDocument& doc) {
    const FileType type = DetectFileType(path);
    switch (type) {
        case FileType::BinaryV212:
        case FileType::BinaryOld:
            return LoadBinary(path, type, doc);
        case FileType::Text:
            if (!ReadTextSettingsFile(path, doc)) return {};
            return {type};
        case FileType::NotRecognised:
            break;
    }
    return {};
}

SaveResult SaveSettingsFile(const std::string& path, const SettingsDocument& doc) {
    const std::string extension = paths::ExtensionLower(path);
    std::vector<std::uint8_t> bytes;
    if (extension == ".kvd") {
        bytes = WriteCurrentLayout(doc);
    } else if (extension == ".kvt") {
        const std::string text = WriteTextSettings(doc);
        bytes.assign(text.begin(), text.end());
    } else {
        return {SaveStatus::WrongExtension, {}};
    }
    const files::WriteResult written = files::WriteFileAtomically(path, bytes);
    if (!written.Ok) return {SaveStatus::WriteFailed, written.Error};
    return {SaveStatus::Saved, {}};
}

}  // namespace kelvo::formats
