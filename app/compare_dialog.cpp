// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/compare_dialog.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "document/field_differences.h"
#include "game/import_export.h"
#include "platform/report.h"
#include "ui/accessible_names.h"
#include "ui/form_builders.h"
#include "ui/interaction.h"
#include "ui/path_text.h"
#include "ui/windows1252.h"

namespace kelvo::app {

namespace {

// Beyond this the list scrolls: a whole document of differences is
// hundreds of lines. A line wider than the screen scrolls too.
constexpr int MostRowsShown = 24;

}  // namespace

TCompareDlg::TCompareDlg(QWidget* owner, const std::vector<std::string>& lines)
    : FormDialog(owner), DifferencesLB(ui::Make<QListWidget>(this, "DifferencesLB")) {
    setObjectName(QStringLiteral("TCompareDlg"));
    setWindowTitle(tr("Compare with Game"));
    ui::NameForReaders(DifferencesLB, tr("Differences"));
    DifferencesLB->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DifferencesLB->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (const std::string& line : lines) DifferencesLB->addItem(QString::fromStdString(line));
    if (lines.empty()) DifferencesLB->addItem(tr("No differences."));

    auto* column = new QVBoxLayout(this);
    column->addWidget(DifferencesLB);
    column->addLayout(
        ui::ButtonRow(this, {{"CloseBtn", tr("Close"), ui::ButtonRole::Cancel}}, {&CloseBtn}));
    // The one button: Enter closes as Esc does.
    CloseBtn->setDefault(true);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
    setSizeGripEnabled(true);
    SizeToLines();
}

// Wide enough for the longest line and high enough for all of them, up to
// what the screen leaves.
void TCompareDlg::SizeToLines() {
    const int rows = DifferencesLB->count();
    const bool scrolls = rows > MostRowsShown;
    const int frame = 2 * DifferencesLB->frameWidth();
    const int bar = scrolls ? DifferencesLB->verticalScrollBar()->sizeHint().width() : 0;
    const int listWidth = DifferencesLB->sizeHintForColumn(0) + frame + bar;
    const int listHeight = std::min(rows, MostRowsShown) * DifferencesLB->sizeHintForRow(0) + frame;
    // Fixed while the window takes its size from it, then free again.
    DifferencesLB->setFixedSize(listWidth, listHeight);
    adjustSize();
    DifferencesLB->setMinimumSize(0, 0);
    DifferencesLB->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size();
        resize(std::min(width(), room.width()), std::min(height(), room.height()));
    }
}

// Only what the game holds is compared, the game's value first, as an
// export would change it.
void CompareWithGame(QWidget* parent, const SettingsDocument& doc, const WorkingState& state) {
    WorkingState reading = state;
    reading.AllGroups = true;
    CollectingReporter reporter;
    const std::optional<SettingsDocument> game = game::ReadGameSettings(reading, reporter);
    if (!game) {
        QString text =
            TCompareDlg::tr("The game folder %1 could not be read; nothing was compared.")
                .arg(ui::ShownPath(state.Gp2Path));
        // Messages may name paths, which are raw single-byte text.
        for (const std::string& message : reporter.Messages) {
            text += QStringLiteral("\r\n\r\n") + ui::FromWindows1252(message);
        }
        ui::CurrentInteraction().ShowError(parent, text);
        return;
    }
    catalogue::CompareScope scope;
    scope.GameFieldsOnly = true;
    TCompareDlg dialog(parent, catalogue::DifferenceLines(*game, doc, scope));
    ui::CurrentInteraction().RunDialog(dialog);
}

}  // namespace kelvo::app
