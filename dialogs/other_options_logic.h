// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Other Options dialog's unit conversions, free of widgets.

namespace kelvo::dialogs {

// 80 kph for 50 mph, as the game rounds: down.
int KphOf(int mph);
// 596 kg for 1313 lb.
int KilogramsOf(int pounds);

}  // namespace kelvo::dialogs
