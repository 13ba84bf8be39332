#include "dialogs/names_logic.h"

#include "platform/integer_text.h"

namespace kelvo::dialogs {

namespace {

constexpr std::size_t FirstDriverOf(std::size_t team) { return 2 * team; }
constexpr std::size_t SecondDriverOf(std::size_t team) { return 2 * team + 1; }

bool TeamUses(const std::array<int, DriverCount>& numbers, std::size_t team, int number) {
    return numbers[FirstDriverOf(team)] == number || numbers[SecondDriverOf(team)] == number;
}

}  // namespace

NumberCheck CheckDriverNumbers(const std::array<std::string, DriverCount>& texts) {
    NumberCheck check;
    for (std::size_t d = 0; d < DriverCount; ++d) {
        const std::optional<int> number = ParseInteger(texts[d]);
        check.Slot = d;
        if (!number) {
            check.Result = NumberCheck::Problem::NotInteger;
            return check;
        }
        if (*number < LowestDriverNumber || *number > HighestDriverNumber) {
            check.Result = NumberCheck::Problem::OutOfRange;
            return check;
        }
        check.Numbers[d] = *number;
    }
    check.Slot = 0;
    return check;
}

std::optional<std::size_t> FirstDuplicateNumber(const std::array<int, DriverCount>& numbers) {
    for (std::size_t t = 1; t < TeamCount; ++t) {
        for (std::size_t j = 0; j < t; ++j) {
            if (TeamUses(numbers, j, numbers[FirstDriverOf(t)])) {
                return FirstDriverOf(t);
            }
            if (TeamUses(numbers, j, numbers[SecondDriverOf(t)])) {
                return SecondDriverOf(t);
            }
        }
    }
    return std::nullopt;
}

}  // namespace kelvo::dialogs
