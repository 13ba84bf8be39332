// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/color_reduction.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>

#include "pictures/jam_repaint.h"
#include "pictures/oklab.h"

namespace kelvo::pictures {

namespace {

constexpr int NoIndex = -1;
constexpr std::size_t ValueCount = 256;
// The repaint's inverse table gives value 0 the last of its 256 slots.
constexpr std::uint8_t ZeroPosition = 255;
// The optimisation works on at most this many colour points an entry; an
// entry with more distinct colours is grouped into coarser cells first.
// Every pixel is still mapped by its own colour.
constexpr std::size_t MaxPoints = 512;
constexpr int FirstCoarsening = 2;  // low bits dropped from each channel at first
constexpr int MaxCoarsening = 5;    // and at most
constexpr std::size_t MaxSwapsPerColor = 4;
constexpr std::size_t ExtraSwaps = 50;
// The error a pixel may pass on in OKLab, in each of L, a and b: where the
// chosen colours cannot reach the picture's, an error without bound would
// grow from pixel to pixel and spoil the pixels beyond.
constexpr float MaxCarried = 0.2f;
// A swap must gain more than rounding noise, so that the search ends.
constexpr double SwapGain = 1e-9;

struct Candidate {
    std::uint8_t Index = 0;
    Lab Color;
};

const std::vector<Candidate>& Candidates() {
    static const std::vector<Candidate> candidates = [] {
        std::vector<Candidate> c;
        for (int index = FirstTextureColor; index <= LastTextureColor; ++index)
            c.push_back({static_cast<std::uint8_t>(index), ToOklab(JamToolPalette()[index])});
        return c;
    }();
    return candidates;
}

std::size_t CandidateOf(int index) { return static_cast<std::size_t>(index - FirstTextureColor); }

Rgb RgbOf(Argb color) { return color & 0xFFFFFFu; }
unsigned AlphaOf(Argb color) { return color >> 24; }

Rgb Blend(Rgb over, Rgb under, unsigned alpha) {
    Rgb blended = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const unsigned top = (over >> shift) & 0xFFu;
        const unsigned bottom = (under >> shift) & 0xFFu;
        blended |= ((top * alpha + bottom * (255U - alpha) + 127U) / 255U) << shift;
    }
    return blended;
}

// One canvas pixel as the reduction sees it.
struct Target {
    Rgb Color = 0;
    int Exact = NoIndex;  // the palette index it is exactly, if any
    bool Kept = false;    // transparent: keeps the JAM's index, in Exact
};

std::vector<Target> Targets(const JamFile& jam, const ColorPicture& picture,
                            const BmpImage* indexes) {
    const BmpImage existing = JamToBitmap(jam).Bitmap;
    std::vector<Target> targets(picture.Pixels.size());
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            Target& t = targets[CanvasIndex(x, y)];
            const Argb pixel = picture.At(x, y);
            const unsigned alpha = AlphaOf(pixel);
            const std::uint8_t under = existing.PixelAt({x, y});
            if (alpha == 0) {
                t = {JamToolPalette()[under], under, true};
            } else if (alpha < 255) {
                t.Color = Blend(RgbOf(pixel), JamToolPalette()[under], alpha);
                t.Exact = ExactJamIndex(t.Color);
            } else {
                t.Color = RgbOf(pixel);
                t.Exact = indexes != nullptr ? indexes->PixelAt({x, y}) : ExactJamIndex(t.Color);
            }
        }
    }
    return targets;
}

struct Point {
    Lab Color;
    double Weight = 0;
};

// The distinct colours of the pixels, and for each pixel its colour's place.
struct Colors {
    std::vector<Rgb> Distinct;
    std::vector<std::size_t> Count;
    std::vector<Lab> Oklab;
};

