// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/test_environment.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace kelvo::testing {

namespace {

namespace fs = std::filesystem;

// What the tests' shell scripts and kelvo-dosbox call by name.
constexpr const char* PosixTools[] = {
    "sh",  "env",  "cat",  "cp",    "mv",    "rm",      "mkdir",   "mktemp",  "ls",     "grep",
    "sed", "tr",   "head", "tail",  "sleep", "timeout", "true",    "false",   "printf", "echo",
    "pwd", "test", "kill", "touch", "chmod", "wc",      "dirname", "basename"};

// The system's own folders of programs; /usr/local and the caller's PATH
// are where a stray copy would sit.
constexpr const char* SystemFolders[] = {"/usr/bin", "/bin"};

void LinkSystemTool(const std::string& name, const std::string& folder) {
    for (const char* system : SystemFolders) {
        const std::string tool = std::string(system) + "/" + name;
        if (::access(tool.c_str(), X_OK) != 0) continue;
        std::error_code failed;
        fs::create_symlink(tool, folder + "/" + name, failed);
        if (failed) throw std::runtime_error("cannot link " + tool + ": " + failed.message());
        return;
    }
}

std::string MakeFolder(const TempFolder& root, const std::string& name) {
    const std::string path = root.File(name);
    if (!fs::create_directory(path)) throw std::runtime_error("cannot make " + path);
    return path;
}

void Set(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }

}  // namespace

TestEnvironment::TestEnvironment(const std::vector<std::string>& moreTools)
    : tools_(MakeFolder(folder_, "bin")),
      home_(MakeFolder(folder_, "home")),
      configuration_(MakeFolder(folder_, "configuration")) {
    for (const char* tool : PosixTools) LinkSystemTool(tool, tools_);
    for (const std::string& tool : moreTools) LinkSystemTool(tool, tools_);
    Set("PATH", tools_);
    Set("HOME", home_);
    Set("XDG_CONFIG_HOME", configuration_);
    // The programs speak English, whatever the desktop of the one who runs
    // the tests speaks; a test of another language sets its own.
    Set("LANG", "C");
    for (const char* name :
         {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "COMSPEC", "GP2JAM_DIR",
          "KELVO_DOSBOX", "KELVO_DOSBOX_TIMEOUT", "LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
        ::unsetenv(name);
    }
}

}  // namespace kelvo::testing
