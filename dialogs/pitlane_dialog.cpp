#include "dialogs/pitlane_dialog.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "document/defaults.h"
#include "ui/form_builders.h"
#include "ui/windows1252.h"

namespace kelvo::dialogs {

namespace {

constexpr int TeamRole = Qt::UserRole;
constexpr int ListWidth = 170;

QString TeamText(const SettingsDocument& doc, std::uint8_t team) {
    // A number outside 1..14 (only a damaged file holds one) has no name
    // to show; it is kept and shown as itself.
    if (team < 1 || team > TeamCount) {
        return QString::number(team);
    }
    return ui::FromWindows1252(doc.TeamNames[team - 1U].Text());
}

QToolButton* ArrowButton(QWidget* parent, const char* objectName, Qt::ArrowType arrow,
                         const char* tip) {
    auto* button = ui::Named(new QToolButton(parent), objectName);
    button->setArrowType(arrow);
    button->setToolTip(QString::fromLatin1(tip));
    button->setFixedSize(28, 28);
    return button;
}

}  // namespace

TPitlaneDlg::TPitlaneDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state)
    : FormDialog(owner),
      PitlaneLB(ui::Named(new QListWidget(this), "PitlaneLB")),
      Up(ArrowButton(this, "Up", Qt::UpArrow, "Move up")),
      Down(ArrowButton(this, "Down", Qt::DownArrow, "Move down")),
      doc_(doc),
      state_(state) {
    setObjectName(QStringLiteral("TPitlaneDlg"));
    setWindowTitle(QStringLiteral("Pitlane Order"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    PitlaneLB->setSelectionMode(QAbstractItemView::SingleSelection);
    PitlaneLB->setDragEnabled(false);
    PitlaneLB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PitlaneLB->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PitlaneLB->viewport()->installEventFilter(this);
    // Room for all 14 entries without scrolling, measured on one entry.
    PitlaneLB->addItem(QStringLiteral("X"));
    const int rowHeight = PitlaneLB->sizeHintForRow(0);
    PitlaneLB->clear();
    PitlaneLB->setFixedSize(ListWidth, rowHeight * static_cast<int>(TeamCount) +
                                           2 * PitlaneLB->frameWidth() + 2);

    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(Up);
    arrows->addWidget(Down);
    arrows->addStretch();
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(PitlaneLB);
    listRow->addLayout(arrows);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(listRow);
    layout->addLayout(ui::ButtonRow(this,
                                    {{"OKBtn", ui::OkCaption(), ui::ButtonRole::Ok},
                                     {"CancelBtn", ui::CancelCaption(), ui::ButtonRole::Cancel},
                                     {"OrigBtn", ui::DefaultCaption(), ui::ButtonRole::Default}},
                                    {&OKBtn, &CancelBtn, &OrigBtn}));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Up, &QToolButton::clicked, this, &TPitlaneDlg::UpClick);
    connect(Down, &QToolButton::clicked, this, &TPitlaneDlg::DownClick);
    connect(OKBtn, &QPushButton::clicked, this, &TPitlaneDlg::OK);
    connect(CancelBtn, &QPushButton::clicked, this, &TPitlaneDlg::reject);
    connect(OrigBtn, &QPushButton::clicked, this, &TPitlaneDlg::Default);
}

void TPitlaneDlg::ShowOrder(const std::array<std::uint8_t, TeamCount>& order) {
    PitlaneLB->clear();
    for (const std::uint8_t team : order) {
        auto* entry = new QListWidgetItem(TeamText(doc_, team), PitlaneLB);
        entry->setData(TeamRole, team);
    }
    PitlaneLB->setCurrentRow(0);
}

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

void TPitlaneDlg::ExchangeWithNext(int row) {
    QListWidgetItem* lower = PitlaneLB->takeItem(row + 1);
    PitlaneLB->insertItem(row, lower);
}

void TPitlaneDlg::UpClick() {
    const int s = PitlaneLB->currentItem() != nullptr ? PitlaneLB->currentRow() : -1;
    if (s > 0) {
        ExchangeWithNext(s - 1);
        PitlaneLB->setCurrentRow(s - 1);
    }
}

void TPitlaneDlg::DownClick() {
    const int s = PitlaneLB->currentItem() != nullptr ? PitlaneLB->currentRow() : -1;
    if (s >= 0 && s < PitlaneLB->count() - 1) {
        ExchangeWithNext(s);
        PitlaneLB->setCurrentRow(s + 1);
    }
}

void TPitlaneDlg::PitlaneLBMouseDown() {
    const QList<QListWidgetItem*> selected = PitlaneLB->selectedItems();
    dragSource_ = selected.isEmpty() ? std::nullopt : std::optional<int>(PitlaneLB->row(selected.front()));
    dragging_ = false;
}

void TPitlaneDlg::PitlaneLBDragOver(const QPoint& position) {
    QListWidgetItem* under = PitlaneLB->itemAt(position);
    if (under != nullptr) {
        PitlaneLB->setCurrentItem(under);
    } else {
        PitlaneLB->clearSelection();
    }
}

void TPitlaneDlg::PitlaneLBDragDrop(const QPoint& position) {
    QListWidgetItem* under = PitlaneLB->itemAt(position);
    if (under == nullptr || !dragSource_) {
        return;
    }
    const int target = PitlaneLB->row(under);
    // Successive exchanges with the neighbour: the entries between shift by
    // one place towards the source's old place.
    for (int row = *dragSource_; row > target; --row) {
        ExchangeWithNext(row - 1);
    }
    for (int row = *dragSource_; row < target; ++row) {
        ExchangeWithNext(row);
    }
    PitlaneLB->setCurrentRow(target);
}

bool TPitlaneDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched != PitlaneLB->viewport()) {
        return FormDialog::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) {
                break;
            }
            // The entry under the mouse is selected before the source is
            // taken, as the list itself would select it on this press.
            if (QListWidgetItem* under = PitlaneLB->itemAt(mouse->position().toPoint())) {
                PitlaneLB->setCurrentItem(under);
            }
            PitlaneLBMouseDown();
            break;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (!dragSource_ || !(mouse->buttons() & Qt::LeftButton)) {
                break;
            }
            dragging_ = true;
            PitlaneLBDragOver(mouse->position().toPoint());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !dragSource_) {
                break;
            }
            if (dragging_) {
                PitlaneLBDragDrop(mouse->position().toPoint());
            }
            dragSource_.reset();
            dragging_ = false;
            break;
        }
        default:
            break;
    }
    return FormDialog::eventFilter(watched, event);
}

void TPitlaneDlg::OK() {
    const std::array<std::uint8_t, TeamCount> order = Order();
    if (order != doc_.PitlaneOrder) {
        MarkModified(state_);
    }
    doc_.PitlaneOrder = order;
    accept();
}

}  // namespace kelvo::dialogs
