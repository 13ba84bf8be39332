// SPDX-License-Identifier: GPL-3.0-or-later
// The reduction of a picture to the game's colours: each rule on a small
// picture (an entry with one colour too many, overlapping entries,
// transparency, the exact pictures that need nothing), the chosen colours
// against the best that an exhaustive search finds, dithering, and the
// bitmap it makes always taken by the repaint.

#include "pictures/color_reduction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "pictures/jam_repaint.h"
#include "pictures/oklab.h"
#include "tests/jam/jam_builder.h"
#include "tests/pictures/png_builder.h"

namespace kelvo::pictures {
namespace {

using testing::Bytes;
using testing::EntryLayout;
using testing::FillRect;
using testing::JamLayout;
using testing::ToolBitmap;

JamFile Jam(const JamLayout& layout) { return testing::ReadJam(testing::JamFileBytes(layout)); }

ReductionResult Reduce(const JamFile& jam, const ColorPicture& picture, bool dither = false) {
    return ReduceForJam(jam, picture, nullptr, ReductionOptions{dither});
}

BmpImage ReduceOk(const JamFile& jam, const ColorPicture& picture, bool dither = false) {
    ReductionResult result = Reduce(jam, picture, dither);
    if (!result) throw std::runtime_error("reduction refused: " + result.Error().Text);
    return std::move(result->Bitmap);
}

// The picture a paint program shows of an 8-bit bitmap in the tool's colours.
ColorPicture Painted(const BmpImage& bitmap) { return ColorsOf(bitmap); }

void Paint(ColorPicture& picture, int x, int y, int width, int height, Argb color) {
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column)
            picture.Pixels[static_cast<std::size_t>(row) * 256 + static_cast<std::size_t>(column)] =
                color;
    }
}

Lab LabOf(std::uint8_t index) { return ToOklab(JamToolPalette()[index]); }

TEST(ColorReduction, an_entry_with_one_colour_too_many_merges_the_two_closest_and_keeps_the_rest) {
    JamLayout layout;
    layout.Rows = 8;
    layout.Entries = {EntryLayout{16, 2, 32, 4, 4}, EntryLayout{0, 6, 256, 2, 3}};
    BmpImage bitmap = ToolBitmap(8, 77);
    FillRect(bitmap, 16, 2, 12, 4, 16);  // 8B8B8B, the larger of two close greys
    FillRect(bitmap, 28, 2, 4, 4, 17);   // 939393
    FillRect(bitmap, 32, 2, 6, 4, 40);
    FillRect(bitmap, 38, 2, 6, 4, 124);
    FillRect(bitmap, 44, 2, 4, 4, 56);
    const JamFile jam = Jam(layout);

    const ReductionResult result = Reduce(jam, Painted(bitmap));
    ASSERT_TRUE(result) << result.Error().Text;
    BmpImage expected = bitmap;
    FillRect(expected, 28, 2, 4, 4, 16);
    EXPECT_TRUE(std::ranges::equal(result->Bitmap.Bytes(), expected.Bytes()));

    ASSERT_EQ(result->Reduced.size(), 1U) << "the second entry fits as it is";
    const EntryReduction& entry = result->Reduced[0];
    EXPECT_EQ(entry.Entry, 1U);
    EXPECT_EQ(entry.X, 16);
    EXPECT_EQ(entry.Y, 2);
    EXPECT_EQ(entry.ColorsBefore, 5U);
    EXPECT_EQ(entry.ColorsAfter, 4U);
    EXPECT_NEAR(entry.MeanError, 16.0 / 128.0 * Distance(LabOf(16), LabOf(17)), 1e-6);
    EXPECT_TRUE(RepaintJam(jam, result->Bitmap).Ok());
}

// The total OKLab distance of the entry's pixels from their nearest chosen
// colour, for a set of palette indexes.
double TotalError(const std::vector<Lab>& pixels, const std::vector<std::uint8_t>& chosen) {
    double total = 0;
    for (const Lab& p : pixels) {
        float best = 1e9f;
        for (std::uint8_t c : chosen) best = std::min(best, Distance(p, LabOf(c)));
        total += best;
    }
    return total;
}

