// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include <QCommandLineParser>
#include <QStandardPaths>

namespace kelvo::app {

namespace {

// The options QGuiApplication, QApplication and the X11 platform take out
// of argv before a program sees it. The command line is read before there
// is a QApplication (--help needs no display), so they are known here by
// name, hidden from the help, and only skipped.
constexpr const char* QtOptionsWithValue[] = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "geometry",
    "qwindowtitle",    "title",
    "qwindowicon",     "icon",
    "display",         "name",
    "visual",          "style",
    "stylesheet",      "session",
    "qmljsdebugger",
};
constexpr const char* QtFlags[] = {"reverse", "widgetcount", "nograb",
                                   "dograb",  "sync",        "testability"};

void AddQtOptions(QCommandLineParser& parser) {
    for (const char* name : QtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

}  // namespace

QString DefaultConfigurationPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + QString::fromLatin1(ConfigurationFileName);
}

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's own options are single-dash words ("-platform"), not clusters of
    // one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption config(QStringLiteral("config"),
                                    QStringLiteral("Read and write the configuration in <file>."),
                                    QStringLiteral("file"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("Show the program's version."));
    parser.addOption(config);
    parser.addOption(help);
    parser.addOption(version);
    AddQtOptions(parser);

    CommandLine line;
    const bool understood = parser.parse(arguments);
    const QStringList files = parser.positionalArguments();
    if (!understood) {
        line.Error = parser.errorText();
    } else if (files.size() > 1) {
        line.Error = QStringLiteral("Unexpected argument: %1").arg(files.at(1));
    } else if (parser.isSet(config) && parser.value(config).isEmpty()) {
        line.Error = QStringLiteral("--config needs a file name.");
    } else if (files.size() == 1 && files.first().isEmpty()) {
        line.Error = QStringLiteral("The settings file needs a name.");
    }
    if (files.size() == 1) {
        line.SettingsFile = files.first();
    }
    line.ShowHelp = parser.isSet(help);
    line.ShowVersion = parser.isSet(version);
    line.ConfigurationPath =
        parser.isSet(config) ? parser.value(config) : DefaultConfigurationPath();
    return line;
}

}  // namespace kelvo::app
