// SPDX-License-Identifier: GPL-3.0-or-later
// The game folder: the Configuration dialog, the version label after it,
// and where the configuration file lives.

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "app/application.h"
#include "app/config_dialog.h"
#include "app/startup.h"
#include "artwork/jam_runner.h"
#include "main_window_fixture.h"
#include "tests/game/game_fixtures.h"

namespace kelvo::testing {
namespace {

// Checks how the game folder and the DOS runner get from what the user types into the program's
// state and its configuration file. Some tests build the dialog directly on a local WorkingState,
// while those on MainWindowTest go through the main window and queue a script for each dialog
// before the action that opens it. There the configuration file has to be written before Start(),
// which reads it, and it is read back once the window has closed. The rest cover the command line,
// the search for the runner and the guard against running out of memory.
TEST(ConfiguredGamePath, appends_a_separator_and_keeps_a_long_path_whole) {
    // The lengths lie around 80: 78 letters make 79 characters with the separator, 79 make 80, and
    // the longest entry already has 83 with its own slash. None of them may be cut.
    const QString seventyNine(79, QLatin1Char('a'));
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("/games/gp2"), QStringLiteral("/games/gp2/")},
        {QStringLiteral("/games/gp2/"), QStringLiteral("/games/gp2/")},
        {QStringLiteral("c:\\gp2\\"), QStringLiteral("c:\\gp2\\")},
        {QString(), QStringLiteral("/")},
        {seventyNine, seventyNine + QLatin1Char('/')},
        {seventyNine + QStringLiteral("bcd/"), seventyNine + QStringLiteral("bcd/")},
        {QString(78, QLatin1Char('a')), QString(78, QLatin1Char('a')) + QLatin1Char('/')},
    };
    for (const auto& [typed, kept] : cases) {
        EXPECT_EQ(app::ConfiguredGamePath(typed), kept) << typed.toStdString();
    }
}

// As the README and the manual pages write a folder in the home folder.
TEST(ConfiguredGamePath, a_leading_tilde_and_slash_is_the_home_folder_and_no_other_tilde_is) {
    const QString home = QDir::homePath();
    // Only "~/" at the very start is replaced. "~gp2/x" keeps its tilde, and a lone "~" has no
    // slash to match, so it merely gains the separator and ends as "~/".
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("~/games/gp2"), home + QStringLiteral("/games/gp2/")},
        {QStringLiteral("~/"), home + QStringLiteral("/")},
        {QStringLiteral("~gp2/x"), QStringLiteral("~gp2/x/")},
        {QStringLiteral("/games/~/gp2/"), QStringLiteral("/games/~/gp2/")},
        {QStringLiteral("~"), QStringLiteral("~/")},
    };
    for (const auto& [typed, kept] : cases) {
        EXPECT_EQ(app::ConfiguredGamePath(typed), kept) << typed.toStdString();
    }
}

// The version shows under the folder while the user types or chooses it,
// from the gp2.exe the folder holds, whatever its letter case.
TEST(ConfigurationDialog, the_version_shows_as_soon_as_the_typed_folder_holds_gp2_exe) {
    // Declared before the dialog, so it is destroyed after it and is there for any box the dialog
    // raises.
    ScriptedInteraction boxes;
    TempFolder games;
    const std::string known = games.Path() + "/known";
    const std::string unknown = games.Path() + "/unknown";
    QDir().mkpath(QString::fromStdString(known));
    QDir().mkpath(QString::fromStdString(unknown));
    MakeExecutable(known + "/Gp2.Exe", VersionAt(1));
    WriteWholeFile(unknown + "/GP2.EXE", Bytes(4096, 0));
    WorkingState state;
    state.Gp2Path = known + "/";
    app::TConfigDlg dialog(nullptr, state, std::nullopt, std::nullopt);
    dialog.show();
    EXPECT_EQ(dialog.VersionL->text(), QString::fromStdString(VersionAt(1).ShownName))
        << "shown with the stored folder";
    TypeInto(dialog.Gp2PathEB, QString::fromStdString(games.Path()));
    EXPECT_EQ(dialog.VersionL->text(), QString()) << "no gp2.exe there";
    // KeyClicks adds to the text already in the field, so the folder becomes the games folder plus
    // "/unknown". The label must follow these keystrokes without OK being pressed.
    KeyClicks(dialog.Gp2PathEB, QStringLiteral("/unknown"));
    EXPECT_EQ(dialog.VersionL->text(), QStringLiteral("???"));
    TypeInto(dialog.Gp2PathEB, QString::fromStdString(known));
    EXPECT_EQ(dialog.VersionL->text(), QString::fromStdString(VersionAt(1).ShownName));
    EXPECT_TRUE(boxes.Errors.empty());
}

