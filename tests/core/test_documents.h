#pragma once
// Documents and folders the core tests share.

#include <filesystem>
#include <string>
#include <vector>

#include "document/settings_document.h"

namespace kelvo::testing {

// Every byte of every field set from a running counter, so no field
// equals its default and misplaced offsets show up as mismatches.
SettingsDocument PatternedDocument();
SettingsDocument DefaultDocument();

// A fresh empty folder, removed with its contents at the end of the test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string Path(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& Root() const { return path_; }
    // Names of the entries in the folder, sorted.
    std::vector<std::string> Entries() const;

private:
    std::filesystem::path path_;
};

void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);

}  // namespace kelvo::testing
