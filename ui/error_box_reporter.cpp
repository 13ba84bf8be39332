// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/error_box_reporter.h"

#include "ui/interaction.h"
#include "ui/windows1252.h"

namespace kelvo::ui {

void ErrorBoxReporter::Error(const std::string& message) {
    reported_ = true;
    // Messages may name paths, which are raw single-byte text.
    CurrentInteraction().ShowError(parent_, FromWindows1252(message));
}

}  // namespace kelvo::ui
