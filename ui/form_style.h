// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look every window of the program shares: centred on the screen, its
// texts in the sans-serif font. (Their fixed sizes come from their layouts.)

class QFont;
class QWidget;

namespace kelvo::ui {

void CentreOnScreen(QWidget* window);
QFont SansFont(int pointSize);

}  // namespace kelvo::ui
