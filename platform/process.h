// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting outside programs with an argument vector, never a shell string.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace kelvo::process {

// Starts program (looked up on PATH when it has no folder part) with the
// arguments in the process's current folder and waits for it to end.
// Returns its exit status, or nullopt when it could not be started.
std::optional<int> RunAndWait(const std::string& program,
                              const std::vector<std::string>& arguments);

// What every program of the project does first, before it opens any file:
// descriptors 0, 1 and 2 that are closed are opened to the null device, so
// that no file opened later can take one of them and receive the program's
// messages; SIGXFSZ is ignored, so that a write beyond the file-size limit
// fails with EFBIG and is reported like any other failed write instead of
// killing the program part way; and std::cout is written straight to
// descriptor 1, a line at a time, keeping the reason of the first write
// that failed for FlushStandardOutput. Output through C's stdout does not
// take that way; the programs write through std::cout only.
void PrepareProcess();

// PrepareProcess without the std::cout part, for a program that writes
// through WriteStandardOutput alone: it links no iostreams and is spared
// setting them up at every start (kelvo-jam, run once for every texture).
void PrepareDescriptors();

// Writes text whole to descriptor 1 now; the system's reason when that
// failed.
std::optional<std::string> WriteStandardOutput(std::string_view text);

// Writes text whole to descriptor 2 now; a failure there has nowhere left
// to be told.
void WriteStandardError(std::string_view text);

// Flushes standard output (std::cout, and C's stdout beneath it when
// PrepareProcess has not run). The system's reason when that, or any
// earlier write to it, failed: output that never arrived is a failure the
// program must own up to.
std::optional<std::string> FlushStandardOutput();

// Reads an environment variable; nullopt when unset.
std::optional<std::string> Environment(const std::string& name);

struct StartOptions {
    // The folder the program runs in; empty keeps the caller's. The caller's
    // own current folder never changes.
    std::string WorkingFolder;
    // Puts the program and everything it starts into a process group of its
    // own, so that Stop reaches them all (a script and the emulator it runs).
    bool OwnProcessGroup = false;
    // A file that takes the program's standard output and error, both in
    // the order written, created or emptied as the program starts (a
    // relative name is taken from the working folder); empty
    // leaves them the caller's.
    std::string OutputFile = {};
};

// How a program ended: its exit status, or nullopt when a signal ended it.
struct Ending {
    std::optional<int> ExitStatus;
    friend bool operator==(const Ending&, const Ending&) = default;
};

// A program started in the background. Poll or Wait collects its end; a
// ChildProcess destroyed while its program runs stops it and waits for it,
// so no program outlives its owner unnoticed.
class ChildProcess {
public:
    // Fails, with the system's reason, when the program cannot be started:
    // not found, not executable, or a working folder that cannot be
    // entered. A relative
    // program path with a folder part is taken from the caller's current
    // folder, not from the working folder.
    static Result<ChildProcess> Start(const std::string& program,
                                      const std::vector<std::string>& arguments,
                                      const StartOptions& options = {});

    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    bool Running() const { return pid_ > 0 && !ending_; }
    // The ending once the program has ended; nullopt while it runs.
    std::optional<Ending> Poll();
    Ending Wait();
    // Asks the program (its group, when it has one) to end, gives it the
    // grace time, then ends it by force; returns once it has ended.
    Ending Stop(std::chrono::milliseconds grace = std::chrono::milliseconds(2000));

private:
    ChildProcess(pid_t pid, bool ownGroup) : pid_(pid), ownGroup_(ownGroup) {}
    void Signal(int signal) const;
    std::optional<Ending> Collect(bool block);

    pid_t pid_ = 0;
    bool ownGroup_ = false;
    std::optional<Ending> ending_;
};

}  // namespace kelvo::process
