#include "dialogs/performance_manager_dialog.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "document/defaults.h"
#include "ui/accessible_names.h"
#include "ui/form_builders.h"
#include "ui/integer_text.h"
#include "ui/interaction.h"
#include "ui/key_actions.h"
#include "ui/list_drag.h"
#include "ui/team_placeholder.h"
#include "ui/windows1252.h"

namespace kelvo::dialogs {

namespace {

constexpr int EditWidth = 64;
constexpr int ValueLength = 5;
constexpr int ListRows = 28;

const char* const QuantityNames[RankedQuantityCount] = {
    "Teams race power",   "Drivers race grip",  "Teams qual. power",
    "Drivers qual. grip", "Teams failure rate", "Drivers random grip"};

}  // namespace

TPerfMngDlg::TPerfMngDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state)
    : FormDialog(owner),
      RG(ui::Make<QGroupBox>(this, "RG")),
      RGButtons(new QButtonGroup(this)),
      LB(ui::Make<QListWidget>(this, "LB")),
      StartEB(ui::Make<QLineEdit>(this, "StartEB")),
      DiffEB(ui::Make<QLineEdit>(this, "DiffEB")),
      CalulateBtn(ui::MakeButton(this, "CalulateBtn", QStringLiteral("Calculate"))),
      ValueEB(ui::Make<QLineEdit>(this, "ValueEB")),
      PlusBtn(ui::MakeButton(this, "PlusBtn", QStringLiteral("+"))),
      MinusBtn(ui::MakeButton(this, "MinusBtn", QStringLiteral("-"))),
      doc_(doc),
      state_(state) {
    setObjectName(QStringLiteral("TPerfMngDlg"));
    setWindowTitle(QStringLiteral("Performance Manager"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Three columns of two: items 0 and 1 in the first.
    auto* radios = new QGridLayout(RG);
    for (int item = 0; item < static_cast<int>(RankedQuantityCount); ++item) {
        auto* radio = new QRadioButton(QString::fromLatin1(QuantityNames[item]), RG);
        radio->setObjectName(QStringLiteral("RGItem%1").arg(item));
        RGButtons->addButton(radio, item);
        radios->addWidget(radio, item % 2, item / 2);
    }

    // A fixed-width font lines the numbers up at their right end.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(font().pointSize());
    LB->setFont(fixed);
    LB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LB->addItem(QStringLiteral("X"));
    const int rowHeight = LB->sizeHintForRow(0);
    LB->clear();
    LB->setFixedSize(fixed.pointSize() * 30, rowHeight * ListRows + 2 * LB->frameWidth() + 2);
    new ui::ListDrag(LB, [this](int source, int target) { LBDragDrop(source, target); });

    for (QLineEdit* edit : {StartEB, DiffEB, ValueEB}) {
        edit->setFixedWidth(EditWidth);
    }
    ValueEB->setMaxLength(ValueLength);
    PlusBtn->setFixedWidth(28);
    MinusBtn->setFixedWidth(28);

    auto* spread = new QGridLayout;
    auto* startCaption = new QLabel(QStringLiteral("Starting value"), this);
    startCaption->setBuddy(StartEB);
    auto* differenceCaption = new QLabel(QStringLiteral("Difference"), this);
    differenceCaption->setBuddy(DiffEB);
    spread->addWidget(startCaption, 0, 0);
    spread->addWidget(StartEB, 1, 0);
    spread->addWidget(differenceCaption, 2, 0);
    spread->addWidget(DiffEB, 3, 0);
    spread->addWidget(CalulateBtn, 4, 0);
    auto* amount = new QHBoxLayout;
    amount->addWidget(PlusBtn);
    amount->addWidget(ValueEB);
    amount->addWidget(MinusBtn);
    auto* tools = new QVBoxLayout;
    tools->addLayout(spread);
    tools->addSpacing(16);
    tools->addLayout(amount);
    tools->addStretch();
    auto* group = ui::Make<QGroupBox>(this, "GroupBox1");
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->addWidget(LB);
    groupLayout->addLayout(tools);

    ui::FormColumn(
        this, {RG, group,
               ui::ButtonRow(this, {ui::OkButton(), ui::CancelButton()}, {&OKBtn, &CancelBtn})});

    // The amount that + adds and - takes away.
    ui::NameForReaders(ValueEB, QStringLiteral("Amount"));
    ui::EnterPresses(StartEB, CalulateBtn);
    ui::EnterPresses(DiffEB, CalulateBtn);

    connect(RGButtons, &QButtonGroup::idClicked, this, &TPerfMngDlg::RGClick);
    connect(CalulateBtn, &QPushButton::clicked, this, &TPerfMngDlg::CalulateBtnClick);
    connect(PlusBtn, &QPushButton::clicked, this, &TPerfMngDlg::PlusBtnClick);
    connect(MinusBtn, &QPushButton::clicked, this, &TPerfMngDlg::MinusBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &TPerfMngDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TPerfMngDlg::reject);
}

void TPerfMngDlg::FormShow() {
    rankings_.clear();
    for (std::size_t item = 0; item < RankedQuantityCount; ++item) {
        rankings_.emplace_back(doc_, static_cast<RankedQuantity>(item));
    }
    RGButtons->button(0)->setChecked(true);
    RGClick();
}

int TPerfMngDlg::SelectedItem() const { return std::max(0, RGButtons->checkedId()); }

Ranking& TPerfMngDlg::SelectedRanking() {
    return rankings_[static_cast<std::size_t>(SelectedItem())];
}

const Ranking& TPerfMngDlg::Selected() const {
    return rankings_[static_cast<std::size_t>(SelectedItem())];
}

std::string TPerfMngDlg::NameOf(std::size_t slot) const {
    return Selected().OfTeams() ? doc_.TeamNames[slot].Text() : doc_.DriverNames[slot].Text();
}

void TPerfMngDlg::RGClick() {
    // The list reads as the quantity it ranks.
    LB->setAccessibleName(QString::fromLatin1(QuantityNames[SelectedItem()]));
    const int current = LB->currentRow();
    LB->clear();
    const Ranking& ranking = Selected();
    for (std::size_t p = 0; p < ranking.Entries().size(); ++p) {
        const std::size_t slot = ranking.Entries()[p].Slot;
        std::string name = NameOf(slot);
        const bool placeholder = ranking.OfTeams() && name.empty();
        if (placeholder) {
            name = ui::TeamPlaceholder(static_cast<int>(slot) + 1).toStdString();
        }
        auto* entry =
            new QListWidgetItem(ui::FromWindows1252(RankingLine(ranking.Shown(p), name)), LB);
        if (placeholder) {
            ui::GreyAsPlaceholder(entry);
        }
    }
    if (current >= 0 && current < LB->count()) {
        LB->setCurrentRow(current);
    }
}

std::optional<int> TPerfMngDlg::Amount(const QLineEdit* edit) {
    if (edit->text().isEmpty()) {
        return std::nullopt;
    }
    return ui::TextToInteger(this, edit->text());
}

void TPerfMngDlg::CalulateBtnClick() {
    if (StartEB->text().isEmpty() || DiffEB->text().isEmpty()) {
        return;
    }
    const std::optional<int> start = Amount(StartEB);
    const std::optional<int> difference = start ? Amount(DiffEB) : std::nullopt;
    if (!start || !difference) {
        return;
    }
    if (!SelectedRanking().Spread(*start, *difference)) {
        ui::CurrentInteraction().ShowError(this, QString::fromLatin1(SpreadRangeMessage));
        return;
    }
    RGClick();
}

void TPerfMngDlg::PlusBtnClick() {
    if (const std::optional<int> amount = Amount(ValueEB)) {
        SelectedRanking().Raise(*amount);
        RGClick();
    }
}

void TPerfMngDlg::MinusBtnClick() {
    if (const std::optional<int> amount = Amount(ValueEB)) {
        SelectedRanking().Lower(*amount);
        RGClick();
    }
}

void TPerfMngDlg::Swap(int from, int to) {
    SelectedRanking().Move(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
}

void TPerfMngDlg::LBDragDrop(int source, int target) {
    ui::MoveListEntry(LB, source, target);
    Swap(source, target);
    LB->setCurrentRow(target);
}

void TPerfMngDlg::OKBtnClick() {
    bool changed = false;
    for (const Ranking& ranking : rankings_) {
        changed = ranking.WriteTo(doc_) || changed;
    }
    if (changed) {
        MarkModified(state_);
    }
    accept();
}

}  // namespace kelvo::dialogs
