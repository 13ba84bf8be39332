// SPDX-License-Identifier: GPL-3.0-or-later
// The helper of reduction_quality.sh and reduction_speed.sh.
//
//   reduction_bench make DIR [DIVISOR]
//       writes DIR/car.jam (a car-like JAM of 200 rows, ten entries, none
//       overlapping, their slot counts divided by DIVISOR, at least 2), the test pictures
//       DIR/<name>.bmp (24 bits), 256 pixels wide and as tall as the JAM, and DIR/entries.txt: one
//       line "number x y width height slots" an entry.
//   reduction_bench strip DIR ROWS
//       the same for DIR/strip.jam: one entry of 256 x ROWS with 64 slots.
//   reduction_bench measure DIR NAME
//       prints, for every entry with slots, the mean OKLab distance of a pixel
//       from the picture after Kelvo's reduction, after the nearest allowed
//       colour with the least-used colours dropped, after the median cut and
//       after ImageMagick's quantisation (DIR/NAME.entry<N>.mediancut.png and
//       .imagemagick.png, made by the script) with each of their colours moved
//       to the nearest allowed colour, and with every pixel's nearest allowed
//       colour (no limit on their number).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "pictures/color_picture.h"
#include "pictures/color_reduction.h"
#include "pictures/jam_file.h"
#include "pictures/jam_repaint.h"
#include "pictures/oklab.h"
#include "platform/byte_order.h"
#include "platform/files.h"

using namespace kelvo;
using namespace kelvo::pictures;

namespace {

struct Entry {
    int X, Y, W, H, Q;
};

std::vector<Entry> CarEntries(int divisor) {
    std::vector<Entry> entries = {
        {0, 0, 256, 32, 64},    {0, 32, 256, 32, 48},    {0, 64, 128, 64, 40},
        {128, 64, 128, 64, 40}, {0, 128, 64, 64, 24},    {64, 128, 64, 32, 16},
        {64, 160, 64, 32, 16},  {128, 128, 128, 40, 32}, {128, 168, 128, 24, 20},
        {0, 192, 256, 8, 12},
    };
    for (Entry& e : entries) e.Q = std::max(2, e.Q / divisor);
    return entries;
}

std::vector<std::uint8_t> MakeJam(const std::vector<Entry>& entries, int rows) {
    std::size_t slots = 0;
    for (const Entry& e : entries) slots += static_cast<std::size_t>(e.Q);
    std::vector<std::uint8_t> plain(
        jam::HeaderSize + entries.size() * jam::EntrySize + 4 * slots + CanvasIndex(0, rows), 0);
    bytes::WriteLe16(plain, jam::EntryCount, static_cast<std::uint16_t>(entries.size()));
    bytes::WriteLe16(plain, jam::CanvasRows, static_cast<std::uint16_t>(rows));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto r =
            std::span(plain).subspan(jam::HeaderSize + i * jam::EntrySize, jam::EntrySize);
        r[jam::EntryX] = static_cast<std::uint8_t>(entries[i].X);
        r[jam::EntryY] = static_cast<std::uint8_t>(entries[i].Y);
        bytes::WriteLe16(r, jam::EntryWidth, static_cast<std::uint16_t>(entries[i].W));
        bytes::WriteLe16(r, jam::EntryHeight, static_cast<std::uint16_t>(entries[i].H));
        bytes::WriteLe16(r, jam::EntryPaletteSize, static_cast<std::uint16_t>(entries[i].Q));
    }
    ScrambleJam(plain);
    return plain;
}

Argb Pack(double r, double g, double b) {
    const auto c = [](double v) {
        return static_cast<Argb>(std::lround(std::clamp(v, 0.0, 255.0)));
    };
    return Opaque | c(r) << 16 | c(g) << 8 | c(b);
}

using Painter = Argb (*)(int x, int y, int rows, std::mt19937& random);

