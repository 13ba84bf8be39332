// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/nosecones_dialog.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "ui/form_builders.h"
#include "ui/windows1252.h"

namespace kelvo::artwork {

namespace {
constexpr std::size_t TeamsPerColumn = 7;
}

TCarNosesDlg::TCarNosesDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state)
    : FormDialog(owner),
      Label(ui::MakeNumbered<QLabel, TeamCount>(this, "Label")),
      CheckBox(ui::MakeNumbered<QCheckBox, TeamCount>(this, "CheckBox")),
      Label15(ui::MakeLabel(this, "Label15", tr("( select teams with high nosecones )"))),
      doc_(doc),
      state_(state) {
    setObjectName(QStringLiteral("TCarNosesDlg"));
    setWindowTitle(tr("Nosecones"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    for (std::size_t team = 0; team < TeamCount; ++team) {
        bindings_.Add(ui::CheckBinding{CheckBox[team], ui::NumberFieldOf("HighNose", team)});
        const int row = static_cast<int>(team % TeamsPerColumn);
        // Teams run downwards, and each block of seven takes three grid columns: caption, box and
        // gap. Team index 9 gets row 2 and column 3.
        const int column = static_cast<int>(team / TeamsPerColumn) * 3;
        Label[team]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label[team]->setMinimumWidth(110);
        Label[team]->setBuddy(CheckBox[team]);
        grid->addWidget(Label[team], row, column);
        grid->addWidget(CheckBox[team], row, column + 1);
    }
    // Grid column 2 holds no widget; its minimum width keeps the first block's boxes apart from
    // the second block's captions.
    grid->setColumnMinimumWidth(2, 24);
    Label15->setAlignment(Qt::AlignCenter);

    ui::FormColumn(
        this, {grid, Label15,
               ui::ButtonRow(this, {ui::OkButton(), ui::CancelButton()}, {&OKBtn, &CancelBtn})});

    connect(OKBtn, &QPushButton::clicked, this, &TCarNosesDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TCarNosesDlg::reject);
}

void TCarNosesDlg::FormShow() {
    for (std::size_t team = 0; team < TeamCount; ++team) {
        // Read here and not in the constructor, so that each showing has the document's current
        // names.
        Label[team]->setText(ui::FromWindows1252(doc_.TeamNames[team].Text()));
    }
    bindings_.Show(doc_);
}

void TCarNosesDlg::OKBtnClick() {
    // When Accept returns false the dialog stays open.
    if (bindings_.Accept(this, doc_, state_)) {
        accept();
    }
}

}  // namespace kelvo::artwork
