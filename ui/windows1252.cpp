// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows1252.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/windows1252.h"

namespace kelvo::ui {

namespace {

// The code page's table lives in the core; a QChar is one UTF-16 unit, and
// every character of the code page fits in one.
std::optional<std::uint8_t> ByteOf(QChar c) { return text::Windows1252OfCodePoint(c.unicode()); }

}  // namespace

QString FromWindows1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char raw : bytes) {
        text.append(QChar(
            static_cast<char16_t>(text::CodePointOfWindows1252(static_cast<std::uint8_t>(raw)))));
    }
    return text;
}

std::string ToWindows1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        bytes.push_back(static_cast<char>(ByteOf(c).value_or('?')));
    }
    return bytes;
}

bool IsWindows1252(QChar c) { return ByteOf(c).has_value(); }

QString KeepWindows1252(const QString& text) {
    QString kept;
    for (const QChar c : text) {
        if (IsWindows1252(c)) {
            kept.append(c);
        }
    }
    return kept;
}

QValidator::State Windows1252Validator::validate(QString& input, int& /*pos*/) const {
    return std::all_of(input.begin(), input.end(), IsWindows1252) ? Acceptable : Invalid;
}

}  // namespace kelvo::ui
