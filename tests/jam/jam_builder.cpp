// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/jam/jam_builder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "pictures/jam_repaint.h"
#include "platform/byte_order.h"

namespace kelvo::testing {

namespace {

// Builds JAM files and bitmaps in memory for the tests. A JamLayout is turned by PlainJam into
// header, entry table, palettes, canvas and trailing bytes, in that order; JamFileBytes scrambles
// the result in place, and ReadJam hands such bytes to the reader. SampleTable is the fixed data
// behind SampleLayout and also serves tests as the expected values. The bitmap helpers start from
// a blank 256-wide image, paint rectangles into it, or rewrite it with a longer information
// header.
constexpr std::size_t V5HeaderSize = 124;
// A gap between the colour table and the pixels, as some programs leave.
constexpr std::size_t V5PixelGap = 6;

}  // namespace

// Palette offsets count from the start of the palette block, not of the file, and are the running
// sum of 4 x Q: 60 gives 240, then 88 adds 352 for 592. They are literals, so changing one Q means
// changing the offset of every later row.
const std::vector<SampleEntry>& SampleTable() {
    // X, Y, W, H, Q, texture id, bytes 0x14, 0x16, 0x17; palette offset.
    static const std::vector<SampleEntry> table = {
        {{0, 0, 256, 8, 60, 0x0A0, 0, 44, 79}, 0},
        {{0, 8, 256, 8, 88, 0x0A1, 0, 44, 81}, 240},
        {{0, 16, 256, 4, 102, 0x0A2, 0, 16, 77}, 592},
        {{0, 20, 128, 64, 32, 0x0A4, 0, 102, 101}, 1000},
        {{0, 84, 256, 8, 36, 0x0BC, 0, 27, 25}, 1128},
        {{0, 92, 256, 8, 69, 0x0BD, 0, 40, 77}, 1272},
        {{192, 20, 64, 32, 74, 0x0C2, 8, 255, 19}, 1548},
        {{128, 20, 64, 32, 74, 0x0C3, 8, 255, 19}, 1844},
        {{0, 100, 256, 4, 35, 0x0CE, 8, 1, 247}, 2140},
        {{0, 104, 256, 4, 35, 0x0CF, 8, 1, 247}, 2280},
        {{0, 108, 128, 16, 39, 0x0D0, 8, 1, 167}, 2420},
        {{128, 108, 128, 16, 39, 0x0D1, 8, 1, 167}, 2576},
        {{144, 52, 64, 16, 42, 0x0D2, 0, 57, 51}, 2732},
        {{128, 52, 16, 32, 36, 0x0D3, 0, 57, 51}, 2900},
        {{144, 68, 32, 16, 44, 0x0D4, 8, 0, 81}, 3044},
        {{176, 68, 32, 7, 11, 0x0D6, 0x108, 0, 167}, 3220},
        {{0, 124, 256, 8, 48, 0x018, 0, 30, 25}, 3264},
        {{0, 132, 256, 8, 34, 0x017, 0, 29, 27}, 3456},
        {{183, 68, 8, 8, 2, 0x0D7, 8, 0, 1}, 3592},
    };
    return table;
}

JamLayout SampleLayout() {
    JamLayout layout;
    // The lowest entry starts at row 132 and is 8 high, so it ends exactly at 140; fewer rows
    // would leave it past the canvas.
    layout.Rows = 140;
    for (const SampleEntry& e : SampleTable()) layout.Entries.push_back(e.Entry);
    return layout;
}

Bytes PlainJam(const JamLayout& layout) {
    using namespace pictures;
    std::size_t paletteBytes = 0;
    for (const EntryLayout& e : layout.Entries)
        paletteBytes += jam::PaletteQuarters * static_cast<std::size_t>(e.PaletteSize);
    const std::size_t tableEnd = jam::HeaderSize + layout.Entries.size() * jam::EntrySize;
    // The index of the first pixel below the last row equals the number of canvas bytes, 256 x 140
    // = 35840 for the sample.
    const std::size_t canvasBytes = CanvasIndex(0, layout.Rows);

    // Resizing fills with zeros, so header and record bytes that are not written below stay zero.
    Bytes plain(tableEnd);
    bytes::WriteLe16(plain, jam::EntryCount, static_cast<std::uint16_t>(layout.Entries.size()));
    bytes::WriteLe16(plain, jam::CanvasRows, static_cast<std::uint16_t>(layout.Rows));
    std::size_t paletteOffset = 0;
    for (std::size_t i = 0; i < layout.Entries.size(); ++i) {
        const EntryLayout& e = layout.Entries[i];
        const std::span<std::uint8_t> record =
            std::span(plain).subspan(jam::HeaderSize + i * jam::EntrySize, jam::EntrySize);
        record[jam::EntryX] = static_cast<std::uint8_t>(e.X);
        record[jam::EntryY] = static_cast<std::uint8_t>(e.Y);
        // Width needs 16 bits because a full-width entry is 256, one more than a byte holds; X and
        // Y are stored in one byte each.
        bytes::WriteLe16(record, jam::EntryWidth, static_cast<std::uint16_t>(e.Width));
        bytes::WriteLe16(record, jam::EntryHeight, static_cast<std::uint16_t>(e.Height));
        bytes::WriteLe16(record, 0x08, static_cast<std::uint16_t>(2814 + i));
        bytes::WriteLe16(record, 0x0A, 682);
        // Records the sum of the palettes before this one, so the first entry gets 0. The sum must
        // therefore grow only after this write.
        bytes::WriteLe16(record, 0x0C, static_cast<std::uint16_t>(paletteOffset));
        bytes::WriteLe16(record, jam::EntryPaletteSize, static_cast<std::uint16_t>(e.PaletteSize));
        bytes::WriteLe16(record, 0x12, e.TextureId);
        bytes::WriteLe16(record, 0x14, e.Flags);
        record[0x16] = e.Byte16;
        record[0x17] = e.Byte17;
        record[0x18] = static_cast<std::uint8_t>(i + 1);
        paletteOffset += jam::PaletteQuarters * static_cast<std::size_t>(e.PaletteSize);
    }

    Bytes palettes = layout.Palettes;
    if (palettes.empty()) {
        // Values run from 17 to 166 and then repeat, so they fit a byte and are never zero.
        for (std::size_t i = 0; i < paletteBytes; ++i)
            palettes.push_back(static_cast<std::uint8_t>(17 + i % 150));
    }
    // A supplied palette block of the wrong size fails the running test but does not stop the
    // build; the bytes are still appended as given.
    EXPECT_EQ(palettes.size(), paletteBytes) << "palette bytes of the layout";
    Bytes canvas = layout.Canvas;
    if (canvas.empty()) {
        // Values stay within 0 to 10. As 256 is not a multiple of 11, the next row starts at
        // another value: row 0 with 0, row 1 with 10.
        for (std::size_t i = 0; i < canvasBytes; ++i)
            canvas.push_back(static_cast<std::uint8_t>(i * 7 % 11));
    }
    EXPECT_EQ(canvas.size(), canvasBytes) << "canvas bytes of the layout";

    plain.insert(plain.end(), palettes.begin(), palettes.end());
    plain.insert(plain.end(), canvas.begin(), canvas.end());
    plain.insert(plain.end(), layout.Trailing.begin(), layout.Trailing.end());
    return plain;
}

Bytes JamFileBytes(const JamLayout& layout) {
    Bytes file = PlainJam(layout);
    pictures::ScrambleJam(file);
    return file;
}

pictures::JamFile ReadJam(const Bytes& file) {
    Result<pictures::JamFile> result = pictures::JamFile::Read(file);
    // Throwing ends the test with the reader's own reason, so callers can use the returned file
    // without checking. Tests that expect a refusal call JamFile::Read themselves.
    if (!result) throw std::runtime_error("JAM refused: " + result.Error().Text);
    return std::move(*result);
}

pictures::BmpImage ToolBitmap(int rows, std::uint8_t fill) {
    pictures::BmpImage bitmap =
        pictures::BmpImage::Blank({pictures::jam::CanvasWidth, rows}, pictures::JamBitmapColors());
    bitmap.FillPixels(fill);
    return bitmap;
}

void FillRect(pictures::BmpImage& bitmap, int x, int y, int width, int height, std::uint8_t value) {
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) bitmap.SetPixel({column, row}, value);
    }
}

