#pragma once
// Numbers held by scroll bars, each with an edit beside it that shows the
// value and lets the user type it. The scroll bar's position is the value a
// dialog stores; the bar clamps whatever is typed into its range.
//
// A dialog keeps one ScrollEditPairs, connects the edits' textChanged to its
// own Change handler and the bars' valueChanged to its own Scroll handler,
// and calls Change(edit) and Scroll() from there.

#include <vector>

class QLineEdit;
class QScrollBar;

namespace kelvo::ui {

class ScrollEditPairs {
public:
    enum class Mirroring {
        // The edits are rewritten only when the user moves a bar; a clamped
        // number stays in its edit until then.
        OnUserScroll,
        // The edits are rewritten on every move of a bar, also when typing
        // moved it, so a clamped number is corrected at once.
        OnEveryMove,
    };

    explicit ScrollEditPairs(Mirroring mirroring) : mirroring_(mirroring) {}

    // Sets the bar's range, steps and orientation and the edit's length.
    void Add(QLineEdit* edit, QScrollBar* bar, int minimum, int maximum, int largeStep,
             int maxChars);

    // The edit's number into its bar: an empty text does nothing, a text
    // that is not an integer shows the conversion error and leaves the bar.
    // Returns the bar, or nullptr when the edit is not one of the pairs.
    QScrollBar* Change(QLineEdit* edit);
    // Every edit from its bar (only for moves by the user in OnUserScroll).
    void Scroll();

    QScrollBar* BarOf(const QLineEdit* edit) const;
    int Value(const QLineEdit* edit) const;

private:
    struct Pair {
        QLineEdit* Edit;
        QScrollBar* Bar;
    };

    Mirroring mirroring_;
    std::vector<Pair> pairs_;
    bool movingFromEdit_ = false;
};

}  // namespace kelvo::ui
