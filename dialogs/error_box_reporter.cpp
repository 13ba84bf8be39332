#include "dialogs/error_box_reporter.h"

#include "ui/interaction.h"
#include "ui/windows1252.h"

namespace kelvo::dialogs {

void ErrorBoxReporter::Error(const std::string& message) {
    reported_ = true;
    // Messages may name paths, which are raw single-byte text.
    ui::CurrentInteraction().ShowError(parent_, ui::FromWindows1252(message));
}

}  // namespace kelvo::dialogs
