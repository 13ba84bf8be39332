// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of every modal form of the program: it is centred on the screen
// when it appears and then runs the form's FormShow, which copies the
// document into the controls. A form may name its cancel button, which Esc
// then presses, so that Esc runs the button's handler as a click would.

#include <QDialog>
#include <QPointer>

class QAbstractButton;

namespace kelvo::ui {

class FormDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    void SetCancelButton(QAbstractButton* button);

public slots:
    virtual void FormShow() {}

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QAbstractButton> cancelButton_;
};

}  // namespace kelvo::ui
