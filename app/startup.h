// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the configuration file lives and how the command line chooses it
// and names a settings file to open.

#include <QString>
#include <QStringList>

namespace kelvo::app {

inline constexpr const char* ConfigurationFileName = "kelvo.ini";

// "kelvo.ini" in the user's configuration folder (~/.config on Linux).
QString DefaultConfigurationPath();

struct CommandLine {
    QString ConfigurationPath;  // the file of --config, else the default
    QString SettingsFile;       // the FILE argument as given, else empty
    bool ShowHelp = false;
    bool ShowVersion = false;
    QString Error;  // set when the arguments cannot be understood
};

// Understands "--config FILE", "--config=FILE", "--help", "--version" and
// one settings file; arguments[0] is the program. The options every Qt
// program takes ("-platform NAME", "-style NAME", "-reverse", ...) are
// accepted and left to QApplication, which reads them from argv itself.
CommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace kelvo::app