Argb Gradients(int x, int y, int, std::mt19937&) {
    const double h = x / 256.0 * 6.2832,
                 v = 0.25 + 0.75 * (1.0 - static_cast<double>(y % 100) / 100);
    return Pack(127 * v * (1 + std::sin(h)), 127 * v * (1 + std::sin(h + 2.094)),
                127 * v * (1 + std::sin(h + 4.189)));
}

Argb Shading(int x, int y, int, std::mt19937&) {
    const double dx = (x % 128 - 64) / 64.0, dy = (y % 64 - 32) / 32.0;
    const double light = std::clamp(1.0 - 0.6 * (dx * dx + dy * dy) + 0.3 * dx, 0.05, 1.2);
    return (x / 128 + y / 64) % 2 == 0 ? Pack(220 * light, 40 * light, 30 * light)
                                       : Pack(40 * light, 90 * light, 200 * light);
}

Argb Noise(int x, int y, int, std::mt19937& random) {
    std::normal_distribution<double> noise(0, 14);
    return Pack(120 + 60 * std::sin(x / 40.0) + noise(random),
                110 + 50 * std::cos(y / 30.0) + noise(random),
                90 + 40 * std::sin((x + y) / 50.0) + noise(random));
}

Argb Logos(int x, int y, int, std::mt19937&) {
    const int cx = x % 64 - 32, cy = y % 48 - 24;
    if (cx * cx + cy * cy < 200) return Opaque | 0xE8C21A;   // a yellow disc
    if ((x / 8 + y / 8) % 7 == 0) return Opaque | 0x1A2FB5;  // blue stripes
    if (y % 48 > 40) return Opaque | 0xD91E2E;               // red bands
    if (x % 64 > 56) return Opaque | 0x0F0F0F;
    return Opaque | 0xF5F5F0;
}

Argb Livery(int x, int y, int, std::mt19937& random) {
    // A base colour shaded from top to bottom, a white stripe with soft
    // edges, a sponsor block, a number disc, a little grain.
    std::normal_distribution<double> grain(0, 2.5);
    const double shade = 0.7 + 0.3 * std::cos((y % 64 - 20) / 40.0);
    double r = 200 * shade, g = 25 * shade, b = 40 * shade;
    const double stripe =
        std::clamp(1.0 - std::abs((y % 64) - 30 - 6 * std::sin(x / 30.0)) / 5.0, 0.0, 1.0);
    r += (250 - r) * stripe;
    g += (250 - g) * stripe;
    b += (245 - b) * stripe;
    if (x % 128 > 80 && x % 128 < 120 && y % 64 > 8 && y % 64 < 22) r = 20, g = 60, b = 160;
    const int cx = x % 256 - 200, cy = y % 64 - 40;
    if (cx * cx + cy * cy < 150) r = g = b = 245;
    if (cx * cx + cy * cy < 40) r = g = b = 15;
    return Pack(r + grain(random), g + grain(random), b + grain(random));
}

const std::map<std::string, Painter>& Painters() {
    static const std::map<std::string, Painter> painters = {{"gradients", Gradients},
                                                            {"shading", Shading},
                                                            {"noise", Noise},
                                                            {"logos", Logos},
                                                            {"livery", Livery}};
    return painters;
}

// The benchmark's own files: a failure ends it, with the system's reason.
void WriteOrExit(const std::string& path, std::span<const std::uint8_t> bytes) {
    if (const Result<void> written = files::WriteFileAtomically(path, bytes); !written) {
        std::cerr << path << ": " << written.Error().Text << '\n';
        std::exit(1);
    }
}

std::vector<std::uint8_t> ReadOrExit(const std::string& path) {
    Result<files::Bytes> read = files::ReadFile(path);
    if (!read) {
        std::cerr << path << ": " << read.Error().Text << '\n';
        std::exit(1);
    }
    return std::move(*read);
}

