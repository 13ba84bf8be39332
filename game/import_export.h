#pragma once
// Import and Export: f1gstate.sav first, gp2.exe second; each operation
// reports its own failure and the second runs even when the first failed.

#include "document/settings_document.h"
#include "game/report.h"

namespace kelvo::game {

// A group is processed when AllGroups is set or its own flag is.
bool GroupSelected(const WorkingState& state, ImpExpItem group);

// Set AllGroups and process both files.
void ImportAll(SettingsDocument& doc, WorkingState& state, Reporter& reporter);
void ExportAll(const SettingsDocument& doc, WorkingState& state, Reporter& reporter);

// Clear AllGroups and process the files whose UseSav / UseExe flag is set.
void ImportSelected(SettingsDocument& doc, WorkingState& state, Reporter& reporter);
void ExportSelected(const SettingsDocument& doc, WorkingState& state, Reporter& reporter);

}  // namespace kelvo::game
