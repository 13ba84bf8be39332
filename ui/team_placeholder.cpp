// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/team_placeholder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPalette>

namespace kelvo::ui {

QString TeamPlaceholder(int team) {
    return QCoreApplication::translate("TeamPlaceholder", "Team %1").arg(team);
}

void GreyAsPlaceholder(QListWidgetItem* entry) {
    const QListWidget* list = entry->listWidget();
    // An entry not yet added to a list has no list widget, so the application's palette supplies
    // the grey.
    const QPalette palette = list != nullptr ? list->palette() : QApplication::palette();
    entry->setForeground(palette.color(QPalette::Disabled, QPalette::Text));
}

void ShowTeamName(QListWidgetItem* entry, const QString& name, int team) {
    if (name.isEmpty()) {
        entry->setText(TeamPlaceholder(team));
        GreyAsPlaceholder(entry);
    } else {
        entry->setText(name);
        // An invalid QVariant clears the entry's own colour, so the view draws it in its ordinary
        // one.
        entry->setData(Qt::ForegroundRole, QVariant());
    }
}

void ShowTeamName(QLabel* caption, const QString& name, int team) {
    // The label's own palette is reset first, so a name typed later shows
    // in the ordinary colour again.
    caption->setPalette(QPalette());
    if (name.isEmpty()) {
        caption->setText(TeamPlaceholder(team));
        QPalette greyed = caption->palette();
        // Called without a colour group, setColor changes all groups, so the caption is grey even
        // while the label is enabled.
        greyed.setColor(QPalette::WindowText,
                        greyed.color(QPalette::Disabled, QPalette::WindowText));
        caption->setPalette(greyed);
    } else {
        caption->setText(name);
    }
}

}  // namespace kelvo::ui
