// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog "Importing and Exporting": which files and groups Import and
// Export touch. The choice is kept in ImpExpSelection whenever the dialog
// closes, however it closes.

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <array>

#include "document/settings_document.h"
#include "ui/form_dialog.h"

namespace kelvo::dialogs {

class TImpExpDlg : public ui::FormDialog {
    Q_OBJECT
public:
    TImpExpDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state);

    QGroupBox* SavGB;
    QGroupBox* ExeGB;
    QCheckBox* UseSavCB;
    QCheckBox* UseExeCB;
    QCheckBox* NamesCB;
    QCheckBox* StandardOptionsCB;
    QCheckBox* ColorsCB;
    QCheckBox* SetupsCB;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox4;
    QCheckBox* CheckBox5;
    QCheckBox* CheckBox6;
    QCheckBox* CheckBox2;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

    // The check box of selection items 1..12, at [item - 1].
    std::array<QCheckBox*, 12> ItemBoxes() const;

public slots:
    void FormShow() override;
    void UseExeCBClick();
    void BitBtn3Click();
    void BitBtn2Click();
    void FormClose();

    void done(int result) override;

private:
    void BuildLayout();

    SettingsDocument& doc_;
    WorkingState& state_;
};

}  // namespace kelvo::dialogs
