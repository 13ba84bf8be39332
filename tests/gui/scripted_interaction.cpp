// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted_interaction.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace kelvo::testing {

// Lets a test drive code that would otherwise stop at a box or a modal dialog. The constructor
// installs the object as the current interaction and the destructor sets it to null, not to an
// earlier one, so two must not overlap in time. Each call is recorded first and then answered from
// the front of its queue, which the test has to fill beforehand.
ScriptedInteraction::ScriptedInteraction() { ui::SetInteraction(this); }

ScriptedInteraction::~ScriptedInteraction() { ui::SetInteraction(nullptr); }

void ScriptedInteraction::ShowError(QWidget* /*parent*/, const QString& text) {
    Errors.push_back(text);
}

namespace {

// Takes the front answer off the queue. With an empty queue it marks the test as failed but still
// returns the caller's refusing answer (Cancel or No), so the code under test can run on.
ui::Answer NextAnswer(std::deque<ui::Answer>& answers, const QString& question,
                      ui::Answer unexpected) {
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << question.toStdString();
        return unexpected;
    }
    const ui::Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace

ui::Answer ScriptedInteraction::AskYesNoCancel(QWidget* /*parent*/, const QString& text) {
    Questions.push_back(text);
    return NextAnswer(Answers, text, ui::Answer::Cancel);
}

ui::Answer ScriptedInteraction::AskYesNo(QWidget* /*parent*/, const QString& text) {
    YesNoQuestions.push_back(text);
    return NextAnswer(Answers, text, ui::Answer::No);
}

void ScriptedInteraction::ShowInformation(QWidget* /*parent*/, const QString& title,
                                          const QString& text) {
    Informations.push_back(title + QStringLiteral(": ") + text);
}

std::optional<QString> ScriptedInteraction::ChooseFile(QFileDialog& chooser) {
    // The chooser's state is copied before any choice is applied, so the record shows what the
    // user would have been offered. With nothing selected, value(0) yields an empty string and
    // FileName is empty.
    FileRequests.push_back(
        {chooser.objectName(), chooser.directory().absolutePath(), chooser.selectedNameFilter(),
         QFileInfo(chooser.selectedFiles().value(0)).fileName(), chooser.defaultSuffix(),
         chooser.acceptMode(), chooser.fileMode(), chooser.nameFilters()});
    if (FileChoices.empty()) {
        ADD_FAILURE() << "unexpected file chooser " << chooser.objectName().toStdString();
        return std::nullopt;
    }
    // An empty optional in the queue is a scripted cancel and is no failure, unlike an empty
    // queue.
    const std::optional<QString> choice = FileChoices.front();
    FileChoices.pop_front();
    if (choice) {
        chooser.selectFile(*choice);  // as a real choice leaves it in the chooser
    }
    return choice;
}

int ScriptedInteraction::RunDialog(QDialog& dialog) {
    DialogsRun.push_back(dialog.objectName());
    // show() does not reset the result as exec() does, so a dialog used a second time would
    // otherwise still carry its earlier one.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    if (!DialogScripts.empty()) {
        // The script leaves the queue before it runs, so if it opens another dialog, that one gets
        // the next script.
        const DialogScript script = DialogScripts.front();
        DialogScripts.pop_front();
        script(dialog);
    }
    if (dialog.isVisible()) {
        dialog.reject();
    }
    return dialog.result();
}

void Click(QWidget* button) {
    // EXPECT does not end the function, hence the null check again before the plain click below.
    EXPECT_NE(button, nullptr);
    if (qobject_cast<QCheckBox*>(button) != nullptr) {
        // A check box answers clicks on its box and caption, not on the
        // empty rest of its cell.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    } else if (button != nullptr) {
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

void KeyClicks(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // QTest's char overload serves ASCII. Any other character goes out as a hand-made press
        // and release whose text carries it, since no key code fits.
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

void TypeInto(QWidget* edit, const QString& text) {
    auto* line = qobject_cast<QLineEdit*>(edit);
    // ASSERT leaves only this helper; the calling test goes on.
    ASSERT_NE(line, nullptr);
    line->setFocus();
    line->selectAll();
    // Deleting the selection first means that an empty text still empties the edit, and that the
    // edit passes through an empty state before the first key arrives.
    QTest::keyClick(line, Qt::Key_Delete);
    KeyClicks(line, text);
}

}  // namespace kelvo::testing
