// SPDX-License-Identifier: GPL-3.0-or-later
// The Gp2jam Manager through its widgets, with a stand-in DOS runner that
// logs where it runs and what it gets, on a game whose folders are upper
// case as DOS installs carry them.

#include "artwork/jam_manager_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "artwork/bitmap_viewer.h"
#include "artwork/jam_runner.h"
#include "dialog_fixture.h"
#include "game/export_journal.h"
#include "pictures/jam_conversion.h"
#include "pictures/jam_file.h"
#include "platform/files.h"
#include "scripted_interaction.h"

namespace kelvo::testing {
namespace {

using artwork::TJamManagerDlg;

// Drives the Gp2jam Manager by clicking its widgets, with a shell script in the place of the DOS
// program. The fixture builds a game tree in a temporary folder and writes the script there; a
// typical test fills the document, opens the dialog, clicks Run and keeps the event loop turning
// until the runner is idle. Results are read from what the script leaves behind (log, handed.bmp),
// from the dialog's labels and from the scripted message boxes. Small files beside the script
// (wait, repaint, fail) steer it and must be there before Run. The two tests at the end check the
// summary texts without a dialog.
std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

// COMSPEC as the test found it, put back after each test.
class ComspecGuard {
public:
    // The initialisers read the variable before the body unsets it. The flag is kept apart from
    // the value because qgetenv gives an empty array both for an unset variable and for one set to
    // nothing.
    ComspecGuard() : had_(qEnvironmentVariableIsSet("COMSPEC")), value_(qgetenv("COMSPEC")) {
        // An empty DosRunner falls back on COMSPEC, so a value from the developer's machine would
        // let the test without a runner find a program after all.
        qunsetenv("COMSPEC");
    }
    ~ComspecGuard() {
        // A variable that was set but empty is put back as empty, not removed.
        if (had_)
            qputenv("COMSPEC", value_);
        else
            qunsetenv("COMSPEC");
    }

private:
    // Declared before value_, in the order of the initialisers.
    bool had_;
    QByteArray value_;
};

class JamManagerTest : public DialogFixture<TJamManagerDlg> {
protected:
    // The temporary folder is a member, so it already exists when this body runs. Everything here
    // is only a starting state: tests change doc, state and the control files afterwards, before
    // Open or between two runs.
    JamManagerTest() {
        QDir root(folder.path());
        root.mkpath(QStringLiteral("GP2/GAMEJAMS"));
        root.mkpath(QStringLiteral("Seasons"));
        root.mkpath(QStringLiteral("Start"));
        root.mkpath(QStringLiteral("Art"));
        // The script logs its folder with pwd -P, which resolves symbolic links, so the expected
        // path must be resolved too. canonicalPath gives an empty string for a folder that does
        // not exist, hence the mkpath calls first.
        gamejams = QDir(PathIn(QStringLiteral("GP2/GAMEJAMS"))).canonicalPath();
        state.Gp2Path = Bytes(PathIn(QStringLiteral("GP2"))) + "/";
        state.StartDirectory = Bytes(PathIn(QStringLiteral("Start")));
        // No test creates this file; its folder, Seasons, is what a bare bitmap name is resolved
        // against.
        state.LastFile = Bytes(PathIn(QStringLiteral("Seasons/1996.kvd")));
        state.ImpExpSelection.Set(ImpExpItem::ConvertCarJams, true);
        state.ImpExpSelection.Set(ImpExpItem::ConvertOtherJams, true);
        // Logs "folder|argument|argument...", keeps a copy of the bitmap it
        // gets as handed.bmp; fails with 3 for a JAM named in
        // the file "fail", saying why on both of its outputs, waits for as many seconds as the file
        // "wait" says.
        const QString runner = PathIn(QStringLiteral("runner"));
        // The third argument is the bitmap with -b before it and the fourth the JAM with -j;
        // ${3#-b} and ${4#-j} strip those. The log line comes before the sleep, so a test can see
        // that a conversion has begun while it still runs. After the cd, OLDPWD is the folder the
        // runner was started in, which is where "repaint" overwrites the JAM. grep -x matches
        // whole lines, so "fail" holds one JAM name per line.
        WriteFile(runner,
                  "#!/bin/sh\n"
                  "{ printf '%s' \"$(pwd -P)\"; printf '|%s' \"$@\"; printf '\\n'; } >> '" +
                      QFile::encodeName(PathIn(QStringLiteral("log"))) +
                      "'\n"
                      "cp -- \"${3#-b}\" '" +
                      QFile::encodeName(PathIn(QStringLiteral("handed.bmp"))) +
                      "' 2>/dev/null\n"
                      "cd '" +
                      QFile::encodeName(folder.path()) +
                      "'\n"
                      "[ -f wait ] && sleep \"$(cat wait)\"\n"
                      "[ -f repaint ] && printf new > \"$OLDPWD/${4#-j}\"\n"
                      "[ -f fail ] && grep -qx -- \"${4#-j}\" fail && {\n"
                      "  echo \"Converting ${4#-j}\"\n"
                      "  echo \"too many colours in sub-image #4\" >&2\n"
                      "  exit 3\n"
                      "}\n"
                      "exit 0\n");
        // A file made by QFile has no execute permission, and the script is started as a program.
        QFile::setPermissions(runner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        state.DosRunner = Bytes(runner);
    }

    // Only joins the names: nothing is created or checked, so tests also use it for paths that
    // must not exist.
    QString PathIn(const QString& name) const { return QDir(folder.path()).filePath(name); }

    // Returns nothing because ASSERT_TRUE can only leave a void function. A failure here ends this
    // helper but not the test that called it. The file is closed, and so flushed, when the helper
    // returns.
    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }
    // A small picture at the path, returned.
    QString Picture(const QString& name) const {
        const QString path = PathIn(name);
        // The viewer test expects this 16 by 8 size again in the shown pixmap.
        QImage picture(16, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // The format is given by name, so it does not depend on the suffix or its letter case. The
        // folder must exist already. EXPECT is used since ASSERT cannot leave a function that
        // returns a value.
        EXPECT_TRUE(picture.save(path, "BMP"));
        return path;
    }

    // What the runner was started with, one line per conversion.
    QStringList Runs() const {
        // The script creates the log on its first start, so a log that cannot be opened means that
        // nothing was started.
        QFile file(PathIn(QStringLiteral("log")));
        if (!file.open(QIODevice::ReadOnly)) return {};
        // Each log line ends in a newline; skipping empty parts drops the piece after the last
        // one, so the size is the number of starts. The log grows over all the runs of a test.
        return QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Builds the line the script should log. For /t/w.bmp and williams.jam it is the gamejams
    // folder followed by |/c|gp2jam.exe|-b/t/w.bmp|-jwilliams.jam|/y, so one comparison covers the
    // working folder, the arguments and their order.
    QString Run(const QString& bitmap, const char* jam) const {
        return gamejams + QStringLiteral("|/c|gp2jam.exe|-b") + bitmap + QStringLiteral("|-j") +
               QString::fromLatin1(jam) + QStringLiteral("|/y");
    }

    // Returns false if the runner is still busy after 20 seconds. Callers wrap it in ASSERT_TRUE,
    // so that the checks after it do not judge a half-finished run.
    static bool WaitUntilDone(const TJamManagerDlg& dialog) {
        QElapsedTimer timer;
        timer.start();
        while (dialog.Runner().Running() && timer.elapsed() < 20000) {
            // qWait processes events while it waits; a plain sleep would block the event loop that
            // the dialog lives on.
            QTest::qWait(10);
        }
        return !dialog.Runner().Running();
    }

    // As a member it restores the variable even when a failed assertion ends the test early.
    ComspecGuard comspec;
    // Deletes the whole tree when the test is over, with the log and the control files.
    QTemporaryDir folder;
    // The resolved path of GP2/GAMEJAMS. It is set once, in the constructor, and stays as text
    // even if a test removes the folder.
    QString gamejams;
};

TEST_F(JamManagerTest, shows_the_53_other_jams_with_their_bitmaps_and_the_two_boxes) {
    state.ImpExpSelection.Set(ImpExpItem::ConvertCarJams, false);
    // One path with a folder and one bare name, in the first and last places: both must show
    // exactly as stored, not resolved.
    doc.AdditionalJamBitmaps[0].SetText("/Art/Tarmac.BMP");
    doc.AdditionalJamBitmaps[52].SetText("Verge.bmp");
    const auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Gp2jam Manager"));
    QTableWidget* grid = dialog->JamFilesSG;
    EXPECT_EQ(grid->rowCount(), 53);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("JAMs"));
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Bitmaps"));
    // Grid rows count from 0 and BitmapCell from 1, so row 0 is BitmapCell(1) and document entry
    // 0, and row 52 is BitmapCell(53) and entry 52.
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("2tarmac2.jam"));
    EXPECT_EQ(grid->item(52, 0)->text(), QStringLiteral("verg280.jam"));
    EXPECT_FALSE(grid->item(0, 0)->flags() & Qt::ItemIsEditable) << "the name column is fixed";
    EXPECT_TRUE(grid->item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(dialog->BitmapCell(1)->text(), QStringLiteral("/Art/Tarmac.BMP"));
    EXPECT_EQ(dialog->BitmapCell(53)->text(), QStringLiteral("Verge.bmp"));
    EXPECT_EQ(grid->columnWidth(1), 352);
    EXPECT_GE(grid->columnWidth(0), 80);
    EXPECT_EQ(grid->rowHeight(0), 18);
    // The hidden list holds 68 entries: the 53 grid rows and 15 that come before them. The
    // progress bar's percentages are worked out over these 68.
    EXPECT_EQ(dialog->JamLB->count(), 68);
    EXPECT_FALSE(dialog->JamLB->isVisible());
    EXPECT_FALSE(dialog->ConvCarsCB->isChecked());
    EXPECT_TRUE(dialog->ConvOtherCB->isChecked());
    EXPECT_FALSE(dialog->Label1->isVisible());
    EXPECT_FALSE(dialog->Gauge1->isVisible());
    EXPECT_EQ(dialog->RunBtn->text(), QStringLiteral("&Run"));
    EXPECT_EQ(dialog->CloseBtn->text(), QStringLiteral("&Close"));
    EXPECT_EQ(dialog->ViewBtn->text(), QStringLiteral("&View"));
}

TEST_F(JamManagerTest,
       run_converts_cars_helmets_and_grid_rows_in_order_in_the_games_gamejams_folder) {
    // Picture returns the full path, which is what the runner must get even though the document
    // only holds the bare name.
    const QString williams = Picture(QStringLiteral("Seasons/Williams.bmp"));
    const QString tyrrell = Picture(QStringLiteral("Art/Tyrrell 022.BMP"));
    const QString helmets = Picture(QStringLiteral("Art/Helmets.BMP"));
    const QString tarmac = Picture(QStringLiteral("Art/Tarmac.bmp"));
    doc.CarBitmaps[0].SetText("Williams.bmp");  // bare: beside the settings file
    doc.CarBitmaps[1].SetText(Bytes(tyrrell));
    doc.CarBitmaps[2].SetText(Bytes(PathIn(QStringLiteral("Art/"))));  // no file name: skipped
    doc.HelmetsBitmap.SetText(Bytes(helmets));
    doc.AdditionalJamBitmaps[0].SetText(Bytes(tarmac));
    // Taken before the dialog opens, to compare once a run is under way. The script's own log
    // shows that the runner did start in the gamejams folder.
    const std::string before = files::CurrentFolder();
    const auto dialog = Open();
    Click(dialog->RunBtn);
    // Checked straight after the click, with no wait between: Run returns while its conversions
    // are still to be done.
    EXPECT_FALSE(dialog->RunBtn->isEnabled()) << "one run at a time";
    EXPECT_EQ(files::CurrentFolder(), before) << "the editor never changes its own folder";
    ASSERT_TRUE(WaitUntilDone(*dialog));
    // Comparing whole lists also fixes the order: car entries, then helmets, then grid rows.
    EXPECT_EQ(Runs(), (QStringList{Run(williams, "williams.jam"), Run(tyrrell, "tyrrell.jam"),
                                   Run(helmets, "helmets1.jam"), Run(tarmac, "2tarmac2.jam")}));
    EXPECT_FALSE(dialog->Label1->isVisible());
    EXPECT_FALSE(dialog->Gauge1->isVisible());
    EXPECT_TRUE(dialog->RunBtn->isEnabled());
    // Five entries were filled, but the one that names only a folder counts neither as a
    // conversion nor as a failure.
    EXPECT_EQ(dialog->Label2->text(), QStringLiteral("4 conversions, 0 failed."));
    EXPECT_TRUE(boxes.Errors.empty());
}

TEST_F(JamManagerTest, a_bare_name_comes_from_the_start_folder_when_there_is_no_last_file) {
    // The picture lies only in Start, so a lookup beside the settings file would not find it.
    const QString williams = Picture(QStringLiteral("Start/williams.bmp"));
    doc.CarBitmaps[0].SetText("williams.bmp");
    // With no last file there is no settings folder to resolve against, and StartDirectory takes
    // its place.
    state.LastFile.clear();
    state.ImpExpSelection.Set(ImpExpItem::ConvertOtherJams, false);
    const auto dialog = Open();
    Click(dialog->RunBtn);
    ASSERT_TRUE(WaitUntilDone(*dialog));
    EXPECT_EQ(Runs(), QStringList{Run(williams, "williams.jam")});
}

// Three runs in one open dialog: a mix of failures, then a runner that does not exist, then full
// success. This shows that each click of Run takes the document and the runner as they are at that
// moment.
TEST_F(JamManagerTest, conversions_that_fail_or_cannot_start_are_counted_and_named) {
    doc.CarBitmaps[0].SetText(Bytes(Picture(QStringLiteral("Art/w.bmp"))));
    doc.CarBitmaps[1].SetText(Bytes(Picture(QStringLiteral("Art/t.bmp"))));
    // The path is never written to, so this conversion fails before any program is started.
    doc.CarBitmaps[2].SetText(Bytes(PathIn(QStringLiteral("Art/missing.bmp"))));
    WriteFile(PathIn(QStringLiteral("fail")), "tyrrell.jam\n");
    const auto dialog = Open();
    Click(dialog->RunBtn);
    ASSERT_TRUE(WaitUntilDone(*dialog));
    // Two log lines against three conversions in the closing line: the missing bitmap is counted
    // as failed without a start.
    EXPECT_EQ(Runs().size(), 2) << "a missing bitmap is not handed to the runner";
    EXPECT_EQ(dialog->Label2->text(),
              QStringLiteral("3 conversions, 2 failed: tyrrell.jam, benetton.jam."));
    EXPECT_TRUE(dialog->DetailsMemo->isVisible());
    // The reason joins both outputs of the script, standard output first and then standard error.
    // A bitmap that is not there is reported by its path instead.
    EXPECT_EQ(
        dialog->DetailsMemo->toPlainText(),
        QStringLiteral("tyrrell.jam: Converting tyrrell.jam\ntoo many colours in sub-image #4\n"
                       "benetton.jam: ") +
            PathIn(QStringLiteral("Art/missing.bmp")) + QStringLiteral(" don't exist"));

    // Changed while the dialog is open; the next click must already use it.
    state.DosRunner = Bytes(PathIn(QStringLiteral("no-such-runner")));
    Click(dialog->RunBtn);
    ASSERT_TRUE(WaitUntilDone(*dialog));
    EXPECT_EQ(dialog->Label2->text(),
              QStringLiteral("3 conversions, 3 failed: williams.jam, tyrrell.jam, benetton.jam."));
    const QString cannotStart = QStringLiteral("cannot start ") +
                                PathIn(QStringLiteral("no-such-runner")) +
                                QStringLiteral(": No such file or directory");
    // The third JAM still gives its missing bitmap as the reason and not the runner, so the bitmap
    // is looked for before a start is tried.
    EXPECT_EQ(dialog->DetailsMemo->toPlainText(),
              QStringLiteral("williams.jam: ") + cannotStart + QStringLiteral("\ntyrrell.jam: ") +
                  cannotStart + QStringLiteral("\nbenetton.jam: ") +
                  PathIn(QStringLiteral("Art/missing.bmp")) + QStringLiteral(" don't exist"));
    // Failures of single conversions go to the details box; none of them opens a message box.
    EXPECT_TRUE(boxes.Errors.empty());

    // A run where all succeed leaves no old reasons behind.
    QFile::remove(PathIn(QStringLiteral("fail")));
    // An empty name is no conversion at all, so the count drops from 3 to 2.
    doc.CarBitmaps[2].SetText("");
    state.DosRunner = Bytes(PathIn(QStringLiteral("runner")));
    Click(dialog->RunBtn);
    ASSERT_TRUE(WaitUntilDone(*dialog));
    EXPECT_EQ(dialog->Label2->text(), QStringLiteral("2 conversions, 0 failed."));
    EXPECT_FALSE(dialog->DetailsMemo->isVisible());
    EXPECT_TRUE(dialog->DetailsMemo->toPlainText().isEmpty());
}

TEST_F(JamManagerTest, without_a_runner_run_says_so_once_and_starts_nothing_and_comspec_stands_in) {
    // Two conversions are wanted, so a message for each of them would show up as two errors
    // instead of one.
    doc.CarBitmaps[0].SetText(Bytes(Picture(QStringLiteral("Art/w.bmp"))));
    doc.CarBitmaps[1].SetText(Bytes(Picture(QStringLiteral("Art/t.bmp"))));
    // Kept because the script's path is needed again below, as COMSPEC.
    const std::string runner = state.DosRunner;
    state.DosRunner.clear();
    const auto dialog = Open();
    Click(dialog->RunBtn);
    EXPECT_EQ(
        boxes.Errors,
        std::vector<QString>{QString::fromUtf8(
            "No program is set to run gp2jam.exe: choose a DOS runner in File \u2192 Configure.")});
    EXPECT_FALSE(dialog->Runner().Running());
    EXPECT_FALSE(dialog->Gauge1->isVisible());
    EXPECT_TRUE(Runs().isEmpty());

    // Set after the dialog was opened, so it is looked up at the click. DosRunner is still empty
    // here.
    qputenv("COMSPEC", QByteArray::fromStdString(runner));
    Click(dialog->RunBtn);
    ASSERT_TRUE(WaitUntilDone(*dialog));
    EXPECT_EQ(Runs().size(), 2);
    // Still the one message from the first click.
    EXPECT_EQ(boxes.Errors.size(), 1u);
}

TEST_F(JamManagerTest, with_both_boxes_cleared_run_starts_nothing) {
    doc.CarBitmaps[0].SetText(Bytes(Picture(QStringLiteral("Art/w.bmp"))));
    doc.AdditionalJamBitmaps[0].SetText(Bytes(Picture(QStringLiteral("Art/t.bmp"))));
    // With no runner set, looking for one before knowing whether there is work would put up an
    // error box.
    state.DosRunner.clear();
    const auto dialog = Open();
    // The fixture sets both options, so both boxes start checked and one click each clears them.
    Click(dialog->ConvCarsCB);
    Click(dialog->ConvOtherCB);
    Click(dialog->RunBtn);
    EXPECT_FALSE(dialog->Runner().Running());
    EXPECT_FALSE(dialog->Label1->isVisible());
    EXPECT_FALSE(dialog->Gauge1->isVisible());
    EXPECT_EQ(dialog->Label2->text(), QStringLiteral("0 conversions, 0 failed."));
    EXPECT_TRUE(boxes.Errors.empty()) << "nothing to run needs no runner";
    // Gives a runner started by mistake the time to write its log line before the log is read.
    QTest::qWait(50);
    EXPECT_TRUE(Runs().isEmpty());
}

TEST_F(JamManagerTest, a_game_without_a_gamejams_folder_is_said_once_and_nothing_starts) {
    // Takes away the folder that the fixture made, while the game folder itself stays.
    QDir(PathIn(QStringLiteral("GP2/GAMEJAMS"))).removeRecursively();
    doc.CarBitmaps[0].SetText(Bytes(Picture(QStringLiteral("Art/w.bmp"))));
    doc.CarBitmaps[1].SetText(Bytes(Picture(QStringLiteral("Art/t.bmp"))));
    const auto dialog = Open();
    Click(dialog->RunBtn);
    EXPECT_FALSE(dialog->Runner().Running());
    EXPECT_TRUE(Runs().isEmpty());
    // Neither conversion was started, yet both count as failed. The shared reason is said once,
    // ahead of the count; the slash after the folder comes from Gp2Path.
    EXPECT_EQ(dialog->Label2->text(),
              QStringLiteral("No gamejams folder in %1/: 2 conversions, 2 failed: "
                             "williams.jam, tyrrell.jam.")
                  .arg(PathIn(QStringLiteral("GP2"))));
}

TEST_F(JamManagerTest, only_other_jams_start_the_bar_at_22_and_the_helmets_label_names_the_bitmap) {
    // Keeps each conversion asleep for a second, long enough to read the label and the bar while
    // it runs.
    WriteFile(PathIn(QStringLiteral("wait")), "1");
    doc.HelmetsBitmap.SetText(Bytes(Picture(QStringLiteral("Art/Helmets.BMP"))));
    doc.AdditionalJamBitmaps[0].SetText(Bytes(Picture(QStringLiteral("Art/Tarmac.bmp"))));
    const auto dialog = Open();
    Click(dialog->ConvCarsCB);
    Click(dialog->RunBtn);
    EXPECT_TRUE(dialog->Runner().Running());
    EXPECT_TRUE(dialog->Label1->isVisible());
    EXPECT_TRUE(dialog->Gauge1->isVisible());
    // The 15 entries before the grid rows count as passed: 15 * 100 / 68 is 22.05, cut to 22.
    EXPECT_EQ(dialog->Gauge1->value(), 22);
    EXPECT_EQ(dialog->Label1->text(), QStringLiteral("Converting Tarmac.bmp in 2tarmac2.jam"));
    EXPECT_FALSE(dialog->Label2->isVisible());
    ASSERT_TRUE(WaitUntilDone(*dialog));

    // Swaps the two boxes for a second run: the cars are on again and the other JAMs off.
    Click(dialog->ConvCarsCB);
    Click(dialog->ConvOtherCB);
    Click(dialog->RunBtn);
    EXPECT_EQ(dialog->Label1->text(), QStringLiteral("Converting Helmets.BMP in helmets1.jam"));
    // The helmets come after 14 car entries, which gives 1400 / 68 = 20.58, cut to 20.
    EXPECT_EQ(dialog->Gauge1->value(), 14 * 100 / 68);
    ASSERT_TRUE(WaitUntilDone(*dialog));
}

// Run takes the grid as it shows it; Close stores no path the settings
// cannot hold whole.
TEST_F(JamManagerTest, an_85_character_grid_path_runs_whole_and_close_refuses_to_cut_it) {
    const QString art = PathIn(QStringLiteral("Art/"));
    // Pads the name with T so that folder, padding and the 4 characters of .bmp make 85. If the
    // temporary folder's path is too long for that, the size check below stops the test.
    const QString long85 =
        art + QString(85 - art.size() - 4, QLatin1Char('T')) + QStringLiteral(".bmp");
    ASSERT_EQ(long85.size(), 85);
    // Picture puts the folder in front itself, so the folder and the slash after it are cut off
    // here.
    Picture(long85.mid(QDir(folder.path()).path().size() + 1));
    const auto dialog = Open();
    // Set in the grid only, not in the document: Run has to read the cells.
    dialog->BitmapCell(1)->setText(long85);
    Click(dialog->RunBtn);
    ASSERT_TRUE(WaitUntilDone(*dialog));
    EXPECT_EQ(Runs(), QStringList{Run(long85, "2tarmac2.jam")});
    EXPECT_TRUE(state.DocumentSaved) << "Run stores nothing";
    // The refusal must leave everything as it was: dialog open, document entry empty, nothing
    // marked as changed.
    Click(dialog->CloseBtn);
    EXPECT_EQ(boxes.Errors,
              std::vector<QString>{QStringLiteral("The path\r\n%1\r\ntakes 85 bytes; the settings "
                                                  "hold a path of at most 79.")
                                       .arg(long85)});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(doc.AdditionalJamBitmaps[0].Text().empty());
    EXPECT_TRUE(state.DocumentSaved);
    // 75 characters and the 4 of .bmp make 79, the longest path that still fits. No file of that
    // name is made, since Close stores the text without needing the bitmap.
    const QString fits = long85.left(75) + QStringLiteral(".bmp");
    dialog->BitmapCell(1)->setText(fits);
    Click(dialog->CloseBtn);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(doc.AdditionalJamBitmaps[0].Text(), Bytes(fits));
    EXPECT_FALSE(state.DocumentSaved);
}

TEST_F(JamManagerTest, a_path_typed_into_the_grid_is_kept_as_typed_by_close_and_escape) {
    // Both ways of closing must store the cell, including text still in its open editor.
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Close");
        // The first pass stored a name and cleared the saved flag; without this reset the second
        // pass would succeed on what the first left.
        doc = SettingsDocument{};
        state.DocumentSaved = true;
        const auto dialog = Open();
        // Making the cell current is enough to open its editor. The events are processed next so
        // that the editor has the focus before it is looked up.
        dialog->JamFilesSG->setCurrentCell(1, 1);  // grid row 2, adverts1.jam
        QApplication::processEvents();
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << "the editor shows on the current cell";
        KeyClicks(editor, QStringLiteral("My Adverts.BMP"));
        if (escape) {
            // Moves the focus out of the cell editor first, so that the typed text reaches the
            // cell and Escape acts on the dialog instead of dropping the edit.
            dialog->setFocus();
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        } else {
            Click(dialog->CloseBtn);
        }
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(doc.AdditionalJamBitmaps[1].Text(), "My Adverts.BMP");
        EXPECT_FALSE(state.DocumentSaved);
    }
}

TEST_F(JamManagerTest, closing_by_the_frame_keeps_the_grid_unstored_but_stores_the_boxes) {
    doc.AdditionalJamBitmaps[0].SetText("Tarmac.bmp");
    const auto dialog = Open();
    dialog->BitmapCell(1)->setText(QStringLiteral("Other.bmp"));
    Click(dialog->ConvCarsCB);
    // The window's own close, unlike Escape and the Close button, drops the changes to the grid.
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(doc, original);
    EXPECT_TRUE(state.DocumentSaved);
    // The boxes live in the program's state and not in the document, so they are kept while
    // DocumentSaved stays true.
    EXPECT_FALSE(state.ImpExpSelection.IsSet(ImpExpItem::ConvertCarJams));
    EXPECT_TRUE(state.ImpExpSelection.IsSet(ImpExpItem::ConvertOtherJams));
    EXPECT_EQ(dialog->Viewer(), nullptr) << "the viewer goes with the dialog";
}

TEST_F(JamManagerTest, closing_while_conversions_run_asks_and_yes_stops_them) {
    // Far longer than the 5 seconds allowed below, so a quick close shows that the conversion was
    // stopped and not waited for.
    WriteFile(PathIn(QStringLiteral("wait")), "30");
    doc.CarBitmaps[0].SetText(Bytes(Picture(QStringLiteral("Art/w.bmp"))));
    doc.CarBitmaps[1].SetText(Bytes(Picture(QStringLiteral("Art/t.bmp"))));
    const auto dialog = Open();
    Click(dialog->RunBtn);
    ASSERT_TRUE(dialog->Runner().Running());
    // Waits up to 10 seconds for the script's first log line, so that the close meets a conversion
    // that has really begun.
    QElapsedTimer started;
    started.start();
    while (Runs().isEmpty() && started.elapsed() < 10000) QTest::qWait(10);
    // One answer for each attempt, used in order: No for the window's close, Yes for the Close
    // button.
    boxes.Answers = {ui::Answer::No, ui::Answer::Yes};
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->Runner().Running()) << "No lets them go on";
    QElapsedTimer timer;
    timer.start();
    Click(dialog->CloseBtn);
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->Runner().Running());
    EXPECT_EQ(boxes.Questions,
              std::vector<QString>(2, QStringLiteral("Conversions are still running. Stop them?")));
    // A second bitmap was waiting in the queue; stopping must drop it as well as the running one.
    EXPECT_EQ(Runs().size(), 1) << "the second conversion never starts";
}

