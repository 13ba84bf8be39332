// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/key_actions.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace kelvo::ui {

namespace {

class EnterFilter : public QObject {
public:
    EnterFilter(QLineEdit* edit, QAbstractButton* action) : QObject(edit), action_(action) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The edit passes Enter on to its dialog once it has dealt with it;
        // taking the key first keeps it from reaching the default button.
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && action_ != nullptr &&
                action_->isEnabled()) {
                action_->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QAbstractButton> action_;
};

}  // namespace

void EnterPresses(QLineEdit* edit, QAbstractButton* action) {
    edit->installEventFilter(new EnterFilter(edit, action));
}

}  // namespace kelvo::ui
