// SPDX-License-Identifier: GPL-3.0-or-later
// kelvo: the desktop editor. One document and one working state for the
// whole run, handed to the main window.

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <cstdio>
#include <iostream>

#include "app/application.h"
#include "app/language.h"
#include "app/main_form.h"
#include "app/program_icon.h"
#include "app/startup.h"
#include "platform/process.h"

namespace {

constexpr const char* Usage =
    "Usage: kelvo [--config FILE] [SETTINGS-FILE]\n"
    "\n"
    "Settings editor for GP2.\n"
    "\n"
    "  SETTINGS-FILE  open this settings file (.kvd or .kvt) in place of the\n"
    "                 last one, as File > Open does\n"
    "  --config FILE  read and write the configuration in FILE instead of\n"
    "                 kelvo.ini in the user's configuration folder\n"
    "  --version      show the program's version\n"
    "  -h, --help     show this help\n"
    "\n"
    "The options of every Qt program (-platform NAME, -style NAME, -display\n"
    "DISPLAY, -reverse, ...) are taken as well.\n";

}  // namespace

int main(int argc, char* argv[]) {
    kelvo::process::PrepareProcess();
    // The command line is read before any window system is opened, so that
    // --help and wrong arguments work without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    const kelvo::app::CommandLine line = kelvo::app::ParseCommandLine(arguments);
    if (!line.Error.isEmpty()) {
        std::fprintf(stderr, "kelvo: %s\n\n%s", qPrintable(line.Error), Usage);
        return 2;
    }
    if (line.ShowHelp || line.ShowVersion) {
        std::cout << (line.ShowHelp ? Usage : "kelvo 2.12\n");
        if (const auto error = kelvo::process::FlushStandardOutput()) {
            std::cerr << "kelvo: write error on standard output: " << *error << '\n';
            return 1;
        }
        return 0;
    }

    kelvo::app::KelvoApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvo"));
    QApplication::setApplicationVersion(QStringLiteral("2.12"));
    QApplication::setDesktopFileName(QStringLiteral("org.kelvo.kelvo"));
    QApplication::setStyle(kelvo::app::ProgramStyle());
    // The language is chosen before the first window is built; the main
    // window reads the whole configuration again itself.
    const kelvo::app::Translations translations(kelvo::app::StartLanguage(line.ConfigurationPath),
                                                kelvo::app::TranslationsFolder());

    kelvo::SettingsDocument document;
    kelvo::WorkingState state;
    kelvo::app::TMainForm form(document, state, line.ConfigurationPath);
    // Every other window shows the main window's icon; decoding the picture
    // once is a visible part of the time to the first window.
    QApplication::setWindowIcon(form.windowIcon());
    form.show();
    if (!line.SettingsFile.isEmpty()) {
        // Kept as a path from the root, as the file chooser gives it, so
        // that the next start finds it from any folder.
        form.OpenSettingsFile(QDir::current().absoluteFilePath(line.SettingsFile));
    }
    return QApplication::exec();
}
