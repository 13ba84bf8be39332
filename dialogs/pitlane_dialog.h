// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pit lane order dialog: the 14 teams' pits in their order along the
// pit lane, reordered with Up and Down or by dragging an entry to another
// place. Each entry carries its team's number, so teams with equal names
// stay distinct.
//
// The drag is the list's own (ui::ListDrag): mouse press, move and release
// in the list, not the platform's drag and drop.

#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <array>
#include <cstdint>

#include "document/settings_document.h"
#include "ui/form_dialog.h"

namespace kelvo::dialogs {

class TPitlaneDlg : public ui::FormDialog {
    Q_OBJECT
public:
    TPitlaneDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state);

    // The team numbers of the entries, position 0 first.
    std::array<std::uint8_t, TeamCount> Order() const;

    QListWidget* PitlaneLB;
    QToolButton* Up;
    QToolButton* Down;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* OrigBtn = nullptr;

public slots:
    void FormShow() override;
    void UpClick();
    void DownClick();
    void Default();
    void OK();

private:
    // The drop of a drag: the source entry moves to the target's place.
    void PitlaneLBDragDrop(int source, int target);
    void ShowOrder(const std::array<std::uint8_t, TeamCount>& order);

    SettingsDocument& doc_;
    WorkingState& state_;
};

}  // namespace kelvo::dialogs
