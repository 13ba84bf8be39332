// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reordering a list by dragging an entry with the mouse, built on the
// list's own mouse press, move and release rather than the platform's drag
// and drop, so it behaves alike everywhere and can be driven by plain mouse
// events.
//
// On press the entry under the mouse is selected and becomes the source;
// once the mouse moves with the button held, the entry under it is selected
// (none below the last entry); on release over an entry the dialog's drop
// handler gets the source and target rows. A release below the last entry,
// or a click without a move, drops nothing.
//
// The keyboard does the same: Ctrl+Up and Ctrl+Down drop the current entry
// on its neighbour above or below (nothing at the top or the bottom).

#include <QObject>
#include <functional>
#include <optional>

class QListWidget;
class QPoint;

namespace kelvo::ui {

class ListDrag : public QObject {
    Q_OBJECT
public:
    using DropHandler = std::function<void(int source, int target)>;

    // Watches the list's viewport; the list owns the ListDrag.
    ListDrag(QListWidget* list, DropHandler drop);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MouseDown(const QPoint& position);
    void DragOver(const QPoint& position);
    void DragDrop(const QPoint& position);
    bool MoveByKey(int key);

    QListWidget* list_;
    DropHandler drop_;
    std::optional<int> source_;
    bool dragging_ = false;
};

// Moves entry `from` to place `to` by successive exchanges with its
// neighbour, so the entries between shift by one toward its old place.
void MoveListEntry(QListWidget* list, int from, int to);

}  // namespace kelvo::ui
