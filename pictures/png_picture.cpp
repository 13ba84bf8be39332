// SPDX-License-Identifier: GPL-3.0-or-later
// PNG through libpng. Reading uses its full interface, for two reasons:
// the limits (size, chunk count and chunk memory) are set before a byte is
// taken and the size is checked after the header, before any pixel is
// unpacked; and the samples arrive as the file stores them, while the
// simplified interface would take 16-bit samples for linear light and
// change every colour of a 16-bit picture. Colours are taken as sRGB.
// Writing uses the simplified interface, which does what is needed.
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

#include "pictures/color_picture.h"

namespace kelvo::pictures {

namespace {

constexpr std::uint8_t PngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t BytesPerPixel = 4;  // red, green, blue, alpha

// Frees libpng's state on every way out.
struct ImageGuard {
    png_image* Image;
    ~ImageGuard() { png_image_free(Image); }
};

// Chunks beside the picture that a texture never needs many or large of.
constexpr png_uint_32 MaxChunks = 128;
constexpr png_alloc_size_t MaxChunkBytes = png_alloc_size_t{8} << 20;

// Everything that a jump out of libpng must find intact lives here, outside
// the frame that calls setjmp.
struct Decoding {
    std::span<const std::uint8_t> File;
    std::size_t Next = 0;
    std::string Error;
    std::string Outsized;
    ColorPicture Picture;
    std::vector<std::uint8_t> Samples;
    std::vector<png_bytep> Rows;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* decoding = static_cast<Decoding*>(png_get_io_ptr(png));
    if (decoding->File.size() - decoding->Next < count) png_error(png, "the file ends too early");
    std::memcpy(out, decoding->File.data() + decoding->Next, count);
    decoding->Next += count;
}

void OnError(png_structp png, png_const_charp message) {
    static_cast<Decoding*>(png_get_error_ptr(png))->Error = message;
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

png_uint_32 BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<png_uint_32>(bytes[at]) << 24 |
           static_cast<png_uint_32>(bytes[at + 1]) << 16 |
           static_cast<png_uint_32>(bytes[at + 2]) << 8 | bytes[at + 3];
}

// Every colour type and depth to 8-bit red, green, blue and alpha.
void AskForRgba(png_structp png, png_infop info) {
    const int colorType = png_get_color_type(png, info);
    png_set_scale_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS) != 0) png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && png_get_valid(png, info, PNG_INFO_tRNS) == 0)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

bool Outsized(Decoding& decoding, png_uint_32 width, png_uint_32 height) {
    if (width <= LargestPictureSide && height <= LargestPictureSide &&
        std::size_t{width} * height <= LargestPicturePixels) {
        return false;
    }
    decoding.Outsized = "a PNG picture of " + std::to_string(width) + " x " +
                        std::to_string(height) + " pixels, larger than any texture";
    return true;
}

// The whole read between one setjmp and libpng's jump back on an error;
// only the state in `decoding` is touched after it.
bool Decode(Decoding& decoding) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &decoding, OnError, OnWarning);
    if (png == nullptr) {
        decoding.Error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
        if (decoding.Error.empty()) decoding.Error = "out of memory";
        return false;
    }
    png_set_user_limits(png, LargestPictureSide, LargestPictureSide);
    png_set_chunk_cache_max(png, MaxChunks);
    png_set_chunk_malloc_max(png, MaxChunkBytes);
    png_set_read_fn(png, &decoding, ReadFromMemory);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (Outsized(decoding, width, height)) png_error(png, "outsized");
    AskForRgba(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{width} * BytesPerPixel)
        png_error(png, "an unexpected row size");

    decoding.Samples.resize(std::size_t{width} * height * BytesPerPixel);
    decoding.Rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        decoding.Rows[y] = decoding.Samples.data() + std::size_t{y} * width * BytesPerPixel;
    png_read_image(png, decoding.Rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);

    ColorPicture& picture = decoding.Picture;
    picture.Width = static_cast<int>(width);
    picture.Height = static_cast<int>(height);
    picture.Pixels.resize(std::size_t{width} * height);
    for (std::size_t i = 0; i < picture.Pixels.size(); ++i) {
        const std::uint8_t* p = decoding.Samples.data() + i * BytesPerPixel;
        picture.Pixels[i] = static_cast<Argb>(p[3]) << 24 | static_cast<Argb>(p[0]) << 16 |
                            static_cast<Argb>(p[1]) << 8 | p[2];
    }
    return true;
}

std::string LibraryReason(const png_image& image) {
    return std::string(image.message[0] != '\0' ? image.message : "the PNG library refused it");
}

}  // namespace

bool LooksLikePng(std::span<const std::uint8_t> file) {
    return file.size() >= sizeof PngSignature &&
           std::equal(std::begin(PngSignature), std::end(PngSignature), file.begin());
}

Result<ColorPicture> ReadPng(std::span<const std::uint8_t> file) {
    if (!LooksLikePng(file)) return Error{ErrorKind::NotRecognised, "not a PNG file"};
    // The header's own size first, so that an outsized picture is named as
    // such; libpng's limits, set to the same, refuse it again in any case.
    constexpr std::size_t IhdrType = 12, IhdrWidth = 16, IhdrHeight = 20;
    Decoding decoding;
    decoding.File = file;
    if (file.size() >= IhdrHeight + 4 && std::memcmp(file.data() + IhdrType, "IHDR", 4) == 0 &&
        Outsized(decoding, BigEndian32(file, IhdrWidth), BigEndian32(file, IhdrHeight))) {
        return Error{ErrorKind::TooLarge, decoding.Outsized};
    }
    if (!Decode(decoding)) {
        if (!decoding.Outsized.empty()) return Error{ErrorKind::TooLarge, decoding.Outsized};
        return Error{ErrorKind::Damaged, "a PNG file that cannot be read: " + decoding.Error};
    }
    return std::move(decoding.Picture);
}

Result<std::vector<std::uint8_t>> WriteIndexedPng(const BmpImage& bitmap) {
    std::vector<std::uint8_t> colormap(PaletteEntries * 3, 0);
    for (std::size_t entry = 0; entry < bitmap.ColorCount(); ++entry) {
        const auto bgr0 = bitmap.ColorEntry(entry);
        colormap[entry * 3] = bgr0[2];
        colormap[entry * 3 + 1] = bgr0[1];
        colormap[entry * 3 + 2] = bgr0[0];
    }
    std::vector<std::uint8_t> indexes;
    indexes.reserve(static_cast<std::size_t>(bitmap.Width()) *
                    static_cast<std::size_t>(bitmap.Height()));
    for (int y = 0; y < bitmap.Height(); ++y) {
        const auto row = bitmap.PaddedRow(y).first(static_cast<std::size_t>(bitmap.Width()));
        indexes.insert(indexes.end(), row.begin(), row.end());
    }

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.Width());
    image.height = static_cast<png_uint_32>(bitmap.Height());
    image.format = PNG_FORMAT_RGB_COLORMAP;
    // All 256 entries, so that the file is 8 bits a pixel whatever it uses.
    image.colormap_entries = PaletteEntries;
    const ImageGuard guard{&image};
    png_alloc_size_t size = 0;
    if (png_image_write_to_memory(&image, nullptr, &size, 0, indexes.data(), 0, colormap.data()) ==
        0) {
        return Error{ErrorKind::Failed, "cannot make the PNG file: " + LibraryReason(image)};
    }
    std::vector<std::uint8_t> bytes(size);
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, indexes.data(), 0,
                                  colormap.data()) == 0) {
        return Error{ErrorKind::Failed, "cannot make the PNG file: " + LibraryReason(image)};
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace kelvo::pictures
