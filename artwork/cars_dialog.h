// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cars dialog: the bitmap from which the Gp2jam Manager makes each
// team's car texture, one row per team with a button to choose the file and
// one to show it in the bitmap viewer. Paths keep their letter case. OK
// stores the 14 paths, refusing one longer than its field holds; Cancel and
// the close box leave the document as it was.

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <array>

#include "document/settings_document.h"
#include "ui/bindings.h"
#include "ui/form_dialog.h"

class QGroupBox;

namespace kelvo::artwork {

class TBitmapDlg;

inline constexpr const char* CarsHelpText = QT_TRANSLATE_NOOP(
    "kelvo::artwork::TJamsDlg",
    "If bitmap path is not specified, editor will try to find it in *.kvd or current directory.");
inline constexpr int CarsHelpHeight = 50;
inline constexpr int CarsHelpMemoHeight = 40;

class TJamsDlg : public ui::FormDialog {
    Q_OBJECT
public:
    TJamsDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state);

    // Label1..Label14 and Edit1..Edit14 at [team]; the choose buttons are
    // SpeedButton1..SpeedButton14, the show buttons SpeedButton16..SpeedButton29.
    std::array<QLabel*, TeamCount> Label{};
    std::array<QLineEdit*, TeamCount> Edit{};
    std::array<QToolButton*, TeamCount> ChooseButton{};
    std::array<QToolButton*, TeamCount> ShowButton{};
    QGroupBox* GroupBox1;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    QFileDialog* OpenDialog1;

    // The viewer while the dialog is open; nullptr before and after.
    TBitmapDlg* Viewer() const { return viewer_; }

    // The 14 paths.
    const ui::BindingTable& Bindings() const { return bindings_; }

public slots:
    void FormShow() override;
    void AssignBitmapClick(std::size_t team);
    void ShowBitmapClick(std::size_t team);
    void OK();
    void CancelBtnClick();
    void HelpBtnClick();

protected:
    void done(int result) override;

private:
    std::string EditPath(std::size_t team) const;

    SettingsDocument& doc_;
    WorkingState& state_;
    TBitmapDlg* viewer_ = nullptr;
    ui::BindingTable bindings_;
};

}  // namespace kelvo::artwork
