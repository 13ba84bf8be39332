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

struct Loaded {
    std::optional<JamFile> Jam;
    std::optional<BmpImage> Bitmap;
    std::string Error;
    // A picture in true colour, when it was not an 8-bit bitmap.
    std::optional<ColorPicture> Colors;
};

Loaded LoadJam(const std::string& path) {
    // One byte more than we take, so that a longer file is told apart.
    const Result<files::Bytes> read = files::ReadFile(path, MaxJamBytes + 1);
    if (!read)
        return {std::nullopt, std::nullopt, "cannot read " + path + ": " + read.Error().Text, {}};
    if (read->size() > MaxJamBytes) {
        return {std::nullopt,
                std::nullopt,
                path + " is longer than 16 MiB, far more than any JAM file",
                {}};
    }
    Result<JamFile> jam = JamFile::Read(*read);
    if (!jam)
        return {std::nullopt,
                std::nullopt,
                path + " is not a JAM file that holds together: " + jam.Error().Text,
                {}};
    return {std::move(*jam), std::nullopt, {}, {}};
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

// What the file is, by its first bytes: PNG, a BMP of 24 or 32 bits, or
// else an 8-bit BMP (whose reader names what is wrong with anything else).
Loaded LoadPicture(const std::string& path) {
    Result<files::Bytes> read = files::ReadFile(path, MaxBitmapBytes);
    if (!read)
        return {std::nullopt, std::nullopt, "cannot read " + path + ": " + read.Error().Text, {}};
    if (LooksLikePng(*read) || IsTrueColorBmp(*read)) {
        ColorPictureResult picture = LooksLikePng(*read) ? ReadPng(*read) : ReadTrueColorBmp(*read);
        if (!picture.Picture)
            return {std::nullopt, std::nullopt, path + " is " + picture.Error, {}};
        return {std::nullopt, std::nullopt, {}, std::move(picture.Picture)};
    }
    ForgetStatedFileSize(*read);
    Result<BmpImage> bitmap = BmpImage::Read(*read);
    if (!bitmap) {
        return {std::nullopt,
                std::nullopt,
                path + " is neither a PNG file nor an uncompressed 8-, 24- or 32-bit bitmap: " +
                    bitmap.Error().Text,
                {}};
    }
    return {std::nullopt, std::move(*bitmap), {}, {}};
}

JamConversion Failure(std::string error) { return {false, std::move(error), {}, {}}; }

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
    std::optional<BmpImage> Bitmap;
    std::vector<EntryReduction> Entries;
    std::string Error;
};

Reduced Reduce(const JamFile& jam, const ColorPicture& colors, const BmpImage* indexes,
               const PictureOptions& options) {
    ReductionResult reduced = ReduceForJam(jam, colors, indexes, ReductionOptions{options.Dither});
    if (!reduced) return {std::nullopt, {}, reduced.Error().Text};
    return {std::move(reduced->Bitmap), std::move(reduced->Reduced), {}};
}

}  // namespace

namespace {

// The repaint of the loaded JAM from the picture, every error said without
// what it leaves unchanged.
RepaintPreview Repaint(const JamFile& jam, const std::string& picturePath,
                       const std::string& jamPath, const PictureOptions& options) {
    RepaintPreview result;
    Loaded picture = LoadPicture(picturePath);
    if (!picture.Bitmap && !picture.Colors) {
        result.Error = picture.Error;
        return result;
    }
    const std::string cannot = "cannot repaint " + jamPath + " from " + picturePath + ": ";
    const auto failed = [&](const std::string& why) {
        result.Error = cannot + why;
        return result;
    };

    std::optional<JamRepaintResult> repaint;
    if (picture.Bitmap) {
        repaint = RepaintJam(jam, *picture.Bitmap);
        if (!repaint->Jam && repaint->TooManyColors && !options.Reduce) {
            return failed(repaint->Error + "; --reduce reduces its colours");
        }
        if (!repaint->Jam && !repaint->TooManyColors) return failed(repaint->Error);
        if (repaint->Jam) {
            if (repaint->ColorTableDiffers) {
                result.Warnings.push_back(
                    "the colour table of " + picturePath +
                    " is not the game's; its pixels were taken as the palette indexes they are");
            }
            result.Source = std::move(picture.Bitmap);
        } else {
            Reduced reduced = Reduce(jam, ColorsOf(*picture.Bitmap), &*picture.Bitmap, options);
            if (!reduced.Bitmap) return failed(reduced.Error);
            result.Reductions = std::move(reduced.Entries);
            result.Source = std::move(reduced.Bitmap);
            repaint = RepaintJam(jam, *result.Source);
        }
    } else {
        Reduced reduced = Reduce(jam, *picture.Colors, nullptr, options);
        if (!reduced.Bitmap) return failed(reduced.Error);
        result.Reductions = std::move(reduced.Entries);
        result.Source = std::move(reduced.Bitmap);
        repaint = RepaintJam(jam, *result.Source);
    }
    if (!repaint->Jam) return failed(repaint->Error);
    result.Jam = std::move(repaint->Jam);
    return result;
}

}  // namespace

