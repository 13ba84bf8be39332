// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/jam_conversion.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <system_error>

#include "pictures/bmp_image.h"
#include "pictures/color_picture.h"
#include "pictures/jam_file.h"
#include "pictures/jam_repaint.h"
#include "platform/byte_order.h"
#include "platform/files.h"

namespace kelvo::pictures {

namespace {

// Far beyond any texture of the game (its tool takes JAM files of up to
// 256 KiB). A longer bitmap is read only this far, which leaves its pixels
// cut short and refused; a longer JAM file is refused as such.
constexpr std::size_t MaxBitmapBytes = std::size_t{16} << 20;
constexpr std::size_t MaxJamBytes = std::size_t{16} << 20;

// The same failure, its text said with more around it.
Error Reworded(const Error& error, std::string text) { return {error.Kind, std::move(text)}; }

Result<JamFile> LoadJam(const std::string& path) {
    // One byte more than we take, so that a longer file is told apart.
    const Result<files::Bytes> read = files::ReadFile(path, MaxJamBytes + 1);
    if (!read) return Reworded(read.Error(), "cannot read " + path + ": " + read.Error().Text);
    if (read->size() > MaxJamBytes) {
        return Error{ErrorKind::TooLarge,
                     path + " is longer than 16 MiB, far more than any JAM file"};
    }
    Result<JamFile> jam = JamFile::Read(*read);
    if (!jam) {
        return Reworded(jam.Error(),
                        path + " is not a JAM file that holds together: " + jam.Error().Text);
    }
    return jam;
}

// The game's tool never looks at the file size a bitmap states, and neither
// does the repaint, which reads the pixels by the other headers; a size
// stated too large must not refuse a bitmap whose pixels are all there.
void ForgetStatedFileSize(std::vector<std::uint8_t>& file) {
    if (file.size() < bmp::FileSize + 4) return;
    if (bytes::ReadLe32(file, bmp::FileSize) > file.size()) {
        bytes::WriteLe32(file, bmp::FileSize, static_cast<std::uint32_t>(file.size()));
    }
}

bool IsTrueColorBmp(std::span<const std::uint8_t> file) {
    if (file.size() < bmp::BitsPerPixel + 2 || file[0] != 'B' || file[1] != 'M') return false;
    const std::uint16_t bits = bytes::ReadLe16(file, bmp::BitsPerPixel);
    return bits == 24 || bits == 32;
}

// A picture as it was read: an 8-bit bitmap, or else one in true colour.
struct Picture {
    std::optional<BmpImage> Bitmap;
    std::optional<ColorPicture> Colors;
};

// What the file is, by its first bytes: PNG, a BMP of 24 or 32 bits, or
// else an 8-bit BMP (whose reader names what is wrong with anything else).
Result<Picture> LoadPicture(const std::string& path) {
    Result<files::Bytes> read = files::ReadFile(path, MaxBitmapBytes);
    if (!read) return Reworded(read.Error(), "cannot read " + path + ": " + read.Error().Text);
    if (LooksLikePng(*read) || IsTrueColorBmp(*read)) {
        Result<ColorPicture> colors =
            LooksLikePng(*read) ? ReadPng(*read) : ReadTrueColorBmp(*read);
        if (!colors) return Reworded(colors.Error(), path + " is " + colors.Error().Text);
        return Picture{std::nullopt, std::move(*colors)};
    }
    ForgetStatedFileSize(*read);
    Result<BmpImage> bitmap = BmpImage::Read(*read);
    if (!bitmap) {
        return Reworded(
            bitmap.Error(),
            path + " is neither a PNG file nor an uncompressed 8-, 24- or 32-bit bitmap: " +
                bitmap.Error().Text);
    }
    return Picture{std::move(*bitmap), std::nullopt};
}

bool EndsWithPng(const std::string& path) {
    if (path.size() < 4) return false;
    std::string end = path.substr(path.size() - 4);
    std::transform(end.begin(), end.end(), end.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return end == ".png";
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ignored;
    return std::filesystem::equivalent(a, b, ignored);
}

// The 8-bit bitmap to repaint from: the reduced one, with what was reduced.
struct Reduced {
    BmpImage Bitmap;
    std::vector<EntryReduction> Entries;
};

Result<Reduced> Reduce(const JamFile& jam, const ColorPicture& colors, const BmpImage* indexes,
                       const PictureOptions& options) {
    ReductionResult reduced = ReduceForJam(jam, colors, indexes, ReductionOptions{options.Dither});
    if (!reduced) return Error{ErrorKind::Failed, reduced.Error().Text};
    return Reduced{std::move(reduced->Bitmap), std::move(reduced->Reduced)};
}

// The repaint of the loaded JAM from the picture, every error said without
// what it leaves unchanged.
Result<RepaintPreview> Repaint(const JamFile& jam, const std::string& picturePath,
                               const std::string& jamPath, const PictureOptions& options) {
    Result<Picture> picture = LoadPicture(picturePath);
    if (!picture) return picture.Error();
    const std::string cannot = "cannot repaint " + jamPath + " from " + picturePath + ": ";
    const auto failed = [&](const Error& why, const std::string& more = {}) {
        return Reworded(why, cannot + why.Text + more);
    };

    if (picture->Bitmap) {
        Result<RepaintedJam> repaint = RepaintJam(jam, *picture->Bitmap);
        if (repaint) {
            std::vector<std::string> warnings;
            if (repaint->ColorTableDiffers) {
                warnings.push_back(
                    "the colour table of " + picturePath +
                    " is not the game's; its pixels were taken as the palette indexes they are");
            }
            return RepaintPreview{
                std::move(*picture->Bitmap), std::move(repaint->Jam), {}, std::move(warnings)};
        }
        // Too many colours in an entry is what a reduction helps with.
        if (!repaint.Is(ErrorKind::TooLarge)) return failed(repaint.Error());
        if (!options.Reduce) return failed(repaint.Error(), "; --reduce reduces its colours");
        picture->Colors = ColorsOf(*picture->Bitmap);
    }
    const BmpImage* indexes = picture->Bitmap ? &*picture->Bitmap : nullptr;
    Result<Reduced> reduced = Reduce(jam, *picture->Colors, indexes, options);
    if (!reduced) return failed(reduced.Error());
    Result<RepaintedJam> repaint = RepaintJam(jam, reduced->Bitmap);
    if (!repaint) return failed(repaint.Error());
    return RepaintPreview{
        std::move(reduced->Bitmap), std::move(repaint->Jam), std::move(reduced->Entries), {}};
}

}  // namespace

Result<RepaintPreview> PreviewRepaint(const std::string& picturePath, const std::string& jamPath,
                                      const PictureOptions& options) {
    Result<JamFile> jam = LoadJam(jamPath);
    if (!jam) return jam.Error();
    return Repaint(*jam, picturePath, jamPath, options);
}

Result<JamConversion> ConvertBitmapToJam(const std::string& picturePath, const std::string& jamPath,
                                         const PictureOptions& options) {
    Result<JamFile> jam = LoadJam(jamPath);
    if (!jam) return jam.Error();
    const std::string unchanged = "; " + jamPath + " is unchanged";
    const std::string& reducedPath = options.ReducedBitmapPath;
    if (!reducedPath.empty() &&
        (SameFile(reducedPath, jamPath) || SameFile(reducedPath, picturePath))) {
        return Error{ErrorKind::Failed, "the reduced bitmap to write, " + reducedPath +
                                            ", is the JAM file or the picture itself" + unchanged};
    }
    Result<RepaintPreview> repaint = Repaint(*jam, picturePath, jamPath, options);
    if (!repaint) return Reworded(repaint.Error(), repaint.Error().Text + unchanged);

    if (!reducedPath.empty()) {
        const Result<void> written =
            files::WriteFileAtomically(reducedPath, repaint->Source.Bytes());
        if (!written) {
            return Reworded(written.Error(), "cannot write " + reducedPath + ": " +
                                                 written.Error().Text + unchanged);
        }
    }
    const Result<void> written = files::WriteFileAtomically(jamPath, repaint->Jam.FileBytes());
    if (!written) {
        return Reworded(written.Error(),
                        "cannot write " + jamPath + ": " + written.Error().Text + unchanged);
    }
    return JamConversion{std::move(repaint->Warnings), std::move(repaint->Reductions)};
}

Result<JamConversion> ConvertJamToBitmap(const std::string& jamPath,
                                         const std::string& bitmapPath) {
    if (SameFile(jamPath, bitmapPath)) {
        return Error{ErrorKind::Failed, "the bitmap to make, " + bitmapPath +
                                            ", is the JAM file itself; nothing written"};
    }
    Result<JamFile> jam = LoadJam(jamPath);
    if (!jam) return jam.Error();

    const JamBitmap made = JamToBitmap(*jam);
    JamConversion result;
    if (made.ReplacedSlots > 0) {
        result.Warnings.push_back(
            std::to_string(made.ReplacedSlots) + " palette slots of " + jamPath +
            " name colours beyond the first 192; the nearest of those was used");
    }
    std::vector<std::uint8_t> png;
    if (EndsWithPng(bitmapPath)) {
        Result<std::vector<std::uint8_t>> encoded = WriteIndexedPng(made.Bitmap);
        if (!encoded) {
            return Reworded(encoded.Error(),
                            "cannot write " + bitmapPath + ": " + encoded.Error().Text);
        }
        png = std::move(*encoded);
    }
    const Result<void> written = files::WriteFileAtomically(
        bitmapPath, png.empty() ? made.Bitmap.Bytes() : std::span<const std::uint8_t>(png));
    if (!written) {
        return Reworded(written.Error(),
                        "cannot write " + bitmapPath + ": " + written.Error().Text);
    }
    return result;
}

Result<BmpImage> ReadJamPicture(const std::string& jamPath) {
    Result<JamFile> jam = LoadJam(jamPath);
    if (!jam) return jam.Error();
    return JamToBitmap(*jam).Bitmap;
}

}  // namespace kelvo::pictures
