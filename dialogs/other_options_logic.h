#pragma once
// The Other Options dialog's unit labels, free of widgets.

#include <cstdint>
#include <string>

#include "document/settings_document.h"

namespace kelvo::dialogs {

// "= 80 kph" for 50 mph.
std::string SpeedLabelText(int mph);
// "= 596 kg" for 1313 lb.
std::string WeightLabelText(int pounds);

}  // namespace kelvo::dialogs