TEST(ColorReduction,
     the_chosen_colours_are_as_good_as_an_exhaustive_search_and_beat_dropping_the_rarest) {
    // A smooth shading of 24 columns over a 3-slot entry, each column its
    // own colour, darker columns more frequent.
    JamLayout layout;
    layout.Rows = 4;
    layout.Entries = {EntryLayout{0, 0, 24, 4, 3}};
    ColorPicture picture = Painted(ToolBitmap(4, 20));
    std::vector<Lab> pixels;
    for (int x = 0; x < 24; ++x) {
        const Argb color = Opaque | static_cast<Argb>(40 + 7 * x) << 16 |
                           static_cast<Argb>(30 + 4 * x) << 8 | static_cast<Argb>(90 - 2 * x);
        const int rows = x < 12 ? 4 : 2;
        Paint(picture, x, 0, 1, rows, color);
        for (int i = 0; i < rows; ++i) pixels.push_back(ToOklab(color & 0xFFFFFF));
    }
    for (int x = 12; x < 24; ++x) {
        Paint(picture, x, 2, 1, 2, picture.At(x - 12, 0));
        for (int i = 0; i < 2; ++i) pixels.push_back(ToOklab(picture.At(x - 12, 0) & 0xFFFFFF));
    }
    const JamFile jam = Jam(layout);
    const ReductionResult result = Reduce(jam, picture);
    ASSERT_TRUE(result) << result.Error().Text;
    std::vector<std::uint8_t> used;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 24; ++x) {
            const std::uint8_t index = result->Bitmap.PixelAt({x, y});
            if (std::find(used.begin(), used.end(), index) == used.end()) used.push_back(index);
        }
    }
    ASSERT_LE(used.size(), 3U);
    const double ours = TotalError(pixels, used);
    ASSERT_EQ(result->Reduced.size(), 1U);
    EXPECT_NEAR(result->Reduced[0].MeanError * static_cast<double>(pixels.size()), ours, 1e-3);

    std::vector<std::vector<double>> distance(256, std::vector<double>(pixels.size()));
    for (int c = FirstTextureColor; c <= LastTextureColor; ++c) {
        for (std::size_t p = 0; p < pixels.size(); ++p)
            distance[static_cast<std::size_t>(c)][p] =
                Distance(pixels[p], LabOf(static_cast<std::uint8_t>(c)));
    }
    double best = 1e30;
    for (std::size_t a = FirstTextureColor; a <= LastTextureColor; ++a) {
        for (std::size_t b = a + 1; b <= LastTextureColor; ++b) {
            for (std::size_t c = b + 1; c <= LastTextureColor; ++c) {
                double total = 0;
                for (std::size_t p = 0; p < pixels.size(); ++p)
                    total += std::min({distance[a][p], distance[b][p], distance[c][p]});
                best = std::min(best, total);
            }
        }
    }
    EXPECT_LE(ours, best * (1 + 1e-5)) << "an exhaustive search finds " << best;

    // The first-come rule: each pixel's nearest colour, then the rarest of
    // those dropped and its pixels moved to the nearest one left.
    std::vector<std::pair<std::size_t, std::uint8_t>> counts;
    for (const Lab& p : pixels) {
        std::uint8_t nearest = FirstTextureColor;
        for (int c = FirstTextureColor; c <= LastTextureColor; ++c) {
            if (Distance(p, LabOf(static_cast<std::uint8_t>(c))) < Distance(p, LabOf(nearest)))
                nearest = static_cast<std::uint8_t>(c);
        }
        auto found = std::find_if(counts.begin(), counts.end(),
                                  [&](const auto& e) { return e.second == nearest; });
        if (found == counts.end()) {
            counts.emplace_back(1, nearest);
        } else {
            ++found->first;
        }
    }
    std::stable_sort(counts.begin(), counts.end(),
                     [](const auto& p, const auto& q) { return p.first > q.first; });
    ASSERT_GT(counts.size(), 3U) << "the picture must need a reduction";
    const double dropped =
        TotalError(pixels, {counts[0].second, counts[1].second, counts[2].second});
    EXPECT_LT(ours, dropped * 0.9);
}

