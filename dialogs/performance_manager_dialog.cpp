// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/performance_manager_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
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

// Ranks teams or drivers by one quantity at a time and lets the user reorder them, respread their
// values from a start and a difference, or raise and lower them. FormShow makes one ranking per
// quantity from the document, and the radio buttons choose which one the list shows. The value
// buttons change the selected ranking and then call RGClick, which rebuilds the list; a drag moves
// the list line and the ranking entry side by side. OK writes all the rankings to the document
// together, not just the one on show.
constexpr int EditWidth = 64;
constexpr int ValueLength = 5;
constexpr int ListRows = 28;
constexpr int ListWidth = 270;
// The digits the blanks of a ranking line make room for.
constexpr int PaddedDigits = 5;

// The order matters: the index is cast to RankedQuantity in FormShow, serves as the radio button's
// id and picks the ranking. Reordering the names alone would put captions on the wrong rankings.
const char* const QuantityNames[RankedQuantityCount] = {
    QT_TRANSLATE_NOOP("kelvo::dialogs::TPerfMngDlg", "Teams race power"),
    QT_TRANSLATE_NOOP("kelvo::dialogs::TPerfMngDlg", "Drivers race grip"),
    QT_TRANSLATE_NOOP("kelvo::dialogs::TPerfMngDlg", "Teams qual. power"),
    QT_TRANSLATE_NOOP("kelvo::dialogs::TPerfMngDlg", "Drivers qual. grip"),
    QT_TRANSLATE_NOOP("kelvo::dialogs::TPerfMngDlg", "Teams failure rate"),
    QT_TRANSLATE_NOOP("kelvo::dialogs::TPerfMngDlg", "Drivers random grip")};

// Draws a ranking line's number and name each at its place, so that the
// numbers line up whatever the widths of the font's blanks and digits.
class RankingLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Lets the style draw the line with its text emptied, which leaves background and selection,
    // then draws number and name itself. The layout has to be taken before the text is cleared, as
    // it is read from that text.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const RankingLineLayout layout = LayOutRankingLine(item.fontMetrics, item.text);
        item.text.clear();
        const QStyle* style = item.widget != nullptr ? item.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
        painter->save();
        painter->setFont(item.font);
        painter->setPen(item.palette.color(
            item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
            item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        painter->drawText(text.adjusted(layout.NumberLeft, 0, 0, 0), flags, layout.Number);
        painter->drawText(text.adjusted(layout.NameLeft, 0, 0, 0), flags, layout.Name);
        painter->restore();
    }

    // Swaps the width of the plain text for the width as drawn and keeps the style's margins: a
    // usual width of 120 with 110 of text and 118 drawn gives 128.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QSize usual = QStyledItemDelegate::sizeHint(option, index);
        const int drawn = LayOutRankingLine(item.fontMetrics, item.text).Width;
        return {usual.width() - item.fontMetrics.horizontalAdvance(item.text) + drawn,
                usual.height()};
    }
};

}  // namespace

// Splits a line into its digits and its name, then places them. With digits 7 wide and blanks 4
// wide, "  937 Name" has a number 21 wide in a column of 35, so the number starts at 14 and the
// name at 39. A line without digits gets an empty number, and its name still starts at 39.
RankingLineLayout LayOutRankingLine(const QFontMetrics& metrics, const QString& line) {
    RankingLineLayout layout;
    qsizetype at = 0;
    while (at < line.size() && line[at] == QLatin1Char(' ')) ++at;
    const qsizetype digits = at;
    while (at < line.size() && line[at].isDigit()) ++at;
    layout.Number = line.mid(digits, at - digits);
    // Only one blank is dropped as the separator; further ones belong to the name.
    if (at < line.size() && line[at] == QLatin1Char(' ')) ++at;
    layout.Name = line.mid(at);
    const int column = metrics.horizontalAdvance(QString(PaddedDigits, QLatin1Char('0')));
    const int number = metrics.horizontalAdvance(layout.Number);
    // A number wider than the column starts at 0 and, in the next line, pushes the name to the
    // right instead of running into it.
    layout.NumberLeft = std::max(0, column - number);
    layout.NameLeft = std::max(column, number) + metrics.horizontalAdvance(QLatin1Char(' '));
    layout.Width = layout.NameLeft + metrics.horizontalAdvance(layout.Name);
    return layout;
}

