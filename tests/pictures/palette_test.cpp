// SPDX-License-Identifier: GPL-3.0-or-later
// The game palette in colour-table order, the palettes derived from it and
// the steps between ramp starts.

#include "pictures/palette.h"

#include <gtest/gtest.h>

namespace kelvo::pictures {
namespace {

// Pins down the byte layout of the colour tables, the colours of sampled entries and the steps
// between ramp starts. The raw bytes of entry 0 are compared first, since the later checks read
// colours through EntryRgb and would not show the stored order by themselves. The crew and helmet
// tables are then compared entry by entry with GamePaletteRgb.
TEST(Palette, the_game_palette_is_stored_blue_green_red_zero) {
    const ColorTable& table = GamePalette();
    EXPECT_EQ(table[0], 0x7F);  // entry 0 is 3F837F
    EXPECT_EQ(table[1], 0x83);
    EXPECT_EQ(table[2], 0x3F);
    EXPECT_EQ(table[3], 0x00);
    const std::pair<std::size_t, Rgb> samples[] = {
        {1, 0x131313},   {31, 0xFFFFFF},  {32, 0x4B0F0B},  {63, 0xFFD707},  {144, 0x0F1353},
        {157, 0x6367B7}, {213, 0x97A397}, {240, 0x07CB00}, {247, 0xA300A3}, {255, 0xFFFFFF},
    };
    for (const auto& [entry, rgb] : samples) {
        EXPECT_EQ(EntryRgb(table, entry), rgb) << entry;
        EXPECT_EQ(table[entry * 4 + 3], 0) << entry;
    }
}

TEST(Palette,
     the_crew_and_helmet_palettes_put_the_background_where_the_game_has_no_colours_of_theirs) {
    EXPECT_EQ(EntryRgb(CrewPalette(), 0), 0x97AB7FU);
    // Entry 0 is checked apart because it holds the background here.
    for (std::size_t entry = 1; entry < 256; ++entry) {
        EXPECT_EQ(EntryRgb(CrewPalette(), entry), GamePaletteRgb[entry]) << entry;
        // The game's colours run up to entry 191; 192 to 255 are background.
        const Rgb helmet = entry <= 191 ? GamePaletteRgb[entry] : PictureBackground;
        EXPECT_EQ(EntryRgb(HelmetPalette(), entry), helmet) << entry;
    }
    EXPECT_EQ(EntryRgb(HelmetPalette(), 0), 0x97AB7FU);
}

TEST(Palette, values_step_to_the_previous_and_next_ramp_start_and_stop_at_the_ends) {
    // A ramp start steps to the one before it, so 16 gives 1, while 0 stays 0.
    const std::pair<int, int> previous[] = {{17, 16},   {16, 1},    {1, 1},  {0, 0},
                                            {255, 214}, {214, 194}, {33, 32}};
    for (const auto& [from, to] : previous) {
        EXPECT_EQ(PreviousRampStart(static_cast<std::uint8_t>(from)), to)
            << "previous from " << from;
    }
    // 214 is the last start, so it stays, and 255 stays 255 instead of falling back to 214.
    const std::pair<int, int> next[] = {{0, 1},     {16, 32}, {213, 214}, {214, 214},
                                        {255, 255}, {1, 16},  {150, 194}};
    for (const auto& [from, to] : next) {
        EXPECT_EQ(NextRampStart(static_cast<std::uint8_t>(from)), to) << "next from " << from;
    }
}

}  // namespace
}  // namespace kelvo::pictures
