// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/text_encoding.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/windows1252.h"

namespace kelvo::formats {

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::array<std::uint8_t, 3> Utf8Mark = {0xEF, 0xBB, 0xBF};
constexpr std::array<std::uint8_t, 2> Utf16LeMark = {0xFF, 0xFE};
constexpr std::array<std::uint8_t, 2> Utf16BeMark = {0xFE, 0xFF};
constexpr char Unmappable = '?';

bool StartsWith(Bytes bytes, std::span<const std::uint8_t> mark) {
    return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
}

void AppendCodePoint(std::string& out, char32_t codePoint) {
    const std::optional<std::uint8_t> byte = text::Windows1252OfCodePoint(codePoint);
    out += byte ? static_cast<char>(*byte) : Unmappable;
}

// One UTF-8 sequence at the start of bytes: its code point and length, or
// nullopt (with the length 1 to skip) for a broken, overlong or surrogate one.
std::optional<char32_t> NextUtf8(Bytes bytes, std::size_t& length) {
    length = 1;
    const std::uint8_t lead = bytes[0];
    if (lead < 0x80) return lead;
    std::size_t count = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        count = 2, codePoint = lead & 0x1Fu, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        count = 3, codePoint = lead & 0x0Fu, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        count = 4, codePoint = lead & 0x07u, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (bytes.size() < count) return std::nullopt;
    for (std::size_t i = 1; i < count; ++i) {
        if ((bytes[i] & 0xC0) != 0x80) return std::nullopt;
        codePoint = (codePoint << 6) | (bytes[i] & 0x3Fu);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < smallest || codePoint > 0x10FFFF || surrogate) return std::nullopt;
    length = count;
    return codePoint;
}

std::string FromUtf8(Bytes bytes) {
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        // A run of plain ASCII goes over whole; it is most of any file.
        const auto plain = std::find_if(bytes.begin(), bytes.end(),
                                        [](std::uint8_t byte) { return byte >= 0x80; });
        out.append(bytes.begin(), plain);
        bytes = bytes.subspan(static_cast<std::size_t>(plain - bytes.begin()));
        if (bytes.empty()) break;
        std::size_t length = 1;
        const std::optional<char32_t> codePoint = NextUtf8(bytes, length);
        if (codePoint) {
            AppendCodePoint(out, *codePoint);
        } else {
            out += Unmappable;
        }
        bytes = bytes.subspan(length);
    }
    return out;
}

// Characters beyond the first plane come as surrogate pairs; none of them
// has a Windows-1252 form, so a pair is one '?', and so is a lone half.
std::string FromUtf16(Bytes bytes, bool bigEndian) {
    const auto unitAt = [&bytes, bigEndian](std::size_t i) {
        const auto first = static_cast<char32_t>(bytes[2 * i]);
        const auto second = static_cast<char32_t>(bytes[2 * i + 1]);
        return bigEndian ? (first << 8) | second : (second << 8) | first;
    };
    const auto isHigh = [](char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
    const auto isLow = [](char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
    const std::size_t units = bytes.size() / 2;
    std::string out;
    out.reserve(units + 1);
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t unit = unitAt(i);
        if (isHigh(unit) && i + 1 < units && isLow(unitAt(i + 1))) ++i;
        if (isHigh(unit) || isLow(unit)) {
            out += Unmappable;
        } else {
            AppendCodePoint(out, unit);
        }
    }
    if (bytes.size() % 2 != 0) out += Unmappable;  // half a character at the end
    return out;
}

}  // namespace

std::string SettingsTextOfFile(std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, Utf8Mark)) return WithLineFeeds(FromUtf8(bytes.subspan(Utf8Mark.size())));
    if (StartsWith(bytes, Utf16LeMark))
        return WithLineFeeds(FromUtf16(bytes.subspan(Utf16LeMark.size()), false));
    if (StartsWith(bytes, Utf16BeMark))
        return WithLineFeeds(FromUtf16(bytes.subspan(Utf16BeMark.size()), true));
    return WithLineFeeds(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Copied a line at a time: only the line ends need a look of their own.
std::string WithLineFeeds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t end; (end = text.find('\r', from)) != std::string_view::npos;) {
        out.append(text, from, end - from);
        out += '\n';
        from = end + 1;
        if (from < text.size() && text[from] == '\n') ++from;
    }
    out.append(text, from);
    return out;
}

}  // namespace kelvo::formats