Colors DistinctColors(std::vector<Rgb> colors) {
    std::sort(colors.begin(), colors.end());
    Colors result;
    for (std::size_t i = 0; i < colors.size();) {
        std::size_t j = i;
        while (j < colors.size() && colors[j] == colors[i]) ++j;
        result.Distinct.push_back(colors[i]);
        result.Count.push_back(j - i);
        result.Oklab.push_back(ToOklab(colors[i]));
        i = j;
    }
    return result;
}

// The colours as weighted points: themselves when there are few enough,
// else grouped into the cells of a grid of 32, 16 or 8 steps a channel,
// the first that gives few enough; a cell stands at the mean of its colours.
std::vector<Point> PointsOf(const Colors& colors) {
    if (colors.Distinct.size() <= MaxPoints) {
        std::vector<Point> points;
        for (std::size_t i = 0; i < colors.Distinct.size(); ++i)
            points.push_back({colors.Oklab[i], static_cast<double>(colors.Count[i])});
        return points;
    }
    for (int dropped = FirstCoarsening;; ++dropped) {
        const int steps = 256 >> dropped;
        const auto cellOf = [&](Rgb c) {
            return static_cast<std::size_t>(((c >> 16) >> dropped) * steps * steps +
                                            (((c >> 8) & 0xFFu) >> dropped) * steps +
                                            ((c & 0xFFu) >> dropped));
        };
        std::vector<int> cell(static_cast<std::size_t>(steps * steps * steps), -1);
        std::vector<Point> points;
        std::vector<std::array<double, 3>> sums;
        for (std::size_t i = 0; i < colors.Distinct.size(); ++i) {
            int& at = cell[cellOf(colors.Distinct[i])];
            if (at < 0) {
                at = static_cast<int>(points.size());
                points.push_back({});
                sums.push_back({0, 0, 0});
            }
            const double w = static_cast<double>(colors.Count[i]);
            auto& sum = sums[static_cast<std::size_t>(at)];
            sum[0] += w * colors.Oklab[i].L;
            sum[1] += w * colors.Oklab[i].A;
            sum[2] += w * colors.Oklab[i].B;
            points[static_cast<std::size_t>(at)].Weight += w;
        }
        if (points.size() > MaxPoints && dropped < MaxCoarsening) continue;
        for (std::size_t p = 0; p < points.size(); ++p) {
            const double w = points[p].Weight;
            points[p].Color = {static_cast<float>(sums[p][0] / w),
                               static_cast<float>(sums[p][1] / w),
                               static_cast<float>(sums[p][2] / w)};
        }
        return points;
    }
}

// A k-median with the candidates as the only places for centres: the fixed
// centres cost nothing and stay; `extra` more are chosen, greedily first,
// then improved by swaps (each taking the best removal for one candidate
// added, in the manner of FastPAM) until no swap lowers the total distance.
class Selection {
public:
    Selection(const std::vector<Point>& points, std::vector<std::size_t> fixed)
        : points_(points), fixed_(std::move(fixed)) {
        const auto& candidates = Candidates();
        distance_.resize(points.size() * candidates_);
        for (std::size_t m = 0; m < candidates_; ++m) {
            for (std::size_t u = 0; u < points.size(); ++u)
                distance_[m * points.size() + u] = Distance(points[u].Color, candidates[m].Color);
        }
        weight_.reserve(points.size());
        for (const Point& p : points) weight_.push_back(static_cast<float>(p.Weight));
        chosen_.assign(candidates.size(), false);
        for (std::size_t f : fixed_) chosen_[f] = true;
    }

    // Two starts, each improved by swaps: the greedy one, and the nearest
    // colours with the rarest dropped; the better of the two is kept.
    std::vector<std::size_t> Choose(std::size_t extra) {
        if (NearestFit(extra)) return Centres();
        const std::vector<bool> start = chosen_;
        Build(extra);
        Swap(extra);
        const std::vector<bool> greedy = chosen_;
        const double greedyCost = Cost();
        chosen_ = start;
        DropRarest(extra);
        Swap(extra);
        if (greedyCost <= Cost()) chosen_ = greedy;
        return Centres();
    }

private:
    float D(std::size_t u, std::size_t m) const { return distance_[m * points_.size() + u]; }
    // The distances of all points from candidate m.
    const float* Column(std::size_t m) const { return distance_.data() + m * points_.size(); }

