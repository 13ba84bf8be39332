#pragma once
// The look every window of the program shares: fixed-size frames without a
// maximise box, centred on the screen.

#include <QSize>

class QFont;
class QWidget;

namespace kelvo::ui {

// A title bar with a close box only, and no resizing.
void MakeFixedDialog(QWidget* dialog, QSize size);
void CentreOnScreen(QWidget* window);
QFont SansFont(int pointSize);

}  // namespace kelvo::ui
