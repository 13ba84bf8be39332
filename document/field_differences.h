// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fields two documents hold differently, in the dialogs' words: what
// kelvo-cli diff prints and the editor's comparison with the game shows.

#include <functional>
#include <string>
#include <vector>

#include "document/settings_document.h"

namespace kelvo::catalogue {

// Which fields a comparison looks at: with GameFieldsOnly those a game file
// holds (a driver's per-number fields only where both sides' numbers have a
// record), and with Groups those of the groups it accepts.
struct CompareScope {
    bool GameFieldsOnly = false;
    std::function<bool(ImpExpItem)> Groups;  // empty: every field
};

// One line per field in scope whose values differ, "words: A → B", in the
// catalogue's order. The names of teams and drivers, also inside values,
// are side A's; two values that read alike add their stored forms.
std::vector<std::string> DifferenceLines(const SettingsDocument& a, const SettingsDocument& b,
                                         const CompareScope& scope);

}  // namespace kelvo::catalogue
