// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/temp_folder.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace kelvo::testing {

namespace fs = std::filesystem;

// mkdtemp writes the chosen name over the six X's in place, so the pattern must be a writable
// string and afterwards is the path itself.
TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "kelvo-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // The error_code overloads report failure without throwing, which a destructor must not do.
    std::error_code ignored;
    // Tests may leave the folder without write permission.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

std::vector<std::string> TempFolder::Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives entries in no fixed order; sorting lets tests compare the whole
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace kelvo::testing
