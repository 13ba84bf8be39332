// SPDX-License-Identifier: GPL-3.0-or-later
// The repaint of a JAM from a bitmap and the reverse, on small files built
// from the format's description: colour lists, positions, the 0 that becomes
// 255, shades, overlapping entries, entries without slots, the refusals and
// the round trip.

#include "pictures/jam_repaint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "platform/byte_order.h"
#include "tests/jam/jam_builder.h"
#include "tests/jam/tool_tables.h"

namespace kelvo::pictures {
namespace {

using testing::Bytes;
using testing::EntryLayout;
using testing::FillRect;
using testing::JamLayout;
using testing::ToolBitmap;

// The numbers of a printed table, row by row, without the row labels.
std::vector<std::string> TableCells(const char* table) {
    // Blank cells are dropped, so a short last row or a closing bar adds nothing. A line without a
    // bar gives no cells, because the first read takes all of it. Cells keep their padding, which
    // callers can leave alone since both std::stoul and >> skip leading spaces.
    std::vector<std::string> cells;
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string field;
        std::getline(fields, field, '|');  // before the first bar
        std::getline(fields, field, '|');  // the row label
        while (std::getline(fields, field, '|')) {
            if (field.find_first_not_of(' ') != std::string::npos) cells.push_back(field);
        }
    }
    return cells;
}

// The layout is first turned into file bytes and then parsed, so each repaint here starts from a
// JAM that went through the reader, not from a structure filled in by hand.
Result<RepaintedJam> Repaint(const JamLayout& layout, const BmpImage& bitmap) {
    return RepaintJam(testing::ReadJam(testing::JamFileBytes(layout)), bitmap);
}

// For tests that expect success. A refusal is thrown, which gtest reports as a failure of the
// running test together with the refusal's own text, so callers can use the JAM without checking a
// result first.
JamFile RepaintOk(const JamLayout& layout, const BmpImage& bitmap) {
    Result<RepaintedJam> result = Repaint(layout, bitmap);
    if (!result) throw std::runtime_error("repaint refused: " + result.Error().Text);
    return std::move(result->Jam);
}

// An entry's palette is four lists of PaletteSize bytes one after the other: quarter 0 holds the
// colours, quarters 1 to 3 their three shades. With 8 slots, quarter 2 is bytes 16 to 23. An entry
// without slots gives an empty list.
Bytes Quarter(const JamFile& jam, std::size_t entry, std::size_t quarter) {
    const std::size_t slots = jam.Entries()[entry].PaletteSize;
    const auto palette = jam.Palette(entry).subspan(quarter * slots, slots);
    return Bytes(palette.begin(), palette.end());
}

std::uint8_t PixelOf(const JamFile& jam, int x, int y) { return jam.Canvas()[CanvasIndex(x, y)]; }

// Everything in front of the first entry's palette, which is the header and the entry table. The
// layout must have at least one entry, because front() has no meaning on an empty list.
Bytes Table(const JamFile& jam) {
    const auto plain = jam.PlainBytes();
    return Bytes(plain.begin(),
                 plain.begin() + static_cast<std::ptrdiff_t>(jam.Entries().front().PaletteOffset));
}

TEST(JamToolPalette, is_the_tools_own_table_and_its_bitmaps_repeat_entry_0_from_192_on) {
    // Two tables are checked against the printed one: the tool's full palette, and the colour
    // table its bitmaps carry, where entries 192 to 255 all show the colour of entry 0. The fourth
    // byte of each bitmap colour must be 0.
    const std::vector<std::string> cells = TableCells(testing::ToolPaletteRows);
    ASSERT_EQ(cells.size(), 256U);
    for (std::size_t entry = 0; entry < 256; ++entry) {
        const Rgb printed = static_cast<Rgb>(std::stoul(cells[entry], nullptr, 16));
        EXPECT_EQ(JamToolPalette()[entry], printed) << entry;
        const Rgb inBitmaps = entry < 192 ? printed : 0x97AB7F;
        EXPECT_EQ(EntryRgb(JamBitmapColors(), entry), inBitmaps) << entry;
        EXPECT_EQ(JamBitmapColors()[entry * 4 + 3], 0) << entry;
    }
}

TEST(JamShades, every_base_gets_the_tools_three_shades) {
    const std::vector<std::string> cells = TableCells(testing::ShadeRows);
    ASSERT_EQ(cells.size(), 256U);
    for (std::size_t base = 0; base < 256; ++base) {
        // A cell holds the three shades of one base, separated by spaces. The -1 set before each
        // read cannot equal a shade, so a cell that has run out of text cannot pass by chance.
        std::istringstream printed(cells[base]);
        for (std::size_t n = 1; n <= 3; ++n) {
            int shade = -1;
            printed >> shade;
            EXPECT_EQ(JamShade(static_cast<std::uint8_t>(base), n), shade)
                << "base " << base << " shade " << n;
        }
    }
    // Exact distances would give 173 here, and ties to the later index 16.
    EXPECT_EQ(JamShade(236, 3), 91);
    EXPECT_EQ(JamShade(18, 1), 191);
}

// The shades are a table written into the program; its own nearest-colour
// search, run again here over the tool's palette, must still give every one
// of them, so that a change to either is seen.
TEST(JamShades, the_written_table_is_what_the_programs_own_search_finds) {
    for (std::size_t base = 0; base < 256; ++base) {
        const Rgb rgb = JamToolPalette()[base];
        for (int n = 1; n <= 3; ++n) {
            const int red = static_cast<int>(rgb >> 16) - 5 * n;
            const int green = static_cast<int>((rgb >> 8) & 0xFF) - 5 * n;
            const int blue = static_cast<int>(rgb & 0xFF) - 5 * n;
            // Shade n takes 5 * n off each channel. As soon as one channel would drop below 0 the
            // base stands for its own shade: a channel of 14 falls back at n = 3 (14 - 15 = -1),
            // one of 15 does not.
            const bool fallsBack = std::min({red, green, blue}) < 0;
            // The search is reached only when no channel is negative. A negative value shifted and
            // joined into an Rgb would spill into the other channels and ask for a different
            // colour.
            const int searched =
                fallsBack ? static_cast<int>(base)
                          : NearestJamColor(static_cast<Rgb>((red << 16) | (green << 8) | blue));
            EXPECT_EQ(JamShade(static_cast<std::uint8_t>(base), static_cast<std::size_t>(n)),
                      searched)
                << "base " << base << " shade " << n;
        }
    }
}

// The tool's palette as the format's description prints it.
std::array<Rgb, 256> PrintedToolPalette() {
    const std::vector<std::string> cells = TableCells(testing::ToolPaletteRows);
    std::array<Rgb, 256> palette{};
    // The second bound keeps a table with too few cells from being read past its end; the entries
    // it does not reach stay 0 and then show up as mismatches in the tests.
    for (std::size_t entry = 0; entry < palette.size() && entry < cells.size(); ++entry)
        palette[entry] = static_cast<Rgb>(std::stoul(cells[entry], nullptr, 16));
    return palette;
}

// The editor's game palette: the tool's but for the six entries where the
// description lists the two apart.
std::array<Rgb, 256> PrintedGamePalette() {
    std::array<Rgb, 256> palette = PrintedToolPalette();
    // Entry 0 weighs more than the other five. The model uses it as candidate 0 and for candidates
    // 192 to 255, while entries 194 and up come into play only as bases to be darkened.
    palette[0] = 0x3F837F;
    palette[194] = 0x1F3B13;
    palette[220] = 0x77771B;
    palette[239] = 0x5F6733;
    palette[244] = 0xFFD300;
    palette[245] = 0xC73300;
    return palette;
}

// Shades 1, 2 and 3 of every base as printed.
std::array<std::array<int, 3>, 256> PrintedShades() {
    const std::vector<std::string> cells = TableCells(testing::ShadeRows);
    std::array<std::array<int, 3>, 256> shades{};
    for (std::size_t base = 0; base < shades.size() && base < cells.size(); ++base) {
        std::istringstream printed(cells[base]);
        // Shade n is stored at index n - 1, so readers of this table have to subtract one.
        for (int& shade : shades[base]) printed >> shade;
    }
    return shades;
}

// The channels are signed so that callers can subtract from them and see a result below 0.
// 0x97AB7F gives 151, 171 and 127.
std::array<int, 3> ChannelsOf(Rgb rgb) {
    return {static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF),
            static_cast<int>(rgb & 0xFF)};
}

