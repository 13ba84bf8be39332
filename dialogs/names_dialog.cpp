// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/names_dialog.h"

#include <QGridLayout>
#include <algorithm>

#include "document/defaults.h"
#include "ui/accessible_names.h"
#include "ui/form_builders.h"
#include "ui/help_dialog.h"
#include "ui/integer_text.h"
#include "ui/interaction.h"
#include "ui/team_placeholder.h"
#include "ui/text_controls.h"
#include "ui/windows1252.h"

namespace kelvo::dialogs {

// Edits team, engine and driver names, car numbers and selected drivers on two notebook pages that
// share one binding table. The controls live in numbered arrays, and small accessors turn a team
// or driver slot into an array place for the page builders, the bindings and the number check.
// FormShow fills the controls, and the row captions of the Drivers page are then refreshed from
// the team name edits whenever that page comes up. OK runs the table's Accept, which has
// NumbersDistinct as an added rule, and closes the dialog on success.
int TNamesDlg::LastNamesPage = TNamesDlg::TeamsPage;

namespace {

constexpr int TeamNameLength = 12;
constexpr int DriverNameLength = 23;
constexpr int NumberLength = 2;
constexpr int TeamEditWidth = 130;
constexpr int DriverEditWidth = 170;
constexpr int NumberEditWidth = 32;
constexpr int TeamLabelWidth = 100;

// Edit numbers of the form, 1-based: team t (1..14) has its names in
// Edit(2t-1) and Edit(2t); its first driver in Edit(4t+25) (number) and
// Edit(4t+26) (name), its second in Edit(4t+27) and Edit(4t+28).
constexpr std::size_t TeamEditNumber(std::size_t team) { return 2 * (team + 1) - 1; }
// Takes a driver slot from 0, two slots to a team. Slot 5 is the second driver of team 3: 4 * 3 +
// 25 + 2 = 39, with the name in Edit40. Slot 0 gives 29, just after the 28 team edits, and slot 27
// gives 83, so its name is in Edit84, the last one.
constexpr std::size_t DriverNumberEditNumber(std::size_t driver) {
    const std::size_t t = driver / 2 + 1;
    return 4 * t + 25 + 2 * (driver % 2);
}

QLabel* HeaderLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

TNamesDlg::TNamesDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state)
    : FormDialog(owner),
      TabbedNotebook1(ui::MakeNotebook(this, "TabbedNotebook1", LastNamesPage)),
      doc_(doc),
      state_(state) {
    setObjectName(QStringLiteral("TNamesDlg"));
    setWindowTitle(tr("Names"));
    // The arrays hold null pointers until these three lines, and the page builders use them at
    // once. The controls start as children of the dialog and move to their page when its layout
    // takes them in.
    Edit = ui::MakeNumbered<QLineEdit, EditCount>(this, "Edit");
    CheckBox = ui::MakeNumbered<QCheckBox, CheckBoxCount>(this, "CheckBox");
    Label = ui::MakeNumbered<QLabel, LabelCount>(this, "Label");
    // The order of the tabs must match TeamsPage = 0 and DriversPage = 1, which the page change
    // slot and Reveal compare with or pass as tab indexes.
    TabbedNotebook1->addTab(BuildTeamsPage(), tr("Teams"));
    TabbedNotebook1->addTab(BuildDriversPage(), tr("Drivers"));
    BuildBindings();

    ui::FormColumn(this,
                   {TabbedNotebook1,
                    ui::ButtonRow(this, {ui::OkButton(), ui::CancelButton(), ui::HelpButton()},
                                  {&OKBtn, &CancelBtn, &BitBtn1})});
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Connected after the tabs are added, since adding the first tab to an empty QTabWidget emits
    // currentChanged.
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this, &TNamesDlg::TabbedNotebook1Change);
    connect(OKBtn, &QPushButton::clicked, this, &TNamesDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TNamesDlg::CancelBtnClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TNamesDlg::Help);
}

