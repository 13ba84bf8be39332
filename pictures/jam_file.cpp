// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/jam_file.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/byte_order.h"

namespace kelvo::pictures {

namespace {

constexpr std::size_t WordSize = 4;
// The key is multiplied by this after each word, so it depends on the word's position alone and
// not on the data.
constexpr std::uint32_t KeyFactor = 5;

std::string Number(std::size_t value) { return std::to_string(value); }

// Read uses this at three stages, each naming the parts whose end it has just worked out.
std::string TooShort(std::size_t needed, std::size_t size, const std::string& what) {
    return "the file is " + Number(size) + " bytes long, but its " + what + " need " +
           Number(needed) + " bytes";
}

// Takes the bytes of one table record. PaletteOffset is not read from it; Read works that out by
// adding up the palettes before it.
JamEntry ReadEntry(std::span<const std::uint8_t> record) {
    JamEntry entry;
    entry.X = record[jam::EntryX];
    entry.Y = record[jam::EntryY];
    entry.Width = bytes::ReadLe16(record, jam::EntryWidth);
    entry.Height = bytes::ReadLe16(record, jam::EntryHeight);
    entry.PaletteSize = bytes::ReadLe16(record, jam::EntryPaletteSize);
    return entry;
}

std::string Place(std::size_t number, const JamEntry& entry) {
    return "sub-image #" + Number(number) + " at (" + Number(static_cast<std::size_t>(entry.X)) +
           ", " + Number(static_cast<std::size_t>(entry.Y)) + ")";
}

}  // namespace

// XOR with the same keys undoes itself, so this one function both unscrambles in Read and
// scrambles in FileBytes. The span must start at the first byte of the file, or the keys fall on
// the wrong words.
void ScrambleJam(std::span<std::uint8_t> bytes) {
    std::uint32_t key = jam::FirstKey;
    const std::size_t words = bytes.size() / WordSize;
    // Every byte of the file passes here twice in a repaint; a whole word at
    // a time where the machine keeps words as the file does, which the
    // compiler does not find by itself in the byte-wise form.
    for (std::size_t word = 0; word < words; ++word) {
        const std::size_t at = word * WordSize;
        if constexpr (std::endian::native == std::endian::little) {
            std::uint32_t value = 0;
            // Copied with memcpy because the bytes need not be aligned for a 32-bit read.
            std::memcpy(&value, bytes.data() + at, WordSize);
            value ^= key;
            std::memcpy(bytes.data() + at, &value, WordSize);
        } else {
            bytes::WriteLe32(bytes, at, bytes::ReadLe32(bytes, at) ^ key);
        }
        // Unsigned overflow is intended: the key simply wraps modulo 2^32.
        key *= KeyFactor;
    }
    // Of one to three bytes left over, only the first is changed, by the key's low byte: in 10
    // bytes, byte 8 is altered and byte 9 stays as it is.
    if (bytes.size() % WordSize != 0)
        bytes[words * WordSize] ^= static_cast<std::uint8_t>(key & 0xFFu);
}

// Each size is tested before the fields behind it are read: first the header, then the table,
// whose length depends on the count, then the palettes and canvas, whose length depends on the
// table.
Result<JamFile> JamFile::Read(std::span<const std::uint8_t> file) {
    // A file cut short is damaged; one whose fields do not fit together is
    // not a JAM file at all.
    const auto cut = [](std::string reason) {
        return Error{ErrorKind::Damaged, std::move(reason)};
    };
    const auto fail = [](std::string reason) {
        return Error{ErrorKind::NotRecognised, std::move(reason)};
    };
    if (file.size() < jam::HeaderSize)
        return cut(TooShort(jam::HeaderSize, file.size(), "header and entries"));

    JamFile jam;
    jam.plain_.assign(file.begin(), file.end());
    ScrambleJam(jam.plain_);
    // This view points into jam.plain_, which must not be resized while it is in use.
    const std::span<const std::uint8_t> plain(jam.plain_);

    const std::size_t count = bytes::ReadLe16(plain, jam::EntryCount);
    if (count < jam::MinEntries || count > jam::MaxEntries) {
        return fail("it says it holds " + Number(count) + " sub-images; a JAM file holds 1 to 256");
    }
    jam.rows_ = bytes::ReadLe16(plain, jam::CanvasRows);
    if (jam.rows_ == 0) return fail("its canvas has no rows");
    if (jam.rows_ > jam::MaxRows) {
        return fail("its canvas has " + Number(static_cast<std::size_t>(jam.rows_)) +
                    " rows; a bitmap holds at most " + Number(jam::MaxRows));
    }

    const std::size_t tableEnd = jam::HeaderSize + count * jam::EntrySize;
    if (plain.size() < tableEnd) return cut(TooShort(tableEnd, plain.size(), "header and entries"));

    // The palettes follow one another in table order; the offset field of
    // the record is not what the game's tool goes by, so neither do we.
    std::size_t paletteOffset = tableEnd;
    for (std::size_t i = 0; i < count; ++i) {
        JamEntry entry =
            ReadEntry(plain.subspan(jam::HeaderSize + i * jam::EntrySize, jam::EntrySize));
        // An entry may end exactly on the edge: X 200 with width 56 passes, width 57 is refused.
        // Code that walks an entry's pixels on the canvas can rely on this.
        if (entry.X + entry.Width > jam::CanvasWidth || entry.Y + entry.Height > jam.rows_) {
            return fail(Place(i + 1, entry) + ", " + Number(static_cast<std::size_t>(entry.Width)) +
                        " x " + Number(static_cast<std::size_t>(entry.Height)) +
                        ", runs past the canvas of 256 x " +
                        Number(static_cast<std::size_t>(jam.rows_)));
        }
        entry.PaletteOffset = paletteOffset;
        // An entry without palette slots takes no bytes, so the next one gets the same offset. The
        // offsets are not tested here; the canvas lies behind the palettes, so the last size test
        // covers them too.
        paletteOffset += jam::PaletteQuarters * entry.PaletteSize;
        jam.entries_.push_back(entry);
    }
    jam.canvasOffset_ = paletteOffset;
    // The index of the first pixel after the last row is also the canvas's length in bytes.
    const std::size_t canvasEnd = paletteOffset + CanvasIndex(0, jam.rows_);
    // A longer file is accepted, and its extra bytes stay in plain_ and are written out again.
    if (plain.size() < canvasEnd)
        return cut(TooShort(canvasEnd, plain.size(), "entries, palettes and canvas"));
    return jam;
}

std::vector<std::uint8_t> JamFile::FileBytes() const {
    // A copy is scrambled, so plain_ stays readable and the call can be repeated; with nothing
    // changed the result is the file as it was read.
    std::vector<std::uint8_t> file = plain_;
    ScrambleJam(file);
    return file;
}

// Entries count from 0 here, though the messages count from 1, and at() throws for a number out of
// range. The span is a view into plain_: what is written through it goes into FileBytes, and it
// must not outlive this object.
std::span<std::uint8_t> JamFile::Palette(std::size_t entry) {
    const JamEntry& e = entries_.at(entry);
    return std::span<std::uint8_t>(plain_).subspan(e.PaletteOffset,
                                                   jam::PaletteQuarters * e.PaletteSize);
}

std::span<const std::uint8_t> JamFile::Palette(std::size_t entry) const {
    const JamEntry& e = entries_.at(entry);
    return std::span<const std::uint8_t>(plain_).subspan(e.PaletteOffset,
                                                         jam::PaletteQuarters * e.PaletteSize);
}

// Also a view into plain_, whose bounds Read has already proved; it covers the canvas rows and
// leaves out bytes that follow them.
std::span<std::uint8_t> JamFile::Canvas() {
    return std::span<std::uint8_t>(plain_).subspan(canvasOffset_, CanvasIndex(0, rows_));
}

std::span<const std::uint8_t> JamFile::Canvas() const {
    return std::span<const std::uint8_t>(plain_).subspan(canvasOffset_, CanvasIndex(0, rows_));
}

}  // namespace kelvo::pictures
