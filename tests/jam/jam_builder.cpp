#include "tests/jam/jam_builder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "pictures/jam_repaint.h"
#include "platform/byte_order.h"

namespace kelvo::testing {

namespace {

constexpr std::size_t V5HeaderSize = 124;
// A gap between the colour table and the pixels, as some programs leave.
constexpr std::size_t V5PixelGap = 6;

}  // namespace

Bytes PlainJam(const JamSpec& spec) {
    using namespace pictures;
    std::size_t paletteBytes = 0;
    for (const EntrySpec& e : spec.Entries) paletteBytes += jam::PaletteQuarters * static_cast<std::size_t>(e.PaletteSize);
    const std::size_t tableEnd = jam::HeaderSize + spec.Entries.size() * jam::EntrySize;
    const std::size_t canvasBytes = CanvasIndex(0, spec.Rows);

    Bytes plain(tableEnd);
    bytes::WriteLe16(plain, jam::EntryCount, static_cast<std::uint16_t>(spec.Entries.size()));
    bytes::WriteLe16(plain, jam::CanvasRows, static_cast<std::uint16_t>(spec.Rows));
    std::size_t paletteOffset = 0;
    for (std::size_t i = 0; i < spec.Entries.size(); ++i) {
        const EntrySpec& e = spec.Entries[i];
        const std::span<std::uint8_t> record = std::span(plain).subspan(jam::HeaderSize + i * jam::EntrySize, jam::EntrySize);
        record[jam::EntryX] = static_cast<std::uint8_t>(e.X);
        record[jam::EntryY] = static_cast<std::uint8_t>(e.Y);
        bytes::WriteLe16(record, jam::EntryWidth, static_cast<std::uint16_t>(e.Width));
        bytes::WriteLe16(record, jam::EntryHeight, static_cast<std::uint16_t>(e.Height));
        bytes::WriteLe16(record, 0x08, static_cast<std::uint16_t>(2814 + i));
        bytes::WriteLe16(record, 0x0A, 682);
        bytes::WriteLe16(record, 0x0C, static_cast<std::uint16_t>(paletteOffset));
        bytes::WriteLe16(record, jam::EntryPaletteSize, static_cast<std::uint16_t>(e.PaletteSize));
        bytes::WriteLe16(record, 0x12, e.TextureId);
        bytes::WriteLe16(record, 0x14, e.Flags);
        record[0x16] = e.Byte16;
        record[0x17] = e.Byte17;
        record[0x18] = static_cast<std::uint8_t>(i + 1);
        paletteOffset += jam::PaletteQuarters * static_cast<std::size_t>(e.PaletteSize);
    }

    Bytes palettes = spec.Palettes;
    if (palettes.empty()) {
        for (std::size_t i = 0; i < paletteBytes; ++i) palettes.push_back(static_cast<std::uint8_t>(17 + i % 150));
    }
    EXPECT_EQ(palettes.size(), paletteBytes) << "palette bytes of the spec";
    Bytes canvas = spec.Canvas;
    if (canvas.empty()) {
        for (std::size_t i = 0; i < canvasBytes; ++i) canvas.push_back(static_cast<std::uint8_t>(i * 7 % 11));
    }
    EXPECT_EQ(canvas.size(), canvasBytes) << "canvas bytes of the spec";

    plain.insert(plain.end(), palettes.begin(), palettes.end());
    plain.insert(plain.end(), canvas.begin(), canvas.end());
    plain.insert(plain.end(), spec.Trailing.begin(), spec.Trailing.end());
    return plain;
}

Bytes JamFileBytes(const JamSpec& spec) {
    Bytes file = PlainJam(spec);
    pictures::ScrambleJam(file);
    return file;
}

pictures::JamFile ReadJam(const Bytes& file) {
    pictures::JamReadResult result = pictures::JamFile::Read(file);
    if (!result.Jam) throw std::runtime_error("JAM refused: " + result.Error);
    return std::move(*result.Jam);
}

pictures::BmpImage ToolBitmap(int rows, std::uint8_t fill) {
    pictures::BmpImage bitmap = pictures::BmpImage::Blank({pictures::jam::CanvasWidth, rows}, pictures::JamBitmapColors());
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
    Bytes file(plain.begin(), plain.begin() + ColorTableOffset);
    file.resize(FileHeaderSize + V5HeaderSize, 0);
    file.insert(file.end(), plain.begin() + ColorTableOffset, plain.begin() + PixelOffset);
    file.resize(file.size() + V5PixelGap, 0xEE);
    const std::size_t pixelOffset = file.size();
    for (int i = 0; i < bitmap.Height(); ++i) {
        const auto row = bitmap.PaddedRow(topDown ? i : bitmap.Height() - 1 - i);
        file.insert(file.end(), row.begin(), row.end());
    }
    bytes::WriteLe32(file, bmp::FileSize, static_cast<std::uint32_t>(file.size()));
    bytes::WriteLe32(file, bmp::PixelOffset, static_cast<std::uint32_t>(pixelOffset));
    bytes::WriteLe32(file, bmp::HeaderSize, static_cast<std::uint32_t>(V5HeaderSize));
    if (topDown) bytes::WriteLe32(file, bmp::Height, static_cast<std::uint32_t>(-bitmap.Height()));
    return file;
}

Bytes ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWholeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kelvo::testing
