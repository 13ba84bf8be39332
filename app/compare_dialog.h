// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The result of File → Compare with Game: the fields the game folder holds
// otherwise than the document, one line each as kelvo-cli diff prints
// them, in a list to read, sized to its lines and free to resize.

#include <QListWidget>
#include <QPushButton>
#include <string>
#include <vector>

#include "document/settings_document.h"
#include "ui/form_dialog.h"

namespace kelvo::app {

class TCompareDlg : public ui::FormDialog {
    Q_OBJECT
public:
    // lines: the differences, UTF-8; none shows that the two agree.
    TCompareDlg(QWidget* owner, const std::vector<std::string>& lines);

    QListWidget* DifferencesLB;
    QPushButton* CloseBtn = nullptr;

private:
    void SizeToLines();
};

// Reads the game folder as Import All reads it, into a document of its
// own, and shows what differs from doc in the window; the document and the
// state stay as they are. A folder that cannot be read gives one box with
// the reasons instead.
void CompareWithGame(QWidget* parent, const SettingsDocument& doc, const WorkingState& state);

}  // namespace kelvo::app
