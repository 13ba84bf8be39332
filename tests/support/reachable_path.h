// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program of this build that a test starts, or a file the build copied
// for a suite. CMake names each to the suite by its path relative to the
// suite's own program (kelvo_test_program, kelvo_test_files), so the suite
// finds it in the build and in the copy of the build's layout that the test
// command makes for the suites' second run, as another user, alike.

#include <string>

namespace kelvo::testing {

// `relative` is the path CMake gave, relative to the running suite's
// folder; the result is absolute.
std::string ReachablePath(const char* relative);

}  // namespace kelvo::testing
