// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/reachable_path.h"

#include <filesystem>
#include <stdexcept>

namespace kelvo::testing {

namespace {

namespace fs = std::filesystem;

// The running suite, through the kernel's own link: argv[0] and the current
// folder say nothing reliable about where the suite lies.
fs::path SuiteFolder() {
    std::error_code failed;
    const fs::path suite = fs::read_symlink("/proc/self/exe", failed);
    if (failed) throw std::runtime_error("cannot find the running suite: " + failed.message());
    return suite.parent_path();
}

}  // namespace

std::string ReachablePath(const char* relative) {
    return (SuiteFolder() / relative).lexically_normal().string();
}

}  // namespace kelvo::testing
