// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Other Options dialog's unit labels, free of widgets.

#include <string>

namespace kelvo::dialogs {

// "= 80 kph" for 50 mph.
std::string SpeedLabelText(int mph);
// "= 596 kg" for 1313 lb.
std::string WeightLabelText(int pounds);

}  // namespace kelvo::dialogs
