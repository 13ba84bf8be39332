// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_environment.h"

#include <QApplication>
#include <QFile>
#include <QStyleFactory>
#include <cstdlib>

namespace kelvo::testing {

namespace {

// Readies the test process for Qt in two steps. The constructor sets the environment before the
// QApplication exists, since Qt picks its platform then; SetUpApplication() follows with the style
// and a message filter that hands on what it does not drop to previousHandler.
QtMessageHandler previousHandler = nullptr;

void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The offscreen platform cannot pass size hints on; nothing is wrong.
    if (message.contains(QStringLiteral("propagateSizeHints")) ||
        message.contains(QStringLiteral("does not support raise"))) {
        return;
    }
    if (previousHandler != nullptr) {
        previousHandler(type, context, message);
    }
}

}  // namespace

GuiEnvironment::GuiEnvironment(const std::vector<std::string>& moreTools)
    : environment_(moreTools) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    // Qt expects the runtime folder to be open to its owner alone and warns about other
    // permissions.
    QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()).constData(), 1);
}

QString GuiEnvironment::ConfigurationFolder() const {
    return QFile::decodeName(QByteArray::fromStdString(environment_.ConfigurationFolder()));
}

void GuiEnvironment::SetUpApplication() {
    previousHandler = qInstallMessageHandler(QuietHandler);
    QApplication::setApplicationName(QStringLiteral("Kelvo"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

}  // namespace kelvo::testing
