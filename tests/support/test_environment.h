// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The environment a suite runs in, set by the suite itself: nothing of the
// shell that started it (a Kelvo installed on the system, a user's COMSPEC
// or choice of DOSBox, a home folder with a configuration of its own) may
// reach the programs under test.

#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace kelvo::testing {

// Made once in a suite's main, before any test runs; its folders go with it.
//  - PATH is one private folder of links to system tools: the POSIX
//    utilities that the tests' scripts and the DOS runner use, and the
//    `moreTools` a suite names. They are taken from /usr/bin and /bin only,
//    so a program installed anywhere else, or put first on the caller's
//    PATH, is not seen; a tool the system lacks is left out.
//  - HOME and XDG_CONFIG_HOME are private empty folders; the other XDG user
//    folders follow HOME.
//  - COMSPEC, GP2JAM_DIR, KELVO_DOSBOX and KELVO_DOSBOX_TIMEOUT are unset; a
//    test that wants one sets it.
// TMPDIR is kept: the test command sets it for the suites' second run.
class TestEnvironment {
public:
    explicit TestEnvironment(const std::vector<std::string>& moreTools = {});

    const std::string& ToolFolder() const { return tools_; }
    const std::string& Home() const { return home_; }
    const std::string& ConfigurationFolder() const { return configuration_; }

private:
    TempFolder folder_;
    std::string tools_;
    std::string home_;
    std::string configuration_;
};

}  // namespace kelvo::testing
