// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Game folders made on disk by the tests: a sparse gp2.exe with a version
// name at its place, a 15946-byte f1gstate.sav with a valid trailer, and
// the documents written into them. No real game file is involved.

#include <cstdint>
#include <string>
#include <vector>

#include "document/settings_document.h"
#include "platform/report.h"
#include "tests/support/temp_folder.h"
#include "tests/support/whole_file.h"

namespace kelvo::testing {

using ::kelvo::testing::TempFolder;

struct VersionCase {
    std::uint8_t Index;
    std::string NameBytes;  // code page 437
    std::uint32_t NameOffset;
    std::uint8_t Shift;
    std::string ShownName;  // UTF-8
};
// The seven language versions, written out here independently of the code.
const std::vector<VersionCase>& Versions();
const VersionCase& VersionAt(std::uint8_t index);

// Pseudo-random bytes, the same for the same seed.
Bytes PatternBytes(std::size_t size, std::uint32_t seed);

void WriteBytesAt(const std::string& path, std::uint64_t offset, const Bytes& bytes);
Bytes ReadBytesAt(const std::string& path, std::uint64_t offset, std::size_t size);

// A sparse file ending `tail` bytes after the version's name, the name at
// its offset and pseudo-random bytes over the whole region of the patch map.
void MakeExecutable(const std::string& path, const VersionCase& version, std::uint64_t tail = 64);

// The checksum words computed here on their own, for fixtures.
void StoreTrailer(Bytes& image);
// 15946 pseudo-random bytes with a valid trailer.
Bytes ValidOptionsImage(std::uint32_t seed = 7);

// A document whose every field the game files hold differs from the
// defaults: distinct words, flags 0 and 1 in both states, unique numbers.
SettingsDocument SampleDocument();

}  // namespace kelvo::testing