TEST(ConfigurationDialog,
     browse_chooses_the_folder_in_a_folder_chooser_opened_where_the_edit_points) {
    ScriptedInteraction boxes;
    TempFolder games;
    const QString start = QString::fromStdString(games.Path());
    const QString chosen = start + QStringLiteral("/Grand Prix 2");
    QDir().mkpath(chosen);
    MakeExecutable(chosen.toStdString() + "/gp2.exe", VersionAt(2));
    WorkingState state;
    state.Gp2Path = games.Path() + "/";
    app::TConfigDlg dialog(nullptr, state, std::nullopt, std::nullopt);
    dialog.show();
    // The choices are used in order: the first click on Browse is cancelled, the second picks the
    // folder.
    boxes.FileChoices = {std::nullopt, chosen};
    Click(dialog.BrowseBtn);
    EXPECT_EQ(dialog.Gp2PathEB->text(), start + QStringLiteral("/")) << "cancelled: kept";
    Click(dialog.BrowseBtn);
    ASSERT_EQ(boxes.FileRequests.size(), 2U);
    // Both requests must start at the same place, since the cancelled one left the edit as it was.
    // The directory is compared without the closing slash that the edit shows.
    for (const ScriptedInteraction::FileRequest& request : boxes.FileRequests) {
        EXPECT_EQ(request.ObjectName, QStringLiteral("FolderDialog1"));
        EXPECT_EQ(request.Files, QFileDialog::Directory);
        EXPECT_EQ(request.Directory, QDir(start).absolutePath());
    }
    // The edit shows the folder as chosen; the separator is added when OK stores it in the state,
    // as the last check shows.
    EXPECT_EQ(dialog.Gp2PathEB->text(), chosen);
    EXPECT_EQ(dialog.VersionL->text(), QString::fromStdString(VersionAt(2).ShownName));
    Click(dialog.OKBtn);
    EXPECT_EQ(state.Gp2Path, chosen.toStdString() + "/");
}

TEST_F(MainWindowTest, a_game_folder_typed_with_a_tilde_is_kept_as_the_home_folder_and_detected) {
    WriteConfiguration("");
    Start();
    const QString home = QDir::homePath();
    QDir().mkpath(home + QStringLiteral("/gp2-tilde"));
    MakeExecutable(home.toStdString() + "/gp2-tilde/GP2.EXE", VersionAt(3));
    // The script has to be queued before Configure(), which returns only after the dialog has been
    // dealt with.
    boxes.DialogScripts.push_back([](QDialog& dialog) {
        TypeInto(dialog.findChild<QLineEdit*>(QStringLiteral("Gp2PathEB")),
                 QStringLiteral("~/gp2-tilde"));
        Click(dialog.findChild<QPushButton*>(QStringLiteral("OKBtn")));
    });
    form->Configure();
    // This folder was made in the home folder, so the test takes it away itself. By now
    // Configure() has read the version, and the label checked below no longer needs the file.
    QDir(home + QStringLiteral("/gp2-tilde")).removeRecursively();
    EXPECT_EQ(state.Gp2Path, home.toStdString() + "/gp2-tilde/");
    EXPECT_EQ(form->VersionEB->text(), QString::fromStdString(VersionAt(3).ShownName));
}

