// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <optional>

#include "app/compare_dialog.h"
#include "app/config_dialog.h"
#include "app/program_icon.h"
#include "artwork/cars_dialog.h"
#include "artwork/cockpit_dialog.h"
#include "artwork/helmets_dialog.h"
#include "artwork/jam_manager_dialog.h"
#include "artwork/nosecones_dialog.h"
#include "artwork/pit_crew_dialog.h"
#include "dialogs/driving_aids_dialog.h"
#include "dialogs/import_export_dialog.h"
#include "dialogs/names_dialog.h"
#include "dialogs/other_options_dialog.h"
#include "dialogs/performance_dialog.h"
#include "dialogs/performance_manager_dialog.h"
#include "dialogs/pitlane_dialog.h"
#include "dialogs/race_laps_dialog.h"
#include "dialogs/standard_options_dialog.h"
#include "document/defaults.h"
#include "formats/binary_settings_file.h"
#include "formats/configuration_file.h"
#include "formats/settings_file.h"
#include "game/export_journal.h"
#include "game/game_files.h"
#include "game/game_version.h"
#include "game/import_export.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random_access_file.h"
#include "ui/accessible_names.h"
#include "ui/error_box_reporter.h"
#include "ui/file_chooser.h"
#include "ui/form_style.h"
#include "ui/interaction.h"
#include "ui/path_text.h"

