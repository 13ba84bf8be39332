// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text settings files as other editors save them. Without a byte-order
// mark a file is Windows-1252 bytes, taken as they are; after a UTF-8,
// UTF-16 LE or UTF-16 BE mark it is decoded and converted to Windows-1252,
// and a character the code page cannot hold (or a broken sequence) becomes
// '?'. CR LF, LF and a lone CR each end a line; the text returned ends its
// lines with LF.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kelvo::formats {

std::string SettingsTextOfFile(std::span<const std::uint8_t> bytes);

// The line-end rule alone: CR LF and a lone CR become LF, bytes stay as
// they are.
std::string WithLineFeeds(std::string_view text);

}  // namespace kelvo::formats
