#pragma once
// The Configuration dialog: the game folder and the DOS runner that runs
// gp2jam.exe. It changes only Gp2Path and DosRunner and does not check that
// the folder holds the game. When kelvo-dosbox is installed, a button puts
// it into the runner's edit.

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <optional>

#include "document/settings_document.h"
#include "ui/form_dialog.h"

namespace kelvo::app {

inline constexpr const char* ConfigurationHelpText =
    "In 'GP2 path' write only path to gp2.exe without gp2.exe at the end.\r\n"
    "\r\n"
    "Example: c:\\gp2";
inline constexpr int ConfigurationHelpHeight = 80;
inline constexpr int ConfigurationHelpMemoHeight = 70;

// The text of the edit as Gp2Path keeps it: cut to 79 characters, a folder
// separator appended when it does not end in one ('/' or '\'), and cut to 79
// again, so that a path of exactly 79 characters stays without it.
QString ConfiguredGamePath(const QString& text);

class TConfigDlg : public ui::FormDialog {
    Q_OBJECT
public:
    // installedRunner: the DOS runner to offer, nullopt when none is
    // installed.
    TConfigDlg(QWidget* owner, WorkingState& state,
               std::optional<QString> installedRunner = InstalledRunner());

    static std::optional<QString> InstalledRunner();

    QLineEdit* Gp2PathEB;
    QLineEdit* DosRunnerEB;
    // "Use kelvo-dosbox", present only when it is installed.
    QPushButton* DosBoxBtn = nullptr;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

public slots:
    void FormShow() override;
    void OKBtnClick();
    void CancelBtnClick();
    void HelpBtnClick();
    void DosBoxBtnClick();

private:
    WorkingState& state_;
    std::optional<QString> installedRunner_;
};

}  // namespace kelvo::app