    std::vector<std::size_t> Centres() const {
        std::vector<std::size_t> centres;
        for (std::size_t m = 0; m < chosen_.size(); ++m)
            if (chosen_[m]) centres.push_back(m);
        return centres;
    }

    // When the nearest candidates of all points fit, they are the answer.
    bool NearestFit(std::size_t extra) {
        std::vector<bool> wanted(chosen_.size(), false);
        for (std::size_t u = 0; u < points_.size(); ++u) {
            std::size_t best = 0;
            for (std::size_t m = 1; m < chosen_.size(); ++m)
                if (D(u, m) < D(u, best)) best = m;
            wanted[best] = true;
        }
        std::size_t needed = 0;
        for (std::size_t m = 0; m < wanted.size(); ++m) needed += wanted[m] && !chosen_[m] ? 1 : 0;
        if (needed > extra) return false;
        for (std::size_t m = 0; m < wanted.size(); ++m)
            if (wanted[m]) chosen_[m] = true;
        return true;
    }

    double Cost() const {
        double cost = 0;
        for (const Nearest& n : NearestTwo()) cost += n.Weight * n.D1;
        return cost;
    }

    // Every point's nearest candidate, then the least used of those one
    // after another dropped, its points going to the nearest one left.
    void DropRarest(std::size_t extra) {
        const std::size_t count = points_.size();
        std::vector<bool> removable(chosen_.size(), false);
        for (std::size_t u = 0; u < count; ++u) {
            std::size_t best = 0;
            for (std::size_t m = 1; m < chosen_.size(); ++m)
                if (D(u, m) < D(u, best)) best = m;
            if (!chosen_[best]) removable[best] = chosen_[best] = true;
        }
        std::vector<std::size_t> owner(count);
        const auto assign = [&](std::size_t u) {
            std::size_t best = chosen_.size();
            for (std::size_t m = 0; m < chosen_.size(); ++m)
                if (chosen_[m] && (best == chosen_.size() || D(u, m) < D(u, best))) best = m;
            owner[u] = best;
        };
        for (std::size_t u = 0; u < count; ++u) assign(u);
        std::size_t left =
            static_cast<std::size_t>(std::count(removable.begin(), removable.end(), true));
        while (left > extra) {
            std::vector<double> use(chosen_.size(), 0.0);
            for (std::size_t u = 0; u < count; ++u) use[owner[u]] += points_[u].Weight;
            std::size_t rarest = chosen_.size();
            for (std::size_t m = 0; m < chosen_.size(); ++m)
                if (removable[m] && (rarest == chosen_.size() || use[m] < use[rarest])) rarest = m;
            chosen_[rarest] = removable[rarest] = false;
            --left;
            for (std::size_t u = 0; u < count; ++u)
                if (owner[u] == rarest) assign(u);
        }
    }

    void Build(std::size_t extra) {
        constexpr float Far = 1e6f;
        const std::size_t count = points_.size();
        std::vector<float> best(count, Far);
        for (std::size_t u = 0; u < count; ++u) {
            for (std::size_t f : fixed_) best[u] = std::min(best[u], D(u, f));
        }
        for (std::size_t step = 0; step < extra; ++step) {
            std::size_t pick = chosen_.size();
            double pickGain = 0;
            for (std::size_t m = 0; m < chosen_.size(); ++m) {
                if (chosen_[m]) continue;
                const float* d = Column(m);
                float gain = 0;
                for (std::size_t u = 0; u < count; ++u)
                    gain += weight_[u] * std::max(0.0f, best[u] - d[u]);
                if (pick == chosen_.size() || gain > pickGain) {
                    pick = m;
                    pickGain = gain;
                }
            }
            if (pick == chosen_.size() || pickGain <= 0) return;
            chosen_[pick] = true;
            const float* d = Column(pick);
            for (std::size_t u = 0; u < count; ++u) best[u] = std::min(best[u], d[u]);
        }
    }

