// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Document texts are raw single bytes; the widgets show and take them as
// Windows-1252. The five bytes that code page leaves undefined (81, 8D, 8F,
// 90, 9D) map to the C1 controls of the same number, as Windows does, so
// that every byte survives a round trip through a widget.

#include <QString>
#include <QValidator>
#include <string>
#include <string_view>

namespace kelvo::ui {

QString FromWindows1252(std::string_view bytes);
// Characters outside the code page become '?'; the validator keeps them
// out of the edits, so this only guards against texts set by the program.
std::string ToWindows1252(const QString& text);
bool IsWindows1252(QChar c);
// The text without the characters the code page cannot hold.
QString KeepWindows1252(const QString& text);

// Refuses any input holding a character that Windows-1252 cannot hold.
class Windows1252Validator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

}  // namespace kelvo::ui