RepaintPreview PreviewRepaint(const std::string& picturePath, const std::string& jamPath,
                              const PictureOptions& options) {
    Loaded jam = LoadJam(jamPath);
    if (!jam.Jam) {
        RepaintPreview result;
        result.Error = jam.Error;
        return result;
    }
    return Repaint(*jam.Jam, picturePath, jamPath, options);
}

JamConversion ConvertBitmapToJam(const std::string& picturePath, const std::string& jamPath,
                                 const PictureOptions& options) {
    Loaded jam = LoadJam(jamPath);
    if (!jam.Jam) return Failure(jam.Error);
    const std::string unchanged = "; " + jamPath + " is unchanged";
    const std::string& reducedPath = options.ReducedBitmapPath;
    if (!reducedPath.empty() &&
        (SameFile(reducedPath, jamPath) || SameFile(reducedPath, picturePath))) {
        return Failure("the reduced bitmap to write, " + reducedPath +
                       ", is the JAM file or the picture itself" + unchanged);
    }
    RepaintPreview repaint = Repaint(*jam.Jam, picturePath, jamPath, options);
    if (!repaint.Jam) return Failure(repaint.Error + unchanged);

    if (!reducedPath.empty()) {
        const Result<void> written =
            files::WriteFileAtomically(reducedPath, repaint.Source->Bytes());
        if (!written)
            return Failure("cannot write " + reducedPath + ": " + written.Error().Text + unchanged);
    }
    const Result<void> written = files::WriteFileAtomically(jamPath, repaint.Jam->FileBytes());
    if (!written)
        return Failure("cannot write " + jamPath + ": " + written.Error().Text + unchanged);
    return {true, {}, std::move(repaint.Warnings), std::move(repaint.Reductions)};
}

JamConversion ConvertJamToBitmap(const std::string& jamPath, const std::string& bitmapPath) {
    if (SameFile(jamPath, bitmapPath)) {
        return Failure("the bitmap to make, " + bitmapPath +
                       ", is the JAM file itself; nothing written");
    }
    Loaded jam = LoadJam(jamPath);
    if (!jam.Jam) return Failure(jam.Error);

    const JamBitmap made = JamToBitmap(*jam.Jam);
    JamConversion result;
    if (made.ReplacedSlots > 0) {
        result.Warnings.push_back(
            std::to_string(made.ReplacedSlots) + " palette slots of " + jamPath +
            " name colours beyond the first 192; the nearest of those was used");
    }
    std::vector<std::uint8_t> png;
    if (EndsWithPng(bitmapPath)) {
        PngWriteResult encoded = WriteIndexedPng(made.Bitmap);
        if (encoded.Bytes.empty())
            return Failure("cannot write " + bitmapPath + ": " + encoded.Error);
        png = std::move(encoded.Bytes);
    }
    const Result<void> written = files::WriteFileAtomically(
        bitmapPath, png.empty() ? made.Bitmap.Bytes() : std::span<const std::uint8_t>(png));
    if (!written) return Failure("cannot write " + bitmapPath + ": " + written.Error().Text);
    result.Ok = true;
    return result;
}

JamPicture ReadJamPicture(const std::string& jamPath) {
    Loaded jam = LoadJam(jamPath);
    if (!jam.Jam) return {std::nullopt, jam.Error};
    return {JamToBitmap(*jam.Jam).Bitmap, {}};
}

}  // namespace kelvo::pictures