TEST_F(JamManagerTest, view_shows_the_current_rows_bitmap_and_double_click_chooses_one) {
    const QString tarmac = Picture(QStringLiteral("Seasons/Tarmac.bmp"));
    doc.AdditionalJamBitmaps[0].SetText("Tarmac.bmp");
    doc.AdditionalJamBitmaps[1].SetText(Bytes(PathIn(QStringLiteral("Art/missing.bmp"))));
    const auto dialog = Open();
    // No cell was chosen, so the first row is current when the dialog opens.
    Click(dialog->ViewBtn);
    ASSERT_NE(dialog->Viewer(), nullptr);
    EXPECT_TRUE(dialog->Viewer()->isVisible()) << "a bare name beside the settings file";
    EXPECT_EQ(dialog->Viewer()->Image1->pixmap().size(), QSize(16, 8));
    // Hidden by hand so that the checks in the loop can tell whether View shows it again.
    dialog->Viewer()->hide();
    for (int row : {1, 2}) {  // a missing file, an empty cell
        dialog->JamFilesSG->setCurrentCell(row, 1);
        Click(dialog->ViewBtn);
        EXPECT_FALSE(dialog->Viewer()->isVisible()) << row;
    }
    EXPECT_TRUE(boxes.Errors.empty());

    // The file in this cell is missing, but the chooser must still open in the folder that its
    // path names.
    dialog->JamFilesSG->setCurrentCell(1, 1);
    boxes.FileChoices = {QStringLiteral("/New Art/Adverts.BMP")};
    dialog->JamFilesSGDblClick();
    ASSERT_EQ(boxes.FileRequests.size(), 1u);
    EXPECT_EQ(boxes.FileRequests[0].Directory, PathIn(QStringLiteral("Art")));
    EXPECT_EQ(boxes.FileRequests[0].FileName, QStringLiteral("*.bmp"));
    EXPECT_EQ(
        boxes.FileRequests[0].Filters,
        (QStringList{QStringLiteral("Bitmap (*.bmp)"), QStringLiteral("Picture (*.bmp *.png)")}));
    EXPECT_EQ(boxes.FileRequests[0].NameFilter, QStringLiteral("Picture (*.bmp *.png)"));
    EXPECT_EQ(boxes.FileRequests[0].Files, QFileDialog::ExistingFile);
    EXPECT_EQ(dialog->BitmapCell(2)->text(), QStringLiteral("/New Art/Adverts.BMP"))
        << "letter case kept";

    boxes.FileChoices = {QStringLiteral("/New Art/Row4.BMP")};
    const QRect cell = dialog->JamFilesSG->visualItemRect(dialog->BitmapCell(4));
    // The first click may open an editor over the cell, and what follows then lands in the editor
    // and not in the grid.
    QTest::mouseClick(dialog->JamFilesSG->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(dialog->JamFilesSG->viewport(), Qt::LeftButton, {}, cell.center());
    QApplication::processEvents();
    if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        // The cell's editor took the clicks: a double-click in it chooses too.
        QTest::mouseDClick(editor, Qt::LeftButton, {}, editor->rect().center());
    }
    EXPECT_EQ(dialog->BitmapCell(4)->text(), QStringLiteral("/New Art/Row4.BMP"));
    // The prepared choice was used up, so a chooser really was asked for.
    EXPECT_TRUE(boxes.FileChoices.empty());
}