// The first of the allowed colours `among` nearest to the colour, by a
// search through them all.
std::uint8_t NearestOf(const Lab& color, const std::vector<std::uint8_t>& among) {
    std::uint8_t best = among.front();
    for (std::uint8_t index : among) {
        if (SquaredDistance(color, LabOf(index)) < SquaredDistance(color, LabOf(best)))
            best = index;
    }
    return best;
}

std::vector<std::uint8_t> AllowedColors() {
    std::vector<std::uint8_t> all;
    for (int index = FirstTextureColor; index <= LastTextureColor; ++index)
        all.push_back(static_cast<std::uint8_t>(index));
    return all;
}

// Pictures of many colours over entries that do not overlap: a smooth
// field with noise, so that there are far more colours than slots and than
// the optimisation takes as points, and now and then a pixel far off.
struct RandomCase {
    JamFile Jam;
    ColorPicture Picture;
};

RandomCase RandomPicture(std::mt19937& random, int rows) {
    JamLayout layout;
    layout.Rows = rows;
    layout.Entries = {EntryLayout{0, 0, 128, rows / 2, static_cast<int>(2 + random() % 12)},
                      EntryLayout{128, 0, 96, rows, static_cast<int>(2 + random() % 30)},
                      EntryLayout{0, rows / 2, 64, rows / 2, static_cast<int>(1 + random() % 4)}};
    ColorPicture picture = Painted(ToolBitmap(rows, 0));
    std::normal_distribution<double> noise(0, 6 + static_cast<double>(random() % 20));
    const double hue = static_cast<double>(random() % 628) / 100;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < 256; ++x) {
            const auto channel = [&](double base) {
                return static_cast<Argb>(std::clamp(std::lround(base + noise(random)), 0L, 255L));
            };
            const double shade = 60 + 150.0 * x / 256;
            Argb color = channel(shade * (1 + std::sin(hue)) / 2) << 16 |
                         channel(shade * (1 + std::sin(hue + 2.1)) / 2) << 8 |
                         channel(shade * (1 + std::sin(hue + 4.2)) / 2 + y);
            if (random() % 50 == 0) color = random() & 0xFFFFFFu;
            picture.Pixels[static_cast<std::size_t>(y) * 256 + static_cast<std::size_t>(x)] =
                Opaque | color;
        }
    }
    return {Jam(layout), std::move(picture)};
}

TEST(ColorReduction,
     every_pixel_gets_the_nearest_of_its_entrys_colours_and_the_reported_error_is_the_pixels) {
    // Against a search through every colour for every pixel: inside an
    // entry the nearest of the colours the entry ends up with (all chosen
    // ones that any pixel uses), the first on a tie; outside every entry the
    // nearest allowed colour; and the mean error as the pixels have it.
    std::mt19937 random(1225);
    const std::vector<std::uint8_t> allowed = AllowedColors();
    for (int round = 0; round < 4; ++round) {
        const RandomCase c = RandomPicture(random, 24 + 8 * round);
        const ReductionResult result = Reduce(c.Jam, c.Picture);
        ASSERT_TRUE(result) << result.Error().Text;
        const BmpImage& bitmap = result->Bitmap;
        std::vector<bool> inside(c.Picture.Pixels.size(), false);
        ASSERT_EQ(result->Reduced.size(), c.Jam.Entries().size());
        for (std::size_t n = 0; n < c.Jam.Entries().size(); ++n) {
            const JamEntry& e = c.Jam.Entries()[n];
            std::vector<std::uint8_t> used;
            for (int y = e.Y; y < e.Y + e.Height; ++y) {
                for (int x = e.X; x < e.X + e.Width; ++x) {
                    const std::uint8_t index = bitmap.PixelAt({x, y});
                    if (std::find(used.begin(), used.end(), index) == used.end())
                        used.push_back(index);
                }
            }
            std::sort(used.begin(), used.end());
            ASSERT_LE(used.size(), e.PaletteSize);
            ASSERT_GE(used.front(), FirstTextureColor);
            ASSERT_LE(used.back(), LastTextureColor);
            double error = 0;
            for (int y = e.Y; y < e.Y + e.Height; ++y) {
                for (int x = e.X; x < e.X + e.Width; ++x) {
                    inside[static_cast<std::size_t>(y) * 256 + static_cast<std::size_t>(x)] = true;
                    const Lab color = ToOklab(c.Picture.At(x, y) & 0xFFFFFF);
                    const std::uint8_t index = bitmap.PixelAt({x, y});
                    ASSERT_EQ(index, NearestOf(color, used))
                        << "round " << round << " entry " << n + 1 << " at " << x << ", " << y;
                    error += Distance(color, LabOf(index));
                }
            }
            EXPECT_EQ(result->Reduced[n].Entry, n + 1);
            EXPECT_NEAR(result->Reduced[n].MeanError,
                        error / static_cast<double>(e.Width * e.Height), 1e-6);
        }
        for (int y = 0; y < c.Jam.Rows(); ++y) {
            for (int x = 0; x < 256; ++x) {
                if (inside[static_cast<std::size_t>(y) * 256 + static_cast<std::size_t>(x)])
                    continue;
                ASSERT_EQ(bitmap.PixelAt({x, y}),
                          NearestOf(ToOklab(c.Picture.At(x, y) & 0xFFFFFF), allowed))
                    << "round " << round << " outside at " << x << ", " << y;
            }
        }
    }
}

