// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible_names.h"

#include <QLabel>

namespace kelvo::ui {

QString SpokenCaption(const QString& caption) {
    QString spoken = caption;
    spoken.remove(QLatin1Char('&'));
    spoken = spoken.trimmed();
    if (spoken.endsWith(QLatin1Char(':'))) {
        spoken.chop(1);
    }
    return spoken;
}

void NameForReaders(QWidget* control, const QString& name) {
    if (control != nullptr && control->accessibleName().isEmpty()) {
        control->setAccessibleName(SpokenCaption(name));
    }
}

void CaptionControls(QLabel* caption, const std::vector<QWidget*>& controls) {
    bool first = true;
    for (QWidget* control : controls) {
        // A unit or value label beside the controls is no control.
        if (qobject_cast<QLabel*>(control) != nullptr) {
            continue;
        }
        if (first) {
            caption->setBuddy(control);
            first = false;
        }
        // Qt finds a buddy only among its label's siblings; the name holds
        // wherever a layout puts the two.
        NameForReaders(control, caption->text());
    }
}

QLabel* MakeCaption(QWidget* parent, const QString& text,
                    std::initializer_list<QWidget*> controls) {
    auto* caption = new QLabel(text, parent);
    CaptionControls(caption, controls);
    return caption;
}

}  // namespace kelvo::ui
