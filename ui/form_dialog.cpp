#include "ui/form_dialog.h"

#include <QShowEvent>

#include "ui/form_style.h"

namespace kelvo::ui {

void FormDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show (the window manager restoring a minimised window)
    // must not refill the controls over the user's edits.
    if (!event->spontaneous()) {
        CentreOnScreen(this);
        FormShow();
    }
}

}  // namespace kelvo::ui
