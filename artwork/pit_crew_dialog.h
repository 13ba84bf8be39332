// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pit Crew Colors: each team's colours of the sixteen body parts of its pit
// crew, shown on a picture of two mechanics. One edit and scroll bar hold
// the value of the current team's current part; clicking a part on the
// picture selects it and steps its colour. The dialog edits its own copy of
// the 224 values; only OK writes them into the document.

#include <QButtonGroup>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cstdint>

#include "artwork/recolorable_view.h"
#include "document/settings_document.h"
#include "ui/form_dialog.h"

namespace kelvo::artwork {

using PitCrewColorCopy = std::array<std::uint8_t, TeamCount * PitCrewPartCount>;

inline constexpr const char* PitCrewPartNames[PitCrewPartCount] = {
    QT_TRANSLATE_NOOP("kelvo::artwork::TPitCrewDlg", "Equip. edge"),
    QT_TRANSLATE_NOOP("kelvo::artwork::TPitCrewDlg", "Equipment"),
    QT_TRANSLATE_NOOP("kelvo::artwork::TPitCrewDlg", "Shoes"),
    QT_TRANSLATE_NOOP("kelvo::artwork::TPitCrewDlg", "Trousers"),
    QT_TRANSLATE_NOOP("kelvo::artwork::TPitCrewDlg", "Wide stripe"),
    QT_TRANSLATE_NOOP("kelvo::artwork::TPitCrewDlg", "Tight stripe"),
    QT_TRANSLATE_NOOP("kelvo::artwork::TPitCrewDlg", "Left chest"),
    QT_TRANSLATE_NOOP("kelvo::artwork::TPitCrewDlg", "Right chest"),
    QT_TRANSLATE_NOOP("kelvo::artwork::TPitCrewDlg", "Shoulders"),
    QT_TRANSLATE_NOOP("kelvo::artwork::TPitCrewDlg", "Right arm"),
    QT_TRANSLATE_NOOP("kelvo::artwork::TPitCrewDlg", "Right forearm"),
    QT_TRANSLATE_NOOP("kelvo::artwork::TPitCrewDlg", "Left arm"),
    QT_TRANSLATE_NOOP("kelvo::artwork::TPitCrewDlg", "Left forearm"),
    QT_TRANSLATE_NOOP("kelvo::artwork::TPitCrewDlg", "Gloves"),
    QT_TRANSLATE_NOOP("kelvo::artwork::TPitCrewDlg", "Face mask"),
    QT_TRANSLATE_NOOP("kelvo::artwork::TPitCrewDlg", "Team sign"),
};

class TPitCrewDlg : public ui::FormDialog {
    Q_OBJECT
public:
    TPitCrewDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state);

    const PitCrewColorCopy& Colors() const { return colors_; }
    std::size_t CurrentTeam() const { return currentTeam_; }
    std::size_t CurrentPart() const { return currentPart_; }
    QRadioButton* PartButton(std::size_t part) const { return parts_[part]; }

    QListWidget* TeamsLB;
    QGroupBox* BodyPartsRG;
    RecolorableView* View;
    PictureLabel* CrewImg;
    ColorRow* Row;
    QLineEdit* ColorEB;
    QScrollBar* ColorSB;
    QLabel* ColorImg;
    QToolButton* Previous;
    QToolButton* Next;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* DefaultBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

public slots:
    void FormShow() override;
    void ListBox();
    void BodyPartsRGClick(int part);
    void CrewImgMouseDown(std::size_t part, Step step);
    void DefaultBtnClick();
    void OK();
    void Help();

private:
    void SaveCurrentValue();
    void ShowCurrentValue();
    void ShowTeamPicture();
    void SelectPart(std::size_t part);

    SettingsDocument& doc_;
    WorkingState& state_;
    QButtonGroup* partGroup_;
    std::array<QRadioButton*, PitCrewPartCount> parts_{};
    PitCrewColorCopy colors_{};
    std::size_t currentTeam_ = 0;
    std::size_t currentPart_ = 0;
};

}  // namespace kelvo::artwork
