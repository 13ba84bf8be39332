// SPDX-License-Identifier: GPL-3.0-or-later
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

// A byte has 256 possible values, so an array of this size can be indexed by a pixel or a palette
// index without a range check.
constexpr std::size_t ValueCount = 256;
// The tool's inverse table has 256 slots, unused ones 0, built from the
// front: for value 0 the last unused slot wins.
constexpr std::uint8_t ZeroPosition = 255;

// The channels are signed so that Nearest can subtract one colour from another and get a negative
// difference.
struct Channels {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
};

// Takes the channels out of 0xRRGGBB from the top byte down: 0x97AB7F gives red 151, green 171 and
// blue 127.
Channels Split(Rgb rgb) {
    return {static_cast<int>((rgb >> 16) & 0xFFu), static_cast<int>((rgb >> 8) & 0xFFu),
            static_cast<int>(rgb & 0xFFu)};
}

// The square root cut to a whole number: 8 gives 2 and 9 gives 3. The floating-point root is only
// a first guess, and the two loops move it down or up until root² <= value < (root + 1)², so
// rounding in std::sqrt cannot shift the result by one. The largest value Nearest passes is 3 ×
// 255² = 195075, far from where the products would overflow.
unsigned WholeSquareRoot(unsigned value) {
    auto root = static_cast<unsigned>(std::sqrt(static_cast<double>(value)));
    while (root * root > value) --root;
    while ((root + 1) * (root + 1) <= value) ++root;
    return root;
}

