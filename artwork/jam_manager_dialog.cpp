// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/jam_manager_dialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QVBoxLayout>

#include "artwork/bitmap_viewer.h"
#include "document/defaults.h"
#include "document/jam_names.h"
#include "game/export_journal.h"
#include "game/game_files.h"
#include "game/gp2jam.h"
#include "platform/bitmap_path.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/accessible_names.h"
#include "ui/form_builders.h"
#include "ui/interaction.h"
#include "ui/path_text.h"

namespace kelvo::artwork {

namespace {

constexpr int GridRows = 1 + static_cast<int>(AdditionalJamCount);  // with the fixed row
constexpr int NameColumn = 0;
constexpr int BitmapColumn = 1;
constexpr int NameColumnWidth = 80;
constexpr int BitmapColumnWidth = 352;
constexpr int RowHeight = 18;
constexpr int VisibleRows = 12;
constexpr int GaugeScale = 100;
constexpr int DetailsLines = 5;

// Where the bar stands when the conversion of JAM number `number` starts.
int GaugeBefore(std::size_t number) {
    // Multiplying before dividing keeps integer division from rounding to 0: JAM 16 of 68 gives 15
    // * 100 / 68 = 22. JAM 1 gives 0, and asking for JamCount + 1 gives 100, the full bar. Numbers
    // start at 1; 0 would wrap around in the unsigned subtraction.
    return static_cast<int>((number - 1) * GaugeScale / JamCount);
}

// Grid row 1 becomes JAM 16 and row 53 JAM 68. A table row, which counts from 0, needs 1 added
// first.
std::size_t JamNumberOfRow(int row) { return static_cast<std::size_t>(row) + HelmetsJamNumber; }

}  // namespace

// The editor of the bitmap column, always shown on the current cell: it
// commits what is typed when Run, View or Close read the grid, and a
// double-click in it chooses a file as one on the grid does.
class GridCellEditor : public QStyledItemDelegate {
public:
    explicit GridCellEditor(TJamManagerDlg* dialog)
        : QStyledItemDelegate(dialog), dialog_(dialog) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Double-clicks in the editor go to the editor widget, not to the grid, so the delegate
        // has to watch them itself. The cast is needed because Qt declares createEditor const
        // while a filter must be a non-const object.
        editor->installEventFilter(const_cast<GridCellEditor*>(this));
        open_ = editor;
        return editor;
    }
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        // Only the remembered editor clears the pointer: if a new editor has opened before an
        // older one is destroyed, the new one stays reachable.
        if (editor == open_) open_ = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }
    void CommitOpenEditor() {
        // The view answers commitData by writing the editor's text to the cell and leaves the
        // editor open. With no editor open there is nothing to write.
        if (open_ != nullptr) emit commitData(open_);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) {
            // The typed text must be in the cell first, since JamFilesSGDblClick takes the
            // starting folder from there. Returning true keeps the line edit from also selecting a
            // word.
            CommitOpenEditor();
            dialog_->JamFilesSGDblClick();
            return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    TJamManagerDlg* dialog_;
    mutable QWidget* open_ = nullptr;
};

