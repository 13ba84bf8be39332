// SPDX-License-Identifier: GPL-3.0-or-later
// kelvo-cli undo / history: the journal of what exports and JAM conversions
// overwrote in a game folder, and giving the newest of them back.

#include <ostream>
#include <string>

#include "cli/commands.h"
#include "game/export_journal.h"
#include "platform/paths.h"

namespace kelvo::cli {

namespace {

namespace journal = game::journal;

// As diff has them: 1 is an answer (refused, nothing there), 2 trouble.
constexpr int UndoDone = 0;
constexpr int UndoRefused = 1;
constexpr int UndoTrouble = 2;

// "gp2.exe (48 bytes)", or for a JAM whose conversion never said what it
// wrote, "williams.jam (conversion not recorded)".
std::string FileSummary(const journal::KeptFile& file) {
    const std::string name(paths::NativeFileNamePart(file.Path));
    const auto bytes = journal::ChangedBytes(file);
    if (!bytes) return name + " (conversion not recorded)";
    return name + " (" + std::to_string(*bytes) + " bytes)";
}

std::string HistoryLine(const journal::Entry& entry) {
    std::string line = journal::LocalTime(entry.Time) + "  " + entry.Writer + "  ";
    for (std::size_t i = 0; i < entry.Files.size(); ++i) {
        if (i > 0) line += ", ";
        line += FileSummary(entry.Files[i]);
    }
    return line;
}

// The one game folder argument of undo and history; false after a usage
// error.
bool OneGameFolder(const Arguments& arguments, const char* command, std::string& folder,
                   PrintingReporter& reporter) {
    Arguments positional;
    if (const auto error = ParseArguments(arguments, {}, positional)) {
        UsageError(reporter, *error);
        return false;
    }
    if (positional.size() != 1) {
        UsageError(reporter, std::string(command) + " takes one argument: GAMEDIR");
        return false;
    }
    folder = positional.front();
    return true;
}

}  // namespace

int CommandUndo(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    PrintingReporter reporter(err);
    std::string folder;
    if (!OneGameFolder(arguments, "undo", folder, reporter)) return UndoTrouble;
    const journal::UndoOutcome outcome = journal::UndoLast(folder);
    for (const journal::GivenBack& file : outcome.Files) out << journal::Describe(file) << "\n";
    switch (outcome.Result) {
        case journal::UndoOutcome::Kind::Done:
            return UndoDone;
        case journal::UndoOutcome::Kind::NothingToUndo:
        case journal::UndoOutcome::Kind::Refused:
            reporter.Error(outcome.Message);
            return UndoRefused;
        case journal::UndoOutcome::Kind::Trouble:
            break;
    }
    reporter.Error(outcome.Message);
    return UndoTrouble;
}

int CommandHistory(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    PrintingReporter reporter(err);
    std::string folder;
    if (!OneGameFolder(arguments, "history", folder, reporter)) return UndoTrouble;
    const auto history = journal::History(folder);
    if (!history) {
        reporter.Error(history.Error().Text);
        return UndoTrouble;
    }
    for (const journal::KeptEntry& kept : *history) out << HistoryLine(kept.Value) << "\n";
    return 0;
}

}  // namespace kelvo::cli
