// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number edits read as integers, by the core's ParseInteger, and the box
// that a text which is not an integer gets.

#include <QString>
#include <optional>

class QWidget;

namespace kelvo::ui {

std::optional<int> ParseInteger(const QString& text);

// "'<text>' is not a valid integer value".
QString NotAnIntegerMessage(const QString& text);

// Converts, or shows NotAnIntegerMessage in an error box and returns nullopt,
// so that the calling handler simply stops.
std::optional<int> TextToInteger(QWidget* parent, const QString& text);

}  // namespace kelvo::ui
