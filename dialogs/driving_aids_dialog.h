// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The driving aids dialog: which of the seven aids the game offers at each
// of its five difficulty levels, as a grid of 35 check boxes (levels in
// columns, aids in rows).

#include <QCheckBox>
#include <QPushButton>
#include <array>

#include "document/settings_document.h"
#include "ui/bindings.h"
#include "ui/form_dialog.h"

namespace kelvo::dialogs {

inline constexpr const char* AidsHelpText = QT_TRANSLATE_NOOP(
    "kelvo::dialogs::TAidsDlg",
    "Select which driving aids are enabled in game for particular difficulty level.");
inline constexpr int AidsHelpHeight = 50;
inline constexpr int AidsHelpMemoHeight = 40;

class TAidsDlg : public ui::FormDialog {
    Q_OBJECT
public:
    static constexpr std::size_t CheckBoxCount = AidLevelCount * AidCount;

    TAidsDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state);

    const ui::BindingTable& Bindings() const { return bindings_; }
    // The box of aid 0..6 at level 0..4: CheckBox(7 level + aid + 1).
    QCheckBox* AidBox(std::size_t level, std::size_t aid) const;

    // CheckBox1..CheckBox35 at [n - 1].
    std::array<QCheckBox*, CheckBoxCount> CheckBox{};
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* DefaultBtn = nullptr;
    QPushButton* BitBtn1 = nullptr;

public slots:
    void FormShow() override;
    void Default();
    void OK();
    void Help();

private:
    SettingsDocument& doc_;
    WorkingState& state_;
    ui::BindingTable bindings_;
};

}  // namespace kelvo::dialogs
