// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A document filled as a player would fill it, for tests and pictures.

#include "document/settings_document.h"

namespace kelvo::testing {

// SetDefaults, then the 1994 team, engine and driver names and a
// description.
void FillSampleDocument(SettingsDocument& doc, WorkingState& state);

}  // namespace kelvo::testing
