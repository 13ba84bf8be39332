// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// kelvoexp: applies a binary settings file to a game installation in one
// run (f1gstate.sav, gp2.exe, then the gp2jam.exe texture conversions),
// printing one line per event.
//
// RunExporter takes the parameters after the program name and the stream for
// its lines, so tests run it in-process. It changes the process's current
// folder during the texture conversions and puts the start folder back
// before it returns. It returns 0 on every path: batch files of its users
// rely on that.

#include <chrono>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/folder_lock.h"

namespace kelvo::exporter {

struct ExporterEnvironment {
    // The command interpreter that runs gp2jam.exe; unset or empty starts
    // nothing.
    std::optional<std::string> Comspec;
    // How long the run waits for the game folder while another import or
    // export holds it; past that it prints why and writes nothing.
    std::chrono::milliseconds GameFolderLockWait = files::FolderLock::DefaultWait;
};

// Reads COMSPEC from the process environment.
ExporterEnvironment ProcessEnvironment();

// Where a bitmap of the settings file is found: the path as given
// (relative to the current folder, the gamejams folder during a run), else
// the start folder joined with it; folders do not count. nullopt when
// neither is a regular file.
std::optional<std::string> FindBitmap(const std::string& path, const std::string& startFolder);

int RunExporter(const std::vector<std::string>& parameters, std::ostream& out,
                const ExporterEnvironment& environment);

}  // namespace kelvo::exporter
