// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_dialog.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>

#include "ui/accessible_names.h"
#include "ui/form_style.h"
#include "ui/interaction.h"

namespace kelvo::ui {

namespace {

constexpr int PopupWidth = 236;
constexpr int MemoWidth = 225;
constexpr int MemoMargin = 5;
const QColor NoteColour(255, 255, 128);
const QColor TextAreaColour(255, 255, 224);

void Paint(QWidget* widget, const QColor& background) {
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, background);
        palette.setColor(group, QPalette::Base, background);
        // The text area is disabled so that clicks fall through; its text
        // stays black to be read.
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::WindowText, Qt::black);
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace

THelpDlg::THelpDlg(QWidget* owner)
    : FormDialog(owner, Qt::Dialog | Qt::FramelessWindowHint),
      Panel1(new QFrame(this)),
      Memo1(new QPlainTextEdit(Panel1)) {
    setObjectName(QStringLiteral("THelpDlg"));
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Paint(this, NoteColour);
    Paint(Panel1, NoteColour);
    Paint(Memo1, TextAreaColour);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Panel1->setLineWidth(1);
    Memo1->setFrameStyle(QFrame::NoFrame);
    Memo1->setReadOnly(true);
    NameForReaders(Memo1, tr("Help"));
    Memo1->setEnabled(false);
    Memo1->setFont(SansFont(8));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Clicks on the panel and the text go to the pop-up itself, which closes.
    Panel1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Memo1->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetHelp(QString(), 80, 70);
}

void THelpDlg::SetHelp(const QString& text, int popupHeight, int memoHeight) {
    Memo1->setPlainText(WithPlainLineBreaks(text));
    // The heights are the least the note takes; a text that wraps to more
    // lines in the font in use makes it taller, never cut.
    const int fitted = std::max(memoHeight, TextHeight());
    const int height = popupHeight + fitted - memoHeight;
    setFixedSize(PopupWidth, height);
    Panel1->setGeometry(0, 0, PopupWidth, height);
    Memo1->setGeometry(MemoMargin, MemoMargin, MemoWidth, fitted);
}

// The height the text area needs for every line of its text, wrapped as it
// wraps it, inside the document's margins.
int THelpDlg::TextHeight() const {
    const int margin = qCeil(Memo1->document()->documentMargin());
    const int width = MemoWidth - 2 * margin - 2 * Memo1->frameWidth();
    qreal lines = 0;
    for (const QString& paragraph : Memo1->toPlainText().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, Memo1->font());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines += line.height();
        }
        layout.endLayout();
    }
    // The text area keeps a pixel below the last line.
    return qCeil(lines) + 2 * margin + 2 * Memo1->frameWidth() + 1;
}

void THelpDlg::mousePressEvent(QMouseEvent* event) {
    event->accept();
    reject();
}

void ShowHelp(QWidget* owner, const QString& text, int popupHeight, int memoHeight) {
    THelpDlg popup(owner);
    popup.SetHelp(text, popupHeight, memoHeight);
    CurrentInteraction().RunDialog(popup);
}

}  // namespace kelvo::ui
