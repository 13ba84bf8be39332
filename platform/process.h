#pragma once
// Starting outside programs with an argument vector, never a shell string.

#include <optional>
#include <string>
#include <vector>

namespace kelvo::process {

// Starts program (looked up on PATH when it has no folder part) with the
// arguments in the process's current folder and waits for it to end.
// Returns its exit status, or nullopt when it could not be started.
std::optional<int> RunAndWait(const std::string& program, const std::vector<std::string>& arguments);

// What every program of the project does first, before it opens any file:
// descriptors 0, 1 and 2 that are closed are opened to the null device, so
// that no file opened later can take one of them and receive the program's
// messages; and SIGXFSZ is ignored, so that a write beyond the file-size
// limit fails with EFBIG and is reported like any other failed write
// instead of killing the program part way.
void PrepareProcess();

// Flushes standard output (std::cout and the C stream beneath it). The
// system's reason when that, or any earlier write to it, failed: output
// that never arrived is a failure the program must own up to.
std::optional<std::string> FlushStandardOutput();

// Reads an environment variable; nullopt when unset.
std::optional<std::string> Environment(const std::string& name);

}  // namespace kelvo::process
