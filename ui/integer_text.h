#pragma once
// Text to integer as the dialogs read their number edits: optional leading
// blanks, an optional sign and decimal digits, within the 32-bit range.
// Anything else (an empty text included) is not an integer.

#include <QString>
#include <optional>
#include <string_view>

class QWidget;

namespace kelvo::ui {

std::optional<int> ParseInteger(std::string_view text);
std::optional<int> ParseInteger(const QString& text);

// "'<text>' is not a valid integer value".
QString NotAnIntegerMessage(const QString& text);

// Converts, or shows NotAnIntegerMessage in an error box and returns nullopt,
// so that the calling handler simply stops.
std::optional<int> TextToInteger(QWidget* parent, const QString& text);

}  // namespace kelvo::ui
