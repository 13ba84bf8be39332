#include "test_documents.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "document/defaults.h"

namespace kelvo::testing {

SettingsDocument PatternedDocument() {
    SettingsDocument doc{};
    static_assert(std::is_trivially_copyable_v<SettingsDocument>);
    // The document is all bytes and words; filling its object representation
    // reaches every field, the bytes after text terminators included.
    auto* raw = reinterpret_cast<unsigned char*>(&doc);
    for (std::size_t i = 0; i < sizeof doc; ++i) raw[i] = static_cast<unsigned char>(i * 7 + 3);
    return doc;
}

SettingsDocument DefaultDocument() {
    SettingsDocument doc{};
    WorkingState state;
    SetDefaults(doc, state);
    return doc;
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvo-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TempFolder::Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace kelvo::testing
