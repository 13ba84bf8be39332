// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Names dialog: team, engine and driver names, car numbers and the
// selected drivers. It writes the document itself on OK; Cancel and the
// close box leave the document untouched.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "dialogs/names_logic.h"
#include "document/settings_document.h"
#include "ui/bindings.h"
#include "ui/form_builders.h"
#include "ui/form_dialog.h"

namespace kelvo::dialogs {

class TNamesDlg : public ui::FormDialog {
    Q_OBJECT
public:
    static constexpr std::size_t EditCount = 84;
    static constexpr std::size_t CheckBoxCount = 28;
    static constexpr std::size_t LabelCount = 28;
    static constexpr int TeamsPage = 0;
    static constexpr int DriversPage = 1;

    TNamesDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state);

    // The page shown when the dialog was last closed with OK or Cancel; it
    // lasts for the run of the program.
    static int LastNamesPage;

    // Edit1..Edit84, CheckBox1..CheckBox28 and Label1..Label28 at [n - 1].
    std::array<QLineEdit*, EditCount> Edit{};
    std::array<QCheckBox*, CheckBoxCount> CheckBox{};
    std::array<QLabel*, LabelCount> Label{};
    ui::RememberedNotebook* TabbedNotebook1;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* BitBtn1 = nullptr;

    // The names, selected flags and car numbers; the numbers are distinct
    // by a rule of the dialog's own.
    const ui::BindingTable& Bindings() const { return bindings_; }

    // The controls by what they hold: team slot 0..13, driver slot 0..27.
    QLineEdit* TeamNameEdit(std::size_t team) const;
    QLineEdit* EngineNameEdit(std::size_t team) const;
    QLineEdit* DriverNumberEdit(std::size_t driver) const;
    QLineEdit* DriverNameEdit(std::size_t driver) const;
    QCheckBox* DriverSelectedBox(std::size_t driver) const;
    QLabel* DriverTeamLabel(std::size_t team) const;

public slots:
    void FormShow() override;
    void TabbedNotebook1Change(int newPage);
    void OKBtnClick();
    void CancelBtnClick();
    void Help();

private:
    QWidget* BuildTeamsPage();
    QWidget* BuildDriversPage();
    void BuildBindings();
    bool NumbersDistinct();
    void Reveal(QLineEdit* edit);
    // The Drivers page names each row by its team, or by a stand-in.
    void ShowDriverTeams();

    SettingsDocument& doc_;
    WorkingState& state_;
    ui::BindingTable bindings_;
};

}  // namespace kelvo::dialogs
