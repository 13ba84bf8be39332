// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/import_export.h"

#include "document/defaults.h"
#include "game/export_journal.h"
#include "game/game_executable.h"
#include "game/messages.h"
#include "game/options_file.h"

namespace kelvo::game {

namespace {

using files::FolderLock;

// True when the lock stops the run; the reason is reported.
bool Refused(const FolderLock& lock, const WorkingState& state, Reporter& reporter) {
    const auto refusal = LockRefusal(lock, state.Gp2Path);
    if (refusal) reporter.Error(*refusal);
    return refusal.has_value();
}

// Passes every message on and remembers that one came.
class NotingReporter : public Reporter {
public:
    // Keeps a reference, so next must outlive this object.
    explicit NotingReporter(Reporter& next) : next_(next) {}
    void Error(const std::string& message) override {
        failed_ = true;
        next_.Error(message);
    }
    bool Failed() const { return failed_; }

private:
    Reporter& next_;
    bool failed_ = false;
};

}  // namespace

// AllGroups overrides the selection without changing it, so the single choices are still there
// once AllGroups is cleared.
bool GroupSelected(const WorkingState& state, ImpExpItem group) {
    return state.AllGroups || state.ImpExpSelection.IsSet(group);
}

// Turns the lock's outcome into a message, or nullopt when the run may go on. NotLockable counts
// as going on, so a run can proceed without holding a lock. Busy picks its message by the access
// asked for: exclusive means an export was waiting, shared an import.
std::optional<std::string> LockRefusal(const FolderLock& lock, const std::string& gameFolder) {
    switch (lock.Outcome()) {
        case FolderLock::State::Locked:
        case FolderLock::State::NotLockable:
            return std::nullopt;
        case FolderLock::State::Busy:
            return lock.Exclusive() ? messages::ExportWaitedTooLong(gameFolder)
                                    : messages::ImportWaitedTooLong(gameFolder);
        case FolderLock::State::Failed:
            break;
    }
    return messages::GameFolderCannotBeLocked(gameFolder, lock.Error());
}

// AllGroups stays true in the caller's state afterwards, even when the lock is refused.
void ImportAll(SettingsDocument& doc, WorkingState& state, Reporter& reporter,
               std::chrono::milliseconds lockWait) {
    state.AllGroups = true;
    const FolderLock lock(state.Gp2Path, FolderLock::Access::Shared, lockWait);
    if (Refused(lock, state, reporter)) return;
    // A failure reported here does not stop the executable from being read, so doc may end up with
    // only one of the two sources.
    ReadOptionsFile(doc, state, reporter);
    ReadGameExecutable(doc, state, reporter);
}

void ExportAll(const SettingsDocument& doc, WorkingState& state, Reporter& reporter,
               std::chrono::milliseconds lockWait, const std::string& writer) {
    state.AllGroups = true;
    const FolderLock lock(state.Gp2Path, FolderLock::Access::Exclusive, lockWait);
    if (Refused(lock, state, reporter)) return;
    // Runs under the exclusive lock and before the first write; when it returns false, neither
    // file has been touched.
    if (!journal::KeepExport(doc, state, true, true, writer, reporter)) return;
    WriteOptionsFile(doc, state, reporter);
    WriteGameExecutable(doc, state, reporter);
}

void ImportSelected(SettingsDocument& doc, WorkingState& state, Reporter& reporter,
                    std::chrono::milliseconds lockWait) {
    // Cleared first, as a true left by an earlier ImportAll would make GroupSelected accept every
    // group.
    state.AllGroups = false;
    const bool sav = state.ImpExpSelection.IsSet(ImpExpItem::UseSav);
    const bool exe = state.ImpExpSelection.IsSet(ImpExpItem::UseExe);
    // With neither source chosen, return silently before waiting for the lock.
    if (!sav && !exe) return;
    const FolderLock lock(state.Gp2Path, FolderLock::Access::Shared, lockWait);
    if (Refused(lock, state, reporter)) return;
    if (sav) ReadOptionsFile(doc, state, reporter);
    if (exe) ReadGameExecutable(doc, state, reporter);
}

void ExportSelected(const SettingsDocument& doc, WorkingState& state, Reporter& reporter,
                    std::chrono::milliseconds lockWait, const std::string& writer) {
    state.AllGroups = false;
    const bool sav = state.ImpExpSelection.IsSet(ImpExpItem::UseSav);
    const bool exe = state.ImpExpSelection.IsSet(ImpExpItem::UseExe);
    if (!sav && !exe) return;
    const FolderLock lock(state.Gp2Path, FolderLock::Access::Exclusive, lockWait);
    if (Refused(lock, state, reporter)) return;
    // sav and exe tell the journal which of the two files this run is about to write.
    if (!journal::KeepExport(doc, state, sav, exe, writer, reporter)) return;
    if (sav) WriteOptionsFile(doc, state, reporter);
    if (exe) WriteGameExecutable(doc, state, reporter);
}

// Takes AllGroups as the caller set it, unlike the import and export functions, which overwrite
// it. A member of the result keeps its initial value when its file is not selected or the lock is
// refused.
ExportChanges CountExportChanges(const SettingsDocument& doc, WorkingState& state,
                                 Reporter& reporter, std::chrono::milliseconds lockWait) {
    const bool sav = state.AllGroups || state.ImpExpSelection.IsSet(ImpExpItem::UseSav);
    const bool exe = state.AllGroups || state.ImpExpSelection.IsSet(ImpExpItem::UseExe);
    ExportChanges changes;
    if (!sav && !exe) return changes;
    // Shared: the files are only read, and an export running meanwhile
    // would make the count meaningless.
    const FolderLock lock(state.Gp2Path, FolderLock::Access::Shared, lockWait);
    if (Refused(lock, state, reporter)) return changes;
    if (sav) changes.OptionsFile = CountOptionsFileChanges(doc, state, reporter);
    if (exe) changes.Executable = CountExecutableChanges(doc, state, reporter);
    return changes;
}

// state is a copy, so the changes that the import makes to AllGroups and the detected version do
// not reach the caller. With AllGroups false and neither UseSav nor UseExe set, nothing is read or
// reported and the plain defaults come back.
std::optional<SettingsDocument> ReadGameSettings(WorkingState state, Reporter& reporter,
                                                 std::chrono::milliseconds lockWait) {
    SettingsDocument doc{};
    WorkingState unused;
    // Defaults fill whatever the import leaves unread. The spare WorkingState takes SetDefaults'
    // other output, so the folder and selection in state survive.
    SetDefaults(doc, unused);
    NotingReporter noting(reporter);
    if (state.AllGroups) {
        ImportAll(doc, state, noting, lockWait);
    } else {
        ImportSelected(doc, state, noting, lockWait);
    }
    // The import functions return nothing, so a reported message is the only sign of failure; one
    // is enough to drop a partly filled doc.
    if (noting.Failed()) return std::nullopt;
    return doc;
}

}  // namespace kelvo::game
