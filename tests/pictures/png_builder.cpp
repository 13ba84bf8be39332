// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/pictures/png_builder.h"

#include <zlib.h>

#include <stdexcept>

#include "platform/byte_order.h"

namespace kelvo::testing {

namespace {

// Builds PNG and BMP files in memory for the picture tests. TrueColorPng turns pixels into rows
// for MakePng, which writes the signature and then strings together chunks from PngChunk.
// TrueColorBmp works alone, sizing the whole file first and filling in fields at fixed offsets.
// PNG numbers are stored high byte first, so 0x01020304 goes out as 01 02 03 04, while the BMP
// fields are little-endian.
void PutBe32(PngBytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

// The length counts the data alone, but the checksum covers type and data, so those two are joined
// in body first. Empty data still gives a 12-byte chunk.
PngBytes PngChunk(const std::string& type, const PngBytes& data) {
    PngBytes chunk;
    PutBe32(chunk, static_cast<std::uint32_t>(data.size()));
    PngBytes body(type.begin(), type.end());
    body.insert(body.end(), data.begin(), data.end());
    chunk.insert(chunk.end(), body.begin(), body.end());
    PutBe32(chunk,
            static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
    return chunk;
}

PngBytes MakePng(const PngLayout& layout) {
    PngBytes file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PngBytes header;
    PutBe32(header, layout.Width);
    PutBe32(header, layout.Height);
    header.insert(header.end(), {layout.BitDepth, layout.ColorType, 0, 0, 0});
    const auto append = [&file](const PngBytes& chunk) {
        file.insert(file.end(), chunk.begin(), chunk.end());
    };
    // PNG wants IHDR first and PLTE before tRNS, with both ahead of IDAT, so the order of these
    // calls matters.
    append(PngChunk("IHDR", header));
    if (!layout.Palette.empty()) append(PngChunk("PLTE", layout.Palette));
    if (!layout.Transparency.empty()) append(PngChunk("tRNS", layout.Transparency));

    PngBytes raw;
    for (const PngBytes& row : layout.Rows) {
        raw.push_back(0);  // no filter
        raw.insert(raw.end(), row.begin(), row.end());
    }
    // size goes in as the room available and comes back as the bytes used; without the resize
    // below, IDAT would end in unused zeros.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    PngBytes packed(size);
    if (compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size())) != Z_OK)
        throw std::runtime_error("zlib refused the test picture");
    packed.resize(size);
    append(PngChunk("IDAT", packed));
    append(PngChunk("IEND", {}));
    return file;
}

PngBytes TrueColorPng(std::uint32_t width, std::uint32_t height,
                      const std::vector<std::uint32_t>& argb, bool withAlpha) {
    PngLayout layout{width, height, withAlpha ? png_type::Rgba : png_type::Rgb, 8, {}, {}, {}};
    for (std::uint32_t y = 0; y < height; ++y) {
        PngBytes row;
        for (std::uint32_t x = 0; x < width; ++x) {
            // at() throws when argb holds too few pixels.
            const std::uint32_t p = argb.at(static_cast<std::size_t>(y) * width + x);
            row.insert(row.end(),
                       {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                        static_cast<std::uint8_t>(p)});
            if (withAlpha) row.push_back(static_cast<std::uint8_t>(p >> 24));
        }
        layout.Rows.push_back(row);
    }
    return MakePng(layout);
}

// A 24- or 32-bit BMP of the given pixels (0xAARRGGBB, the top row first).
PngBytes TrueColorBmp(int width, int height, const std::vector<std::uint32_t>& pixels, int bits,
                      bool topDown, bool alphaMasks) {
    const std::size_t header = alphaMasks ? 124 : 40;
    const std::size_t perPixel = static_cast<std::size_t>(bits / 8);
    // Rows are padded to a multiple of four bytes: 3 pixels of 24 bits take 9 bytes and are stored
    // in 12.
    const std::size_t stride = (static_cast<std::size_t>(width) * perPixel + 3) / 4 * 4;
    const std::size_t offset = 14 + header + 2;  // two bytes of gap
    PngBytes file(offset + stride * static_cast<std::size_t>(height), 0);
    file[0] = 'B';
    file[1] = 'M';
    bytes::WriteLe32(file, 2, static_cast<std::uint32_t>(file.size()));
    bytes::WriteLe32(file, 10, static_cast<std::uint32_t>(offset));
    bytes::WriteLe32(file, 14, static_cast<std::uint32_t>(header));
    bytes::WriteLe32(file, 18, static_cast<std::uint32_t>(width));
    // A negative height marks rows stored top first.
    bytes::WriteLe32(file, 22, static_cast<std::uint32_t>(topDown ? -height : height));
    bytes::WriteLe16(file, 26, 1);
    bytes::WriteLe16(file, 28, static_cast<std::uint16_t>(bits));
    if (alphaMasks) {
        // Compression 3 selects bit fields, whose red, green, blue and alpha masks follow from
        // offset 54.
        bytes::WriteLe32(file, 30, 3);
        bytes::WriteLe32(file, 54, 0x00FF0000);
        bytes::WriteLe32(file, 58, 0x0000FF00);
        bytes::WriteLe32(file, 62, 0x000000FF);
        bytes::WriteLe32(file, 66, 0xFF000000);
    }
    for (int y = 0; y < height; ++y) {
        // Bottom-up files hold the last row first: with height 2, row 0 goes to stored row 1.
        const std::size_t stored = static_cast<std::size_t>(topDown ? y : height - 1 - y);
        for (int x = 0; x < width; ++x) {
            // pixels must hold width * height values, since this index is unchecked.
            const std::uint32_t p = pixels[static_cast<std::size_t>(y * width + x)];
            std::uint8_t* at =
                file.data() + offset + stored * stride + static_cast<std::size_t>(x) * perPixel;
            at[0] = static_cast<std::uint8_t>(p);
            at[1] = static_cast<std::uint8_t>(p >> 8);
            at[2] = static_cast<std::uint8_t>(p >> 16);
            if (perPixel == 4) at[3] = static_cast<std::uint8_t>(p >> 24);
        }
    }
    return file;
}

}  // namespace kelvo::testing
