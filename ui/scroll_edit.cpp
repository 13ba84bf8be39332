#include "ui/scroll_edit.h"

#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>

#include "ui/integer_text.h"

namespace kelvo::ui {

void ScrollEditPairs::Add(QLineEdit* edit, QScrollBar* bar, int minimum, int maximum,
                          int largeStep, int maxChars) {
    bar->setOrientation(Qt::Horizontal);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(largeStep);
    edit->setMaxLength(maxChars);
    pairs_.push_back({edit, bar});
}

QScrollBar* ScrollEditPairs::Change(QLineEdit* edit) {
    QScrollBar* bar = BarOf(edit);
    if (bar == nullptr || edit->text().isEmpty()) {
        return bar;
    }
    const std::optional<int> value = TextToInteger(edit->window(), edit->text());
    if (value) {
        movingFromEdit_ = true;
        bar->setValue(*value);  // QScrollBar clamps into its range
        movingFromEdit_ = false;
    }
    return bar;
}

void ScrollEditPairs::Scroll() {
    if (movingFromEdit_ && mirroring_ == Mirroring::OnUserScroll) {
        return;
    }
    for (const Pair& pair : pairs_) {
        const QString text = QString::number(pair.Bar->value());
        // An edit that already shows its value is left alone, so that its
        // own change event does not run again.
        if (pair.Edit->text() != text) {
            pair.Edit->setText(text);
        }
    }
}

QScrollBar* ScrollEditPairs::BarOf(const QLineEdit* edit) const {
    const auto found = std::find_if(pairs_.begin(), pairs_.end(),
                                    [edit](const Pair& pair) { return pair.Edit == edit; });
    return found == pairs_.end() ? nullptr : found->Bar;
}

int ScrollEditPairs::Value(const QLineEdit* edit) const {
    const QScrollBar* bar = BarOf(edit);
    return bar == nullptr ? 0 : bar->value();
}

}  // namespace kelvo::ui