TEST_F(JamManagerTest,
       with_reduce_checked_a_bitmap_with_too_many_colours_goes_reduced_to_the_runner) {
    // Stored in capitals while the dialog converts williams.jam, so on a file system that tells
    // cases apart the JAM is found only by a lookup that ignores case.
    const QString jam = gamejams + QStringLiteral("/WILLIAMS.JAM");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KELVO_SAMPLE_JAM), jam));
    // QFile::copy takes over the permissions, and the sample may be read-only.
    QFile::setPermissions(jam, QFile::ReadOwner | QFile::WriteOwner);
    const QString bitmap = PathIn(QStringLiteral("Art/Crowded.bmp"));
    // Made from the JAM itself, so the picture has the layout in which the entry's position and
    // size hold.
    ASSERT_TRUE(pictures::ConvertJamToBitmap(Bytes(jam), Bytes(bitmap)).Ok());
    const Result<pictures::JamFile> read =
        pictures::JamFile::Read(files::ReadFile(Bytes(jam)).Value());
    ASSERT_TRUE(read);
    const pictures::JamEntry entry = read->Entries().front();
    Result<pictures::BmpImage> image =
        pictures::BmpImage::Read(files::ReadFile(Bytes(bitmap)).Value());
    ASSERT_TRUE(image);
    // Three more colours than the entry's palette has room for, so a reduction is needed.
    const int colours = static_cast<int>(entry.PaletteSize) + 3;
    // Each colour needs a column of its own; a narrower entry would not show them all.
    ASSERT_LE(colours, entry.Width);
    // Every row, so the entry's rows are painted whichever way up they lie.
    for (int y = 0; y < image->Height(); ++y) {
        for (int x = 0; x < entry.Width; ++x) {
            // Integer division spreads the colours evenly in upright bands. With a width of 64 and
            // 19 colours, x = 0 gives 100 and x = 63 gives 100 + 18, the last one.
            image->SetPixel({entry.X + x, y},
                            static_cast<std::uint8_t>(100 + x * colours / entry.Width));
        }
    }
    const auto pixels = image->Bytes();
    ASSERT_TRUE(files::WriteFileAtomically(Bytes(bitmap), {pixels.begin(), pixels.end()}).Ok());
    // Read back from disk, to compare byte for byte both with what the runner got and with the
    // file after the runs.
    const std::vector<std::uint8_t> painted = files::ReadFile(Bytes(bitmap)).Value();
    doc.CarBitmaps[0].SetText(Bytes(bitmap));
    state.ImpExpSelection.Set(ImpExpItem::ConvertOtherJams, false);
    const auto dialog = Open();
    EXPECT_FALSE(dialog->ReduceCB->isChecked());

    Click(dialog->RunBtn);
    ASSERT_TRUE(WaitUntilDone(*dialog));
    EXPECT_EQ(Runs(), QStringList{Run(bitmap, "williams.jam")}) << "unchecked: as it is";
    EXPECT_EQ(files::ReadFile(Bytes(PathIn(QStringLiteral("handed.bmp")))).Value(), painted);

    dialog->ReduceCB->setChecked(true);
    Click(dialog->RunBtn);
    ASSERT_TRUE(WaitUntilDone(*dialog));
    ASSERT_EQ(Runs().size(), 2);
    // The log still holds the first run, so the second one is at index 1.
    const QStringList arguments = Runs()[1].split(QLatin1Char('|'));
    // The folder and five arguments, split at the bars.
    ASSERT_EQ(arguments.size(), 6) << Runs()[1].toStdString();
    EXPECT_EQ(arguments[4], QStringLiteral("-jwilliams.jam"));
    EXPECT_EQ(arguments[5], QStringLiteral("/y")) << "the same five arguments";
    EXPECT_NE(arguments[3], QStringLiteral("-b") + bitmap) << "a reduced copy in its place";
    pictures::PictureOptions reduce;
    reduce.Reduce = true;
    // Works out the expected picture straight from the library. The script never touched the JAM,
    // as there is no "repaint" file, so both reductions start from the same palette.
    const Result<pictures::RepaintPreview> expected =
        pictures::PreviewRepaint(Bytes(bitmap), Bytes(jam), reduce);
    ASSERT_TRUE(expected.Ok()) << expected.Error().Text;
    const auto reduced = expected->Source.Bytes();
    EXPECT_EQ(files::ReadFile(Bytes(PathIn(QStringLiteral("handed.bmp")))).Value(),
              std::vector<std::uint8_t>(reduced.begin(), reduced.end()));
    EXPECT_EQ(files::ReadFile(Bytes(bitmap)).Value(), painted) << "the player's bitmap kept";
    // The line counts the latest run only, not the two together.
    EXPECT_EQ(dialog->Label2->text(), QStringLiteral("1 conversion, 0 failed."));
}

