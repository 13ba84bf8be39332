// SPDX-License-Identifier: GPL-3.0-or-later
// render_windows: renders every window of the editor with a sample
// document into PNG files, for looking at them and for the README.
//
// Usage: render_windows [--language CODE] [OUTPUT_FOLDER [POINT_SIZE]]
//   (default: English, screenshots, the platform's font size;
//   QT_SCALE_FACTOR scales as usual). CODE is one of the editor's
//   languages (de, fr, it, es, nl), taken from the build's translations.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QStringList>
#include <QTabWidget>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/config_dialog.h"
#include "app/language.h"
#include "app/main_form.h"
#include "artwork/bitmap_viewer.h"
#include "artwork/cars_dialog.h"
#include "artwork/cockpit_dialog.h"
#include "artwork/helmets_dialog.h"
#include "artwork/jam_manager_dialog.h"
#include "artwork/nosecones_dialog.h"
#include "artwork/pit_crew_dialog.h"
#include "dialogs/driving_aids_dialog.h"
#include "dialogs/import_export_dialog.h"
#include "dialogs/names_dialog.h"
#include "dialogs/other_options_dialog.h"
#include "dialogs/performance_dialog.h"
#include "dialogs/performance_manager_dialog.h"
#include "dialogs/pitlane_dialog.h"
#include "dialogs/race_laps_dialog.h"
#include "dialogs/standard_options_dialog.h"
#include "formats/settings_file.h"
#include "gui_environment.h"
#include "sample_document.h"
#include "ui/help_dialog.h"

