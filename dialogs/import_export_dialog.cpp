// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/import_export_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "game/import_export.h"
#include "ui/error_box_reporter.h"
#include "ui/form_builders.h"

namespace kelvo::dialogs {

namespace {

// Lets the user pick groups of settings from two game files and starts an import or export of
// them. FormShow loads the check marks from the working state and FormClose stores them back, both
// in the order given by ItemBoxes. Import and Export call FormClose first, because the game
// functions are handed the state and not the boxes. Closing the dialog goes through done, which
// stores the marks once more.
constexpr int ButtonWidth = 90;

}  // namespace

TImpExpDlg::TImpExpDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state)
    : FormDialog(owner),
      SavGB(ui::MakeGroupBox(this, "SavGB", QStringLiteral("f1gstate.sav"))),
      ExeGB(ui::MakeGroupBox(this, "ExeGB", QStringLiteral("gp2.exe"))),
      UseSavCB(ui::MakeCheckBox(this, "UseSavCB", tr("Use f1gstate.sav settings"))),
      UseExeCB(ui::MakeCheckBox(this, "UseExeCB", tr("Use gp2.exe settings"))),
      NamesCB(ui::MakeCheckBox(SavGB, "NamesCB", tr("Names, numbers, selected drivers"))),
      StandardOptionsCB(ui::MakeCheckBox(SavGB, "StandardOptionsCB", tr("Standard game options"))),
      ColorsCB(ui::MakeCheckBox(SavGB, "ColorsCB", tr("Cockpit colors"))),
      SetupsCB(ui::MakeCheckBox(SavGB, "SetupsCB", tr("Setups"))),
      CheckBox1(ui::MakeCheckBox(
          ExeGB, "CheckBox1", tr("Aditional game options (speed limit, damage, nosecones, etc.)"))),
      CheckBox3(ui::MakeCheckBox(ExeGB, "CheckBox3", tr("Pit crew colors"))),
      CheckBox4(ui::MakeCheckBox(ExeGB, "CheckBox4", tr("Driving aids"))),
      CheckBox5(ui::MakeCheckBox(ExeGB, "CheckBox5", tr("Number of laps"))),
      CheckBox6(ui::MakeCheckBox(ExeGB, "CheckBox6", tr("Pitlane order"))),
      CheckBox2(ui::MakeCheckBox(ExeGB, "CheckBox2", tr("Teams and drivers performance"))),
      doc_(doc),
      state_(state) {
    setObjectName(QStringLiteral("TImpExpDlg"));
    setWindowTitle(tr("Importing and Exporting"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Must come before the connections below: the three button pointers are null until the button
    // row in here fills them.
    BuildLayout();
    // Both file boxes share one slot, which reads the two of them afresh and so need not know
    // which was clicked.
    connect(UseSavCB, &QCheckBox::clicked, this, &TImpExpDlg::UseExeCBClick);
    connect(UseExeCB, &QCheckBox::clicked, this, &TImpExpDlg::UseExeCBClick);
    connect(BitBtn3, &QPushButton::clicked, this, &TImpExpDlg::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TImpExpDlg::reject);
    connect(BitBtn2, &QPushButton::clicked, this, &TImpExpDlg::BitBtn2Click);
}

void TImpExpDlg::BuildLayout() {
    auto* sav = new QVBoxLayout(SavGB);
    sav->setSpacing(2);
    for (QCheckBox* box : {NamesCB, StandardOptionsCB, ColorsCB, SetupsCB}) {
        sav->addWidget(box);
    }
    auto* exe = new QVBoxLayout(ExeGB);
    exe->setSpacing(2);
    for (QCheckBox* box : {CheckBox1, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox2}) {
        exe->addWidget(box);
    }
    auto* use = new QHBoxLayout;
    use->addWidget(UseSavCB);
    use->addStretch();
    use->addWidget(UseExeCB);
    // No default button: Enter would replace the document by the game's.
    // "&Close" is the Escape button; it and the close box reject the dialog.
    QHBoxLayout* buttons =
        ui::ButtonRow(this,
                      {{"BitBtn3", tr("&Import"), ui::ButtonRole::Plain},
                       {"BitBtn1", tr("&Close"), ui::ButtonRole::Cancel},
                       {"BitBtn2", tr("&Export"), ui::ButtonRole::Plain}},
                      {&BitBtn3, &BitBtn1, &BitBtn2}, {.Width = ButtonWidth, .Spread = true});
    ui::FormColumn(this, {SavGB, ExeGB, use, buttons},
                   {.Margins = QMargins(8, 8, 8, 8), .Spacing = 6});
}

std::array<QCheckBox*, 12> TImpExpDlg::ItemBoxes() const {
    // Items 7..12 follow the boxes' order on screen, not their numbers.
    return {UseSavCB,  UseExeCB,  NamesCB,   StandardOptionsCB, ColorsCB,  SetupsCB,
            CheckBox1, CheckBox3, CheckBox4, CheckBox5,         CheckBox6, CheckBox2};
}

void TImpExpDlg::FormShow() {
    const auto boxes = ItemBoxes();
    // Flags is indexed by the position in ItemBoxes, so reordering that list would give stored
    // choices to other boxes. A nonzero flag shows as checked and goes back as 1: a 5 read here
    // becomes 1 in FormClose.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->setChecked(state_.ImpExpSelection.Flags[i] != 0);
    }
    // setChecked does not emit clicked, so the groups would keep their old enabled state without
    // this call.
    UseExeCBClick();
}

void TImpExpDlg::UseExeCBClick() {
    // Greying out a box leaves its check mark alone. With UseSavCB off and NamesCB on, FormClose
    // stores 0 in Flags[0] and still 1 in Flags[2], so the choice returns when the file is
    // switched on again.
    for (QCheckBox* box : {NamesCB, StandardOptionsCB, ColorsCB, SetupsCB}) {
        box->setEnabled(UseSavCB->isChecked());
    }
    for (QCheckBox* box : {CheckBox1, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox2}) {
        box->setEnabled(UseExeCB->isChecked());
    }
}

void TImpExpDlg::FormClose() {
    const auto boxes = ItemBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        state_.ImpExpSelection.Flags[i] = boxes[i]->isChecked() ? 1 : 0;
    }
}

void TImpExpDlg::BitBtn3Click() {
    // The import works from the state, so marks changed since FormShow must be stored before it
    // starts.
    FormClose();
    ui::ErrorBoxReporter reporter(this);
    game::ImportSelected(doc_, state_, reporter);
    // Ends in done, which writes the boxes to ImpExpSelection again, replacing whatever the import
    // may have put there.
    accept();
}

void TImpExpDlg::BitBtn2Click() {
    // As for the import, the current marks must reach the state before the export is given it.
    FormClose();
    ui::ErrorBoxReporter reporter(this);
    game::ExportSelected(doc_, state_, reporter);
    accept();
}

void TImpExpDlg::done(int result) {
    // accept and reject both end here in Qt, so one call covers the ways of closing. It comes
    // before the base call, which hides the dialog and emits its closing signals, so code reacting
    // to those finds the new selection.
    FormClose();
    FormDialog::done(result);
}

}  // namespace kelvo::dialogs
