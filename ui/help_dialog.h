// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help pop-up: a borderless light-yellow note with the help text. A
// click anywhere on it, or Esc, closes it.

#include "ui/form_dialog.h"

class QFrame;
class QPlainTextEdit;

namespace kelvo::ui {

class THelpDlg : public FormDialog {
    Q_OBJECT
public:
    explicit THelpDlg(QWidget* owner);

    void SetHelp(const QString& text, int popupHeight, int memoHeight);

    QFrame* Panel1;
    QPlainTextEdit* Memo1;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int TextHeight() const;
};

// Shows the pop-up owned by owner with the text ("\r\n" breaks lines), the
// pop-up popupHeight and the text area memoHeight pixels high, or higher
// where the text needs more lines in the font in use, modally
// through the current Interaction, and destroys it when it closes.
void ShowHelp(QWidget* owner, const QString& text, int popupHeight, int memoHeight);

}  // namespace kelvo::ui
