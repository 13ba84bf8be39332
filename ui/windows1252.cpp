#include "ui/windows1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace kelvo::ui {

namespace {

// Bytes 0x80..0x9F; every other byte is the Unicode code point of its value.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
constexpr unsigned RangeStart = 0x80;
constexpr unsigned RangeEnd = 0xA0;

std::optional<std::uint8_t> ByteOf(QChar c) {
    const char16_t unit = c.unicode();
    const auto found = std::find(HighControlRange.begin(), HighControlRange.end(), unit);
    if (found != HighControlRange.end()) {
        return static_cast<std::uint8_t>(RangeStart + (found - HighControlRange.begin()));
    }
    if (unit < 0x100 && (unit < RangeStart || unit >= RangeEnd)) {
        return static_cast<std::uint8_t>(unit);
    }
    return std::nullopt;
}

}  // namespace

QString FromWindows1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char raw : bytes) {
        const auto byte = static_cast<std::uint8_t>(raw);
        const bool high = byte >= RangeStart && byte < RangeEnd;
        text.append(QChar(high ? HighControlRange[byte - RangeStart] : char16_t{byte}));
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
