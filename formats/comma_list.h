// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The comma-list splitter shared by the configuration file and the text
// settings file: item i is the text before the next comma; once no comma is
// left, the remaining text is the item and repeats for every further item.
// Items beyond the requested count are ignored.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo::formats {

std::vector<std::string> SplitCommaList(std::string_view value, std::size_t itemCount);
std::string JoinCommaList(const std::vector<std::string>& items);

}  // namespace kelvo::formats