namespace kelvo::app {

namespace {

// The room for the tool bar and the client area. The constructor adds the heights of the menu bar
// and the status bar to it, and a larger size hint overrides the sum.
constexpr QSize ClientSize(542, 391);
constexpr QSize ToolButtonSize(25, 25);
// The smallest size of a grid button. BuildButtonGrid enlarges it for all of them when one caption
// needs more.
constexpr QSize GridButtonSize(160, 25);
constexpr QSize MemoSize(331, 61);
// Rows 0 to 7. No entry of the table uses row 5, but it gets the same minimum height as the others
// and so parts the import and export buttons from the dialogs above.
constexpr int GridRows = 8;
// How long a word of success stays in the status line, in milliseconds.
constexpr int StatusTimeout = 5000;
// What the status bar keeps free left and right of its message.
constexpr int StatusMessageMargins = 6 + 12;
constexpr std::size_t DescriptionCapacity = 255;

// PrepareFileDialog selects a filter by its translated text, so the texts must pass through the
// same tr() here and there to match.
QStringList SettingsFilters() { return {TMainForm::tr(BinaryFilter), TMainForm::tr(TextFilter)}; }

// The one local file a drag carries; nothing for several, for none, and for
// links to elsewhere.
std::optional<QString> DroppedFile(const QMimeData* data) {
    // Dragged text carries no URLs and ends here, which leaves it to the description memo.
    if (data == nullptr || !data->hasUrls()) {
        return std::nullopt;
    }
    const QList<QUrl> urls = data->urls();
    // Only the number of links and their scheme are looked at. Whether the path leads to a
    // settings file is found out in OpenSettingsFile.
    if (urls.size() != 1 || !urls.first().isLocalFile()) {
        return std::nullopt;
    }
    return urls.first().toLocalFile();
}

// The extension is compared in lower case, so "SEASON.KVD" passes as well as "season.kvd".
// SaveDocument and SaveDocumentAs both rely on this test before they write.
bool IsSettingsExtension(const std::string& path) {
    const std::string extension = paths::ExtensionLower(path);
    return extension == ".kvd" || extension == ".kvt";
}

// One cell of the dialog button grid: every button opens its dialog.
struct GridEntry {
    int Row;
    int Column;
    const char* ObjectName;
    const char* Caption;
    // Takes no arguments, so the checked state that QPushButton::clicked carries is dropped when
    // BuildButtonGrid connects it.
    void (TMainForm::*Handler)();
};

// The table stands outside the class, so its captions are only marked for translation here, under
// the context that TMainForm::tr() looks up; BuildButtonGrid translates them when it makes the
// buttons. The object names are also the keys of GridButton and must stay unique. A doubled
// ampersand shows as a single one, while "&N" makes N the shortcut key.
const GridEntry GridEntries[] = {
    {0, 0, "NamesBtn", QT_TRANSLATE_NOOP("kelvo::app::TMainForm", "&Names"),
     &TMainForm::NamesBtnClick},
    {0, 1, "CarsBtn", QT_TRANSLATE_NOOP("kelvo::app::TMainForm", "Cars"), &TMainForm::CarsBtnClick},
    {0, 2, "OptionsBtn", QT_TRANSLATE_NOOP("kelvo::app::TMainForm", "Standard Options"),
     &TMainForm::OptionsBtnClick},
    {1, 0, "CockpitBtn", QT_TRANSLATE_NOOP("kelvo::app::TMainForm", "Cockpit Colors"),
     &TMainForm::CockpitBtnClick},
    {1, 1, "PitCrewBtn", QT_TRANSLATE_NOOP("kelvo::app::TMainForm", "Pit Crew Colors"),
     &TMainForm::PitCrewBtnClick},
    {1, 2, "Options2Btn", QT_TRANSLATE_NOOP("kelvo::app::TMainForm", "Other Options"),
     &TMainForm::Options2BtnClick},
    {2, 0, "AidsBtn", QT_TRANSLATE_NOOP("kelvo::app::TMainForm", "Driving Aids"),
     &TMainForm::AidsBtnClick},
    {2, 1, "RaceLapsBtn", QT_TRANSLATE_NOOP("kelvo::app::TMainForm", "Number of Laps"),
     &TMainForm::RaceLapsBtnClick},
    {2, 2, "PitlaneBtn", QT_TRANSLATE_NOOP("kelvo::app::TMainForm", "Pitlane Order"),
     &TMainForm::PitlaneBtnClick},
    {3, 0, "TeamsPerformBtn", QT_TRANSLATE_NOOP("kelvo::app::TMainForm", "Teams Performance"),
     &TMainForm::TeamsPerformBtnClick},
    {3, 1, "DriversPerformBtn", QT_TRANSLATE_NOOP("kelvo::app::TMainForm", "Drivers Performance"),
     &TMainForm::DriversPerformBtnClick},
    {3, 2, "PerfMngBtn", QT_TRANSLATE_NOOP("kelvo::app::TMainForm", "Performance Manager"),
     &TMainForm::PerfMngBtnClick},
    {4, 0, "HelmetsBtn", QT_TRANSLATE_NOOP("kelvo::app::TMainForm", "Helmets"),
     &TMainForm::HelmetsBtnClick},
    {4, 1, "CarNosesBtn", QT_TRANSLATE_NOOP("kelvo::app::TMainForm", "Nosecones"),
     &TMainForm::CarNosesBtnClick},
    {6, 0, "ImportAllBtn", QT_TRANSLATE_NOOP("kelvo::app::TMainForm", "Import All"),
     &TMainForm::ImportAll},
    {6, 1, "ImpExpBtn", QT_TRANSLATE_NOOP("kelvo::app::TMainForm", "Import && Export"),
     &TMainForm::ImpExp},
    {6, 2, "ExportAllBtn", QT_TRANSLATE_NOOP("kelvo::app::TMainForm", "Export All"),
     &TMainForm::ExportAll},
    {7, 1, "JamManagerBtn", QT_TRANSLATE_NOOP("kelvo::app::TMainForm", "Gp2jam Manager"),
     &TMainForm::JamManagerBtnClick},
};

}  // namespace

// The order of the steps matters. The widgets are made first, BuildMenus makes the actions that
// BuildToolBar hooks its buttons to, and the size is fixed once menus, tool bar, client area and
// status bar can all give their hints. FormCreate comes last, because it fills the labels and the
// memo.
TMainForm::TMainForm(SettingsDocument& doc, WorkingState& state, QString configurationPath,
                     QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      NewSB(new QToolButton(this)),
      OpenSB(new QToolButton(this)),
      SaveSB(new QToolButton(this)),
      SaveAsSB(new QToolButton(this)),
      ConfigureSB(new QToolButton(this)),
      ExitSB(new QToolButton(this)),
      FNameEB(new QLabel(this)),
      VersionEB(new QLabel(this)),
      Memo1(new ui::LimitedMemo(static_cast<int>(DescriptionCapacity), this)),
      doc_(doc),
      state_(state),
      configurationPath_(std::move(configurationPath)) {
    setObjectName(QStringLiteral("TMainForm"));
    setWindowTitle(QString::fromLatin1(MainCaption));
    setWindowIcon(ProgramIcon());
    BuildMenus();
    BuildToolBar();
    setCentralWidget(BuildClientArea());
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->setSizeGripEnabled(false);
    // The tip names the whole folder of a status line that had to shorten
    // it; it goes with the message.
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& message) {
        if (message.isEmpty()) statusBar()->setToolTip(QString());
    });
    // The size the window has always had where its contents fit in it, and
    // what they need where a larger font makes them wider or taller.
    setFixedSize(QSize(ClientSize.width(), ClientSize.height() + menuBar()->sizeHint().height() +
                                               statusBar()->sizeHint().height())
                     .expandedTo(sizeHint()));

