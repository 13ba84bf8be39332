// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file's bytes read or written whole, for setting up and checking tests.
// Both throw std::runtime_error when the file cannot be read or written, so
// a broken set-up fails the test instead of passing unseen.

#include <cstdint>
#include <string>
#include <vector>

namespace kelvo::testing {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const Bytes& bytes);

}  // namespace kelvo::testing
