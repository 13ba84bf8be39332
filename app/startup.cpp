#include "app/startup.h"

#include <QCommandLineParser>
#include <QStandardPaths>

namespace kelvo::app {

QString DefaultConfigurationPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + QString::fromLatin1(ConfigurationFileName);
}

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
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

    CommandLine line;
    if (!parser.parse(arguments)) {
        line.Error = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        line.Error =
            QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first());
    } else if (parser.isSet(config) && parser.value(config).isEmpty()) {
        line.Error = QStringLiteral("--config needs a file name.");
    }
    line.ShowHelp = parser.isSet(help);
    line.ShowVersion = parser.isSet(version);
    line.ConfigurationPath =
        parser.isSet(config) ? parser.value(config) : DefaultConfigurationPath();
    return line;
}

}  // namespace kelvo::app
