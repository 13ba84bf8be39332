// SPDX-License-Identifier: GPL-3.0-or-later
// Import All, Export All and the dialog's Import and Export as the main
// window runs them on a game folder made for the test.

#include <QAction>
#include <QLineEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include "artwork/cockpit_dialog.h"
#include "artwork/helmets_dialog.h"
#include "artwork/pit_crew_dialog.h"
#include "colour_dialog_support.h"
#include "dialogs/import_export_dialog.h"
#include "dialogs/performance_dialog.h"
#include "dialogs/performance_manager_dialog.h"
#include "formats/settings_file.h"
#include "main_window_fixture.h"
#include "pictures/helmet_sheet.h"
#include "sample_document.h"
#include "tests/game/game_fixtures.h"

namespace kelvo::testing {
namespace {

// Runs the main window's game commands through its buttons and checks the game files, the
// document, the working state and the status line. A test first puts files into the game folder,
// then calls StartInGame(), which writes the configuration, starts the window and fills the
// document. Answers and dialog scripts go into the queues of boxes before the click that uses
// them. The error texts here are compared whole, so a change of wording in the program shows up as
// a failure.
constexpr const char* ExeMissingOnExport = "gp2.exe don't exist.\r\nCheck GP2 path in File/Config.";
constexpr const char* ExeMissingOnImport =
    "Gp2.exe don't exist.\r\nWrite correct GP2 path in Configuration.";
constexpr const char* SavMissing = "F1gstate.sav don't exist.\r\nCheck GP2 path in File/Config.";
// Length of the options file the tests write, and the one length ChecksumHolds() accepts.
constexpr qsizetype OptionsFileSize = 15946;
// The executable's place of the pit crew colours, in the US English version.
constexpr qsizetype UsPitCrewColorsAt = 0x1E658C;

// Adds a game folder to the main window fixture, with writers for its two files. Neither file
// exists until a test writes it, which the tests about missing files depend on.
class GameCommandsTest : public MainWindowTest {
protected:
    GameCommandsTest() { QDir().mkpath(game); }

    // An options file of arbitrary bytes; the trailer is right or wrong.
    QByteArray WriteOptionsFile(bool validChecksum) const {
        QByteArray bytes(OptionsFileSize, '\0');
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            // Byte i holds (7i + 3) mod 256: 3, 10, 17 and so on, with byte 37 wrapping to 6. The
            // varied pattern makes a misplaced or unwanted write show up in a comparison.
            bytes[i] = static_cast<char>((i * 7 + 3) & 0xFF);
        }
        // The trailer is computed from the contents, so it has to come after the fill.
        SetTrailer(bytes);
        if (!validChecksum) {
            // XOR with a value other than zero is certain to change the byte, so the trailer
            // cannot turn out right by chance.
            bytes[bytes.size() - 1] = static_cast<char>(bytes[bytes.size() - 1] ^ 0x55);
        }
        WriteFile(savPath, bytes);
        return bytes;
    }

    // The trailer as the tests' own checksum computes it, apart from the
    // program's.
    static void SetTrailer(QByteArray& bytes) {
        std::vector<std::uint8_t> image(bytes.begin(), bytes.end());
        StoreTrailer(image);
        bytes = QByteArray(reinterpret_cast<const char*>(image.data()),
                           static_cast<qsizetype>(image.size()));
    }

    static bool ChecksumHolds(const QByteArray& bytes) {
        // Renews the trailer on a copy. If the copy still equals the input, the input's trailer
        // was already right.
        QByteArray renewed = bytes;
        SetTrailer(renewed);
        return bytes.size() == OptionsFileSize && renewed == bytes;
    }

    // An executable that carries the name of the US English version at its
    // place.
    void WriteExecutable() const {
        const VersionCase& version = VersionAt(1);
        QFile file(exePath);
        // ASSERT needs a function returning void, and a failure leaves just this helper: the test
        // body carries on after it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is stretched first, so the name lands inside it with 4096 bytes counted from
        // the name's start.
        ASSERT_TRUE(file.resize(static_cast<qint64>(version.NameOffset) + 4096));
        ASSERT_TRUE(file.seek(version.NameOffset));
        file.write(version.NameBytes.data(), static_cast<qint64>(version.NameBytes.size()));
    }

