// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/pitlane_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "document/defaults.h"
#include "ui/accessible_names.h"
#include "ui/form_builders.h"
#include "ui/list_drag.h"
#include "ui/team_placeholder.h"
#include "ui/windows1252.h"

namespace kelvo::dialogs {

namespace {

// Key under which ShowOrder stores the team number in an entry and Order() reads it back. An entry
// made without it would be read as team 0, because an unset value converts to 0.
constexpr int TeamRole = Qt::UserRole;
constexpr int ListWidth = 170;

void ShowTeam(QListWidgetItem* entry, const SettingsDocument& doc, std::uint8_t team) {
    // A number outside 1..14 (only a damaged file holds one) has no name
    // to show; it is kept and shown as itself.
    if (team < 1 || team > TeamCount) {
        entry->setText(QString::number(team));
        return;
    }
    // Team numbers start at 1 and the names at 0, so team 14 takes TeamNames[13]. The check above
    // must come first: for team 0 the unsigned subtraction would wrap to a huge index.
    ui::ShowTeamName(entry, ui::FromWindows1252(doc.TeamNames[team - 1U].Text()), team);
}

QToolButton* ArrowButton(QWidget* parent, const char* objectName, Qt::ArrowType arrow,
                         const QString& tip) {
    auto* button = ui::Make<QToolButton>(parent, objectName);
    button->setArrowType(arrow);
    button->setToolTip(tip);
    // The name for screen readers is taken from the tool tip, so the tip has to be set before this
    // line. An arrow alone gives the button no text.
    ui::NameForReaders(button, button->toolTip());
    button->setFixedSize(28, 28);
    return button;
}

}  // namespace

TPitlaneDlg::TPitlaneDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state)
    : FormDialog(owner),
      PitlaneLB(ui::Make<QListWidget>(this, "PitlaneLB")),
      Up(ArrowButton(this, "Up", Qt::UpArrow, tr("Move up"))),
      Down(ArrowButton(this, "Down", Qt::DownArrow, tr("Move down"))),
      doc_(doc),
      state_(state) {
    setObjectName(QStringLiteral("TPitlaneDlg"));
    setWindowTitle(tr("Pitlane Order"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    ui::NameForReaders(PitlaneLB, windowTitle());
    new ui::ListDrag(PitlaneLB,
                     [this](int source, int target) { PitlaneLBDragDrop(source, target); });
    PitlaneLB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PitlaneLB->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for all 14 entries without scrolling, measured on one entry.
    PitlaneLB->addItem(QStringLiteral("X"));
    const int rowHeight = PitlaneLB->sizeHintForRow(0);
    PitlaneLB->clear();
    // Fourteen rows, the frame at top and bottom, and two pixels more: with rows of 16 and a frame
    // of 1 that is 224 + 2 + 2 = 228. With both scroll bars switched off, a height that is too
    // small would leave the last teams out of sight.
    PitlaneLB->setFixedSize(
        ListWidth, rowHeight * static_cast<int>(TeamCount) + 2 * PitlaneLB->frameWidth() + 2);

    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(Up);
    arrows->addWidget(Down);
    arrows->addStretch();
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(PitlaneLB);
    listRow->addLayout(arrows);

    // ButtonRow fills OKBtn, CancelBtn and OrigBtn through the addresses given here. They are null
    // until then, so the connections have to follow.
    ui::FormColumn(
        this,
        {listRow,
         ui::ButtonRow(this, {ui::OkButton(), ui::CancelButton(), ui::DefaultButton("OrigBtn")},
                       {&OKBtn, &CancelBtn, &OrigBtn})});

    connect(Up, &QToolButton::clicked, this, &TPitlaneDlg::UpClick);
    connect(Down, &QToolButton::clicked, this, &TPitlaneDlg::DownClick);
    connect(OKBtn, &QPushButton::clicked, this, &TPitlaneDlg::OK);
    connect(CancelBtn, &QPushButton::clicked, this, &TPitlaneDlg::reject);
    connect(OrigBtn, &QPushButton::clicked, this, &TPitlaneDlg::Default);
}

// Rebuilds the whole list from an order. FormShow passes the document's order and Default the
// built-in one, so Default changes nothing in the document until OK.
void TPitlaneDlg::ShowOrder(const std::array<std::uint8_t, TeamCount>& order) {
    PitlaneLB->clear();
    for (const std::uint8_t team : order) {
        // Giving the list as parent appends the entry, which keeps the entries in the order of the
        // array.
        auto* entry = new QListWidgetItem(PitlaneLB);
        ShowTeam(entry, doc_, team);
        entry->setData(TeamRole, team);
    }
    PitlaneLB->setCurrentRow(0);
}

// Both limits are needed: the array has 14 places and the list may hold fewer entries, for
// instance none before FormShow. Places without an entry stay 0.
std::array<std::uint8_t, TeamCount> TPitlaneDlg::Order() const {
    std::array<std::uint8_t, TeamCount> order{};
    for (int p = 0; p < static_cast<int>(TeamCount) && p < PitlaneLB->count(); ++p) {
        order[static_cast<std::size_t>(p)] =
            static_cast<std::uint8_t>(PitlaneLB->item(p)->data(TeamRole).toUInt());
    }
    return order;
}

void TPitlaneDlg::FormShow() { ShowOrder(doc_.PitlaneOrder); }

void TPitlaneDlg::Default() { ShowOrder(DefaultPitlaneOrder); }

void TPitlaneDlg::UpClick() {
    const int s = PitlaneLB->currentItem() != nullptr ? PitlaneLB->currentRow() : -1;
    // Row 0 has nowhere to go, and -1 means no entry is current. From row 3 the entry goes to row
    // 2 and stays selected, so repeated clicks carry the same team on.
    if (s > 0) {
        ui::MoveListEntry(PitlaneLB, s, s - 1);
        PitlaneLB->setCurrentRow(s - 1);
    }
}

void TPitlaneDlg::DownClick() {
    const int s = PitlaneLB->currentItem() != nullptr ? PitlaneLB->currentRow() : -1;
    if (s >= 0 && s < PitlaneLB->count() - 1) {
        ui::MoveListEntry(PitlaneLB, s, s + 1);
        PitlaneLB->setCurrentRow(s + 1);
    }
}

void TPitlaneDlg::PitlaneLBDragDrop(int source, int target) {
    ui::MoveListEntry(PitlaneLB, source, target);
    PitlaneLB->setCurrentRow(target);
}

void TPitlaneDlg::OK() {
    const std::array<std::uint8_t, TeamCount> order = Order();
    // The comparison has to precede the assignment below. An unchanged order closes the dialog
    // without marking the settings as modified.
    if (order != doc_.PitlaneOrder) {
        MarkModified(state_);
    }
    doc_.PitlaneOrder = order;
    accept();
}

}  // namespace kelvo::dialogs
