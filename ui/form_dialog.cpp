// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_dialog.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QShowEvent>

#include "ui/form_style.h"

namespace kelvo::ui {

void FormDialog::SetCancelButton(QAbstractButton* button) { cancelButton_ = button; }

void FormDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show (the window manager restoring a minimised window)
    // must not refill the controls over the user's edits.
    if (!event->spontaneous()) {
        CentreOnScreen(this);
        FormShow();
    }
}

void FormDialog::keyPressEvent(QKeyEvent* event) {
    // Without a cancel button Esc only rejects, which would skip what the
    // button's handler remembers (a dialog's page, for one).
    if (event->matches(QKeySequence::Cancel) && cancelButton_ != nullptr &&
        cancelButton_->isEnabled()) {
        event->accept();
        cancelButton_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace kelvo::ui
