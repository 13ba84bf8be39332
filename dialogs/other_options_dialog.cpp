#include "dialogs/other_options_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "document/defaults.h"

namespace kelvo::dialogs {

namespace {

constexpr int EditWidth = 52;
constexpr int BarWidth = 200;
constexpr int UnitWidth = 80;

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QCheckBox* Switch(QWidget* parent, const char* name, const char* caption) {
    return Named(new QCheckBox(QString::fromLatin1(caption), parent), name);
}

}  // namespace

TOptions2Dlg::TOptions2Dlg(QWidget* owner, SettingsDocument& doc, WorkingState& state)
    : FormDialog(owner),
      SpeedLimitSB(Named(new QScrollBar(this), "SpeedLimitSB")),
      SpeedLimitEB(Named(new QLineEdit(this), "SpeedLimitEB")),
      SpeedLimitL(Named(new QLabel(this), "SpeedLimitL")),
      NoSpeedLimitCB(Switch(this, "NoSpeedLimitCB", "No speed limit")),
      HitingWallSB(Named(new QScrollBar(this), "HitingWallSB")),
      HitingWallEB(Named(new QLineEdit(this), "HitingWallEB")),
      HitingCarSB(Named(new QScrollBar(this), "HitingCarSB")),
      HitingCarEB(Named(new QLineEdit(this), "HitingCarEB")),
      PlayersRaceBhpSB(Named(new QScrollBar(this), "PlayersRaceBhpSB")),
      PlayersRaceBhpEB(Named(new QLineEdit(this), "PlayersRaceBhpEB")),
      PlayersQualBhpSB(Named(new QScrollBar(this), "PlayersQualBhpSB")),
      PlayersQualBhpEB(Named(new QLineEdit(this), "PlayersQualBhpEB")),
      CarWeightSB(Named(new QScrollBar(this), "CarWeightSB")),
      CarWeightEB(Named(new QLineEdit(this), "CarWeightEB")),
      CarWeightL(Named(new QLabel(this), "CarWeightL")),
      CCarWeightSB(Named(new QScrollBar(this), "CCarWeightSB")),
      CCarWeightEB(Named(new QLineEdit(this), "CCarWeightEB")),
      CCarWeightL(Named(new QLabel(this), "CCarWeightL")),
      SaveRecordsCB(Switch(this, "SaveRecordsCB",
                           "Save records when racing less than 100% race length")),
      Number0CB(Switch(this, "Number0CB", "Use number 0 insted of number 1")),
      CCFuelCB(Switch(this, "CCFuelCB", "Show computer car fuel load during race")),
      RndPowerCB(Switch(this, "RndPowerCB", "Use random power for all drivers")),
      OKBtn(Named(new QPushButton(QStringLiteral("OK"), this), "OKBtn")),
      CancelBtn(Named(new QPushButton(QStringLiteral("Cancel"), this), "CancelBtn")),
      OrigBtn(Named(new QPushButton(QStringLiteral("Default"), this), "OrigBtn")),
      doc_(doc),
      state_(state),
      pairs_(ui::ScrollEditPairs::Mirroring::OnEveryMove) {
    setObjectName(QStringLiteral("TOptions2Dlg"));
    setWindowTitle(QStringLiteral("Other Options"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    OKBtn->setDefault(true);
    SetCancelButton(CancelBtn);
    BuildLayout();

    for (QLineEdit* edit : {SpeedLimitEB, HitingWallEB, HitingCarEB, PlayersRaceBhpEB,
                            PlayersQualBhpEB, CarWeightEB, CCarWeightEB}) {
        connect(edit, &QLineEdit::textChanged, this, &TOptions2Dlg::Change);
        connect(pairs_.BarOf(edit), &QScrollBar::valueChanged, this, &TOptions2Dlg::Scroll);
    }
    for (QCheckBox* box : {NoSpeedLimitCB, SaveRecordsCB, Number0CB, CCFuelCB, RndPowerCB}) {
        connect(box, &QCheckBox::clicked, this, &TOptions2Dlg::sClick);
    }
    connect(OKBtn, &QPushButton::clicked, this, &TOptions2Dlg::OK);
    connect(CancelBtn, &QPushButton::clicked, this, &TOptions2Dlg::reject);
    connect(OrigBtn, &QPushButton::clicked, this, &TOptions2Dlg::Default);
}

void TOptions2Dlg::BuildLayout() {
    struct Row {
        const char* Caption;
        QLineEdit* Edit;
        QScrollBar* Bar;
        int Minimum, Maximum, LargeStep, MaxChars;
        QLabel* Unit;
    };
    const Row rows[] = {
        {"Speed limit [mph]", SpeedLimitEB, SpeedLimitSB, 1, 201, 10, 3, SpeedLimitL},
        {"Damage by hitting the wall", HitingWallEB, HitingWallSB, 1, 32767, 100, 5, nullptr},
        {"Damage by hitting the other car", HitingCarEB, HitingCarSB, 1, 32767, 100, 5, nullptr},
        {"Player's BHP in race and practices", PlayersRaceBhpEB, PlayersRaceBhpSB, 0, 1579, 100,
         5, nullptr},
        {"Player's BHP in qualifying", PlayersQualBhpEB, PlayersQualBhpSB, 0, 1579, 100, 5,
         nullptr},
        {"Player's car weight [lb]", CarWeightEB, CarWeightSB, 401, 4000, 10, 4, CarWeightL},
        {"Computer car weight [lb]", CCarWeightEB, CCarWeightSB, 401, 4000, 10, 4, CCarWeightL},
    };
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    int line = 0;
    for (const Row& row : rows) {
        pairs_.Add(row.Edit, row.Bar, row.Minimum, row.Maximum, row.LargeStep, row.MaxChars);
        row.Edit->setFixedWidth(EditWidth);
        row.Bar->setFixedWidth(BarWidth);
        grid->addWidget(new QLabel(QString::fromLatin1(row.Caption), this), line, 0);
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

    auto* switches = new QVBoxLayout;
    switches->setSpacing(4);
    for (QCheckBox* box : {SaveRecordsCB, Number0CB, CCFuelCB, RndPowerCB}) {
        switches->addWidget(box);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {OKBtn, CancelBtn, OrigBtn}) {
        button->setMinimumWidth(80);
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(switches);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TOptions2Dlg::FormShow() { ShowValues(OtherOptionsFromDocument(doc_)); }

void TOptions2Dlg::ShowValues(const OtherOptionsValues& values) {
    SetSpeedLimitEnabled(true);
    // Each text set here runs Change, which places the bar and the labels.
    SpeedLimitEB->setText(QString::number(values.SpeedLimitMph));
    // The speed label follows the shown mph, not the bar: a stored value
    // that wraps past 201 mph keeps its own kph text while the bar clamps.
    SpeedLimitL->setText(QString::fromStdString(SpeedLabelText(values.SpeedLimitMph)));
    HitingWallEB->setText(QString::number(values.WallDamage));
    HitingCarEB->setText(QString::number(values.CarDamage));
    PlayersRaceBhpEB->setText(QString::number(values.PlayerRacePower));
    PlayersQualBhpEB->setText(QString::number(values.PlayerQualPower));
    CarWeightEB->setText(QString::number(values.PlayerCarWeight));
    CCarWeightEB->setText(QString::number(values.ComputerCarWeight));
    NoSpeedLimitCB->setChecked(values.NoSpeedLimit);
    SetSpeedLimitEnabled(!values.NoSpeedLimit);
    Number0CB->setChecked(values.UseNumberZero);
    CCFuelCB->setChecked(values.ShowCcFuel);
    SaveRecordsCB->setChecked(values.SaveRecords);
    RndPowerCB->setChecked(values.RandomPower);
}

void TOptions2Dlg::Change() {
    auto* edit = qobject_cast<QLineEdit*>(sender());
    const QScrollBar* bar = pairs_.Change(edit);
    if (bar == nullptr || edit->text().isEmpty()) {
        return;
    }
    if (edit == SpeedLimitEB) {
        SpeedLimitL->setText(QString::fromStdString(SpeedLabelText(bar->value())));
    } else if (edit == CarWeightEB) {
        CarWeightL->setText(QString::fromStdString(WeightLabelText(bar->value())));
    } else if (edit == CCarWeightEB) {
        CCarWeightL->setText(QString::fromStdString(WeightLabelText(bar->value())));
    }
}

void TOptions2Dlg::Scroll() { pairs_.Scroll(); }

void TOptions2Dlg::SetSpeedLimitEnabled(bool enabled) {
    for (QWidget* control : {static_cast<QWidget*>(SpeedLimitEB), static_cast<QWidget*>(SpeedLimitL),
                             static_cast<QWidget*>(SpeedLimitSB)}) {
        control->setEnabled(enabled);
    }
}

void TOptions2Dlg::sClick() { SetSpeedLimitEnabled(!NoSpeedLimitCB->isChecked()); }

void TOptions2Dlg::Default() { ShowValues(DefaultOtherOptions()); }

OtherOptionsValues TOptions2Dlg::ValuesFromControls() const {
    OtherOptionsValues v;
    v.SpeedLimitMph = SpeedLimitSB->value();
    v.NoSpeedLimit = NoSpeedLimitCB->isChecked();
    v.WallDamage = HitingWallSB->value();
    v.CarDamage = HitingCarSB->value();
    v.PlayerRacePower = PlayersRaceBhpSB->value();
    v.PlayerQualPower = PlayersQualBhpSB->value();
    v.PlayerCarWeight = CarWeightSB->value();
    v.ComputerCarWeight = CCarWeightSB->value();
    v.SaveRecords = SaveRecordsCB->isChecked();
    v.UseNumberZero = Number0CB->isChecked();
    v.ShowCcFuel = CCFuelCB->isChecked();
    v.RandomPower = RndPowerCB->isChecked();
    return v;
}

void TOptions2Dlg::OK() {
    const OtherOptionsValues values = ValuesFromControls();
    if (OtherOptionsDiffer(doc_, values)) {
        MarkModified(state_);
    }
    StoreOtherOptions(doc_, values);
    accept();
}

}  // namespace kelvo::dialogs
