// SPDX-License-Identifier: GPL-3.0-or-later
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

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace kelvo::testing