// The user's state folder, private to a test.
class StateHome {
public:
    // Must be made before Run is clicked, because the undo journal is written below this folder.
    StateHome() { qputenv("XDG_STATE_HOME", QFile::encodeName(folder_.path())); }
    ~StateHome() { qunsetenv("XDG_STATE_HOME"); }
    QString Path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};

TEST_F(JamManagerTest, run_keeps_the_jams_for_undo_before_the_runner_rewrites_them) {
    const StateHome home;
    const QString jam = gamejams + QStringLiteral("/williams.jam");
    // Not a real JAM, but the run only has to keep its bytes and the script only replaces them.
    WriteFile(jam, "old");
    // The script only asks whether this file exists, so it can be empty.
    WriteFile(PathIn(QStringLiteral("repaint")), "");
    Picture(QStringLiteral("Seasons/Williams.bmp"));
    doc.CarBitmaps[0].SetText("Williams.bmp");
    const auto dialog = Open();
    Click(dialog->RunBtn);
    ASSERT_TRUE(WaitUntilDone(*dialog));
    // The text after << is evaluated only when the check fails, and then the list has a first
    // entry.
    ASSERT_TRUE(boxes.Errors.empty()) << boxes.Errors.front().toStdString();
    QFile repainted(jam);
    ASSERT_TRUE(repainted.open(QIODevice::ReadOnly));
    // Confirms that the script did overwrite the JAM; otherwise finding "old" after the undo would
    // prove nothing.
    ASSERT_EQ(repainted.readAll(), QByteArray("new"));
    repainted.close();

    const auto history = game::journal::History(state.Gp2Path);
    ASSERT_TRUE(history.Ok());
    ASSERT_EQ(history->size(), 1u);
    EXPECT_EQ(history->front().Value.Writer, "kelvo");
    ASSERT_EQ(history->front().Value.Files.size(), 1u);
    // Written by the script and not by the editor, so these bytes can only have been read after
    // the conversion.
    EXPECT_EQ(history->front().Value.Files[0].New, std::optional<files::Bytes>({'n', 'e', 'w'}))
        << "what the run wrote is recorded when it ends";
    EXPECT_EQ(game::journal::UndoLast(state.Gp2Path).Result,
              game::journal::UndoOutcome::Kind::Done);
    ASSERT_TRUE(repainted.open(QIODevice::ReadOnly));
    EXPECT_EQ(repainted.readAll(), QByteArray("old"));
}