int Make(const std::string& dir, const std::string& jamName, const std::vector<Entry>& entries,
         int rows) {
    WriteOrExit(dir + "/" + jamName, MakeJam(entries, rows));
    std::ofstream list(dir + "/entries.txt");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        list << i + 1 << ' ' << e.X << ' ' << e.Y << ' ' << e.W << ' ' << e.H << ' ' << e.Q << '\n';
    }
    for (const auto& [name, paint] : Painters()) {
        std::mt19937 random(2026);
        ColorPicture picture{256, rows, {}};
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < 256; ++x) picture.Pixels.push_back(paint(x, y, rows, random));
        // The program writes indexed PNG only; the script makes the
        // true-colour PNG from this 24-bit BMP.
        std::vector<std::uint8_t> bmp(54 + picture.Pixels.size() * 3, 0);
        bmp[0] = 'B';
        bmp[1] = 'M';
        bytes::WriteLe32(bmp, 2, static_cast<std::uint32_t>(bmp.size()));
        bytes::WriteLe32(bmp, 10, 54);
        bytes::WriteLe32(bmp, 14, 40);
        bytes::WriteLe32(bmp, 18, 256);
        bytes::WriteLe32(bmp, 22, static_cast<std::uint32_t>(rows));
        bytes::WriteLe16(bmp, 26, 1);
        bytes::WriteLe16(bmp, 28, 24);
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < 256; ++x) {
                const Argb p = picture.At(x, y);
                const std::size_t at = 54 + (static_cast<std::size_t>(rows - 1 - y) * 256 +
                                             static_cast<std::size_t>(x)) *
                                                3;
                bmp[at] = static_cast<std::uint8_t>(p);
                bmp[at + 1] = static_cast<std::uint8_t>(p >> 8);
                bmp[at + 2] = static_cast<std::uint8_t>(p >> 16);
            }
        }
        WriteOrExit(dir + "/" + name + ".bmp", bmp);
    }
    return 0;
}

ColorPicture ReadPicture(const std::string& path) {
    const std::vector<std::uint8_t> read = ReadOrExit(path);
    kelvo::Result<ColorPicture> r = LooksLikePng(read) ? ReadPng(read) : ReadTrueColorBmp(read);
    if (!r) {
        std::cerr << path << ": " << r.Error().Text << '\n';
        std::exit(1);
    }
    return *r;
}

const std::vector<std::pair<std::uint8_t, Lab>>& Allowed() {
    static const std::vector<std::pair<std::uint8_t, Lab>> allowed = [] {
        std::vector<std::pair<std::uint8_t, Lab>> a;
        for (int i = FirstTextureColor; i <= LastTextureColor; ++i)
            a.emplace_back(static_cast<std::uint8_t>(i), ToOklab(JamToolPalette()[i]));
        return a;
    }();
    return allowed;
}

std::uint8_t NearestAmong(const Lab& c, const std::vector<std::uint8_t>& set) {
    std::uint8_t best = set.front();
    for (std::uint8_t i : set)
        if (SquaredDistance(c, Allowed()[i - 1].second) <
            SquaredDistance(c, Allowed()[best - 1].second))
            best = i;
    return best;
}

std::vector<std::uint8_t> All() {
    std::vector<std::uint8_t> all;
    for (const auto& a : Allowed()) all.push_back(a.first);
    return all;
}

double MeanError(const std::vector<Lab>& pixels, const std::vector<std::uint8_t>& indexes) {
    double total = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i)
        total += Distance(pixels[i], ToOklab(JamToolPalette()[indexes[i]]));
    return total / static_cast<double>(pixels.size());
}

// Nearest allowed colour, then the least-used colours dropped one by one
// (their pixels to the nearest colour left) until the entry fits.
std::vector<std::uint8_t> NearestThenDrop(const std::vector<Lab>& pixels, int slots) {
    std::vector<std::uint8_t> kept = All();
    std::vector<std::uint8_t> out(pixels.size());
    for (;;) {
        std::map<std::uint8_t, std::size_t> uses;
        for (std::size_t i = 0; i < pixels.size(); ++i)
            ++uses[out[i] = NearestAmong(pixels[i], kept)];
        if (static_cast<int>(uses.size()) <= slots) return out;
        std::uint8_t rarest = uses.begin()->first;
        for (const auto& [index, count] : uses)
            if (count < uses[rarest]) rarest = index;
        kept.clear();
        for (const auto& [index, count] : uses)
            if (index != rarest) kept.push_back(index);
    }
}

