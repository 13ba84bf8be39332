// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything a window asks of the user goes through one Interaction: error
// boxes, the Yes/No/Cancel and Yes/No questions, information boxes, the file choosers
// and every modal dialog. The program uses the Qt boxes; tests install their
// own to answer boxes and drive dialogs without blocking.
//
// Ownership: SetInteraction does not take ownership; the caller keeps the
// object alive while it is installed. Passing nullptr restores the default.

#include <QString>
#include <optional>

class QDialog;
class QFileDialog;
class QWidget;

namespace kelvo::ui {

enum class Answer { Yes, No, Cancel };

class Interaction {
public:
    virtual ~Interaction() = default;

    // An error box with an OK button. Texts may carry "\r\n" line breaks.
    virtual void ShowError(QWidget* parent, const QString& text) = 0;
    // A confirmation box with Yes, No and Cancel.
    virtual Answer AskYesNoCancel(QWidget* parent, const QString& text) = 0;
    // A question with Yes and No whose default is No, before a step that
    // cannot be undone: Enter or Escape leaves things as they are.
    virtual Answer AskYesNo(QWidget* parent, const QString& text) = 0;
    virtual void ShowInformation(QWidget* parent, const QString& title, const QString& text) = 0;
    // Runs a file chooser that the caller keeps and has prepared; returns
    // the chosen path, or nullopt when the user cancelled.
    virtual std::optional<QString> ChooseFile(QFileDialog& chooser) = 0;
    // Shows a dialog modally and returns its result (QDialog::Accepted or
    // QDialog::Rejected).
    virtual int RunDialog(QDialog& dialog) = 0;
};

// The Qt message boxes and exec().
class DefaultInteraction : public Interaction {
public:
    void ShowError(QWidget* parent, const QString& text) override;
    Answer AskYesNoCancel(QWidget* parent, const QString& text) override;
    Answer AskYesNo(QWidget* parent, const QString& text) override;
    void ShowInformation(QWidget* parent, const QString& title, const QString& text) override;
    std::optional<QString> ChooseFile(QFileDialog& chooser) override;
    int RunDialog(QDialog& dialog) override;
};

Interaction& CurrentInteraction();
void SetInteraction(Interaction* interaction);

// The game files and the program's own messages break lines with "\r\n";
// Qt wants '\n'.
QString WithPlainLineBreaks(const QString& text);

}  // namespace kelvo::ui
