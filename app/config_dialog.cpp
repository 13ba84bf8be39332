// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/config_dialog.h"

#include <QDir>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/language.h"
#include "app/main_form.h"
#include "artwork/jam_runner.h"
#include "game/game_files.h"
#include "game/game_version.h"
#include "platform/paths.h"
#include "platform/random_access_file.h"
#include "ui/file_chooser.h"
#include "ui/form_builders.h"
#include "ui/help_dialog.h"
#include "ui/interaction.h"
#include "ui/path_text.h"

namespace kelvo::app {

namespace {

// Builds the configuration form, fills it from a WorkingState and writes it back only on OK. The
// constructor lays out and connects the widgets, and FormShow then copies the state into them, so
// a dialog that has not had FormShow run shows none of it. Browse and the runner buttons change
// only the edits. ConfiguredGamePath puts the typed folder into its kept form for the version
// label, the folder chooser and OK alike, so all three mean the same folder.
constexpr int PathEditWidth = 281;
constexpr int ButtonWidth = 75;
// Between the lines of the form, the button row included.
constexpr int Spacing = 2;

// A button that puts an installed runner into the runner's edit; its tip
// names the program.
QPushButton* RunnerButton(QWidget* parent, const char* name, const QString& caption,
                          const QString& program) {
    QPushButton* button = ui::MakeButton(parent, name, caption);
    button->setToolTip(program);
    // The width follows the caption in the language in force, with 12 pixels to spare, so a longer
    // translation still fits.
    button->setMinimumWidth(button->sizeHint().width() + 12);
    return button;
}

// The name of the version of the gp2.exe in the folder, UnknownVersion for
// one of no known version, nothing when the folder holds none.
QString VersionInFolder(const std::string& folder) {
    const std::optional<std::string> executable = game::FindExecutable(folder);
    if (!executable) {
        return {};
    }
    const Result<files::RandomAccessFile> file =
        files::RandomAccessFile::Open(*executable, files::RandomAccessFile::Mode::Read);
    // DetectGameVersion writes its finding into a WorkingState; a throwaway one keeps the dialog's
    // state_ untouched while the user types. A file that is there but cannot be opened also counts
    // as unknown, and testing it first keeps *file from being used after a failed open.
    WorkingState probe;
    if (!file || !game::DetectGameVersion(*file, probe)) {
        return QString::fromLatin1(UnknownVersion);
    }
    return QString::fromStdString(game::VersionName(probe.GameVersion));
}

}  // namespace

QString ConfiguredGamePath(const QString& text) {
    QString path = text;
    if (path.startsWith(QStringLiteral("~/"))) {
        // Only the tilde is replaced and the slash after it stays: with the home folder
        // /home/user, "~/gp2" becomes "/home/user/gp2". A "~" without a slash right after it is
        // left as typed.
        path.replace(0, 1, QDir::homePath());
    }
    // Either separator counts as an end, so "c:\gp2\" stays as it is and a path that went through
    // here before gets no second one.
    if (!path.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('\\'))) {
        path.append(QLatin1Char(paths::Separator));
    }
    return path;
}

// Static, as is InstalledConverter, because the constructor's default arguments call them before
// there is a dialog.
std::optional<QString> TConfigDlg::InstalledRunner() { return artwork::InstalledDosRunner(); }

std::optional<QString> TConfigDlg::InstalledConverter() { return artwork::InstalledConverter(); }

