// SPDX-License-Identifier: GPL-3.0-or-later
// 24- and 32-bit BMP files, read by their headers with every field that
// locates something checked against the file before a pixel is taken.
#include <algorithm>
#include <cstdlib>

#include "pictures/color_picture.h"
#include "platform/byte_order.h"

namespace kelvo::pictures {

namespace {

// Decodes uncompressed true-colour bitmaps into a ColorPicture and expands 8-bit ones into the
// same form. ReadTrueColorBmp settles the depth, size, masks and end of the headers first, then
// the pixel offset and stride, and allocates only once all rows are known to be present. ColorsOf
// starts from a BmpImage, whose layout is already established, so it has no refusals of its own.
constexpr std::uint32_t NoCompression = 0;
constexpr std::uint32_t BitFields = 3;
constexpr std::uint32_t KnownHeaderSizes[] = {40, 52, 56, 108, 124};
// With bit fields a 40-byte header is followed by its three masks; the
// longer headers hold them at the same offsets, the alpha mask after them
// from 56 bytes on.
constexpr std::size_t RedMask = 54;
constexpr std::size_t GreenMask = 58;
constexpr std::size_t BlueMask = 62;
constexpr std::size_t AlphaMask = 66;
constexpr std::size_t MasksAfterPlainHeader = 12;
constexpr std::uint32_t HeaderWithAlphaMask = 56;

// The default kind suits files of another format; callers pass Damaged where the file is cut
// short.
Error Refused(const std::string& why, ErrorKind kind = ErrorKind::NotRecognised) {
    return {kind, "not a bitmap that can be read: " + why};
}

// The 32-bit cast gives the sign, and the 64-bit result leaves room for std::abs and the product
// of the sides.
std::int64_t Signed32(std::span<const std::uint8_t> file, std::size_t at) {
    return static_cast<std::int32_t>(bytes::ReadLe32(file, at));
}

}  // namespace

Result<ColorPicture> ReadTrueColorBmp(std::span<const std::uint8_t> file) {
    if (file.size() < 2 || file[0] != 'B' || file[1] != 'M')
        return Refused("no \"BM\" at the start");
    if (file.size() < ColorTableOffset)
        return Refused("shorter than its headers", ErrorKind::Damaged);
    const std::uint32_t headerSize = bytes::ReadLe32(file, bmp::HeaderSize);
    if (std::find(std::begin(KnownHeaderSizes), std::end(KnownHeaderSizes), headerSize) ==
        std::end(KnownHeaderSizes)) {
        return Refused("an information header of an unknown size");
    }
    const std::uint16_t bits = bytes::ReadLe16(file, bmp::BitsPerPixel);
    if (bits != 24 && bits != 32) return Refused("not 24 or 32 bits a pixel");
    if (bytes::ReadLe16(file, bmp::Planes) != 1) return Refused("not one colour plane");
    const std::int64_t width = Signed32(file, bmp::Width);
    const std::int64_t height = Signed32(file, bmp::Height);
    // The side limits come first, so the product stays within 2^30. 4096 x 2048 is exactly the
    // 8388608 pixels allowed; 4096 x 2049 is refused.
    if (width <= 0 || height == 0 || width > LargestPictureSide ||
        std::abs(height) > LargestPictureSide ||
        static_cast<std::size_t>(width * std::abs(height)) > LargestPicturePixels) {
        return Refused("a width or height that no texture has");
    }

    const std::uint32_t compression = bytes::ReadLe32(file, bmp::Compression);
    std::size_t headersEnd = FileHeaderSize + headerSize;
    // Stays false for 32-bit files without masks, whose fourth byte is then ignored.
    bool withAlpha = false;
    // Bit fields at 24 bits miss this branch and are refused below as compressed.
    if (compression == BitFields && bits == 32) {
        if (headerSize == InfoHeaderSize) headersEnd += MasksAfterPlainHeader;
        // Must precede the mask reads: after a 40-byte header the masks take bytes 54 to 65,
        // beyond the 54 checked so far.
        if (file.size() < headersEnd)
            return Refused("shorter than its headers", ErrorKind::Damaged);
        // These masks put blue, green, red in that order in the file, the order the pixel loop
        // assumes for both depths.
        if (bytes::ReadLe32(file, RedMask) != 0x00FF0000u ||
            bytes::ReadLe32(file, GreenMask) != 0x0000FF00u ||
            bytes::ReadLe32(file, BlueMask) != 0x000000FFu) {
            return Refused("colour masks other than one byte each for red, green and blue");
        }
        // A 52-byte header ends at 66, just where the alpha mask would start, so reading it there
        // would take bytes that are not header.
        if (headerSize >= HeaderWithAlphaMask) {
            const std::uint32_t alpha = bytes::ReadLe32(file, AlphaMask);
            if (alpha != 0 && alpha != 0xFF000000u)
                return Refused("an alpha mask other than the top byte");
            withAlpha = alpha != 0;
        }
    } else if (compression != NoCompression) {
        return Refused("compressed pixels");
    }
    if (file.size() < headersEnd) return Refused("shorter than its headers", ErrorKind::Damaged);

    const std::size_t pixelOffset = bytes::ReadLe32(file, bmp::PixelOffset);
    if (pixelOffset < headersEnd) return Refused("pixels said to start inside the headers");
    const std::size_t bytesPerPixel = bits / 8U;
    // Five pixels at 24 bits take 15 bytes, padded to 16; at 32 bits a row needs no padding.
    const std::size_t stride = (static_cast<std::size_t>(width) * bytesPerPixel + 3U) / 4U * 4U;
    const std::size_t rows = static_cast<std::size_t>(std::abs(height));
    // Dividing avoids a product that could overflow, and the stride is at least 4. With 100 bytes
    // left and a stride of 16, only 6 whole rows are present.
    if (pixelOffset > file.size() || (file.size() - pixelOffset) / stride < rows)
        return Refused("shorter than its pixels need", ErrorKind::Damaged);

    ColorPicture picture;
    picture.Width = static_cast<int>(width);
    picture.Height = static_cast<int>(rows);
    picture.Pixels.resize(static_cast<std::size_t>(width) * rows);
    for (std::size_t y = 0; y < rows; ++y) {
        // A negative height means the top row is stored first; otherwise, of 3 rows, y 0 is stored
        // row 2.
        const std::size_t stored = height < 0 ? y : rows - 1 - y;
        const std::uint8_t* row = file.data() + pixelOffset + stored * stride;
        for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) {
            const std::uint8_t* p = row + x * bytesPerPixel;
            // withAlpha is set only for 32 bits, so p[3] is never read from a 3-byte pixel.
            const Argb alpha = withAlpha ? static_cast<Argb>(p[3]) << 24 : Opaque;
            // Bytes 10, 20, 30 (hex) without alpha become 0xFF302010.
            picture.Pixels[y * static_cast<std::size_t>(width) + x] =
                alpha | static_cast<Argb>(p[2]) << 16 | static_cast<Argb>(p[1]) << 8 | p[0];
        }
    }
    return picture;
}

ColorPicture ColorsOf(const BmpImage& bitmap) {
    ColorPicture picture;
    picture.Width = bitmap.Width();
    picture.Height = bitmap.Height();
    picture.Pixels.reserve(static_cast<std::size_t>(bitmap.Width()) *
                           static_cast<std::size_t>(bitmap.Height()));
    // Appending row by row from the top gives the order that ColorPicture::At computes with.
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const std::uint8_t index = bitmap.PixelAt({x, y});
            Argb color = Opaque;
            // ColorEntry requires an entry below ColorCount, yet a file with 16 colours may hold
            // pixel 200; that one keeps plain opaque black.
            if (index < bitmap.ColorCount()) {
                const auto bgr0 = bitmap.ColorEntry(index);
                // The entry's fourth byte is left out, so it cannot disturb the alpha.
                color |=
                    static_cast<Argb>(bgr0[2]) << 16 | static_cast<Argb>(bgr0[1]) << 8 | bgr0[0];
            }
            picture.Pixels.push_back(color);
        }
    }
    return picture;
}

}  // namespace kelvo::pictures
