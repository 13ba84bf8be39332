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

// Reads an environment variable; nullopt when unset.
std::optional<std::string> Environment(const std::string& name);

}  // namespace kelvo::process
