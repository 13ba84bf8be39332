// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The journal of what each export overwrote, so that the game has an undo.
//
// Before an export touches a game file, the bytes it is about to change are
// kept under the user's state folder ($XDG_STATE_HOME/kelvo, else
// ~/.local/state/kelvo), in a folder of the game folder's own (a hash of its
// canonical path and its last name): gp2.exe as the stretches the patch
// changes, old and new bytes; f1gstate.sav and JAM files whole, old and new.
// The last KeptEntries of each game folder are kept, older ones dropped.
//
// An entry is written whole (temporary file, rename, flushed) before the
// first game byte changes, so a writer killed at any moment leaves an entry
// that undo can take back: undo accepts, byte by byte, either what the
// writer wrote or what was there before (a byte never written is already
// given back), and refuses anything else. The same makes an undo killed
// part way safe to run again.
//
// JAM files are kept by whoever starts their conversion, before it starts
// it; what the conversion wrote is recorded once it has ended. A JAM whose
// result was never recorded (its writer was killed) is given back as it was
// before, unless it already is.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/settings_document.h"
#include "game/game_executable.h"
#include "game/import_export.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/report.h"
#include "platform/result.h"

namespace kelvo::game::journal {

inline constexpr std::size_t KeptEntries = 10;

// Who wrote an entry, as history names it.
using game::EditorWriter;
inline constexpr const char* CliExportWriter = "kelvo-cli export";
inline constexpr const char* ExporterWriter = "kelvoexp";
inline constexpr const char* JamToolWriter = "kelvo-jam";

// One game file as an entry keeps it: patched in place (Runs), or replaced
// whole (Old, and New once it is known).
struct KeptFile {
    std::string Path;
    bool Replaced = false;
    std::vector<PatchRun> Runs;
    files::Bytes Old;
    std::optional<files::Bytes> New;
    friend bool operator==(const KeptFile&, const KeptFile&) = default;
};

struct Entry {
    std::int64_t Time = 0;  // seconds since the epoch
    std::string Writer;
    std::string GameFolder;  // canonical, as the journal folder was chosen by
    std::vector<KeptFile> Files;
    friend bool operator==(const Entry&, const Entry&) = default;
};

// An entry as it lies in the journal.
struct KeptEntry {
    std::string Path;
    Entry Value;
};

// $XDG_STATE_HOME/kelvo when that is an absolute path, else
// $HOME/.local/state/kelvo; fails when neither can be had.
Result<std::string> StateFolder();
// The journal folder of a game folder (which must exist); not made here.
Result<std::string> JournalFolder(const std::string& gameFolder);

files::Bytes EncodeEntry(const Entry& entry);
// nullopt for anything that is not a whole entry.
std::optional<Entry> DecodeEntry(std::span<const std::uint8_t> bytes);

// Writes entry as the newest of its game folder's journal (the folder made
// when missing) and drops the oldest beyond KeptEntries. The entry's path,
// or the reason it could not be written.
Result<std::string> Keep(const Entry& entry);
// The entries of a game folder, newest first; fails when the journal
// cannot be read or an entry is damaged. None kept is an empty list.
Result<std::vector<KeptEntry>> History(const std::string& gameFolder);

// The one line that stops a writer whose entry could not be kept.
std::string CannotKeepMessage(const std::string& gameFolder, const std::string& reason);

// Bytes an entry's file changes (for a replaced file without its result
// yet: nullopt).
std::optional<std::size_t> ChangedBytes(const KeptFile& file);

// --- Exports -------------------------------------------------------------

// What an export of doc would change in the game folder (the options file
// and/or the executable), planned without writing and without messages; a
// file the export would fail on is left out. nullopt when nothing changes.
std::optional<Entry> PlanExport(const SettingsDocument& doc, const WorkingState& state,
                                bool optionsFile, bool executable, const std::string& writer);
// Plans and keeps an export; false, with the failure reported, when the
// entry cannot be written: the export must then not begin. True also when
// nothing would change (nothing kept). The caller holds the game folder's
// lock.
bool KeepExport(const SettingsDocument& doc, const WorkingState& state, bool optionsFile,
                bool executable, const std::string& writer, Reporter& reporter);

// --- JAM files -------------------------------------------------------------

// The game folder whose journal keeps a JAM: the folder of the JAM, or its
// parent (the game's gamejams folder lies in the game folder), whichever
// holds gp2.exe first; else the JAM's own folder.
std::string GameFolderOfJam(const std::string& jamPath);
// The JAM files (existing regular files) as an entry, their results to be
// recorded; nullopt when none of them exists.
std::optional<Entry> PlanJams(const std::string& gameFolder, const std::vector<std::string>& jams,
                              const std::string& writer);
// Whether an entry of the game folder's journal keeps the JAM with
// exactly its present bytes, its result not yet recorded: the one who
// started the conversion kept it already.
bool KeptBeforeConversion(const std::string& gameFolder, const std::string& jamPath);
// Records what the conversions of a kept entry wrote, under the game
// folder's lock; JAMs that came out unchanged are dropped from it, and an
// entry left with nothing is removed. An entry no longer there (undone
// meanwhile) stays gone.
Result<void> RecordResults(const std::string& entryPath, const std::string& gameFolder);

// --- Undo ----------------------------------------------------------------

struct GivenBack {
    std::string Path;
    std::size_t Bytes = 0;     // how many were changed back
    bool AlreadyBack = false;  // the file already held what it held before
};
// "gave back f1gstate.sav (120 bytes)" or "f1gstate.sav was already as before".
std::string Describe(const GivenBack& file);

struct UndoOutcome {
    enum class Kind { Done, NothingToUndo, Refused, Trouble };
    Kind Result = Kind::Trouble;
    std::vector<GivenBack> Files;
    std::string Message;  // for all but Done
};

// Gives the game files back as they were before the newest entry of the
// game folder's journal, under the folder's exclusive lock, and removes
// the entry. Every file is checked before any is written.
UndoOutcome UndoLast(const std::string& gameFolder,
                     std::chrono::milliseconds lockWait = files::FolderLock::DefaultWait);

// "2026-12-25 14:30:05", local time.
std::string LocalTime(std::int64_t time);

}  // namespace kelvo::game::journal