TPerfMngDlg::TPerfMngDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state)
    : FormDialog(owner),
      RG(ui::Make<QGroupBox>(this, "RG")),
      RGButtons(new QButtonGroup(this)),
      LB(ui::Make<QListWidget>(this, "LB")),
      StartEB(ui::Make<QLineEdit>(this, "StartEB")),
      DiffEB(ui::Make<QLineEdit>(this, "DiffEB")),
      CalulateBtn(ui::MakeButton(this, "CalulateBtn", tr("Calculate"))),
      ValueEB(ui::Make<QLineEdit>(this, "ValueEB")),
      PlusBtn(ui::MakeButton(this, "PlusBtn", QStringLiteral("+"))),
      MinusBtn(ui::MakeButton(this, "MinusBtn", QStringLiteral("-"))),
      doc_(doc),
      state_(state) {
    setObjectName(QStringLiteral("TPerfMngDlg"));
    setWindowTitle(tr("Performance Manager"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Three columns of two: items 0 and 1 in the first.
    auto* radios = new QGridLayout(RG);
    // The id given to each button is its ranking's index, which SelectedItem reads back. Item 3
    // goes to row 3 % 2 = 1, column 3 / 2 = 1.
    for (int item = 0; item < static_cast<int>(RankedQuantityCount); ++item) {
        auto* radio = new QRadioButton(tr(QuantityNames[item]), RG);
        radio->setObjectName(QStringLiteral("RGItem%1").arg(item));
        RGButtons->addButton(radio, item);
        radios->addWidget(radio, item % 2, item / 2);
    }

    // The dialog's own font; the delegate lines the numbers up.
    LB->setItemDelegate(new RankingLineDelegate(LB));
    LB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A throwaway line, there only to measure the row height; the delegate is set before it
    // because the height comes from the delegate.
    LB->addItem(QStringLiteral("X"));
    const int rowHeight = LB->sizeHintForRow(0);
    LB->clear();
    LB->setFixedSize(ListWidth, rowHeight * ListRows + 2 * LB->frameWidth() + 2);
    new ui::ListDrag(LB, [this](int source, int target) { LBDragDrop(source, target); });

    for (QLineEdit* edit : {StartEB, DiffEB}) {
        edit->setFixedWidth(EditWidth);
    }
    ValueEB->setMaxLength(ValueLength);
    ui::SetNumberEditWidth(ValueEB, EditWidth);
    PlusBtn->setFixedWidth(28);
    MinusBtn->setFixedWidth(28);

    auto* spread = new QGridLayout;
    auto* startCaption = new QLabel(tr("Starting value"), this);
    startCaption->setBuddy(StartEB);
    auto* differenceCaption = new QLabel(tr("Difference"), this);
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
    ui::NameForReaders(ValueEB, tr("Amount"));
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
    // Starts over from the document, so changes left from an earlier call are dropped. The
    // rankings must exist before RGClick, which indexes them.
    rankings_.clear();
    for (std::size_t item = 0; item < RankedQuantityCount; ++item) {
        rankings_.emplace_back(doc_, static_cast<RankedQuantity>(item));
    }
    RGButtons->button(0)->setChecked(true);
    // Called directly because idClicked reports clicks by the user, not setChecked.
    RGClick();
    FitListWidth();
}

// As wide as the widest line of any of the rankings needs in the font in
// use, and never narrower than the usual width.
void TPerfMngDlg::FitListWidth() {
    int widest = 0;
    // Measures every ranking, not just the one shown, so the width need not change when another
    // quantity is chosen. NameOf would not do here, as it answers for the selected ranking only.
    for (const Ranking& ranking : rankings_) {
        for (std::size_t p = 0; p < ranking.Entries().size(); ++p) {
            const std::size_t slot = ranking.Entries()[p].Slot;
            const QString line = ui::FromWindows1252(
                RankingLine(ranking.Shown(p), ranking.OfTeams() ? doc_.TeamNames[slot].Text()
                                                                : doc_.DriverNames[slot].Text()));
            widest = std::max(widest, LayOutRankingLine(LB->fontMetrics(), line).Width);
        }
    }
    // The text margins the style gives an item on either side.
    const int margins =
        2 * (LB->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, LB) + 1);
    // With a widest line of 300, a focus margin of 2 and a frame of 1 this gives 300 + 6 + 2 =
    // 308; anything under 270 becomes 270.
    LB->setFixedWidth(std::max(ListWidth, widest + margins + 2 * LB->frameWidth()));
}

// checkedId is -1 when no button is checked; the first ranking then counts as selected.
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

// Rebuilds the list from the selected ranking, both when a radio button is clicked and as the
// refresh after values are calculated, raised or lowered.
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
        // Only unnamed teams get a placeholder, numbered from 1: slot 4 is asked for as 5. An
        // unnamed driver keeps an empty name.
        if (placeholder) {
            name = ui::TeamPlaceholder(static_cast<int>(slot) + 1).toStdString();
        }
        auto* entry =
            new QListWidgetItem(ui::FromWindows1252(RankingLine(ranking.Shown(p), name)), LB);
        if (placeholder) {
            ui::GreyAsPlaceholder(entry);
        }
    }
    // Restores the place, not the team or driver that stood there. The upper check matters when
    // the new ranking is shorter than the last.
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
    // Both edits are tested before either is converted, so a half-filled pair does nothing at all.
    if (StartEB->text().isEmpty() || DiffEB->text().isEmpty()) {
        return;
    }
    const std::optional<int> start = Amount(StartEB);
    const std::optional<int> difference = start ? Amount(DiffEB) : std::nullopt;
    if (!start || !difference) {
        return;
    }
    if (!SelectedRanking().Spread(*start, *difference)) {
        ui::CurrentInteraction().ShowError(this, tr(SpreadRangeMessage));
        return;
    }
    RGClick();
}

void TPerfMngDlg::PlusBtnClick() {
    // An empty edit gives no amount, and ranking and list are left alone; MinusBtnClick works the
    // same way.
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

// List rows and ranking positions are the same numbers, because RGClick adds the entries in
// ranking order.
void TPerfMngDlg::Swap(int from, int to) {
    SelectedRanking().Move(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
}

// The list and the ranking must get the same pair, or a later action would work on a different
// order from the one shown.
void TPerfMngDlg::LBDragDrop(int source, int target) {
    ui::MoveListEntry(LB, source, target);
    Swap(source, target);
    LB->setCurrentRow(target);
}

void TPerfMngDlg::OKBtnClick() {
    bool changed = false;
    for (const Ranking& ranking : rankings_) {
        // WriteTo stands on the left of || so that it runs for every ranking; the other way round,
        // the first change would stop the rest from being written.
        changed = ranking.WriteTo(doc_) || changed;
    }
    if (changed) {
        MarkModified(state_);
    }
    accept();
}

}  // namespace kelvo::dialogs
