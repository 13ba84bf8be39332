// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a program of the project as a child process under the conditions a
// user's system can give it: standard descriptors closed, standard output
// on a device that refuses writes, a file-size limit, another folder.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvo::testing {

struct ChildConditions {
    std::vector<int> ClosedDescriptors;          // of 0, 1, 2
    std::string StandardOutputFile;              // empty: captured into Out
    std::optional<std::uint64_t> FileSizeLimit;  // RLIMIT_FSIZE in bytes
    std::string Folder;                          // empty: the test's own
};

struct ChildResult {
    bool Exited = false;  // false: ended by a signal
    int ExitCode = -1;
    int Signal = 0;
    std::string Out;
    std::string Err;
};

// argv[0] is the program's path. Throws std::runtime_error when the child
// cannot be made.
ChildResult RunChild(const std::vector<std::string>& argv, const ChildConditions& conditions = {});

}  // namespace kelvo::testing