    struct Nearest {
        std::size_t First = 0;
        double D1 = 0;
        double D2 = 0;
        double Weight = 0;
    };

    std::vector<Nearest> NearestTwo() const {
        const std::vector<std::size_t> centres = Centres();
        std::vector<Nearest> nearest(points_.size());
        for (std::size_t u = 0; u < points_.size(); ++u) {
            Nearest n{0, std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                      points_[u].Weight};
            for (std::size_t c : centres) {
                const double d = D(u, c);
                if (d < n.D1) {
                    n.D2 = n.D1;
                    n.D1 = d;
                    n.First = c;
                } else if (d < n.D2) {
                    n.D2 = d;
                }
            }
            nearest[u] = n;
        }
        return nearest;
    }

    void Swap(std::size_t extra) {
        std::vector<bool> removable = chosen_;
        for (std::size_t f : fixed_) removable[f] = false;
        const std::size_t maxSwaps = MaxSwapsPerColor * extra + ExtraSwaps;
        std::vector<Nearest> nearest = NearestTwo();
        std::vector<double> loss(chosen_.size());
        std::size_t swaps = 0;
        for (bool improved = true; improved && swaps < maxSwaps;) {
            improved = false;
            for (std::size_t m = 0; m < chosen_.size() && swaps < maxSwaps; ++m) {
                if (chosen_[m]) continue;
                double shared = 0;
                std::fill(loss.begin(), loss.end(), 0.0);
                const float* column = Column(m);
                for (std::size_t u = 0; u < points_.size(); ++u) {
                    const double d = column[u];
                    const Nearest& n = nearest[u];
                    const double w = points_[u].Weight;
                    if (d < n.D1) shared += w * (d - n.D1);
                    loss[n.First] += w * (std::min(d, n.D2) - std::min(d, n.D1));
                }
                std::size_t out = chosen_.size();
                for (std::size_t r = 0; r < chosen_.size(); ++r) {
                    if (removable[r] && (out == chosen_.size() || loss[r] < loss[out])) out = r;
                }
                if (out == chosen_.size() || shared + loss[out] >= -SwapGain) continue;
                chosen_[out] = removable[out] = false;
                chosen_[m] = removable[m] = true;
                nearest = NearestTwo();
                ++swaps;
                improved = true;
            }
        }
    }

    const std::vector<Point>& points_;
    std::vector<std::size_t> fixed_;
    std::size_t candidates_ = Candidates().size();
    std::vector<float> distance_;  // candidate by candidate, a point after another
    std::vector<float> weight_;
    std::vector<bool> chosen_;
};

// The chosen centres' colours side by side, for the nearest-colour search
// that every pixel's colour goes through.
struct CentreColors {
    explicit CentreColors(const std::vector<std::size_t>& centres) : Ids(centres) {
        for (std::size_t c : centres) Colors.push_back(Candidates()[c].Color);
    }
    std::vector<std::size_t> Ids;
    std::vector<Lab> Colors;
};

