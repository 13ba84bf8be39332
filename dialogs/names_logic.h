#pragma once
// The Names dialog's checks of the car numbers, free of widgets.

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "document/settings_document.h"

namespace kelvo::dialogs {

inline constexpr int LowestDriverNumber = 0;
inline constexpr int HighestDriverNumber = 40;
inline constexpr const char* DriverNumberRangeMessage = "Driver number must be between 0-40.";
inline constexpr const char* DuplicateDriverNumberMessage = "Duplicate driver number!";
inline constexpr const char* NamesHelpText =
    "To disable driver give him number 0 and to select him check 'check box' near drivers name.";
inline constexpr int NamesHelpHeight = 60;
inline constexpr int NamesHelpMemoHeight = 50;

// The range check: the number texts are converted in checking order (team by
// team, first driver before second) and the first one that is not an
// integer or lies outside 0..40 stops the check.
struct NumberCheck {
    enum class Problem { None, NotInteger, OutOfRange };
    Problem Result = Problem::None;
    std::size_t Slot = 0;                    // the driver slot of the problem
    std::array<int, DriverCount> Numbers{};  // complete when Result is None
};
NumberCheck CheckDriverNumbers(const std::array<std::string, DriverCount>& texts);
// The driver slot whose number edit takes the focus for the first number
// already used by a driver of an earlier team; nullopt when there is none.
// Team mates are not compared with each other.
std::optional<std::size_t> FirstDuplicateNumber(const std::array<int, DriverCount>& numbers);

}  // namespace kelvo::dialogs
