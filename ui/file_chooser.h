#pragma once
// A file chooser whose name field may hold a pattern, as the program's open
// and save choosers preset it ("*.kvd;*.kvt"). Accepting while the field
// still holds a pattern is no choice of a file: the chooser stays open
// instead of returning a path named after the pattern.

#include <QFileDialog>

namespace kelvo::ui {

class PatternFileDialog : public QFileDialog {
    Q_OBJECT
public:
    using QFileDialog::QFileDialog;

    static bool IsPattern(const QString& fileName);

protected:
    void accept() override;
};

}  // namespace kelvo::ui
