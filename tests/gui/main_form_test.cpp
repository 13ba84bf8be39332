// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: start-up, the file commands, the save question and
// closing, driven through the window and answered through the boxes.

#include <QCheckBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "app/icons/tool_drawings.h"
#include "app/program_icon.h"
#include "dialogs/driving_aids_dialog.h"
#include "dialogs/names_dialog.h"
#include "dialogs/pitlane_dialog.h"
#include "dialogs/race_laps_dialog.h"
#include "dialogs/standard_options_dialog.h"
#include "document/defaults.h"
#include "formats/binary_settings_file.h"
#include "formats/settings_file.h"
#include "main_window_fixture.h"
#include "sample_document.h"

namespace kelvo::testing {
namespace {

using ui::Answer;

TEST_F(MainWindowTest, the_window_has_its_caption_tools_buttons_and_menus) {
    WriteConfiguration("");
    Start();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Kelvo v2.12"));
    // Equal minimum and maximum sizes are what keep the user from resizing the window; the missing
    // maximize button goes with that.
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "fixed size";
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(form->width(), 542);
    EXPECT_FALSE(form->windowIcon().isNull());

    std::vector<QString> tips;
    for (QToolButton* tool : {form->NewSB, form->OpenSB, form->SaveSB, form->SaveAsSB,
                              form->ConfigureSB, form->ExitSB}) {
        tips.push_back(tool->toolTip());
        EXPECT_EQ(tool->size(), QSize(25, 25));
    }
    // Comparing the collected list checks the texts and their order in one step.
    EXPECT_EQ(tips, (std::vector<QString>{"New", "Open", "Save", "Save As", "Configure", "Exit"}));

    struct Cell {
        const char* Name;
        const char* Caption;
        bool Enabled;
    };
    // Name is the object name GridButton looks up, Caption the raw button text: "&N" underlines a
    // letter, "&&" shows a single ampersand.
    const Cell cells[] = {
        {"NamesBtn", "&Names", true},
        {"Options2Btn", "Other Options", true},
        {"ImportAllBtn", "Import All", true},
        {"ImpExpBtn", "Import && Export", true},
        {"ExportAllBtn", "Export All", true},
        {"CarsBtn", "Cars", true},
        {"OptionsBtn", "Standard Options", true},
        {"AidsBtn", "Driving Aids", true},
        {"RaceLapsBtn", "Number of Laps", true},
        {"PitlaneBtn", "Pitlane Order", true},
        {"TeamsPerformBtn", "Teams Performance", true},
        {"DriversPerformBtn", "Drivers Performance", true},
        {"PerfMngBtn", "Performance Manager", true},
        {"JamManagerBtn", "Gp2jam Manager", true},
        {"CockpitBtn", "Cockpit Colors", true},
        {"PitCrewBtn", "Pit Crew Colors", true},
        {"HelmetsBtn", "Helmets", true},
        {"CarNosesBtn", "Nosecones", true},
    };
    for (const Cell& cell : cells) {
        QPushButton* button = form->GridButton(QString::fromLatin1(cell.Name));
        // The lines below use the pointer, so a missing button ends the test here with its name.
        ASSERT_NE(button, nullptr) << cell.Name;
        EXPECT_EQ(button->text(), QString::fromLatin1(cell.Caption));
        EXPECT_EQ(button->isEnabled(), cell.Enabled) << cell.Name;
        EXPECT_EQ(button->size(), QSize(160, 25));
    }

    // The menus are flattened into one list: a menu's title, then its items as text, a space and
    // the shortcut, with "-" for a separator. An item without a shortcut thus ends in a space, as
    // in "&New ", while titles have none.
    std::vector<QString> items;
    for (QAction* menu : form->menuBar()->actions()) {
        items.push_back(menu->text());
        for (QAction* item : menu->menu()->actions()) {
            items.push_back(item->isSeparator()
                                ? QStringLiteral("-")
                                : item->text() + QLatin1Char(' ') + item->shortcut().toString());
        }
    }
    EXPECT_EQ(items, (std::vector<QString>{"&File", "&New ", "&Open... Ctrl+O", "&Save Ctrl+S",
                                           "Save &As... ", "-", "Compare with &Game\u2026 ",
                                           "&Undo Last Export ", "-", "&Configure ", "-", "E&xit ",
                                           "&Help", "&About "}));
    EXPECT_FALSE(form->Memo1->focusPolicy() & Qt::TabFocus) << "Tab skips the description";
    EXPECT_EQ(form->Memo1->size(), QSize(331, 61));
}

TEST_F(MainWindowTest, start_up_with_an_empty_configuration_starts_a_new_document) {
    // A file of no bytes at all: not one key is there to be read, so what follows comes from the
    // defaults.
    WriteFile(configuration, "");
    // The flags are set beforehand so that the reset at start-up can be seen; left at their
    // defaults, the comparison below would prove nothing.
    state.ImpExpSelection.Flags.fill(1);
    Start();
    EXPECT_EQ(form->FNameEB->text(), QStringLiteral("[no file name]"));
    EXPECT_EQ(form->VersionEB->text(), QString());
    EXPECT_EQ(state.ImpExpSelection, ImpExpFlags{});
    EXPECT_TRUE(state.DocumentSaved);
    EXPECT_TRUE(state.LastFile.empty());
    EXPECT_EQ(doc.Description.Text(), "[no description]");
    EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("[no description]"));
    // The expected document is built by SetDefaults, so a new default needs no change here. The
    // second object is there because SetDefaults fills a working state as well.
    SettingsDocument fresh;
    WorkingState freshState;
    SetDefaults(fresh, freshState);
    EXPECT_EQ(doc, fresh);
    EXPECT_FALSE(state.StartDirectory.empty());
}

TEST_F(MainWindowTest, start_up_reads_the_selection_list_with_its_last_item_repeated) {
    // There are fourteen flags. "1,0" gives one 1 and then thirteen zeros, "0,1" one 0 and
    // thirteen ones. The last list has sixteen items: the first fourteen are taken, ending in 1,
    // and the final "1,0" is dropped, so its closing 0 is not repeated anywhere.
    const std::pair<QByteArray, std::vector<int>> cases[] = {
        {"1,0", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"0,1", {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"1,1,0,0,0,0,0,0,0,0,0,0,0,1,1,0", {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const auto& [list, flags] : cases) {
        WriteConfiguration("ImpExp=" + list + "\r\n");
        Start();
        // Copied into ints so that a failure prints the flags as numbers next to the expected
        // list.
        const std::vector<int> read(state.ImpExpSelection.Flags.begin(),
                                    state.ImpExpSelection.Flags.end());
        EXPECT_EQ(read, flags) << list.toStdString();
    }
}

TEST_F(MainWindowTest, start_up_reopens_the_last_file_and_shows_its_name_in_lower_case) {
    SettingsDocument saved;
    WorkingState savedState;
    FillSampleDocument(saved, savedState);
    // Mixed case on purpose: the window shows the name in lower case, while the path kept in the
    // state must stay as it is to find the file on a file system that tells case apart.
    const QString path = PathIn(QStringLiteral("Season.KVD"));
    ASSERT_TRUE(formats::SaveSettingsFile(Bytes(path), saved).Ok());
    // encodeName gives the bytes the file system uses for the path, the same form in which the
    // configuration is expected to hold it.
    WriteConfiguration("LastFile=" + QFile::encodeName(path) + "\r\n");
    Start();
    EXPECT_EQ(doc, saved);
    EXPECT_EQ(state.LastFile, Bytes(path));
    EXPECT_EQ(form->FNameEB->text(), QStringLiteral("season.kvd"));
    EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("The 1994 season as it was raced."));
    EXPECT_TRUE(state.DocumentSaved) << "putting the description into the memo is no change";
}

TEST_F(MainWindowTest, start_up_forgets_an_unusable_last_file_but_keeps_a_missing_text_file) {
    WriteFile(PathIn(QStringLiteral("broken.kvd")), "too short");
    // The flag says whether the name survives start-up. A missing .kvd, a damaged .kvd and a
    // foreign extension are forgotten; a missing .kvt stays as the document's name.
    const std::pair<QString, bool> cases[] = {
        {PathIn(QStringLiteral("missing.kvd")), false},
        {PathIn(QStringLiteral("broken.kvd")), false},
        {PathIn(QStringLiteral("notes.txt")), false},
        {PathIn(QStringLiteral("missing.kvt")), true},
    };
    for (const auto& [path, kept] : cases) {
        WriteConfiguration("LastFile=" + QFile::encodeName(path) + "\r\n");
        Start();
        EXPECT_EQ(state.LastFile, kept ? Bytes(path) : std::string()) << path.toStdString();
        // The name can be compared without lowering its case, because the one that is kept is
        // written in lower case here.
        EXPECT_EQ(form->FNameEB->text(),
                  kept ? QFileInfo(path).fileName() : QStringLiteral("[no file name]"));
        EXPECT_TRUE(state.DocumentSaved);
    }
}

TEST_F(MainWindowTest, typing_the_description_marks_the_document_modified) {
    WriteConfiguration("");
    Start();
    form->Memo1->setFocus();
    // The placeholder description is selected first, so the first key typed replaces it.
    form->Memo1->selectAll();
    KeyClicks(form->Memo1, QStringLiteral("Wet"));
    QTest::keyClick(form->Memo1, Qt::Key_Return);
    KeyClicks(form->Memo1, QStringLiteral("race"));
    // The memo's line break arrives in the document as CR LF, not as the single line feed Qt's
    // text uses.
    EXPECT_EQ(doc.Description.Text(), "Wet\r\nrace");
    EXPECT_FALSE(state.DocumentSaved);
}

class SaveQuestionTest : public MainWindowTest {
protected:
    // A document opened from a file and then changed.
    void StartModified() {
        SettingsDocument saved;
        WorkingState savedState;
        FillSampleDocument(saved, savedState);
        lastFile = PathIn(QStringLiteral("season.kvd"));
        ASSERT_TRUE(formats::SaveSettingsFile(Bytes(lastFile), saved).Ok());
        WriteConfiguration("LastFile=" + QFile::encodeName(lastFile) + "\r\n");
        Start();
        KeyClicks(form->Memo1, QStringLiteral("!"));
        ASSERT_FALSE(state.DocumentSaved);
        before = doc;
        fileBefore = ReadFile(lastFile);
        configurationBefore = ReadFile(configuration);
    }

    // For use after StartModified: document, name, modified flag and the file on disk must equal
    // the copies, and the window must still be open. The configuration is left to the caller.
    void ExpectNothingChanged() {
        EXPECT_EQ(doc, before);
        EXPECT_EQ(state.LastFile, Bytes(lastFile));
        EXPECT_FALSE(state.DocumentSaved);
        EXPECT_EQ(form->FNameEB->text(), QStringLiteral("season.kvd"));
        EXPECT_EQ(ReadFile(lastFile), fileBefore);
        EXPECT_TRUE(form->isVisible());
    }

    QString lastFile;
    // The document with its unsaved edit, which is also what a later save has to write.
    SettingsDocument before;
    // The file's bytes without the edit, so a save that should not have happened shows as a
    // difference.
    QByteArray fileBefore;
    QByteArray configurationBefore;
};

TEST_F(SaveQuestionTest, cancel_to_the_question_leaves_everything_as_it_was) {
    StartModified();
    // One answer for each of the three commands below: New, Open and closing.
    boxes.Answers = {Answer::Cancel, Answer::Cancel, Answer::Cancel};
    form->NewValues();
    form->Open();
    EXPECT_FALSE(form->close());
    EXPECT_EQ(boxes.Questions,
              std::vector<QString>(3, QStringLiteral("Do you want to save changes?")));
    // The question comes before the file chooser, so after Cancel no chooser has been asked for.
    EXPECT_TRUE(boxes.FileRequests.empty());
    ExpectNothingChanged();
    EXPECT_EQ(ReadFile(configuration), configurationBefore) << "not closed, not written";
}

TEST_F(SaveQuestionTest, yes_saves_first_and_no_goes_on_without_saving) {
    StartModified();
    boxes.Answers = {Answer::Yes};
    form->NewValues();
    // New has replaced the document in memory by now, so the proof that the edit was saved first
    // has to come from the file.
    SettingsDocument reread;
    ASSERT_TRUE(formats::LoadSettingsFile(Bytes(lastFile), reread).Ok());
    EXPECT_EQ(reread, before) << "saved before New";
    EXPECT_EQ(form->FNameEB->text(), QStringLiteral("[no file name]"));
    EXPECT_TRUE(state.LastFile.empty());
    EXPECT_TRUE(state.DocumentSaved);

    // The document has no name since New, so a save here would have to ask for one. That makes the
    // empty list of file requests below proof that No saved nothing.
    KeyClicks(form->Memo1, QStringLiteral("x"));
    boxes.Answers = {Answer::No};
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(boxes.FileRequests.empty()) << "No does not save";
    // The line ends right after the equals sign: the new document has no file, and the old name
    // must not come back at the next start.
    EXPECT_TRUE(ReadFile(configuration).contains("LastFile=\r\n"));
}

// Yes runs Save, which for a document without a name is Save As; the
// command goes on when that save dialog is cancelled or names a wrong
// extension.
TEST_F(MainWindowTest, yes_goes_on_after_a_save_as_that_saved_nothing) {
    const QString other = PathIn(QStringLiteral("other.kvd"));
    SettingsDocument saved;
    WorkingState savedState;
    FillSampleDocument(saved, savedState);
    ASSERT_TRUE(formats::SaveSettingsFile(Bytes(other), saved).Ok());
    // nullopt stands for a cancelled dialog, a.txt for a name that Save As refuses. Neither writes
    // a file, and in both cases the command that asked goes on.
    const std::optional<QString> saveChoices[] = {std::nullopt, PathIn(QStringLiteral("a.txt"))};
    for (const std::optional<QString>& saveChoice : saveChoices) {
        SCOPED_TRACE(saveChoice.value_or(QStringLiteral("cancelled")).toStdString());
        WriteConfiguration("");
        Start();
        KeyClicks(form->Memo1, QStringLiteral("!"));
        boxes.Answers = {Answer::Yes};
        // Choices are used up in order: the first answers the Save As that Yes leads to, the
        // second the Open dialog that follows.
        boxes.FileChoices = {saveChoice, other};
        form->Open();
        EXPECT_EQ(doc, saved) << "Open went on";
        EXPECT_EQ(state.LastFile, Bytes(other));
        EXPECT_TRUE(state.DocumentSaved);

        KeyClicks(form->Memo1, QStringLiteral("!"));
        // Opening gave the document a name. Clearing it makes the next Save a Save As again;
        // otherwise Yes would write to other.kvd and the queued choice would stay unused.
        state.LastFile.clear();
        boxes.Answers = {Answer::Yes};
        boxes.FileChoices = {saveChoice};
        EXPECT_TRUE(form->close()) << "closing went on";
        // An empty queue shows that the save dialog did come up and took its choice.
        EXPECT_TRUE(boxes.FileChoices.empty());
        EXPECT_FALSE(QFile::exists(PathIn(QStringLiteral("a.txt"))));
    }
}

TEST_F(SaveQuestionTest, a_save_that_fails_names_the_file_and_keeps_the_window_and_the_changes) {
    StartModified();
    ASSERT_TRUE(QFile::remove(lastFile));
    // A folder now has the file's name, so writing there fails whatever rights the user running
    // the tests has.
    ASSERT_TRUE(QDir().mkdir(lastFile)) << "a folder where the file was cannot be replaced";
    boxes.Answers = {Answer::Yes, Answer::Yes};
    // Unlike a cancelled Save As, a save that fails stops the command: New keeps the document and
    // closing keeps the window.
    form->NewValues();
    EXPECT_FALSE(form->close());
    // The size is asserted because the next line reads the first entry. Two errors, one for each
    // attempt.
    ASSERT_EQ(boxes.Errors.size(), 2u);
    EXPECT_TRUE(boxes.Errors[0].contains(lastFile)) << boxes.Errors[0].toStdString();
    EXPECT_EQ(doc, before);
    EXPECT_FALSE(state.DocumentSaved);
    EXPECT_TRUE(form->isVisible());
}

// As a new user would: each dialog from its button, one value changed, OK,
// save, and the file read back holds the value.
TEST_F(MainWindowTest, values_changed_in_the_option_dialogs_are_saved_and_read_back) {
    // One round for each format, told apart by the extension, so a value that either format loses
    // is noticed.
    for (const char* name : {"season.kvd", "season.kvt"}) {
        SCOPED_TRACE(name);
        const QString file = PathIn(QString::fromLatin1(name));
        WriteConfiguration("");
        Start();
        // The script is queued before the click, because the click runs the dialog and comes back
        // when it has closed.
        boxes.DialogScripts.push_back([](QDialog& dialog) {
            // A cast to a reference throws std::bad_cast if the button opened some other dialog,
            // so the wrong one cannot be filled in unnoticed.
            auto& options = dynamic_cast<dialogs::TOptionsDlg&>(dialog);
            // 99 is above what the field accepts; the file read back below holds 26.
            TypeInto(options.QRPositionEB, QStringLiteral("99"));
            Click(options.OKBtn);
        });
        Click(form->GridButton(QStringLiteral("OptionsBtn")));
        boxes.DialogScripts.push_back([](QDialog& dialog) {
            auto& laps = dynamic_cast<dialogs::TRaceLapsDlg&>(dialog);
            TypeInto(laps.Edit[15], QStringLiteral("100"));
            Click(laps.OKBtn);
        });
        Click(form->GridButton(QStringLiteral("RaceLapsBtn")));
        boxes.DialogScripts.push_back([](QDialog& dialog) {
            auto& aids = dynamic_cast<dialogs::TAidsDlg&>(dialog);
            Click(aids.CheckBox[34]);
            Click(aids.OKBtn);
        });
        Click(form->GridButton(QStringLiteral("AidsBtn")));
        boxes.DialogScripts.push_back([](QDialog& dialog) {
            auto& pitlane = dynamic_cast<dialogs::TPitlaneDlg&>(dialog);
            // A single step down from the selection the dialog opens with: the first two entries
            // change places, and the order read back begins 4, 1.
            Click(pitlane.Down);
            Click(pitlane.OKBtn);
        });
        Click(form->GridButton(QStringLiteral("PitlaneBtn")));
        EXPECT_EQ(boxes.DialogsRun,
                  (std::vector<QString>{"TOptionsDlg", "TRaceLapsDlg", "TAidsDlg", "TPitlaneDlg"}));
        EXPECT_FALSE(state.DocumentSaved);
        // The document has no name yet, so Save asks for one and takes this choice.
        boxes.FileChoices = {file};
        form->Save();
        ASSERT_TRUE(boxes.Errors.empty());
        EXPECT_TRUE(state.DocumentSaved);

        SettingsDocument reread;
        ASSERT_TRUE(formats::LoadSettingsFile(Bytes(file), reread).Ok());
        EXPECT_EQ(reread.QuickRaceGridPosition, 26);
        EXPECT_EQ(reread.RaceLaps[15], 100);
        EXPECT_EQ(reread.DrivingAids[4][6], 0);
        EXPECT_EQ(reread.PitlaneOrder[0], 4);
        EXPECT_EQ(reread.PitlaneOrder[1], 1);
        // The checks above cover the four edits; this one covers the rest of the document, which
        // must come back from the file unchanged as well.
        EXPECT_EQ(reread, doc);
        // The window goes before the next round starts a new one, and the list of dialogs is
        // emptied because it is compared whole in each round.
        form.reset();
        boxes.DialogsRun.clear();
    }
}

TEST_F(MainWindowTest, save_as_chooses_the_format_by_the_extension_in_any_case) {
    WriteConfiguration("");
    Start();
    // Upper and mixed case extensions: matching them exactly would refuse both names.
    const QString binary = PathIn(QStringLiteral("SEASON.KVD"));
    const QString text = PathIn(QStringLiteral("Season.Kvt"));
    boxes.FileChoices = {binary, text};
    form->SaveAs();
    // The binary layout has one fixed length, so the size is enough to tell that this format was
    // written.
    EXPECT_EQ(ReadFile(binary).size(), static_cast<qsizetype>(formats::CurrentLayoutSize));
    EXPECT_EQ(form->FNameEB->text(), QStringLiteral("season.kvd"));
    EXPECT_EQ(state.LastFile, Bytes(binary));
    form->SaveAs();
    // The text format opens with a bracket, which tells it from the binary one without reading the
    // whole file.
    EXPECT_TRUE(ReadFile(text).startsWith("["));
    EXPECT_EQ(form->FNameEB->text(), QStringLiteral("season.kvt"));
    ASSERT_EQ(boxes.FileRequests.size(), 2u);
    // The second request is the telling one: by then a file has been saved, so the folder is that
    // file's, while the name field is back to the pattern.
    const auto& second = boxes.FileRequests[1];
    EXPECT_EQ(second.ObjectName, QStringLiteral("SaveDialog1"));
    EXPECT_EQ(second.Directory, temporary.path());
    EXPECT_EQ(second.NameFilter, QStringLiteral("Binary (*.kvd)"));
    EXPECT_EQ(second.FileName, QStringLiteral("*.kvd;*.kvt")) << "not the last name chosen";
    EXPECT_EQ(second.DefaultSuffix, QStringLiteral("kvd"));
    EXPECT_EQ(second.Mode, QFileDialog::AcceptSave);
    EXPECT_EQ(second.Filters, (QStringList{"Binary (*.kvd)", "Text (*.kvt)"}));
    EXPECT_TRUE(boxes.Errors.empty());
    EXPECT_TRUE(boxes.Questions.empty()) << "Save As does not ask";
}

TEST_F(MainWindowTest, save_as_refuses_other_extensions_and_save_without_a_name_is_save_as) {
    WriteConfiguration("");
    Start();
    KeyClicks(form->Memo1, QStringLiteral("!"));
    const QString wrong = PathIn(QStringLiteral("season.txt"));
    // Two Save As dialogs are expected: the first gets a wrong extension, the second is cancelled.
    boxes.FileChoices = {wrong, std::nullopt};
    form->Save();
    EXPECT_EQ(boxes.Errors, std::vector<QString>{QStringLiteral("Wrong extension!")});
    EXPECT_FALSE(QFile::exists(wrong));
    EXPECT_TRUE(state.LastFile.empty());
    // A refused name leaves the document unnamed and still modified, so the change can be saved
    // later.
    EXPECT_FALSE(state.DocumentSaved);
    Click(form->SaveSB);
    EXPECT_EQ(boxes.FileRequests.size(), 2u) << "the tool button runs Save, which runs Save As";
    EXPECT_FALSE(state.DocumentSaved);
}

TEST_F(MainWindowTest, the_file_choosers_are_made_on_first_use_and_keep_their_filter_from_then_on) {
    WriteConfiguration("");
    Start();
    EXPECT_TRUE(form->findChildren<QFileDialog*>().isEmpty()) << "none is made at start-up";
    // Three cancelled dialogs. No file is opened or saved, so nothing but the choosers themselves
    // can carry a filter over.
    boxes.FileChoices = {std::nullopt, std::nullopt, std::nullopt};
    form->Open();
    QFileDialog* chooser = form->OpenDialog1();
    // The list holds exactly this chooser: opening a file must not make the save chooser too.
    ASSERT_EQ(form->findChildren<QFileDialog*>(), QList<QFileDialog*>{chooser});
    // Stands for the user picking another filter. The second Open must show it again, which works
    // as long as the same object is used again.
    chooser->selectNameFilter(QStringLiteral("Text (*.kvt)"));
    form->Open();
    form->SaveAs();
    EXPECT_EQ(form->OpenDialog1(), chooser);
    EXPECT_EQ(form->findChildren<QFileDialog*>().size(), 2);
    ASSERT_EQ(boxes.FileRequests.size(), 3u);
    EXPECT_EQ(boxes.FileRequests[1].ObjectName, QStringLiteral("OpenDialog1"));
    EXPECT_EQ(boxes.FileRequests[1].NameFilter, QStringLiteral("Text (*.kvt)"));
    EXPECT_EQ(boxes.FileRequests[2].ObjectName, QStringLiteral("SaveDialog1"));
    // The save chooser is an object of its own and starts with its own filter, untouched by the
    // one picked for opening.
    EXPECT_EQ(boxes.FileRequests[2].NameFilter, QStringLiteral("Binary (*.kvd)"));
}

TEST_F(MainWindowTest, a_document_from_a_text_file_saved_and_closed_asks_nothing) {
    SettingsDocument saved;
    WorkingState savedState;
    FillSampleDocument(saved, savedState);
    const QString path = PathIn(QStringLiteral("season.kvt"));
    ASSERT_TRUE(formats::SaveSettingsFile(Bytes(path), saved).Ok());
    // The import and export list is given in its short form here, to see at the end how it is
    // written back.
    WriteConfiguration("Gp2 path=/games/gp2/\r\nLastFile=" + QFile::encodeName(path) +
                       "\r\nImpExp=1,0\r\n");
    Start();
    KeyClicks(form->Memo1, QStringLiteral("!"));
    // The file's name is known from start-up, so this saves without a chooser; none has been
    // scripted.
    form->Save();
    EXPECT_TRUE(state.DocumentSaved);
    // The cursor stands at the start of the memo after loading, so the character lands in front of
    // the text.
    EXPECT_EQ(doc.Description.Text(), "!The 1994 season as it was raced.");
    EXPECT_TRUE(ReadFile(path).contains("!The 1994 season as it was raced."));
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(boxes.Questions.empty());
    const QByteArray written = ReadFile(configuration);
    EXPECT_TRUE(written.contains("Gp2 path=/games/gp2/")) << written.toStdString();
    EXPECT_TRUE(written.contains("LastFile=" + QFile::encodeName(path)));
    // The short "1,0" is written out in full, one item for each of the fourteen flags.
    EXPECT_TRUE(written.contains("ImpExp=1,0,0,0,0,0,0,0,0,0,0,0,0,0"));
}

TEST_F(MainWindowTest, open_reads_a_settings_file_and_refuses_anything_else) {
    WriteConfiguration("");
    Start();
    SettingsDocument saved;
    WorkingState savedState;
    FillSampleDocument(saved, savedState);
    const QString good = PathIn(QStringLiteral("Good.kvt"));
    ASSERT_TRUE(formats::SaveSettingsFile(Bytes(good), saved).Ok());
    const QString bad = PathIn(QStringLiteral("bad.kvd"));
    // A hundred bytes of "x" are no settings file, though the extension promises one, so the
    // refusal has to come from the content.
    WriteFile(bad, QByteArray(100, 'x'));

    boxes.FileChoices = {good, bad};
    form->Open();
    EXPECT_EQ(doc.TeamNames[0].Text(), "Williams");
    EXPECT_EQ(form->FNameEB->text(), QStringLiteral("good.kvt"));
    EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("The 1994 season as it was raced."));
    EXPECT_TRUE(state.DocumentSaved);
    // A copy taken between the two opens: a failed load must leave the document whole, not half
    // replaced.
    const SettingsDocument opened = doc;

    form->Open();
    EXPECT_EQ(boxes.Errors, std::vector<QString>{QStringLiteral("Error in file!")});
    EXPECT_EQ(doc, opened);
    // The name stays with the file that was read, so a later Save cannot go to the one that was
    // refused.
    EXPECT_EQ(state.LastFile, Bytes(good));
    ASSERT_EQ(boxes.FileRequests.size(), 2u);
    EXPECT_EQ(boxes.FileRequests[1].ObjectName, QStringLiteral("OpenDialog1"));
    EXPECT_EQ(boxes.FileRequests[1].Directory, temporary.path());
    // The chooser now stands at the text filter, after a .kvt was opened.
    EXPECT_EQ(boxes.FileRequests[1].NameFilter, QStringLiteral("Text (*.kvt)"));
    EXPECT_EQ(boxes.FileRequests[1].FileName, QStringLiteral("*.kvd;*.kvt"));
    EXPECT_EQ(boxes.FileRequests[1].Files, QFileDialog::ExistingFile);
}

TEST_F(MainWindowTest, a_team_renamed_in_the_names_dialog_marks_the_document_modified) {
    WriteConfiguration("");
    Start();
    // The page is a static member that outlives the dialog, so it is set here; otherwise the page
    // shown could depend on which tests ran before.
    dialogs::TNamesDlg::LastNamesPage = dialogs::TNamesDlg::TeamsPage;
    boxes.DialogScripts.push_back([](QDialog& dialog) {
        auto& names = dynamic_cast<dialogs::TNamesDlg&>(dialog);
        // The first team's edit field goes to TeamNames[0], and the apostrophe must arrive as
        // typed.
        TypeInto(names.TeamNameEdit(0), QStringLiteral("Frank's"));
        Click(names.OKBtn);
    });
    Click(form->GridButton(QStringLiteral("NamesBtn")));
    EXPECT_EQ(boxes.DialogsRun, std::vector<QString>{QStringLiteral("TNamesDlg")});
    EXPECT_EQ(doc.TeamNames[0].Text(), "Frank's");
    EXPECT_FALSE(state.DocumentSaved);
}

TEST_F(MainWindowTest, about_names_the_program_its_licence_and_qt) {
    WriteConfiguration("");
    Start();
    form->About();
    // Asserted, since the next line reads the first entry.
    ASSERT_EQ(boxes.Informations.size(), 1u);
    const QString& about = boxes.Informations[0];
    EXPECT_TRUE(about.contains(QStringLiteral("Kelvo v2.12")));
    EXPECT_TRUE(about.contains(QStringLiteral("GNU General Public License, version 3 or later")))
        << about.toStdString();
    // qVersion gives the version of the Qt library that is running, which can be newer than the
    // one the program was built with.
    EXPECT_TRUE(about.contains(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())))
        << about.toStdString();
}

// Counts pixels whose alpha is above 128, so faint edges are left out. An image that failed to
// load has no rows and gives 0.
int OpaquePixels(const QImage& picture) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += qAlpha(picture.pixel(x, y)) > 128 ? 1 : 0;
    }
    return count;
}

