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

// Image readers: a span of any other size than the layout's is not that
// layout, and the document is left as it was.
void ReadCurrentLayout(std::span<const std::uint8_t> image, SettingsDocument& doc);
void ReadOldLayout(std::span<const std::uint8_t> image, SettingsDocument& doc);
std::vector<std::uint8_t> WriteCurrentLayout(const SettingsDocument& doc);

// The five further 80-byte path slots of the old layout (offsets 17146..),
// which only the DOS exporter takes, as AdditionalJamBitmaps 1 to 5.
inline constexpr std::size_t OldLayoutExtraJamSlots = 5;
void ReadOldLayoutExtraJamPaths(std::span<const std::uint8_t> image, SettingsDocument& doc);
// Bytes covered by the old layout's trailer and where the two words lie.
inline constexpr std::size_t OldLayoutChecksumSumOffset = 24573;
inline constexpr std::size_t OldLayoutChecksumRotateOffset = 24575;

}  // namespace kelvo::formats
