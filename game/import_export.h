// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Import and Export: f1gstate.sav first, gp2.exe second; each operation
// reports its own failure and the second runs even when the first failed.
//
// Both files are processed under one lock on the game folder, so that two
// exports at once, from any of the programs, never leave one file of each:
// an export holds it alone, imports share it. One that cannot have the
// folder within lockWait reports so and touches neither file.
//
// An export first keeps what it is about to overwrite in the undo journal
// (game/export_journal.h), naming the writer there; when that cannot be
// written it reports why and touches neither file.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "document/settings_document.h"
#include "platform/folder_lock.h"
#include "platform/report.h"

namespace kelvo::game {

// The name an export gives itself in the journal when its caller names none.
inline constexpr const char* EditorWriter = "kelvo";

// A group is processed when AllGroups is set or its own flag is.
bool GroupSelected(const WorkingState& state, ImpExpItem group);

// Set AllGroups and process both files.
void ImportAll(SettingsDocument& doc, WorkingState& state, Reporter& reporter,
               std::chrono::milliseconds lockWait = files::FolderLock::DefaultWait);
void ExportAll(const SettingsDocument& doc, WorkingState& state, Reporter& reporter,
               std::chrono::milliseconds lockWait = files::FolderLock::DefaultWait,
               const std::string& writer = EditorWriter);

// Clear AllGroups and process the files whose UseSav / UseExe flag is set;
// with neither set the folder is not even locked.
void ImportSelected(SettingsDocument& doc, WorkingState& state, Reporter& reporter,
                    std::chrono::milliseconds lockWait = files::FolderLock::DefaultWait);
void ExportSelected(const SettingsDocument& doc, WorkingState& state, Reporter& reporter,
                    std::chrono::milliseconds lockWait = files::FolderLock::DefaultWait,
                    const std::string& writer = EditorWriter);

// What ExportAll (state.AllGroups set) or ExportSelected would change, in
// bytes of each file it would write, counted in memory under a shared lock:
// nothing is written. A file not written, or one that failed (reported as
// the export reports it), has no count.
struct ExportChanges {
    std::optional<std::size_t> OptionsFile;
    std::optional<std::size_t> Executable;
};
ExportChanges CountExportChanges(
    const SettingsDocument& doc, WorkingState& state, Reporter& reporter,
    std::chrono::milliseconds lockWait = files::FolderLock::DefaultWait);

// The game folder's settings as ImportAll (state.AllGroups set) or
// ImportSelected reads them, read into a new document for comparing: the
// caller's document and state stay as they were. Nothing when the import
// reported a failure, as a part read would compare as defaults.
std::optional<SettingsDocument> ReadGameSettings(
    WorkingState state, Reporter& reporter,
    std::chrono::milliseconds lockWait = files::FolderLock::DefaultWait);

// The message that stops an import (Access::Shared) or an export
// (Access::Exclusive) of gameFolder under the lock it tried for; nullopt
// when it may go on: locked, or nothing there to lock.
std::optional<std::string> LockRefusal(const files::FolderLock& lock,
                                       const std::string& gameFolder);

}  // namespace kelvo::game
