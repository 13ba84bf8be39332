// SPDX-License-Identifier: GPL-3.0-or-later
// The two committed preview pictures: each part drawn only in its own
// range, every range used, and the colour tables the dialogs expect.

#include "pictures/game_pictures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "pictures/helmet_sheet.h"
#include "pictures/palette.h"
#include "tests/support/reachable_path.h"

namespace kelvo::pictures {
namespace {

// A file that cannot be opened yields no bytes, which Read refuses. The test then records the
// failure under the picture's name and gets a 1 by 1 blank in its place, so that the caller's
// check of the dimensions ends the test in an orderly way.
BmpImage ReadPicture(const std::string& name) {
    std::ifstream in(testing::ReachablePath(KELVO_ARTWORK_DIR) + "/" + name, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as the
    // declaration of a function.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    Result<BmpImage> result = BmpImage::Read(bytes);
    EXPECT_TRUE(result.Ok()) << name << ": " << result.Error().Text;
    return result ? std::move(*result) : BmpImage::Blank({1, 1}, GamePalette());
}

// Goes through PixelAt, so padding bytes are not counted. The set is sorted, which the search for
// a part's first entry relies on.
std::set<std::uint8_t> EntriesUsed(const BmpImage& image) {
    std::set<std::uint8_t> used;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) used.insert(image.PixelAt({x, y}));
    }
    return used;
}

bool InAnyPart(std::uint8_t entry, const auto& parts) {
    return std::any_of(parts.begin(), parts.end(),
                       [entry](const PartRange& r) { return r.Holds(entry); });
}

// An entry takes four bytes, so entry j starts at 4 * j in the table. The fatal assertion on the
// count leaves only this helper; the calling test goes on.
void ExpectColourTable(const BmpImage& image, const ColorTable& table) {
    ASSERT_EQ(image.ColorCount(), 256U);
    for (std::size_t j = 0; j < 256; ++j) {
        const auto entry = image.ColorEntry(j);
        EXPECT_TRUE(std::equal(entry.begin(), entry.end(), table.begin() + 4 * j)) << "entry " << j;
    }
}

TEST(GamePictures,
     the_cockpit_is_320_by_107_in_the_game_palette_and_uses_every_shade_of_its_three_parts) {
    const BmpImage cockpit = ReadPicture("cockpit.bmp");
    ASSERT_EQ(cockpit.Dimensions(), CockpitSize);
    // A width of 320 is already a multiple of four, so the rows have no padding: 1078 + 34240 =
    // 35318 bytes.
    EXPECT_EQ(cockpit.Bytes().size(), 1078U + 320U * 107U);
    ExpectColourTable(cockpit, GamePalette());
    const std::set<std::uint8_t> used = EntriesUsed(cockpit);
    for (const PartRange& range : CockpitParts) {
        // Both ends of a range belong to the part. Counting in an int also lets the loop end if a
        // range reaches 255, where an 8-bit counter would wrap.
        for (int j = range.First; j <= range.Last; ++j) {
            EXPECT_TRUE(used.count(static_cast<std::uint8_t>(j)))
                << "shade " << j << " is never drawn";
        }
    }
    // The entries between and around the parts (47, 158..163 of the
    // ramps they share) are not drawn, so every pixel of those ramps
    // belongs to a part.
    for (const int j : {47, 158, 159, 160, 161, 162, 163}) {
        EXPECT_FALSE(used.count(static_cast<std::uint8_t>(j))) << "entry " << j;
    }
    std::size_t partPixels = 0;
    const RecolorablePicture picture(cockpit, {CockpitParts.begin(), CockpitParts.end()});
    for (int y = 0; y < cockpit.Height(); ++y) {
        // PartAt gives no value for a pixel outside the parts; has_value adds 1 or 0 to the count.
        for (int x = 0; x < cockpit.Width(); ++x) partPixels += picture.PartAt({x, y}).has_value();
    }
    // Of 34240 pixels, more than 6848 and fewer than 25680 have to belong to a part.
    EXPECT_GT(partPixels, 320U * 107U / 5) << "the parts are large enough to click";
    EXPECT_LT(partPixels, 320U * 107U * 3 / 4) << "and the view beyond them is seen";
}

TEST(GamePictures, the_pit_crew_is_130_by_200_on_entry_0_and_uses_all_sixteen_ranges) {
    const BmpImage crew = ReadPicture("pit_crew.bmp");
    ASSERT_EQ(crew.Dimensions(), PitCrewSize);
    // Rows of 130 pixels are padded to 132, which makes 1078 + 26400 = 27478 bytes.
    EXPECT_EQ(crew.Bytes().size(), 1078U + 132U * 200U);
    ExpectColourTable(crew, CrewPalette());
    EXPECT_EQ(EntryRgb(CrewPalette(), 0), 0x97AB7FU);
    EXPECT_EQ(crew.PixelAt({0, 0}), PitCrewBackgroundEntry);
    EXPECT_EQ(crew.PixelAt({129, 0}), PitCrewBackgroundEntry);
    const std::set<std::uint8_t> used = EntriesUsed(crew);
    for (const PartRange& range : PitCrewParts) {
        // Finds the lowest used entry that is not below the range. If that lies above Last, or
        // there is none, the part is not drawn at all; the end is tested before the iterator is
        // read.
        const auto first = used.lower_bound(static_cast<std::uint8_t>(range.First));
        ASSERT_TRUE(first != used.end() && *first <= range.Last)
            << "part from " << range.First << " is never drawn";
        // Enough shades to show its shape, dark to light.
        const auto count = std::count_if(used.begin(), used.end(),
                                         [&range](std::uint8_t e) { return range.Holds(e); });
        // Counts different shades, not pixels, because the set holds each entry once.
        EXPECT_GE(count, 4) << "part from " << range.First;
    }
    // The opposite direction: apart from the background entry 0, no pixel may use an entry that
    // belongs to no part, since it could not be recoloured with one.
    for (const std::uint8_t entry : used) {
        EXPECT_TRUE(entry == 0 || InAnyPart(entry, PitCrewParts)) << int{entry};
    }
}

TEST(GamePictures, the_sample_helmets_are_28_distinct_helmets_in_the_helmet_colours) {
    const BmpImage sheet = ReadPicture("sample_helmets.bmp");
    ASSERT_EQ(sheet.Dimensions(), HelmetsFileSize);
    EXPECT_EQ(sheet.Bytes().size(), 47158U);
    ExpectColourTable(sheet, HelmetPalette());
    std::set<std::string> helmets;
    for (int h = 0; h < HelmetCount; ++h) {
        const Point at = FileCellPlace(h);
        std::vector<std::uint8_t> cell;
        for (int y = 0; y < HelmetSize.Height; ++y) {
            for (int x = 0; x < HelmetSize.Width; ++x) {
                const std::uint8_t entry = sheet.PixelAt({at.X + x, at.Y + y});
                EXPECT_LE(entry, 191)
                    << "helmet " << h << " uses a colour the game keeps for itself";
                cell.push_back(entry);
            }
        }
        // Entry 0 is the background. It has to appear in each cell, but in fewer than half of its
        // pixels: 74 * 15 / 2 = 555.
        EXPECT_GT(std::count(cell.begin(), cell.end(), 0), 0)
            << "the background shows around helmet " << h;
        EXPECT_LT(std::count(cell.begin(), cell.end(), 0), 74 * 15 / 2)
            << "helmet " << h << " fills its cell";
        // The cell's entries serve as the key, so two identical helmets fall together and the set
        // ends up with fewer than 28.
        helmets.insert(std::string(cell.begin(), cell.end()));
    }
    EXPECT_EQ(helmets.size(), 28U);
}

}  // namespace
}  // namespace kelvo::pictures
