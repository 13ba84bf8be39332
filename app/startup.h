#pragma once
// Where the configuration file lives and how the command line chooses it.

#include <QString>
#include <QStringList>

namespace kelvo::app {

inline constexpr const char* ConfigurationFileName = "kelvo.ini";

// "kelvo.ini" in the user's configuration folder (~/.config on Linux).
QString DefaultConfigurationPath();

struct CommandLine {
    QString ConfigurationPath;  // the file of --config, else the default
    bool ShowHelp = false;
    bool ShowVersion = false;
    QString Error;  // set when the arguments cannot be understood
};

// Understands "--config FILE", "--config=FILE", "--help" and "--version";
// arguments[0] is the program.
CommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace kelvo::app
