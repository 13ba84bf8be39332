// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cockpit Colors: each team's cockpit rim, mirror housings and front wing,
// shown on the cockpit picture. The dialog edits its own copy of the 42
// values; only OK writes them into the document.

#include <QListWidget>
#include <QPushButton>
#include <array>
#include <cstdint>

#include "artwork/recolorable_view.h"
#include "document/settings_document.h"
#include "ui/form_dialog.h"

namespace kelvo::artwork {

inline constexpr std::size_t CockpitPartCount = 3;
using CockpitColorCopy = std::array<std::uint8_t, TeamCount * CockpitPartCount>;

class TCockpitDlg : public ui::FormDialog {
    Q_OBJECT
public:
    TCockpitDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state);

    const CockpitColorCopy& Colors() const { return colors_; }
    std::size_t CurrentTeam() const { return currentTeam_; }

    QListWidget* TeamsLB;
    RecolorableView* View;
    PictureLabel* CockpitImg;
    // Part p's row: Label(p+1), Edit(p+1), ScrollBar(p+1), Image(p+1),
    // SpeedButton(p+1) (previous) and SpeedButton(p+4) (next).
    std::array<ColorRow*, CockpitPartCount> Rows{};
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* DefaultBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

public slots:
    void FormShow() override;
    void ListBox();
    void CockpitImgMouseDown(std::size_t part, Step step);
    void DefaultBtnClick();
    void OK();
    void Help();

private:
    void StoreTeam();
    void ShowTeam();

    SettingsDocument& doc_;
    WorkingState& state_;
    CockpitColorCopy colors_{};
    std::size_t currentTeam_ = 0;
};

}  // namespace kelvo::artwork
