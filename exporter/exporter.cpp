// SPDX-License-Identifier: GPL-3.0-or-later
#include "exporter/exporter.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

#include "document/jam_names.h"
#include "document/settings_document.h"
#include "formats/binary_settings_file.h"
#include "game/export_journal.h"
#include "game/game_executable.h"
#include "game/game_files.h"
#include "game/game_version.h"
#include "game/gp2jam.h"
#include "game/import_export.h"
#include "game/messages.h"
#include "game/options_file.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/random_access_file.h"
#include "platform/result.h"

namespace kelvo::exporter {

namespace {

namespace messages = game::messages;

constexpr std::array<std::string_view, 12> UsageLines = {
    "Kelvoexp v2.12 - Kelvo exporter for DOS",
    "",
    "Usage: kelvoexp <*.kvd> <gp2 path> [/NoSav] [/NoExe] [/NoCarJam] [/NoOtherJam]",
    "",
    "    /NoSav  don't update f1gstate.sav",
    "    /NoExe  don't update gp2.exe",
    "    /NoCarJam  don't run gp2jam for cars and helmets jam files",
    "    /NoOtherJam  don't run gp2jam for other jam files",
    "",
    "Examples: kelvoexp 1996.kvd e:\\gp2",
    "          kelvoexp 1997.kvd e:\\gp2 /nojam /noexe",
    "",
};

// Options are looked for among the first five parameters only, the two
// required ones included; a sixth parameter is never an option.
constexpr std::size_t OptionParameterCount = 5;

constexpr std::size_t LastCarJamNumber = HelmetsJamNumber;

constexpr std::string_view OutOfMemoryLine =
    "Not enough memory: the steps not reported above were not done.";

struct Steps {
    bool OptionsFile = true;
    bool Executable = true;
    bool CarJams = true;
    bool OtherJams = true;
};

Steps StepsFromOptions(const std::vector<std::string>& parameters) {
    Steps steps;
    const std::size_t count = std::min(parameters.size(), OptionParameterCount);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string option = paths::ToUpperAscii(parameters[i]);
        if (option == "/NOSAV") steps.OptionsFile = false;
        if (option == "/NOEXE") steps.Executable = false;
        if (option == "/NOCARJAM") steps.CarJams = false;
        if (option == "/NOOTHERJAM") steps.OtherJams = false;
    }
    return steps;
}

void PrintLine(std::ostream& out, std::string_view text) { out << text << '\n'; }

// The start folder comes from the system, where a backslash is an ordinary
// character of a name: only the separator itself, or a drive colon, makes a
// further one unnecessary.
std::string JoinToStartFolder(const std::string& folder, const std::string& path) {
    if (folder.empty() || folder.back() == paths::Separator || folder.back() == ':')
        return folder + path;
    return folder + paths::Separator + path;
}

// Runs work with the gamejams folder as the current folder, as the game's
// tool expects, and puts the start folder back however it ends, out of
// memory included. Without a gamejams folder the work runs where the
// exporter was started; a folder that cannot be entered is not reported
// either.
template <class Work>
void InGamejamsFolder(const std::string& gameFolder, Work work) {
    const std::string startFolder = files::CurrentFolder();
    struct BackToStart {
        const std::string& Folder;
        ~BackToStart() {
            if (!Folder.empty()) static_cast<void>(files::SetCurrentFolder(Folder));
        }
    } backToStart{startFolder};
    if (const auto gamejams = game::FindGamejamsFolder(gameFolder))
        static_cast<void>(files::SetCurrentFolder(*gamejams));
    work(startFolder);
}

bool CanRunConversions(const ExporterEnvironment& environment) {
    return environment.Comspec.has_value() && !environment.Comspec->empty();
}

void RunTextures(std::size_t firstJam, std::size_t lastJam, const SettingsDocument& doc,
                 const std::string& gameFolder, const ExporterEnvironment& environment,
                 std::ostream& out) {
    InGamejamsFolder(gameFolder, [&](const std::string& startFolder) {
        const bool canRun = CanRunConversions(environment);
        for (std::size_t number = firstJam; number <= lastJam; ++number) {
            const std::string path = game::JamBitmap(doc, number).Text();
            if (path.empty()) continue;
            const auto found = FindBitmap(path, startFolder);
            if (!found) {
                out << path << " don't exist\n";
                continue;
            }
            if (!canRun) continue;
            // The converter writes to the same console: our lines come first.
            out.flush();
            process::RunAndWait(*environment.Comspec,
                                game::Gp2jamArguments(*found, JamName(number)));
        }
    });
}

// The JAM files the texture steps will have converted: those whose bitmap
// is found, when there is a runner to convert them.
std::vector<std::string> JamsToConvert(const Steps& steps, const SettingsDocument& doc,
                                       const std::string& gameFolder,
                                       const ExporterEnvironment& environment) {
    std::vector<std::string> jams;
    if (!CanRunConversions(environment)) return jams;
    InGamejamsFolder(gameFolder, [&](const std::string& startFolder) {
        for (std::size_t number = 1; number <= JamCount; ++number) {
            const bool isCar = number <= LastCarJamNumber;
            if (!(isCar ? steps.CarJams : steps.OtherJams)) continue;
            const std::string path = game::JamBitmap(doc, number).Text();
            if (path.empty() || !FindBitmap(path, startFolder)) continue;
            const auto jam = files::FindEntryIgnoringCase(
                files::CurrentFolder(), std::string(JamName(number)), files::EntryKind::File);
            if (jam) jams.push_back(*jam);
        }
    });
    return jams;
}

// The run's one journal entry: both game files and the JAM files, kept
// before the first of them changes. The entry's path when one was kept;
// a failure is printed, and the run must then end.
struct KeptRun {
    bool Ok = true;
    std::optional<std::string> Entry;
};
KeptRun KeepRun(const Steps& steps, const SettingsDocument& doc, const WorkingState& state,
                const std::string& gameFolder, const ExporterEnvironment& environment,
                std::ostream& out) {
    namespace journal = game::journal;
    WorkingState inGameFolder = state;
    inGameFolder.Gp2Path = gameFolder;
    auto entry = journal::PlanExport(doc, inGameFolder, steps.OptionsFile, steps.Executable,
                                     journal::ExporterWriter);
    const auto jams = journal::PlanJams(
        gameFolder, JamsToConvert(steps, doc, gameFolder, environment), journal::ExporterWriter);
    if (jams && entry)
        entry->Files.insert(entry->Files.end(), jams->Files.begin(), jams->Files.end());
    if (!entry) entry = jams;
    if (!entry) return {};
    const Result<std::string> kept = journal::Keep(*entry);
    if (!kept) {
        PrintLine(out, kept.Error().Text);
        return {false, std::nullopt};
    }
    return {true, *kept};
}

void OptionsFileStep(const std::string& path, const SettingsDocument& doc,
                     const WorkingState& state, std::ostream& out) {
    PrintLine(out, game::UpdateOptionsFile(path, doc, state) ? messages::OptionsFileUpdated
                                                             : messages::OptionsFileCannotAccess);
}

// Every failure, to open or to write, gets the one line the exporter has
// for it: a failure is never reported as success. One after the patching
// began may have left part of it done, and says so.
void ExecutableStep(const std::string& path, const SettingsDocument& doc, const WorkingState& state,
                    std::ostream& out) {
    auto executable = files::RandomAccessFile::Open(path, files::RandomAccessFile::Mode::ReadWrite);
    if (!executable) {
        PrintLine(out, messages::ExecutableCannotAccess);
        return;
    }
    const bool patched = game::PatchGameExecutable(*executable, doc, state, state.OffsetShift);
    if (executable->Close().Ok() && patched) {
        PrintLine(out, messages::ExecutableUpdated);
    } else {
        PrintLine(out, messages::ExecutableCannotAccess);
        PrintLine(out, messages::ExecutablePartlyUpdated);
    }
}

// Both game files under the folder's lock, which every other export holds
// alone too, so that two exports never leave one file of each. The journal
// entry is kept under it first. The texture conversions write the gamejams
// folder and run after it is released. Ok false when the lock was not had
// or the entry not kept: then nothing is written and the run ends.
KeptRun GameFilesSteps(const Steps& steps, const std::string& optionsPath,
                       const std::string& executablePath, const std::string& gameFolder,
                       const SettingsDocument& doc, const WorkingState& state,
                       const ExporterEnvironment& environment, std::ostream& out) {
    const bool writesGameFiles = steps.OptionsFile || steps.Executable;
    if (!writesGameFiles) return KeepRun(steps, doc, state, gameFolder, environment, out);
    const files::FolderLock lock(gameFolder, files::FolderLock::Access::Exclusive,
                                 environment.GameFolderLockWait);
    if (const auto refusal = game::LockRefusal(lock, gameFolder)) {
        PrintLine(out, *refusal);
        return {false, std::nullopt};
    }
    KeptRun kept = KeepRun(steps, doc, state, gameFolder, environment, out);
    if (!kept.Ok) return kept;
    if (steps.OptionsFile) OptionsFileStep(optionsPath, doc, state, out);
    if (steps.Executable) ExecutableStep(executablePath, doc, state, out);
    return kept;
}

}  // namespace

