#include "pictures/jam_conversion.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "pictures/bmp_image.h"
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
};

Loaded LoadJam(const std::string& path) {
    // One byte more than we take, so that a longer file is told apart.
    const Result<files::Bytes> read = files::ReadFile(path, MaxJamBytes + 1);
    if (!read)
        return {std::nullopt, std::nullopt, "cannot read " + path + ": " + read.Error().Text};
    if (read->size() > MaxJamBytes) {
        return {std::nullopt, std::nullopt,
                path + " is longer than 16 MiB, far more than any JAM file"};
    }
    JamReadResult jam = JamFile::Read(*read);
    if (!jam.Jam)
        return {std::nullopt, std::nullopt,
                path + " is not a JAM file that holds together: " + jam.Error};
    return {std::move(jam.Jam), std::nullopt, {}};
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

Loaded LoadBitmap(const std::string& path) {
    Result<files::Bytes> read = files::ReadFile(path, MaxBitmapBytes);
    if (!read)
        return {std::nullopt, std::nullopt, "cannot read " + path + ": " + read.Error().Text};
    ForgetStatedFileSize(*read);
    BmpReadResult bitmap = BmpImage::Read(*read);
    if (!bitmap.Image) {
        return {std::nullopt, std::nullopt,
                path + " is not an uncompressed 8-bit bitmap: " + BmpErrorText(bitmap.Error)};
    }
    return {std::nullopt, std::move(bitmap.Image), {}};
}

JamConversion Failure(std::string error) { return {false, std::move(error), {}}; }

}  // namespace

JamConversion ConvertBitmapToJam(const std::string& bitmapPath, const std::string& jamPath) {
    Loaded jam = LoadJam(jamPath);
    if (!jam.Jam) return Failure(jam.Error);
    const std::string unchanged = "; " + jamPath + " is unchanged";
    Loaded bitmap = LoadBitmap(bitmapPath);
    if (!bitmap.Bitmap) return Failure(bitmap.Error + unchanged);

    JamRepaintResult repaint = RepaintJam(*jam.Jam, *bitmap.Bitmap);
    if (!repaint.Jam) {
        return Failure("cannot repaint " + jamPath + " from " + bitmapPath + ": " + repaint.Error +
                       unchanged);
    }
    JamConversion result;
    if (repaint.ColorTableDiffers) {
        result.Warnings.push_back(
            "the colour table of " + bitmapPath +
            " is not the game's; its pixels were taken as the palette indexes they are");
    }
    const Result<void> written = files::WriteFileAtomically(jamPath, repaint.Jam->FileBytes());
    if (!written)
        return Failure("cannot write " + jamPath + ": " + written.Error().Text + unchanged);
    result.Ok = true;
    return result;
}

JamConversion ConvertJamToBitmap(const std::string& jamPath, const std::string& bitmapPath) {
    std::error_code ignored;
    if (std::filesystem::equivalent(jamPath, bitmapPath, ignored)) {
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
    const Result<void> written = files::WriteFileAtomically(bitmapPath, made.Bitmap.Bytes());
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
