// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/result.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace kelvo {
namespace {

// Checks that a Result carries either a value or an Error, and that an errno value becomes an
// Error with the system's text. Half is the sample: an even number converts into a good result, an
// odd one into a failed result of kind Damaged.
Result<int> Half(int number) {
    if (number % 2 != 0) return Error{ErrorKind::Damaged, "odd"};
    return number / 2;
}

TEST(Result, holds_either_the_value_or_the_error_with_its_kind_and_text) {
    const Result<int> half = Half(8);
    ASSERT_TRUE(half.Ok());
    EXPECT_TRUE(static_cast<bool>(half));
    EXPECT_EQ(*half, 4);
    EXPECT_FALSE(half.Is(ErrorKind::Damaged));
    // Asking for the side that is not held throws, so callers test Ok first. The cast to void
    // marks the result as discarded on purpose.
    EXPECT_THROW(static_cast<void>(half.Error()), std::bad_variant_access);

    const Result<int> odd = Half(7);
    ASSERT_FALSE(odd.Ok());
    EXPECT_FALSE(static_cast<bool>(odd));
    EXPECT_TRUE(odd.Is(ErrorKind::Damaged));
    EXPECT_FALSE(odd.Is(ErrorKind::Failed));
    EXPECT_EQ(odd.Error().Text, "odd");
    EXPECT_THROW(static_cast<void>(odd.Value()), std::bad_variant_access);
}

TEST(Result, hands_over_a_value_that_can_only_be_moved) {
    Result<std::unique_ptr<std::string>> made = std::make_unique<std::string>("gp2.exe");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->get()->size(), 7u);
    // Value has to be called on an rvalue here: a unique_ptr cannot be copied, only moved out.
    const std::unique_ptr<std::string> taken = std::move(made).Value();
    EXPECT_EQ(*taken, "gp2.exe");
}

TEST(Result, of_nothing_is_done_when_made_plain_and_failed_when_made_from_an_error) {
    const Result<void> done;
    EXPECT_TRUE(done.Ok());
    EXPECT_FALSE(done.Is(ErrorKind::Failed));
    // With no value to hold, the exception differs from the one Result<int> throws:
    // bad_optional_access, not bad_variant_access.
    EXPECT_THROW(static_cast<void>(done.Error()), std::bad_optional_access);

    const Result<void> refused = Error{ErrorKind::WrongExtension, "Neither .kvd nor .kvt"};
    EXPECT_FALSE(refused.Ok());
    EXPECT_TRUE(refused.Is(ErrorKind::WrongExtension));
    EXPECT_EQ(refused.Error().Text, "Neither .kvd nor .kvt");
}

TEST(SystemError, gives_the_systems_words_for_an_errno_value_and_the_kind_asked_for) {
    // Without a second argument the kind is Failed; the EFBIG case below replaces the kind.
    const Error missing = SystemError(ENOENT);
    EXPECT_EQ(missing.Kind, ErrorKind::Failed);
    EXPECT_EQ(missing.Text, "No such file or directory");
    const Error large = SystemError(EFBIG, ErrorKind::TooLarge);
    EXPECT_EQ(large.Kind, ErrorKind::TooLarge);
    EXPECT_EQ(large.Text, "File too large");
}

}  // namespace
}  // namespace kelvo
