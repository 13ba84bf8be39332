// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh empty folder for one test, removed with everything in it when the
// test ends (also when the test left parts of it write-protected).

#include <string>
#include <vector>

namespace kelvo::testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder, without a trailing separator.
    const std::string& Path() const { return path_; }
    // An entry of the folder.
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    // Names of the entries, sorted.
    std::vector<std::string> Entries() const;

private:
    std::string path_;
};

}  // namespace kelvo::testing