// A linear search over the first JamCandidates entries of the tool's palette. The starting
// distance is the largest unsigned value, so candidate 0 is accepted at once and a result exists
// for any colour.
std::uint8_t Nearest(Channels color) {
    const auto& palette = JamToolPalette();
    std::size_t best = 0;
    unsigned bestDistance = ~0U;
    for (std::size_t candidate = 0; candidate < JamCandidates; ++candidate) {
        const Channels c = Split(palette[candidate]);
        const int dr = c.Red - color.Red;
        const int dg = c.Green - color.Green;
        const int db = c.Blue - color.Blue;
        // The cut to a whole number is part of the result, not a shortcut: squared distances of 4
        // and 8 both become 2 and so tie. Comparing the squares instead would choose other indexes
        // and no longer agree with the Shades table.
        const unsigned distance =
            WholeSquareRoot(static_cast<unsigned>(dr * dr + dg * dg + db * db));
        // The comparison is strict so that on a tie the candidate found first, the one with the
        // lower index, stays.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return static_cast<std::uint8_t>(best);
}

// Shades 1, 2 and 3 of every palette index, as NearestJamColor finds them
// for the colour darkened by 5 on every channel for each shade (the index
// itself where a channel would go below 0). Written out rather than searched
// for in every process, where the 768 searches took longer than the rest of
// a conversion's own work; the JAM tests search them again and compare.
using ShadeTable = std::array<std::array<std::uint8_t, jam::ShadeCount>, ValueCount>;
// The row is the palette index, the column the shade less one. Index 3 is the grey 35, which
// darkens to 30, 25 and 20; the nearest greys are 27, 27 and 19, hence {2, 2, 1}. Index 50 has
// blue 7: shade 1 still leaves 2 and finds index 49, but shades 2 and 3 would fall below 0 and
// keep 50. A change to the tool's palette, JamCandidates or the distance makes this table out of
// date.
constexpr ShadeTable Shades = {
    {{0, 95, 95},     {1, 1, 1},       {1, 1, 1},       {2, 2, 1},       {3, 3, 2},
     {4, 4, 3},       {5, 5, 4},       {6, 6, 5},       {7, 7, 6},       {8, 8, 7},
     {9, 9, 8},       {10, 10, 9},     {11, 11, 10},    {12, 12, 11},    {13, 13, 12},
     {14, 14, 13},    {15, 15, 14},    {16, 16, 15},    {191, 17, 16},   {18, 18, 17},
     {19, 18, 191},   {20, 19, 19},    {21, 21, 20},    {22, 22, 21},    {23, 23, 22},
     {24, 24, 23},    {25, 25, 24},    {26, 26, 25},    {27, 27, 26},    {28, 28, 27},
     {29, 29, 28},    {30, 30, 29},    {32, 32, 32},    {33, 32, 33},    {33, 33, 33},
     {34, 33, 33},    {35, 35, 35},    {36, 36, 35},    {37, 37, 36},    {38, 38, 37},
     {39, 39, 38},    {40, 40, 39},    {41, 41, 40},    {42, 42, 41},    {43, 43, 42},
     {44, 44, 43},    {45, 45, 44},    {47, 46, 45},    {48, 48, 48},    {49, 49, 49},
     {49, 50, 50},    {50, 51, 51},    {51, 52, 52},    {52, 53, 53},    {53, 54, 54},
     {54, 55, 55},    {55, 56, 56},    {56, 57, 57},    {57, 58, 58},    {58, 59, 59},
     {59, 60, 60},    {60, 61, 61},    {61, 62, 62},    {62, 63, 63},    {32, 32, 32},
     {33, 32, 32},    {65, 33, 33},    {66, 34, 33},    {67, 67, 66},    {68, 67, 67},
     {69, 68, 68},    {70, 69, 68},    {71, 71, 70},    {72, 72, 71},    {73, 73, 72},
     {74, 74, 73},    {75, 75, 74},    {76, 76, 75},    {78, 77, 76},    {78, 78, 77},
     {80, 79, 78},    {81, 80, 80},    {81, 81, 80},    {83, 82, 81},    {84, 84, 166},
     {84, 84, 167},   {85, 84, 84},    {86, 85, 176},   {87, 86, 85},    {88, 87, 86},
     {89, 88, 87},    {90, 89, 88},    {91, 90, 89},    {92, 91, 90},    {93, 92, 179},
     {94, 93, 92},    {95, 94, 93},    {96, 95, 94},    {97, 96, 95},    {98, 97, 96},
     {99, 98, 97},    {100, 99, 98},   {101, 100, 100}, {102, 101, 100}, {104, 104, 104},
     {104, 104, 104}, {105, 104, 104}, {106, 105, 104}, {107, 106, 105}, {108, 107, 106},
     {109, 108, 107}, {110, 109, 108}, {111, 110, 109}, {112, 111, 110}, {113, 112, 111},
     {114, 113, 112}, {115, 114, 113}, {116, 116, 114}, {117, 116, 116}, {118, 117, 117},
     {119, 119, 118}, {120, 119, 119}, {121, 121, 120}, {122, 122, 121}, {124, 124, 155},
     {124, 124, 124}, {125, 124, 124}, {126, 125, 124}, {127, 126, 125}, {128, 126, 125},
     {129, 128, 127}, {130, 129, 128}, {131, 130, 129}, {132, 131, 130}, {133, 132, 131},
     {134, 133, 132}, {135, 134, 132}, {136, 135, 134}, {137, 136, 135}, {138, 137, 136},
     {139, 138, 137}, {140, 139, 138}, {141, 140, 139}, {142, 141, 140}, {144, 144, 144},
     {144, 144, 144}, {145, 144, 144}, {146, 145, 145}, {147, 146, 146}, {148, 147, 147},
     {149, 148, 148}, {150, 149, 148}, {151, 151, 150}, {152, 152, 151}, {153, 153, 152},
     {154, 154, 153}, {155, 155, 154}, {156, 156, 155}, {158, 157, 156}, {158, 158, 157},
     {160, 159, 158}, {161, 160, 160}, {161, 161, 160}, {135, 162, 161}, {164, 164, 2},
     {164, 164, 164}, {165, 165, 164}, {166, 166, 165}, {167, 167, 166}, {168, 168, 167},
     {169, 169, 168}, {170, 170, 169}, {171, 171, 170}, {172, 172, 171}, {173, 173, 172},
     {174, 174, 173}, {84, 84, 6},     {86, 85, 84},    {88, 87, 86},    {90, 90, 89},
     {93, 92, 91},    {95, 94, 180},   {97, 97, 181},   {100, 182, 182}, {102, 183, 183},
     {185, 184, 184}, {186, 14, 13},   {186, 14, 14},   {187, 186, 14},  {188, 187, 15},
     {189, 16, 15},   {17, 16, 16},    {191, 17, 16},   {18, 17, 189},   {164, 2, 1},
     {164, 164, 164}, {164, 164, 164}, {164, 164, 164}, {165, 164, 164}, {165, 165, 164},
     {104, 165, 165}, {104, 166, 165}, {104, 104, 166}, {105, 104, 104}, {107, 105, 104},
     {107, 107, 105}, {110, 108, 107}, {110, 110, 108}, {112, 111, 110}, {114, 112, 112},
     {116, 114, 13},  {117, 116, 14},  {118, 187, 186}, {191, 189, 188}, {166, 214, 214},
     {166, 215, 215}, {166, 166, 216}, {167, 166, 166}, {168, 168, 166}, {169, 168, 168},
     {170, 169, 168}, {48, 170, 169},  {170, 170, 170}, {48, 48, 170},   {172, 171, 170},
     {172, 171, 171}, {172, 172, 171}, {173, 172, 172}, {174, 174, 172}, {174, 174, 174},
     {175, 174, 174}, {0, 175, 174},   {0, 0, 115},     {0, 0, 0},       {149, 147, 147},
     {125, 125, 124}, {93, 92, 91},    {92, 173, 172},  {171, 171, 170}, {4, 3, 2},
     {240, 240, 240}, {241, 241, 241}, {242, 242, 242}, {243, 243, 243}, {59, 244, 244},
     {52, 245, 245},  {246, 246, 246}, {247, 247, 247}, {248, 248, 248}, {249, 249, 249},
     {250, 250, 250}, {251, 251, 251}, {252, 252, 252}, {253, 253, 253}, {254, 254, 254},
     {30, 30, 29}}};

// Calls visit(pixel) for every canvas byte of the entry's sub-image.
template <typename Canvas, typename Visit>
void ForEachPixel(Canvas& canvas, const JamEntry& entry, Visit visit) {
    // Goes row by row without bounds checks, relying on JamFile::Read having accepted only
    // sub-images inside the canvas. The pixel is passed on as a reference, so a visitor taking one
    // can rewrite the canvas in place.
    for (int y = entry.Y; y < entry.Y + entry.Height; ++y) {
        for (int x = entry.X; x < entry.X + entry.Width; ++x) visit(canvas[CanvasIndex(x, y)]);
    }
}

// Marks the values that occur and then collects the marks in order, which gives a sorted list
// without duplicates, at most 256 long. A sub-image without pixels gives an empty list.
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

// The number is the one shown to the user, counted from 1; RepaintEntry passes its index plus one.
std::string TooManyColors(std::size_t number, const JamEntry& entry, std::size_t colors) {
    return "sub-image #" + Number(number) + " at (" + Number(static_cast<std::size_t>(entry.X)) +
           ", " + Number(static_cast<std::size_t>(entry.Y)) + ") has too many colours (" +
           Number(colors) + ") for its " + Number(entry.PaletteSize) + " palette slots";
}

// One entry of the repaint; an error text when its colours do not fit.
std::optional<std::string> RepaintEntry(JamFile& jam, std::size_t index) {
    // The reference stays good throughout, because only palette and canvas bytes are written below
    // and the entry list is left alone.
    const JamEntry& entry = jam.Entries()[index];
    const std::size_t slots = entry.PaletteSize;
    // Without slots an entry keeps the bitmap's own palette indexes: the
    // tool would write its colour list over the following palettes and the
    // canvas instead.
    if (slots == 0) return std::nullopt;

    const std::span<std::uint8_t> canvas = jam.Canvas();
    const std::vector<std::uint8_t> values = AscendingValues(canvas, entry);
    // Checked before the first write for this entry, since the copy into the palette below would
    // otherwise run past the slots. Entries handled earlier have been rewritten by then, so the
    // caller has to drop the whole JamFile on a refusal.
    if (values.size() > slots) return TooManyColors(index + 1, entry, values.size());

    const std::span<std::uint8_t> palette = jam.Palette(index);
    // Clears all four quarters, so that slots beyond the values found hold index 0 and not a
    // colour of the former picture.
    std::fill(palette.begin(), palette.end(), std::uint8_t{0});
    std::copy(values.begin(), values.end(), palette.begin());

    // The inverse of the list: values 0, 5 and 9 give position[5] = 1 and position[9] = 2, while
    // position[0] is replaced below.
    std::array<std::uint8_t, ValueCount> position{};
    for (std::size_t i = 0; i < values.size(); ++i)
        position[values[i]] = static_cast<std::uint8_t>(i);
    // Has to come after the loop, which may have set position[0] to 0. JamToBitmap still turns a
    // 255 back into 0, because slot 255 either does not exist or was cleared above. With all 256
    // values present, position 255 belongs to value 255 and 0 keeps position 0.
    if (values.size() < ValueCount) position[0] = ZeroPosition;
    // The values are replaced in the shared canvas, so a later entry that overlaps this one
    // collects these positions and not the bitmap's pixels.
    ForEachPixel(canvas, entry, [&](std::uint8_t& pixel) { pixel = position[pixel]; });

    // Quarter n begins at n × slots: with 16 slots, slot 3 has its shades at 19, 35 and 51. Only
    // the first quarter is read and only the other three are written. Unused slots take part too,
    // and their index 0 gets the shades 0, 95 and 95.
    for (std::size_t slot = 0; slot < slots; ++slot) {
        for (std::size_t n = 1; n <= jam::ShadeCount; ++n)
            palette[n * slots + slot] = JamShade(palette[slot], n);
    }
    return std::nullopt;
}

// The count is compared first, so a bitmap with a shorter colour table counts as different and no
// entry it lacks is asked for.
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
    // Works on the raw header fields, both unsigned 32-bit numbers. A stated size of 0 passes, as
    // nothing is then claimed.
    const std::span<const std::uint8_t> file = bitmap.Bytes();
    const std::size_t stated = bytes::ReadLe32(file, bmp::ImageSize);
    const std::size_t offset = bytes::ReadLe32(file, bmp::PixelOffset);
    // The offset is limited to the file's size so that the subtraction cannot wrap round to a huge
    // number. A file of 66000 bytes with its pixels at 1078 has 64922 available, too few for a
    // stated 65536.
    const std::size_t available = file.size() - std::min(offset, file.size());
    if (stated <= available) return std::nullopt;
    return "the bitmap says its pixels take " + Number(stated) + " bytes, but only " +
           Number(available) + " follow its headers";
}

