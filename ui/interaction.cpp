// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/interaction.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace kelvo::ui {

namespace {

// Shows boxes and dialogs with Qt's blocking exec() and settles which Interaction the windows talk
// to. The boxes live on the stack, so each is gone once its answer is returned. This pointer is
// read afresh by each CurrentInteraction call, so a replacement takes effect from the next
// request, and null selects the built-in fallback.
Interaction* installed = nullptr;

QString BoxTitle() { return QApplication::applicationName(); }

}  // namespace

void DefaultInteraction::ShowError(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, BoxTitle(), WithPlainLineBreaks(text), QMessageBox::Ok,
                    parent);
    box.exec();
}

Answer DefaultInteraction::AskYesNoCancel(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, BoxTitle(), WithPlainLineBreaks(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        // Esc and closing the box arrive here along with the Cancel button, so a dismissed box is
        // never taken for Yes or No.
        default:
            return Answer::Cancel;
    }
}

Answer DefaultInteraction::AskYesNo(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, BoxTitle(), WithPlainLineBreaks(text),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void DefaultInteraction::ShowInformation(QWidget* parent, const QString& title,
                                         const QString& text) {
    QMessageBox box(QMessageBox::Information, title, WithPlainLineBreaks(text), QMessageBox::Ok,
                    parent);
    box.exec();
}

std::optional<QString> DefaultInteraction::ChooseFile(QFileDialog& chooser) {
    // The second test guards constFirst below, which must not be called on an empty list.
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return chooser.selectedFiles().constFirst();
}

int DefaultInteraction::RunDialog(QDialog& dialog) { return dialog.exec(); }

Interaction& CurrentInteraction() {
    // Built on the first call and kept until the program exits, so the returned reference stays
    // valid.
    static DefaultInteraction fallback;
    return installed != nullptr ? *installed : fallback;
}

void SetInteraction(Interaction* interaction) { installed = interaction; }

QString WithPlainLineBreaks(const QString& text) {
    QString plain = text;
    // Only the pair is replaced: "a\r\nb" becomes "a\nb", and text that already has plain breaks
    // passes unchanged.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return plain;
}

}  // namespace kelvo::ui
