#pragma once
// The game's options file f1gstate.sav: 15946 bytes ending in a checksum.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "document/options_image.h"
#include "document/settings_document.h"
#include "game/report.h"

namespace kelvo::game {

inline constexpr std::size_t OptionsFileSize = options_image::ImageSize;
// A file larger than this is no options file of the game (a slightly long
// one keeps its tail): it is refused before it is read, and not written.
inline constexpr std::size_t MaxOptionsFileSize = 1024 * 1024;

struct Checksum {
    std::uint16_t Sum = 0;
    std::uint16_t Rotate = 0;
    friend bool operator==(const Checksum&, const Checksum&) = default;
};

// Over all but the last four bytes; a buffer shorter than 5 gives 0, 0.
Checksum FileChecksum(std::span<const std::uint8_t> data);
// The trailer words stored little-endian in the last four bytes.
Checksum StoredChecksum(std::span<const std::uint8_t> data);

// Reads the selected groups from f1gstate.sav under state.Gp2Path and marks
// the document modified; a missing file, a wrong checksum or a file over
// MaxOptionsFileSize is reported and leaves the document untouched.
void ReadOptionsFile(SettingsDocument& doc, WorkingState& state, Reporter& reporter);
void WriteOptionsFile(const SettingsDocument& doc, const WorkingState& state, Reporter& reporter);

enum class OptionsUpdate { Updated, Missing, TooShort, TooLarge, CannotAccess };
// The writer without the messages, for callers that print their own lines.
OptionsUpdate UpdateOptionsFile(const std::string& path, const SettingsDocument& doc,
                                const WorkingState& selection);

// The in-memory parts, for tests and fuzzing: image must hold at least
// OptionsFileSize bytes. The groups are those of the selection; encoding
// also stores the checksum.
void DecodeOptionsImage(std::span<const std::uint8_t> image, SettingsDocument& doc,
                        const WorkingState& selection);
void EncodeOptionsImage(std::span<std::uint8_t> image, const SettingsDocument& doc,
                        const WorkingState& selection);

}  // namespace kelvo::game
