#pragma once
// The Configuration dialog: the game folder. It changes only Gp2Path and
// does not check that the folder holds the game.

#include <QLineEdit>
#include <QPushButton>
#include <QString>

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
    TConfigDlg(QWidget* owner, WorkingState& state);

    QLineEdit* Gp2PathEB;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

public slots:
    void FormShow() override;
    void OKBtnClick();
    void CancelBtnClick();
    void HelpBtnClick();

private:
    WorkingState& state_;
};

}  // namespace kelvo::app
