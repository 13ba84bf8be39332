#include "ui/integer_text.h"

#include <charconv>
#include <limits>

#include "ui/interaction.h"

namespace kelvo::ui {

std::optional<int> ParseInteger(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::string_view digits = text.substr(pos);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    // Parsed as a wider magnitude so that the most negative int is accepted.
    long long magnitude = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<int> ParseInteger(const QString& text) {
    // Digits, blanks and signs are ASCII; any other character fails anyway.
    const std::string utf8 = text.toStdString();
    return ParseInteger(std::string_view(utf8));
}

QString NotAnIntegerMessage(const QString& text) {
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

std::optional<int> TextToInteger(QWidget* parent, const QString& text) {
    const std::optional<int> value = ParseInteger(text);
    if (!value) {
        CurrentInteraction().ShowError(parent, NotAnIntegerMessage(text));
    }
    return value;
}

}  // namespace kelvo::ui
