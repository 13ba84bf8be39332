// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The nosecones dialog: the teams whose cars have a high nosecone, one check
// box per team in two columns of seven. A check box stores 1 or 0, so a
// stored 2 shows checked and becomes 1 on OK, which is a change.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "document/settings_document.h"
#include "ui/bindings.h"
#include "ui/form_dialog.h"

namespace kelvo::artwork {

class TCarNosesDlg : public ui::FormDialog {
    Q_OBJECT
public:
    TCarNosesDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state);

    const ui::BindingTable& Bindings() const { return bindings_; }

    // Label1..Label14 and CheckBox1..CheckBox14 at [team].
    std::array<QLabel*, TeamCount> Label{};
    std::array<QCheckBox*, TeamCount> CheckBox{};
    QLabel* Label15;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

public slots:
    void FormShow() override;
    void OKBtnClick();

private:
    SettingsDocument& doc_;
    WorkingState& state_;
    ui::BindingTable bindings_;
};

}  // namespace kelvo::artwork
