// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_builders.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include "ui/accessible_names.h"
#include "ui/form_dialog.h"

namespace kelvo::ui {

// Rows fill the first block from top to bottom before the next one starts. The grid and its
// caption labels are made without a parent; installing the layout in a widget gives them their
// owner.
QGridLayout* LabelledRows(const std::vector<LabelledRow>& rows, int blocks) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    // Rounded up, so that the last block is the short one: 5 rows in 2 blocks give (5 + 1) / 2 =
    // 3, hence 3 and 2. `blocks` must be at least 1. Without rows this is 0, but the loop that
    // divides by it then never runs.
    const int perBlock = (static_cast<int>(rows.size()) + blocks - 1) / blocks;
    int widest = 0;
    for (const LabelledRow& row : rows) {
        widest = std::max(widest, static_cast<int>(row.Controls.size()));
    }
    // A spacer column between blocks keeps them apart.
    const int blockColumns = widest + 2;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const LabelledRow& row = rows[static_cast<std::size_t>(i)];
        const int line = i % perBlock;
        const int first = (i / perBlock) * blockColumns;
        auto* caption = new QLabel(row.Caption);
        grid->addWidget(caption, line, first);
        // A row's only control may take the width of the others' columns,
        // but keeps its own size, at the left.
        if (row.Controls.size() == 1 && widest > 1) {
            grid->addWidget(row.Controls.front(), line, first + 1, 1, widest, Qt::AlignLeft);
        }
        for (int c = 0;
             !(row.Controls.size() == 1 && widest > 1) && c < static_cast<int>(row.Controls.size());
             ++c) {
            grid->addWidget(row.Controls[static_cast<std::size_t>(c)], line, first + 1 + c);
        }
        CaptionControls(caption, row.Controls);
    }
    // The spacer is the last column of the block before b, column 3 when blocks are 4 wide. The
    // last block gets none, so nothing pads the right edge.
    for (int b = 1; b < blocks; ++b) {
        grid->setColumnMinimumWidth(b * blockColumns - 1, 16);
    }
    return grid;
}

// Row 0 and column 0 hold the captions, so cell(r, c) lands at r + 1, c + 1. `cell` is called once
// for each position, row by row, and hands over the control to place there.
QGridLayout* CaptionedGrid(const QStringList& columnCaptions, const QStringList& rowCaptions,
                           const std::function<QWidget*(int row, int column)>& cell) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);
    for (int c = 0; c < columnCaptions.size(); ++c) {
        grid->addWidget(new QLabel(columnCaptions[c]), 0, c + 1, Qt::AlignHCenter);
    }
    for (int r = 0; r < rowCaptions.size(); ++r) {
        grid->addWidget(new QLabel(rowCaptions[r]), r + 1, 0);
        for (int c = 0; c < columnCaptions.size(); ++c) {
            QWidget* control = cell(r, c);
            NameForReaders(control, rowCaptions[r] + QLatin1Char(' ') + columnCaptions[c]);
            grid->addWidget(control, r + 1, c + 1, Qt::AlignHCenter);
        }
    }
    return grid;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* objectName, const QString& caption) {
    return Named(new QCheckBox(caption, parent), objectName);
}

QPushButton* MakeButton(QWidget* parent, const char* objectName, const QString& caption) {
    auto* button = Named(new QPushButton(caption, parent), objectName);
    // Qt would otherwise make the first button of a dialog without a
    // default button the default, and Enter would press it.
    button->setAutoDefault(false);
    return button;
}

namespace {

// What the edit's frame and the margins around its line take of its width.
int EditFrameWidth(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    // The style is asked for the room inside the edit's present rectangle. Only the difference
    // between the two widths is used, so the size the edit happens to have before it is laid out
    // does not matter.
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    // QLineEdit keeps two pixels beside its line at each side.
    constexpr int LineMargins = 2 * 2;
    const QMargins text = edit->textMargins();
    return option.rect.width() - contents.width() + text.left() + text.right() + LineMargins;
}

// A tie keeps the earlier digit, so a font whose digits are all equally wide gives 0.
QChar WidestDigit(const QFontMetrics& metrics) {
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest)) {
            widest = QLatin1Char(digit);
        }
    }
    return widest;
}

}  // namespace

// The font is measured now: set the edit's font, frame and text margins before this call, as later
// changes do not alter the fixed width. A width of 40 stays unless text and frame need more, say
// 30 + 12 = 42.
void SetEditWidth(QLineEdit* edit, int width, const QString& widest) {
    const int needed = edit->fontMetrics().horizontalAdvance(widest) + EditFrameWidth(edit);
    edit->setFixedWidth(std::max(width, needed));
}

void SetNumberEditWidth(QLineEdit* edit, int width) {
    // A maximum length of 3 measures three widest digits. Left at Qt's default of 32767, it would
    // ask for an enormous edit.
    SetEditWidth(edit, width, QString(edit->maxLength(), WidestDigit(edit->fontMetrics())));
}