// Each pixel's nearest allowed colour, then the least used colour dropped
// (the first of equals), its pixels to the nearest one left, until the
// entry fits: the total error of that. Only the dropped colour's pixels
// move; the others keep a colour that is still their nearest.
double NearestThenDropError(const std::vector<Lab>& pixels, std::size_t slots) {
    std::vector<std::uint8_t> kept = AllowedColors();
    std::vector<std::uint8_t> owner;
    for (const Lab& p : pixels) owner.push_back(NearestOf(p, kept));
    for (;;) {
        std::vector<std::size_t> uses(256, 0);
        for (std::uint8_t index : owner) ++uses[index];
        std::erase_if(kept, [&](std::uint8_t index) { return uses[index] == 0; });
        if (kept.size() <= slots) break;
        std::uint8_t rarest = kept.front();
        for (std::uint8_t index : kept)
            if (uses[index] < uses[rarest]) rarest = index;
        std::erase(kept, rarest);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            if (owner[i] == rarest) owner[i] = NearestOf(pixels[i], kept);
    }
    double error = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) error += Distance(pixels[i], LabOf(owner[i]));
    return error;
}

TEST(ColorReduction, the_chosen_colours_are_never_worse_than_the_nearest_with_the_rarest_dropped) {
    // The search starts from that choice and keeps a change only when the
    // pixels' error drops; on smooth noisy fields it finds better.
    std::mt19937 random(2512);
    double ours = 0;
    double dropped = 0;
    for (int round = 0; round < 4; ++round) {
        const RandomCase c = RandomPicture(random, 16 + 8 * round);
        const ReductionResult result = Reduce(c.Jam, c.Picture);
        ASSERT_TRUE(result) << result.Error().Text;
        for (std::size_t n = 0; n < c.Jam.Entries().size(); ++n) {
            const JamEntry& e = c.Jam.Entries()[n];
            std::vector<Lab> pixels;
            for (int y = e.Y; y < e.Y + e.Height; ++y)
                for (int x = e.X; x < e.X + e.Width; ++x)
                    pixels.push_back(ToOklab(c.Picture.At(x, y) & 0xFFFFFF));
            const double count = static_cast<double>(pixels.size());
            const double reference = NearestThenDropError(pixels, e.PaletteSize);
            const double error = result->Reduced[n].MeanError * count;
            EXPECT_LE(error, reference * (1 + 1e-6))
                << "round " << round << " entry " << n + 1 << " of " << e.PaletteSize << " slots";
            ours += error;
            dropped += reference;
        }
    }
    EXPECT_LT(ours, dropped * 0.995) << "the search gains nothing over its start";
}