TEST_F(MainWindowTest, configure_sets_the_game_folder_on_ok_only) {
    WriteConfiguration("Gp2 path=/old/gp2/\r\n");
    Start();
    QString shown;
    // One script for each dialog, taken in the order queued: this one cancels the dialog opened by
    // Configure(), the next confirms the one opened by the button.
    boxes.DialogScripts.push_back([&shown](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Configuration"));
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("Gp2PathEB"));
        shown = edit->text();
        TypeInto(edit, QStringLiteral("/new/gp2"));
        Click(dialog.findChild<QPushButton*>(QStringLiteral("CancelBtn")));
    });
    boxes.DialogScripts.push_back([](QDialog& dialog) {
        TypeInto(dialog.findChild<QLineEdit*>(QStringLiteral("Gp2PathEB")),
                 QStringLiteral("/new/gp2"));
        Click(dialog.findChild<QPushButton*>(QStringLiteral("OKBtn")));
    });
    form->Configure();
    EXPECT_EQ(shown, QStringLiteral("/old/gp2/"));
    // Cancel drops the typed path, although it was in the edit when the dialog closed.
    EXPECT_EQ(state.Gp2Path, "/old/gp2/");
    Click(form->ConfigureSB);
    EXPECT_EQ(state.Gp2Path, "/new/gp2/");
    // The call and the button must open the same dialog, once each.
    EXPECT_EQ(boxes.DialogsRun, std::vector<QString>(2, QStringLiteral("TConfigDlg")));
    EXPECT_EQ(form->VersionEB->text(), QString()) << "no gp2.exe there: the label is left";
}

TEST_F(MainWindowTest, configure_help_shows_the_path_note) {
    WriteConfiguration("");
    Start();
    QString help;
    QSize size;
    // The two scripts nest. The click on Help opens the popup, whose script runs while this one is
    // still inside Click(), and only then is the dialog checked for being visible.
    boxes.DialogScripts.push_back([](QDialog& dialog) {
        Click(dialog.findChild<QPushButton*>(QStringLiteral("HelpBtn")));
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open under its help";
    });
    boxes.DialogScripts.push_back([&](QDialog& popup) {
        help = popup.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
        size = popup.size();
    });
    form->Configure();
    EXPECT_EQ(help,
              QStringLiteral("In 'GP2 path' write only path to gp2.exe without gp2.exe at the "
                             "end.\n\nExample: c:\\gp2"));
    EXPECT_EQ(size, QSize(236, 80));
}

TEST_F(MainWindowTest, a_gp2_exe_of_no_known_version_shows_question_marks) {
    QDir().mkpath(PathIn(QStringLiteral("game")));
    WriteFile(PathIn(QStringLiteral("game/GP2.EXE")), QByteArray(4096, '\0'));
    WriteConfiguration("Gp2 path=" + QFile::encodeName(PathIn(QStringLiteral("game/"))) + "\r\n");
    // Set to something other than 0, so that the 0 expected below must come from Start() examining
    // the file and not from the initial value.
    state.GameVersion = 3;
    Start();
    EXPECT_EQ(form->VersionEB->text(), QStringLiteral("???"));
    EXPECT_EQ(state.GameVersion, 0);
}

TEST(OutOfMemory, a_command_that_runs_out_of_memory_ends_with_a_box_and_the_program_goes_on) {
    ScriptedInteraction boxes;
    // The return type is spelled out because a lambda that only throws would be deduced as void.
    // The guard turns the exception into false and one box.
    EXPECT_FALSE(app::DeliverGuarded([]() -> bool { throw std::bad_alloc(); }));
    EXPECT_EQ(boxes.Errors, std::vector<QString>{QString::fromLatin1(app::OutOfMemoryMessage)});
    // A later command still runs and its result comes through; the count of boxes staying at 1
    // shows that success raises none.
    EXPECT_TRUE(app::DeliverGuarded([] { return true; }));
    EXPECT_EQ(boxes.Errors.size(), 1u);
}

