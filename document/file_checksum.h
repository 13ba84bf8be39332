// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checksum the game keeps at the end of f1gstate.sav, which the old
// binary settings layout ends with too: a 16-bit byte sum and a 16-bit
// rotate-left-by-3-and-add word over everything but the last four bytes,
// stored there little-endian, sum first. It lives beside the options image,
// below both of the layers that check it.

#include <cstddef>
#include <cstdint>
#include <span>

namespace kelvo {

inline constexpr std::size_t ChecksumTrailerSize = 4;

struct Checksum {
    std::uint16_t Sum = 0;
    std::uint16_t Rotate = 0;
    friend bool operator==(const Checksum&, const Checksum&) = default;
};

// Over all but the last four bytes; a buffer shorter than 5 gives 0, 0.
Checksum FileChecksum(std::span<const std::uint8_t> data);
// The trailer words stored in the last four bytes; 0, 0 when there are
// fewer.
Checksum StoredChecksum(std::span<const std::uint8_t> data);
// Whether the trailer holds the checksum of the bytes before it.
bool ChecksumMatches(std::span<const std::uint8_t> data);
// Computes the checksum and stores it in the last four bytes; a buffer of
// four bytes or fewer is left alone.
void StoreChecksum(std::span<std::uint8_t> data);

}  // namespace kelvo
