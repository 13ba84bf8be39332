// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's options file f1gstate.sav: 15946 bytes ending in a checksum.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "document/options_image.h"
#include "document/settings_document.h"
#include "platform/files.h"
#include "platform/report.h"
#include "platform/result.h"

namespace kelvo::game {

inline constexpr std::size_t OptionsFileSize = options_image::ImageSize;
// A file larger than this is no options file of the game (a slightly long
// one keeps its tail): it is refused before it is read, and not written.
inline constexpr std::size_t MaxOptionsFileSize = 1024 * 1024;

// Reads the selected groups from f1gstate.sav under state.Gp2Path and marks
// the document modified; a missing file, a wrong checksum or a file over
// MaxOptionsFileSize is reported and leaves the document untouched.
void ReadOptionsFile(SettingsDocument& doc, WorkingState& state, Reporter& reporter);
void WriteOptionsFile(const SettingsDocument& doc, const WorkingState& state, Reporter& reporter);

// The whole file at path as it is and as UpdateOptionsFile would write it,
// made in memory; fails as UpdateOptionsFile does, and writes nothing.
struct OptionsFileUpdate {
    files::Bytes Before;
    files::Bytes After;
};
Result<OptionsFileUpdate> PlanOptionsFileUpdate(const std::string& path,
                                                const SettingsDocument& doc,
                                                const WorkingState& selection);

// The writer without the messages, for callers that print their own lines.
// Fails with ErrorKind::Missing when path is no regular file, TooLarge over
// MaxOptionsFileSize, Damaged when shorter than the game's image, and
// Failed, with the system's reason, when it cannot be read or replaced.
Result<void> UpdateOptionsFile(const std::string& path, const SettingsDocument& doc,
                               const WorkingState& selection);

// The bytes of the file at path that UpdateOptionsFile would change,
// counted in memory; fails as UpdateOptionsFile does, and writes nothing.
Result<std::size_t> CountOptionsFileUpdate(const std::string& path, const SettingsDocument& doc,
                                           const WorkingState& selection);
// The same for f1gstate.sav under state.Gp2Path, each failure reported as
// WriteOptionsFile reports it (nullopt then).
std::optional<std::size_t> CountOptionsFileChanges(const SettingsDocument& doc,
                                                   const WorkingState& state, Reporter& reporter);
// The message of a failed update, as the writer reports it.
void ReportOptionsFileFailure(const Error& error, Reporter& reporter);

// The in-memory parts, for tests and fuzzing: image must hold at least
// OptionsFileSize bytes. The groups are those of the selection; encoding
// also stores the checksum.
void DecodeOptionsImage(std::span<const std::uint8_t> image, SettingsDocument& doc,
                        const WorkingState& selection);
void EncodeOptionsImage(std::span<std::uint8_t> image, const SettingsDocument& doc,
                        const WorkingState& selection);

}  // namespace kelvo::game
