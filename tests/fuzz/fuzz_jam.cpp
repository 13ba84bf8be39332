// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a JAM file and as a bitmap to repaint one from. A JAM the
// reader keeps must give back its bytes unchanged, make a bitmap, and take
// that bitmap back with its length, table and trailing bytes kept; a bitmap
// the BMP reader keeps must repaint a JAM of its height or be refused with a
// reason. Nothing may touch a byte outside its buffer.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "pictures/bmp_image.h"
#include "pictures/jam_file.h"
#include "pictures/jam_repaint.h"
#include "platform/byte_order.h"

namespace {

using namespace kelvo::pictures;

void Check(bool condition) {
    if (!condition) std::abort();
}

// The repaint must change nothing but palettes and canvas.
void CheckRepaint(const JamFile& jam, const BmpImage& bitmap) {
    const kelvo::Result<RepaintedJam> result = RepaintJam(jam, bitmap);
    if (!result) {
        Check(!result.Error().Text.empty());
        return;
    }
    const auto before = jam.PlainBytes();
    const auto after = result->Jam.PlainBytes();
    Check(before.size() == after.size());
    const std::size_t tableEnd = jam::HeaderSize + jam.Entries().size() * jam::EntrySize;
    Check(std::equal(before.begin(), before.begin() + tableEnd, after.begin()));
    const std::size_t canvasEnd =
        static_cast<std::size_t>(jam.Canvas().data() - before.data()) + jam.Canvas().size();
    Check(std::equal(before.begin() + canvasEnd, before.end(), after.begin() + canvasEnd));
    Check(result->Jam.FileBytes().size() == before.size());
}

// A JAM of two overlapping entries and one without slots over a canvas of
// the given rows.
JamFile JamOfRows(int rows) {
    const int entries[][5] = {{0, 0, 256, 1, 40}, {10, 0, 20, rows, 3}, {200, 0, 56, rows, 0}};
    std::vector<std::uint8_t> plain(jam::HeaderSize + std::size(entries) * jam::EntrySize);
    kelvo::bytes::WriteLe16(plain, jam::EntryCount, static_cast<std::uint16_t>(std::size(entries)));
    kelvo::bytes::WriteLe16(plain, jam::CanvasRows, static_cast<std::uint16_t>(rows));
    std::size_t paletteBytes = 0;
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        const std::span<std::uint8_t> record =
            std::span(plain).subspan(jam::HeaderSize + i * jam::EntrySize);
        record[jam::EntryX] = static_cast<std::uint8_t>(entries[i][0]);
        record[jam::EntryY] = static_cast<std::uint8_t>(entries[i][1]);
        kelvo::bytes::WriteLe16(record, jam::EntryWidth, static_cast<std::uint16_t>(entries[i][2]));
        kelvo::bytes::WriteLe16(record, jam::EntryHeight,
                                static_cast<std::uint16_t>(entries[i][3]));
        kelvo::bytes::WriteLe16(record, jam::EntryPaletteSize,
                                static_cast<std::uint16_t>(entries[i][4]));
        paletteBytes += jam::PaletteQuarters * static_cast<std::size_t>(entries[i][4]);
    }
    plain.resize(plain.size() + paletteBytes + CanvasIndex(0, rows), 0);
    ScrambleJam(plain);
    kelvo::Result<JamFile> read = JamFile::Read(plain);
    Check(read.Ok());
    return std::move(*read);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);

    const kelvo::Result<JamFile> read = JamFile::Read(input);
    if (read) {
        const JamFile& jam = *read;
        const std::vector<std::uint8_t> file = jam.FileBytes();
        Check(std::equal(input.begin(), input.end(), file.begin(), file.end()));
        for (const JamEntry& entry : jam.Entries()) {
            Check(entry.X + entry.Width <= jam::CanvasWidth &&
                  entry.Y + entry.Height <= jam.Rows());
        }
        const JamBitmap made = JamToBitmap(jam);
        Check(made.Bitmap.Width() == jam::CanvasWidth && made.Bitmap.Height() == jam.Rows());
        CheckRepaint(jam, made.Bitmap);
    } else {
        Check(!read.Error().Text.empty());
    }

    const kelvo::Result<BmpImage> bitmap = BmpImage::Read(input);
    // Rows the largest JAM file can hold.
    constexpr int MostRows = 1000;
    if (bitmap && bitmap->Height() <= MostRows) {
        CheckRepaint(JamOfRows(bitmap->Height()), *bitmap);
    }
    return 0;
}
