// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The race laps dialog: the laps of a full-length race on each of the 16
// tracks, with a calculator that scales every edit by a percentage. OK
// checks the range and writes the document; Default only refills the edits.

#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <optional>

#include "document/settings_document.h"
#include "ui/bindings.h"
#include "ui/form_dialog.h"

namespace kelvo::dialogs {

inline constexpr int FewestLaps = 3;
inline constexpr int MostLaps = 127;
inline constexpr const char* LapsRangeMessage =
    QT_TRANSLATE_NOOP("kelvo::dialogs::TRaceLapsDlg", "All values must be between 3-127");

// Laps scaled by a percentage: p x v / 100 to the nearest integer, a half
// going to the even neighbour, p taken as a signed 16-bit number.
long long ScaledLaps(int percent, int laps);
// 128 and more become 127, below 3 becomes 3.
int LapsInRange(long long laps);

class TRaceLapsDlg : public ui::FormDialog {
    Q_OBJECT
public:
    TRaceLapsDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state);

    const ui::BindingTable& Bindings() const { return bindings_; }

    // Edit1..Edit16 at [n - 1], one per track in season order.
    std::array<QLineEdit*, RaceCount> Edit{};
    QLineEdit* CalculateEB;
    QPushButton* CalulateBtn;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* DefaultBtn = nullptr;

public slots:
    void FormShow() override;
    void Default();
    void Calulate();
    void OK();

private:
    SettingsDocument& doc_;
    WorkingState& state_;
    ui::BindingTable bindings_;
};

}  // namespace kelvo::dialogs