TJamManagerDlg::TJamManagerDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state)
    : FormDialog(owner),
      JamLB(ui::Make<QListWidget>(this, "JamLB")),
      JamFilesSG(ui::Make<QTableWidget>(this, "JamFilesSG")),
      ConvCarsCB(ui::MakeCheckBox(this, "ConvCarsCB", tr("Convert cars and helmets jams"))),
      ConvOtherCB(ui::MakeCheckBox(this, "ConvOtherCB", tr("Convert other jams"))),
      ReduceCB(
          ui::MakeCheckBox(this, "ReduceCB", tr("Reduce colours where a picture has too many"))),
      Label1(ui::Make<QLabel>(this, "Label1")),
      Gauge1(ui::Make<QProgressBar>(this, "Gauge1")),
      Label2(ui::Make<QLabel>(this, "Label2")),
      DetailsMemo(ui::Make<QPlainTextEdit>(this, "DetailsMemo")),
      OpenDialog1(
          ui::MakeFileChooser(this, {.ObjectName = "OpenDialog1",
                                     .Title = tr("Open"),
                                     .NameFilters = ui::TexturePictureFilters(),
                                     .SelectedFilter = ui::FilterText(ui::TexturePictureFilter)})),
      doc_(doc),
      state_(state),
      runner_(new JamRunner(this)),
      cellEditor_(new GridCellEditor(this)) {
    setObjectName(QStringLiteral("TJamManagerDlg"));
    setWindowTitle(tr("Gp2jam Manager"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    for (const std::string_view name : JamNames) {
        JamLB->addItem(QString::fromLatin1(name.data(), static_cast<int>(name.size())));
    }
    JamLB->hide();

    // The fixed row is the header, which stays in view; the fixed column
    // holds the JAM names, which cannot be edited.
    JamFilesSG->setRowCount(GridRows - 1);
    JamFilesSG->setColumnCount(2);
    JamFilesSG->setHorizontalHeaderLabels({tr("JAMs"), tr("Bitmaps")});
    ui::NameForReaders(JamFilesSG, tr("JAMs and Bitmaps"));
    JamFilesSG->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    JamFilesSG->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    JamFilesSG->horizontalHeader()->setHighlightSections(false);
    JamFilesSG->verticalHeader()->hide();
    JamFilesSG->verticalHeader()->setDefaultSectionSize(RowHeight);
    JamFilesSG->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    JamFilesSG->setSelectionMode(QAbstractItemView::SingleSelection);
    // Moving to a cell opens its editor at once. DoubleClicked is left out because a double-click
    // chooses a file instead.
    JamFilesSG->setEditTriggers(
        QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
        QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    JamFilesSG->setItemDelegateForColumn(BitmapColumn, cellEditor_);
    JamFilesSG->setWordWrap(false);
    JamFilesSG->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    JamFilesSG->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QBrush fixedColour = palette().button();
    int widestName = 0;
    for (int row = 0; row < JamFilesSG->rowCount(); ++row) {
        // Table row 0 is grid row 1, hence JAM 16, which stands at index 15 of the list; the last
        // row, 52, reaches index 67.
        auto* name = new QTableWidgetItem(
            JamLB->item(static_cast<int>(JamNumberOfRow(row + 1)) - 1)->text());
        // Enabled alone leaves out the editable and selectable flags, so no trigger opens an
        // editor on a name.
        name->setFlags(Qt::ItemIsEnabled);
        name->setBackground(fixedColour);
        widestName =
            std::max(widestName, JamFilesSG->fontMetrics().horizontalAdvance(name->text()));
        JamFilesSG->setItem(row, NameColumn, name);
        auto* bitmap = new QTableWidgetItem;
        JamFilesSG->setItem(row, BitmapColumn, bitmap);
        bindings_.Add(
            ui::PathBinding{nullptr, bitmap, ui::TextFieldOf("AdditionalJamBitmaps", row)});
    }
    // This platform's font is wider than the one the widths were made for.
    const int nameWidth = std::max(NameColumnWidth, widestName + 16);
    // A widest name of 60 pixels keeps the column at 80, since 60 + 16 is less; one of 70 widens
    // it to 86.
    JamFilesSG->setColumnWidth(NameColumn, nameWidth);
    JamFilesSG->setColumnWidth(BitmapColumn, BitmapColumnWidth);
    const int frame = 2 * JamFilesSG->frameWidth();
    JamFilesSG->setFixedSize(
        nameWidth + BitmapColumnWidth + frame +
            JamFilesSG->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
        JamFilesSG->horizontalHeader()->sizeHint().height() + VisibleRows * RowHeight + frame);
    connect(JamFilesSG, &QTableWidget::cellDoubleClicked, this, [this] { JamFilesSGDblClick(); });

    Label1->setAlignment(Qt::AlignCenter);
    Gauge1->setRange(0, GaugeScale);
    Gauge1->setTextVisible(false);
    QPalette navy = Gauge1->palette();
    navy.setColor(QPalette::Highlight, QColor(0, 0, 128));
    Gauge1->setPalette(navy);
    Label2->setWordWrap(true);
    DetailsMemo->setReadOnly(true);
    DetailsMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    DetailsMemo->setFixedHeight(DetailsMemo->fontMetrics().lineSpacing() * DetailsLines +
                                2 * DetailsMemo->frameWidth() +
                                static_cast<int>(2 * DetailsMemo->document()->documentMargin()));
    DetailsMemo->hide();

    auto* checks = new QVBoxLayout;
    checks->addWidget(ConvCarsCB);
    checks->addWidget(ConvOtherCB);
    checks->addWidget(ReduceCB);
    auto* controls = new QHBoxLayout;
    controls->addLayout(checks);
    controls->addLayout(ui::ButtonRow(this,
                                      {{"RunBtn", tr("&Run"), ui::ButtonRole::Plain},
                                       {"ViewBtn", tr("&View"), ui::ButtonRole::Plain},
                                       {"CloseBtn", tr("&Close"), ui::ButtonRole::Cancel}},
                                      {&RunBtn, &ViewBtn, &CloseBtn}));
    // The progress and the closing line share one place: one shows while
    // Run works, the other once it is done.
    auto* progress = new QGridLayout;
    progress->addWidget(Label1, 0, 0);
    progress->addWidget(Gauge1, 1, 0);
    progress->addWidget(Label2, 0, 0, 2, 1);
    ui::FormColumn(this, {JamFilesSG, controls, progress, DetailsMemo});
    // The window keeps its size whether the progress shows or not.
    for (QWidget* line : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Gauge1)}) {
        QSizePolicy policy = line->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        line->setSizePolicy(policy);
    }
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ShowProgress(false);

    connect(RunBtn, &QPushButton::clicked, this, &TJamManagerDlg::RunBtnClick);
    connect(ViewBtn, &QPushButton::clicked, this, &TJamManagerDlg::ViewBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &TJamManagerDlg::CloseBtnClick);
    connect(runner_, &JamRunner::ConversionStarted, this, &TJamManagerDlg::ConversionStarted);
    connect(runner_, &JamRunner::ConversionFinished, this,
            [this](const JamTask& conversion, bool) { ConversionFinished(conversion); });
    connect(runner_, &JamRunner::Finished, this, &TJamManagerDlg::RunFinished);
}

// Stops the run while the members the runner's slots use still exist; the runner itself, a child
// object, is destroyed later, by the QObject base.
TJamManagerDlg::~TJamManagerDlg() { runner_->Stop(); }

QTableWidgetItem* TJamManagerDlg::BitmapCell(int row) const {
    return JamFilesSG->item(row - 1, BitmapColumn);
}

void TJamManagerDlg::FormShow() {
    ConvCarsCB->setChecked(state_.ImpExpSelection.IsSet(ImpExpItem::ConvertCarJams));
    ConvOtherCB->setChecked(state_.ImpExpSelection.IsSet(ImpExpItem::ConvertOtherJams));
    bindings_.Show(doc_);
    JamFilesSG->setCurrentCell(0, BitmapColumn);
    // done deletes the viewer, so it is made here and not in the constructor; a dialog shown again
    // gets a new one.
    if (viewer_ == nullptr) viewer_ = new TBitmapDlg(this);
}

// Text still being typed is not in the cell, so RunBtnClick and ViewBtnClick commit the open
// editor before they come here.
std::string TJamManagerDlg::CellPath(int row) const {
    return ui::EditedPath(BitmapCell(row)->text(),
                          doc_.AdditionalJamBitmaps[static_cast<std::size_t>(row - 1)].Text());
}

int TJamManagerDlg::CurrentGridRow() const {
    const int row = JamFilesSG->currentRow();
    // Qt gives -1 when no cell is current; that becomes 0, the header's row, which callers take as
    // no choice.
    return row >= 0 ? row + 1 : 0;
}

void TJamManagerDlg::ShowProgress(bool shown) {
    Label1->setVisible(shown);
    Gauge1->setVisible(shown);
    Label2->setVisible(!shown);
}

// The cars and helmets from the document, the other textures from the grid
// as it shows them, stored or not; a path without a file-name part is
// skipped.
std::vector<JamTask> TJamManagerDlg::Conversions() const {
    // Tasks are collected in rising JAM number, cars and helmets 1 to 15 before the others 16 to
    // 68, so the bar only moves forward.
    std::vector<JamTask> conversions;
    const auto add = [&](std::size_t number, const std::string& path) {
        if (paths::FileNamePart(path).empty()) return;
        conversions.push_back(
            {number, paths::ResolveBitmapPath(path, state_.LastFile, state_.StartDirectory)});
    };
    if (ConvCarsCB->isChecked()) {
        for (std::size_t number = 1; number <= HelmetsJamNumber; ++number) {
            add(number, game::JamBitmap(doc_, number).Text());
        }
    }
    if (ConvOtherCB->isChecked()) {
        for (int row = 1; row < GridRows; ++row) add(JamNumberOfRow(row), CellPath(row));
    }
    return conversions;
}

// Checks first, then the journal, then the runner: no conversion starts until KeepJams has
// succeeded. The run goes on in the background after this returns and ends in RunFinished, which
// is also called directly when nothing can be started.
void TJamManagerDlg::RunBtnClick() {
    if (runner_->Running()) return;
    cellEditor_->CommitOpenEditor();
    std::vector<JamTask> conversions = Conversions();
    const std::optional<std::string> runner = ChosenDosRunner(state_);
    // Without conversions no runner is needed, and the click still ends with the line "0
    // conversions, 0 failed." below.
    if (!conversions.empty() && !runner) {
        ui::CurrentInteraction().ShowError(this, tr(NoRunnerMessage));
        return;
    }
    Label2->clear();
    ShowDetails({});
    Gauge1->setValue(GaugeBefore(ConvCarsCB->isChecked() ? 1 : FirstAdditionalJamNumber));
    Label1->clear();
    ShowProgress(true);
    const std::optional<std::string> gamejams = game::FindGamejamsFolder(state_.Gp2Path);
    if (!gamejams || conversions.empty()) {
        // Nothing is started: without a gamejams folder the JAM files would
        // land where the game never looks.
        JamRunSummary summary{conversions.size(), {}, std::nullopt, {}};
        // The missing folder is named only when something was to be converted. Each conversion
        // then counts as failed, with no reason of its own, so the details stay hidden.
        if (!conversions.empty()) summary.MissingGamejamsIn = state_.Gp2Path;
        for (const JamTask& conversion : conversions)
            summary.Failed.emplace_back(JamName(conversion.Number));
        RunFinished(summary);
        return;
    }
    if (!KeepJams(conversions)) {
        ShowProgress(false);
        return;
    }
    // This must come before Start: if every conversion fails before a process is running, Start
    // emits Finished before it returns, and RunFinished enables the button again. Disabling
    // afterwards would leave it disabled.
    RunBtn->setEnabled(false);
    runner_->Start(*runner, *gamejams, std::move(conversions), ReduceCB->isChecked());
}

bool TJamManagerDlg::KeepJams(const std::vector<JamTask>& conversions) {
    std::vector<std::string> jams;
    for (const JamTask& conversion : conversions) {
        if (const auto jam = GameJamFile(state_.Gp2Path, conversion.Number)) jams.push_back(*jam);
    }
    const auto entry = game::journal::PlanJams(state_.Gp2Path, jams, game::journal::EditorWriter);
    if (!entry) return true;
    const Result<std::string> kept = game::journal::Keep(*entry);
    if (!kept) {
        ui::CurrentInteraction().ShowError(this, QString::fromLocal8Bit(kept.Error().Text));
        return false;
    }
    keptEntry_ = *kept;
    return true;
}

// Unrecorded, undo would still give the JAM files back; recorded, it can
// tell a later change from the run's own.
void TJamManagerDlg::RecordKeptJams() {
    // RunFinished, MayClose and done all call this, at times one after another for the same run;
    // the reset makes the later calls do nothing.
    if (!keptEntry_) return;
    static_cast<void>(game::journal::RecordResults(*keptEntry_, state_.Gp2Path));
    keptEntry_.reset();
}

void TJamManagerDlg::ConversionStarted(const JamTask& conversion) {
    // Numbers may be skipped: with JAM 3 done the bar stands at 300 / 68 = 4, and starting JAM 7
    // lifts it to 600 / 68 = 8. The maximum keeps it from moving back during a run.
    Gauge1->setValue(std::max(Gauge1->value(), GaugeBefore(conversion.Number)));
    // Resolving only puts a folder in front: the file name is the one the
    // path had when Run collected it.
    Label1->setText(tr("Converting %1 in %2")
                        .arg(ui::ShownPath(std::string(paths::FileNamePart(conversion.Bitmap))),
                             QString::fromLatin1(JamName(conversion.Number).data())));
}

void TJamManagerDlg::ConversionFinished(const JamTask& conversion) {
    // The end of one JAM is the start of the next number, so JAM 68 gives 100 even when it failed.
    Gauge1->setValue(std::max(Gauge1->value(), GaugeBefore(conversion.Number + 1)));
}

// Comes from the runner's Finished signal or straight from RunBtnClick. A stopped run does not get
// here, as JamRunner::Stop emits nothing; MayClose and done do the same clearing up themselves.
void TJamManagerDlg::RunFinished(const JamRunSummary& summary) {
    RecordKeptJams();
    ShowProgress(false);
    RunBtn->setEnabled(true);
    Label2->setText(ClosingLine(summary));
    ShowDetails(FailureDetails(summary));
}

void TJamManagerDlg::ShowDetails(const QString& details) {
    DetailsMemo->setPlainText(details);
    DetailsMemo->setVisible(!details.isEmpty());
}

// View does nothing, without a message, when no row is current, the cell is empty or the file is
// not there.
void TJamManagerDlg::ViewBtnClick() {
    cellEditor_->CommitOpenEditor();
    const int row = CurrentGridRow();
    if (row == 0 || viewer_ == nullptr) return;
    const std::string path = CellPath(row);
    if (path.empty()) return;
    const std::string resolved =
        paths::ResolveBitmapPath(path, state_.LastFile, state_.StartDirectory);
    if (!files::IsRegularFile(resolved)) return;
    const std::optional<std::string> jam = GameJamFile(state_.Gp2Path, JamNumberOfRow(row));
    viewer_->ShowForJam(ui::ShownPath(resolved), jam ? ui::ShownPath(*jam) : QString());
}

void TJamManagerDlg::JamFilesSGDblClick() {
    const int row = CurrentGridRow();
    if (row == 0) return;
    const std::string path = ui::PathBytes(BitmapCell(row)->text());
    const std::string folder(paths::FolderPart(path));
    if (!folder.empty()) OpenDialog1->setDirectory(ui::ShownPath(folder));
    OpenDialog1->selectFile(QStringLiteral("*.bmp"));
    if (const std::optional<QString> chosen = ui::CurrentInteraction().ChooseFile(*OpenDialog1)) {
        // The view passes the new text on to an editor open on this cell, so a later commit does
        // not bring the old path back. The document is untouched until Close.
        BitmapCell(row)->setText(*chosen);
    }
}

bool TJamManagerDlg::MayClose() {
    if (!runner_->Running()) return true;
    // Any answer but Yes leaves the run going. It may also end by itself while the question is
    // open; the steps after Yes then find nothing left to do.
    if (ui::CurrentInteraction().AskYesNoCancel(this, tr(StopQuestion)) != ui::Answer::Yes) {
        return false;
    }
    // Stopping sends no Finished signal, so the following lines do the clearing up of RunFinished.
    // Recording comes after the stop, so that it sees what the stopped run left behind.
    runner_->Stop();
    RecordKeptJams();
    ShowProgress(false);
    RunBtn->setEnabled(true);
    return true;
}

void TJamManagerDlg::CloseBtnClick() {
    if (!MayClose()) return;
    // What is still being typed has to reach the cell before Accept reads the grid. When Accept
    // refuses, the dialog stays open.
    cellEditor_->CommitOpenEditor();
    if (bindings_.Accept(this, doc_, state_)) accept();
}

void TJamManagerDlg::closeEvent(QCloseEvent* event) {
    if (!MayClose()) {
        event->ignore();
        return;
    }
    FormDialog::closeEvent(event);
}

void TJamManagerDlg::FormClose() {
    state_.ImpExpSelection.Set(ImpExpItem::ConvertCarJams, ConvCarsCB->isChecked());
    state_.ImpExpSelection.Set(ImpExpItem::ConvertOtherJams, ConvOtherCB->isChecked());
}

// Every way out passes here: Close, Escape, the close box.
void TJamManagerDlg::done(int result) {
    // The run is stopped here too, for a way out that did not ask MayClose; after MayClose these
    // four steps have nothing left to change.
    runner_->Stop();
    RecordKeptJams();
    ShowProgress(false);
    RunBtn->setEnabled(true);
    FormClose();
    delete viewer_;
    viewer_ = nullptr;
    // The base comes last because it ends the dialog: by then state_ holds the check boxes for
    // whoever waits for the result.
    FormDialog::done(result);
}

}  // namespace kelvo::artwork