Bytes WithV5Header(const pictures::BmpImage& bitmap, bool topDown) {
    using namespace pictures;
    const auto plain = bitmap.Bytes();
    // The headers with the information header widened to V5's size, the
    // colour table after it, then a gap before the pixels.
    const std::size_t tableAt = FileHeaderSize + V5HeaderSize;
    // Everything starts as 0xEE and is then overwritten except the gap, so pixels read straight
    // after the colour table would show up as 0xEE.
    Bytes file(tableAt + ColorTableSize + V5PixelGap, 0xEE);
    std::fill_n(file.begin(), tableAt, std::uint8_t{0});
    // Only the headers before the original colour table are copied; the rest of the widened header
    // keeps its zeros.
    std::copy_n(plain.begin(), ColorTableOffset, file.begin());
    std::copy_n(plain.begin() + ColorTableOffset, ColorTableSize, file.begin() + tableAt);
    // Must be taken before any row is appended, while the file still ends where the pixels begin.
    const std::size_t pixelOffset = file.size();
    for (int i = 0; i < bitmap.Height(); ++i) {
        // Without topDown the last row goes first: for a height of 8, i = 0 takes row 7.
        const auto row = bitmap.PaddedRow(topDown ? i : bitmap.Height() - 1 - i);
        file.insert(file.end(), row.begin(), row.end());
    }
    // These fields overwrite values copied from the shorter header, and the file size is final
    // only once all rows are in.
    bytes::WriteLe32(file, bmp::FileSize, static_cast<std::uint32_t>(file.size()));
    bytes::WriteLe32(file, bmp::PixelOffset, static_cast<std::uint32_t>(pixelOffset));
    bytes::WriteLe32(file, bmp::HeaderSize, static_cast<std::uint32_t>(V5HeaderSize));
    // A negative height marks a BMP as stored top row first; the cast keeps its two's complement
    // bits, so -8 becomes 0xFFFFFFF8.
    if (topDown) bytes::WriteLe32(file, bmp::Height, static_cast<std::uint32_t>(-bitmap.Height()));
    return file;
}

}  // namespace kelvo::testing