    // Connected before FormCreate fills the memo, so a change reported during filling reaches
    // Memo1Change too. FormCreate therefore sets the saved flag once more at its end.
    connect(Memo1, &ui::LimitedMemo::Change, this, &TMainForm::Memo1Change);
    setAcceptDrops(true);
    // The description's drops arrive at its viewport.
    Memo1->viewport()->installEventFilter(this);
    FormCreate();
}

// Makes the actions and keeps those that the tool bar shares. A tool button triggers its menu
// action, so menu, shortcut and button all end in the same handler. Must run before BuildToolBar,
// which copies these pointers into its table.
void TMainForm::BuildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    newAction_ = file->addAction(tr("&New"), this, &TMainForm::NewValues);
    openAction_ = file->addAction(tr("&Open..."), this, &TMainForm::Open);
    openAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    saveAction_ = file->addAction(tr("&Save"), this, &TMainForm::Save);
    saveAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAsAction_ = file->addAction(tr("Save &As..."), this, &TMainForm::SaveAs);
    file->addSeparator();
    file->addAction(tr("Compare with &Game\u2026"), this,
                    [this] { CompareWithGame(this, doc_, state_); });
    undoExportAction_ = file->addAction(tr("&Undo Last Export"), this, &TMainForm::UndoLastExport);
    undoExportAction_->setObjectName(QStringLiteral("UndoExportAction"));
    file->addSeparator();
    configureAction_ = file->addAction(tr("&Configure"), this, &TMainForm::Configure);
    file->addSeparator();
    exitAction_ = file->addAction(tr("E&xit"), this, &TMainForm::ExitProgram);
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(tr("&About"), this, &TMainForm::About);
}

// Lays out the buttons the constructor made, in the order of the table. The tips are marked in the
// table and translated in the loop, where tr() runs with the chosen language.
void TMainForm::BuildToolBar() {
    struct Tool {
        QToolButton* Button;
        const char* Name;
        const char* Tip;
        QAction* Action;
        ToolIcon Icon;
    };
    const Tool tools[] = {
        {NewSB, "NewSB", QT_TR_NOOP("New"), newAction_, ToolIcon::New},
        {OpenSB, "OpenSB", QT_TR_NOOP("Open"), openAction_, ToolIcon::Open},
        {SaveSB, "SaveSB", QT_TR_NOOP("Save"), saveAction_, ToolIcon::Save},
        {SaveAsSB, "SaveAsSB", QT_TR_NOOP("Save As"), saveAsAction_, ToolIcon::SaveAs},
        {ConfigureSB, "ConfigureSB", QT_TR_NOOP("Configure"), configureAction_,
         ToolIcon::Configure},
        {ExitSB, "ExitSB", QT_TR_NOOP("Exit"), exitAction_, ToolIcon::Exit},
    };
    QToolBar* bar = addToolBar(tr("Tools"));
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    // Without this a right click on the bar would bring up the main window's own menu, which can
    // hide tool bars.
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->setIconSize(QSize(16, 16));
    for (const Tool& tool : tools) {
        tool.Button->setObjectName(QString::fromLatin1(tool.Name));
        tool.Button->setFixedSize(ToolButtonSize);
        tool.Button->setIcon(ToolBarIcon(tool.Icon));
        tool.Button->setToolTip(tr(tool.Tip));
        // The buttons show only an icon, so the tip also serves as the name a screen reader
        // speaks.
        tool.Button->setAccessibleName(tr(tool.Tip));
        tool.Button->setAutoRaise(true);
        connect(tool.Button, &QToolButton::clicked, tool.Action, &QAction::trigger);
        bar->addWidget(tool.Button);
        // Separators follow these two, which gives three groups: the file commands, Configure, and
        // Exit.
        if (tool.Button == SaveAsSB || tool.Button == ConfigureSB) {
            bar->addSeparator();
        }
    }
}

