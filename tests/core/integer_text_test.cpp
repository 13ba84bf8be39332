// SPDX-License-Identifier: GPL-3.0-or-later
// The integer conversion behind every number a user types.

#include "platform/integer_text.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

// Checks ParseInteger against a table of texts, each paired with the number it must give or with
// no value where the text must be refused.
struct IntegerCase {
    const char* Text;
    std::optional<int> Expected;
};

TEST(IntegerText, converts_decimal_texts_and_refuses_everything_else) {
    // Leading blanks pass but trailing ones do not. The smallest int is written as -2147483647 - 1
    // because the literal 2147483648 does not fit an int.
    const IntegerCase cases[] = {
        {"12", 12},
        {"0", 0},
        {"-1", -1},
        {"+5", 5},
        {"  7", 7},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1a", std::nullopt},
        {"7 ", std::nullopt},
        {"1.5", std::nullopt},
        {"99999999999", std::nullopt},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
    };
    for (const IntegerCase& c : cases) {
        EXPECT_EQ(ParseInteger(c.Text), c.Expected) << "text: " << c.Text;
    }
}

}  // namespace
}  // namespace kelvo
