// SPDX-License-Identifier: GPL-3.0-or-later
// kelvo-cli import / export / version: the game installation commands.
// They run the same Import and Export as the editor, with the game folder
// named on the command line and the messages printed instead of shown.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "document/defaults.h"
#include "document/field_differences.h"
#include "game/export_journal.h"
#include "game/game_files.h"
#include "game/game_version.h"
#include "game/import_export.h"
#include "game/messages.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random_access_file.h"
#include "platform/report.h"

namespace kelvo::cli {

namespace {

// Runs import, export, diff and version on a game folder, and holds the group selection that the
// first three share. Those three split their arguments with Parse, turn --only into a selection in
// a WorkingState with SelectGroups, and only then read any settings. Import goes from the game to
// a file and export from a file to the game, while diff reads both its sides through ReadSide, as
// export --dry-run does for the game. The game layer finds the installation through Gp2Path, so
// that is set before each call that takes the state.
struct GroupOption {
    std::string_view Name;
    ImpExpItem Group;
    ImpExpItem File;  // UseSav or UseExe: the file that holds the group
};

// The names are matched exactly, and ValidGroupNames lists them in this order in the error text.
// HelpText in cli.cpp repeats them by hand, so both have to change together.
constexpr GroupOption GroupOptions[] = {
    {"sav-names", ImpExpItem::SavNames, ImpExpItem::UseSav},
    {"sav-options", ImpExpItem::SavStandardOptions, ImpExpItem::UseSav},
    {"sav-cockpit", ImpExpItem::SavCockpitColors, ImpExpItem::UseSav},
    {"exe-additional", ImpExpItem::ExeAdditionalOptions, ImpExpItem::UseExe},
    {"exe-laps", ImpExpItem::ExeRaceLaps, ImpExpItem::UseExe},
    {"exe-pitlane", ImpExpItem::ExePitlaneOrder, ImpExpItem::UseExe},
    {"exe-pitcrew", ImpExpItem::ExePitCrewColors, ImpExpItem::UseExe},
    {"exe-aids", ImpExpItem::ExeDrivingAids, ImpExpItem::UseExe},
    {"exe-performance", ImpExpItem::ExePerformance, ImpExpItem::UseExe},
};

std::string ValidGroupNames() {
    std::string names;
    for (const GroupOption& option : GroupOptions) {
        if (!names.empty()) names += ", ";
        names += option.Name;
    }
    return names;
}

// The pointer leads into the constant table and stays valid for the whole run; nullptr stands for
// an unknown name, the empty one included.
const GroupOption* FindGroupOption(std::string_view name) {
    for (const GroupOption& option : GroupOptions) {
        if (option.Name == name) return &option;
    }
    return nullptr;
}

struct ParsedArguments {
    Arguments Positional;
    std::optional<std::string> From;
    // Unset and empty differ: without --only everything is selected, while "--only=" asks for a
    // group with an empty name and is refused.
    std::optional<std::string> Only;
    bool DryRun = false;
};

// Positional arguments and the options this command accepts; an error text
// on wrong usage.
std::optional<std::string> Parse(const Arguments& arguments, bool acceptsFrom,
                                 ParsedArguments& parsed, bool acceptsDryRun = false) {
    // The lists hold pointers into parsed, which ParseArguments fills through them. An option the
    // command does not accept is left out of the lists and so comes back as unknown.
    std::vector<ValueOption> options = {{"--only", &parsed.Only}};
    if (acceptsFrom) options.push_back({"--from", &parsed.From});
    std::vector<FlagOption> flags;
    if (acceptsDryRun) flags.push_back({"--dry-run", &parsed.DryRun});
    return ParseArguments(arguments, options, flags, parsed.Positional);
}

// Fills the selection from --only, or selects everything as Import All and
// Export All do. An error text for an unknown group name.
std::optional<std::string> SelectGroups(const std::optional<std::string>& only,
                                        WorkingState& state) {
    // Only AllGroups is set here, not the single items, so callers test AllGroups before they
    // choose between the "All" and the "Selected" functions.
    if (!only) {
        state.AllGroups = true;
        return std::nullopt;
    }
    std::string_view rest = *only;
    // "exe-laps,sav-names" takes two rounds, one for each name. The body runs at least once, so an
    // empty list, a doubled comma or one at the end yields an empty name and the error. Groups set
    // before the error stay set; the callers stop there.
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view name = rest.substr(0, comma);
        const GroupOption* option = FindGroupOption(name);
        if (option == nullptr) {
            return "unknown group '" + std::string(name) +
                   "'; valid groups are: " + ValidGroupNames();
        }
        state.ImpExpSelection.Set(option->Group, true);
        // The file's item is switched on with the group: "exe-laps" sets ExeRaceLaps and UseExe,
        // and adding "sav-names" sets SavNames and UseSav as well.
        state.ImpExpSelection.Set(option->File, true);
        // Must come before the comma is skipped: npos + 1 wraps to 0, nothing would be removed,
        // and the last name would be read forever.
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return std::nullopt;
}

// The game folder as the game layer addresses it: ending in a separator.
std::string GameFolder(const std::string& folder) {
    // A folder that already ends in a break is returned unchanged, so the separator is not
    // doubled. The empty() test keeps back() off an empty string.
    if (!folder.empty() && paths::IsFolderBreak(folder.back())) return folder;
    return folder + paths::Separator;
}

// diff's exit codes, as diff(1) has them.
constexpr int SameFields = 0;
constexpr int FieldsDiffer = 1;
// Wrong usage ends with this too: the 1 that UsageError returns would read as FieldsDiffer.
constexpr int CompareTrouble = 2;

// One side of a comparison: a settings file, or a game folder read as
// Import All (or, with --only, Import Selected) reads it into a fresh
// document.
bool ReadSide(const std::string& path, const WorkingState& selection, SettingsDocument& doc,
              bool& isGame, PrintingReporter& reporter) {
    // Whatever is not a folder goes to LoadInput below, which reports a path that is no settings
    // file.
    isGame = files::IsFolder(path);
    if (isGame) {
        // A copy, since the caller uses one selection for both sides and each game side needs its
        // own Gp2Path.
        WorkingState state = selection;
        state.Gp2Path = GameFolder(path);
        std::optional<SettingsDocument> game = game::ReadGameSettings(state, reporter);
        if (game) doc = *game;
        return game.has_value();
    }
    // LoadInput expects a document already prepared with the defaults; this state serves only that
    // call.
    WorkingState state;
    SetDefaults(doc, state);
    return LoadInput(path, doc, reporter);
}

// Prints the lines of the fields that differ; returns how many.
std::size_t PrintDifferences(const SettingsDocument& a, const SettingsDocument& b,
                             const catalogue::CompareScope& scope, std::ostream& out) {
    const std::vector<std::string> lines = catalogue::DifferenceLines(a, b, scope);
    for (const std::string& line : lines) out << line << "\n";
    return lines.size();
}

catalogue::CompareScope ScopeOf(const std::optional<std::string>& only,
                                const WorkingState& selection, bool gameFieldsOnly) {
    catalogue::CompareScope scope;
    scope.GameFieldsOnly = gameFieldsOnly;
    if (only) {
        // The selection is captured by value, so the returned scope does not depend on the
        // caller's WorkingState staying alive or unchanged. Without --only, Groups stays unset.
        scope.Groups = [selection](ImpExpItem group) {
            return game::GroupSelected(selection, group);
        };
    }
    return scope;
}

// export --dry-run: what the export would change, as diff GAMEDIR FILE
// lists it, and the bytes of each file it would change; nothing written.
int DryRunExport(const SettingsDocument& doc, const ParsedArguments& parsed, WorkingState& state,
                 std::ostream& out, PrintingReporter& reporter) {
    SettingsDocument game{};
    bool isGame = false;
    if (!ReadSide(parsed.Positional[1], state, game, isGame, reporter)) return reporter.ExitCode();
    // ReadSide accepts a settings file as well, which suits diff, but an export needs a game
    // folder as its target.
    if (!isGame) {
        reporter.Error(parsed.Positional[1] + ": not a folder");
        return reporter.ExitCode();
    }
    // ReadSide put the folder only into its own copy of the state, and CountExportChanges works
    // with this one.
    state.Gp2Path = GameFolder(parsed.Positional[1]);
    const game::ExportChanges changes = game::CountExportChanges(doc, state, reporter);
    // Checked before the first line is printed, so a failed count leaves no partial listing on
    // out.
    if (reporter.Failed()) return reporter.ExitCode();
    PrintDifferences(game, doc, ScopeOf(parsed.Only, state, true), out);
    if (changes.OptionsFile)
        out << "f1gstate.sav: " << *changes.OptionsFile << " bytes would change\n";
    if (changes.Executable) out << "gp2.exe: " << *changes.Executable << " bytes would change\n";
    // Unlike diff, a dry run returns 0 whether or not anything would change.
    return 0;
}

}  // namespace

int CommandDiff(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    PrintingReporter reporter(err);
    ParsedArguments parsed;
    if (const auto error = Parse(arguments, false, parsed)) {
        UsageError(reporter, *error);
        return CompareTrouble;
    }
    if (parsed.Positional.size() != 2) {
        UsageError(reporter, "diff takes two arguments: A B [--only GROUPS]");
        return CompareTrouble;
    }
    WorkingState selection;
    if (const auto error = SelectGroups(parsed.Only, selection)) {
        UsageError(reporter, *error);
        return CompareTrouble;
    }
    SettingsDocument a{};
    SettingsDocument b{};
    bool aIsGame = false;
    bool bIsGame = false;
    // The first side that cannot be read ends the command, so B is not read after trouble with A.
    if (!ReadSide(parsed.Positional[0], selection, a, aIsGame, reporter) ||
        !ReadSide(parsed.Positional[1], selection, b, bIsGame, reporter))
        return CompareTrouble;
    // One game side is enough to set the flag: a settings file against a folder is compared with
    // it, two settings files without it.
    const catalogue::CompareScope scope = ScopeOf(parsed.Only, selection, aIsGame || bIsGame);
    return PrintDifferences(a, b, scope, out) == 0 ? SameFields : FieldsDiffer;
}

int CommandImport(const Arguments& arguments, std::ostream&, std::ostream& err) {
    PrintingReporter reporter(err);
    ParsedArguments parsed;
    if (const auto error = Parse(arguments, true, parsed)) return UsageError(reporter, *error);
    if (parsed.Positional.size() != 2) {
        return UsageError(reporter,
                          "import takes two arguments: GAMEDIR OUT [--from FILE] [--only GROUPS]");
    }
    SettingsDocument doc{};
    WorkingState state;
    SetDefaults(doc, state);
    if (const auto error = SelectGroups(parsed.Only, state)) return UsageError(reporter, *error);
    // The --from file is read over the defaults and becomes the base of the import: whatever the
    // import does not fill reaches OUT from here.
    if (parsed.From && !LoadInput(*parsed.From, doc, reporter)) return reporter.ExitCode();

    state.Gp2Path = GameFolder(parsed.Positional[0]);
    if (state.AllGroups) {
        game::ImportAll(doc, state, reporter);
    } else {
        game::ImportSelected(doc, state, reporter);
    }
    // After a failed import OUT is not written, so a file already there stays as it was. The
    // result of WriteOutput can be ignored, because it reports its failures and ExitCode picks
    // them up.
    if (!reporter.Failed()) WriteOutput(parsed.Positional[1], doc, reporter);
    return reporter.ExitCode();
}

int CommandExport(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    PrintingReporter reporter(err);
    ParsedArguments parsed;
    if (const auto error = Parse(arguments, false, parsed, true))
        return UsageError(reporter, *error);
    if (parsed.Positional.size() != 2) {
        return UsageError(reporter,
                          "export takes two arguments: FILE GAMEDIR [--only GROUPS] [--dry-run]");
    }
    SettingsDocument doc{};
    WorkingState state;
    SetDefaults(doc, state);
    if (const auto error = SelectGroups(parsed.Only, state)) return UsageError(reporter, *error);
    // Read before the game folder is used, so an unreadable FILE ends the command with the game
    // untouched.
    if (!LoadInput(parsed.Positional[0], doc, reporter)) return reporter.ExitCode();

    // Has to return ahead of the export calls below, which do the writing. DryRunExport sets
    // Gp2Path itself, after checking that the target is a folder.
    if (parsed.DryRun) return DryRunExport(doc, parsed, state, out, reporter);
    state.Gp2Path = GameFolder(parsed.Positional[1]);
    const auto wait = files::FolderLock::DefaultWait;
    if (state.AllGroups) {
        game::ExportAll(doc, state, reporter, wait, game::journal::CliExportWriter);
    } else {
        game::ExportSelected(doc, state, reporter, wait, game::journal::CliExportWriter);
    }
    return reporter.ExitCode();
}

// Finds the executable, opens it for reading only and detects its version; each step has its own
// message and ends the command when it fails.
int CommandVersion(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    PrintingReporter reporter(err);
    if (arguments.size() != 1) return UsageError(reporter, "version takes one argument: GAMEDIR");
    const auto path = game::FindExecutable(GameFolder(arguments[0]));
    if (!path) {
        reporter.Error(game::messages::ExecutableNotFound);
        return reporter.ExitCode();
    }
    const auto file = files::RandomAccessFile::Open(*path, files::RandomAccessFile::Mode::Read);
    if (!file) {
        reporter.Error(game::messages::ExecutableCannotAccess);
        return reporter.ExitCode();
    }
    WorkingState state;
    // state.GameVersion is used only after this succeeds, since the detection is what fills it in.
    if (!game::DetectGameVersion(*file, state)) {
        reporter.Error(game::messages::NotSupportedVersion);
        return reporter.ExitCode();
    }
    out << game::VersionName(state.GameVersion) << "\n";
    return 0;
}

}  // namespace kelvo::cli