// What the style takes for itself is found by laying out a trial button `width` wide. If 80 leaves
// room for 70 and the caption needs 75, the result is 75 + 80 - 70 = 85.
int ButtonWidthFor(const QPushButton* button, int width) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(0, 0, width, button->sizeHint().height());
    option.text = button->text();
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // Measured with the mnemonic flag, so that the ampersand of a caption such as "&Help" adds no
    // width.
    const int caption = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    return std::max(width, caption + width - room.width());
}

QComboBox* MakeList(QWidget* parent, const char* objectName, const QStringList& items) {
    auto* list = Make<QComboBox>(parent, objectName);
    list->addItems(items);
    return list;
}

QHBoxLayout* ButtonRow(FormDialog* dialog, std::initializer_list<ButtonEntry> entries,
                       std::initializer_list<QPushButton**> buttons, ButtonRowLook look) {
    // Needed before the first button is made, because it decides the auto-default setting of every
    // button in the row, wherever OK stands among them.
    const bool hasDefault =
        std::any_of(entries.begin(), entries.end(),
                    [](const ButtonEntry& wanted) { return wanted.Role == ButtonRole::Ok; });
    auto* row = new QHBoxLayout;
    if (look.Spacing >= 0) {
        row->setSpacing(look.Spacing);
    }
    if (!look.Spread) {
        row->addStretch();
    }
    auto target = buttons.begin();
    for (const ButtonEntry& wanted : entries) {
        if (look.Spread && target != buttons.begin()) {
            row->addStretch();
        }
        QPushButton* button = MakeButton(dialog, wanted.ObjectName, wanted.Caption);
        if (look.ExactWidth) {
            button->setFixedWidth(ButtonWidthFor(button, look.Width));
        } else {
            button->setMinimumWidth(look.Width);
        }
        // Overrides what MakeButton set: beside an OK button, Enter presses whichever button of
        // the row has the focus, and OK otherwise.
        button->setAutoDefault(hasDefault);
        if (wanted.Role == ButtonRole::Ok) {
            button->setDefault(true);
        } else if (wanted.Role == ButtonRole::Cancel) {
            dialog->SetCancelButton(button);
        }
        row->addWidget(button);
        // The target list may be shorter than the entries; the buttons beyond it are still placed,
        // but not handed back.
        if (target != buttons.end()) {
            **target = button;
            ++target;
        }
    }
    return row;
}

// The caption is translated at the time of the call, so the translator must already be installed.
ButtonEntry OkButton(const char* objectName) {
    return {objectName, QCoreApplication::translate("Buttons", "OK"), ButtonRole::Ok};
}
ButtonEntry CancelButton(const char* objectName) {
    return {objectName, QCoreApplication::translate("Buttons", "Cancel"), ButtonRole::Cancel};
}
// ButtonRow wires nothing for this role or for Help; the caller connects the button it gets back.
ButtonEntry DefaultButton(const char* objectName) {
    return {objectName, QCoreApplication::translate("Buttons", "Default"), ButtonRole::Default};
}
ButtonEntry HelpButton(const char* objectName) {
    return {objectName, QCoreApplication::translate("Buttons", "&Help"), ButtonRole::Help};
}

// Widgets and layouts share only QObject as a base, hence the list's type. Whatever is not a
// widget is cast to a layout unchecked, so nothing else may be passed.
void AddParts(QBoxLayout* column, std::initializer_list<QObject*> parts) {
    for (QObject* part : parts) {
        if (auto* widget = qobject_cast<QWidget*>(part)) {
            column->addWidget(widget);
        } else {
            column->addLayout(static_cast<QLayout*>(part));
        }
    }
}

void FormColumn(FormDialog* dialog, std::initializer_list<QObject*> parts) {
    auto* layout = new QVBoxLayout(dialog);
    AddParts(layout, parts);
    // The dialog follows its layout's size hint and cannot be resized by the user; it also adapts
    // when a part later grows or shrinks.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The page has no parent until it is added to a notebook, which then owns it.
QWidget* NotebookPage(std::initializer_list<QObject*> parts) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    AddParts(layout, parts);
    layout->addStretch();
    return page;
}

// Only a reference to `lastPage` is kept, so the variable must outlive the notebook. No page can
// be opened here, as none has been added yet.
RememberedNotebook::RememberedNotebook(QWidget* parent, int& lastPage)
    : QTabWidget(parent), lastPage_(lastPage) {}

// Call it once the pages are in place: Qt ignores an index that has no page.
void RememberedNotebook::ShowLastPage() { setCurrentIndex(lastPage_); }

void RememberedNotebook::RememberPage() { lastPage_ = currentIndex(); }

}  // namespace kelvo::ui