// The tool bar's pictures and the extension arrows are drawn, not read from
// files (which would cost the first window an icon theme and every image
// format plugin): each one is there, and each is a picture of its own.
TEST_F(MainWindowTest, the_tool_buttons_and_the_extension_arrows_show_drawn_pictures) {
    WriteConfiguration("");
    Start();
    std::vector<QImage> pictures;
    for (QToolButton* tool : {form->NewSB, form->OpenSB, form->SaveSB, form->SaveAsSB,
                              form->ConfigureSB, form->ExitSB}) {
        pictures.push_back(tool->icon().pixmap(16, 16).toImage());
    }
    // ProgramStyle hands over a style that nobody else deletes here, so the pointer owns it for
    // the test.
    const std::unique_ptr<QStyle> style(app::ProgramStyle());
    for (const auto arrow :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        pictures.push_back(style->standardIcon(arrow).pixmap(16, 16).toImage());
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // More than 12 of the 256 pixels must be solid: a blank picture fails, while thin line
        // drawings pass.
        EXPECT_GT(OpaquePixels(pictures[i]), 12) << "picture " << i;
        // Compares a picture with the ones before it, so each pair is looked at once and none with
        // itself.
        for (std::size_t earlier = 0; earlier < i; ++earlier) {
            EXPECT_NE(pictures[i], pictures[earlier]) << "pictures " << earlier << " and " << i;
        }
    }
}