std::size_t NearestOf(const Lab& color, const CentreColors& centres) {
    std::size_t best = 0;
    float bestDistance = SquaredDistance(color, centres.Colors[0]);
    for (std::size_t i = 1; i < centres.Colors.size(); ++i) {
        const float d = SquaredDistance(color, centres.Colors[i]);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return centres.Ids[best];
}

std::string Number(std::size_t value) { return std::to_string(value); }

std::string Place(std::size_t number, const JamEntry& entry) {
    return "sub-image #" + Number(number) + " at (" + Number(static_cast<std::size_t>(entry.X)) +
           ", " + Number(static_cast<std::size_t>(entry.Y)) + ")";
}

// The reduction, entry by entry, with the canvas as the repaint will see it.
class Reducer {
public:
    Reducer(const JamFile& jam, std::vector<Target> targets, const ReductionOptions& options)
        : jam_(jam),
          targets_(std::move(targets)),
          options_(options),
          out_(targets_.size(), 0),
          seen_(targets_.size(), 0),
          claimed_(targets_.size(), false),
          written_(targets_.size(), false) {}

    std::optional<std::string> Run() {
        for (std::size_t index = 0; index < jam_.Entries().size(); ++index) {
            if (jam_.Entries()[index].PaletteSize == 0) continue;
            if (auto refusal = ReduceEntry(index)) return refusal;
        }
        for (std::size_t i = 0; i < targets_.size(); ++i) {
            if (!written_[i]) Write(i, Outside(targets_[i]));
        }
        return std::nullopt;
    }

    BmpImage Bitmap() const {
        BmpImage bitmap = BmpImage::Blank({jam::CanvasWidth, jam_.Rows()}, JamBitmapColors());
        for (int y = 0; y < jam_.Rows(); ++y) {
            const auto row = bitmap.PaddedRow(y);
            std::copy_n(out_.begin() + static_cast<std::ptrdiff_t>(CanvasIndex(0, y)),
                        jam::CanvasWidth, row.begin());
        }
        return bitmap;
    }

    std::vector<EntryReduction> Reduced() const { return reduced_; }

private:
    void Write(std::size_t at, std::uint8_t index) {
        out_[at] = index;
        seen_[at] = index;
        written_[at] = true;
    }

    std::uint8_t Outside(const Target& t) {
        if (t.Exact != NoIndex) return static_cast<std::uint8_t>(t.Exact);
        const auto found = nearest_.find(t.Color);
        if (found != nearest_.end()) return found->second;
        const std::uint8_t index = NearestAllowed(ToOklab(t.Color));
        nearest_.emplace(t.Color, index);
        return index;
    }

    static std::uint8_t NearestAllowed(const Lab& color) {
        static const CentreColors all = [] {
            std::vector<std::size_t> ids(Candidates().size());
            for (std::size_t m = 0; m < ids.size(); ++m) ids[m] = m;
            return CentreColors(ids);
        }();
        return Candidates()[NearestOf(color, all)].Index;
    }

    template <typename Visit>
    void ForEachPixel(const JamEntry& entry, Visit visit) {
        for (int y = entry.Y; y < entry.Y + entry.Height; ++y) {
            for (int x = entry.X; x < entry.X + entry.Width; ++x) visit(CanvasIndex(x, y), x, y);
        }
    }

    std::optional<std::string> ReduceEntry(std::size_t index) {
        const JamEntry& entry = jam_.Entries()[index];
        std::array<bool, ValueCount> fixed{};
        std::vector<std::size_t> free;
        bool allExact = true;
        std::array<bool, ValueCount> exact{};
        ForEachPixel(entry, [&](std::size_t at, int, int) {
            if (claimed_[at]) {
                fixed[seen_[at]] = true;
            } else if (targets_[at].Kept) {
                Write(at, static_cast<std::uint8_t>(targets_[at].Exact));
                fixed[seen_[at]] = true;
            } else {
                free.push_back(at);
                if (targets_[at].Exact == NoIndex) {
                    allExact = false;
                } else {
                    exact[static_cast<std::size_t>(targets_[at].Exact)] = true;
                }
            }
        });
        const std::size_t fixedCount =
            static_cast<std::size_t>(std::count(fixed.begin(), fixed.end(), true));
        std::size_t exactCount = 0;
        for (std::size_t v = 0; v < ValueCount; ++v) exactCount += exact[v] || fixed[v] ? 1 : 0;

        if (allExact && exactCount <= entry.PaletteSize) {
            for (std::size_t at : free) Write(at, static_cast<std::uint8_t>(targets_[at].Exact));
        } else if (auto refusal = Reduce(index, fixed, fixedCount, free)) {
            return refusal;
        }
        SimulateRepaint(entry);
        return std::nullopt;
    }

    std::optional<std::string> Reduce(std::size_t index, const std::array<bool, ValueCount>& fixed,
                                      std::size_t fixedCount,
                                      const std::vector<std::size_t>& free) {
        const JamEntry& entry = jam_.Entries()[index];
        std::vector<std::size_t> fixedCentres;
        for (int v = FirstTextureColor; v <= LastTextureColor; ++v)
            if (fixed[static_cast<std::size_t>(v)]) fixedCentres.push_back(CandidateOf(v));
        if (fixedCount > entry.PaletteSize ||
            (fixedCount == entry.PaletteSize && fixedCentres.empty())) {
            return Place(index + 1, entry) +
                   ": the pixels it shares with earlier sub-images and its transparent ones "
                   "already hold " +
                   Number(fixedCount) + " values, which leave none of its " +
                   Number(entry.PaletteSize) + " palette slots for its other pixels";
        }

        std::vector<Rgb> colors;
        colors.reserve(free.size());
        for (std::size_t at : free) colors.push_back(targets_[at].Color);
        const Colors distinct = DistinctColors(colors);
        const std::vector<Point> points = PointsOf(distinct);
        Selection selection(points, fixedCentres);
        const CentreColors centres(selection.Choose(entry.PaletteSize - fixedCount));

        double error = 0;
        std::array<bool, ValueCount> used = fixed;
        if (options_.Dither) {
            error = Dither(entry, free, centres, used);
        } else {
            std::vector<std::size_t> mapped(distinct.Distinct.size());
            for (std::size_t c = 0; c < mapped.size(); ++c) {
                mapped[c] = NearestOf(distinct.Oklab[c], centres);
                error += static_cast<double>(distinct.Count[c]) *
                         Distance(distinct.Oklab[c], Candidates()[mapped[c]].Color);
            }
            for (std::size_t at : free) {
                const auto c = static_cast<std::size_t>(std::lower_bound(distinct.Distinct.begin(),
                                                                         distinct.Distinct.end(),
                                                                         targets_[at].Color) -
                                                        distinct.Distinct.begin());
                const std::uint8_t value = Candidates()[mapped[c]].Index;
                Write(at, value);
                used[value] = true;
            }
        }
        reduced_.push_back({index + 1, entry.X, entry.Y, distinct.Distinct.size() + fixedCount,
                            static_cast<std::size_t>(std::count(used.begin(), used.end(), true)),
                            free.empty() ? 0.0 : error / static_cast<double>(free.size())});
        return std::nullopt;
    }

    // Floyd and Steinberg's error diffusion in OKLab over the entry's own
    // free pixels, each given the nearest chosen colour.
    double Dither(const JamEntry& entry, const std::vector<std::size_t>& free,
                  const CentreColors& centres, std::array<bool, ValueCount>& used) {
        std::vector<Lab> carried(
            static_cast<std::size_t>(entry.Width) * static_cast<std::size_t>(entry.Height), Lab{});
        std::vector<bool> isFree(carried.size(), false);
        const auto local = [&](int x, int y) {
            return static_cast<std::size_t>(y - entry.Y) * static_cast<std::size_t>(entry.Width) +
                   static_cast<std::size_t>(x - entry.X);
        };
        for (std::size_t at : free) {
            const int x = static_cast<int>(at % jam::CanvasWidth);
            const int y = static_cast<int>(at / jam::CanvasWidth);
            isFree[local(x, y)] = true;
        }
        const auto spread = [&](int x, int y, const Lab& e, float share) {
            if (x < entry.X || x >= entry.X + entry.Width || y >= entry.Y + entry.Height) return;
            if (!isFree[local(x, y)]) return;
            Lab& c = carried[local(x, y)];
            c.L = std::clamp(c.L + e.L * share, -MaxCarried, MaxCarried);
            c.A = std::clamp(c.A + e.A * share, -MaxCarried, MaxCarried);
            c.B = std::clamp(c.B + e.B * share, -MaxCarried, MaxCarried);
        };
        double error = 0;
        for (std::size_t at : free) {
            const int x = static_cast<int>(at % jam::CanvasWidth);
            const int y = static_cast<int>(at / jam::CanvasWidth);
            const Lab original = ToOklab(targets_[at].Color);
            const Lab& extra = carried[local(x, y)];
            const Lab wanted{original.L + extra.L, original.A + extra.A, original.B + extra.B};
            const Candidate& chosen = Candidates()[NearestOf(wanted, centres)];
            Write(at, chosen.Index);
            used[chosen.Index] = true;
            error += Distance(original, chosen.Color);
            const Lab left{wanted.L - chosen.Color.L, wanted.A - chosen.Color.A,
                           wanted.B - chosen.Color.B};
            spread(x + 1, y, left, 7.0f / 16);
            spread(x - 1, y + 1, left, 3.0f / 16);
            spread(x, y + 1, left, 5.0f / 16);
            spread(x + 1, y + 1, left, 1.0f / 16);
        }
        return error;
    }

    // What the repaint does to the entry's pixels: positions in the
    // ascending list of the values there, 0 becoming 255.
    void SimulateRepaint(const JamEntry& entry) {
        std::array<bool, ValueCount> present{};
        ForEachPixel(entry, [&](std::size_t at, int, int) { present[seen_[at]] = true; });
        std::array<std::uint8_t, ValueCount> position{};
        std::size_t count = 0;
        for (std::size_t v = 0; v < ValueCount; ++v)
            if (present[v]) position[v] = static_cast<std::uint8_t>(count++);
        if (count < ValueCount) position[0] = ZeroPosition;
        ForEachPixel(entry, [&](std::size_t at, int, int) {
            seen_[at] = position[seen_[at]];
            claimed_[at] = true;
        });
    }

    const JamFile& jam_;
    std::vector<Target> targets_;
    ReductionOptions options_;
    std::vector<std::uint8_t> out_;   // the bitmap's pixels
    std::vector<std::uint8_t> seen_;  // the canvas as the repaint has it by now
    std::vector<bool> claimed_;       // rewritten by an earlier entry with slots
    std::vector<bool> written_;
    std::unordered_map<Rgb, std::uint8_t> nearest_;
    std::vector<EntryReduction> reduced_;
};

}  // namespace

