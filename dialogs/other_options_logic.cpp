// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/other_options_logic.h"

namespace kelvo::dialogs {

std::string SpeedLabelText(int mph) { return "= " + std::to_string(mph * 16 / 10) + " kph"; }

std::string WeightLabelText(int pounds) {
    return "= " + std::to_string(pounds * 454 / 1000) + " kg";
}

}  // namespace kelvo::dialogs
