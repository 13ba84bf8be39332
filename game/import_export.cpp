#include "game/import_export.h"

#include "game/game_executable.h"
#include "game/options_file.h"

namespace kelvo::game {

bool GroupSelected(const WorkingState& state, ImpExpItem group) {
    return state.AllGroups || state.ImpExpSelection.IsSet(group);
}

void ImportAll(SettingsDocument& doc, WorkingState& state, Reporter& reporter) {
    state.AllGroups = true;
    ReadOptionsFile(doc, state, reporter);
    ReadGameExecutable(doc, state, reporter);
}

void ExportAll(const SettingsDocument& doc, WorkingState& state, Reporter& reporter) {
    state.AllGroups = true;
    WriteOptionsFile(doc, state, reporter);
    WriteGameExecutable(doc, state, reporter);
}

void ImportSelected(SettingsDocument& doc, WorkingState& state, Reporter& reporter) {
    state.AllGroups = false;
    if (state.ImpExpSelection.IsSet(ImpExpItem::UseSav)) ReadOptionsFile(doc, state, reporter);
    if (state.ImpExpSelection.IsSet(ImpExpItem::UseExe)) ReadGameExecutable(doc, state, reporter);
}

void ExportSelected(const SettingsDocument& doc, WorkingState& state, Reporter& reporter) {
    state.AllGroups = false;
    if (state.ImpExpSelection.IsSet(ImpExpItem::UseSav)) WriteOptionsFile(doc, state, reporter);
    if (state.ImpExpSelection.IsSet(ImpExpItem::UseExe)) WriteGameExecutable(doc, state, reporter);
}

}  // namespace kelvo::game