int ExactJamIndex(Rgb color) {
    static const std::unordered_map<Rgb, int> exact = [] {
        std::unordered_map<Rgb, int> map;
        for (std::size_t index = JamCandidates; index-- > 0;)
            map[JamToolPalette()[index]] = static_cast<int>(index);
        return map;
    }();
    const auto found = exact.find(color);
    return found == exact.end() ? NoIndex : found->second;
}

ReductionResult ReduceForJam(const JamFile& jam, const ColorPicture& picture,
                             const BmpImage* indexes, const ReductionOptions& options) {
    ReductionResult result;
    if (picture.Width != jam::CanvasWidth || picture.Height != jam.Rows()) {
        result.Error = "the picture is " + Number(static_cast<std::size_t>(picture.Width)) + " x " +
                       Number(static_cast<std::size_t>(picture.Height)) +
                       " pixels; this JAM file needs 256 x " +
                       Number(static_cast<std::size_t>(jam.Rows()));
        return result;
    }
    Reducer reducer(jam, Targets(jam, picture, indexes), options);
    if (auto refusal = reducer.Run()) {
        result.Error = std::move(*refusal);
        return result;
    }
    result.Bitmap = reducer.Bitmap();
    result.Reduced = reducer.Reduced();
    return result;
}

}  // namespace kelvo::pictures
