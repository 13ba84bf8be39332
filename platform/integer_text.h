// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text to integer as a user types numbers: optional leading blanks, an
// optional sign and decimal digits, within the 32-bit range. Anything else
// (an empty text included) is not an integer.

#include <optional>
#include <string_view>

namespace kelvo {

std::optional<int> ParseInteger(std::string_view text);

}  // namespace kelvo