// Entries from ownEntries on repeat the colour of entry 0. The bytes go in as blue, green, red, so
// 0x97AB7F is stored as 7F AB 97, and the fourth byte stays 0 from the initialisation.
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

// Built on the first call from a copy, so GamePaletteRgb itself keeps its own six colours for its
// other users.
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

// The shades 1 to 3 are columns 0 to 2. A darker of 0 wraps round in the subtraction and, like one
// above 3, makes at() throw std::out_of_range.
std::uint8_t JamShade(std::uint8_t base, std::size_t darker) {
    return Shades.at(base).at(darker - 1);
}

// Both checks of the bitmap come before any work, and the painting is done on a copy, so an error
// leaves the caller's JAM as it was.
Result<RepaintedJam> RepaintJam(const JamFile& jam, const BmpImage& bitmap) {
    // Equal dimensions are what lets the loop below copy row for row without further checks.
    if (bitmap.Width() != jam::CanvasWidth || bitmap.Height() != jam.Rows()) {
        return Error{ErrorKind::NotRecognised,
                     "the bitmap is " + Number(static_cast<std::size_t>(bitmap.Width())) + " x " +
                         Number(static_cast<std::size_t>(bitmap.Height())) +
                         " pixels; this JAM file needs 256 x " +
                         Number(static_cast<std::size_t>(jam.Rows()))};
    }
    if (auto missing = StatedPixelsMissing(bitmap)) {
        return Error{ErrorKind::Damaged, std::move(*missing)};
    }

    JamFile repainted = jam;
    const std::span<std::uint8_t> canvas = repainted.Canvas();
    // The whole canvas is painted before the first entry is handled, because RepaintEntry reads
    // its colours from there.
    for (int y = 0; y < repainted.Rows(); ++y) {
        const auto row = bitmap.PaddedRow(y).first(jam::CanvasWidth);
        std::copy(row.begin(), row.end(),
                  canvas.begin() + static_cast<std::ptrdiff_t>(CanvasIndex(0, y)));
    }
    // Table order matters where sub-images overlap, since the later entry works on what the
    // earlier one left.
    for (std::size_t index = 0; index < repainted.Entries().size(); ++index) {
        if (auto refusal = RepaintEntry(repainted, index)) {
            return Error{ErrorKind::TooLarge, std::move(*refusal)};
        }
    }
    return RepaintedJam{std::move(repainted), !HasToolColors(bitmap)};
}