// A model of the shade search as the tool loops it, over 256 candidates of
// which 192..255 stand for colour 0, with the two details its runs showed to
// matter switched: exact distances instead of whole ones, ties to the later
// index instead of the earlier.
int ModelShade(std::size_t base, int n, bool exactDistance, bool laterWins,
               const std::array<Rgb, 256>& palette) {
    std::array<int, 3> color = ChannelsOf(palette[base]);
    for (int& c : color) c -= 5 * n;
    // The fallback has to come before the search: the candidates would still offer a nearest
    // colour for a negative channel, and the base would no longer be kept.
    if (*std::min_element(color.begin(), color.end()) < 0) return static_cast<int>(base);
    int best = 0;
    // Larger than any distance between two colours, which is at most about 442, so candidate 0 is
    // always taken first and best never stays unset.
    double bestDistance = 1e9;
    for (int candidate = 0; candidate < 256; ++candidate) {
        // Candidates from 192 on have the same colour as candidate 0 and so tie with it. With the
        // earlier index winning they are never chosen; with laterWins, 255 is the answer wherever
        // 0 would have been.
        const std::array<int, 3> c =
            ChannelsOf(palette[candidate < 192 ? static_cast<std::size_t>(candidate) : 0]);
        int squares = 0;
        for (std::size_t i = 0; i < 3; ++i) squares += (c[i] - color[i]) * (c[i] - color[i]);
        const double root = std::sqrt(static_cast<double>(squares));
        // Cutting to whole numbers creates ties that exact distances do not have: the roots of 91
        // and 99 are about 9.54 and 9.95, and both become 9.
        const double distance = exactDistance ? root : std::floor(root);
        // The strict comparison keeps the first of several equal candidates. Comparing doubles
        // with == is exact for the floored values, which are whole numbers.
        if (distance < bestDistance || (laterWins && distance == bestDistance)) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

// The model, with the tool's details, gives the printed table; each detail
// switched makes it differ from the program's shades in as many places as
// the tool's runs showed, so the program has each detail as the tool has it.
TEST(
    JamShades,
    whole_distances_ties_to_the_lowest_index_and_the_tools_palette_each_matter_as_its_runs_showed) {
    const std::array<Rgb, 256> toolPalette = PrintedToolPalette();
    const std::array<Rgb, 256> gamePalette = PrintedGamePalette();
    const auto printedShades = PrintedShades();
    int exactDiffers = 0;
    int laterDiffers = 0;
    int gamePaletteDiffers = 0;
    int fallBacks = 0;
    std::set<std::size_t> exactBases;
    for (std::size_t base = 0; base < 256; ++base) {
        for (int n = 1; n <= 3; ++n) {
            const int shade =
                JamShade(static_cast<std::uint8_t>(base), static_cast<std::size_t>(n));
            // This must hold before the counts below mean anything: only a model that reproduces
            // the printed table can show what switching one detail changes. It is an ASSERT, so
            // the first mismatch ends the test.
            ASSERT_EQ(ModelShade(base, n, false, false, toolPalette),
                      printedShades[base][static_cast<std::size_t>(n - 1)])
                << base << " " << n;
            // Each variant switches one detail and leaves the others as the tool has them, so a
            // count can be put down to that detail alone.
            if (ModelShade(base, n, true, false, toolPalette) != shade) {
                ++exactDiffers;
                exactBases.insert(base);
            }
            laterDiffers += ModelShade(base, n, false, true, toolPalette) != shade ? 1 : 0;
            gamePaletteDiffers += ModelShade(base, n, false, false, gamePalette) != shade ? 1 : 0;
            const std::array<int, 3> channels = ChannelsOf(toolPalette[base]);
            // The same rule as in the model, asked before the subtraction: a smallest channel
            // below 5 * n is one that would become negative.
            if (*std::min_element(channels.begin(), channels.end()) < 5 * n) {
                ++fallBacks;
                EXPECT_EQ(shade, static_cast<int>(base)) << "falls back: base " << base << " " << n;
            }
        }
    }
    // Eight differences over the seven bases listed next, so one base differs in two of its
    // shades.
    EXPECT_EQ(exactDiffers, 8);
    EXPECT_EQ(exactBases, (std::set<std::size_t>{136, 138, 207, 224, 225, 227, 236}));
    EXPECT_EQ(ModelShade(236, 3, true, false, toolPalette), 173);
    EXPECT_EQ(laterDiffers, 70);
    EXPECT_EQ(gamePaletteDiffers, 13) << "the game palette of the editor instead of the tool's";
    EXPECT_EQ(fallBacks, 82);

    // Worked by hand. Base 236 darkened by 15 is 808058: entry 91 (7B7B5F)
    // lies at the root of 99, entry 173 (837F4F) at the root of 91, both 9
    // when cut to whole numbers, so the lower index wins although 173 is
    // nearer.
    EXPECT_EQ(NearestJamColor(0x808058), 91);
    // 171717 lies exactly between entries 1 (131313) and 2 (1B1B1B), at the
    // root of 48 from each.
    EXPECT_EQ(NearestJamColor(0x171717), 1);
}

TEST(JamShades, the_nearest_colour_is_found_among_the_first_192_entries_only) {
    // This is entry 0's own colour, which the tool's bitmaps also show at 192 to 255. The answer
    // has to be the index 0, not one of the repeats.
    EXPECT_EQ(NearestJamColor(0x97AB7F), 0);
    EXPECT_EQ(NearestJamColor(0xFFFFFF), 31);
    EXPECT_EQ(NearestJamColor(JamToolPalette()[240]), NearestJamColor(0x07CB00));
    EXPECT_LT(NearestJamColor(0xA300A3), 192);
    // Colours are compared, not indexes. If a colour stands in the palette twice, the search
    // returns the lower index, which is still an exact match.
    for (std::size_t entry = 1; entry < 192; ++entry) {
        EXPECT_EQ(JamToolPalette()[NearestJamColor(JamToolPalette()[entry])],
                  JamToolPalette()[entry])
            << entry;
    }
}

// One sub-image at (16, 2), 32 wide and 4 high, on a canvas of 8 rows. It covers x 16 to 47 and y
// 2 to 5, which leaves pixels on all four sides to show that the outside is untouched.
JamLayout OneEntry(int paletteSize) {
    JamLayout layout;
    layout.Rows = 8;
    layout.Entries = {EntryLayout{16, 2, 32, 4, paletteSize}};
    return layout;
}

TEST(JamRepaint, an_entry_lists_its_values_in_order_its_pixels_become_positions_and_0_becomes_255) {
    BmpImage bitmap = ToolBitmap(8, 77);
    // Later fills overwrite earlier ones, so the order of these calls decides the picture. Five
    // values remain in the entry: 0, 5, 9, 100 and 200.
    FillRect(bitmap, 16, 2, 32, 4, 100);
    FillRect(bitmap, 16, 2, 4, 4, 200);
    FillRect(bitmap, 20, 2, 2, 1, 0);
    // The entry's last column and last row. A scan that stopped one short would miss the value 5,
    // and the list below would lose it.
    bitmap.SetPixel({47, 5}, 5);
    bitmap.SetPixel({30, 3}, 9);
    const JamLayout layout = OneEntry(8);

    const JamFile jam = RepaintOk(layout, bitmap);

    // The values are sorted and the three spare slots filled with 0. Spare slots get shades as
    // well: those of 0, which are 0, 95 and 95 in the next three lists.
    EXPECT_EQ(Quarter(jam, 0, 0), (Bytes{0, 5, 9, 100, 200, 0, 0, 0}));
    EXPECT_EQ(Quarter(jam, 0, 1), (Bytes{0, 4, 8, 99, 104, 0, 0, 0}));
    EXPECT_EQ(Quarter(jam, 0, 2), (Bytes{95, 4, 8, 98, 165, 95, 95, 95}));
    EXPECT_EQ(Quarter(jam, 0, 3), (Bytes{95, 3, 7, 97, 165, 95, 95, 95}));
    // Value 0 is at position 0 but is written as 255. The other values are written as their
    // position: 5 as 1, 9 as 2, 100 as 3 and 200 as 4.
    EXPECT_EQ(PixelOf(jam, 20, 2), 255);
    EXPECT_EQ(PixelOf(jam, 21, 2), 255);
    EXPECT_EQ(PixelOf(jam, 47, 5), 1);
    EXPECT_EQ(PixelOf(jam, 30, 3), 2);
    EXPECT_EQ(PixelOf(jam, 40, 4), 3);
    EXPECT_EQ(PixelOf(jam, 16, 5), 4);
    // Outside every sub-image the bitmap's pixels arrive as they are.
    EXPECT_EQ(PixelOf(jam, 15, 2), 77);
    EXPECT_EQ(PixelOf(jam, 48, 5), 77);
    EXPECT_EQ(PixelOf(jam, 0, 0), 77);
    EXPECT_EQ(Table(jam), Table(testing::ReadJam(testing::JamFileBytes(layout))))
        << "header and table are kept";
}

TEST(JamRepaint,
     as_many_values_as_slots_fit_and_one_more_is_refused_naming_the_entry_and_the_numbers) {
    JamLayout layout;
    layout.Rows = 8;
    layout.Entries = {EntryLayout{0, 0, 256, 4, 3}, EntryLayout{8, 4, 16, 4, 5}};
    BmpImage bitmap = ToolBitmap(8, 1);
    FillRect(bitmap, 8, 4, 16, 4, 40);
    // Writes 41 to 44 beside the 40 that fills the entry, which makes five values. The first entry
    // holds only the value 1, so a refusal can come only from the second.
    for (int value = 1; value < 5; ++value)
        bitmap.SetPixel({8 + value, 6}, static_cast<std::uint8_t>(40 + value));
    EXPECT_TRUE(Repaint(layout, bitmap).Ok()) << "5 values for 5 slots";

    layout.Entries[1].PaletteSize = 4;
    const Result<RepaintedJam> refused = Repaint(layout, bitmap);
    ASSERT_FALSE(refused.Ok());
    EXPECT_TRUE(refused.Is(ErrorKind::TooLarge)) << "the refusal a reduction helps with";
    // The message counts sub-images from 1, so Entries[1] is #2.
    EXPECT_EQ(refused.Error().Text,
              "sub-image #2 at (8, 4) has too many colours (5) for its 4 palette slots");
}

// A full list uses every byte as a position, 255 included. Writing 0 as 255 would merge two
// colours here, so 0 stays 0.
TEST(JamRepaint, with_all_256_values_in_one_entry_0_keeps_position_0) {
    JamLayout layout;
    layout.Rows = 1;
    layout.Entries = {EntryLayout{0, 0, 256, 1, 256}};
    BmpImage bitmap = ToolBitmap(1);
    // The values run backwards, from 255 at x = 0 to 0 at x = 255. The list still has to come out
    // in ascending order, which makes each value its own position.
    for (int x = 0; x < 256; ++x) bitmap.SetPixel({x, 0}, static_cast<std::uint8_t>(255 - x));
    const JamFile jam = RepaintOk(layout, bitmap);
    for (int x = 0; x < 256; ++x) EXPECT_EQ(PixelOf(jam, x, 0), 255 - x) << x;
    const Bytes list = Quarter(jam, 0, 0);
    for (std::size_t i = 0; i < 256; ++i) EXPECT_EQ(list[i], i);
}

// Entries 16 and 19 of the sample: 176, 68, 32 x 7 with 11 slots and 183, 68,
// 8 x 8 with 2 slots, sharing x 183-190 of rows 68-74.
JamLayout OverlappingPair() {
    JamLayout layout;
    layout.Rows = 84;
    layout.Entries = {EntryLayout{176, 68, 32, 7, 11}, EntryLayout{183, 68, 8, 8, 2}};
    return layout;
}

BmpImage OverlapBitmap() {
    BmpImage bitmap = ToolBitmap(84);
    FillRect(bitmap, 176, 68, 32, 7, 2);
    FillRect(bitmap, 200, 70, 3, 3, 52);
    FillRect(bitmap, 204, 69, 2, 2, 59);
    FillRect(bitmap, 176, 68, 2, 2, 0);
    // Entry 19 as the tool's own bitmap of the sample has it: 0 and 1 only.
    FillRect(bitmap, 183, 68, 8, 8, 0);
    FillRect(bitmap, 185, 69, 4, 4, 1);
    return bitmap;
}

TEST(JamRepaint, a_later_entry_sees_the_positions_an_overlapping_earlier_entry_wrote) {
    BmpImage bitmap = OverlapBitmap();
    const Result<RepaintedJam> refused = Repaint(OverlappingPair(), bitmap);
    ASSERT_FALSE(refused.Ok());
    EXPECT_EQ(refused.Error().Text,
              "sub-image #2 at (183, 68) has too many colours (3) for its 2 palette slots")
        << "the 0s of the overlap are 255 by then, while row 75 still holds 0";

    // Row 75 belongs to the second entry only, so it still holds raw bitmap values when that entry
    // is read. With 1 there, the entry sees only 255 and 1, the two values the first entry left in
    // the overlap, and fits its 2 slots.
    FillRect(bitmap, 183, 75, 8, 1, 1);
    const JamFile jam = RepaintOk(OverlappingPair(), bitmap);
    EXPECT_EQ(Quarter(jam, 0, 0), (Bytes{0, 1, 2, 52, 59, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Quarter(jam, 0, 1), (Bytes{0, 1, 1, 51, 58, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Quarter(jam, 0, 2), (Bytes{95, 1, 1, 52, 59, 95, 95, 95, 95, 95, 95}));
    EXPECT_EQ(Quarter(jam, 0, 3), (Bytes{95, 1, 1, 52, 59, 95, 95, 95, 95, 95, 95}));
    // The list names 255 although the bitmap has 0 there: the second entry takes the first one's
    // output as its colours, and its shades are those of palette index 255.
    EXPECT_EQ(Quarter(jam, 1, 0), (Bytes{1, 255}));
    EXPECT_EQ(Quarter(jam, 1, 1), (Bytes{1, 30}));
    EXPECT_EQ(Quarter(jam, 1, 2), (Bytes{1, 30}));
    EXPECT_EQ(Quarter(jam, 1, 3), (Bytes{1, 29}));
    EXPECT_EQ(PixelOf(jam, 183, 68), 1) << "bitmap 0, entry 16's 255, entry 19's position 1";
    EXPECT_EQ(PixelOf(jam, 186, 70), 0) << "bitmap 1, position 1 in both lists, then position 0";
    // Value 1 is at position 0 here and is written as 0. The 255 belongs to the value 0, not to
    // the position 0.
    EXPECT_EQ(PixelOf(jam, 183, 75), 0);
    EXPECT_EQ(PixelOf(jam, 180, 70), 2);
    EXPECT_EQ(PixelOf(jam, 176, 68), 255);

    // Now the second entry has one value: the overlap's 1 is at position 1 in the first entry's
    // list and stays 1, and row 75 holds 1 as well. The slot left over is filled with 0.
    FillRect(bitmap, 183, 68, 8, 8, 1);
    const JamFile allOnes = RepaintOk(OverlappingPair(), bitmap);
    EXPECT_EQ(Quarter(allOnes, 1, 0), (Bytes{1, 0}));
    EXPECT_EQ(Quarter(allOnes, 1, 1), (Bytes{1, 0}));
    EXPECT_EQ(Quarter(allOnes, 1, 2), (Bytes{1, 95}));
    EXPECT_EQ(Quarter(allOnes, 1, 3), (Bytes{1, 95}));
    for (int y = 68; y < 76; ++y) {
        for (int x = 183; x < 191; ++x) EXPECT_EQ(PixelOf(allOnes, x, y), 0) << x << ", " << y;
    }
}

TEST(JamRepaint,
     entries_without_slots_keep_the_bitmaps_indexes_and_nothing_outside_their_room_is_written) {
    // The description's examples: one entry of 128 x 49 with the values 0, 5,
    // 9, 100, 200; and four entries, the first with 100 values and the last
    // with 5, both without slots.
    JamLayout single;
    single.Rows = 49;
    single.Entries = {EntryLayout{0, 0, 128, 49, 0}};
    BmpImage bitmap = ToolBitmap(49, 0);
    FillRect(bitmap, 0, 0, 4, 1, 5);
    FillRect(bitmap, 10, 10, 20, 20, 9);
    FillRect(bitmap, 40, 1, 20, 20, 100);
    FillRect(bitmap, 127, 48, 1, 1, 200);
    const JamFile one = RepaintOk(single, bitmap);
    // The comparison covers the whole canvas, the half to the right of the entry too. More colours
    // than slots is no reason to refuse when an entry has 0 slots.
    for (int y = 0; y < 49; ++y) {
        for (int x = 0; x < 256; ++x)
            ASSERT_EQ(PixelOf(one, x, y), bitmap.PixelAt({x, y})) << x << ", " << y;
    }

    JamLayout four;
    four.Rows = 8;
    // The first entry shares rows 0 and 1 with the second, which has slots. If the first wrote
    // positions there, the second would list different colours and the comparison below would
    // fail.
    four.Entries = {EntryLayout{0, 0, 128, 4, 0}, EntryLayout{0, 0, 256, 2, 12},
                    EntryLayout{128, 4, 128, 4, 12}, EntryLayout{0, 6, 16, 2, 0}};
    BmpImage many = ToolBitmap(8, 3);
    for (int value = 0; value < 100; ++value)
        many.SetPixel({value, 3}, static_cast<std::uint8_t>(value + 1));
    FillRect(many, 0, 6, 5, 1, 9);
    FillRect(many, 200, 5, 5, 1, 60);
    const JamFile repainted = RepaintOk(four, many);

    JamLayout withSlotsOnly = four;
    // The same picture with the two entries without slots taken out. Entries 1 and 2 of the full
    // file become 0 and 1 here, hence the shifted indexes in the comparisons.
    withSlotsOnly.Entries = {four.Entries[1], four.Entries[2]};
    const JamFile expected = RepaintOk(withSlotsOnly, many);
    EXPECT_EQ(Quarter(repainted, 1, 0), Quarter(expected, 0, 0));
    EXPECT_EQ(Quarter(repainted, 1, 3), Quarter(expected, 0, 3));
    EXPECT_EQ(Quarter(repainted, 2, 0), Quarter(expected, 1, 0));
    EXPECT_EQ(Quarter(repainted, 2, 3), Quarter(expected, 1, 3));
    EXPECT_TRUE(std::ranges::equal(repainted.Canvas(), expected.Canvas()));
    EXPECT_EQ(PixelOf(repainted, 50, 3), 51) << "entry 1's pixels stay palette indexes";
    EXPECT_EQ(PixelOf(repainted, 2, 6), 9) << "entry 4's pixels stay palette indexes";
}

TEST(JamRepaint, bytes_after_the_canvas_come_out_as_they_went_in) {
    JamLayout layout = OneEntry(4);
    BmpImage bitmap = ToolBitmap(8, 6);
    const Bytes without = RepaintOk(layout, bitmap).FileBytes();
    layout.Trailing = {0x11, 0x22, 0x33};
    const Bytes file = testing::JamFileBytes(layout);
    const Bytes with = RepaintOk(layout, bitmap).FileBytes();
    // Three bytes longer and equal up to that point: the trailing bytes change nothing before
    // them.
    ASSERT_EQ(with.size(), without.size() + 3);
    EXPECT_TRUE(std::equal(without.begin(), without.end(), with.begin()));
    EXPECT_TRUE(std::equal(with.end() - 3, with.end(), file.end() - 3));
}

TEST(JamRepaint, a_bitmap_with_a_v5_header_or_top_down_rows_gives_the_same_jam_as_the_plain_one) {
    JamLayout layout;
    layout.Rows = 6;
    layout.Entries = {EntryLayout{0, 0, 256, 3, 6}, EntryLayout{10, 3, 100, 3, 6}};
    BmpImage bitmap = ToolBitmap(6, 4);
    // The rows differ from each other and the fills reach both entries, so reading the rows in the
    // wrong direction would change the colour lists and the canvas.
    FillRect(bitmap, 0, 0, 30, 1, 120);
    FillRect(bitmap, 20, 4, 30, 1, 33);
    FillRect(bitmap, 99, 5, 11, 1, 0);
    const Bytes plain = RepaintOk(layout, bitmap).FileBytes();
    for (bool topDown : {false, true}) {
        const Result<BmpImage> v5 = BmpImage::Read(testing::WithV5Header(bitmap, topDown));
        ASSERT_TRUE(v5.Ok()) << v5.Error().Text;
        EXPECT_EQ(RepaintOk(layout, *v5).FileBytes(), plain)
            << (topDown ? "top-down" : "bottom-up");
    }
}

TEST(JamRepaint, a_bitmap_of_another_size_is_refused_even_with_as_many_pixels) {
    const JamLayout layout = OneEntry(4);
    struct Case {
        Size Dimensions;
        std::string Error;
    };
    // 512 x 4 and 128 x 16 both have the 2048 pixels of 256 x 8, so a check of the pixel count
    // alone would let them through.
    const Case cases[] = {
        {{512, 4}, "the bitmap is 512 x 4 pixels; this JAM file needs 256 x 8"},
        {{256, 7}, "the bitmap is 256 x 7 pixels; this JAM file needs 256 x 8"},
        {{256, 9}, "the bitmap is 256 x 9 pixels; this JAM file needs 256 x 8"},
        {{128, 16}, "the bitmap is 128 x 16 pixels; this JAM file needs 256 x 8"},
    };
    for (const Case& c : cases) {
        const Result<RepaintedJam> result =
            Repaint(layout, BmpImage::Blank(c.Dimensions, JamBitmapColors()));
        ASSERT_FALSE(result.Ok()) << c.Error;
        EXPECT_EQ(result.Error().Text, c.Error);
        EXPECT_FALSE(result.Is(ErrorKind::TooLarge)) << "no reduction of colours helps";
    }
}

TEST(JamRepaint, a_bitmap_that_states_more_pixel_bytes_than_it_holds_is_refused) {
    const BmpImage bitmap = ToolBitmap(8);
    Bytes file(bitmap.Bytes().begin(), bitmap.Bytes().end());
    // 8 rows of 256 pixels are 2048 bytes and need no row padding, so 2049 is one more than the
    // file holds. The bitmap reader accepts this field as it is; the refusal comes from the
    // repaint.
    bytes::WriteLe32(file, bmp::ImageSize, 2049);
    const Result<BmpImage> read = BmpImage::Read(file);
    ASSERT_TRUE(read.Ok());
    const Result<RepaintedJam> result = Repaint(OneEntry(4), *read);
    ASSERT_FALSE(result.Ok());
    EXPECT_FALSE(result.Is(ErrorKind::TooLarge)) << "no reduction of colours helps";
    EXPECT_EQ(result.Error().Text,
              "the bitmap says its pixels take 2049 bytes, but only 2048 follow its headers");
}

TEST(JamRepaint, another_colour_table_is_only_noted_and_the_pixels_taken_as_they_are) {
    BmpImage tool = ToolBitmap(8, 40);
    EXPECT_FALSE(Repaint(OneEntry(4), tool).Value().ColorTableDiffers);

    // Same pixels, different colour table. The result must be the same file byte for byte, because
    // the pixels count as palette indexes and are not matched by their colour.
    BmpImage game = BmpImage::Blank({256, 8}, GamePalette());
    game.FillPixels(40);
    const Result<RepaintedJam> result = Repaint(OneEntry(4), game);
    ASSERT_TRUE(result.Ok()) << result.Error().Text;
    EXPECT_TRUE(result->ColorTableDiffers);
    EXPECT_EQ(result->Jam.FileBytes(), RepaintOk(OneEntry(4), tool).FileBytes());
}

TEST(JamToBitmap, has_the_tools_layout_and_translates_each_entry_in_order_and_in_place) {
    JamLayout layout;
    layout.Rows = 4;
    layout.Entries = {EntryLayout{0, 0, 16, 2, 3}, EntryLayout{8, 1, 8, 2, 2},
                      EntryLayout{100, 0, 10, 4, 0}, EntryLayout{200, 3, 4, 1, 2}};
    // Each entry takes four times its slots: 12, 8, 0 and 8 bytes. The third entry has none, so
    // the fourth one's palette follows the second one's directly.
    layout.Palettes = {
        7,  1,  250, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // entry 1: 7, 1, 250 (beyond the candidates)
        0,  35, 0,   0, 0, 0, 0, 0,              // entry 2: 0, 35
        60, 61, 0,   0, 0, 0, 0, 0,              // entry 4: 60, 61
    };
    layout.Canvas.assign(4 * 256, 1);
    for (int x = 0; x < 16; ++x)
        layout.Canvas[CanvasIndex(x, 0)] = static_cast<std::uint8_t>(x % 4);
    layout.Canvas[CanvasIndex(105, 2)] = 222;
    const JamBitmap made = JamToBitmap(testing::ReadJam(testing::JamFileBytes(layout)));
    const BmpImage& bitmap = made.Bitmap;

    const auto header = bitmap.Bytes();
    // 14 bytes of file header, 40 of bitmap header and 1024 of colour table make 1078; the 4 rows
    // of 256 pixels add another 1024.
    ASSERT_EQ(header.size(), 1078U + 1024U);
    EXPECT_EQ(bytes::ReadLe32(header, bmp::FileSize), 2102U);
    EXPECT_EQ(bytes::ReadLe32(header, bmp::PixelOffset), 1078U);
    EXPECT_EQ(bytes::ReadLe32(header, bmp::HeaderSize), 40U);
    EXPECT_EQ(bytes::ReadLe32(header, bmp::ImageSize), 1024U);
    EXPECT_EQ(bytes::ReadLe32(header, bmp::ColorsUsed), 256U);
    EXPECT_EQ(bytes::ReadLe32(header, bmp::ColorsImportant), 256U);
    EXPECT_TRUE(
        std::equal(JamBitmapColors().begin(), JamBitmapColors().end(), header.begin() + 54));
    EXPECT_EQ(bitmap.Dimensions(), (Size{256, 4}));

    // Counts slots, not pixels: the slot with 250 is used by four pixels of row 0 and still counts
    // once.
    EXPECT_EQ(made.ReplacedSlots, 1U);
    const std::uint8_t nearest250 = NearestJamColor(JamToolPalette()[250]);
    const std::uint8_t row0[] = {7, 1, nearest250, 0};  // local colour 3 has no slot
    for (int x = 0; x < 8; ++x) EXPECT_EQ(bitmap.PixelAt({x, 0}), row0[x % 4]) << x;
    EXPECT_EQ(bitmap.PixelAt({3, 1}), 1);
    // Entry 2 translates entry 1's result again: 1 is its colour 35.
    EXPECT_EQ(bitmap.PixelAt({8, 1}), 35);
    EXPECT_EQ(bitmap.PixelAt({8, 2}), 35) << "inside entry 2 only";
    EXPECT_EQ(bitmap.PixelAt({105, 2}), 222) << "an entry without slots is copied as it is";
    EXPECT_EQ(bitmap.PixelAt({100, 0}), 1);
    EXPECT_EQ(bitmap.PixelAt({201, 3}), 61);
    EXPECT_EQ(bitmap.PixelAt({16, 0}), 0) << "outside every sub-image";
    EXPECT_EQ(bitmap.PixelAt({255, 3}), 0);
    EXPECT_EQ(bitmap.PixelAt({0, 3}), 0);
}

TEST(JamToBitmap, writes_the_whole_tool_palette_when_the_last_entry_has_no_slots) {
    JamLayout layout = OneEntry(2);
    // This last entry has no slots, and the expected colour table is then the full tool palette.
    // In the test above the last entry has slots, and entries 192 to 255 repeat entry 0.
    layout.Entries.push_back(EntryLayout{0, 0, 4, 4, 0});
    const BmpImage bitmap = JamToBitmap(testing::ReadJam(testing::JamFileBytes(layout))).Bitmap;
    for (std::size_t entry = 0; entry < 256; ++entry) {
        const auto bgr0 = bitmap.ColorEntry(entry);
        const Rgb rgb = static_cast<Rgb>(bgr0[2]) << 16 | static_cast<Rgb>(bgr0[1]) << 8 | bgr0[0];
        EXPECT_EQ(rgb, JamToolPalette()[entry]) << entry;
    }
}

TEST(JamToBitmap, in_the_samples_layout_1816_pixels_lie_outside_every_sub_image) {
    JamLayout layout = testing::SampleLayout();
    // Slot i names palette index i, so a translation keeps 1 as 1.
    for (const EntryLayout& entry : layout.Entries) {
        for (int quarter = 0; quarter < 4; ++quarter) {
            for (int slot = 0; slot < entry.PaletteSize; ++slot) {
                layout.Palettes.push_back(static_cast<std::uint8_t>(slot));
            }
        }
    }
    // With every canvas byte 1, a pixel inside a sub-image stays 1 and one outside becomes 0, so
    // counting the zeros counts the pixels outside.
    layout.Canvas.assign(140 * 256, 1);
    const BmpImage bitmap = JamToBitmap(testing::ReadJam(testing::JamFileBytes(layout))).Bitmap;
    int outside = 0;
    for (int y = 0; y < 140; ++y) {
        for (int x = 0; x < 256; ++x) outside += bitmap.PixelAt({x, y}) == 0 ? 1 : 0;
    }
    EXPECT_EQ(outside, 1816);
    EXPECT_EQ(bitmap.Bytes().size(), 36918U) << "as the tool's own bitmap of the sample";
    EXPECT_EQ(bytes::ReadLe32(bitmap.Bytes(), bmp::ImageSize), 35840U);
    EXPECT_EQ(bitmap.PixelAt({208, 52}), 0);
    EXPECT_EQ(bitmap.PixelAt({207, 52}), 1);
    EXPECT_EQ(bitmap.PixelAt({183, 75}), 1) << "entry 19 reaches into row 75";
}

TEST(JamRepaint, in_the_samples_layout_33_colours_in_entry_4_are_refused_there_and_32_fit) {
    // Entry 4 is 0, 20, 128 x 64 with 32 slots; 16 is everywhere else.
    BmpImage bitmap = ToolBitmap(140, 16);
    // The values 100 to 131 and the 16 around them make 33, one more than the 32 slots. Putting 16
    // back at x = 31 below removes 131 and leaves exactly 32.
    for (int value = 0; value < 32; ++value) {
        bitmap.SetPixel({value, 30}, static_cast<std::uint8_t>(100 + value));
    }
    EXPECT_EQ(Repaint(testing::SampleLayout(), bitmap).Error().Text,
              "sub-image #4 at (0, 20) has too many colours (33) for its 32 palette slots");
    bitmap.SetPixel({31, 30}, 16);
    EXPECT_TRUE(Repaint(testing::SampleLayout(), bitmap).Ok());
}

TEST(JamRoundTrip, the_tallest_canvas_the_reader_takes_goes_to_a_bitmap_and_back) {
    JamLayout layout;
    layout.Rows = jam::MaxRows;
    layout.Entries = {EntryLayout{0, 0, 256, jam::MaxRows, 1}};
    layout.Palettes = {9, 9, 9, 9};
    // CanvasIndex of the first pixel below the last row is also the number of bytes in the canvas.
    layout.Canvas.assign(CanvasIndex(0, jam::MaxRows), 0);
    const JamFile jam = testing::ReadJam(testing::JamFileBytes(layout));
    const BmpImage bitmap = JamToBitmap(jam).Bitmap;
    EXPECT_EQ(bitmap.Dimensions(), (Size{256, jam::MaxRows}));
    const Result<BmpImage> read = BmpImage::Read(bitmap.Bytes());
    ASSERT_TRUE(read.Ok()) << read.Error().Text;
    const Result<RepaintedJam> repainted = RepaintJam(jam, *read);
    ASSERT_TRUE(repainted.Ok()) << repainted.Error().Text;
    // Every canvas byte is 0 and the only slot holds 9, so the bitmap is all 9 and the repaint
    // must arrive at the same single colour.
    EXPECT_EQ(Quarter(repainted->Jam, 0, 0), Bytes{9});
}

TEST(JamRoundTrip, a_repainted_jam_gives_its_bitmap_back_and_that_bitmap_the_same_jam) {
    JamLayout layout;
    layout.Rows = 12;
    layout.Entries = {EntryLayout{0, 0, 256, 4, 20}, EntryLayout{0, 4, 128, 8, 6},
                      EntryLayout{128, 4, 100, 5, 9}};
    layout.Trailing = {1, 2};
    // The background has to be 0. Pixels outside every sub-image come back from the JAM as 0, so
    // any other value there would break the byte comparison with the first bitmap.
    BmpImage bitmap = ToolBitmap(12, 0);
    for (int x = 0; x < 256; ++x)
        FillRect(bitmap, x, 0, 1, 4, static_cast<std::uint8_t>(1 + x % 17));
    FillRect(bitmap, 0, 4, 128, 8, 191);
    FillRect(bitmap, 10, 5, 30, 3, 104);
    FillRect(bitmap, 128, 4, 100, 5, 64);
    FillRect(bitmap, 130, 6, 9, 2, 150);

    const JamFile first = RepaintOk(layout, bitmap);
    const BmpImage back = JamToBitmap(first).Bitmap;
    EXPECT_TRUE(std::ranges::equal(back.Bytes(), bitmap.Bytes()));
    EXPECT_EQ(RepaintOk(layout, back).FileBytes(), first.FileBytes());
    // Reads the repainted file anew, so what is compared has been through the file format as well
    // and not only through memory.
    const JamFile second = testing::ReadJam(first.FileBytes());
    EXPECT_EQ(RepaintOk(layout, JamToBitmap(second).Bitmap), second);
}

}  // namespace
}  // namespace kelvo::pictures
