// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builders for what every dialog repeats: its controls, each made named,
// numbered ones (Edit1..Edit16, CheckBox1..CheckBox35) named as the forms
// name them, rows and grids of labelled controls, the row of OK / Cancel /
// Default / Help buttons with their roles, the form's column of parts and
// the notebook that remembers its page.

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;

namespace kelvo::ui {

class FormDialog;

// Controls named prefix + number, numbers counting from 1; element [n - 1]
// is control n.
template <class Control, std::size_t Count>
std::array<Control*, Count> MakeNumbered(QWidget* parent, const char* prefix) {
    std::array<Control*, Count> controls{};
    for (std::size_t i = 0; i < Count; ++i) {
        controls[i] = new Control(parent);
        controls[i]->setObjectName(QString::fromLatin1(prefix) + QString::number(i + 1));
    }
    return controls;
}

template <class Widget>
Widget* Named(Widget* widget, const char* objectName) {
    widget->setObjectName(QString::fromLatin1(objectName));
    return widget;
}

// A control without a caption (an edit, a bar, a label filled later, a
// group box, a list of its own kind), named.
template <class Control>
Control* Make(QWidget* parent, const char* objectName) {
    return Named(new Control(parent), objectName);
}
// A check box with its caption.
QCheckBox* MakeCheckBox(QWidget* parent, const char* objectName, const QString& caption);
// A button with its caption that Enter never presses: the dialog's default
// button comes from ButtonRow alone.
QPushButton* MakeButton(QWidget* parent, const char* objectName, const QString& caption);
// Fixes an edit's width: `width`, or where the font in use needs more, what
// shows `widest` whole inside the edit's frame and margins.
void SetEditWidth(QLineEdit* edit, int width, const QString& widest);
// The same for an edit of numbers as long as its maximum length allows,
// each digit as wide as the font's widest (so set that length first).
void SetNumberEditWidth(QLineEdit* edit, int width);
// The width at which the button's style leaves room for its whole caption;
// `width` where that is enough, so that a form keeps its own look in the
// languages whose captions fit.
int ButtonWidthFor(const QPushButton* button, int width);
// A drop-down list of the given items.
QComboBox* MakeList(QWidget* parent, const char* objectName, const QStringList& items);

// Rows of a caption followed by its controls, top to bottom, in `blocks`
// blocks side by side (16 tracks in two blocks of eight). Each caption
// names its row's controls for screen readers, the buddy of the first.
struct LabelledRow {
    QString Caption;
    std::vector<QWidget*> Controls;
};
QGridLayout* LabelledRows(const std::vector<LabelledRow>& rows, int blocks = 1);

// Column captions along the top, row captions down the left and
// cell(row, column) between them; a reader names a cell by its row's and
// its column's captions.
QGridLayout* CaptionedGrid(const QStringList& columnCaptions, const QStringList& rowCaptions,
                           const std::function<QWidget*(int row, int column)>& cell);

// The roles of a dialog's buttons: OK is the default button (Enter), Cancel
// the one Esc presses; a row without an OK role has no default button at
// all, so Enter presses nothing.
enum class ButtonRole { Ok, Cancel, Default, Help, Plain };
struct ButtonEntry {
    const char* ObjectName;
    QString Caption;
    ButtonRole Role;
};
inline constexpr int ButtonWidth = 80;

// How a row places its buttons: right-aligned at least ButtonWidth wide, or
// as a form of its own wants them (exactly Width wide; spread over the
// row, first at the left, last at the right).
struct ButtonRowLook {
    int Width = ButtonWidth;
    bool ExactWidth = false;
    bool Spread = false;
    int Spacing = -1;  // the style's
};

// The buttons in the given order in one row; each element of `buttons`
// receives its button.
QHBoxLayout* ButtonRow(FormDialog* dialog, std::initializer_list<ButtonEntry> entries,
                       std::initializer_list<QPushButton**> buttons, ButtonRowLook look = {});
// The usual buttons of the roles, under the names most forms give them,
// their captions in the context "Buttons".
ButtonEntry OkButton(const char* objectName = "OKBtn");
ButtonEntry CancelButton(const char* objectName = "CancelBtn");
ButtonEntry DefaultButton(const char* objectName = "DefaultBtn");
ButtonEntry HelpButton(const char* objectName = "BitBtn1");

// The parts of a column, top to bottom: widgets or layouts.
void AddParts(QBoxLayout* column, std::initializer_list<QObject*> parts);
// The layout of a whole form: its parts top to bottom, the button row
// last, the form fixed to the size they need.
void FormColumn(FormDialog* dialog, std::initializer_list<QObject*> parts);
// A notebook page: its parts top to bottom, the space left below them.
QWidget* NotebookPage(std::initializer_list<QObject*> parts);

// A notebook that opens on the page it showed when its dialog was last
// closed with OK or Cancel; the page lives in `lastPage` for the run of the
// program. It keeps the size of its largest page on every page, so that the
// buttons below it stay where they are when the page changes.
class RememberedNotebook : public QTabWidget {
    Q_OBJECT
public:
    RememberedNotebook(QWidget* parent, int& lastPage);

    void ShowLastPage();
    void RememberPage();

private:
    int& lastPage_;
};

}  // namespace kelvo::ui