// Builds the file line, the description line and the button grid, and stacks them. The labels, the
// memo and the grid buttons start as children of the window; adding their layouts to the layout of
// `client` makes them children of `client`.
QWidget* TMainForm::BuildClientArea() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));

    FNameEB->setObjectName(QStringLiteral("FNameEB"));
    VersionEB->setObjectName(QStringLiteral("VersionEB"));
    for (QLabel* label : {FNameEB, VersionEB}) {
        label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        label->setMinimumWidth(150);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
    }
    // Room for the longest name a game version can show.
    int versionWidth = 0;
    // Game versions count from 1, because 0 means that no version is known. The loop therefore
    // includes size() itself.
    for (std::uint8_t version = 1; version <= game::GameVersions.size(); ++version) {
        versionWidth =
            std::max(versionWidth, VersionEB->fontMetrics().horizontalAdvance(
                                       QString::fromStdString(game::VersionName(version))));
    }
    // The frame takes its width on both sides of the text. With a frame of 1, a longest name of
    // 170 pixels gives 172, while one of 120 keeps the 150 set above.
    VersionEB->setMinimumWidth(
        std::max(VersionEB->minimumWidth(), versionWidth + 2 * VersionEB->frameWidth()));
    FNameEB->setText(tr(NoFileName));
    auto* fileLine = new QHBoxLayout;
    fileLine->addWidget(new QLabel(tr("File:"), client));
    fileLine->addWidget(FNameEB, 1);
    fileLine->addSpacing(16);
    fileLine->addWidget(new QLabel(tr("Version:"), client));
    fileLine->addWidget(VersionEB, 1);

    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFixedSize(MemoSize);
    // Tab moves past the memo instead of into it.
    Memo1->setFocusPolicy(Qt::ClickFocus);
    // Once a click has put the cursor into the memo, Tab leaves it again instead of typing a tab
    // into the description.
    Memo1->setTabChangesFocus(true);
    auto* descriptionLabel = new QLabel(tr("Description:"), client);
    ui::CaptionControls(descriptionLabel, {Memo1});
    auto* descriptionLine = new QHBoxLayout;
    descriptionLine->addWidget(descriptionLabel, 0, Qt::AlignTop);
    descriptionLine->addWidget(Memo1);
    descriptionLine->addStretch();

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(4);
    BuildButtonGrid(grid);

    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(17, 6, 17, 8);
    layout->setSpacing(8);
    layout->addLayout(fileLine);
    layout->addLayout(descriptionLine);
    layout->addSpacing(4);
    layout->addLayout(grid);
    // Takes up spare height below the grid, so that the rows keep their spacing in a taller
    // window.
    layout->addStretch();
    return client;
}

void TMainForm::BuildButtonGrid(QGridLayout* grid) {
    // One size for every button of the grid: the usual one, or what the
    // widest caption needs where a larger font makes it wider.
    QSize size = GridButtonSize;
    // The first pass makes the buttons and gathers the largest width and the largest height, each
    // on its own: 160x25 against a hint of 190x22 gives 190x25. The sizes can be fixed only
    // afterwards, when the last caption has been measured.
    for (const GridEntry& entry : GridEntries) {
        auto* button = new QPushButton(tr(entry.Caption), this);
        button->setObjectName(QString::fromLatin1(entry.ObjectName));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, entry.Handler);
        grid->addWidget(button, entry.Row, entry.Column);
        gridButtons_[button->objectName()] = button;
        size = size.expandedTo(button->sizeHint());
    }
    // Covers every row by number, so that the row without buttons gets its height as well.
    for (int row = 0; row < GridRows; ++row) {
        grid->setRowMinimumHeight(row, size.height());
    }
    for (const auto& [name, button] : gridButtons_) {
        button->setFixedSize(size);
    }
}

// Finds a button by the object name from GridEntries and gives null for a name that is not there.
// The window keeps ownership of the button.
QPushButton* TMainForm::GridButton(const QString& objectName) const {
    const auto found = gridButtons_.find(objectName);
    return found == gridButtons_.end() ? nullptr : found->second;
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A window can be shown more than once. The flag limits the centring to the first time, so
    // that a later show leaves the window where the user has moved it.
    if (!centred_) {
        centred_ = true;
        ui::CentreOnScreen(this);
    }
}

void TMainForm::Error(const QString& text) { ui::CurrentInteraction().ShowError(this, text); }

// Brings the window to its first document. The configuration is read before the version is looked
// up and the last file is loaded, since both work from what `state_` holds by then. A last file
// that is missing or cannot be loaded leads to the default values without an error box.
void TMainForm::FormCreate() {
    state_.StartDirectory = files::CurrentFolder();
    // ReadConfiguration sets the 14 selection flags from their items too.
    formats::ReadConfiguration(ui::PathBytes(configurationPath_), state_);
    DetectVersionIfPresent();
    // Set before NewValues can run, because its AskToSave would otherwise ask at start-up whether
    // to save a document the user has never seen.
    state_.DocumentSaved = true;
    if (state_.LastFile.empty() || !formats::LoadSettingsFile(state_.LastFile, doc_).Ok()) {
        // The name is dropped together with the failed load. Save then asks for a name instead of
        // writing default values over a file that could not be read.
        state_.LastFile.clear();
        NewValues();
    }
    Memo1->SetBytes(doc_.Description.Text());
    ShowFileName();
    // Stays last, so that changes the memo reports while it is being filled do not count as edits.
    state_.DocumentSaved = true;
}

