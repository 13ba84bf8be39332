// SPDX-License-Identifier: GPL-3.0-or-later
// Recolouring rewrites colour-table entries only; picking reads the pixel
// under the point; strips show the ramp of a value.

#include "pictures/recolorable_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "pictures/game_pictures.h"
#include "pictures/palette.h"

namespace kelvo::pictures {
namespace {

Rgb ImageEntry(const BmpImage& image, std::size_t entry) {
    const auto e = image.ColorEntry(entry);
    return static_cast<Rgb>(e[2]) << 16 | static_cast<Rgb>(e[1]) << 8 | e[0];
}

std::vector<std::uint8_t> PixelsOf(const BmpImage& image) {
    return {image.Bytes().begin() + PixelOffset, image.Bytes().end()};
}

// A small cockpit: a rim pixel, a mirror pixel, a wing pixel and a pixel
// of the track (entry 20) that belongs to no part.
RecolorablePicture SmallCockpit() {
    BmpImage image = BmpImage::Blank({4, 2}, GamePalette());
    image.SetPixel({0, 0}, 40);
    image.SetPixel({1, 0}, 63);
    image.SetPixel({2, 1}, 144);
    image.SetPixel({3, 1}, 20);
    return RecolorablePicture(image, {CockpitParts.begin(), CockpitParts.end()});
}

TEST(RecolorablePicture, applying_a_value_gives_the_parts_entries_the_ramp_from_that_value) {
    RecolorablePicture picture = SmallCockpit();
    const std::vector<std::uint8_t> pixels = PixelsOf(picture.Image());
    struct Case {
        unsigned Value;
        std::size_t FirstShade;
    };
    // 250 lies beyond the largest value 241 of 15 shades and is applied as 241.
    for (const Case c : {Case{0, 0}, Case{241, 241}, Case{16, 16}, Case{250, 241}}) {
        picture.Apply(0, c.Value);
        for (std::size_t j = 32; j <= 46; ++j) {
            EXPECT_EQ(ImageEntry(picture.Image(), j),
                      EntryRgb(GamePalette(), c.FirstShade + j - 32))
                << "value " << c.Value << " entry " << j;
        }
        EXPECT_EQ(PixelsOf(picture.Image()), pixels) << "no pixel changes";
    }
    // The other parts and the entries around the range keep their colours.
    for (std::size_t j : {31U, 47U, 48U, 63U, 144U, 157U}) {
        EXPECT_EQ(ImageEntry(picture.Image(), j), GamePaletteRgb[j]) << j;
    }
}

TEST(RecolorablePicture, the_part_at_a_point_is_the_one_whose_range_holds_its_pixel) {
    RecolorablePicture picture = SmallCockpit();
    picture.Apply(0, 200);  // colours do not matter, indices do
    EXPECT_EQ(picture.PartAt({0, 0}), 0U);
    EXPECT_EQ(picture.PartAt({1, 0}), 1U);
    EXPECT_EQ(picture.PartAt({2, 1}), 2U);
    EXPECT_EQ(picture.PartAt({3, 1}), std::nullopt) << "a track pixel";
    EXPECT_EQ(picture.PartAt({3, 0}), std::nullopt) << "entry 0";
    EXPECT_EQ(picture.PartAt({4, 0}), std::nullopt) << "beyond the right edge";
    EXPECT_EQ(picture.PartAt({0, -1}), std::nullopt);

    BmpImage crew = BmpImage::Blank({2, 1}, CrewPalette());
    crew.SetPixel({1, 0}, 1);
    const RecolorablePicture crewPicture(crew, {PitCrewParts.begin(), PitCrewParts.end()});
    EXPECT_EQ(crewPicture.PartAt({0, 0}), std::nullopt) << "the background";
    EXPECT_EQ(crewPicture.PartAt({1, 0}), 0U);
}

TEST(ColorStrip, a_strip_of_14_shades_shows_the_value_and_the_13_after_it_five_pixels_each) {
    ColorStrip strip(14);
    ASSERT_EQ(strip.Image().Dimensions(), (Size{70, 20}));
    strip.Draw(144);
    for (int k = 0; k < 14; ++k) {
        for (int x = 5 * k; x < 5 * k + 5; ++x) {
            EXPECT_EQ(strip.Image().PixelAt({x, 0}), 144 + k);
            EXPECT_EQ(strip.Image().PixelAt({x, 19}), 144 + k);
        }
    }
    EXPECT_EQ(ColorStrip(15).Image().Width(), 75);
    EXPECT_EQ(ColorStrip(16).Image().Width(), 80);
}

TEST(ColorStrip, shades_past_the_last_palette_entry_are_left_as_they_were) {
    ColorStrip strip(16);
    strip.Draw(0);
    strip.Draw(250);
    EXPECT_EQ(strip.Image().PixelAt({0, 5}), 250);
    EXPECT_EQ(strip.Image().PixelAt({29, 5}), 255);
    EXPECT_EQ(strip.Image().PixelAt({30, 5}), 6) << "shade 6 of the earlier value 0";
}

}  // namespace
}  // namespace kelvo::pictures
