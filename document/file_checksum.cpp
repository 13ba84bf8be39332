// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/file_checksum.h"

#include "platform/byte_order.h"

namespace kelvo {

namespace {
// Sums, reads back, compares and writes a four-byte trailer; the comparison and the store share
// one summing routine, so they cannot disagree about the covered bytes.
constexpr std::size_t TrailerSumAt = 0;  // from the trailer's start
constexpr std::size_t TrailerRotateAt = 2;
}  // namespace

Checksum FileChecksum(std::span<const std::uint8_t> data) {
    Checksum checksum;
    if (data.size() <= ChecksumTrailerSize) return checksum;
    for (const std::uint8_t b : data.first(data.size() - ChecksumTrailerSize)) {
        checksum.Sum = static_cast<std::uint16_t>(checksum.Sum + b);
        // The rotation makes this word depend on byte order, which the plain sum does not: 01 02
        // gives 8 + 2 = 10, 02 01 gives 16 + 1 = 17, and both sum to 3.
        const auto rotated =
            static_cast<std::uint16_t>((checksum.Rotate << 3) | (checksum.Rotate >> 13));
        checksum.Rotate = static_cast<std::uint16_t>(rotated + b);
    }
    return checksum;
}

Checksum StoredChecksum(std::span<const std::uint8_t> data) {
    if (data.size() < ChecksumTrailerSize) return {};
    const auto trailer = data.last(ChecksumTrailerSize);
    return {bytes::ReadLe16(trailer, TrailerSumAt), bytes::ReadLe16(trailer, TrailerRotateAt)};
}

bool ChecksumMatches(std::span<const std::uint8_t> data) {
    // Fewer than four bytes compare 0, 0 with 0, 0 and match; exactly four match only if they are
    // zero.
    return FileChecksum(data) == StoredChecksum(data);
}

void StoreChecksum(std::span<std::uint8_t> data) {
    if (data.size() <= ChecksumTrailerSize) return;
    const Checksum checksum = FileChecksum(data);
    const auto trailer = data.last(ChecksumTrailerSize);
    bytes::WriteLe16(trailer, TrailerSumAt, checksum.Sum);
    bytes::WriteLe16(trailer, TrailerRotateAt, checksum.Rotate);
}

}  // namespace kelvo