// Looks for the game's executable in the configured folder and has its version detected. Without
// an executable it returns early and leaves both the version and the label as they were.
void TMainForm::DetectVersionIfPresent() {
    const std::optional<std::string> executable = game::FindExecutable(state_.Gp2Path);
    if (!executable) {
        return;
    }
    const Result<files::RandomAccessFile> file =
        files::RandomAccessFile::Open(*executable, files::RandomAccessFile::Mode::Read);
    if (file) {
        game::DetectGameVersion(*file, state_);
    } else {
        // An executable that is there but cannot be opened counts as an unknown version, and the
        // label then says so.
        state_.GameVersion = 0;
    }
    ShowVersionName(UnknownVersion);
}

// The caller chooses the text for version 0. Detection and Import All pass UnknownVersion; Export
// All and the import and export dialog pass an empty text, which leaves the label blank.
void TMainForm::ShowVersionName(const char* whenUnknown) {
    VersionEB->setText(state_.GameVersion != 0
                           ? QString::fromStdString(game::VersionName(state_.GameVersion))
                           : QString::fromLatin1(whenUnknown));
}

// Shows only the name, in lower case, while LastFile keeps the full path as it was given:
// "/home/user/Season.KVD" shows as "season.kvd".
void TMainForm::ShowFileName() {
    FNameEB->setText(
        state_.LastFile.empty()
            ? tr(NoFileName)
            : ui::ShownPath(std::string(paths::FileNamePart(state_.LastFile))).toLower());
}

void TMainForm::ShowDocument() {
    Memo1->SetBytes(doc_.Description.Text());
    ShowFileName();
}

// Returns whether the caller may go on and replace or close the document. An unmodified document
// passes without a question. New, Open, a dropped file and closing the window all go through here
// before they touch anything.
bool TMainForm::AskToSave() {
    if (state_.DocumentSaved) {
        return true;
    }
    switch (ui::CurrentInteraction().AskYesNoCancel(this, tr(SaveQuestion))) {
        case ui::Answer::Yes:
            // A cancelled save dialog still lets the command go on; a file
            // that could not be written stops it, so that nothing is lost.
            return SaveDocument() != SaveOutcome::Failed;
        case ui::Answer::No:
            return true;
        case ui::Answer::Cancel:
            break;
    }
    return false;
}

// Serves both File > New and the fallback in FormCreate. The saved flag is set after the memo is
// filled, for the reason given there, so that fresh default values raise no save question.
void TMainForm::NewValues() {
    if (!AskToSave()) {
        return;
    }
    SetDefaults(doc_, state_);
    FNameEB->setText(tr(NoFileName));
    Memo1->SetBytes(DefaultDescription);
    state_.DocumentSaved = true;
}

// Made on first use and then kept, with the window as its parent. Later calls return the same
// chooser, so PrepareFileDialog has to set it up again before each run.
QFileDialog* TMainForm::OpenDialog1() {
    if (openDialog_ == nullptr) {
        openDialog_ = ui::MakeFileChooser(
            this, {"OpenDialog1", QFileDialog::AcceptOpen, QFileDialog::ExistingFile, tr("Open"),
                   SettingsFilters(), QStringLiteral("kvd")});
    }
    return openDialog_;
}

QFileDialog* TMainForm::SaveDialog1() {
    if (saveDialog_ == nullptr) {
        saveDialog_ =
            ui::MakeFileChooser(this, {"SaveDialog1", QFileDialog::AcceptSave, QFileDialog::AnyFile,
                                       tr("Save As"), SettingsFilters(), QStringLiteral("kvd")});
    }
    return saveDialog_;
}

// Points the chooser at the last file's folder and kind: "/home/user/a.kvt" opens "/home/user"
// with the text filter. Without a last file, the folder and the filter stay as the chooser has
// them.
void TMainForm::PrepareFileDialog(QFileDialog& dialog) const {
    const std::string folder(paths::FolderPart(state_.LastFile));
    if (!folder.empty()) {
        dialog.setDirectory(ui::ShownPath(folder));
    }
    const std::string extension = paths::ExtensionLower(state_.LastFile);
    if (extension == ".kvd") {
        dialog.selectNameFilter(tr(BinaryFilter));
    } else if (extension == ".kvt") {
        dialog.selectNameFilter(tr(TextFilter));
    }
    dialog.selectFile(QString::fromLatin1(FileNamePattern));
}

