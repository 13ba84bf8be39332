// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look every window of the program shares: fixed-size frames without a
// maximise box, centred on the screen.

#include <QSize>

class QFont;
class QWidget;

namespace kelvo::ui {

// A title bar with a close box only, and no resizing. The dialog takes the
// given size, or more where its laid-out contents need it (the fonts of this
// platform are wider than those the sizes were made for). Call it once the
// dialog has its layout.
void MakeFixedDialog(QWidget* dialog, QSize size);
void CentreOnScreen(QWidget* window);
QFont SansFont(int pointSize);

}  // namespace kelvo::ui
