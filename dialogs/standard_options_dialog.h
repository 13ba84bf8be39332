// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Standard Options dialog: the game's ordinary options on three
// notebook pages. Numbers are held by scroll bars with edits beside them;
// lists, check boxes and texts are bound to their fields by one table. OK
// writes the document; Cancel writes nothing. Both remember the page.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <array>

#include "document/settings_document.h"
#include "ui/bindings.h"
#include "ui/form_builders.h"
#include "ui/form_dialog.h"

namespace kelvo::dialogs {

class TOptionsDlg : public ui::FormDialog {
    Q_OBJECT
public:
    static constexpr int DrivingPage = 0;
    static constexpr int AdvancedMusicPage = 1;
    static constexpr int LinkPrinterFailuresPage = 2;

    TOptionsDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state);

    // The page shown when the dialog was last closed with OK or Cancel.
    static int LastOptionsPage;

    const ui::BindingTable& Bindings() const { return bindings_; }

    ui::RememberedNotebook* TabbedNotebook1;
    QComboBox* QRTrackCB;
    QScrollBar* QRPositionSB;
    QLineEdit* QRPositionEB;
    QScrollBar* QRLengthSB;
    QLineEdit* QRLengthEB;
    QScrollBar* PLengthSB;
    QLineEdit* PLengthEB;
    QScrollBar* QLengthSB;
    QLineEdit* QLengthEB;
    QScrollBar* RLengthSB;
    QLineEdit* RLengthEB;
    QComboBox* PitStrategyCB;
    QCheckBox* StartStrategyCB;
    QScrollBar* NoTurnsSB;
    QLineEdit* NoTurnsEB;
    QComboBox* OppStandardCB;
    QComboBox* OppSpreadCB;
    QComboBox* PlayerOnlyCB;
    QComboBox* ShowDistCB;
    QComboBox* DateFormatCB;
    QComboBox* HDDSwapCB;
    QComboBox* BIOSPaletteCB;
    QComboBox* MouseSpeedCB;
    QComboBox* JoyMenusCB;
    QScrollBar* MenuDelaySB;
    QLineEdit* MenuDelayEB;
    QScrollBar* FadeSpeedSB;
    QLineEdit* FadeSpeedEB;
    QScrollBar* Music1SB;
    QLineEdit* Music1EB;
    QScrollBar* ScrollBar1;
    QLineEdit* Edit3;
    QScrollBar* ScrollBar2;
    QLineEdit* Edit4;
    QScrollBar* ScrollBar3;
    QLineEdit* Edit5;
    QScrollBar* ScrollBar4;
    QLineEdit* Edit6;
    QComboBox* LinkTypeCB;
    QComboBox* ModemLinkCB;
    QComboBox* DialUsingCB;
    QComboBox* DirectLinkCB;
    QComboBox* CommPortCB;
    QComboBox* BaudRateCB;
    QLineEdit* DialNumberEB;
    QLineEdit* InitStringEB;
    QComboBox* PrinterTypeCB;
    QComboBox* PrinterPortCB;
    QComboBox* SendEndCB;
    QComboBox* SendFeedCB;
    // CheckBox1..CheckBox8 at [n - 1]: bits 0..7 of the car realism set.
    std::array<QCheckBox*, 8> CheckBox{};
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

public slots:
    void FormShow() override;
    void OK();
    void CancelBtnClick();

private:
    void BuildBindings();
    QWidget* BuildDrivingPage();
    QWidget* BuildAdvancedMusicPage();
    QWidget* BuildLinkPrinterFailuresPage();
    // A labelled edit-and-bar row: the edit, the bar and the unit's label.
    ui::LabelledRow PairRow(const QString& caption, QLineEdit* edit, QScrollBar* bar,
                            const QString& unit = {});

    SettingsDocument& doc_;
    WorkingState& state_;
    ui::BindingTable bindings_;
};

}  // namespace kelvo::dialogs
