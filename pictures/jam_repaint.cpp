#include "pictures/jam_repaint.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/byte_order.h"

namespace kelvo::pictures {

namespace {

// Where the tool's palette differs from the game palette.
constexpr std::pair<std::size_t, Rgb> ToolPaletteDifferences[] = {
    {0, 0x97AB7F},   {194, 0x1F3B17}, {220, 0x73771B},
    {239, 0x333323}, {244, 0xFFA707}, {245, 0xDB6B07},
};

constexpr int ShadeStep = 5;
constexpr std::size_t ValueCount = 256;
// The tool's inverse table has 256 slots, unused ones 0, built from the
// front: for value 0 the last unused slot wins.
constexpr std::uint8_t ZeroPosition = 255;

struct Channels {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
};

Channels Split(Rgb rgb) {
    return {static_cast<int>((rgb >> 16) & 0xFFu), static_cast<int>((rgb >> 8) & 0xFFu),
            static_cast<int>(rgb & 0xFFu)};
}

unsigned WholeSquareRoot(unsigned value) {
    auto root = static_cast<unsigned>(std::sqrt(static_cast<double>(value)));
    while (root * root > value) --root;
    while ((root + 1) * (root + 1) <= value) ++root;
    return root;
}

std::uint8_t Nearest(Channels color) {
    const auto& palette = JamToolPalette();
    std::size_t best = 0;
    unsigned bestDistance = ~0U;
    for (std::size_t candidate = 0; candidate < JamCandidates; ++candidate) {
        const Channels c = Split(palette[candidate]);
        const int dr = c.Red - color.Red;
        const int dg = c.Green - color.Green;
        const int db = c.Blue - color.Blue;
        const unsigned distance =
            WholeSquareRoot(static_cast<unsigned>(dr * dr + dg * dg + db * db));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return static_cast<std::uint8_t>(best);
}

using ShadeTable = std::array<std::array<std::uint8_t, jam::ShadeCount>, ValueCount>;

ShadeTable MakeShades() {
    ShadeTable table{};
    for (std::size_t base = 0; base < ValueCount; ++base) {
        const Channels color = Split(JamToolPalette()[base]);
        for (std::size_t n = 1; n <= jam::ShadeCount; ++n) {
            const int step = ShadeStep * static_cast<int>(n);
            const Channels darker{color.Red - step, color.Green - step, color.Blue - step};
            const bool fallsBack = darker.Red < 0 || darker.Green < 0 || darker.Blue < 0;
            table[base][n - 1] = fallsBack ? static_cast<std::uint8_t>(base) : Nearest(darker);
        }
    }
    return table;
}

// Calls visit(pixel) for every canvas byte of the entry's sub-image.
template <typename Canvas, typename Visit>
void ForEachPixel(Canvas& canvas, const JamEntry& entry, Visit visit) {
    for (int y = entry.Y; y < entry.Y + entry.Height; ++y) {
        for (int x = entry.X; x < entry.X + entry.Width; ++x) visit(canvas[CanvasIndex(x, y)]);
    }
}

std::vector<std::uint8_t> AscendingValues(std::span<const std::uint8_t> canvas,
                                          const JamEntry& entry) {
    std::array<bool, ValueCount> present{};
    ForEachPixel(canvas, entry, [&](std::uint8_t value) { present[value] = true; });
    std::vector<std::uint8_t> values;
    for (std::size_t value = 0; value < ValueCount; ++value) {
        if (present[value]) values.push_back(static_cast<std::uint8_t>(value));
    }
    return values;
}

std::string Number(std::size_t value) { return std::to_string(value); }

std::string TooManyColors(std::size_t number, const JamEntry& entry, std::size_t colors) {
    return "sub-image #" + Number(number) + " at (" + Number(static_cast<std::size_t>(entry.X)) +
           ", " + Number(static_cast<std::size_t>(entry.Y)) + ") has too many colours (" +
           Number(colors) + ") for its " + Number(entry.PaletteSize) + " palette slots";
}

// One entry of the repaint; an error text when its colours do not fit.
std::optional<std::string> RepaintEntry(JamFile& jam, std::size_t index) {
    const JamEntry& entry = jam.Entries()[index];
    const std::size_t slots = entry.PaletteSize;
    // Without slots an entry keeps the bitmap's own palette indexes: the
    // tool would write its colour list over the following palettes and the
    // canvas instead.
    if (slots == 0) return std::nullopt;

    const std::span<std::uint8_t> canvas = jam.Canvas();
    const std::vector<std::uint8_t> values = AscendingValues(canvas, entry);
    if (values.size() > slots) return TooManyColors(index + 1, entry, values.size());

    const std::span<std::uint8_t> palette = jam.Palette(index);
    std::fill(palette.begin(), palette.end(), std::uint8_t{0});
    std::copy(values.begin(), values.end(), palette.begin());

    std::array<std::uint8_t, ValueCount> position{};
    for (std::size_t i = 0; i < values.size(); ++i)
        position[values[i]] = static_cast<std::uint8_t>(i);
    if (values.size() < ValueCount) position[0] = ZeroPosition;
    ForEachPixel(canvas, entry, [&](std::uint8_t& pixel) { pixel = position[pixel]; });

    for (std::size_t slot = 0; slot < slots; ++slot) {
        for (std::size_t n = 1; n <= jam::ShadeCount; ++n)
            palette[n * slots + slot] = JamShade(palette[slot], n);
    }
    return std::nullopt;
}

bool HasToolColors(const BmpImage& bitmap) {
    if (bitmap.ColorCount() != PaletteEntries) return false;
    const ColorTable& expected = JamBitmapColors();
    for (std::size_t entry = 0; entry < PaletteEntries; ++entry) {
        const auto actual = bitmap.ColorEntry(entry);
        if (!std::equal(actual.begin(), actual.end(), expected.begin() + entry * ColorEntrySize))
            return false;
    }
    return true;
}

// The tool reads as many pixel bytes as the header states; a file that
// cannot supply them is refused, as it always was.
std::optional<std::string> StatedPixelsMissing(const BmpImage& bitmap) {
    const std::span<const std::uint8_t> file = bitmap.Bytes();
    const std::size_t stated = bytes::ReadLe32(file, bmp::ImageSize);
    const std::size_t offset = bytes::ReadLe32(file, bmp::PixelOffset);
    const std::size_t available = file.size() - std::min(offset, file.size());
    if (stated <= available) return std::nullopt;
    return "the bitmap says its pixels take " + Number(stated) + " bytes, but only " +
           Number(available) + " follow its headers";
}

ColorTable MakeTable(std::size_t ownEntries) {
    ColorTable table{};
    for (std::size_t entry = 0; entry < PaletteEntries; ++entry) {
        const Rgb rgb = JamToolPalette()[entry < ownEntries ? entry : 0];
        table[entry * ColorEntrySize] = static_cast<std::uint8_t>(rgb & 0xFFu);
        table[entry * ColorEntrySize + 1] = static_cast<std::uint8_t>((rgb >> 8) & 0xFFu);
        table[entry * ColorEntrySize + 2] = static_cast<std::uint8_t>((rgb >> 16) & 0xFFu);
    }
    return table;
}

// The tool writes its whole palette when the last entry it translated had
// no slots.
const ColorTable& FullToolColors() {
    static const ColorTable table = MakeTable(PaletteEntries);
    return table;
}

}  // namespace

const std::array<Rgb, PaletteEntries>& JamToolPalette() {
    static const std::array<Rgb, PaletteEntries> palette = [] {
        std::array<Rgb, PaletteEntries> p = GamePaletteRgb;
        for (const auto& [entry, rgb] : ToolPaletteDifferences) p[entry] = rgb;
        return p;
    }();
    return palette;
}

const ColorTable& JamBitmapColors() {
    static const ColorTable table = MakeTable(JamCandidates);
    return table;
}

std::uint8_t NearestJamColor(Rgb color) { return Nearest(Split(color)); }

std::uint8_t JamShade(std::uint8_t base, std::size_t darker) {
    static const ShadeTable shades = MakeShades();
    return shades.at(base).at(darker - 1);
}

JamRepaintResult RepaintJam(const JamFile& jam, const BmpImage& bitmap) {
    JamRepaintResult result;
    if (bitmap.Width() != jam::CanvasWidth || bitmap.Height() != jam.Rows()) {
        result.Error = "the bitmap is " + Number(static_cast<std::size_t>(bitmap.Width())) + " x " +
                       Number(static_cast<std::size_t>(bitmap.Height())) +
                       " pixels; this JAM file needs 256 x " +
                       Number(static_cast<std::size_t>(jam.Rows()));
        return result;
    }
    if (auto missing = StatedPixelsMissing(bitmap)) {
        result.Error = std::move(*missing);
        return result;
    }
    result.ColorTableDiffers = !HasToolColors(bitmap);

    JamFile repainted = jam;
    const std::span<std::uint8_t> canvas = repainted.Canvas();
    for (int y = 0; y < repainted.Rows(); ++y) {
        const auto row = bitmap.PaddedRow(y).first(jam::CanvasWidth);
        std::copy(row.begin(), row.end(),
                  canvas.begin() + static_cast<std::ptrdiff_t>(CanvasIndex(0, y)));
    }
    for (std::size_t index = 0; index < repainted.Entries().size(); ++index) {
        if (auto refusal = RepaintEntry(repainted, index)) {
            result.Error = std::move(*refusal);
            result.TooManyColors = true;
            return result;
        }
    }
    result.Jam = std::move(repainted);
    return result;
}

JamBitmap JamToBitmap(const JamFile& jam) {
    std::vector<std::uint8_t> canvas(jam.Canvas().begin(), jam.Canvas().end());
    std::vector<bool> covered(canvas.size(), false);
    std::size_t replaced = 0;
    for (std::size_t index = 0; index < jam.Entries().size(); ++index) {
        const JamEntry& entry = jam.Entries()[index];
        for (int y = entry.Y; y < entry.Y + entry.Height; ++y) {
            for (int x = entry.X; x < entry.X + entry.Width; ++x) covered[CanvasIndex(x, y)] = true;
        }
        if (entry.PaletteSize == 0) continue;

        const std::span<const std::uint8_t> slots = jam.Palette(index).first(entry.PaletteSize);
        std::array<std::uint8_t, ValueCount> color{};
        for (std::size_t slot = 0; slot < slots.size() && slot < ValueCount; ++slot) {
            const std::uint8_t paletteIndex = slots[slot];
            if (paletteIndex < JamCandidates) {
                color[slot] = paletteIndex;
            } else {
                color[slot] = NearestJamColor(JamToolPalette()[paletteIndex]);
                ++replaced;
            }
        }
        ForEachPixel(canvas, entry, [&](std::uint8_t& pixel) { pixel = color[pixel]; });
    }
    for (std::size_t i = 0; i < canvas.size(); ++i) {
        if (!covered[i]) canvas[i] = 0;
    }

    const bool lastWithoutSlots = jam.Entries().back().PaletteSize == 0;
    JamBitmap result{BmpImage::Blank({jam::CanvasWidth, jam.Rows()},
                                     lastWithoutSlots ? FullToolColors() : JamBitmapColors()),
                     replaced};
    for (int y = 0; y < jam.Rows(); ++y) {
        const auto from =
            std::span<const std::uint8_t>(canvas).subspan(CanvasIndex(0, y), jam::CanvasWidth);
        std::copy(from.begin(), from.end(), result.Bitmap.PaddedRow(y).begin());
    }
    return result;
}

}  // namespace kelvo::pictures
