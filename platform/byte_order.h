// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where multi-byte numbers meet raw bytes. Callers check the
// bounds of a whole record once; these helpers check each access again so
// that a wrong offset fails loudly in tests instead of reading past a buffer.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

namespace kelvo::bytes {

inline std::uint16_t ReadLe16(std::span<const std::uint8_t> data, std::size_t offset) {
    assert(offset + 2 <= data.size());
    return static_cast<std::uint16_t>(data[offset] | (data[offset + 1] << 8));
}

inline std::uint16_t ReadBe16(std::span<const std::uint8_t> data, std::size_t offset) {
    assert(offset + 2 <= data.size());
    return static_cast<std::uint16_t>((data[offset] << 8) | data[offset + 1]);
}

inline void WriteLe16(std::span<std::uint8_t> data, std::size_t offset, std::uint16_t value) {
    assert(offset + 2 <= data.size());
    data[offset] = static_cast<std::uint8_t>(value & 0xFFu);
    data[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

inline std::uint32_t ReadLe32(std::span<const std::uint8_t> data, std::size_t offset) {
    assert(offset + 4 <= data.size());
    return static_cast<std::uint32_t>(data[offset]) |
           (static_cast<std::uint32_t>(data[offset + 1]) << 8) |
           (static_cast<std::uint32_t>(data[offset + 2]) << 16) |
           (static_cast<std::uint32_t>(data[offset + 3]) << 24);
}

inline void WriteLe32(std::span<std::uint8_t> data, std::size_t offset, std::uint32_t value) {
    assert(offset + 4 <= data.size());
    for (std::size_t i = 0; i < 4; ++i) {
        data[offset + i] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFFu);
    }
}

inline std::uint64_t ReadLe64(std::span<const std::uint8_t> data, std::size_t offset) {
    assert(offset + 8 <= data.size());
    return static_cast<std::uint64_t>(ReadLe32(data, offset)) |
           (static_cast<std::uint64_t>(ReadLe32(data, offset + 4)) << 32);
}

inline void WriteLe64(std::span<std::uint8_t> data, std::size_t offset, std::uint64_t value) {
    assert(offset + 8 <= data.size());
    WriteLe32(data, offset, static_cast<std::uint32_t>(value & 0xFFFFFFFFu));
    WriteLe32(data, offset + 4, static_cast<std::uint32_t>(value >> 32));
}

}  // namespace kelvo::bytes