int Measure(const std::string& dir, const std::string& name) {
    const ColorPicture picture = ReadPicture(dir + "/" + name + ".png");
    const JamFile jam = JamFile::Read(ReadOrExit(dir + "/car.jam")).Value();
    const ReductionResult reduced = ReduceForJam(jam, picture, nullptr, {});
    if (!reduced) {
        std::cerr << reduced.Error().Text << '\n';
        return 1;
    }
    // The last column is no method: every pixel's nearest allowed colour
    // without a limit on their number, the least error any reduction can have.
    constexpr int Columns = 5;
    const char* const ColumnNames[Columns] = {"kelvo", "nearest+drop", "median-cut", "imagemagick",
                                              "unlimited"};
    double sums[Columns] = {};
    std::size_t counted = 0;
    for (std::size_t n = 0; n < jam.Entries().size(); ++n) {
        const JamEntry& e = jam.Entries()[n];
        std::vector<Lab> pixels;
        std::vector<std::uint8_t> ours;
        for (int y = e.Y; y < e.Y + e.Height; ++y) {
            for (int x = e.X; x < e.X + e.Width; ++x) {
                pixels.push_back(ToOklab(picture.At(x, y) & 0xFFFFFF));
                ours.push_back(reduced->Bitmap.PixelAt({x, y}));
            }
        }
        const std::vector<std::uint8_t> dropped =
            NearestThenDrop(pixels, static_cast<int>(e.PaletteSize));
        const std::vector<std::uint8_t> all = All();
        const auto baseline = [&](const std::string& method) {
            const ColorPicture library = ReadPicture(dir + "/" + name + ".entry" +
                                                     std::to_string(n + 1) + "." + method + ".png");
            std::vector<std::uint8_t> moved;
            for (const Argb p : library.Pixels)
                moved.push_back(NearestAmong(ToOklab(p & 0xFFFFFF), all));
            return moved;
        };
        std::vector<std::uint8_t> nearest;
        for (const Lab& p : pixels) nearest.push_back(NearestAmong(p, all));
        const double errors[Columns] = {MeanError(pixels, ours), MeanError(pixels, dropped),
                                        MeanError(pixels, baseline("mediancut")),
                                        MeanError(pixels, baseline("imagemagick")),
                                        MeanError(pixels, nearest)};
        for (int i = 0; i < Columns; ++i) sums[i] += errors[i];
        ++counted;
        std::printf("  entry %2zu (%3d slots):", n + 1, static_cast<int>(e.PaletteSize));
        for (int i = 0; i < Columns; ++i) std::printf("  %s %.4f", ColumnNames[i], errors[i]);
        std::printf("\n");
    }
    const double n = static_cast<double>(counted);
    std::printf("%-10s mean error per entry:", name.c_str());
    for (int i = 0; i < Columns; ++i) std::printf("  %s %.4f", ColumnNames[i], sums[i] / n);
    // The gain over the better of nearest+drop and median cut, and the
    // most that any reduction could gain under this measure.
    const double better = std::min(sums[1], sums[2]);
    std::printf("\n%-10s gain over the better baseline: kelvo %.1f %%, at most %.1f %%\n",
                name.c_str(), 100 * (1 - sums[0] / better), 100 * (1 - sums[4] / better));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if ((args.size() == 2 || args.size() == 3) && args[0] == "make")
        return Make(args[1], "car.jam", CarEntries(args.size() == 3 ? std::stoi(args[2]) : 1), 200);
    if (args.size() == 3 && args[0] == "strip") {
        const int rows = std::stoi(args[2]);
        return Make(args[1], "strip.jam", {{0, 0, 256, rows, 64}}, rows);
    }
    if (args.size() == 3 && args[0] == "measure") return Measure(args[1], args[2]);
    std::cerr << "usage: reduction_bench make DIR [DIVISOR] | strip DIR ROWS | measure DIR NAME\n";
    return 2;
}