TEST(ColorReduction, a_later_overlapping_entry_counts_the_earlier_entrys_numbers_among_its_slots) {
    // Entry 2 lies half over entry 1. The shared pixels reach entry 2 as
    // entry 1's positions, 0 and 1 here; entry 2's own part holds four
    // colours, of which two then fit (position 1, as a palette index, is a
    // dark grey that nothing here is near).
    JamLayout layout;
    layout.Rows = 8;
    layout.Entries = {EntryLayout{0, 0, 64, 4, 6}, EntryLayout{32, 2, 64, 4, 4}};
    BmpImage bitmap = ToolBitmap(8, 9);
    FillRect(bitmap, 0, 0, 64, 4, 104);
    FillRect(bitmap, 32, 2, 32, 2, 144);  // the shared part: 104 and 144
    FillRect(bitmap, 32, 2, 8, 2, 104);
    FillRect(bitmap, 64, 2, 8, 4, 40);
    FillRect(bitmap, 72, 2, 8, 4, 41);
    FillRect(bitmap, 80, 2, 8, 4, 56);
    FillRect(bitmap, 88, 2, 8, 4, 57);
    FillRect(bitmap, 32, 4, 32, 2, 40);  // entry 2 below entry 1
    const JamFile jam = Jam(layout);
    ASSERT_FALSE(RepaintJam(jam, bitmap).Ok()) << "as painted, entry 2 has too many";

    const ReductionResult result = Reduce(jam, Painted(bitmap));
    ASSERT_TRUE(result) << result.Error().Text;
    const Result<RepaintedJam> repainted = RepaintJam(jam, result->Bitmap);
    ASSERT_TRUE(repainted.Ok()) << repainted.Error().Text;
    ASSERT_EQ(result->Reduced.size(), 1U);
    EXPECT_EQ(result->Reduced[0].Entry, 2U);
    EXPECT_EQ(result->Reduced[0].ColorsBefore, 6U) << "two numbers of entry 1, four colours";
    EXPECT_EQ(result->Reduced[0].ColorsAfter, 4U);
    // Entry 1 needed nothing; its pixels, the shared ones too, are kept.
    for (int x = 0; x < 64; ++x)
        EXPECT_EQ(result->Bitmap.PixelAt({x, 3}), bitmap.PixelAt({x, 3})) << x;
    // Entry 2's own part: the reds merged, the yellows merged.
    const std::uint8_t red = result->Bitmap.PixelAt({64, 2});
    const std::uint8_t yellow = result->Bitmap.PixelAt({80, 2});
    EXPECT_EQ(result->Bitmap.PixelAt({72, 2}), red);
    EXPECT_EQ(result->Bitmap.PixelAt({40, 5}), red);
    EXPECT_EQ(result->Bitmap.PixelAt({88, 2}), yellow);
    EXPECT_TRUE(red == 40 || red == 41) << int{red};
    EXPECT_TRUE(yellow == 56 || yellow == 57) << int{yellow};
    // Outside every entry the picture's own colour, index 9.
    EXPECT_EQ(result->Bitmap.PixelAt({200, 7}), 9);

    // With one slot, the shared numbers alone need more.
    JamLayout tight = layout;
    tight.Entries[1].PaletteSize = 1;
    const ReductionResult refused = Reduce(Jam(tight), Painted(bitmap));
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.Error().Text,
              "sub-image #2 at (32, 2): the pixels it shares with earlier sub-images and its "
              "transparent ones already hold 2 values, which leave none of its 1 palette slots "
              "for its other pixels");
}