TEST(CommandLine, config_names_the_file_and_the_default_is_in_the_configuration_folder) {
    const app::CommandLine plain = app::ParseCommandLine({QStringLiteral("kelvo")});
    EXPECT_TRUE(plain.Error.isEmpty());
    // The expected path is built from XDG_CONFIG_HOME, so the test relies on that variable being
    // set when it runs.
    EXPECT_EQ(plain.ConfigurationPath,
              QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/kelvo.ini"));
    // The value may follow as its own argument or after an equals sign; both forms are tried.
    const app::CommandLine named = app::ParseCommandLine(
        {QStringLiteral("kelvo"), QStringLiteral("--config"), QStringLiteral("/tmp/k.ini")});
    EXPECT_EQ(named.ConfigurationPath, QStringLiteral("/tmp/k.ini"));
    const app::CommandLine joined =
        app::ParseCommandLine({QStringLiteral("kelvo"), QStringLiteral("--config=/tmp/j.ini")});
    EXPECT_EQ(joined.ConfigurationPath, QStringLiteral("/tmp/j.ini"));
    // Two lines that must be refused: --config at the end with no value after it, and a second
    // argument that is not an option, since one settings file is the limit.
    EXPECT_FALSE(app::ParseCommandLine({QStringLiteral("kelvo"), QStringLiteral("--config")})
                     .Error.isEmpty());
    EXPECT_FALSE(app::ParseCommandLine(
                     {QStringLiteral("kelvo"), QStringLiteral("a.kvd"), QStringLiteral("extra")})
                     .Error.isEmpty());
}

TEST(ConfigurationDialog, offers_kelvo_dosbox_only_when_installed_and_keeps_the_runner_as_typed) {
    ScriptedInteraction boxes;
    WorkingState state;
    state.DosRunner = "/Old/Runner";
    {
        // The three blocks share one state but build a new dialog each, so what OK stores in one
        // is what the next dialog starts from. The third argument is the installed runner; with
        // nullopt the button for it is not created at all.
        app::TConfigDlg dialog(nullptr, state, std::nullopt);
        dialog.show();
        EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("DosBoxBtn")), nullptr);
        EXPECT_EQ(dialog.DosRunnerEB->text(), QStringLiteral("/Old/Runner"));
        TypeInto(dialog.DosRunnerEB, QStringLiteral("/Home/Me/My Runner"));
        Click(dialog.CancelBtn);
        EXPECT_EQ(state.DosRunner, "/Old/Runner");
    }
    {
        app::TConfigDlg dialog(nullptr, state, QStringLiteral("/usr/bin/kelvo-dosbox"));
        dialog.show();
        ASSERT_NE(dialog.DosBoxBtn, nullptr);
        // The button only fills in the edit and leaves the dialog open; the state changes when OK
        // is clicked.
        Click(dialog.DosBoxBtn);
        EXPECT_EQ(dialog.DosRunnerEB->text(), QStringLiteral("/usr/bin/kelvo-dosbox"));
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog.OKBtn);
        EXPECT_EQ(state.DosRunner, "/usr/bin/kelvo-dosbox");
    }
    {
        app::TConfigDlg dialog(nullptr, state, std::nullopt);
        dialog.show();
        // Blanks at both ends are dropped while the one inside "My Runner" stays, because a folder
        // name may contain it.
        TypeInto(dialog.DosRunnerEB, QStringLiteral("  /Home/Me/My Runner "));
        Click(dialog.OKBtn);
        EXPECT_EQ(state.DosRunner, "/Home/Me/My Runner") << "letter case and inner blanks kept";
    }
}

