// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/pit_crew_dialog.h"

#include <QFrame>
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

// Edits the crew colours of all teams in colors_, a flat copy indexed by team * PitCrewPartCount +
// part. The current pair's value lives in the bar until SaveCurrentValue puts it into the copy, so
// a change of team or part has to save first, then move the index, then show the new value. The
// row's ValueChanged recolours the current part on the picture, and a click on the picture comes
// back as PartClicked. OK turns the copy into per-team tables again and compares them with the
// document's.
constexpr int PartRows = 8;
// One bar serves all parts: the largest value of 16 shades.
constexpr int LargestCrewValue = 240;
constexpr int CrewShades = 16;

// Lays the teams' tables end to end: with 16 parts, team 2, part 3 lands at 2 * 16 + 3 = 35.
PitCrewColorCopy CopyOf(
    const std::array<std::array<std::uint8_t, PitCrewPartCount>, TeamCount>& colors) {
    PitCrewColorCopy copy{};
    for (std::size_t t = 0; t < TeamCount; ++t) {
        std::copy(colors[t].begin(), colors[t].end(),
                  copy.begin() + static_cast<std::ptrdiff_t>(t * PitCrewPartCount));
    }
    return copy;
}

// The inverse of CopyOf, giving the document's own layout so that OK can compare and assign it
// directly.
std::array<std::array<std::uint8_t, PitCrewPartCount>, TeamCount> TablesOf(
    const PitCrewColorCopy& copy) {
    std::array<std::array<std::uint8_t, PitCrewPartCount>, TeamCount> colors{};
    for (std::size_t t = 0; t < TeamCount; ++t) {
        std::copy_n(copy.begin() + static_cast<std::ptrdiff_t>(t * PitCrewPartCount),
                    PitCrewPartCount, colors[t].begin());
    }
    return colors;
}

}  // namespace