// The save question comes before the chooser. Cancelling either one leaves the document and its
// name alone.
void TMainForm::Open() {
    if (!AskToSave()) {
        return;
    }
    PrepareFileDialog(*OpenDialog1());
    const std::optional<QString> chosen = ui::CurrentInteraction().ChooseFile(*OpenDialog1());
    if (chosen) {
        OpenSettingsFile(*chosen);
    }
}

// Does not ask about unsaved changes; Open and FormDragDrop do that first, and main() calls it
// right after start-up, when nothing has been edited. On failure the last file's name and the
// saved flag keep their values.
void TMainForm::OpenSettingsFile(const QString& chosen) {
    const std::string path = ui::PathBytes(chosen);
    // Classified first, so that a file that is not recognised leaves the
    // document exactly as it was.
    if (formats::DetectFileType(path) == formats::FileType::NotRecognised ||
        !formats::LoadSettingsFile(path, doc_).Ok()) {
        Error(tr(ErrorInFile));
        return;
    }
    // Set only after a successful load, and before ShowDocument, which reads the file name from
    // it.
    state_.LastFile = path;
    ShowDocument();
    // Comes after ShowDocument, because filling the memo must not leave the new document marked as
    // modified.
    state_.DocumentSaved = true;
}

bool TMainForm::FormDragOver(const QMimeData* dragged) const {
    return DroppedFile(dragged).has_value();
}

void TMainForm::FormDragDrop(const QMimeData* dropped) {
    // The path is copied out now, since the mime data belongs to the drag and may be gone when the
    // queued call runs. The window is the context of that call, so it is dropped if the window is
    // destroyed first.
    const std::optional<QString> file = DroppedFile(dropped);
    if (!file) {
        return;
    }
    // After the drop has been answered: the program that started the drag
    // waits for that answer, and the save question or an error box would
    // keep it waiting.
    QMetaObject::invokeMethod(
        this,
        [this, path = *file] {
            if (AskToSave()) {
                OpenSettingsFile(path);
            }
        },
        Qt::QueuedConnection);
}

// Qt sends the moves and the drop only to a widget that accepted the enter event, so the test has
// to pass here first.
void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    if (FormDragOver(event->mimeData())) {
        event->acceptProposedAction();
    }
}

void TMainForm::dragMoveEvent(QDragMoveEvent* event) {
    if (FormDragOver(event->mimeData())) {
        event->acceptProposedAction();
    }
}

// Also called by eventFilter for drops on the memo, so a file is handled the same way wherever it
// lands in the window.
void TMainForm::dropEvent(QDropEvent* event) {
    if (FormDragOver(event->mimeData())) {
        event->acceptProposedAction();
        FormDragDrop(event->mimeData());
    }
}