namespace {

using namespace kelvo;

// Builds the editor's windows one after another over a shared document and state, and saves a
// picture of each as a PNG file. main sets up the environment, language, font and folders, opens
// the main window from a settings file written for the purpose and then passes each dialog to
// Render, which shows it, grabs it and hides it again. Every result is combined into one flag with
// &=, which does not short-circuit, so a failed picture does not keep the later ones from being
// made. The exit code is 0 when all succeeded, 1 when something failed and 2 when the language has
// no translation.
bool Render(QWidget& window, const QDir& folder, const QString& name) {
    window.show();
    QApplication::processEvents();
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    const bool saved = window.grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    window.hide();
    return saved;
}

// A settings file and a configuration that names it, so that the main
// window comes up through its real start-up.
QString PrepareStartUp(const QDir& work) {
    // This document exists only to be written to the settings file; the one the windows share is a
    // separate object in main.
    SettingsDocument doc;
    WorkingState state;
    testing::FillSampleDocument(doc, state);
    const QString settings = work.filePath(QStringLiteral("Season94.kvd"));
    // The result is dropped on purpose, so a failed save does not stop the program here.
    static_cast<void>(formats::SaveSettingsFile(QFile::encodeName(settings).toStdString(), doc));
    const QString configuration = work.filePath(QStringLiteral("kelvo.ini"));
    QFile file(configuration);
    // The file is closed when the function returns, so its contents are on disk before the caller
    // hands the path to the main window. The path is returned even if the file could not be
    // opened.
    if (file.open(QIODevice::WriteOnly)) {
        file.write("[Configuration]\r\nLastFile=" + QFile::encodeName(settings) +
                   "\r\nGp2 path=/games/gp2/\r\nImpExp=1,1,1,1,1,0,1,1,1,1,1,1,0,0\r\n");
    }
    return configuration;
}

// A car picture of 320 x 200 in a few colours, for the viewer.
QString MakeSampleBitmap(const QDir& work) {
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(QColor(0, 70, 160));
    QPainter painter(&picture);
    // The order of the rectangles matters: the black ones overlap the ends of the light body,
    // which covers x from 40 to 279, and would be partly hidden if drawn before it.
    painter.fillRect(40, 80, 240, 40, QColor(230, 230, 230));
    painter.fillRect(20, 100, 40, 30, Qt::black);
    painter.fillRect(260, 100, 40, 30, Qt::black);
    painter.fillRect(140, 70, 40, 20, QColor(200, 0, 0));
    // Ends painting before the picture is saved, as the painter is still alive at that point. The
    // file format follows from the .bmp suffix.
    painter.end();
    const QString path = work.filePath(QStringLiteral("Williams.bmp"));
    picture.save(path);
    return path;
}

// Cars, Nosecones, the viewer and the Gp2jam Manager, also while its Run
// works (on a runner that takes its time).
bool RenderArtwork(QWidget& main, SettingsDocument& doc, WorkingState& state, const QDir& folder,
                   const QDir& work) {
    bool ok = true;
    const QString bitmap = MakeSampleBitmap(work);
    // mkpath with "." creates the folder that the QDir itself names. It has to come before the
    // copy, because QFile::copy does not create folders.
    QDir(work.filePath(QStringLiteral("GP2 Art"))).mkpath(QStringLiteral("."));
    QFile::copy(bitmap, work.filePath(QStringLiteral("GP2 Art/Tarmac.bmp")));
    // The slots get different kinds of names on purpose: a full path to the picture just made, a
    // bare file name, and a long path with a space in it.
    doc.CarBitmaps[0].SetText(QFile::encodeName(bitmap).toStdString());
    doc.CarBitmaps[1].SetText("Tyrrell.bmp");
    doc.CarBitmaps[2].SetText("/home/me/GP2 Art/Benetton B194.bmp");
    doc.HelmetsBitmap.SetText("helmets.bmp");
    doc.AdditionalJamBitmaps[0].SetText(
        QFile::encodeName(work.filePath(QStringLiteral("GP2 Art/Tarmac.bmp"))).toStdString());
    doc.AdditionalJamBitmaps[4].SetText("b1rtr.bmp");
    for (std::size_t team = 0; team < TeamCount; team += 3) doc.HighNose[team] = 1;

    // These dialogs have main as their parent but live on the stack. They are destroyed when this
    // function returns, before the parent is, so the parent never tries to delete them.
    artwork::TJamsDlg cars(&main, doc, state);
    ok &= Render(cars, folder, QStringLiteral("cars"));
    artwork::TCarNosesDlg noses(&main, doc, state);
    ok &= Render(noses, folder, QStringLiteral("nosecones"));

    artwork::TBitmapDlg viewer(&main);
    // The picture has to be loaded before the window is grabbed, and a failure to load it counts
    // as a failed run.
    ok &= viewer.ShowBitmap(bitmap);
    ok &= Render(viewer, folder, QStringLiteral("bitmap-viewer"));

    artwork::TJamManagerDlg jams(&main, doc, state);
    ok &= Render(jams, folder, QStringLiteral("jam-manager"));

    // A game with a gamejams folder and a runner that waits a moment.
    QDir(work.filePath(QStringLiteral("GP2"))).mkpath(QStringLiteral("GAMEJAMS"));
    // The slash is added by hand because filePath returns the folder without one.
    state.Gp2Path = QFile::encodeName(work.filePath(QStringLiteral("GP2"))).toStdString() + "/";
    const QString runner = work.filePath(QStringLiteral("slow-runner"));
    QFile script(runner);
    if (script.open(QIODevice::WriteOnly)) script.write("#!/bin/sh\nsleep 2\n");
    // Closing writes the script out and gives up the write handle; Linux refuses to execute a file
    // that is still open for writing. The execute permission is needed for the same start.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    state.DosRunner = QFile::encodeName(runner).toStdString();
    state.LastFile = QFile::encodeName(work.filePath(QStringLiteral("Season94.kvd"))).toStdString();
    jams.show();
    // Leaves only the other pictures to be converted, for which the additional bitmaps were set
    // above.
    jams.ConvCarsCB->setChecked(false);
    jams.ConvOtherCB->setChecked(true);
    // Calls the handler directly instead of clicking, then goes straight on to Render to catch the
    // dialog in its running state.
    jams.RunBtnClick();
    ok &= Render(jams, folder, QStringLiteral("jam-manager-running"));
    jams.reject();
    return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Comes before the QApplication and so outlives it. Its configuration folder also serves below
    // as the work folder for the generated files.
    testing::GuiEnvironment environment;
    QApplication application(argc, argv);
    testing::GuiEnvironment::SetUpApplication();

    QStringList arguments = QApplication::arguments().mid(1);
    // Stays null without --language. It is declared before the windows, so a loaded translation
    // lasts until they are all gone.
    std::unique_ptr<app::Translations> translations;
    const qsizetype languageOption = arguments.indexOf(QStringLiteral("--language"));
    if (languageOption >= 0) {
        // value returns an empty string when --language is the last argument, where at would be
        // out of range.
        const QString language = arguments.value(languageOption + 1);
        // Removes the option and its code wherever they stand, so the rest can be read by
        // position: "shots --language de 12" leaves "shots 12". When the code is absent, only the
        // option itself is removed.
        arguments.remove(languageOption, std::min<qsizetype>(2, arguments.size() - languageOption));
        translations = std::make_unique<app::Translations>(
            language.toStdString(), QStringLiteral(KELVO_BUILD_TRANSLATIONS));
        if (!translations->EditorTextsLoaded()) {
            std::fprintf(stderr, "render_windows: no translation for the language '%s'\n",
                         qPrintable(language));
            return 2;
        }
    }
    const QDir folder(!arguments.isEmpty() ? arguments.at(0) : QStringLiteral("screenshots"));
    // The font has to be set before any window is built, so that the layouts are made with it.
    if (arguments.size() > 1) {
        QFont font = QApplication::font();
        font.setPointSize(arguments.at(1).toInt());
        QApplication::setFont(font);
    }
    // Saving a picture does not create missing folders, so the output folder must exist before the
    // first Render.
    QDir().mkpath(folder.path());
    const QDir work(environment.ConfigurationFolder());

    SettingsDocument doc;
    WorkingState state;
    bool ok = true;

    // The arguments are evaluated first, so the settings and configuration files are written
    // before the main window's constructor starts.
    app::TMainForm main(doc, state, PrepareStartUp(work));
    ok &= Render(main, folder, QStringLiteral("main-window"));

    app::TConfigDlg config(&main, state, QStringLiteral("/usr/bin/kelvo-dosbox"),
                           QStringLiteral("/usr/bin/kelvo-jam"));
    ok &= Render(config, folder, QStringLiteral("configuration"));

    // One help window serves all the help pictures; SetHelp gives it a new text and new heights
    // before each one.
    ui::THelpDlg help(&config);
    // Each text is translated through the class it belongs to, because Qt looks translations up by
    // class context.
    help.SetHelp(app::TConfigDlg::tr(app::ConfigurationHelpText), app::ConfigurationHelpHeight,
                 app::ConfigurationHelpMemoHeight);
    ok &= Render(help, folder, QStringLiteral("help-configuration"));
    help.SetHelp(dialogs::TNamesDlg::tr(dialogs::NamesHelpText), dialogs::NamesHelpHeight,
                 dialogs::NamesHelpMemoHeight);
    ok &= Render(help, folder, QStringLiteral("help-names"));

    dialogs::TImpExpDlg impExp(&main, doc, state);
    ok &= Render(impExp, folder, QStringLiteral("import-export"));

    // The page is a static member shared by all names dialogs, so it is set before each one is
    // built to get both pages.
    dialogs::TNamesDlg::LastNamesPage = dialogs::TNamesDlg::TeamsPage;
    dialogs::TNamesDlg teams(&main, doc, state);
    ok &= Render(teams, folder, QStringLiteral("names-teams"));
    dialogs::TNamesDlg::LastNamesPage = dialogs::TNamesDlg::DriversPage;
    dialogs::TNamesDlg drivers(&main, doc, state);
    ok &= Render(drivers, folder, QStringLiteral("names-drivers"));

    dialogs::TOptions2Dlg options(&main, doc, state);
    ok &= Render(options, folder, QStringLiteral("other-options"));

    const char* const optionPages[] = {"standard-options-driving",
                                       "standard-options-advanced-music",
                                       "standard-options-link-printer-failures"};
    // page both chooses the tab and indexes optionPages, so the names must stay in the order of
    // the tabs.
    for (int page = 0; page < 3; ++page) {
        dialogs::TOptionsDlg::LastOptionsPage = page;
        dialogs::TOptionsDlg standard(&main, doc, state);
        ok &= Render(standard, folder, QString::fromLatin1(optionPages[page]));
    }

    dialogs::TRaceLapsDlg laps(&main, doc, state);
    ok &= Render(laps, folder, QStringLiteral("race-laps"));

    dialogs::TAidsDlg aids(&main, doc, state);
    ok &= Render(aids, folder, QStringLiteral("driving-aids"));
    help.SetHelp(dialogs::TAidsDlg::tr(dialogs::AidsHelpText), dialogs::AidsHelpHeight,
                 dialogs::AidsHelpMemoHeight);
    ok &= Render(help, folder, QStringLiteral("help-driving-aids"));

    dialogs::TPitlaneDlg pitlane(&main, doc, state);
    ok &= Render(pitlane, folder, QStringLiteral("pitlane-order"));

    dialogs::TTeamsPerformDlg teamsPerformance(&main, doc, state);
    ok &= Render(teamsPerformance, folder, QStringLiteral("teams-performance"));
    dialogs::TDriversPerformDlg driversPerformance(&main, doc, state);
    ok &= Render(driversPerformance, folder, QStringLiteral("drivers-performance"));
    dialogs::TPerfMngDlg manager(&main, doc, state);
    ok &= Render(manager, folder, QStringLiteral("performance-manager"));
    artwork::TCockpitDlg cockpit(&main, doc, state);
    ok &= Render(cockpit, folder, QStringLiteral("cockpit-colors"));
    artwork::TPitCrewDlg crew(&main, doc, state);
    ok &= Render(crew, folder, QStringLiteral("pit-crew-colors"));
    help.SetHelp(artwork::ColorsHelp(), artwork::ColorsHelpHeight, artwork::ColorsHelpMemoHeight);
    ok &= Render(help, folder, QStringLiteral("help-colors"));

    // The sample helmets bitmap, copied where a short path names it.
    const QString helmets = work.filePath(QStringLiteral("helmets.bmp"));
    QFile::copy(QStringLiteral(KELVO_SAMPLE_HELMETS), helmets);
    // Keeps a copy so that the path to the helmets bitmap is only in the document for this one
    // window; it is put back right after the picture.
    const SettingsDocument withoutHelmets = doc;
    doc.HelmetsBitmap.SetText(QFile::encodeName(helmets).toStdString());
    artwork::THelmetsDlg helmetsDialog(&main, doc, state);
    ok &= Render(helmetsDialog, folder, QStringLiteral("helmets"));
    doc = withoutHelmets;
    // Comes after the other document windows because it changes the shared document and state,
    // including the game path, the runner and the last file, and does not restore them.
    ok &= RenderArtwork(main, doc, state, folder, work);

    // Render only shows the box and never calls exec, so the program does not wait for an answer.
    QMessageBox question(QMessageBox::Question, QStringLiteral("Kelvo"),
                         app::TMainForm::tr(app::SaveQuestion),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, &main);
    ok &= Render(question, folder, QStringLiteral("save-question"));
    return ok ? 0 : 1;
}
