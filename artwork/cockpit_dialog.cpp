// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/cockpit_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "document/defaults.h"
#include "pictures/game_pictures.h"
#include "ui/bindings.h"
#include "ui/form_builders.h"
#include "ui/help_dialog.h"
#include "ui/windows1252.h"

namespace kelvo::artwork {

namespace {

// Edits every team's cockpit colours in a flat copy of the document's values and writes them back
// on OK. Value p of team t sits at t * 3 + p, so team 2's mirrors are entry 7; CopyOf packs the
// document's sets in that order and SetsOf unpacks them. While a team is shown its values live in
// the three rows: ShowTeam fills the rows and the picture from the copy, and StoreTeam brings the
// rows back into it. StoreTeam must therefore run before the selection moves on and before the
// copy is saved.
CockpitColorCopy CopyOf(const std::array<CockpitColorSet, TeamCount>& colors) {
    CockpitColorCopy copy{};
    for (std::size_t t = 0; t < TeamCount; ++t) {
        copy[t * CockpitPartCount] = colors[t].Cockpit;
        copy[t * CockpitPartCount + 1] = colors[t].Mirrors;
        copy[t * CockpitPartCount + 2] = colors[t].Wing;
    }
    return copy;
}

// Undoes CopyOf, so that OK can compare and assign in the document's own form. The offsets must
// stay in step with CopyOf and with the order of the captions and part ranges.
std::array<CockpitColorSet, TeamCount> SetsOf(const CockpitColorCopy& copy) {
    std::array<CockpitColorSet, TeamCount> colors{};
    for (std::size_t t = 0; t < TeamCount; ++t) {
        colors[t] = {copy[t * CockpitPartCount], copy[t * CockpitPartCount + 1],
                     copy[t * CockpitPartCount + 2]};
    }
    return colors;
}

}  // namespace

// View is declared before CockpitImg and members are built in that order, so View->Picture can be
// read in the initialiser list.
TCockpitDlg::TCockpitDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state)
    : FormDialog(owner),
      TeamsLB(MakeTeamList(this)),
      View(new RecolorableView(this,
                               pictures::RecolorablePicture(
                                   BuiltInPicture(QStringLiteral("cockpit.bmp")),
                                   {pictures::CockpitParts.begin(), pictures::CockpitParts.end()}),
                               "CockpitImg")),
      CockpitImg(View->Picture),
      doc_(doc),
      state_(state) {
    setObjectName(QStringLiteral("TCockpitDlg"));
    setWindowTitle(tr("Cockpit Colors"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    const ColorRowNames names[CockpitPartCount] = {
        {"Label1", "Edit1", "ScrollBar1", "Image1", "SpeedButton1", "SpeedButton4"},
        {"Label2", "Edit2", "ScrollBar2", "Image2", "SpeedButton2", "SpeedButton5"},
        {"Label3", "Edit3", "ScrollBar3", "Image3", "SpeedButton3", "SpeedButton6"},
    };
    const QString captions[CockpitPartCount] = {tr("Cockpit"), tr("Mirrors"), tr("Wing")};
    auto* rows = new QGridLayout;
    for (std::size_t p = 0; p < CockpitPartCount; ++p) {
        const pictures::PartRange& range = pictures::CockpitParts[p];
        ColorRow* row =
            new ColorRow(this, names[p], captions[p], range.Shades(), range.LargestValue());
        Rows[p] = row;
        const int line = static_cast<int>(p);
        rows->addWidget(row->Caption, line, 0);
        rows->addWidget(row->Edit, line, 1);
        rows->addWidget(row->Bar, line, 2);
        rows->addWidget(row->Strip, line, 3, Qt::AlignLeft);
        rows->addWidget(row->Previous, line, 4);
        rows->addWidget(row->Next, line, 5);
        // p is captured by value because the loop variable is gone when the signal comes. A change
        // recolours the picture at once; colors_ learns of it when StoreTeam reads the row.
        connect(row, &ColorRow::ValueChanged, this,
                [this, p](int value) { View->Apply(p, static_cast<unsigned>(value)); });
    }
    rows->setColumnMinimumWidth(3, 80);
    rows->setColumnStretch(6, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(PicturePanel(this, CockpitImg, "Panel1"), 0, Qt::AlignLeft);
    right->addLayout(rows);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(TeamsLB, 0, Qt::AlignTop);
    top->addLayout(right);

    // ButtonRow fills in the four button pointers, which are null until then, so the tooltip and
    // the connections have to follow it.
    ui::FormColumn(this, {top, ui::ButtonRow(this,
                                             {ui::OkButton(), ui::CancelButton(),
                                              ui::DefaultButton(), ui::HelpButton("HelpBtn")},
                                             {&OKBtn, &CancelBtn, &DefaultBtn, &HelpBtn})});
    DefaultBtn->setToolTip(tr("Click here for original GP2 values."));

    connect(TeamsLB, &QListWidget::currentRowChanged, this, &TCockpitDlg::ListBox);
    connect(View, &RecolorableView::PartClicked, this, &TCockpitDlg::CockpitImgMouseDown);
    connect(OKBtn, &QPushButton::clicked, this, &TCockpitDlg::OK);
    connect(CancelBtn, &QPushButton::clicked, this, &TCockpitDlg::reject);
    connect(DefaultBtn, &QPushButton::clicked, this, &TCockpitDlg::DefaultBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TCockpitDlg::Help);
}

void TCockpitDlg::FormShow() {
    // Set before the list's row: if selecting row 0 fires ListBox, it finds the team unchanged and
    // returns, and StoreTeam cannot put the rows' old values into the fresh copy.
    currentTeam_ = 0;
    colors_ = CopyOf(doc_.CockpitColors);
    ShowTeamNames(TeamsLB, doc_);
    TeamsLB->setCurrentRow(0);
    // Called directly because ListBox does nothing for the team that is already current.
    ShowTeam();
}

// The bars hold what the user sees, a stored value above a part's largest
// already clamped; so a team that was shown is written back as shown.
void TCockpitDlg::StoreTeam() {
    for (std::size_t p = 0; p < CockpitPartCount; ++p) {
        colors_[currentTeam_ * CockpitPartCount + p] = static_cast<std::uint8_t>(Rows[p]->Value());
    }
}

void TCockpitDlg::ShowTeam() {
    for (std::size_t p = 0; p < CockpitPartCount; ++p) {
        const unsigned value = colors_[currentTeam_ * CockpitPartCount + p];
        Rows[p]->Show(value);
        View->Apply(p, value);
    }
}

void TCockpitDlg::ListBox() {
    const int row = TeamsLB->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) == currentTeam_) return;
    // Order matters: going from team 2 to team 5, the rows are stored in entries 6 to 8, and only
    // then does currentTeam_ move so that 15 to 17 are shown.
    StoreTeam();
    currentTeam_ = static_cast<std::size_t>(row);
    ShowTeam();
}

void TCockpitDlg::CockpitImgMouseDown(std::size_t part, Step step) { Rows[part]->StepValue(step); }

// Every team gets the game's values; the selected team stays selected.
void TCockpitDlg::DefaultBtnClick() {
    // The rows are reloaded without StoreTeam, which would put the selected team's old values over
    // the defaults. The document stays as it is until OK.
    colors_ = CopyOf(ui::NewDocument().CockpitColors);
    ShowTeam();
}

void TCockpitDlg::OK() {
    for (ColorRow* row : Rows) row->ShowPosition();
    StoreTeam();
    const std::array<CockpitColorSet, TeamCount> colors = SetsOf(colors_);
    // Compared before the assignment, while the document still holds the old colours, so that OK
    // without a change does not mark it modified.
    if (colors != doc_.CockpitColors) MarkModified(state_);
    doc_.CockpitColors = colors;
    accept();
}

void TCockpitDlg::Help() {
    ui::ShowHelp(this, ColorsHelp(), ColorsHelpHeight, ColorsHelpMemoHeight);
}

}  // namespace kelvo::artwork
