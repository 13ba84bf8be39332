// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Teams Performance and Drivers Performance dialogs: one dialog, told by
// two descriptions. Rows of three number edits (per team: power in
// qualifying, power in race, failure rate; per driver: grip in qualifying,
// grip in race, random range of grip) in one or two group boxes, with
// buttons that copy the first column into the second and back. OK checks the
// numbers row by row and writes the document; Default only refills the
// edits.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <array>
#include <map>
#include <vector>

#include "document/settings_document.h"
#include "ui/bindings.h"
#include "ui/form_dialog.h"

namespace kelvo::dialogs {

inline constexpr const char* TeamsRangeMessage =
    QT_TRANSLATE_NOOP("kelvo::dialogs::TPerformanceDlg", "Power   0-1579\r\nFailure 0-65535");
inline constexpr const char* DriversRangeMessage = QT_TRANSLATE_NOOP(
    "kelvo::dialogs::TPerformanceDlg", "Grip             0-49784\r\nRandom grip 0-65535");
inline constexpr std::size_t PerformanceColumns = 3;

struct PerformanceColumn {
    const char* Header;  // two lines
    int MaxChars;
    int Highest;  // shown units
    ui::Relation Relates;
    ui::NumberField (*Field)(std::size_t slot);
};

// A group box of 14 rows; row t holds slot t * SlotStride + SlotOffset.
struct PerformanceGroup {
    const char* BoxName;
    const char* Title;
    std::size_t SlotStride;
    std::size_t SlotOffset;
    std::array<int, TeamCount> LabelNumbers;
    std::array<int, PerformanceColumns> FirstEditNumbers;  // of row 0, one per column
    const char* RightName;                                 // copies column 0 into column 1
    const char* LeftName;                                  // copies column 1 into column 0
};

// The texts of a description are translated in the context of
// TPerformanceDlg.
struct PerformanceDescription {
    const char* ObjectName;
    const char* Caption;
    std::array<PerformanceColumn, PerformanceColumns> Columns;
    std::vector<PerformanceGroup> Groups;
    const char* RangeMessage;
    const char* DefaultHint;  // nullptr for none
    // The row label of a slot.
    std::string (*RowName)(const SettingsDocument& doc, std::size_t slot);
    // The document `shown` with the game's values in the dialog's fields,
    // as they apply to the document `current`.
    void (*Defaults)(const SettingsDocument& current, SettingsDocument& shown);
};

extern const PerformanceDescription TeamsPerformance;
extern const PerformanceDescription DriversPerformance;

class TPerformanceDlg : public ui::FormDialog {
    Q_OBJECT
public:
    TPerformanceDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state,
                    const PerformanceDescription& description);

    const ui::BindingTable& Bindings() const { return bindings_; }
    // The edit or label of the form's number, e.g. Edit(128), Label(39).
    QLineEdit* Edit(int number) const;
    QLabel* Label(int number) const;

    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* DefaultBtn = nullptr;

public slots:
    void FormShow() override;
    void Default();
    void OK();

protected:
    // Copies one column of a group into another, text for text.
    void CopyColumn(std::size_t group, std::size_t from, std::size_t to);

private:
    QLayout* BuildGroup(std::size_t group);
    QLineEdit* RowEdit(std::size_t group, std::size_t row, std::size_t column) const;
    void NameRowForReaders(const PerformanceGroup& group, std::size_t row, const QString& rowName);

    SettingsDocument& doc_;
    WorkingState& state_;
    const PerformanceDescription& description_;
    std::map<int, QLineEdit*> edits_;
    std::map<int, QLabel*> labels_;
    ui::BindingTable bindings_;
};

class TTeamsPerformDlg : public TPerformanceDlg {
    Q_OBJECT
public:
    TTeamsPerformDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state);

public slots:
    void RightClick() { CopyColumn(0, 0, 1); }
    void LeftClick() { CopyColumn(0, 1, 0); }
};

class TDriversPerformDlg : public TPerformanceDlg {
    Q_OBJECT
public:
    TDriversPerformDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state);

public slots:
    void Right1Click() { CopyColumn(0, 0, 1); }
    void Left1Click() { CopyColumn(0, 1, 0); }
    void Right2Click() { CopyColumn(1, 0, 1); }
    void Left2Click() { CopyColumn(1, 1, 0); }
};

}  // namespace kelvo::dialogs
