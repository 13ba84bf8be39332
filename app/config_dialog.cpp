#include "app/config_dialog.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "artwork/jam_runner.h"
#include "platform/paths.h"
#include "ui/form_style.h"
#include "ui/help_dialog.h"

namespace kelvo::app {

namespace {

constexpr QSize DialogSize(291, 93);
constexpr int PathEditWidth = 281;

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// A button that puts an installed runner into the runner's edit; its tip
// names the program.
QPushButton* RunnerButton(QWidget* parent, const char* name, const char* caption,
                          const QString& program) {
    QPushButton* button = Button(parent, name, caption);
    button->setAutoDefault(false);
    button->setToolTip(program);
    button->setMinimumWidth(button->sizeHint().width() + 12);
    return button;
}

// Paths are the file system's names, which Qt reads and writes as the
// local 8-bit encoding.
QString PathText(const std::string& path) { return QFile::decodeName(path.c_str()); }

}  // namespace

QString ConfiguredGamePath(const QString& text) {
    QString path = text;
    if (!path.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('\\'))) {
        path.append(QLatin1Char(paths::Separator));
    }
    return path;
}

std::optional<QString> TConfigDlg::InstalledRunner() { return artwork::InstalledDosRunner(); }

std::optional<QString> TConfigDlg::InstalledConverter() { return artwork::InstalledConverter(); }

TConfigDlg::TConfigDlg(QWidget* owner, WorkingState& state, std::optional<QString> installedRunner,
                       std::optional<QString> installedConverter)
    : FormDialog(owner),
      Gp2PathEB(new QLineEdit(this)),
      DosRunnerEB(new QLineEdit(this)),
      OKBtn(Button(this, "OKBtn", "OK")),
      CancelBtn(Button(this, "CancelBtn", "Cancel")),
      HelpBtn(Button(this, "HelpBtn", "&Help")),
      state_(state),
      installedRunner_(std::move(installedRunner)),
      installedConverter_(std::move(installedConverter)) {
    setObjectName(QStringLiteral("TConfigDlg"));
    setWindowTitle(QStringLiteral("Configuration"));
    Gp2PathEB->setObjectName(QStringLiteral("Gp2PathEB"));
    Gp2PathEB->setFixedWidth(PathEditWidth);
    OKBtn->setDefault(true);
    SetCancelButton(CancelBtn);

    auto* label = new QLabel(QStringLiteral("GP2 path:"), this);
    label->setBuddy(Gp2PathEB);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addStretch();
    for (QPushButton* button : {OKBtn, CancelBtn, HelpBtn}) {
        button->setFixedWidth(75);
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 4, 5, 5);
    layout->setSpacing(2);
    layout->addWidget(label);
    layout->addWidget(Gp2PathEB);
    layout->addSpacing(4);
    auto* runnerLabel = new QLabel(QStringLiteral("DOS runner:"), this);
    runnerLabel->setBuddy(DosRunnerEB);
    DosRunnerEB->setObjectName(QStringLiteral("DosRunnerEB"));
    DosRunnerEB->setToolTip(
        QStringLiteral("The program that runs gp2jam.exe's conversions; empty: kelvo-jam when it "
                       "is installed, else the one COMSPEC names"));
    // The runner's edit as wide as the path's, the installed runners on a
    // line of their own below it.
    DosRunnerEB->setFixedWidth(PathEditWidth);
    auto* runnerLine = new QHBoxLayout;
    runnerLine->setSpacing(6);
    // The built-in converter first: it needs no DOS at all.
    if (installedConverter_) {
        ConverterBtn = RunnerButton(this, "ConverterBtn", "Use k&elvo-jam", *installedConverter_);
        runnerLine->addWidget(ConverterBtn);
        connect(ConverterBtn, &QPushButton::clicked, this, &TConfigDlg::ConverterBtnClick);
    }
    if (installedRunner_) {
        DosBoxBtn = RunnerButton(this, "DosBoxBtn", "Use &kelvo-dosbox", *installedRunner_);
        runnerLine->addWidget(DosBoxBtn);
        connect(DosBoxBtn, &QPushButton::clicked, this, &TConfigDlg::DosBoxBtnClick);
    }
    layout->addWidget(runnerLabel);
    layout->addWidget(DosRunnerEB);
    if (ConverterBtn != nullptr || DosBoxBtn != nullptr) {
        runnerLine->addStretch();
        layout->addSpacing(2);
        layout->addLayout(runnerLine);
    }
    layout->addSpacing(6);
    layout->addStretch();
    layout->addLayout(buttons);
    ui::MakeFixedDialog(this, DialogSize);

    connect(OKBtn, &QPushButton::clicked, this, &TConfigDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TConfigDlg::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TConfigDlg::HelpBtnClick);
}

void TConfigDlg::FormShow() {
    Gp2PathEB->setText(PathText(state_.Gp2Path));
    DosRunnerEB->setText(PathText(state_.DosRunner));
}

void TConfigDlg::DosBoxBtnClick() {
    if (installedRunner_) DosRunnerEB->setText(*installedRunner_);
}

void TConfigDlg::ConverterBtnClick() {
    if (installedConverter_) DosRunnerEB->setText(*installedConverter_);
}

void TConfigDlg::OKBtnClick() {
    state_.Gp2Path = QFile::encodeName(ConfiguredGamePath(Gp2PathEB->text())).toStdString();
    state_.DosRunner = QFile::encodeName(DosRunnerEB->text().trimmed()).toStdString();
    accept();
}

void TConfigDlg::CancelBtnClick() { reject(); }

void TConfigDlg::HelpBtnClick() {
    ui::ShowHelp(this, QString::fromLatin1(ConfigurationHelpText), ConfigurationHelpHeight,
                 ConfigurationHelpMemoHeight);
}

}  // namespace kelvo::app