// Every pixel of a picture, by rows; what colour space the picture says it
// is in does not change how it is shown.
std::vector<QRgb> PixelsOf(const QImage& picture) {
    // Both sides of a comparison are brought to one format first. With premultiplied alpha, fully
    // transparent pixels become the same zero whatever colour lay under them, so a difference
    // nobody can see does not count.
    const QImage premultiplied = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<QRgb> pixels;
    for (int y = 0; y < premultiplied.height(); ++y) {
        // The format has 32 bits to a pixel, so a row can be read as QRgb values.
        const auto* row = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        pixels.insert(pixels.end(), row, row + premultiplied.width());
    }
    // The result holds no width or height: a 2 by 8 and a 4 by 4 picture of one colour would come
    // out equal. Compare the sizes separately where they could differ.
    return pixels;
}

// The window's icon is kept as pixels in the program, made by the build
// from the icon's PNG: those pixels are the PNG's, row for row, and the
// window shows them.
TEST_F(MainWindowTest, the_window_icon_is_the_picture_of_the_icons_png) {
    const QImage png(QStringLiteral(KELVO_PROGRAM_ICON_PNG), "PNG");
    // Two pictures without pixels would compare as equal, so a PNG that could not be read must end
    // the test here.
    ASSERT_FALSE(png.isNull()) << KELVO_PROGRAM_ICON_PNG;
    ASSERT_EQ(app::ProgramIconImage().size(), png.size());
    EXPECT_EQ(PixelsOf(app::ProgramIconImage()), PixelsOf(png));

    WriteConfiguration("");
    Start();
    // Asking for the PNG's own size keeps the icon from being scaled, which would change its
    // pixels.
    EXPECT_EQ(PixelsOf(form->windowIcon().pixmap(png.size()).toImage()), PixelsOf(png));
}

