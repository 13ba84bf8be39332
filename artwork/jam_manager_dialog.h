// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Gp2jam Manager: bitmaps for the 53 JAM files that are neither cars nor
// helmets, edited in a grid, and Run, which converts every JAM file that has
// a bitmap with gp2jam.exe through the DOS runner, in the background and one
// after another, and ends with one line saying how many ran and which
// failed, and below it, for each failed one, why. Close is the only way that stores the grid (each
// path cut to 79 characters); the two check boxes are kept however the dialog closes. Closing while
// conversions run asks whether to stop them.

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

#include "artwork/jam_runner.h"
#include "document/settings_document.h"
#include "ui/bindings.h"
#include "ui/file_chooser.h"
#include "ui/form_dialog.h"

namespace kelvo::artwork {

class TBitmapDlg;
class GridCellEditor;

inline constexpr const char* StopQuestion = QT_TRANSLATE_NOOP(
    "kelvo::artwork::TJamManagerDlg", "Conversions are still running. Stop them?");

class TJamManagerDlg : public ui::FormDialog {
    Q_OBJECT
public:
    TJamManagerDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state);
    ~TJamManagerDlg() override;

    // The 68 JAM names, hidden.
    QListWidget* JamLB;
    // The fixed row is the header ("JAMs", "Bitmaps"); grid rows 1..53 are
    // the table's rows 0..52, the fixed column 0 holds the JAM names.
    QTableWidget* JamFilesSG;
    QCheckBox* ConvCarsCB;
    QCheckBox* ConvOtherCB;
    // Run reduces the colours of a picture the game's tool would refuse for
    // them, for any runner; not kept between openings.
    QCheckBox* ReduceCB;
    QPushButton* RunBtn = nullptr;
    QPushButton* CloseBtn = nullptr;
    QPushButton* ViewBtn = nullptr;
    // Progress while Run works, hidden otherwise.
    QLabel* Label1;
    QProgressBar* Gauge1;
    // The closing line of the last Run, in the place of the progress.
    QLabel* Label2;
    // Below the closing line: each failed JAM with its reason; hidden when
    // none failed.
    QPlainTextEdit* DetailsMemo;
    ui::PatternFileDialog* OpenDialog1;

    // The bitmap cell of grid row 1..53 (JAM number row + 15).
    QTableWidgetItem* BitmapCell(int row) const;
    TBitmapDlg* Viewer() const { return viewer_; }
    const JamRunner& Runner() const { return *runner_; }
    // The bitmap paths of the grid, which Close stores.
    const ui::BindingTable& Bindings() const { return bindings_; }

public slots:
    void FormShow() override;
    void RunBtnClick();
    void ViewBtnClick();
    void JamFilesSGDblClick();
    void CloseBtnClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void FormClose();
    // Whether closing may go on: nothing runs, or the user chose to stop it.
    bool MayClose();
    std::vector<JamTask> Conversions() const;
    std::string CellPath(int row) const;
    int CurrentGridRow() const;
    void ShowProgress(bool shown);
    void ConversionStarted(const JamTask& conversion);
    void ConversionFinished(const JamTask& conversion);
    void RunFinished(const JamRunSummary& summary);
    void ShowDetails(const QString& details);
    // The undo journal keeps the JAM files before a run starts rewriting
    // them, and learns what it wrote once it ends or is stopped. False,
    // with the reason shown, when they cannot be kept: nothing may start.
    bool KeepJams(const std::vector<JamTask>& conversions);
    void RecordKeptJams();

    SettingsDocument& doc_;
    WorkingState& state_;
    TBitmapDlg* viewer_ = nullptr;
    JamRunner* runner_;
    GridCellEditor* cellEditor_;
    ui::BindingTable bindings_;
    std::optional<std::string> keptEntry_;
};

}  // namespace kelvo::artwork