// Sees the events of the memo's viewport before the memo does. Returning true keeps an event from
// the memo, which would otherwise treat dropped links as text; events that leave the switch by
// break take their normal course. The enter and move events derive from QDropEvent, so one cast
// serves all three.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Memo1->viewport()) {
        switch (event->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop: {
                // Text still drops into the description; files and links
                // are the window's to take or to refuse, never text.
                auto* drop = static_cast<QDropEvent*>(event);
                if (drop->mimeData() == nullptr || !drop->mimeData()->hasUrls()) {
                    break;
                }
                if (event->type() == QEvent::Drop) {
                    dropEvent(drop);
                } else if (FormDragOver(drop->mimeData())) {
                    drop->acceptProposedAction();
                } else {
                    // Refuses several files or a remote link openly, so the pointer shows that
                    // nothing can be dropped. The event still counts as handled and does not reach
                    // the memo.
                    drop->ignore();
                }
                return true;
            }
            default:
                break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::Save() { SaveDocument(); }

void TMainForm::SaveAs() { SaveDocumentAs(); }

// Writes the document and shows any error itself, so callers only have to act on the result. The
// last file's name and the saved flag are left to them.
bool TMainForm::WriteDocument(const std::string& path) {
    const Result<void> result = formats::SaveSettingsFile(path, doc_);
    if (result.Is(ErrorKind::WrongExtension)) {
        Error(tr(WrongExtension));
    } else if (!result.Ok()) {
        // Both values go into one arg() call, which fills the places in a single pass. A path that
        // itself contains "%2" is therefore shown as it is.
        Error(tr("Cannot write the file %1:\r\n%2")
                  .arg(ui::ShownPath(path), QString::fromStdString(result.Error().Text)));
    }
    return result.Ok();
}

TMainForm::SaveOutcome TMainForm::SaveDocument() {
    // A last file whose extension is neither kind cannot come from Open or
    // start-up; it is treated like a document without a name.
    if (state_.LastFile.empty() || !IsSettingsExtension(state_.LastFile)) {
        return SaveDocumentAs();
    }
    // The error has been shown by now. Failed makes AskToSave stop the command that wanted to
    // replace the document.
    if (!WriteDocument(state_.LastFile)) {
        return SaveOutcome::Failed;
    }
    state_.DocumentSaved = true;
    return SaveOutcome::Saved;
}

TMainForm::SaveOutcome TMainForm::SaveDocumentAs() {
    PrepareFileDialog(*SaveDialog1());
    const std::optional<QString> chosen = ui::CurrentInteraction().ChooseFile(*SaveDialog1());
    if (!chosen) {
        return SaveOutcome::NotSaved;
    }
    const std::string path = ui::PathBytes(*chosen);
    // Tested before writing, so that a name with another extension never reaches the disk.
    if (!IsSettingsExtension(path)) {
        Error(tr(WrongExtension));
        return SaveOutcome::NotSaved;
    }
    if (!WriteDocument(path)) {
        return SaveOutcome::Failed;
    }
    // The new name is taken over only after the file is written. After a failure, Save still goes
    // to the earlier file.
    state_.LastFile = path;
    ShowFileName();
    state_.DocumentSaved = true;
    return SaveOutcome::Saved;
}

void TMainForm::Configure() {
    TConfigDlg dialog(this, state_);
    ui::CurrentInteraction().RunDialog(dialog);
    // The dialog works on the same `state_` and may have changed the game folder, so the version
    // is looked up again however the dialog was closed.
    DetectVersionIfPresent();
}

// Goes through closeEvent, so Exit asks the save question and writes the configuration just as the
// window's close button does.
void TMainForm::ExitProgram() { close(); }

// qVersion() names the Qt library in use at run time and QT_VERSION_STR the one compiled against.
// The two can differ where Qt is a shared library.
void TMainForm::About() {
    ui::CurrentInteraction().ShowInformation(
        this, tr("About Kelvo"),
        tr("Kelvo v2.12\r\n\r\nSettings editor for GP2, the 1994 racing game.\r\n"
           "Prepares a set-up away from the game and writes it into a game "
           "installation.\r\n\r\n"
           "Kelvo is free software under the GNU General Public License, "
           "version 3 or later; it comes with no warranty.\r\n\r\n"
           "Qt %1 (built with Qt %2)")
            .arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR)));
}

bool TMainForm::FormCloseQuery() { return AskToSave(); }

void TMainForm::FormClose() {
    const QString path = configurationPath_;
    // On a first run the configuration folder may not exist yet. An existing folder is no error
    // for mkpath.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const Result<void> result = formats::WriteConfiguration(ui::PathBytes(path), state_);
    // A failure is only reported; closeEvent accepts the close all the same.
    if (!result.Ok()) {
        Error(tr("Cannot write the configuration file %1:\r\n%2")
                  .arg(path, QString::fromStdString(result.Error().Text)));
    }
}

// The question comes before the configuration is written, because saving may give the document a
// new name, and `state_` must hold it by then. Ignoring the event keeps the window open.
void TMainForm::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

// Copies the text into the document at every change, so that saving never has to fetch it from the
// memo.
void TMainForm::Memo1Change() {
    doc_.Description.SetText(Memo1->Bytes());
    MarkModified(state_);
}

// The reporter shows problems as they come up and remembers that there were some. The success line
// appears only when nothing was reported.
void TMainForm::ImportAll() {
    ui::ErrorBoxReporter reporter(this);
    game::ImportAll(doc_, state_, reporter);
    ShowVersionName(UnknownVersion);
    if (!reporter.Reported()) {
        ShowFolderStatus(tr("Imported from %1"));
    }
}

void TMainForm::ExportAll() {
    ui::ErrorBoxReporter reporter(this);
    game::ExportAll(doc_, state_, reporter);
    // The version label is refreshed whether or not the export succeeded, because the version in
    // `state_` may have been set on the way.
    ShowVersionName("");
    if (!reporter.Reported()) {
        ShowFolderStatus(tr("Exported to %1"));
    }
}

