// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers held by scroll bars, each with an edit beside it that shows the
// value and lets the user type it. The scroll bar's position is the value a
// dialog stores; the bar clamps whatever is typed into its range.
//
// While the user types in an edit, its text is left as typed and its bar
// follows, clamped; every other edit is rewritten whenever a bar moves.
// When the edit loses the focus it shows its bar's position, so what an
// edit shows whenever the user is not typing in it is what OK stores (a
// bar still where the dialog's show put it keeps instead the stored number
// it came from, which its range may not reach; see BindingTable).
//
// A dialog's binding table keeps its ScrollEditPairs (see EditBarBinding);
// Add wires each pair: the edit's every change goes to Change, the bar's
// every move to Scroll.

#include <QObject>
#include <vector>

class QLineEdit;
class QScrollBar;

namespace kelvo::ui {

// The edit shows the bar's position (nothing happens when it already does,
// so that its change event does not run again).
void ShowBarPosition(QLineEdit* edit, const QScrollBar* bar);

class ScrollEditPairs : public QObject {
    Q_OBJECT
public:
    explicit ScrollEditPairs(QObject* owner) : QObject(owner) {}

    // Sets the bar's range, steps and orientation and the edit's length,
    // and wires the pair.
    void Add(QLineEdit* edit, QScrollBar* bar, int minimum, int maximum, int largeStep,
             int maxChars);

    // The edit's number into its bar: an empty text does nothing, a text
    // that is not an integer shows the conversion error and leaves the bar.
    // Returns the bar, or nullptr when the edit is not one of the pairs.
    QScrollBar* Change(QLineEdit* edit);
    // Every edit from its bar, but the one being typed in.
    void Scroll();

    QScrollBar* BarOf(const QLineEdit* edit) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Pair {
        QLineEdit* Edit;
        QScrollBar* Bar;
    };

    std::vector<Pair> pairs_;
    const QLineEdit* typingIn_ = nullptr;
};

}  // namespace kelvo::ui