// CrewImg is read from View, and the edit, bar, strip and arrows from Row. Members are initialised
// in the order the class declares them, so View and Row must stay declared before these pointers.
TPitCrewDlg::TPitCrewDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state)
    : FormDialog(owner),
      TeamsLB(MakeTeamList(this)),
      BodyPartsRG(ui::MakeGroupBox(this, "BodyPartsRG", tr("Body parts"))),
      View(new RecolorableView(this,
                               pictures::RecolorablePicture(
                                   BuiltInPicture(QStringLiteral("pit_crew.bmp")),
                                   {pictures::PitCrewParts.begin(), pictures::PitCrewParts.end()}),
                               "CrewImg")),
      CrewImg(View->Picture),
      Row(new ColorRow(this, {nullptr, "ColorEB", "ColorSB", "ColorImg", "Previous", "Next"},
                       QString(), CrewShades, LargestCrewValue)),
      ColorEB(Row->Edit),
      ColorSB(Row->Bar),
      ColorImg(Row->Strip),
      Previous(Row->Previous),
      Next(Row->Next),
      doc_(doc),
      state_(state),
      partGroup_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("TPitCrewDlg"));
    setWindowTitle(tr("Pit Crew Colors"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Two columns, filled top to bottom.
    auto* partGrid = new QGridLayout(BodyPartsRG);
    partGrid->setVerticalSpacing(2);
    for (std::size_t p = 0; p < PitCrewPartCount; ++p) {
        parts_[p] = new QRadioButton(tr(PitCrewPartNames[p]), BodyPartsRG);
        // The button's id is the part's index, which idClicked hands to BodyPartsRGClick.
        partGroup_->addButton(parts_[p], static_cast<int>(p));
        // Part 10 goes to row 2 of the second column.
        partGrid->addWidget(parts_[p], static_cast<int>(p) % PartRows,
                            static_cast<int>(p) / PartRows);
    }
    parts_[0]->setChecked(true);

    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(ColorEB);
    valueRow->addWidget(ColorSB);
    valueRow->addWidget(ColorImg);
    valueRow->addWidget(Previous);
    valueRow->addWidget(Next);
    valueRow->addStretch();

    QFrame* panel = PicturePanel(this, CrewImg, "Panel1");

    auto* right = new QVBoxLayout;
    right->addWidget(BodyPartsRG);
    right->addLayout(valueRow);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(TeamsLB, 0, Qt::AlignTop);
    top->addWidget(panel, 0, Qt::AlignTop);
    top->addLayout(right);

    ui::FormColumn(this, {top, ui::ButtonRow(this,
                                             {ui::OkButton(), ui::CancelButton(),
                                              ui::DefaultButton(), ui::HelpButton("HelpBtn")},
                                             {&OKBtn, &CancelBtn, &DefaultBtn, &HelpBtn})});

    // Unlike idClicked below, this signal also comes when code changes the row, so ListBox has to
    // cope with calls from FormShow and DefaultBtnClick.
    connect(TeamsLB, &QListWidget::currentRowChanged, this, &TPitCrewDlg::ListBox);
    connect(partGroup_, &QButtonGroup::idClicked, this, &TPitCrewDlg::BodyPartsRGClick);
    // The part is looked up when the signal arrives, so currentPart_ must already be the new part
    // when the row shows its value.
    connect(Row, &ColorRow::ValueChanged, this,
            [this](int value) { View->Apply(currentPart_, static_cast<unsigned>(value)); });
    connect(View, &RecolorableView::PartClicked, this, &TPitCrewDlg::CrewImgMouseDown);
    connect(OKBtn, &QPushButton::clicked, this, &TPitCrewDlg::OK);
    connect(CancelBtn, &QPushButton::clicked, this, &TPitCrewDlg::reject);
    connect(DefaultBtn, &QPushButton::clicked, this, &TPitCrewDlg::DefaultBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TPitCrewDlg::Help);
}

void TPitCrewDlg::FormShow() {
    // The indexes and the copy are set before the list is touched. When setCurrentRow(0) then
    // reaches ListBox, the row equals currentTeam_ and it returns, instead of saving the bar's old
    // value into the fresh copy.
    currentTeam_ = 0;
    currentPart_ = 0;
    colors_ = CopyOf(doc_.PitCrewColors);
    ShowTeamNames(TeamsLB, doc_);
    TeamsLB->setCurrentRow(0);
    parts_[0]->setChecked(true);
    ShowTeamPicture();
    ShowCurrentValue();
}

// The bar holds the value shown, a stored value above 240 already clamped;
// so each team and part that was current is written back as shown.
void TPitCrewDlg::SaveCurrentValue() {
    colors_[currentTeam_ * PitCrewPartCount + currentPart_] =
        static_cast<std::uint8_t>(ColorSB->value());
}

void TPitCrewDlg::ShowCurrentValue() {
    // Row->Show also emits ValueChanged, so this recolours the current part on the picture as
    // well.
    Row->Show(colors_[currentTeam_ * PitCrewPartCount + currentPart_]);
}

void TPitCrewDlg::ShowTeamPicture() {
    for (std::size_t p = 0; p < PitCrewPartCount; ++p) {
        // Clamped as the bar clamps: a stored 250 is drawn as 240, so a part keeps its colour on
        // the picture when it becomes current.
        View->Apply(
            p, std::min<unsigned>(colors_[currentTeam_ * PitCrewPartCount + p], LargestCrewValue));
    }
}

void TPitCrewDlg::SelectPart(std::size_t part) {
    parts_[part]->setChecked(true);
    // setChecked does not make the group emit idClicked, so the change of part is run by hand.
    BodyPartsRGClick(static_cast<int>(part));
}

void TPitCrewDlg::BodyPartsRGClick(int part) {
    if (part < 0 || static_cast<std::size_t>(part) == currentPart_) return;
    SaveCurrentValue();
    currentPart_ = static_cast<std::size_t>(part);
    ShowCurrentValue();
}

void TPitCrewDlg::ListBox() {
    const int row = TeamsLB->currentRow();
    // A row below 0 means that the list has no current entry; it must not become an index.
    if (row < 0 || static_cast<std::size_t>(row) == currentTeam_) return;
    SaveCurrentValue();
    currentTeam_ = static_cast<std::size_t>(row);
    ShowTeamPicture();
    ShowCurrentValue();
}

void TPitCrewDlg::CrewImgMouseDown(std::size_t part, Step step) {
    // Selecting comes first, because the step starts from the value in the row, which must be the
    // clicked part's. A click on the part already current only steps it.
    SelectPart(part);
    Row->StepValue(step);
}

void TPitCrewDlg::DefaultBtnClick() {
    // Replaces the values of every team, not just the current one. As in FormShow, the indexes are
    // reset before the row changes, so that ListBox does not write the bar's old value over a
    // default.
    colors_ = CopyOf(ui::NewDocument().PitCrewColors);
    currentTeam_ = 0;
    currentPart_ = 0;
    TeamsLB->setCurrentRow(0);
    parts_[0]->setChecked(true);
    ShowTeamPicture();
    ShowCurrentValue();
}

void TPitCrewDlg::OK() {
    // A text that is not a number, the empty one included, is reported
    // here rather than stored as whatever the bar held.
    if (!Row->ReadEdit()) return;
    Row->ShowPosition();
    SaveCurrentValue();
    const auto colors = TablesOf(colors_);
    // Compared before the assignment, after which the two would always be equal. A stored 250 that
    // was shown comes back as 240 and so counts as a change, even if the user altered nothing.
    if (colors != doc_.PitCrewColors) MarkModified(state_);
    doc_.PitCrewColors = colors;
    accept();
}

void TPitCrewDlg::Help() {
    ui::ShowHelp(this, ColorsHelp(), ColorsHelpHeight, ColorsHelpMemoHeight);
}

}  // namespace kelvo::artwork
