// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An Interaction for tests: it records every box, answers questions and file
// choosers from queues, and runs a script on each modal dialog instead of
// blocking in exec(). Installed for its lifetime.

#include <QDialog>
#include <QFileDialog>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "ui/interaction.h"

namespace kelvo::testing {

class ScriptedInteraction : public ui::Interaction {
public:
    using DialogScript = std::function<void(QDialog&)>;

    struct FileRequest {
        QString ObjectName;
        QString Directory;
        QString NameFilter;
        QString FileName;  // what the chooser's name field holds
        QString DefaultSuffix;
        QFileDialog::AcceptMode Mode;
        QFileDialog::FileMode Files;
        QStringList Filters;
    };

    ScriptedInteraction();
    ~ScriptedInteraction() override;

    void ShowError(QWidget* parent, const QString& text) override;
    ui::Answer AskYesNoCancel(QWidget* parent, const QString& text) override;
    // Answered from Answers too; recorded apart, so that a test sees which
    // kind of question was asked.
    ui::Answer AskYesNo(QWidget* parent, const QString& text) override;
    void ShowInformation(QWidget* parent, const QString& title, const QString& text) override;
    std::optional<QString> ChooseFile(QFileDialog& chooser) override;
    // Shows the dialog, runs the next script on it, and rejects it if the
    // script left it open (as Esc would).
    int RunDialog(QDialog& dialog) override;

    std::vector<QString> Errors;
    std::vector<QString> Questions;
    std::vector<QString> YesNoQuestions;
    std::vector<QString> Informations;
    std::vector<FileRequest> FileRequests;
    std::vector<QString> DialogsRun;  // object names, in order

    std::deque<ui::Answer> Answers;
    std::deque<std::optional<QString>> FileChoices;
    std::deque<DialogScript> DialogScripts;
};

// Presses a button as the user would.
void Click(QWidget* button);
// Types the text key by key, any character included (QTest's own typing
// knows only ASCII).
void KeyClicks(QWidget* widget, const QString& text);
// Replaces an edit's text by typing it.
void TypeInto(QWidget* edit, const QString& text);

}  // namespace kelvo::testing