TEST_F(JamManagerTest, a_journal_that_cannot_be_written_is_shown_and_nothing_starts) {
    const StateHome home;
    // A plain file in the folder's place makes creating the folder fail for every user, which
    // taking away permissions would not do for root.
    WriteFile(home.Path() + QStringLiteral("/kelvo"), "a file where the folder goes");
    WriteFile(gamejams + QStringLiteral("/williams.jam"), "old");
    Picture(QStringLiteral("Seasons/Williams.bmp"));
    doc.CarBitmaps[0].SetText("Williams.bmp");
    const auto dialog = Open();
    Click(dialog->RunBtn);
    ASSERT_EQ(boxes.Errors.size(), 1u);
    // Only the start is compared, as the rest of the path below the kelvo folder is not fixed
    // here.
    EXPECT_TRUE(boxes.Errors[0].startsWith(QStringLiteral("Cannot keep the undo journal in ") +
                                           home.Path() + QStringLiteral("/kelvo/")))
        << boxes.Errors[0].toStdString();
    EXPECT_FALSE(dialog->Runner().Running());
    // The button is usable again, so the player can retry in the same dialog.
    EXPECT_TRUE(dialog->RunBtn->isEnabled());
    EXPECT_FALSE(dialog->Gauge1->isVisible());
    EXPECT_TRUE(Runs().isEmpty());
}

