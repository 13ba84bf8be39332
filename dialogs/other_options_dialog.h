// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Other Options dialog: pit lane speed limit, damage, the player's power
// and the car weights, each held by a scroll bar with an edit beside it, and
// five switches. OK writes the document; Cancel and Default do not.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <array>

#include "document/settings_document.h"
#include "ui/bindings.h"
#include "ui/form_dialog.h"

namespace kelvo::dialogs {

class TOptions2Dlg : public ui::FormDialog {
    Q_OBJECT
public:
    TOptions2Dlg(QWidget* owner, SettingsDocument& doc, WorkingState& state);

    QScrollBar* SpeedLimitSB;
    QLineEdit* SpeedLimitEB;
    QLabel* SpeedLimitL;
    QCheckBox* NoSpeedLimitCB;
    QScrollBar* HitingWallSB;
    QLineEdit* HitingWallEB;
    QScrollBar* HitingCarSB;
    QLineEdit* HitingCarEB;
    QScrollBar* PlayersRaceBhpSB;
    QLineEdit* PlayersRaceBhpEB;
    QScrollBar* PlayersQualBhpSB;
    QLineEdit* PlayersQualBhpEB;
    QScrollBar* CarWeightSB;
    QLineEdit* CarWeightEB;
    QLabel* CarWeightL;
    QScrollBar* CCarWeightSB;
    QLineEdit* CCarWeightEB;
    QLabel* CCarWeightL;
    QCheckBox* SaveRecordsCB;
    QCheckBox* Number0CB;
    QCheckBox* CCFuelCB;
    QCheckBox* RndPowerCB;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* OrigBtn = nullptr;

    const ui::BindingTable& Bindings() const { return bindings_; }

public slots:
    void FormShow() override;
    void Change();
    void sClick();
    void Default();
    void OK();

private:
    void BuildLayout();
    void ShowDocument(const SettingsDocument& values);
    // "= 80 kph" beside 50 mph, "= 596 kg" beside 1313 lb.
    QString SpeedLabel(int mph) const;
    QString WeightLabel(int pounds) const;
    void ShowUnitLabels();
    void ShowUnitLabel(const QLineEdit* edit);
    void SetSpeedLimitEnabled(bool enabled);

    SettingsDocument& doc_;
    WorkingState& state_;
    ui::BindingTable bindings_;
};

}  // namespace kelvo::dialogs
