// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/other_options_logic.h"

namespace kelvo::dialogs {

// Converts for display by integer arithmetic, multiplying before dividing to keep precision.
int KphOf(int mph) { return mph * 16 / 10; }

int KilogramsOf(int pounds) { return pounds * 454 / 1000; }

}  // namespace kelvo::dialogs
