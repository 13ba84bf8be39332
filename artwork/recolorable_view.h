// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What both colour dialogs are made of: a recolourable preview picture that
// steps a clicked part to the previous (left button) or next (right
// button) ramp start, and the row of controls of a part: its label, an
// edit and a scroll bar holding the value, the strip of the shades the
// value selects, and previous and next buttons.
//
// The scroll bar's position is the value; the edit shows it and lets the
// user type it (see ui::ScrollEditPairs); the strip follows the position.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QObject>
#include <QScrollBar>
#include <QToolButton>
#include <optional>

#include "artwork/picture_view.h"
#include "document/settings_document.h"
#include "pictures/recolorable_picture.h"
#include "ui/scroll_edit.h"

namespace kelvo::artwork {

inline constexpr const char* ColorsHelpText =
    QT_TRANSLATE_NOOP("ColorDialogs", "Click picture with mouse to change colors.");
// ColorsHelpText as shown.
QString ColorsHelp();
inline constexpr int ColorsHelpHeight = 60;
inline constexpr int ColorsHelpMemoHeight = 50;

enum class Step { Previous, Next };

// TeamsLB: the list of the 14 teams, tall enough to show them all.
QListWidget* MakeTeamList(QWidget* parent);
// Fills the list with the team names, a greyed "Team N" for an empty one;
// entries are told apart by their row alone.
void ShowTeamNames(QListWidget* list, const SettingsDocument& doc);

class RecolorableView : public QObject {
    Q_OBJECT
public:
    RecolorableView(QWidget* parent, pictures::RecolorablePicture picture, const char* objectName);

    PictureLabel* Picture;

    // A stored value above the part's largest is applied as the largest.
    void Apply(std::size_t part, unsigned value);
    const pictures::RecolorablePicture& Recolorable() const { return picture_; }

signals:
    // A left or right press on a pixel of a part.
    void PartClicked(std::size_t part, Step step);

private:
    void PictureMouseDown(QPoint point, Qt::MouseButton button);

    pictures::RecolorablePicture picture_;
};

struct ColorRowNames {
    const char* Label;  // nullptr: the row has no label of its own
    const char* Edit;
    const char* Bar;
    const char* Strip;
    const char* Previous;
    const char* Next;
};

class ColorRow : public QObject {
    Q_OBJECT
public:
    static constexpr int LargeStep = 10;
    static constexpr int EditChars = 3;

    ColorRow(QWidget* parent, const ColorRowNames& names, const QString& caption, int shades,
             int largest);

    QLabel* Caption = nullptr;
    QLineEdit* Edit;
    QScrollBar* Bar;
    QLabel* Strip;
    QToolButton* Previous;
    QToolButton* Next;

    int Value() const { return Bar->value(); }
    // The edit shows the value, the bar holds it (clamped to its range),
    // the strip shows its shades; ValueChanged follows.
    void Show(unsigned value);
    // The edit's number stepped to the previous or next ramp start. A text
    // that is not a number (the empty text included) is reported and
    // nothing changes; false then.
    bool StepValue(Step step);
    // The edit's text as a number, or the conversion error and nullopt.
    std::optional<int> ReadEdit() const;
    // The edit shows the bar's position (as when it loses the focus).
    void ShowPosition();

signals:
    void ValueChanged(int value);

private:
    void Scroll();
    void DrawStrip();

    ui::ScrollEditPairs* pairs_;
    pictures::ColorStrip strip_;
};

}  // namespace kelvo::artwork
