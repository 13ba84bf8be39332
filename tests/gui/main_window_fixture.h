// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window started on a configuration file in a temporary folder, with
// every box answered by a ScriptedInteraction.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app/main_form.h"
#include "scripted_interaction.h"

namespace kelvo::testing {

// Gives every test its own temporary folder, document and state, and builds the main window only
// when Start is called, so a configuration file can be written first.
class MainWindowTest : public ::testing::Test {
protected:
    QString PathIn(const QString& name) const { return folder.filePath(name); }
    static std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

    void WriteFile(const QString& path, const QByteArray& bytes) const {
        QFile file(path);
        // A failed open leaves only this helper; the calling test records the failure and runs on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadFile(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WriteConfiguration(const QByteArray& body) const {
        WriteFile(configuration, "[Configuration]\r\n" + body);
    }

    void Start() {
        form = std::make_unique<app::TMainForm>(doc, state, configuration);
        form->show();
        QApplication::setActiveWindow(form.get());
    }

    // Order matters: folder needs the temporary path, and configuration calls PathIn, which reads
    // folder. The window comes last, so it is destroyed before the document and state it was
    // given.
    QTemporaryDir temporary;
    QDir folder{temporary.path()};
    QString configuration = PathIn(QStringLiteral("kelvo.ini"));
    ScriptedInteraction boxes;
    SettingsDocument doc;
    WorkingState state;
    std::unique_ptr<app::TMainForm> form;
};

}  // namespace kelvo::testing