    void StartInGame(const QByteArray& more = {}) {
        // Written before Start(), so that the window finds the folder in its configuration. The
        // slash after the folder is part of the stored path; more takes further configuration
        // lines, such as ImpExp.
        WriteConfiguration("Gp2 path=" + QFile::encodeName(game) + "/\r\n" + more);
        Start();
        FillSampleDocument(doc, state);
    }

    QString game = PathIn(QStringLiteral("gp2"));
    // Built from game when the fixture is constructed, so game must be declared first. A test that
    // gives game a new value has to assign the paths it uses again.
    QString savPath = game + QStringLiteral("/f1gstate.sav");
    QString exePath = game + QStringLiteral("/gp2.exe");
};

TEST_F(GameCommandsTest,
       a_long_game_folder_loses_its_middle_in_the_status_line_and_not_in_its_tip) {
    // The middle folder is 12 * 12 = 144 characters long: enough to overflow the status line,
    // while still a valid length for one folder name.
    game = PathIn(QStringLiteral("Games of 1994/") + QString(12, QLatin1Char('x')).repeated(12) +
                  QStringLiteral("/Grand Prix 2 as released"));
    savPath = game + QStringLiteral("/f1gstate.sav");
    exePath = game + QStringLiteral("/gp2.exe");
    ASSERT_TRUE(QDir().mkpath(game));
    WriteExecutable();
    WriteOptionsFile(true);
    StartInGame();
    // Handles pending events, layout among them, before the export, since the message is measured
    // against the status bar's width below.
    QApplication::processEvents();
    Click(form->GridButton(QStringLiteral("ExportAllBtn")));
    ASSERT_TRUE(boxes.Errors.empty());
    const QString shown = form->statusBar()->currentMessage();
    const QString lead = QStringLiteral("Exported to ");
    // The shortened text must keep at least the first 20 characters of the path and its whole last
    // folder, with an ellipsis (U+2026) for what was cut.
    EXPECT_TRUE(shown.startsWith(lead + game.left(20))) << qPrintable(shown);
    EXPECT_TRUE(shown.endsWith(QStringLiteral("Grand Prix 2 as released"))) << qPrintable(shown);
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << qPrintable(shown);
    EXPECT_LE(form->statusBar()->fontMetrics().horizontalAdvance(shown),
              form->statusBar()->width() - 18)
        << "the message fits between the status bar's margins";
    EXPECT_EQ(form->statusBar()->toolTip(), game);
    form->statusBar()->clearMessage();
    EXPECT_EQ(form->statusBar()->toolTip(), QString()) << "the tip goes with the message";
}

TEST_F(GameCommandsTest, start_up_shows_the_detected_version) {
    WriteExecutable();
    StartInGame();
    EXPECT_EQ(state.GameVersion, 1);
    EXPECT_EQ(form->VersionEB->text(), QStringLiteral("US English Version 1.0b"));
}

TEST_F(GameCommandsTest, export_all_without_gp2_exe_writes_the_options_and_keeps_the_last_version) {
    WriteExecutable();
    const QByteArray before = WriteOptionsFile(true);
    StartInGame();
    // Removed only after start-up has detected the version, so the window has a last version to
    // keep. The options file is still there, and its half of the export must go through.
    ASSERT_TRUE(QFile::remove(exePath));
    Click(form->GridButton(QStringLiteral("ExportAllBtn")));
    EXPECT_EQ(boxes.Errors, std::vector<QString>{QString::fromLatin1(ExeMissingOnExport)});
    const QByteArray after = ReadFile(savPath);
    EXPECT_NE(after, before);
    EXPECT_TRUE(ChecksumHolds(after));
    EXPECT_EQ(form->VersionEB->text(), QStringLiteral("US English Version 1.0b"));
    EXPECT_TRUE(state.DocumentSaved) << "writing to the game changes nothing of the kind";
    EXPECT_TRUE(state.AllGroups);
}

TEST_F(GameCommandsTest, import_all_and_export_all_say_so_in_the_status_line_when_they_succeed) {
    WriteExecutable();
    WriteOptionsFile(true);
    StartInGame();
    Click(form->GridButton(QStringLiteral("ExportAllBtn")));
    ASSERT_TRUE(boxes.Errors.empty());
    EXPECT_EQ(form->statusBar()->currentMessage(), QStringLiteral("Exported to ") + game);
    Click(form->GridButton(QStringLiteral("ImportAllBtn")));
    ASSERT_TRUE(boxes.Errors.empty());
    EXPECT_EQ(form->statusBar()->currentMessage(), QStringLiteral("Imported from ") + game);
    // Clears the import's message; otherwise the empty line expected after the failed export could
    // not be told from old text.
    form->statusBar()->clearMessage();
    ASSERT_TRUE(QFile::remove(exePath));
    Click(form->GridButton(QStringLiteral("ExportAllBtn")));
    EXPECT_EQ(boxes.Errors.size(), 1u);
    EXPECT_EQ(form->statusBar()->currentMessage(), QString()) << "a failure keeps to its error box";
}

// As a new user would: rank the teams' race power in the manager, spread it
// from 800 by 10, see it in Teams Performance, export it, read it back.
TEST_F(GameCommandsTest, a_ranking_spread_in_the_manager_reaches_teams_performance_and_gp2_exe) {
    WriteExecutable();
    WriteOptionsFile(true);
    StartInGame();
    boxes.DialogScripts.push_back([](QDialog& dialog) {
        auto& manager = dynamic_cast<dialogs::TPerfMngDlg&>(dialog);
        // Rank r receives 800 - 10 * (r - 1): the first team 800, the second 790, the fourteenth
        // 670.
        TypeInto(manager.StartEB, QStringLiteral("800"));
        TypeInto(manager.DiffEB, QStringLiteral("10"));
        Click(manager.CalulateBtn);
        Click(manager.OKBtn);
    });
    Click(form->GridButton(QStringLiteral("PerfMngBtn")));
    QStringList shown;
    boxes.DialogScripts.push_back([&shown](QDialog& dialog) {
        // Edit15 to Edit28 are fourteen fields, one a team, read in the document's team order and
        // not by rank. That is why 800 stands eleventh in the expected list.
        for (int number = 15; number <= 28; ++number) {
            shown << dialog.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(number))->text();
        }
        Click(dynamic_cast<dialogs::TTeamsPerformDlg&>(dialog).OKBtn);
    });
    Click(form->GridButton(QStringLiteral("TeamsPerformBtn")));
    // Ranked: Ferrari, Williams, Ligier, Benetton, McLaren, Lotus, Sauber,
    // Jordan, Tyrrell, Footwork, Larrousse, Minardi, Simtek, Pacific.
    EXPECT_EQ(shown, (QStringList{"790", "720", "770", "760", "710", "750", "730", "700", "690",
                                  "780", "800", "740", "680", "670"}));
    Click(form->GridButton(QStringLiteral("ExportAllBtn")));
    ASSERT_TRUE(boxes.Errors.empty());
    const auto exported = doc.TeamRacePower;
    // Zeroed so that the import has to fetch the figures from the game; without this the
    // comparison would pass on values that had never left the document.
    doc.TeamRacePower.fill(0);
    Click(form->GridButton(QStringLiteral("ImportAllBtn")));
    ASSERT_TRUE(boxes.Errors.empty());
    EXPECT_EQ(doc.TeamRacePower, exported);
}

