#include "dialogs/names_dialog.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "document/defaults.h"
#include "ui/help_dialog.h"
#include "ui/integer_text.h"
#include "ui/interaction.h"
#include "ui/text_controls.h"

namespace kelvo::dialogs {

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
      TabbedNotebook1(new QTabWidget(this)),
      OKBtn(new QPushButton(QStringLiteral("OK"), this)),
      CancelBtn(new QPushButton(QStringLiteral("Cancel"), this)),
      BitBtn1(new QPushButton(QStringLiteral("&Help"), this)),
      doc_(doc),
      state_(state) {
    setObjectName(QStringLiteral("TNamesDlg"));
    setWindowTitle(QStringLiteral("Names"));
    TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    OKBtn->setDefault(true);
    SetCancelButton(CancelBtn);

    for (std::size_t i = 0; i < EditCount; ++i) {
        Edit[i] = new QLineEdit(this);
        Edit[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
    }
    for (std::size_t i = 0; i < CheckBoxCount; ++i) {
        CheckBox[i] = new QCheckBox(this);
        CheckBox[i]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
    }
    for (std::size_t i = 0; i < LabelCount; ++i) {
        Label[i] = new QLabel(this);
        Label[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    }
    TabbedNotebook1->addTab(BuildTeamsPage(), QStringLiteral("Teams"));
    TabbedNotebook1->addTab(BuildDriversPage(), QStringLiteral("Drivers"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {OKBtn, CancelBtn, BitBtn1}) {
        button->setMinimumWidth(80);
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabbedNotebook1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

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
    grid->addWidget(HeaderLabel(QStringLiteral("Team name"), page), 0, 1);
    grid->addWidget(HeaderLabel(QStringLiteral("Engine name"), page), 0, 2);
    for (std::size_t t = 0; t < TeamCount; ++t) {
        const int row = static_cast<int>(t) + 1;
        Label[t]->setText(QStringLiteral("Team %1").arg(t + 1));
        grid->addWidget(Label[t], row, 0);
        for (QLineEdit* edit : {TeamNameEdit(t), EngineNameEdit(t)}) {
            ui::SetupTextEdit(edit, TeamNameLength);
            edit->setFixedWidth(TeamEditWidth);
        }
        grid->addWidget(TeamNameEdit(t), row, 1);
        grid->addWidget(EngineNameEdit(t), row, 2);
    }
    grid->setColumnMinimumWidth(0, 70);
    grid->setRowStretch(static_cast<int>(TeamCount) + 1, 1);
    grid->setColumnStretch(3, 1);
    return page;
}

QWidget* TNamesDlg::BuildDriversPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("DriversPage"));
    auto* grid = new QGridLayout(page);
    grid->setVerticalSpacing(4);
    grid->addWidget(HeaderLabel(QStringLiteral("Team"), page), 0, 0);
    grid->addWidget(HeaderLabel(QStringLiteral("First driver"), page), 0, 1, 1, 3);
    grid->addWidget(HeaderLabel(QStringLiteral("Second driver"), page), 0, 5, 1, 3);
    grid->setColumnMinimumWidth(4, 12);
    for (std::size_t t = 0; t < TeamCount; ++t) {
        const int row = static_cast<int>(t) + 1;
        DriverTeamLabel(t)->setFixedWidth(TeamLabelWidth);
        grid->addWidget(DriverTeamLabel(t), row, 0);
        for (const std::size_t driver : {2 * t, 2 * t + 1}) {
            const int column = driver % 2 == 0 ? 1 : 5;
            ui::SetupTextEdit(DriverNumberEdit(driver), NumberLength);
            DriverNumberEdit(driver)->setFixedWidth(NumberEditWidth);
            ui::SetupTextEdit(DriverNameEdit(driver), DriverNameLength);
            DriverNameEdit(driver)->setFixedWidth(DriverEditWidth);
            grid->addWidget(DriverSelectedBox(driver), row, column);
            grid->addWidget(DriverNumberEdit(driver), row, column + 1);
            grid->addWidget(DriverNameEdit(driver), row, column + 2);
        }
    }
    grid->setRowStretch(static_cast<int>(TeamCount) + 1, 1);
    return page;
}

QLineEdit* TNamesDlg::TeamNameEdit(std::size_t team) const { return Edit[TeamEditNumber(team) - 1]; }
QLineEdit* TNamesDlg::EngineNameEdit(std::size_t team) const { return Edit[TeamEditNumber(team)]; }
QLineEdit* TNamesDlg::DriverNumberEdit(std::size_t driver) const {
    return Edit[DriverNumberEditNumber(driver) - 1];
}
QLineEdit* TNamesDlg::DriverNameEdit(std::size_t driver) const {
    return Edit[DriverNumberEditNumber(driver)];
}
QCheckBox* TNamesDlg::DriverSelectedBox(std::size_t driver) const { return CheckBox[driver]; }
QLabel* TNamesDlg::DriverTeamLabel(std::size_t team) const { return Label[TeamCount + team]; }

void TNamesDlg::FormShow() {
    for (std::size_t t = 0; t < TeamCount; ++t) {
        ui::SetEditBytes(TeamNameEdit(t), doc_.TeamNames[t].Text());
        ui::SetEditBytes(EngineNameEdit(t), doc_.EngineNames[t].Text());
        DriverTeamLabel(t)->setText(TeamNameEdit(t)->text());
    }
    for (std::size_t d = 0; d < DriverCount; ++d) {
        ui::SetEditBytes(DriverNameEdit(d), doc_.DriverNames[d].Text());
        // The limit is for typing: a number a file holds beyond two digits
        // must show whole, so that OK rejects it instead of storing a cut one.
        const QString number = QString::number(doc_.DriverNumbers[d]);
        DriverNumberEdit(d)->setMaxLength(std::max<int>(NumberLength, static_cast<int>(number.size())));
        DriverNumberEdit(d)->setText(number);
        DriverSelectedBox(d)->setChecked(doc_.DriverSelected[d] != 0);
    }
    TabbedNotebook1->setCurrentIndex(LastNamesPage);
}

void TNamesDlg::TabbedNotebook1Change(int newPage) {
    if (newPage != DriversPage) {
        return;
    }
    for (std::size_t t = 0; t < TeamCount; ++t) {
        DriverTeamLabel(t)->setText(TeamNameEdit(t)->text());
    }
}

void TNamesDlg::Fail(const char* message, QLineEdit* focus) {
    ui::CurrentInteraction().ShowError(this, QString::fromUtf8(message));
    if (focus != nullptr) {
        TabbedNotebook1->setCurrentIndex(DriversPage);
        focus->setFocus();
    }
}

bool TNamesDlg::CheckNumbers(std::array<int, DriverCount>& numbers) {
    std::array<std::string, DriverCount> texts;
    for (std::size_t d = 0; d < DriverCount; ++d) {
        texts[d] = ui::EditBytes(DriverNumberEdit(d));
    }
    const NumberCheck check = CheckDriverNumbers(texts);
    switch (check.Result) {
        case NumberCheck::Problem::NotInteger:
            ui::CurrentInteraction().ShowError(
                this, ui::NotAnIntegerMessage(DriverNumberEdit(check.Slot)->text()));
            return false;
        case NumberCheck::Problem::OutOfRange:
            Fail(DriverNumberRangeMessage, DriverNumberEdit(check.Slot));
            return false;
        case NumberCheck::Problem::None:
            break;
    }
    if (const std::optional<std::size_t> duplicate = FirstDuplicateNumber(check.Numbers)) {
        Fail(DuplicateDriverNumberMessage, DriverNumberEdit(*duplicate));
        return false;
    }
    numbers = check.Numbers;
    return true;
}

NamesEntries TNamesDlg::EntriesFromControls(const std::array<int, DriverCount>& numbers) const {
    NamesEntries entries;
    for (std::size_t t = 0; t < TeamCount; ++t) {
        entries.Teams[t] = ui::EditBytes(TeamNameEdit(t));
        entries.Engines[t] = ui::EditBytes(EngineNameEdit(t));
    }
    for (std::size_t d = 0; d < DriverCount; ++d) {
        entries.Drivers[d] = ui::EditBytes(DriverNameEdit(d));
        entries.Selected[d] = DriverSelectedBox(d)->isChecked();
    }
    entries.Numbers = numbers;
    return entries;
}

void TNamesDlg::OKBtnClick() {
    std::array<int, DriverCount> numbers{};
    if (!CheckNumbers(numbers)) {
        return;
    }
    const NamesEntries entries = EntriesFromControls(numbers);
    if (NamesDiffer(doc_, entries)) {
        MarkModified(state_);
    }
    StoreNames(doc_, entries);
    LastNamesPage = TabbedNotebook1->currentIndex();
    accept();
}

void TNamesDlg::CancelBtnClick() {
    LastNamesPage = TabbedNotebook1->currentIndex();
    reject();
}

void TNamesDlg::Help() {
    ui::ShowHelp(this, QString::fromUtf8(NamesHelpText), NamesHelpHeight, NamesHelpMemoHeight);
}

}  // namespace kelvo::dialogs
