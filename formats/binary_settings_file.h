// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The binary settings file (.kvd): the current 7528-byte layout, read and
// written, and the old 24577-byte layout, read only.
//
// The readers and the writer report nothing to the user and never change
// DocumentSaved; callers decide what to show and mark the document saved.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "document/settings_document.h"
#include "platform/result.h"

namespace kelvo::formats {

inline constexpr std::size_t CurrentLayoutSize = 7528;
inline constexpr std::size_t OldLayoutSize = 24577;
inline constexpr char CurrentSignature[] = "v2.12   ";  // 8 characters, no terminator stored
inline constexpr std::size_t SignatureSize = 8;

enum class FileType { BinaryV212, BinaryOld, Text, NotRecognised };

// Classifies by extension (compared in lower case), then for ".kvd" by size
// and signature. A ".kvd" that cannot be read is not recognised; a ".kvt" is
// text without being opened.
FileType DetectFileType(const std::string& path);
// The size-and-signature test alone, whatever the name.
FileType ClassifyBinaryImage(std::span<const std::uint8_t> firstBytes, std::uint64_t fileSize);

// How much of an old-layout file is trusted and taken. The editor reads a
// file whatever its trailer holds; the DOS exporter, whose reading goes
// straight into the game, insists that the trailer matches the bytes and
// also takes the five further 80-byte path slots (offsets 17146..) as
// AdditionalJamBitmaps 1 to 5.
struct OldLayoutReading {
    bool TrailerMustMatch = false;
    bool ExtraJamPaths = false;
};
inline constexpr OldLayoutReading EditorReading{};
inline constexpr OldLayoutReading ExporterReading{true, true};
inline constexpr std::size_t OldLayoutExtraJamSlots = 5;

// Image readers. A span of any other size than the layout's is not that
// layout (ErrorKind::NotRecognised), and an old layout whose trailer must
// match but does not is Damaged; either way the document is left as it was.
Result<void> ReadCurrentLayout(std::span<const std::uint8_t> image, SettingsDocument& doc);
Result<void> ReadOldLayout(std::span<const std::uint8_t> image, SettingsDocument& doc,
                           OldLayoutReading reading = EditorReading);
std::vector<std::uint8_t> WriteCurrentLayout(const SettingsDocument& doc);

// What a reading of a binary settings file takes of it: one byte more than
// the larger layout tells a longer file apart.
inline constexpr std::size_t BinarySettingsReadSize = OldLayoutSize + 1;
Result<std::vector<std::uint8_t>> ReadBinarySettingsBytes(const std::string& path);
// Classifies and reads what ReadBinarySettingsBytes gave, as
// LoadBinarySettingsFile does.
Result<FileType> ReadBinarySettings(std::span<const std::uint8_t> file, SettingsDocument& doc,
                                    OldLayoutReading reading = EditorReading);

// Reads a binary settings file of either layout, told apart by size and
// signature whatever its name, and gives the layout it read. A file that is
// neither, or cannot be read, is NotRecognised; an old layout the reading
// refuses is Damaged. The file's image lives only inside this call.
Result<FileType> LoadBinarySettingsFile(const std::string& path, SettingsDocument& doc,
                                        OldLayoutReading reading = EditorReading);

}  // namespace kelvo::formats
