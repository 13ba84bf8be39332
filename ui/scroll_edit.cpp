// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scroll_edit.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>

#include "ui/integer_text.h"

namespace kelvo::ui {

// Keeps number edits and their scroll bars in step. Typing runs Change, which converts the text
// and moves the bar; the bar's signal then runs Scroll, which refreshes the edits except the one
// marked by typingIn_. When an edit loses the focus, the event filter calls this function to
// replace what was typed with the bar's value.
void ShowBarPosition(QLineEdit* edit, const QScrollBar* bar) {
    const QString text = QString::number(bar->value());
    if (edit->text() != text) {
        edit->setText(text);
    }
}

void ScrollEditPairs::Add(QLineEdit* edit, QScrollBar* bar, int minimum, int maximum, int largeStep,
                          int maxChars) {
    bar->setOrientation(Qt::Horizontal);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(largeStep);
    edit->setMaxLength(maxChars);
    edit->installEventFilter(this);
    pairs_.push_back({edit, bar});
    // The signals are connected after the range is set, so a bar that setRange moves, say from 0
    // to a minimum of 1, does not write into its edit yet.
    connect(edit, &QLineEdit::textChanged, this, [this, edit] { Change(edit); });
    connect(bar, &QScrollBar::valueChanged, this, &ScrollEditPairs::Scroll);
}

QScrollBar* ScrollEditPairs::Change(QLineEdit* edit) {
    QScrollBar* bar = BarOf(edit);
    // An empty text is a normal state while a number is being retyped, so the bar keeps its value
    // and no error box appears.
    if (bar == nullptr || edit->text().isEmpty()) {
        return bar;
    }
    const std::optional<int> value = TextToInteger(edit->window(), edit->text());
    if (value) {
        // setValue emits valueChanged before it returns, so the mark must be set around the call.
        // With a range of 1 to 20, typing 50 puts the bar at 20 while the edit still reads 50.
        typingIn_ = edit;
        bar->setValue(*value);  // QScrollBar clamps into its range
        typingIn_ = nullptr;
    }
    return bar;
}

void ScrollEditPairs::Scroll() {
    for (const Pair& pair : pairs_) {
        if (pair.Edit != typingIn_) {
            ShowBarPosition(pair.Edit, pair.Bar);
        }
    }
}

bool ScrollEditPairs::eventFilter(QObject* watched, QEvent* event) {
    // A box or another window taking the focus does not end the typing.
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        const auto found = std::find_if(pairs_.begin(), pairs_.end(), [watched](const Pair& pair) {
            return pair.Edit == watched;
        });
        if (found != pairs_.end()) {
            // Here a typed 50 becomes the clamped 20, and an edit left empty gets its number back.
            ShowBarPosition(found->Edit, found->Bar);
        }
    }
    return QObject::eventFilter(watched, event);
}

QScrollBar* ScrollEditPairs::BarOf(const QLineEdit* edit) const {
    const auto found = std::find_if(pairs_.begin(), pairs_.end(),
                                    [edit](const Pair& pair) { return pair.Edit == edit; });
    return found == pairs_.end() ? nullptr : found->Bar;
}

}  // namespace kelvo::ui