std::optional<std::string> FindBitmap(const std::string& path, const std::string& startFolder) {
    if (files::IsRegularFile(path)) return path;
    std::string inStartFolder = JoinToStartFolder(startFolder, path);
    if (files::IsRegularFile(inStartFolder)) return inStartFolder;
    return std::nullopt;
}

ExporterEnvironment ProcessEnvironment() {
    return ExporterEnvironment{process::Environment("COMSPEC")};
}

namespace {

int RunSteps(const std::vector<std::string>& parameters, std::ostream& out,
             const ExporterEnvironment& environment) {
    if (parameters.empty() || parameters[0].empty()) {
        for (const std::string_view line : UsageLines) PrintLine(out, line);
        return 0;
    }

    const std::string& settingsPath = parameters[0];
    // Read here, once: the reading looks at the name before it opens it, so
    // only a failure needs to tell a missing file from an unreadable one,
    // which is reported where its settings are wanted.
    const Result<files::Bytes> settings = formats::ReadBinarySettingsBytes(settingsPath);
    if (!settings && !files::IsRegularFile(settingsPath)) {
        PrintLine(out, settingsPath + " not found!");
        return 0;
    }

    // The game files hang below the game folder as "folder/name", the
    // separator always added: a folder name ending in a backslash or a colon
    // is an ordinary name here, and an empty one means the root, as
    // "\gp2.exe" did on DOS.
    const std::string gameFolder =
        (parameters.size() > 1 ? parameters[1] : std::string()) + paths::Separator;
    const auto executablePath = game::FindExecutable(gameFolder);
    if (!executablePath) {
        PrintLine(out, messages::ExecutableNotFound);
        return 0;
    }
    const auto optionsPath = game::FindOptionsFile(gameFolder);
    if (!optionsPath) {
        PrintLine(out, messages::OptionsFileNotFound);
        return 0;
    }

    WorkingState state;
    {
        // Detection only reads, so that a write-protected gp2.exe is told
        // apart by the executable step rather than called unsupported here.
        const auto executable =
            files::RandomAccessFile::Open(*executablePath, files::RandomAccessFile::Mode::Read);
        if (!executable || !game::DetectGameVersion(*executable, state)) {
            PrintLine(out, messages::NotSupportedVersion);
            return 0;
        }
    }
    PrintLine(out, "Version: " + game::VersionName(state.GameVersion));

    SettingsDocument doc{};  // no defaults: every byte the file does not set stays 0
    // Classified by size and signature whatever its name, so a text settings
    // file is not recognised; an old layout is trusted only when its trailer
    // matches, since it goes straight into the game.
    const Result<formats::FileType> loaded =
        settings ? formats::ReadBinarySettings(*settings, doc, formats::ExporterReading)
                 : Result<formats::FileType>(settings.Error());
    if (!loaded) {
        PrintLine(out, "Error in " + settingsPath + (loaded.Is(ErrorKind::Damaged) ? "" : "!"));
        return 0;
    }

    const Steps steps = StepsFromOptions(parameters);
    state.AllGroups = true;
    const KeptRun kept = GameFilesSteps(steps, *optionsPath, *executablePath, gameFolder, doc,
                                        state, environment, out);
    if (!kept.Ok) return 0;

    if (steps.CarJams) RunTextures(1, LastCarJamNumber, doc, gameFolder, environment, out);
    if (steps.OtherJams)
        RunTextures(FirstAdditionalJamNumber, JamCount, doc, gameFolder, environment, out);
    // What the conversions wrote, so that undo can tell it from a later
    // change; a failure here only makes undo less strict about the JAMs.
    if (kept.Entry) static_cast<void>(game::journal::RecordResults(*kept.Entry, gameFolder));
    out.flush();
    return 0;
}

}  // namespace

int RunExporter(const std::vector<std::string>& parameters, std::ostream& out,
                const ExporterEnvironment& environment) {
    try {
        return RunSteps(parameters, out, environment);
    } catch (const std::bad_alloc&) {
        // Each step writes its file whole or not at all, so the lines so far
        // tell what was done; this one tells why the rest was not.
        PrintLine(out, OutOfMemoryLine);
        return 0;
    }
}

}  // namespace kelvo::exporter