// The tool bar's pictures are kept as pixels the build drew: the buttons
// and the extension arrows show what their drawings make.
TEST_F(MainWindowTest, the_tool_pictures_are_what_their_drawings_make) {
    WriteConfiguration("");
    Start();
    // The order counts: the six tools and then the two arrows, as in ToolDrawings, because the
    // pictures are matched by index below.
    std::vector<QImage> shown;
    for (QToolButton* tool : {form->NewSB, form->OpenSB, form->SaveSB, form->SaveAsSB,
                              form->ConfigureSB, form->ExitSB}) {
        shown.push_back(tool->icon().pixmap(16, 16).toImage());
    }
    const std::unique_ptr<QStyle> style(app::ProgramStyle());
    for (const auto arrow :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        shown.push_back(style->standardIcon(arrow).pixmap(16, 16).toImage());
    }
    // Asserted, because with more pictures than drawings the loop would read past the end of the
    // array.
    ASSERT_EQ(shown.size(), std::size(app::ToolDrawings));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const app::ToolDrawing& drawing = app::ToolDrawings[i];
        EXPECT_EQ(PixelsOf(shown[i]), PixelsOf(drawing.Draw())) << drawing.Name;
    }
}

// The buttons of the texture windows open them, and a change made there
// shows in the document.
TEST_F(MainWindowTest, cars_nosecones_and_the_gp2jam_manager_open_from_their_buttons) {
    WriteConfiguration("");
    Start();
    boxes.DialogScripts.push_back([](QDialog& dialog) {
        // These fields are reached by object name through the plain QDialog, so renaming a widget
        // in its dialog breaks the test at run time, not when it is compiled.
        TypeInto(dialog.findChild<QLineEdit*>(QStringLiteral("Edit1")),
                 QStringLiteral("/Art/Williams.BMP"));
        Click(dialog.findChild<QPushButton*>(QStringLiteral("OKBtn")));
    });
    boxes.DialogScripts.push_back([](QDialog& dialog) {
        Click(dialog.findChild<QCheckBox*>(QStringLiteral("CheckBox2")));
        Click(dialog.findChild<QPushButton*>(QStringLiteral("OKBtn")));
    });
    boxes.DialogScripts.push_back(
        [](QDialog& dialog) { Click(dialog.findChild<QPushButton*>(QStringLiteral("CloseBtn"))); });
    // Read before the clicks: the box is toggled rather than set, so the expected value is the
    // opposite of this one, whichever the default is.
    const bool tyrrellHigh = doc.HighNose[1] != 0;
    for (const char* name : {"CarsBtn", "CarNosesBtn", "JamManagerBtn"}) {
        Click(form->GridButton(QString::fromLatin1(name)));
    }
    EXPECT_EQ(boxes.DialogsRun,
              (std::vector<QString>{"TJamsDlg", "TCarNosesDlg", "TJamManagerDlg"}));
    // The path keeps its capitals; lowering them as the window does for file names would lose the
    // file on a file system that tells case apart.
    EXPECT_EQ(doc.CarBitmaps[0].Text(), "/Art/Williams.BMP");
    EXPECT_EQ(doc.HighNose[1] != 0, !tyrrellHigh);
    EXPECT_FALSE(state.DocumentSaved);
}

}  // namespace
}  // namespace kelvo::testing