TEST(ColorReduction,
     a_transparent_pixel_keeps_the_jams_colour_and_a_half_transparent_one_is_laid_over_it) {
    JamLayout layout;
    layout.Rows = 4;
    layout.Entries = {EntryLayout{0, 0, 128, 4, 8}};
    BmpImage before = ToolBitmap(4, 0);
    FillRect(before, 0, 0, 128, 4, 31);  // white
    FillRect(before, 0, 0, 16, 4, 150);  // blue
    const JamFile jam = Jam(layout);
    const JamFile painted = RepaintJam(jam, before).Value().Jam;

    ColorPicture picture = Painted(ToolBitmap(4, 0));
    Paint(picture, 0, 0, 256, 4, 0x00FF00FF);         // transparent, whatever its colour
    Paint(picture, 64, 0, 16, 4, Opaque | 0xF34F5F);  // entry 47, painted on
    Paint(picture, 96, 0, 16, 4, 0x80000000);         // half black over white
    const ReductionResult result = Reduce(painted, picture);
    ASSERT_TRUE(result) << result.Error().Text;
    const BmpImage& bitmap = result->Bitmap;
    EXPECT_EQ(bitmap.PixelAt({3, 1}), 150);
    EXPECT_EQ(bitmap.PixelAt({20, 1}), 31);
    EXPECT_EQ(bitmap.PixelAt({70, 2}), 47);
    // Black at alpha 128 over FFFFFF is 7F7F7F, midway between 14 (7B7B7B)
    // and 15 (838383) in red, green and blue; in OKLab 15 is the nearer.
    EXPECT_EQ(bitmap.PixelAt({100, 0}), 15);
    EXPECT_EQ(bitmap.PixelAt({200, 0}), 0) << "outside every entry, as the JAM's bitmap has it";
    ASSERT_EQ(result->Reduced.size(), 1U) << "the laid-over colour is no palette colour";
    EXPECT_EQ(result->Reduced[0].ColorsBefore, 4U);
    EXPECT_EQ(result->Reduced[0].ColorsAfter, 4U);
    EXPECT_TRUE(RepaintJam(painted, bitmap).Ok());
}

TEST(ColorReduction,
     a_picture_of_exact_palette_colours_within_the_slots_gives_the_bitmap_it_came_from) {
    // Random bitmaps in the tool's colours (indexes 0 to 191), each entry
    // within its slots, saved as true-colour and as indexed PNG, give the
    // bitmap back and so the same JAM, byte for byte.
    JamLayout layout = testing::SampleLayout();
    const JamFile jam = Jam(layout);
    std::mt19937 random(20261225);
    for (int round = 0; round < 6; ++round) {
        BmpImage bitmap = ToolBitmap(140, 0);
        // Few values per entry, so that overlapping entries still fit.
        std::vector<std::uint8_t> values;
        for (int i = 0; i < 2; ++i) values.push_back(static_cast<std::uint8_t>(random() % 192));
        for (int y = 0; y < 140; ++y) {
            for (int x = 0; x < 256; ++x) {
                const bool many = y < 20 || y >= 84;  // full-width entries of 34 slots or more
                const std::uint8_t value =
                    many ? static_cast<std::uint8_t>(values[0] + (x + y * 7) % 24 * (round + 1)) %
                               192
                         : values[random() % values.size()];
                bitmap.SetPixel({x, y}, value);
            }
        }
        // Entries 16 and 19 overlap; one value over both keeps entry 19
        // within its two slots (entry 16's position of it, and the value).
        FillRect(bitmap, 176, 68, 32, 8, values[1]);
        const Result<RepaintedJam> direct = RepaintJam(jam, bitmap);
        ASSERT_TRUE(direct.Ok()) << direct.Error().Text;

        const Result<Bytes> indexed = WriteIndexedPng(bitmap);
        ASSERT_TRUE(indexed.Ok()) << indexed.Error().Text;
        std::vector<Argb> argb = ColorsOf(bitmap).Pixels;
        for (const Bytes& png :
             {indexed.Value(), testing::TrueColorPng(256, 140, argb, round % 2 == 1)}) {
            const Result<ColorPicture> read = ReadPng(png);
            ASSERT_TRUE(read.Ok()) << read.Error().Text;
            const ReductionResult reduced = Reduce(jam, *read);
            ASSERT_TRUE(reduced) << reduced.Error().Text;
            EXPECT_TRUE(reduced->Reduced.empty());
            EXPECT_TRUE(std::ranges::equal(reduced->Bitmap.Bytes(), bitmap.Bytes())) << round;
            EXPECT_EQ(RepaintJam(jam, reduced->Bitmap)->Jam.FileBytes(), direct->Jam.FileBytes())
                << round;
        }
    }
}

