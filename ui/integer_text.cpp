// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/integer_text.h"

#include <QCoreApplication>

#include "platform/integer_text.h"
#include "ui/interaction.h"

namespace kelvo::ui {

// Turns an edit's text into an int by way of the core's parser, with failure carried as nullopt
// until TextToInteger reports it through the current Interaction.
std::optional<int> ParseInteger(const QString& text) {
    // Digits, blanks and signs are ASCII; any other character fails anyway.
    const std::string utf8 = text.toStdString();
    return kelvo::ParseInteger(std::string_view(utf8));
}

QString NotAnIntegerMessage(const QString& text) {
    return QCoreApplication::translate("IntegerText", "'%1' is not a valid integer value")
        .arg(text);
}

std::optional<int> TextToInteger(QWidget* parent, const QString& text) {
    const std::optional<int> value = ParseInteger(text);
    // The optional itself is tested, not the number, so a typed 0 passes as a valid value.
    if (!value) {
        CurrentInteraction().ShowError(parent, NotAnIntegerMessage(text));
    }
    return value;
}

}  // namespace kelvo::ui
