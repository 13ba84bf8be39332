#pragma once
// The pit lane order dialog: the 14 teams' pits in their order along the
// pit lane, reordered with Up and Down or by dragging an entry to another
// place. Each entry carries its team's number, so teams with equal names
// stay distinct.
//
// The drag is the list's own: mouse press, move and release in the list,
// not the platform's drag and drop, so it behaves alike everywhere.

#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <array>
#include <cstdint>
#include <optional>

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PitlaneLBMouseDown();
    void PitlaneLBDragOver(const QPoint& position);
    void PitlaneLBDragDrop(const QPoint& position);
    void ShowOrder(const std::array<std::uint8_t, TeamCount>& order);
    // Exchanges entries `row` and `row + 1`.
    void ExchangeWithNext(int row);

    SettingsDocument& doc_;
    WorkingState& state_;
    std::optional<int> dragSource_;
    bool dragging_ = false;
};

}  // namespace kelvo::dialogs
