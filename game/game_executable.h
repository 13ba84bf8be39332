// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The patch map of gp2.exe: reading its locations into the document and
// writing the document into them, group by group. The executable is never
// loaded whole: seeks and small reads and writes only.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "document/settings_document.h"
#include "platform/random_access_file.h"
#include "platform/report.h"

namespace kelvo::game {

// Reads the selected groups from the executable under state.Gp2Path and
// marks the document modified. Every check (existence, opening, version)
// comes first; on a failure the message is reported and nothing changes.
void ReadGameExecutable(SettingsDocument& doc, WorkingState& state, Reporter& reporter);

// Writes the selected groups into the executable under state.Gp2Path after
// the same checks; sets GameVersion and OffsetShift by its detection.
void WriteGameExecutable(const SettingsDocument& doc, WorkingState& state, Reporter& reporter);

// The writer's work on a file already opened for reading and writing whose
// version shift is known: every selected group, in map order. Returns false
// when a write failed part way.
bool PatchGameExecutable(files::RandomAccessFile& file, const SettingsDocument& doc,
                         const WorkingState& selection, std::uint8_t offsetShift);

// One stretch of bytes that a patch changes: every byte of it differs
// between Old and New, and stretches do not touch each other.
struct PatchRun {
    std::uint64_t Offset = 0;
    std::vector<std::uint8_t> Old;
    std::vector<std::uint8_t> New;
    friend bool operator==(const PatchRun&, const PatchRun&) = default;
};

// What that patch would change, without writing: the changed stretches in
// offset order. nullopt when a location cannot be read or lies beyond the
// file's end.
std::optional<std::vector<PatchRun>> PlanPatch(const files::RandomAccessFile& file,
                                               const SettingsDocument& doc,
                                               const WorkingState& selection,
                                               std::uint8_t offsetShift);

// The count of bytes whose value that patch changes; nullopt as for
// PlanPatch.
std::optional<std::size_t> CountPatchChanges(const files::RandomAccessFile& file,
                                             const SettingsDocument& doc,
                                             const WorkingState& selection,
                                             std::uint8_t offsetShift);

// The same for the executable under state.Gp2Path, opened for reading only
// after the checks the writer makes; each failure is reported as the
// writer reports it, and gives nullopt.
std::optional<std::size_t> CountExecutableChanges(const SettingsDocument& doc, WorkingState& state,
                                                  Reporter& reporter);

}  // namespace kelvo::game
