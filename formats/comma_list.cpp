// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/comma_list.h"

namespace kelvo::formats {

// Gives exactly itemCount items, so callers may index up to that count even for an empty value.
// "a,b" with a count of 4 gives a, b, b, b, while "a," with 3 gives "a" and two empty items.
std::vector<std::string> SplitCommaList(std::string_view value, std::size_t itemCount) {
    std::vector<std::string> items;
    items.reserve(itemCount);
    for (std::size_t i = 0; i < itemCount; ++i) {
        const std::size_t comma = value.find(',');
        if (comma == std::string_view::npos) {
            // The rest stays in place, so it repeats for every further item.
            items.emplace_back(value);
            continue;
        }
        items.emplace_back(value.substr(0, comma));
        value.remove_prefix(comma + 1);
    }
    return items;
}

// Nothing is quoted, so items must not contain commas themselves.
std::string JoinCommaList(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        out += items[i];
    }
    return out;
}

}  // namespace kelvo::formats
