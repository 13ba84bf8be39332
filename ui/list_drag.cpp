// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/list_drag.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

namespace kelvo::ui {

ListDrag::ListDrag(QListWidget* list, DropHandler drop)
    : QObject(list), list_(list), drop_(std::move(drop)) {
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setDragEnabled(false);
    list_->viewport()->installEventFilter(this);
    list_->installEventFilter(this);
}

void ListDrag::MouseDown(const QPoint& position) {
    // The entry under the mouse is selected before the source is taken, as
    // the list itself selects it on this press.
    if (QListWidgetItem* under = list_->itemAt(position)) {
        list_->setCurrentItem(under);
    }
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    source_ = selected.isEmpty() ? std::nullopt : std::optional<int>(list_->row(selected.front()));
    dragging_ = false;
}

void ListDrag::DragOver(const QPoint& position) {
    dragging_ = true;
    if (QListWidgetItem* under = list_->itemAt(position)) {
        list_->setCurrentItem(under);
    } else {
        list_->clearSelection();
    }
}

void ListDrag::DragDrop(const QPoint& position) {
    QListWidgetItem* under = list_->itemAt(position);
    if (dragging_ && under != nullptr && source_) {
        drop_(*source_, list_->row(under));
    }
    source_.reset();
    dragging_ = false;
}

// The list's own Ctrl+Up and Ctrl+Down move the current entry without
// selecting it; here they move the entry itself, so they are always taken.
bool ListDrag::MoveByKey(int key) {
    const int row = list_->currentItem() != nullptr ? list_->currentRow() : -1;
    const int target = key == Qt::Key_Up ? row - 1 : row + 1;
    if (row >= 0 && target >= 0 && target < list_->count()) {
        drop_(row, target);
    }
    return true;
}

bool ListDrag::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<const QKeyEvent*>(event);
        if (press->modifiers() == Qt::ControlModifier &&
            (press->key() == Qt::Key_Up || press->key() == Qt::Key_Down)) {
            return MoveByKey(press->key());
        }
        return QObject::eventFilter(watched, event);
    }
    const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
    if (mouse == nullptr) {
        return QObject::eventFilter(watched, event);
    }
    const QPoint position = mouse->position().toPoint();
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (mouse->button() == Qt::LeftButton) {
                MouseDown(position);
            }
            break;
        case QEvent::MouseMove:
            if (source_ && (mouse->buttons() & Qt::LeftButton)) {
                DragOver(position);
                return true;  // the list's own drag-selection stays out
            }
            break;
        case QEvent::MouseButtonRelease:
            if (mouse->button() == Qt::LeftButton && source_) {
                DragDrop(position);
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void MoveListEntry(QListWidget* list, int from, int to) {
    // Each exchange takes the lower of two neighbours and puts it above.
    for (int row = from; row > to; --row) {
        list->insertItem(row - 1, list->takeItem(row));
    }
    for (int row = from; row < to; ++row) {
        list->insertItem(row, list->takeItem(row + 1));
    }
}

}  // namespace kelvo::ui
