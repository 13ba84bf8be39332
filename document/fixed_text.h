// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two text forms the document stores: a zero-terminated text of fixed
// capacity and an 80-byte length-prefixed path. Both keep every byte of
// their field so that a binary settings file can copy them whole.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelvo {

// N bytes holding at most N - 1 characters and a zero. A field without any
// zero (only a file can produce one) reads as all N bytes.
template <std::size_t N>
struct ZText {
    static constexpr std::size_t Capacity = N - 1;
    std::array<std::uint8_t, N> Bytes{};

    std::string Text() const {
        const auto end = std::find(Bytes.begin(), Bytes.end(), std::uint8_t{0});
        return std::string(Bytes.begin(), end);
    }

    // Writes the characters (cut to the capacity) and one terminating zero;
    // the bytes after the terminator keep what they held.
    void SetText(std::string_view text) {
        const std::size_t count = std::min(text.size(), Capacity);
        std::copy_n(text.begin(), count, Bytes.begin());
        Bytes[count] = 0;
    }

    void Clear() { Bytes.fill(0); }

    friend bool operator==(const ZText&, const ZText&) = default;
};

// 80 bytes: the length (0..79) in byte 0, the characters after it.
struct PathText {
    static constexpr std::size_t Capacity = 79;
    std::array<std::uint8_t, Capacity + 1> Bytes{};

    std::uint8_t Length() const { return Bytes[0]; }
    void SetLength(std::uint8_t length) { Bytes[0] = length; }

    // The first min(length, 79) characters, cut at an earlier zero byte.
    std::string Text() const {
        const std::size_t count = std::min<std::size_t>(Bytes[0], Capacity);
        const auto begin = Bytes.begin() + 1;
        const auto end =
            std::find(begin, begin + static_cast<std::ptrdiff_t>(count), std::uint8_t{0});
        return std::string(begin, end);
    }

    // Sets the length and the characters (cut to 79); the bytes beyond the
    // new length keep what they held, as the length prefix makes them unused.
    void SetText(std::string_view text) {
        const std::size_t count = std::min(text.size(), Capacity);
        Bytes[0] = static_cast<std::uint8_t>(count);
        std::copy_n(text.begin(), count, Bytes.begin() + 1);
    }

    friend bool operator==(const PathText&, const PathText&) = default;
};

}  // namespace kelvo