TEST(ColorReduction, an_eight_bit_bitmap_keeps_its_indexes_where_its_entries_fit) {
    JamLayout layout;
    layout.Rows = 8;
    layout.Entries = {EntryLayout{0, 0, 128, 4, 2}, EntryLayout{0, 4, 256, 4, 3}};
    BmpImage bitmap = ToolBitmap(8, 200);  // beyond the texture colours, outside and in entry 2
    FillRect(bitmap, 0, 0, 128, 4, 16);
    FillRect(bitmap, 0, 0, 8, 4, 17);
    FillRect(bitmap, 8, 0, 8, 4, 18);
    const JamFile jam = Jam(layout);
    const ReductionResult result = ReduceForJam(jam, ColorsOf(bitmap), &bitmap, {});
    ASSERT_TRUE(result) << result.Error().Text;
    ASSERT_EQ(result->Reduced.size(), 1U);
    EXPECT_EQ(result->Reduced[0].Entry, 1U);
    EXPECT_EQ(result->Bitmap.PixelAt({0, 5}), 200) << "entry 2 fits and keeps its index";
    EXPECT_EQ(result->Bitmap.PixelAt({200, 1}), 200) << "outside every entry";
    EXPECT_EQ(result->Bitmap.PixelAt({50, 1}), 16);
}

TEST(ColorReduction, dithering_follows_a_shading_that_two_colours_can_only_band) {
    // One 2-slot entry: its top half the greys 333333 (entry 5) and E7E7E7
    // (entry 28) side by side, which makes them the two colours; its bottom
    // half a ramp from one to the other.
    JamLayout layout;
    layout.Rows = 16;
    layout.Entries = {EntryLayout{0, 0, 256, 16, 2}};
    ColorPicture picture = Painted(ToolBitmap(16, 1));
    Paint(picture, 0, 0, 128, 8, Opaque | 0x333333);
    Paint(picture, 128, 0, 128, 8, Opaque | 0xE7E7E7);
    for (int x = 0; x < 256; ++x) {
        const Argb v = static_cast<Argb>(0x33 + (0xE7 - 0x33) * x / 255);
        Paint(picture, x, 8, 1, 8, Opaque | v << 16 | v << 8 | v);
    }
    const JamFile jam = Jam(layout);
    // How far the mean colour of 8 x 8 blocks of the ramp is from the
    // picture's, on average.
    const auto blockError = [&](const BmpImage& bitmap) {
        double error = 0;
        for (int x = 0; x < 256; x += 8) {
            Lab shown{}, wanted{};
            for (int dx = 0; dx < 8; ++dx) {
                for (int y = 8; y < 16; ++y) {
                    const Lab s = LabOf(bitmap.PixelAt({x + dx, y}));
                    const Lab w = ToOklab(picture.At(x + dx, y) & 0xFFFFFF);
                    shown = {shown.L + s.L / 64, shown.A + s.A / 64, shown.B + s.B / 64};
                    wanted = {wanted.L + w.L / 64, wanted.A + w.A / 64, wanted.B + w.B / 64};
                }
            }
            error += Distance(shown, wanted);
        }
        return error / 32;
    };
    const BmpImage plain = ReduceOk(jam, picture);
    const BmpImage dithered = ReduceOk(jam, picture, true);
    EXPECT_EQ(plain.PixelAt({0, 0}), 5);
    EXPECT_EQ(dithered.PixelAt({255, 0}), 28);
    EXPECT_LT(blockError(dithered), blockError(plain) / 4);
    EXPECT_TRUE(RepaintJam(jam, dithered).Ok());
    EXPECT_TRUE(std::ranges::equal(ReduceOk(jam, picture, true).Bytes(), dithered.Bytes()))
        << "the same picture, the same bitmap";
}

TEST(ColorReduction, a_picture_of_another_size_is_refused) {
    const JamFile jam = Jam(JamLayout{8, {EntryLayout{0, 0, 16, 4, 4}}, {}, {}, {}});
    ColorPicture picture;
    picture.Width = 256;
    picture.Height = 9;
    picture.Pixels.assign(256 * 9, Opaque);
    EXPECT_EQ(Reduce(jam, picture).Error().Text,
              "the picture is 256 x 9 pixels; this JAM file needs 256 x 8");
}

}  // namespace
}  // namespace kelvo::pictures