// Keeps state by reference, so it must outlive the dialog.
TConfigDlg::TConfigDlg(QWidget* owner, WorkingState& state, std::optional<QString> installedRunner,
                       std::optional<QString> installedConverter)
    : FormDialog(owner),
      Gp2PathEB(ui::Make<QLineEdit>(this, "Gp2PathEB")),
      BrowseBtn(ui::MakeButton(this, "BrowseBtn", tr("Browse\u2026"))),
      VersionL(ui::Make<QLabel>(this, "VersionL")),
      FolderDialog1(ui::MakeFileChooser(this, {.ObjectName = "FolderDialog1",
                                               .Files = QFileDialog::Directory,
                                               .Title = tr("GP2 path")})),
      DosRunnerEB(ui::Make<QLineEdit>(this, "DosRunnerEB")),
      LanguageCB(ui::Make<QComboBox>(this, "LanguageCB")),
      state_(state),
      installedRunner_(std::move(installedRunner)),
      installedConverter_(std::move(installedConverter)) {
    setObjectName(QStringLiteral("TConfigDlg"));
    setWindowTitle(tr("Configuration"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    Gp2PathEB->setFixedWidth(PathEditWidth);

    auto* label = new QLabel(tr("GP2 path:"), this);
    label->setBuddy(Gp2PathEB);
    auto* pathLine = new QHBoxLayout;
    pathLine->setSpacing(6);
    pathLine->addWidget(Gp2PathEB);
    pathLine->addWidget(BrowseBtn);
    auto* fields = new QVBoxLayout;
    fields->setSpacing(Spacing);
    // The version on the caption's line, at the right, over the Browse button.
    auto* captionLine = new QHBoxLayout;
    captionLine->addWidget(label);
    captionLine->addStretch();
    captionLine->addWidget(VersionL);
    fields->addLayout(captionLine);
    fields->addLayout(pathLine);
    fields->addSpacing(4);
    auto* runnerLabel = new QLabel(tr("DOS runner:"), this);
    runnerLabel->setBuddy(DosRunnerEB);
    DosRunnerEB->setToolTip(
        tr("The program that runs gp2jam.exe's conversions; empty: kelvo-jam when it "
           "is installed, else the one COMSPEC names"));
    // The runner's edit as wide as the path's, the installed runners on a
    // line of their own below it.
    DosRunnerEB->setFixedWidth(PathEditWidth);
    auto* runnerLine = new QHBoxLayout;
    runnerLine->setSpacing(6);
    // The built-in converter first: it needs no DOS at all.
    if (installedConverter_) {
        // ConverterBtn stays null when no converter is installed, and DosBoxBtn likewise without a
        // runner, so code that uses them has to test them first.
        ConverterBtn =
            RunnerButton(this, "ConverterBtn", tr("Use k&elvo-jam"), *installedConverter_);
        runnerLine->addWidget(ConverterBtn);
        connect(ConverterBtn, &QPushButton::clicked, this, &TConfigDlg::ConverterBtnClick);
    }
    if (installedRunner_) {
        DosBoxBtn = RunnerButton(this, "DosBoxBtn", tr("Use &kelvo-dosbox"), *installedRunner_);
        runnerLine->addWidget(DosBoxBtn);
        connect(DosBoxBtn, &QPushButton::clicked, this, &TConfigDlg::DosBoxBtnClick);
    }
    fields->addWidget(runnerLabel);
    fields->addWidget(DosRunnerEB);
    if (ConverterBtn != nullptr || DosBoxBtn != nullptr) {
        runnerLine->addStretch();
        fields->addSpacing(2);
        fields->addLayout(runnerLine);
    }
    fields->addSpacing(4);
    fields->addLayout(BuildLanguageLine());
    fields->addSpacing(6);
    // ButtonRow sets OKBtn, CancelBtn and HelpBtn through the addresses given; they are null until
    // then, so their connects must come after this call.
    ui::FormColumn(
        this,
        {fields,
         ui::ButtonRow(this, {ui::OkButton(), ui::CancelButton(), ui::HelpButton("HelpBtn")},
                       {&OKBtn, &CancelBtn, &HelpBtn},
                       {.Width = ButtonWidth, .ExactWidth = true, .Spacing = 6})},
        {.Margins = QMargins(5, 4, 5, 5), .Spacing = Spacing});

    // textChanged, unlike textEdited, also comes when the program sets the text, so a folder from
    // Browse updates the version too.
    connect(Gp2PathEB, &QLineEdit::textChanged, this, &TConfigDlg::Gp2PathEBChange);
    connect(BrowseBtn, &QPushButton::clicked, this, &TConfigDlg::BrowseBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &TConfigDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TConfigDlg::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TConfigDlg::HelpBtnClick);
}

QLayout* TConfigDlg::BuildLanguageLine() {
    // Must stay the first item: FormShow falls back to index 0.
    LanguageCB->addItem(tr("Automatic"), QString());
    for (const EditorLanguage& language : EditorLanguages) {
        // FormShow lowers the stored code before it looks it up in this data, so the codes in
        // EditorLanguages have to be lower case.
        LanguageCB->addItem(QString::fromUtf8(language.Name), QString::fromLatin1(language.Code));
    }
    LanguageCB->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    LanguageCB->setToolTip(
        tr("Automatic: the language of the desktop. A change takes effect when "
           "the editor starts next."));
    auto* caption = new QLabel(tr("Language:"), this);
    caption->setBuddy(LanguageCB);
    auto* line = new QHBoxLayout;
    line->setSpacing(6);
    line->addWidget(caption);
    line->addWidget(LanguageCB);
    line->addStretch();
    return line;
}

void TConfigDlg::FormShow() {
    Gp2PathEB->setText(ui::ShownPath(state_.Gp2Path));
    DosRunnerEB->setText(ui::ShownPath(state_.DosRunner));
    // A code the editor does not speak (a file edited by hand) shows as
    // Automatic, which is how the editor follows it.
    const int chosen = LanguageCB->findData(QString::fromStdString(state_.Language).toLower());
    LanguageCB->setCurrentIndex(chosen >= 0 ? chosen : 0);
    // setText sends no textChanged when the text stays the same, as with an empty Gp2Path in a new
    // dialog, so the version is brought up to date here in any case.
    Gp2PathEBChange();
}

// Runs at every change of the text and looks into the folder on disk each time.
void TConfigDlg::Gp2PathEBChange() {
    VersionL->setText(VersionInFolder(ui::PathBytes(ConfiguredGamePath(Gp2PathEB->text()))));
}

void TConfigDlg::BrowseBtnClick() {
    const QString typed = Gp2PathEB->text().trimmed();
    // An empty edit leaves the chooser where it was; ConfiguredGamePath would make a bare
    // separator of it.
    if (!typed.isEmpty()) {
        FolderDialog1->setDirectory(ConfiguredGamePath(typed));
    }
    // No choice leaves the edit alone. A chosen folder may lack its closing separator, which OK
    // adds.
    if (const std::optional<QString> chosen = ui::CurrentInteraction().ChooseFile(*FolderDialog1)) {
        Gp2PathEB->setText(*chosen);
    }
}

void TConfigDlg::DosBoxBtnClick() {
    if (installedRunner_) DosRunnerEB->setText(*installedRunner_);
}

void TConfigDlg::ConverterBtnClick() {
    if (installedConverter_) DosRunnerEB->setText(*installedConverter_);
}

// The one place that writes state_, before accept() closes the dialog, so the caller finds the new
// values once it has ended.
void TConfigDlg::OKBtnClick() {
    state_.Gp2Path = ui::PathBytes(ConfiguredGamePath(Gp2PathEB->text()));
    // The runner is a program, not a folder: it gets no separator and no home folder, and an empty
    // edit stays empty.
    state_.DosRunner = ui::PathBytes(DosRunnerEB->text().trimmed());
    state_.Language = LanguageCB->currentData().toString().toStdString();
    accept();
}

// Nothing has to be undone, since the edits never reached state_.
void TConfigDlg::CancelBtnClick() { reject(); }

void TConfigDlg::HelpBtnClick() {
    // tr finds the translation only while the context named in QT_TRANSLATE_NOOP beside the text
    // is this class's own.
    ui::ShowHelp(this, tr(ConfigurationHelpText), ConfigurationHelpHeight,
                 ConfigurationHelpMemoHeight);
}

}  // namespace kelvo::app