TEST(JamRunSummary, the_details_give_each_failed_jam_its_reason_and_nothing_without_one) {
    // Three conversions, two failed names, no missing folder and no reasons yet.
    artwork::JamRunSummary summary{3, {"williams.jam", "tyrrell.jam"}, std::nullopt, {}};
    EXPECT_EQ(artwork::FailureDetails(summary), QString()) << "no reason known, no details";
    // Reasons pair with the failed names by position: the first belongs to williams.jam, the
    // second to tyrrell.jam.
    summary.Reasons = {"no gp2jam.exe in /games/GP2", "status 3"};
    EXPECT_EQ(artwork::FailureDetails(summary),
              QStringLiteral("williams.jam: no gp2jam.exe in /games/GP2\ntyrrell.jam: status 3"));
}

TEST(JamRunSummary, the_closing_line_counts_and_names_the_failed_jams) {
    // A count of one takes the singular, and without failed names the line ends after the count.
    EXPECT_EQ(artwork::ClosingLine({1, {}, std::nullopt}),
              QStringLiteral("1 conversion, 0 failed."));
    EXPECT_EQ(artwork::ClosingLine({5, {"tyrrell.jam"}, std::nullopt}),
              QStringLiteral("5 conversions, 1 failed: tyrrell.jam."));
    // A folder given as the third value goes in front of the count, written as it is with its own
    // slash.
    EXPECT_EQ(
        artwork::ClosingLine({2, {"williams.jam", "tyrrell.jam"}, std::string("/games/GP2/")}),
        QStringLiteral("No gamejams folder in /games/GP2/: 2 conversions, 2 failed: williams.jam, "
                       "tyrrell.jam."));
}

}  // namespace
}  // namespace kelvo::testing
