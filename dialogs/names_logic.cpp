// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/names_logic.h"

namespace kelvo::dialogs {

namespace {

// Finds a car number that repeats one of an earlier team, given an array with two neighbouring
// slots per team.
constexpr std::size_t FirstDriverOf(std::size_t team) { return 2 * team; }
constexpr std::size_t SecondDriverOf(std::size_t team) { return 2 * team + 1; }

bool TeamUses(const std::array<int, DriverCount>& numbers, std::size_t team, int number) {
    return numbers[FirstDriverOf(team)] == number || numbers[SecondDriverOf(team)] == number;
}

}  // namespace

std::optional<std::size_t> FirstDuplicateNumber(const std::array<int, DriverCount>& numbers) {
    for (std::size_t t = 1; t < TeamCount; ++t) {
        // Both drivers are tested against one earlier team before the next. If slot 4 repeats a
        // number of team 1 and slot 5 one of team 0, slot 5 is returned.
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
