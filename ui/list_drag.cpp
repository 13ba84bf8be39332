#include "ui/list_drag.h"

#include <QListWidget>
#include <QMouseEvent>

namespace kelvo::ui {

ListDrag::ListDrag(QListWidget* list, DropHandler drop)
    : QObject(list), list_(list), drop_(std::move(drop)) {
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setDragEnabled(false);
    list_->viewport()->installEventFilter(this);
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

bool ListDrag::eventFilter(QObject* watched, QEvent* event) {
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