TEST_F(GameCommandsTest, a_game_folder_longer_than_79_characters_is_kept_whole_and_found) {
    // Two folder names of 60 characters and the slash between them make 121, past 79 even before
    // the temporary folder's own path is counted.
    game =
        PathIn(QString(60, QLatin1Char('g')) + QStringLiteral("/") + QString(60, QLatin1Char('h')));
    exePath = game + QStringLiteral("/gp2.exe");
    ASSERT_TRUE(QDir().mkpath(game));
    WriteExecutable();
    StartInGame();
    EXPECT_EQ(state.Gp2Path, Bytes(game) + "/");
    EXPECT_EQ(form->VersionEB->text(), QStringLiteral("US English Version 1.0b"));
}

TEST_F(GameCommandsTest, import_all_reports_each_missing_file_in_order_and_shows_question_marks) {
    StartInGame();
    const SettingsDocument before = doc;
    Click(form->GridButton(QStringLiteral("ImportAllBtn")));
    // Both files are missing and both are reported: the first error does not stop the import from
    // trying the second file. The options file comes first.
    EXPECT_EQ(boxes.Errors, (std::vector<QString>{QString::fromLatin1(SavMissing),
                                                  QString::fromLatin1(ExeMissingOnImport)}));
    EXPECT_EQ(form->VersionEB->text(), QStringLiteral("???"));
    EXPECT_EQ(doc, before);
    EXPECT_TRUE(state.DocumentSaved);
}

