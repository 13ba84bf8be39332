// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: start-up, the file commands, the description, the grid
// of dialog buttons and the import and export commands. It owns no data:
// the one document and working state of the process are handed to it.

#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QToolButton>
#include <map>

#include "document/settings_document.h"
#include "ui/text_controls.h"

class QAction;
class QDropEvent;
class QGridLayout;
class QMimeData;

namespace kelvo::app {

inline constexpr const char* MainCaption = "Kelvo v2.12";
inline constexpr const char* NoFileName =
    QT_TRANSLATE_NOOP("kelvo::app::TMainForm", "[no file name]");
inline constexpr const char* SaveQuestion =
    QT_TRANSLATE_NOOP("kelvo::app::TMainForm", "Do you want to save changes?");
inline constexpr const char* ErrorInFile =
    QT_TRANSLATE_NOOP("kelvo::app::TMainForm", "Error in file!");
inline constexpr const char* WrongExtension =
    QT_TRANSLATE_NOOP("kelvo::app::TMainForm", "Wrong extension!");
inline constexpr const char* UnknownVersion = "???";
inline constexpr const char* BinaryFilter =
    QT_TRANSLATE_NOOP("kelvo::app::TMainForm", "Binary (*.kvd)");
inline constexpr const char* TextFilter =
    QT_TRANSLATE_NOOP("kelvo::app::TMainForm", "Text (*.kvt)");
// What the choosers' name field holds when they open.
inline constexpr const char* FileNamePattern = "*.kvd;*.kvt";

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start-up (FormCreate) with the configuration file at
    // configurationPath.
    TMainForm(SettingsDocument& doc, WorkingState& state, QString configurationPath,
              QWidget* parent = nullptr);

    QToolButton* NewSB;
    QToolButton* OpenSB;
    QToolButton* SaveSB;
    QToolButton* SaveAsSB;
    QToolButton* ConfigureSB;
    QToolButton* ExitSB;
    QLabel* FNameEB;
    QLabel* VersionEB;
    ui::LimitedMemo* Memo1;
    // Made on first use, not at start-up (they cost a third of the time to
    // the first window), and kept from then on for the window's life, so
    // each remembers its folder and filter.
    QFileDialog* OpenDialog1();
    QFileDialog* SaveDialog1();

    // Opens a settings file as Open does once the file is chosen: "Error in
    // file!" for one that is not recognised, else the document read from it
    // and LastFile set to it. It does not ask the save question.
    void OpenSettingsFile(const QString& path);

    // The dialog button of the grid by its object name (e.g. "NamesBtn").
    QPushButton* GridButton(const QString& objectName) const;
    const QString& ConfigurationPath() const { return configurationPath_; }

public slots:
    void FormCreate();
    bool FormCloseQuery();
    void FormClose();
    void NewValues();
    void Open();
    void Save();
    void SaveAs();
    void Configure();
    void ExitProgram();
    void About();
    void Memo1Change();
    void ImportAll();
    void ExportAll();
    // File -> Undo Last Export: gives the game folder's files back as they
    // were before the last export (or JAM conversion) not yet undone.
    void UndoLastExport();
    void ImpExp();
    void CarsBtnClick();
    void CarNosesBtnClick();
    void JamManagerBtnClick();
    void NamesBtnClick();
    void Options2BtnClick();
    void OptionsBtnClick();
    void AidsBtnClick();
    void RaceLapsBtnClick();
    void PitlaneBtnClick();
    void TeamsPerformBtnClick();
    void DriversPerformBtnClick();
    void PerfMngBtnClick();
    void CockpitBtnClick();
    void PitCrewBtnClick();
    void HelmetsBtnClick();

    // A settings file dropped anywhere on the window, the description
    // included, opens as Open would, after the save question.
    bool FormDragOver(const QMimeData* dragged) const;
    void FormDragDrop(const QMimeData* dropped);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Takes file drops from the description before it makes text of them.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class SaveOutcome { Saved, NotSaved, Failed };

    void BuildMenus();
    void BuildToolBar();
    QWidget* BuildClientArea();
    void BuildButtonGrid(QGridLayout* grid);
    void PrepareFileDialog(QFileDialog& dialog) const;

    // The unsaved-changes question; true when the command carries on.
    bool AskToSave();
    SaveOutcome SaveDocument();
    SaveOutcome SaveDocumentAs();
    bool WriteDocument(const std::string& path);
    void ShowDocument();
    void ShowFileName();
    // Detects the version of gp2.exe under the game folder when it exists
    // and shows its name, or UnknownVersion when detection fails.
    void DetectVersionIfPresent();
    void ShowVersionName(const char* whenUnknown);
    void Error(const QString& text);
    // A word in the status line that goes away by itself: the message with
    // the game folder for its %1.
    void ShowFolderStatus(const QString& message);
    // The game folder as a user reads it, without the closing separator.
    QString GameFolderText() const;
    template <typename Dialog>
    void RunEditingDialog();

    SettingsDocument& doc_;
    WorkingState& state_;
    QString configurationPath_;
    std::map<QString, QPushButton*> gridButtons_;
    QFileDialog* openDialog_ = nullptr;
    QFileDialog* saveDialog_ = nullptr;
    QAction* newAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* saveAsAction_ = nullptr;
    QAction* undoExportAction_ = nullptr;
    QAction* configureAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    bool centred_ = false;
};

}  // namespace kelvo::app
