#include "dialogs/import_export_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "dialogs/error_box_reporter.h"
#include "game/import_export.h"
#include "ui/form_style.h"

namespace kelvo::dialogs {

namespace {

constexpr QSize DialogSize(361, 328);

QCheckBox* Box(QWidget* parent, const char* name, const char* caption) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumWidth(90);
    // The dialog has no default button: Qt would otherwise make the first
    // one the default, and Enter would replace the document by the game's.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TImpExpDlg::TImpExpDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state)
    : FormDialog(owner),
      SavGB(new QGroupBox(QStringLiteral("f1gstate.sav"), this)),
      ExeGB(new QGroupBox(QStringLiteral("gp2.exe"), this)),
      UseSavCB(Box(this, "UseSavCB", "Use f1gstate.sav settings")),
      UseExeCB(Box(this, "UseExeCB", "Use gp2.exe settings")),
      NamesCB(Box(SavGB, "NamesCB", "Names, numbers, selected drivers")),
      StandardOptionsCB(Box(SavGB, "StandardOptionsCB", "Standard game options")),
      ColorsCB(Box(SavGB, "ColorsCB", "Cockpit colors")),
      SetupsCB(Box(SavGB, "SetupsCB", "Setups")),
      CheckBox1(
          Box(ExeGB, "CheckBox1", "Aditional game options (speed limit, damage, nosecones, etc.)")),
      CheckBox3(Box(ExeGB, "CheckBox3", "Pit crew colors")),
      CheckBox4(Box(ExeGB, "CheckBox4", "Driving aids")),
      CheckBox5(Box(ExeGB, "CheckBox5", "Number of laps")),
      CheckBox6(Box(ExeGB, "CheckBox6", "Pitlane order")),
      CheckBox2(Box(ExeGB, "CheckBox2", "Teams and drivers performance")),
      BitBtn3(Button(this, "BitBtn3", "&Import")),
      BitBtn1(Button(this, "BitBtn1", "&Close")),
      BitBtn2(Button(this, "BitBtn2", "&Export")),
      doc_(doc),
      state_(state) {
    setObjectName(QStringLiteral("TImpExpDlg"));
    setWindowTitle(QStringLiteral("Importing and Exporting"));
    SavGB->setObjectName(QStringLiteral("SavGB"));
    ExeGB->setObjectName(QStringLiteral("ExeGB"));
    BuildLayout();
    ui::MakeFixedDialog(this, DialogSize);
    // "&Close" is the Escape button; it and the close box reject the dialog.
    SetCancelButton(BitBtn1);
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
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn3);
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(SavGB);
    layout->addWidget(ExeGB);
    layout->addLayout(use);
    layout->addStretch();
    layout->addLayout(buttons);
}

std::array<QCheckBox*, 12> TImpExpDlg::ItemBoxes() const {
    // Items 7..12 follow the boxes' order on screen, not their numbers.
    return {UseSavCB,  UseExeCB,  NamesCB,   StandardOptionsCB, ColorsCB,  SetupsCB,
            CheckBox1, CheckBox3, CheckBox4, CheckBox5,         CheckBox6, CheckBox2};
}

void TImpExpDlg::FormShow() {
    const auto boxes = ItemBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->setChecked(state_.ImpExpSelection.Flags[i] != 0);
    }
    UseExeCBClick();
}

void TImpExpDlg::UseExeCBClick() {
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
    FormClose();
    ErrorBoxReporter reporter(this);
    game::ImportSelected(doc_, state_, reporter);
    accept();
}

void TImpExpDlg::BitBtn2Click() {
    FormClose();
    ErrorBoxReporter reporter(this);
    game::ExportSelected(doc_, state_, reporter);
    accept();
}

void TImpExpDlg::done(int result) {
    FormClose();
    FormDialog::done(result);
}

}  // namespace kelvo::dialogs