TEST_F(GameCommandsTest, import_all_with_a_damaged_options_file_still_reads_gp2_exe) {
    // The two files are handled apart: the damaged trailer rules out the options file, while
    // gp2.exe is still read and marks the document modified.
    WriteOptionsFile(false);
    WriteExecutable();
    StartInGame();
    Click(form->GridButton(QStringLiteral("ImportAllBtn")));
    EXPECT_EQ(boxes.Errors, std::vector<QString>{QStringLiteral("Error in f1gstate.sav file!")});
    EXPECT_FALSE(state.DocumentSaved) << "the executable part was read";
    EXPECT_EQ(form->VersionEB->text(), QStringLiteral("US English Version 1.0b"));
}

TEST_F(GameCommandsTest, the_dialogs_export_with_no_group_only_renews_the_checksum) {
    QByteArray expected = WriteOptionsFile(false);
    // The expected file is the damaged one with nothing but its trailer put right, so a single
    // byte written for an unselected group would fail the comparison.
    SetTrailer(expected);
    StartInGame("ImpExp=0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
    boxes.DialogScripts.push_back([](QDialog& dialog) {
        auto& impExp = dynamic_cast<dialogs::TImpExpDlg&>(dialog);
        // The configuration starts this box unticked, so one click ticks it; the check on
        // ImpExpSelection below confirms that.
        Click(impExp.UseSavCB);
        Click(impExp.BitBtn2);
    });
    // A planted text: the empty field expected later can then come only from the command itself.
    form->VersionEB->setText(QStringLiteral("stale"));
    Click(form->GridButton(QStringLiteral("ImpExpBtn")));
    EXPECT_TRUE(boxes.Errors.empty());
    EXPECT_EQ(ReadFile(savPath), expected);
    EXPECT_TRUE(state.ImpExpSelection.IsSet(ImpExpItem::UseSav));
    EXPECT_FALSE(state.AllGroups);
    EXPECT_EQ(form->VersionEB->text(), QString()) << "no version detected: empty";
}

TEST_F(GameCommandsTest, the_dialogs_import_marks_the_document_modified) {
    WriteOptionsFile(true);
    StartInGame("ImpExp=1,0,0,0,0,1,0,0,0,0,0,0,0,0\r\n");
    const SettingsDocument before = doc;
    boxes.DialogScripts.push_back(
        [](QDialog& dialog) { Click(dynamic_cast<dialogs::TImpExpDlg&>(dialog).BitBtn3); });
    Click(form->GridButton(QStringLiteral("ImpExpBtn")));
    EXPECT_TRUE(boxes.Errors.empty());
    EXPECT_EQ(doc, before) << "Setups selects nothing";
    EXPECT_FALSE(state.DocumentSaved);
}

// As a new player would: team 3's cockpit and pit crew recoloured, two
// helmets swapped, OK, Save As, Export All; the colours reach both game
// files and the helmets bitmap is written where its path says.
TEST_F(GameCommandsTest,
       recoloured_team_3_and_swapped_helmets_reach_the_game_files_and_the_helmets_bitmap) {
    WriteExecutable();
    WriteOptionsFile(true);
    const QString helmets = game + QStringLiteral("/Helmets.bmp");
    // Works on a copy in the test's folder, so the export leaves the sample alone. Its bytes are
    // kept below as the reference.
    ASSERT_TRUE(QFile::copy(QStringLiteral(KELVO_SAMPLE_HELMETS), helmets));
    const QByteArray sample = ReadFile(helmets);
    StartInGame();
    // Set after StartInGame(), which fills the document with the sample.
    doc.HelmetsBitmap.SetText(Bytes(helmets));

    boxes.DialogScripts.push_back([](QDialog& dialog) {
        auto& cockpit = static_cast<artwork::TCockpitDlg&>(dialog);
        // Rows count from 0, so row 2 is team 3. The same index 2 returns in the document and in
        // the file offsets below.
        cockpit.TeamsLB->setCurrentRow(2);
        ClickPicture(*cockpit.View, Qt::RightButton, PointOfPart(*cockpit.View, 0));  // 124 -> 144
        TypeInto(cockpit.Rows[1]->Edit, QStringLiteral("48"));
        Click(cockpit.OKBtn);
    });
    Click(form->GridButton(QStringLiteral("CockpitBtn")));
    boxes.DialogScripts.push_back([](QDialog& dialog) {
        auto& crew = static_cast<artwork::TPitCrewDlg&>(dialog);
        crew.TeamsLB->setCurrentRow(2);
        ClickPicture(*crew.View, Qt::LeftButton,
                     PointOfPart(*crew.View, 3));  // trousers 148 -> 144
        Click(crew.OKBtn);
    });
    Click(form->GridButton(QStringLiteral("PitCrewBtn")));
    boxes.DialogScripts.push_back([](QDialog& dialog) {
        auto& helmetsDialog = static_cast<artwork::THelmetsDlg&>(dialog);
        const pictures::Point from = pictures::DisplayCellPlace(0),
                              to = pictures::DisplayCellPlace(5);
        // DisplayCellPlace() gives a cell's top left corner; 30 across and 7 down is well inside a
        // cell of 74 by 15. Press, move and release carry helmet 0 onto helmet 5.
        QTest::mousePress(helmetsDialog.HelmetsImg, Qt::LeftButton, {},
                          QPoint(from.X + 30, from.Y + 7));
        QTest::mouseMove(helmetsDialog.HelmetsImg, QPoint(to.X + 30, to.Y + 7));
        QTest::mouseRelease(helmetsDialog.HelmetsImg, Qt::LeftButton, {},
                            QPoint(to.X + 30, to.Y + 7));
        Click(helmetsDialog.OK);
    });
    Click(form->GridButton(QStringLiteral("HelmetsBtn")));
    EXPECT_EQ(boxes.DialogsRun,
              (std::vector<QString>{"TCockpitDlg", "TPitCrewDlg", "THelmetsDlg"}));
    // 144 comes from the click and 48 from the typed value; the script leaves the third colour,
    // 214, alone.
    EXPECT_EQ(doc.CockpitColors[2], (CockpitColorSet{144, 48, 214}));
    EXPECT_EQ(doc.PitCrewColors[2][3], 144);
    EXPECT_FALSE(state.DocumentSaved);

    const QString settings = PathIn(QStringLiteral("Team3.kvd"));
    boxes.FileChoices.push_back(settings);
    Click(form->SaveAsSB);
    EXPECT_TRUE(state.DocumentSaved);
    Click(form->GridButton(QStringLiteral("ExportAllBtn")));
    ASSERT_TRUE(boxes.Errors.empty()) << boxes.Errors.front().toStdString();

    const QByteArray sav = ReadFile(savPath);
    // Three bytes a team: team 3 starts at 14362 + 6 = 14368. The bytes 0x90, 0x30 and 0xD6 are
    // 144, 48 and 214.
    EXPECT_EQ(sav.mid(14362 + 2 * 3, 3), QByteArray("\x90\x30\xD6", 3))
        << "team 3's cockpit colours";
    EXPECT_TRUE(ChecksumHolds(sav));
    const QByteArray exe = ReadFile(exePath);
    // Sixteen bytes a team, so team 3 lies 2 * 16 = 32 bytes past the start of the table, after
    // the version's Shift has been added.
    const qsizetype crewAt = UsPitCrewColorsAt + VersionAt(1).Shift + 2 * 16;
    EXPECT_EQ(exe.mid(crewAt, 16),
              QByteArray(reinterpret_cast<const char*>(doc.PitCrewColors[2].data()), 16));
    EXPECT_EQ(static_cast<std::uint8_t>(exe[crewAt + 3]), 144);

    const QByteArray written = ReadFile(helmets);
    ASSERT_EQ(written.size(), sample.size());
    const auto cell = [](const QByteArray& file, int h, int row) {
        const pictures::Point at = pictures::FileCellPlace(h);
        // The pixels follow 14 + 40 + 1024 = 1078 bytes of headers and palette, and a BMP stores
        // its bottom row first. Picture row y is therefore stored row 179 - y: the top left pixel
        // lies at 1078 + 179 * 256 = 46902.
        return file.mid(1078 + (179 - at.Y - row) * 256 + at.X, 74);
    };
    for (int row = 0; row < 15; ++row) {
        EXPECT_EQ(cell(written, 0, row), cell(sample, 5, row));
        EXPECT_EQ(cell(written, 5, row), cell(sample, 0, row));
        // Helmet 9 took no part in the swap and serves as the control.
        EXPECT_EQ(cell(written, 9, row), cell(sample, 9, row));
    }
    // If the two helmets were alike, the swap checks above would pass without a swap.
    EXPECT_NE(cell(sample, 0, 7), cell(sample, 5, 7)) << "the sample helmets differ";

    SettingsDocument reread;
    ASSERT_TRUE(formats::LoadSettingsFile(Bytes(settings), reread).Ok());
    EXPECT_EQ(reread.CockpitColors, doc.CockpitColors);
    EXPECT_EQ(reread.PitCrewColors, doc.PitCrewColors);
    EXPECT_EQ(reread.HelmetsBitmap.Text(), Bytes(helmets));
}

// The user's state folder, private to a test.
class StateHome {
public:
    // folder_ is constructed before this body runs, so its path is ready. The destructor unsets
    // the variable before the folder is deleted, because members go after the destructor's body.
    StateHome() { qputenv("XDG_STATE_HOME", QFile::encodeName(folder_.path())); }
    ~StateHome() { qunsetenv("XDG_STATE_HOME"); }

private:
    QTemporaryDir folder_;
};

// Finds the menu action by its object name; the result is null if the window has no such action.
QAction* UndoLastExport(const app::TMainForm& form) {
    return form.findChild<QAction*>(QStringLiteral("UndoExportAction"));
}

TEST_F(GameCommandsTest, undo_last_export_gives_the_files_back_and_says_so_in_the_status_line) {
    // Declared first, so the variable is in place before the window starts and exports, and it
    // lasts until the test ends.
    const StateHome home;
    WriteExecutable();
    const QByteArray sav = WriteOptionsFile(true);
    const QByteArray exe = ReadFile(exePath);
    StartInGame();
    QAction* undo = UndoLastExport(*form);
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo Last Export"));
    Click(form->GridButton(QStringLiteral("ExportAllBtn")));
    ASSERT_TRUE(boxes.Errors.empty());
    // The export must have changed the file, or finding the old bytes after the undo would prove
    // nothing.
    ASSERT_NE(ReadFile(savPath), sav);

    undo->trigger();
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(boxes.Errors.empty()) << boxes.Errors.front().toStdString();
    const QString shown = form->statusBar()->currentMessage();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Undo Last Export: gave back f1gstate.sav (")))
        << qPrintable(shown);
    EXPECT_TRUE(shown.contains(QStringLiteral("; gave back gp2.exe ("))) << qPrintable(shown);
    EXPECT_EQ(ReadFile(savPath), sav);
    EXPECT_EQ(ReadFile(exePath), exe);

    // The first undo used up the export. A second one is no error: it reports in the status line
    // and opens no box.
    undo->trigger();
    EXPECT_TRUE(boxes.Errors.empty());
    EXPECT_EQ(form->statusBar()->currentMessage(), QStringLiteral("Nothing to undo for ") + game);
}

TEST_F(GameCommandsTest, undo_last_export_over_a_changed_file_is_refused_in_a_box) {
    const StateHome home;
    WriteExecutable();
    WriteOptionsFile(true);
    StartInGame();
    Click(form->GridButton(QStringLiteral("ExportAllBtn")));
    ASSERT_TRUE(boxes.Errors.empty());
    QByteArray changed = ReadFile(savPath);
    // Flipping one bit after the export is enough to make the file differ from what was exported.
    changed[300] = static_cast<char>(changed[300] ^ 1);
    WriteFile(savPath, changed);
    const QByteArray exe = ReadFile(exePath);
    form->statusBar()->clearMessage();

    UndoLastExport(*form)->trigger();
    ASSERT_EQ(boxes.Errors.size(), 1u);
    EXPECT_TRUE(boxes.Errors[0].contains(QStringLiteral("f1gstate.sav has changed since kelvo")))
        << boxes.Errors[0].toStdString();
    EXPECT_EQ(form->statusBar()->currentMessage(), QString());
    // The refusal covers both files: gp2.exe was not touched since the export, yet it is not given
    // back alone.
    EXPECT_EQ(ReadFile(savPath), changed);
    EXPECT_EQ(ReadFile(exePath), exe);
}

}  // namespace
}  // namespace kelvo::testing