QWidget* TNamesDlg::BuildTeamsPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TeamsPage"));
    auto* grid = new QGridLayout(page);
    grid->setVerticalSpacing(4);
    grid->addWidget(HeaderLabel(tr("Team name"), page), 0, 1);
    grid->addWidget(HeaderLabel(tr("Engine name"), page), 0, 2);
    for (std::size_t t = 0; t < TeamCount; ++t) {
        // Row 0 holds the headers, so team slot 0 is on row 1.
        const int row = static_cast<int>(t) + 1;
        Label[t]->setText(tr("Team %1").arg(t + 1));
        grid->addWidget(Label[t], row, 0);
        for (QLineEdit* edit : {TeamNameEdit(t), EngineNameEdit(t)}) {
            ui::SetupTextEdit(edit, TeamNameLength);
            edit->setFixedWidth(TeamEditWidth);
        }
        Label[t]->setBuddy(TeamNameEdit(t));
        // The row label is the buddy of the team edit alone, so both edits get a spoken name that
        // combines the row with the column.
        ui::NameForReaders(TeamNameEdit(t), tr("%1 Team name").arg(Label[t]->text()));
        ui::NameForReaders(EngineNameEdit(t), tr("%1 Engine name").arg(Label[t]->text()));
        grid->addWidget(TeamNameEdit(t), row, 1);
        grid->addWidget(EngineNameEdit(t), row, 2);
    }
    grid->setColumnMinimumWidth(0, 70);
    // The empty row below the last team and the empty column 3 take up spare room, which keeps the
    // edits together at the top left.
    grid->setRowStretch(static_cast<int>(TeamCount) + 1, 1);
    grid->setColumnStretch(3, 1);
    return page;
}

namespace {

// The document's name that takes the most room in the edit's font.
QString WidestDriverName(const QLineEdit* edit, const SettingsDocument& doc) {
    // An empty text has width 0, so the first name that isn't empty replaces it. On a tie the
    // earlier name stays, and with no text in the document the result is empty.
    QString widest;
    for (const auto& name : doc.DriverNames) {
        const QString shown = ui::FromWindows1252(name.Text());
        if (edit->fontMetrics().horizontalAdvance(shown) >
            edit->fontMetrics().horizontalAdvance(widest)) {
            widest = shown;
        }
    }
    return widest;
}

}  // namespace

QWidget* TNamesDlg::BuildDriversPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("DriversPage"));
    auto* grid = new QGridLayout(page);
    grid->setVerticalSpacing(4);
    grid->addWidget(HeaderLabel(tr("Team"), page), 0, 0);
    // Each driver header spans three columns: check box, number and name. The first driver has
    // columns 1 to 3, column 4 is a gap of at least 12 pixels, and the second driver has columns 5
    // to 7.
    grid->addWidget(HeaderLabel(tr("First driver"), page), 0, 1, 1, 3);
    grid->addWidget(HeaderLabel(tr("Second driver"), page), 0, 5, 1, 3);
    grid->setColumnMinimumWidth(4, 12);
    for (std::size_t t = 0; t < TeamCount; ++t) {
        const int row = static_cast<int>(t) + 1;
        DriverTeamLabel(t)->setFixedWidth(TeamLabelWidth);
        grid->addWidget(DriverTeamLabel(t), row, 0);
        // Slots 2t and 2t + 1 belong to team t, so team slot 3 has drivers 6 and 7. The even slot
        // is the first driver, which the choice of column and caption below relies on.
        for (const std::size_t driver : {2 * t, 2 * t + 1}) {
            const int column = driver % 2 == 0 ? 1 : 5;
            ui::SetupTextEdit(DriverNumberEdit(driver), NumberLength);
            ui::SetNumberEditWidth(DriverNumberEdit(driver), NumberEditWidth);
            ui::SetupTextEdit(DriverNameEdit(driver), DriverNameLength);
            // Wide enough for every name the document holds.
            ui::SetEditWidth(DriverNameEdit(driver), DriverEditWidth,
                             WidestDriverName(DriverNameEdit(driver), doc_));
            // The row's caption is a team name that changes; the team's
            // number names the row for readers.
            const QString team = ui::TeamPlaceholder(static_cast<int>(t) + 1);
            const QString seat = driver % 2 == 0 ? tr("%1 First driver").arg(team)
                                                 : tr("%1 Second driver").arg(team);
            ui::NameForReaders(DriverSelectedBox(driver), seat);
            ui::NameForReaders(DriverNumberEdit(driver), tr("%1 number").arg(seat));
            ui::NameForReaders(DriverNameEdit(driver), tr("%1 name").arg(seat));
            grid->addWidget(DriverSelectedBox(driver), row, column);
            grid->addWidget(DriverNumberEdit(driver), row, column + 1);
            grid->addWidget(DriverNameEdit(driver), row, column + 2);
        }
    }
    grid->setRowStretch(static_cast<int>(TeamCount) + 1, 1);
    return page;
}

