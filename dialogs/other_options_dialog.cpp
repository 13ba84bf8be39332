// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/other_options_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "dialogs/other_options_logic.h"
#include "document/defaults.h"
#include "ui/accessible_names.h"
#include "ui/form_builders.h"

namespace kelvo::dialogs {

namespace {

// Edits seven numbers, each with an edit and a scroll bar, and five switches, tied to document
// fields by one binding table. BuildLayout describes the rows, adds their bindings and places the
// controls. ShowDocument loads a set of values for both FormShow and Default, then sets the unit
// labels and enables or disables the speed controls. As the user types, Change turns the bar's
// value into the kph or kg text beside it. OK closes the dialog once the table's Accept succeeds.
constexpr int EditWidth = 52;
constexpr int BarWidth = 200;
constexpr int UnitWidth = 80;

// The bar and edit show miles per hour; the game stores its own unit.
const ui::Relation SpeedLimitRelation{
    [](unsigned stored) {
        // The table passes a plain unsigned, and the cast keeps its low 16 bits, so 65537 would be
        // converted as 1.
        return static_cast<int>(ShownSpeedLimit(static_cast<std::uint16_t>(stored)));
    },
    [](int mph) { return static_cast<unsigned>(StoredSpeedLimit(mph)); }};

}  // namespace

TOptions2Dlg::TOptions2Dlg(QWidget* owner, SettingsDocument& doc, WorkingState& state)
    : FormDialog(owner),
      SpeedLimitSB(ui::Make<QScrollBar>(this, "SpeedLimitSB")),
      SpeedLimitEB(ui::Make<QLineEdit>(this, "SpeedLimitEB")),
      SpeedLimitL(ui::Make<QLabel>(this, "SpeedLimitL")),
      NoSpeedLimitCB(ui::MakeCheckBox(this, "NoSpeedLimitCB", tr("No speed limit"))),
      HitingWallSB(ui::Make<QScrollBar>(this, "HitingWallSB")),
      HitingWallEB(ui::Make<QLineEdit>(this, "HitingWallEB")),
      HitingCarSB(ui::Make<QScrollBar>(this, "HitingCarSB")),
      HitingCarEB(ui::Make<QLineEdit>(this, "HitingCarEB")),
      PlayersRaceBhpSB(ui::Make<QScrollBar>(this, "PlayersRaceBhpSB")),
      PlayersRaceBhpEB(ui::Make<QLineEdit>(this, "PlayersRaceBhpEB")),
      PlayersQualBhpSB(ui::Make<QScrollBar>(this, "PlayersQualBhpSB")),
      PlayersQualBhpEB(ui::Make<QLineEdit>(this, "PlayersQualBhpEB")),
      CarWeightSB(ui::Make<QScrollBar>(this, "CarWeightSB")),
      CarWeightEB(ui::Make<QLineEdit>(this, "CarWeightEB")),
      CarWeightL(ui::Make<QLabel>(this, "CarWeightL")),
      CCarWeightSB(ui::Make<QScrollBar>(this, "CCarWeightSB")),
      CCarWeightEB(ui::Make<QLineEdit>(this, "CCarWeightEB")),
      CCarWeightL(ui::Make<QLabel>(this, "CCarWeightL")),
      SaveRecordsCB(ui::MakeCheckBox(this, "SaveRecordsCB",
                                     tr("Save records when racing less than 100% race length"))),
      Number0CB(ui::MakeCheckBox(this, "Number0CB", tr("Use number 0 insted of number 1"))),
      CCFuelCB(ui::MakeCheckBox(this, "CCFuelCB", tr("Show computer car fuel load during race"))),
      RndPowerCB(ui::MakeCheckBox(this, "RndPowerCB", tr("Use random power for all drivers"))),
      doc_(doc),
      state_(state) {
    setObjectName(QStringLiteral("TOptions2Dlg"));
    setWindowTitle(tr("Other Options"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Creates the buttons connected below and adds the bindings. Qt calls the slots of a signal in
    // the order they were connected, so with this call moved down Change would read the bar before
    // it had followed the edit, and the labels would lag behind the typing.
    BuildLayout();

    // After the table's own wiring, so that the bar has followed the edit.
    for (QLineEdit* edit : {SpeedLimitEB, CarWeightEB, CCarWeightEB}) {
        connect(edit, &QLineEdit::textChanged, this, &TOptions2Dlg::Change);
    }
    // The five boxes share a slot that looks at NoSpeedLimitCB alone; a click on another box just
    // applies the same state again.
    for (QCheckBox* box : {NoSpeedLimitCB, SaveRecordsCB, Number0CB, CCFuelCB, RndPowerCB}) {
        connect(box, &QCheckBox::clicked, this, &TOptions2Dlg::sClick);
    }
    connect(OKBtn, &QPushButton::clicked, this, &TOptions2Dlg::OK);
    connect(CancelBtn, &QPushButton::clicked, this, &TOptions2Dlg::reject);
    connect(OrigBtn, &QPushButton::clicked, this, &TOptions2Dlg::Default);
}

void TOptions2Dlg::BuildLayout() {
    using ui::NumberFieldOf;
    // One line of the form. Unit is null where no converted value is shown, and Relates can be
    // left out where the field stores the number as displayed.
    struct Row {
        QString Caption;
        QLineEdit* Edit;
        QScrollBar* Bar;
        int Minimum, Maximum, LargeStep, MaxChars;
        QLabel* Unit;
        ui::NumberField Field;
        ui::Relation Relates = ui::SameNumber;
    };
    // The four numbers in a row are minimum, maximum, large step and character limit. The speed
    // limit thus runs from 1 to 201 mph, has a large step of 10 and takes 3 characters.
    const Row rows[] = {
        {tr("Speed limit [mph]"), SpeedLimitEB, SpeedLimitSB, 1, 201, 10, 3, SpeedLimitL,
         NumberFieldOf("SpeedLimit"), SpeedLimitRelation},
        {tr("Damage by hitting the wall"), HitingWallEB, HitingWallSB, 1, 32767, 100, 5, nullptr,
         NumberFieldOf("WallDamage")},
        {tr("Damage by hitting the other car"), HitingCarEB, HitingCarSB, 1, 32767, 100, 5, nullptr,
         NumberFieldOf("CarDamage")},
        {tr("Player's BHP in race and practices"), PlayersRaceBhpEB, PlayersRaceBhpSB, 0, 1579, 100,
         5, nullptr, NumberFieldOf("PlayerRacePower")},
        {tr("Player's BHP in qualifying"), PlayersQualBhpEB, PlayersQualBhpSB, 0, 1579, 100, 5,
         nullptr, NumberFieldOf("PlayerQualPower")},
        {tr("Player's car weight [lb]"), CarWeightEB, CarWeightSB, 401, 4000, 10, 4, CarWeightL,
         NumberFieldOf("PlayerCarWeight")},
        {tr("Computer car weight [lb]"), CCarWeightEB, CCarWeightSB, 401, 4000, 10, 4, CCarWeightL,
         NumberFieldOf("ComputerCarWeight")},
    };
    const std::pair<QCheckBox*, ui::NumberField> switches[] = {
        {NoSpeedLimitCB, NumberFieldOf("NoSpeedLimit")},
        {SaveRecordsCB, NumberFieldOf("SaveRecords")},
        {Number0CB, NumberFieldOf("UseNumberZero")},
        {CCFuelCB, NumberFieldOf("ShowCcFuel")},
        {RndPowerCB, NumberFieldOf("RandomPower")},
    };
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    int line = 0;
    for (const Row& row : rows) {
        bindings_.Add(ui::EditBarBinding{row.Edit, row.Bar, row.Field, row.Minimum, row.Maximum,
                                         row.LargeStep, row.MaxChars, row.Relates});
        ui::SetNumberEditWidth(row.Edit, EditWidth);
        row.Bar->setFixedWidth(BarWidth);
        grid->addWidget(ui::MakeCaption(this, row.Caption, {row.Edit, row.Bar}), line, 0);
        grid->addWidget(row.Edit, line, 1);
        grid->addWidget(row.Bar, line, 2);
        if (row.Unit != nullptr) {
            row.Unit->setMinimumWidth(UnitWidth);
            grid->addWidget(row.Unit, line, 3);
        }
        ++line;
        if (row.Edit == SpeedLimitEB) {
            grid->addWidget(NoSpeedLimitCB, line++, 1, 1, 3);
        }
    }
    grid->setColumnMinimumWidth(3, UnitWidth);

    auto* switchColumn = new QVBoxLayout;
    switchColumn->setSpacing(4);
    for (const auto& [box, field] : switches) {
        bindings_.Add(ui::CheckBinding{box, field});
        // This box already sits in the grid under the speed limit. It is bound here like the
        // others, but adding it to the column would take it out of the grid.
        if (box != NoSpeedLimitCB) {
            switchColumn->addWidget(box);
        }
    }
    // Spaced from the grid above and the buttons below.
    switchColumn->setContentsMargins(0, 8, 0, 8);
    ui::FormColumn(
        this,
        {grid, switchColumn,
         ui::ButtonRow(this, {ui::OkButton(), ui::CancelButton(), ui::DefaultButton("OrigBtn")},
                       {&OKBtn, &CancelBtn, &OrigBtn})});
}

void TOptions2Dlg::FormShow() { ShowDocument(doc_); }

void TOptions2Dlg::ShowDocument(const SettingsDocument& values) {
    // Fills the controls and leaves the document alone, so Default can be undone with Cancel.
    bindings_.Show(values);
    // Called outright because an edit given the text it already has emits no textChanged. It must
    // precede the speed label below, which replaces the text set here from the bar.
    ShowUnitLabels();
    // The speed label follows the stored mph, not the bar: a stored value
    // that wraps past 201 mph keeps its own kph text while the bar clamps.
    SpeedLimitL->setText(SpeedLabel(ShownSpeedLimit(values.SpeedLimit)));
    // Needed because setting a check box from code does not emit clicked, so sClick does not run.
    // A nonzero field counts as no limit.
    SetSpeedLimitEnabled(values.NoSpeedLimit == 0);
}

QString TOptions2Dlg::SpeedLabel(int mph) const { return tr("= %1 kph").arg(KphOf(mph)); }

QString TOptions2Dlg::WeightLabel(int pounds) const {
    return tr("= %1 kg").arg(KilogramsOf(pounds));
}

void TOptions2Dlg::ShowUnitLabels() {
    for (QLineEdit* edit : {SpeedLimitEB, CarWeightEB, CCarWeightEB}) {
        ShowUnitLabel(edit);
    }
}

void TOptions2Dlg::ShowUnitLabel(const QLineEdit* edit) {
    if (edit == SpeedLimitEB) {
        // Takes the number from the bar, which stays within the row's range even while the text in
        // the edit does not.
        SpeedLimitL->setText(SpeedLabel(SpeedLimitSB->value()));
    } else if (edit == CarWeightEB) {
        CarWeightL->setText(WeightLabel(CarWeightSB->value()));
    } else if (edit == CCarWeightEB) {
        CCarWeightL->setText(WeightLabel(CCarWeightSB->value()));
    }
}

void TOptions2Dlg::Change() {
    // sender() is set only while a signal is being delivered, so this slot must be reached from a
    // connected line edit and not called directly.
    auto* edit = qobject_cast<QLineEdit*>(sender());
    // With the edit empty there is no number to convert, and the label keeps its last text until a
    // digit is typed.
    if (!edit->text().isEmpty()) {
        ShowUnitLabel(edit);
    }
}

void TOptions2Dlg::SetSpeedLimitEnabled(bool enabled) {
    // The casts give the braced list a single element type, which the loop needs for three
    // different widget classes. Disabling the controls keeps the speed they hold, so it is back
    // when the limit is switched on again.
    for (QWidget* control :
         {static_cast<QWidget*>(SpeedLimitEB), static_cast<QWidget*>(SpeedLimitL),
          static_cast<QWidget*>(SpeedLimitSB)}) {
        control->setEnabled(enabled);
    }
}

void TOptions2Dlg::sClick() { SetSpeedLimitEnabled(!NoSpeedLimitCB->isChecked()); }

void TOptions2Dlg::Default() { ShowDocument(ui::NewDocument()); }

void TOptions2Dlg::OK() {
    // If Accept returns false the dialog stays open with the input as typed.
    if (bindings_.Accept(this, doc_, state_)) {
        accept();
    }
}

}  // namespace kelvo::dialogs