// What undo gave back goes to the status line, as an export's success
// does; a refusal, or trouble, to a box, as an export's failure does.
void TMainForm::UndoLastExport() {
    using Kind = game::journal::UndoOutcome::Kind;
    // Works on the game folder alone: the document being edited and its saved flag are not
    // touched.
    const game::journal::UndoOutcome outcome = game::journal::UndoLast(state_.Gp2Path);
    if (outcome.Result == Kind::Refused || outcome.Result == Kind::Trouble) {
        ui::CurrentInteraction().ShowError(this, QString::fromLocal8Bit(outcome.Message));
        return;
    }
    // Having nothing to undo is no error, so it goes to the status line rather than to a box.
    if (outcome.Result == Kind::NothingToUndo) {
        ShowFolderStatus(tr("Nothing to undo for %1"));
        return;
    }
    QStringList given;
    for (const game::journal::GivenBack& file : outcome.Files)
        given << QString::fromLocal8Bit(game::journal::Describe(file));
    statusBar()->showMessage(tr("Undo Last Export: %1").arg(given.join(QStringLiteral("; "))),
                             StatusTimeout);
}

// Strips trailing separators of either kind, so "/games/gp2//" becomes "/games/gp2". The last
// remaining character is never removed, which keeps "/" whole.
QString TMainForm::GameFolderText() const {
    QString folder = ui::ShownPath(state_.Gp2Path);
    while (folder.size() > 1 &&
           (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))) {
        folder.chop(1);
    }
    return folder;
}

// A folder too long for the line loses its middle, where the two ends that
// tell folders apart stay; the tip names it whole.
void TMainForm::ShowFolderStatus(const QString& message) {
    const QString folder = GameFolderText();
    const QFontMetrics metrics = statusBar()->fontMetrics();
    // Filling the place with an empty text measures the words around the folder, wherever a
    // translation puts it. In a bar 542 pixels wide with 80 for the words, the folder gets 542 -
    // 18 - 80 = 444 pixels; a folder that fits is shown unshortened.
    const int room = statusBar()->width() - StatusMessageMargins -
                     metrics.horizontalAdvance(message.arg(QString()));
    statusBar()->showMessage(message.arg(metrics.elidedText(folder, Qt::ElideMiddle, room)),
                             StatusTimeout);
    statusBar()->setToolTip(folder);
}

void TMainForm::ImpExp() {
    RunEditingDialog<dialogs::TImpExpDlg>();
    // The dialog may have imported or exported, so the version in `state_` is shown afresh.
    ShowVersionName("");
}

// Runs one editing dialog and returns when it closes. A dialog class needs a constructor that
// takes the parent, the document and the state. It works on these directly, so nothing is copied
// back here and the outcome of the dialog is not looked at.
template <typename Dialog>
void TMainForm::RunEditingDialog() {
    Dialog dialog(this, doc_, state_);
    ui::CurrentInteraction().RunDialog(dialog);
}

// This handler and those below give each dialog a plain member function without arguments, the
// form that GridEntry::Handler needs. A new dialog takes a handler here and a line in GridEntries.
void TMainForm::NamesBtnClick() { RunEditingDialog<dialogs::TNamesDlg>(); }

void TMainForm::CarsBtnClick() { RunEditingDialog<artwork::TJamsDlg>(); }

void TMainForm::CarNosesBtnClick() { RunEditingDialog<artwork::TCarNosesDlg>(); }

void TMainForm::JamManagerBtnClick() { RunEditingDialog<artwork::TJamManagerDlg>(); }

void TMainForm::Options2BtnClick() { RunEditingDialog<dialogs::TOptions2Dlg>(); }

void TMainForm::OptionsBtnClick() { RunEditingDialog<dialogs::TOptionsDlg>(); }

void TMainForm::AidsBtnClick() { RunEditingDialog<dialogs::TAidsDlg>(); }

void TMainForm::RaceLapsBtnClick() { RunEditingDialog<dialogs::TRaceLapsDlg>(); }

void TMainForm::PitlaneBtnClick() { RunEditingDialog<dialogs::TPitlaneDlg>(); }

void TMainForm::TeamsPerformBtnClick() { RunEditingDialog<dialogs::TTeamsPerformDlg>(); }

void TMainForm::DriversPerformBtnClick() { RunEditingDialog<dialogs::TDriversPerformDlg>(); }

void TMainForm::PerfMngBtnClick() { RunEditingDialog<dialogs::TPerfMngDlg>(); }

void TMainForm::CockpitBtnClick() { RunEditingDialog<artwork::TCockpitDlg>(); }

void TMainForm::PitCrewBtnClick() { RunEditingDialog<artwork::TPitCrewDlg>(); }

void TMainForm::HelmetsBtnClick() { RunEditingDialog<artwork::THelmetsDlg>(); }

}  // namespace kelvo::app
