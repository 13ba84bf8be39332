// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Configuration dialog: the game folder and the runner of gp2jam.exe's
// conversions. It changes only Gp2Path and DosRunner and does not refuse a
// folder that does not hold the game; the game's version shows under the
// folder as soon as the folder holds gp2.exe. Browse chooses the folder in
// a folder chooser. Buttons put the installed runners into the runner's
// edit: first the built-in converter kelvo-jam, which needs no DOS, then
// kelvo-dosbox, each shown only when it is installed. Below them the
// editor's language: Automatic (the desktop's) or one by name, in force
// from the editor's next start.

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <optional>

#include "document/settings_document.h"
#include "ui/form_dialog.h"

namespace kelvo::app {

inline constexpr const char* ConfigurationHelpText =
    QT_TRANSLATE_NOOP("kelvo::app::TConfigDlg",
                      "In 'GP2 path' write only path to gp2.exe without gp2.exe at the end.\r\n"
                      "\r\n"
                      "Example: c:\\gp2");
inline constexpr int ConfigurationHelpHeight = 80;
inline constexpr int ConfigurationHelpMemoHeight = 70;

// The text of the edit as Gp2Path keeps it, whole: a leading "~/" stands
// for the home folder, as a shell writes it; a folder separator is appended
// when it does not end in one ('/' or '\').
QString ConfiguredGamePath(const QString& text);

class TConfigDlg : public ui::FormDialog {
    Q_OBJECT
public:
    // installedRunner, installedConverter: kelvo-dosbox and kelvo-jam to
    // offer, nullopt when one is not installed.
    TConfigDlg(QWidget* owner, WorkingState& state,
               std::optional<QString> installedRunner = InstalledRunner(),
               std::optional<QString> installedConverter = InstalledConverter());

    static std::optional<QString> InstalledRunner();
    static std::optional<QString> InstalledConverter();

    QLineEdit* Gp2PathEB;
    QPushButton* BrowseBtn;
    // The version of the gp2.exe in the typed folder; empty without one.
    QLabel* VersionL;
    QFileDialog* FolderDialog1;
    QLineEdit* DosRunnerEB;
    // "Use kelvo-jam" and "Use kelvo-dosbox", present only when installed.
    QPushButton* ConverterBtn = nullptr;
    QPushButton* DosBoxBtn = nullptr;
    // Automatic first, then every language by its own name; each item's
    // data is the code kept in Language, empty for Automatic.
    QComboBox* LanguageCB;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

public slots:
    void FormShow() override;
    void OKBtnClick();
    void CancelBtnClick();
    void HelpBtnClick();
    void BrowseBtnClick();
    void Gp2PathEBChange();
    void DosBoxBtnClick();
    void ConverterBtnClick();

private:
    QLayout* BuildLanguageLine();

    WorkingState& state_;
    std::optional<QString> installedRunner_;
    std::optional<QString> installedConverter_;
};

}  // namespace kelvo::app
