// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's JAM texture files. On disk a JAM is one block scrambled word by
// word with a key stream; unscrambled it holds a header (number of entries,
// rows of the canvas), a table of 32-byte entry records, one palette per
// entry and a canvas 256 pixels wide. Nothing in the file records where the
// palettes or the canvas begin: both follow from the table.
//
// JamFile::Read checks every field that locates something against the
// file's size before it keeps the bytes, so every access afterwards stays
// inside them. The file is kept whole, unknown fields and any bytes after
// the canvas included, and FileBytes() gives it back scrambled with only
// what was changed through the accessors different.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/result.h"

namespace kelvo::pictures {

namespace jam {
// Header.
inline constexpr std::size_t EntryCount = 0;
inline constexpr std::size_t CanvasRows = 2;
inline constexpr std::size_t HeaderSize = 4;
// Entry record, from its first byte.
inline constexpr std::size_t EntrySize = 32;
inline constexpr std::size_t EntryX = 0x00;            // u8
inline constexpr std::size_t EntryY = 0x01;            // u8
inline constexpr std::size_t EntryWidth = 0x04;        // u16
inline constexpr std::size_t EntryHeight = 0x06;       // u16
inline constexpr std::size_t EntryPaletteSize = 0x10;  // u16, colour slots
// A palette of Q slots: the slots' game-palette indexes, then three darker
// shades of each, every quarter Q bytes long.
inline constexpr std::size_t PaletteQuarters = 4;
inline constexpr std::size_t ShadeCount = PaletteQuarters - 1;
inline constexpr int CanvasWidth = 256;

inline constexpr std::size_t MinEntries = 1;
inline constexpr std::size_t MaxEntries = 256;
// The most rows a bitmap of the BMP reader may have; a taller canvas could
// be neither painted from a bitmap nor shown as one.
inline constexpr int MaxRows = 1 << 15;

inline constexpr std::uint32_t FirstKey = 0xB082F165;
}  // namespace jam

// Scrambles plain bytes or unscrambles a file's bytes, in place (the same
// operation does both): each 32-bit little-endian word is exclusive-ored with
// a key that starts at jam::FirstKey and is multiplied by 5 for every word;
// of 1 to 3 leftover bytes only the first is exclusive-ored, with the low
// byte of the next key.
void ScrambleJam(std::span<std::uint8_t> bytes);

struct JamEntry {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    std::size_t PaletteSize = 0;    // Q, the number of colour slots
    std::size_t PaletteOffset = 0;  // of its 4 × Q bytes in the unscrambled file
    friend bool operator==(const JamEntry&, const JamEntry&) = default;
};

class JamFile {
public:
    // Keeps the file when its layout holds together: 1 to 256 entries, the
    // file long enough for the header, the table, the palettes and the
    // canvas, every sub-image inside the canvas and a canvas of 1 to
    // jam::MaxRows rows. The game's tool also refuses files above 256 KiB and files it
    // has no record of; those limits are not the file's, so they are not
    // kept here.
    static Result<JamFile> Read(std::span<const std::uint8_t> file);

    // The whole file as it goes to disk: scrambled, as long as it was read.
    std::vector<std::uint8_t> FileBytes() const;
    // The whole file unscrambled.
    std::span<const std::uint8_t> PlainBytes() const { return plain_; }

    const std::vector<JamEntry>& Entries() const { return entries_; }
    int Rows() const { return rows_; }

    // The 4 × Q bytes of an entry's palette (entry below Entries().size()).
    std::span<std::uint8_t> Palette(std::size_t entry);
    std::span<const std::uint8_t> Palette(std::size_t entry) const;
    // 256 × Rows() pixels, the top row first.
    std::span<std::uint8_t> Canvas();
    std::span<const std::uint8_t> Canvas() const;

    friend bool operator==(const JamFile&, const JamFile&) = default;

private:
    JamFile() = default;

    std::vector<std::uint8_t> plain_;
    std::vector<JamEntry> entries_;
    int rows_ = 0;
    std::size_t canvasOffset_ = 0;
};

// Offset of pixel (x, y) of the canvas.
constexpr std::size_t CanvasIndex(int x, int y) {
    return static_cast<std::size_t>(y) * jam::CanvasWidth + static_cast<std::size_t>(x);
}

}  // namespace kelvo::pictures