void TNamesDlg::BuildBindings() {
    for (std::size_t t = 0; t < TeamCount; ++t) {
        bindings_.Add(ui::TextBinding{TeamNameEdit(t), ui::TextFieldOf("TeamNames", t)});
        bindings_.Add(ui::TextBinding{EngineNameEdit(t), ui::TextFieldOf("EngineNames", t)});
    }
    for (std::size_t d = 0; d < DriverCount; ++d) {
        bindings_.Add(ui::TextBinding{DriverNameEdit(d), ui::TextFieldOf("DriverNames", d)});
        bindings_.Add(ui::CheckBinding{DriverSelectedBox(d), ui::NumberFieldOf("DriverSelected", d),
                                       ui::CheckComparison::AsFlag});
    }
    // Checked team by team, the first driver before the second.
    for (std::size_t d = 0; d < DriverCount; ++d) {
        bindings_.Add(ui::NumberEditBinding{
            DriverNumberEdit(d), ui::NumberFieldOf("DriverNumbers", d), LowestDriverNumber,
            HighestDriverNumber, tr(DriverNumberRangeMessage)});
    }
    // The table can ask for an edit to be shown while the other page is in front, and it knows
    // nothing of the notebook. Both lambdas capture this, which works because the table is a
    // member of the dialog and does not outlive it.
    bindings_.SetReveal([this](QLineEdit* edit) { Reveal(edit); });
    bindings_.AddRule([this](QWidget*) { return NumbersDistinct(); });
}

// Edit numbers count from 1 and the array from 0. Team slot 2 has edit number 5, so its team name
// is Edit[4] and its engine name, one further on, is Edit[5].
QLineEdit* TNamesDlg::TeamNameEdit(std::size_t team) const {
    return Edit[TeamEditNumber(team) - 1];
}
QLineEdit* TNamesDlg::EngineNameEdit(std::size_t team) const { return Edit[TeamEditNumber(team)]; }
// The same shift as for teams: driver slot 5 has edit number 39, so the car number is Edit[38] and
// the name Edit[39].
QLineEdit* TNamesDlg::DriverNumberEdit(std::size_t driver) const {
    return Edit[DriverNumberEditNumber(driver) - 1];
}
QLineEdit* TNamesDlg::DriverNameEdit(std::size_t driver) const {
    return Edit[DriverNumberEditNumber(driver)];
}
QCheckBox* TNamesDlg::DriverSelectedBox(std::size_t driver) const { return CheckBox[driver]; }
// The first TeamCount labels caption the Teams page and the rest the Drivers page: team slot 2
// uses Label[2] there and Label[16] here.
QLabel* TNamesDlg::DriverTeamLabel(std::size_t team) const { return Label[TeamCount + team]; }

// Reads the edits and not the document, so a team name typed but not yet confirmed already
// captions its row.
void TNamesDlg::ShowDriverTeams() {
    for (std::size_t t = 0; t < TeamCount; ++t) {
        ui::ShowTeamName(DriverTeamLabel(t), TeamNameEdit(t)->text(), static_cast<int>(t) + 1);
    }
}

void TNamesDlg::FormShow() {
    bindings_.Show(doc_);
    // Must follow Show, which puts the team names into the edits read here. The page change slot
    // can't be relied on for this, as currentChanged stays silent if the Drivers page is already
    // the current one.
    ShowDriverTeams();
    TabbedNotebook1->ShowLastPage();
}

void TNamesDlg::TabbedNotebook1Change(int newPage) {
    if (newPage != DriversPage) {
        return;
    }
    ShowDriverTeams();
}

void TNamesDlg::Reveal(QLineEdit* edit) {
    // Expects an edit of the Drivers page; one from the Teams page would take the focus out of
    // sight. The page turns first so that the edit is in view, and that change also refreshes the
    // team captions.
    TabbedNotebook1->setCurrentIndex(DriversPage);
    edit->setFocus();
}

// Runs once every number has passed its range check.
bool TNamesDlg::NumbersDistinct() {
    std::array<int, DriverCount> numbers{};
    // Collects the numbers by driver slot, the order FirstDuplicateNumber expects, so the slot it
    // returns leads straight back to the edit to reveal.
    for (std::size_t d = 0; d < DriverCount; ++d) {
        numbers[d] = ui::ParseInteger(DriverNumberEdit(d)->text()).value_or(0);
    }
    const std::optional<std::size_t> duplicate = FirstDuplicateNumber(numbers);
    if (!duplicate) {
        return true;
    }
    ui::CurrentInteraction().ShowError(this, tr(DuplicateDriverNumberMessage));
    Reveal(DriverNumberEdit(*duplicate));
    return false;
}

void TNamesDlg::OKBtnClick() {
    if (!bindings_.Accept(this, doc_, state_)) {
        // The dialog stays open with the user's input, and the remembered page is left as it was.
        return;
    }
    TabbedNotebook1->RememberPage();
    accept();
}

void TNamesDlg::CancelBtnClick() {
    // Cancel remembers the page as OK does. The close box does not come through this slot, so it
    // leaves the remembered page alone.
    TabbedNotebook1->RememberPage();
    reject();
}

void TNamesDlg::Help() {
    ui::ShowHelp(this, tr(NamesHelpText), NamesHelpHeight, NamesHelpMemoHeight);
}

}  // namespace kelvo::dialogs
