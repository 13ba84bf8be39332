// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/driving_aids_dialog.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "ui/form_builders.h"
#include "ui/help_dialog.h"

namespace kelvo::dialogs {

// Edits which driving aids are on at which difficulty level, through a grid of check boxes bound
// to number fields of the settings document. The constructor makes the boxes, binds them through
// AidBox, lays them out and connects the buttons. FormShow fills the boxes from the document and
// Default fills them from a new one. OK hands them to the binding table's Accept and closes the
// dialog if that succeeds.
TAidsDlg::TAidsDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state)
    : FormDialog(owner),
      CheckBox(ui::MakeNumbered<QCheckBox, CheckBoxCount>(this, "CheckBox")),
      doc_(doc),
      state_(state) {
    setObjectName(QStringLiteral("TAidsDlg"));
    setWindowTitle(tr("Driving Aids"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    for (std::size_t level = 0; level < AidLevelCount; ++level) {
        for (std::size_t aid = 0; aid < AidCount; ++aid) {
            // Box and field take level and aid in the same order. Level 2, aid 3 pairs CheckBox[7
            // * 2 + 3], the box named CheckBox18, with field indexes 2 and 3.
            bindings_.Add(
                ui::CheckBinding{AidBox(level, aid), ui::NumberFieldOf("DrivingAids", level, aid)});
        }
    }
    const QStringList levels = {tr("Rookie"), tr("Amateur"), tr("Semi Pro"), tr("Pro"), tr("Ace")};
    const QStringList aids = {tr("Auto-breaking"),  tr("Automatic gearbox"), tr("Spining help"),
                              tr("Indestructable"), tr("Best line"),         tr("Gear help"),
                              tr("Throttle help")};
    auto* grid = ui::Make<QGroupBox>(this, "GroupBox1");
    // Rows are aids and columns are levels, so the arguments swap: row 3, column 2 asks for
    // AidBox(2, 3).
    grid->setLayout(ui::CaptionedGrid(levels, aids, [this](int row, int column) {
        return AidBox(static_cast<std::size_t>(column), static_cast<std::size_t>(row));
    }));

    // Fills the four button pointers, which are null until here, so the connections must follow.
    ui::FormColumn(this, {grid, ui::ButtonRow(this,
                                              {ui::OkButton(), ui::CancelButton(),
                                               ui::DefaultButton(), ui::HelpButton()},
                                              {&OKBtn, &CancelBtn, &DefaultBtn, &BitBtn1})});

    connect(OKBtn, &QPushButton::clicked, this, &TAidsDlg::OK);
    connect(CancelBtn, &QPushButton::clicked, this, &TAidsDlg::reject);
    connect(DefaultBtn, &QPushButton::clicked, this, &TAidsDlg::Default);
    connect(BitBtn1, &QPushButton::clicked, this, &TAidsDlg::Help);
}

QCheckBox* TAidsDlg::AidBox(std::size_t level, std::size_t aid) const {
    return CheckBox[AidCount * level + aid];
}

void TAidsDlg::FormShow() { bindings_.Show(doc_); }

// A new document holds the game's aids, one mask per level.
void TAidsDlg::Default() { bindings_.Show(ui::NewDocument()); }

void TAidsDlg::OK() {
    if (bindings_.Accept(this, doc_, state_)) {
        accept();
    }
}

void TAidsDlg::Help() { ui::ShowHelp(this, tr(AidsHelpText), AidsHelpHeight, AidsHelpMemoHeight); }

}  // namespace kelvo::dialogs
