// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows1252.h"

#include <algorithm>
#include <array>

namespace kelvo::text {

namespace {

// Bytes 0x80..0x9F; every other byte is the code point of its own value.
constexpr std::array<char32_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
constexpr char32_t RangeStart = 0x80;
// One past the last byte of the table, so a byte in the range less RangeStart gives an index from
// 0 to 31.
constexpr char32_t RangeEnd = 0xA0;

}  // namespace

char32_t CodePointOfWindows1252(std::uint8_t byte) {
    return byte >= RangeStart && byte < RangeEnd ? HighControlRange[byte - RangeStart]
                                                 : char32_t{byte};
}

std::optional<std::uint8_t> Windows1252OfCodePoint(char32_t codePoint) {
    // The table is searched first, so the five bytes that stand for themselves are found here too:
    // 0x20AC sits at index 0 and gives 0x80, 0x0081 at index 1 gives 0x81.
    const auto found = std::find(HighControlRange.begin(), HighControlRange.end(), codePoint);
    if (found != HighControlRange.end()) {
        return static_cast<std::uint8_t>(RangeStart +
                                         static_cast<char32_t>(found - HighControlRange.begin()));
    }
    // What the table lacks between 0x80 and 0x9F must not pass as its own value: U+0080 would
    // become byte 0x80, which reads back as U+20AC.
    if (codePoint < 0x100 && (codePoint < RangeStart || codePoint >= RangeEnd)) {
        return static_cast<std::uint8_t>(codePoint);
    }
    return std::nullopt;
}

}  // namespace kelvo::text
