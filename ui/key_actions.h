// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keys that run a control's own action where the dialog would otherwise run
// its default: Enter in an edit beside its own action button presses that
// button instead of OK.

class QAbstractButton;
class QLineEdit;

namespace kelvo::ui {

// Return and Enter in `edit` click `action` and go no further, so the
// dialog's default button is not pressed as well. Owned by the edit.
void EnterPresses(QLineEdit* edit, QAbstractButton* action);

}  // namespace kelvo::ui
