// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small JAM files and bitmaps for the tests, laid out from the format's
// description and scrambled with the program's own writer.

#include <cstdint>
#include <string>
#include <vector>

#include "pictures/bmp_image.h"
#include "pictures/jam_file.h"
#include "tests/support/whole_file.h"

namespace kelvo::testing {

struct EntryLayout {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    int PaletteSize = 0;
    // Fields the converters must keep as they are.
    std::uint16_t TextureId = 0x213;
    std::uint16_t Flags = 0x108;
    std::uint8_t Byte16 = 44;
    std::uint8_t Byte17 = 79;
};

struct JamLayout {
    int Rows = 8;
    std::vector<EntryLayout> Entries;
    // Palette bytes and canvas pixels; each filled with a pattern when empty.
    Bytes Palettes;
    Bytes Canvas;
    Bytes Trailing;
};

// The sample game JAM of the format's description (pavsanma.jam): its 19
// entries, the palette offset each records, 140 rows; palettes and canvas
// left to the pattern.
struct SampleEntry {
    EntryLayout Entry;
    std::size_t PaletteOffset;
};
const std::vector<SampleEntry>& SampleTable();
JamLayout SampleLayout();

// The unscrambled file.
Bytes PlainJam(const JamLayout& layout);
// The file as it lies on disk.
Bytes JamFileBytes(const JamLayout& layout);
pictures::JamFile ReadJam(const Bytes& file);

// A 256-wide bitmap in the tool's layout and colours, every pixel `fill`.
pictures::BmpImage ToolBitmap(int rows, std::uint8_t fill = 0);
void FillRect(pictures::BmpImage& bitmap, int x, int y, int width, int height, std::uint8_t value);
// The same picture with a 124-byte information header, its pixels from an
// offset of their own and, if asked, stored top row first.
Bytes WithV5Header(const pictures::BmpImage& bitmap, bool topDown);

}  // namespace kelvo::testing