// Translates a copy of the canvas through the palettes, clears what no sub-image covers and copies
// the rows into a new bitmap; the JAM is only read.
JamBitmap JamToBitmap(const JamFile& jam) {
    std::vector<std::uint8_t> canvas(jam.Canvas().begin(), jam.Canvas().end());
    std::vector<bool> covered(canvas.size(), false);
    std::size_t replaced = 0;
    for (std::size_t index = 0; index < jam.Entries().size(); ++index) {
        const JamEntry& entry = jam.Entries()[index];
        // Marked before the test for slots, so that the pixels of an entry without slots also
        // survive the clearing at the end.
        for (int y = entry.Y; y < entry.Y + entry.Height; ++y) {
            for (int x = entry.X; x < entry.X + entry.Width; ++x) covered[CanvasIndex(x, y)] = true;
        }
        if (entry.PaletteSize == 0) continue;

        // Only the first quarter holds the colours themselves; the shades are not needed for a
        // picture.
        const std::span<const std::uint8_t> slots = jam.Palette(index).first(entry.PaletteSize);
        std::array<std::uint8_t, ValueCount> color{};
        // Stops at 256 because a pixel is one byte and cannot refer to a later slot. Slots beyond
        // the palette's end keep colour 0.
        for (std::size_t slot = 0; slot < slots.size() && slot < ValueCount; ++slot) {
            const std::uint8_t paletteIndex = slots[slot];
            if (paletteIndex < JamCandidates) {
                color[slot] = paletteIndex;
            } else {
                // The colour is looked up in the tool's palette and searched for again: 255 is
                // white and becomes 31, the same white. The count is of slots, whether or not a
                // pixel uses them.
                color[slot] = NearestJamColor(JamToolPalette()[paletteIndex]);
                ++replaced;
            }
        }
        ForEachPixel(canvas, entry, [&](std::uint8_t& pixel) { pixel = color[pixel]; });
    }
    // Done last, on the finished marks, so that the order and overlap of the entries play no part
    // in what is cleared.
    for (std::size_t i = 0; i < canvas.size(); ++i) {
        if (!covered[i]) canvas[i] = 0;
    }

    // Taking the last entry needs a table that is not empty, which JamFile::Read ensures with its
    // minimum of one entry.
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
