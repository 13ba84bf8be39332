#pragma once
// The base of every modal form of the program: it is centred on the screen
// when it appears and then runs the form's FormShow, which copies the
// document into the controls.

#include <QDialog>

namespace kelvo::ui {

class FormDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

public slots:
    virtual void FormShow() {}

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace kelvo::ui
