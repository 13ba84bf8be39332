// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The performance manager: the teams or drivers ranked by one of six
// performance quantities; the ranking is reordered by dragging and its
// values spread down the order or raised and lowered as a whole. OK writes
// all six rankings back; Cancel writes nothing.

#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <vector>

#include "document/performance_ranking.h"
#include "document/settings_document.h"
#include "ui/form_dialog.h"

namespace kelvo::dialogs {

inline constexpr const char* SpreadRangeMessage = QT_TRANSLATE_NOOP(
    "kelvo::dialogs::TPerfMngDlg", "Power  0-1579\r\nGrip     0-49784\r\nFailure 0-65535");

// Where a ranking line's number and name go when the line is drawn: the
// number's right end at one place for every line of up to five digits
// (what the line's blanks stand for), the name after it, measured in the
// list's own font.
struct RankingLineLayout {
    QString Number;
    int NumberLeft = 0;
    QString Name;
    int NameLeft = 0;
    int Width = 0;
};
RankingLineLayout LayOutRankingLine(const QFontMetrics& metrics, const QString& line);

class TPerfMngDlg : public ui::FormDialog {
    Q_OBJECT
public:
    TPerfMngDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state);

    // The ranking of the quantity now selected.
    const Ranking& Selected() const;

    QGroupBox* RG;
    QButtonGroup* RGButtons;
    QListWidget* LB;
    QLineEdit* StartEB;
    QLineEdit* DiffEB;
    QPushButton* CalulateBtn;
    QLineEdit* ValueEB;
    QPushButton* PlusBtn;
    QPushButton* MinusBtn;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

public slots:
    void FormShow() override;
    void RGClick();
    void CalulateBtnClick();
    void PlusBtnClick();
    void MinusBtnClick();
    void OKBtnClick();

private:
    void FitListWidth();
    void LBDragDrop(int source, int target);
    // Moves entry `from` of the selected ranking to place `to`, as a drop
    // moves its line.
    void Swap(int from, int to);
    Ranking& SelectedRanking();
    int SelectedItem() const;
    std::string NameOf(std::size_t slot) const;
    // Reads an edit's integer; nullopt (after the conversion error, where
    // there is a text) when there is none.
    std::optional<int> Amount(const QLineEdit* edit);

    SettingsDocument& doc_;
    WorkingState& state_;
    std::vector<Ranking> rankings_;
};

}  // namespace kelvo::dialogs
