#include "game/options_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "document/defaults.h"
#include "document/options_image.h"
#include "game/game_files.h"
#include "game/import_export.h"
#include "game/messages.h"
#include "platform/byte_order.h"
#include "platform/files.h"

namespace kelvo::game {

namespace {

// Trailer.
constexpr std::size_t TrailerSize = 4;
constexpr std::size_t TrailerSumAt = 0;  // from the trailer's start
constexpr std::size_t TrailerRotateAt = 2;

void StoreChecksum(std::span<std::uint8_t> image) {
    const Checksum checksum = FileChecksum(image);
    const auto trailer = image.last(TrailerSize);
    bytes::WriteLe16(trailer, TrailerSumAt, checksum.Sum);
    bytes::WriteLe16(trailer, TrailerRotateAt, checksum.Rotate);
}

options_image::Groups SelectedGroups(const WorkingState& selection) {
    return {GroupSelected(selection, ImpExpItem::SavStandardOptions),
            GroupSelected(selection, ImpExpItem::SavNames),
            GroupSelected(selection, ImpExpItem::SavCockpitColors)};
}

}  // namespace

Checksum FileChecksum(std::span<const std::uint8_t> data) {
    Checksum checksum;
    if (data.size() <= TrailerSize) return checksum;
    for (const std::uint8_t b : data.first(data.size() - TrailerSize)) {
        checksum.Sum = static_cast<std::uint16_t>(checksum.Sum + b);
        const auto rotated =
            static_cast<std::uint16_t>((checksum.Rotate << 3) | (checksum.Rotate >> 13));
        checksum.Rotate = static_cast<std::uint16_t>(rotated + b);
    }
    return checksum;
}

Checksum StoredChecksum(std::span<const std::uint8_t> data) {
    if (data.size() < TrailerSize) return {};
    const auto trailer = data.last(TrailerSize);
    return {bytes::ReadLe16(trailer, TrailerSumAt), bytes::ReadLe16(trailer, TrailerRotateAt)};
}

void DecodeOptionsImage(std::span<const std::uint8_t> image, SettingsDocument& doc,
                        const WorkingState& selection) {
    options_image::Decode(image, doc, SelectedGroups(selection));
}

void EncodeOptionsImage(std::span<std::uint8_t> image, const SettingsDocument& doc,
                        const WorkingState& selection) {
    if (image.size() < OptionsFileSize) return;
    const auto file = image.first(OptionsFileSize);
    options_image::Encode(file, doc, SelectedGroups(selection));
    StoreChecksum(file);
}

void ReadOptionsFile(SettingsDocument& doc, WorkingState& state, Reporter& reporter) {
    const auto path = FindOptionsFile(state.Gp2Path);
    if (!path) {
        reporter.Error(messages::OptionsFileMissing);
        return;
    }
    const auto size = files::FileSize(*path);
    const files::ReadResult read = files::ReadFile(*path, OptionsFileSize);
    const std::span<const std::uint8_t> image(read.Bytes);
    if (!read.Ok || !size || *size > MaxOptionsFileSize || image.size() < OptionsFileSize ||
        FileChecksum(image) != StoredChecksum(image)) {
        reporter.Error(messages::OptionsFileDamaged);
        return;
    }
    DecodeOptionsImage(image, doc, state);
    MarkModified(state);
}

OptionsUpdate UpdateOptionsFile(const std::string& path, const SettingsDocument& doc,
                                const WorkingState& selection) {
    if (!files::IsRegularFile(path)) return OptionsUpdate::Missing;
    // The whole file, so that whatever follows the game's 15946 bytes is
    // written back with them.
    files::ReadResult read = files::ReadWholeFile(path, MaxOptionsFileSize);
    if (read.TooLarge) return OptionsUpdate::TooLarge;
    if (!read.Ok) return OptionsUpdate::CannotAccess;
    if (read.Bytes.size() < OptionsFileSize) return OptionsUpdate::TooShort;
    EncodeOptionsImage(read.Bytes, doc, selection);
    // Refused, with the old file intact, when the file or its folder is
    // write-protected.
    return files::WriteFileAtomically(path, read.Bytes).Ok ? OptionsUpdate::Updated
                                                           : OptionsUpdate::CannotAccess;
}

void WriteOptionsFile(const SettingsDocument& doc, const WorkingState& state, Reporter& reporter) {
    const auto path = FindOptionsFile(state.Gp2Path);
    const OptionsUpdate result =
        path ? UpdateOptionsFile(*path, doc, state) : OptionsUpdate::Missing;
    switch (result) {
        case OptionsUpdate::Updated:
            break;
        case OptionsUpdate::Missing:
            reporter.Error(messages::OptionsFileMissing);
            break;
        case OptionsUpdate::TooShort:
        case OptionsUpdate::TooLarge:
            reporter.Error(messages::OptionsFileDamaged);
            break;
        case OptionsUpdate::CannotAccess:
            reporter.Error(messages::OptionsFileCannotAccess);
            break;
    }
}

}  // namespace kelvo::game
