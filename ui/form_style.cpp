// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_style.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace kelvo::ui {

// Works out a window's centred position from the screen it is on, or the primary one, and builds
// the shared font.
void CentreOnScreen(QWidget* window) {
    const QScreen* screen =
        window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    // The frame counts toward the size: 236 by 100 in a 1920 by 1040 area lands at 842, 470.
    window->move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->frameSize(),
                                     screen->availableGeometry())
                     .topLeft());
}

QFont SansFont(int pointSize) {
    QFont font(QStringLiteral("Sans Serif"), pointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace kelvo::ui