TEST(ConfigurationDialog, kelvo_dosbox_is_found_on_the_path_when_it_is_not_beside_the_program) {
    QTemporaryDir bin;
    // The environment belongs to the whole process, so the old value is kept and put back at the
    // end for the tests that follow.
    const QByteArray path = qgetenv("PATH");
    // With the empty folder as the entire PATH, a runner installed elsewhere on the machine cannot
    // be found by accident.
    qputenv("PATH", QFile::encodeName(bin.path()));
    EXPECT_EQ(artwork::InstalledDosRunner(), std::nullopt);
    const QString runner = QDir(bin.path()).filePath(QStringLiteral("kelvo-dosbox"));
    {
        // The inner block closes the file, and so writes it out, before its permissions are set
        // and it is searched for.
        QFile file(runner);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
    }
    // A newly created file is normally not executable; this gives it the permission an installed
    // program has.
    QFile::setPermissions(runner, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(artwork::InstalledDosRunner(), runner);
    qputenv("PATH", path);
}

TEST_F(MainWindowTest, the_dos_runner_from_configure_is_kept_in_the_configuration_file) {
    WriteConfiguration("DOS runner=/Old/kelvo-dosbox\r\n");
    Start();
    EXPECT_EQ(state.DosRunner, "/Old/kelvo-dosbox");
    boxes.DialogScripts.push_back([](QDialog& dialog) {
        TypeInto(dialog.findChild<QLineEdit*>(QStringLiteral("DosRunnerEB")),
                 QStringLiteral("/Opt/Kelvo/kelvo-dosbox"));
        Click(dialog.findChild<QPushButton*>(QStringLiteral("OKBtn")));
    });
    form->Configure();
    EXPECT_EQ(state.DosRunner, "/Opt/Kelvo/kelvo-dosbox");
    // Asserted, because if the window refused to close, the file read next would say nothing about
    // what closing stores.
    ASSERT_TRUE(form->close());
    EXPECT_TRUE(ReadFile(configuration).contains("DOS runner=/Opt/Kelvo/kelvo-dosbox\r\n"));
}

// File -> Exit, as the player chooses it from the menu.
void ChooseExit(app::TMainForm& form) {
    for (QAction* menu : form.menuBar()->actions()) {
        for (QAction* item : menu->menu()->actions()) {
            if (item->text() == QStringLiteral("E&xit")) {
                // Returns straight after the trigger, so the loops do not go on through the menus
                // of a window that may just have closed.
                item->trigger();
                return;
            }
        }
    }
    ADD_FAILURE() << "no Exit in the menu";
}

// Another program's section and the player's notes, lines ended by a lone
// CR, a last line without a line end: only the game folder's value is the
// editor's to change.
TEST_F(MainWindowTest, a_kelvo_ini_with_lone_crs_comes_back_byte_for_byte_after_start_and_exit) {
    // LastFile stands in two sections on purpose: the one under [Other tool] belongs to someone
    // else and must survive. The line ends are mixed as well, so rewriting them in one style would
    // fail the comparison.
    const QByteArray before =
        "[Configuration]\r\nGp2 path=/old/game/\r; notes of mine\rLastFile=\r"
        "ImpExp=1,0,0,0,0,0,0,0,0,0,0,0,0,1\r[Other tool]\rColour=7\r\nLastFile=theirs\r\n"
        "; the end";
    WriteFile(configuration, before);
    Start();
    EXPECT_EQ(state.Gp2Path, "/old/game/");
    ChooseExit(*form);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(ReadFile(configuration), before) << "nothing changed, nothing written otherwise";

    // Starting again in the same test reads the file that the first exit left behind, so the
    // second round begins from the unchanged bytes.
    Start();
    boxes.DialogScripts.push_back([](QDialog& dialog) {
        TypeInto(dialog.findChild<QLineEdit*>(QStringLiteral("Gp2PathEB")),
                 QStringLiteral("/new/game"));
        Click(dialog.findChild<QPushButton*>(QStringLiteral("OKBtn")));
    });
    Click(form->ConfigureSB);
    ChooseExit(*form);
    QByteArray changed = before;
    // The old path occurs once, so this is a change of one value. Every other byte, line ends
    // included, must match, and the typed "/new/game" must have gained its separator.
    changed.replace("/old/game/", "/new/game/");
    EXPECT_EQ(ReadFile(configuration), changed);
}

}  // namespace
}  // namespace kelvo::testing
