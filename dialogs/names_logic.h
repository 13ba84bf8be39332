// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Names dialog's rule for the car numbers, free of widgets; their range
// is checked by its binding table.

#include <QtGlobal>
#include <array>
#include <cstddef>
#include <optional>

#include "document/settings_document.h"

namespace kelvo::dialogs {

inline constexpr int LowestDriverNumber = 0;
inline constexpr int HighestDriverNumber = 40;
inline constexpr const char* DriverNumberRangeMessage =
    QT_TRANSLATE_NOOP("kelvo::dialogs::TNamesDlg", "Driver number must be between 0-40.");
inline constexpr const char* DuplicateDriverNumberMessage =
    QT_TRANSLATE_NOOP("kelvo::dialogs::TNamesDlg", "Duplicate driver number!");
inline constexpr const char* NamesHelpText = QT_TRANSLATE_NOOP(
    "kelvo::dialogs::TNamesDlg",
    "To disable driver give him number 0 and to select him check 'check box' near drivers name.");
inline constexpr int NamesHelpHeight = 60;
inline constexpr int NamesHelpMemoHeight = 50;

// The driver slot whose number edit takes the focus for the first number
// already used by a driver of an earlier team; nullopt when there is none.
// Team mates are not compared with each other.
std::optional<std::size_t> FirstDuplicateNumber(const std::array<int, DriverCount>& numbers);

}  // namespace kelvo::dialogs
