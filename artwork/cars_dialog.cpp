// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/cars_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QStyle>
#include <QVBoxLayout>

#include "artwork/bitmap_viewer.h"
#include "artwork/jam_runner.h"
#include "document/defaults.h"
#include "platform/bitmap_path.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/accessible_names.h"
#include "ui/file_chooser.h"
#include "ui/form_builders.h"
#include "ui/help_dialog.h"
#include "ui/interaction.h"
#include "ui/path_text.h"
#include "ui/team_placeholder.h"
#include "ui/windows1252.h"

namespace kelvo::artwork {

namespace {
constexpr int RowHeight = 25;
constexpr int PathEditWidth = 260;
constexpr QSize SpeedButtonSize(23, 22);
}  // namespace

TJamsDlg::TJamsDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state)
    : FormDialog(owner),
      GroupBox1(ui::Make<QGroupBox>(this, "GroupBox1")),
      // The file need not exist yet.
      OpenDialog1(
          ui::MakeFileChooser(this, {.ObjectName = "OpenDialog1",
                                     .Accept = QFileDialog::AcceptOpen,
                                     .Files = QFileDialog::AnyFile,
                                     .Title = tr("Open"),
                                     .NameFilters = ui::TexturePictureFilters(),
                                     .DefaultSuffix = QStringLiteral("bmp"),
                                     .SelectedFilter = ui::FilterText(ui::TexturePictureFilter)})),
      doc_(doc),
      state_(state) {
    setObjectName(QStringLiteral("TJamsDlg"));
    setWindowTitle(tr("Cars"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* rows = new QGridLayout(GroupBox1);
    rows->setHorizontalSpacing(4);
    rows->setVerticalSpacing(0);
    const QIcon folder = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon screen = style()->standardIcon(QStyle::SP_ComputerIcon);
    for (std::size_t team = 0; team < TeamCount; ++team) {
        const int row = static_cast<int>(team);
        const QString number = QString::number(team + 1);
        Label[team] = new QLabel(GroupBox1);
        Label[team]->setObjectName(QStringLiteral("Label") + number);
        Label[team]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Edit[team] = new QLineEdit(GroupBox1);
        Edit[team]->setObjectName(QStringLiteral("Edit") + number);
        Edit[team]->setFixedWidth(PathEditWidth);
        ChooseButton[team] = new QToolButton(GroupBox1);
        ChooseButton[team]->setObjectName(QStringLiteral("SpeedButton") + number);
        ChooseButton[team]->setIcon(folder);
        ChooseButton[team]->setToolTip(tr("Choose bitmap"));
        ui::NameForReaders(ChooseButton[team], ChooseButton[team]->toolTip());
        ShowButton[team] = new QToolButton(GroupBox1);
        // The first team gets SpeedButton1 and SpeedButton16. The two series of names stay apart
        // only while there are at most 15 teams.
        ShowButton[team]->setObjectName(QStringLiteral("SpeedButton") + QString::number(team + 16));
        ShowButton[team]->setIcon(screen);
        ShowButton[team]->setToolTip(tr("Show bitmap"));
        ui::NameForReaders(ShowButton[team], ShowButton[team]->toolTip());
        for (QToolButton* button : {ChooseButton[team], ShowButton[team]}) {
            button->setFixedSize(SpeedButtonSize);
            button->setAutoRaise(false);
        }
        rows->setRowMinimumHeight(row, RowHeight);
        rows->addWidget(Label[team], row, 0);
        rows->addWidget(Edit[team], row, 1);
        rows->addWidget(ChooseButton[team], row, 2);
        rows->addWidget(ShowButton[team], row, 3);
        // Ties the edit to its team's entry in CarBitmaps. FormShow fills all the edits through
        // these bindings and OK hands them back, so a new row needs a binding to take part in
        // either.
        bindings_.Add(ui::PathBinding{Edit[team], nullptr, ui::TextFieldOf("CarBitmaps", team)});
        // team is captured by value, so each button keeps its own row after the loop has moved on.
        connect(ChooseButton[team], &QToolButton::clicked, this,
                [this, team] { AssignBitmapClick(team); });
        connect(ShowButton[team], &QToolButton::clicked, this,
                [this, team] { ShowBitmapClick(team); });
    }
    rows->setColumnMinimumWidth(0, 110);

    // The button row fills in OKBtn, CancelBtn and HelpBtn through the pointers passed here, so
    // they can be connected only after this call.
    ui::FormColumn(
        this, {GroupBox1,
               ui::ButtonRow(this, {ui::OkButton(), ui::CancelButton(), ui::HelpButton("HelpBtn")},
                             {&OKBtn, &CancelBtn, &HelpBtn})});

    connect(OKBtn, &QPushButton::clicked, this, &TJamsDlg::OK);
    connect(CancelBtn, &QPushButton::clicked, this, &TJamsDlg::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TJamsDlg::HelpBtnClick);
}

void TJamsDlg::FormShow() {
    // done destroys the viewer, so each showing of the dialog makes a new one; the test keeps a
    // repeated call from making a second.
    if (viewer_ == nullptr) viewer_ = new TBitmapDlg(this);
    for (std::size_t team = 0; team < TeamCount; ++team) {
        const QString name = ui::FromWindows1252(doc_.TeamNames[team].Text());
        Label[team]->setText(name);
        // The path edit reads as its team's bitmap.
        Edit[team]->setAccessibleName(
            name.isEmpty() ? ui::TeamPlaceholder(static_cast<int>(team) + 1) : name);
    }
    bindings_.Show(doc_);
}

std::string TJamsDlg::EditPath(std::size_t team) const {
    // Compares with the document's path, so an untouched edit yields the stored bytes even where
    // they do not survive being shown as text.
    return ui::EditedPath(Edit[team]->text(), doc_.CarBitmaps[team].Text());
}

void TJamsDlg::AssignBitmapClick(std::size_t team) {
    const std::string path = ui::PathBytes(Edit[team]->text());
    const std::string folder(paths::FolderPart(path));
    // A bare file name has no folder part; the chooser then stays in the folder it was in.
    if (!folder.empty()) OpenDialog1->setDirectory(ui::ShownPath(folder));
    OpenDialog1->selectFile(ui::ShownPath(std::string(paths::FileNamePart(path))));
    if (const std::optional<QString> chosen = ui::CurrentInteraction().ChooseFile(*OpenDialog1)) {
        // Only the edit changes here. The document keeps its old path until OK accepts the
        // bindings, so Cancel still discards the choice.
        Edit[team]->setText(*chosen);
    }
}

void TJamsDlg::ShowBitmapClick(std::size_t team) {
    const std::string path = EditPath(team);
    // There is no viewer before the first FormShow or after done.
    if (path.empty() || viewer_ == nullptr) return;
    // The path is resolved with the settings file and the start directory at hand, so what is
    // tested and shown is the resolved path, while the edit keeps what was typed.
    const std::string resolved =
        paths::ResolveBitmapPath(path, state_.LastFile, state_.StartDirectory);
    // A path may name a file that does not exist yet, so a missing one is passed over without an
    // error box.
    if (!files::IsRegularFile(resolved)) return;
    // GameJamFile is given the team's number counted from 1. When it finds no JAM, the empty
    // string below makes ShowForJam show the picture alone.
    const std::optional<std::string> jam = GameJamFile(state_.Gp2Path, team + 1);
    viewer_->ShowForJam(ui::ShownPath(resolved), jam ? ui::ShownPath(*jam) : QString());
}

void TJamsDlg::OK() {
    // When the bindings refuse the input, the dialog stays open with the edits as they are.
    if (bindings_.Accept(this, doc_, state_)) accept();
}

void TJamsDlg::CancelBtnClick() { reject(); }

void TJamsDlg::done(int result) {
    // accept and reject both end in done, so the viewer goes whichever way the dialog closes.
    // Deleting it also takes it off this dialog's list of children, so it is not destroyed twice,
    // and the null pointer lets FormShow make the next one.
    delete viewer_;
    viewer_ = nullptr;
    FormDialog::done(result);
}

void TJamsDlg::HelpBtnClick() {
    ui::ShowHelp(this, tr(CarsHelpText), CarsHelpHeight, CarsHelpMemoHeight);
}

}  // namespace kelvo::artwork
