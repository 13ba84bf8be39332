// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/integer_text.h"

#include <charconv>
#include <limits>

namespace kelvo {

// Reads an int in one pass from the left: blanks and at most one sign are stepped over, the rest
// must be digits to the end, and the range is checked last.
std::optional<int> ParseInteger(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::string_view digits = text.substr(pos);
    // from_chars takes a '-' of its own, so without this test "--5" would come out as 5. A sign
    // with nothing after it stops here too.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    // Parsed as a wider magnitude so that the most negative int is accepted.
    long long magnitude = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    const long long value = negative ? -magnitude : magnitude;
    // The sign is already applied here: "-2147483648" passes, "2147483648" does not.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace kelvo
