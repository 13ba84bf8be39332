// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a PNG picture. A file the reader keeps must hold exactly its
// width times its height pixels within the size limits; a file it refuses
// must say why. A kept picture 256 pixels wide is then reduced for a JAM of
// two overlapping entries with slot counts taken from the input, and the
// repaint must take the bitmap that comes out, or the reduction must say
// why not.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "pictures/color_picture.h"
#include "pictures/color_reduction.h"
#include "pictures/jam_file.h"
#include "pictures/jam_repaint.h"
#include "platform/byte_order.h"

namespace {

using namespace kelvo::pictures;

std::vector<std::uint8_t> TwoEntryJam(int rows, std::uint16_t slots1, std::uint16_t slots2) {
    const std::size_t table = jam::HeaderSize + 2 * jam::EntrySize;
    std::vector<std::uint8_t> plain(
        table + jam::PaletteQuarters * (slots1 + slots2) + CanvasIndex(0, rows), 0);
    kelvo::bytes::WriteLe16(plain, jam::EntryCount, 2);
    kelvo::bytes::WriteLe16(plain, jam::CanvasRows, static_cast<std::uint16_t>(rows));
    const auto entry = [&](std::size_t i, int x, int y, int w, int h, std::uint16_t q) {
        const std::span<std::uint8_t> record =
            std::span(plain).subspan(jam::HeaderSize + i * jam::EntrySize, jam::EntrySize);
        record[jam::EntryX] = static_cast<std::uint8_t>(x);
        record[jam::EntryY] = static_cast<std::uint8_t>(y);
        kelvo::bytes::WriteLe16(record, jam::EntryWidth, static_cast<std::uint16_t>(w));
        kelvo::bytes::WriteLe16(record, jam::EntryHeight, static_cast<std::uint16_t>(h));
        kelvo::bytes::WriteLe16(record, jam::EntryPaletteSize, q);
    };
    entry(0, 0, 0, 200, rows, slots1);
    entry(1, 100, rows / 2, 156, rows - rows / 2, slots2);
    ScrambleJam(plain);
    return plain;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    const kelvo::Result<ColorPicture> result = ReadPng(input);
    if (!result) {
        if (result.Error().Text.empty()) std::abort();
        return 0;
    }
    const ColorPicture& picture = *result;
    if (picture.Width <= 0 || picture.Height <= 0 || picture.Width > LargestPictureSide ||
        picture.Height > LargestPictureSide ||
        picture.Pixels.size() !=
            static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height)) {
        std::abort();
    }
    if (picture.Width != jam::CanvasWidth || picture.Height > 64) return 0;

    const std::uint16_t slots1 = static_cast<std::uint16_t>(1 + input[size / 2] % 8);
    const std::uint16_t slots2 = static_cast<std::uint16_t>(input[size / 3] % 6);
    const kelvo::Result<JamFile> jam = JamFile::Read(TwoEntryJam(picture.Height, slots1, slots2));
    if (!jam) std::abort();
    const bool dither = (input[size - 1] & 1U) != 0;
    const ReductionResult reduced = ReduceForJam(*jam, picture, nullptr, {dither});
    if (!reduced) {
        if (reduced.Error().Text.empty()) std::abort();
        return 0;
    }
    if (!RepaintJam(*jam, reduced->Bitmap).Ok()) std::abort();
    return 0;
}
