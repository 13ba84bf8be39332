// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/color_reduction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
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
constexpr int FirstCoarsening = 3;  // low bits dropped from each channel at first
constexpr int MaxCoarsening = 5;    // and at most
constexpr std::size_t MaxSwapsPerColor = 4;
constexpr std::size_t ExtraSwaps = 50;
// The error a pixel may pass on in OKLab, in each of L, a and b: where the
// chosen colours cannot reach the picture's, an error without bound would
// grow from pixel to pixel and spoil the pixels beyond.
constexpr float MaxCarried = 0.2f;
// Past this many centres added by the swaps, the colours are assigned
// afresh rather than compared with each added one.
constexpr std::size_t MaxAdded = 8;
// Where dropping the rarest colours comes this close to the least error
// any choice can have, a search for better ones is not worth its time.
constexpr double CloseEnough = 0.01;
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
    // The JAM's own pixels matter only under transparent ones.
    std::optional<BmpImage> existing;
    const auto under = [&](int x, int y) {
        if (!existing) existing = JamToBitmap(jam).Bitmap;
        return existing->PixelAt({x, y});
    };
    std::vector<Target> targets(picture.Pixels.size());
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            Target& t = targets[CanvasIndex(x, y)];
            const Argb pixel = picture.At(x, y);
            const unsigned alpha = AlphaOf(pixel);
            if (alpha == 0) {
                const std::uint8_t kept = under(x, y);
                t = {JamToolPalette()[kept], kept, true};
            } else if (alpha < 255) {
                t.Color = Blend(RgbOf(pixel), JamToolPalette()[under(x, y)], alpha);
                t.Exact = ExactJamIndex(t.Color);
            } else {
                t.Color = RgbOf(pixel);
                t.Exact = indexes != nullptr ? indexes->PixelAt({x, y}) : ExactJamIndex(t.Color);
            }
        }
    }
    return targets;
}

// An open-addressed table from a cube of OKLab to a range of a list: most
// colours fall into a cube already seen, and a lookup must cost next to
// nothing beside the distances it saves.
class CubeTable {
public:
    using Range = std::pair<std::uint32_t, std::uint32_t>;

    const Range* Find(std::uint32_t cube) const {
        const std::size_t slot = SlotOf(cube);
        return keys_[slot] == NoCube ? nullptr : &ranges_[slot];
    }

    void Add(std::uint32_t cube, Range range) {
        if (2 * (count_ + 1) > keys_.size()) Grow();
        const std::size_t slot = SlotOf(cube);
        keys_[slot] = cube;
        ranges_[slot] = range;
        ++count_;
    }

private:
    static constexpr std::uint32_t NoCube = 0xFFFFFFFFu;
    static constexpr int FirstBits = 8;

    std::size_t SlotOf(std::uint32_t cube) const {
        const std::size_t mask = keys_.size() - 1;
        // Fibonacci hashing: the product's high bits mix all of the key's.
        std::size_t slot = static_cast<std::uint32_t>(cube * 2654435769u) >> shift_;
        while (keys_[slot] != NoCube && keys_[slot] != cube) slot = (slot + 1) & mask;
        return slot;
    }

    void Grow() {
        std::vector<std::uint32_t> keys(2 * keys_.size(), NoCube);
        std::vector<Range> ranges(keys.size());
        std::swap(keys, keys_);
        std::swap(ranges, ranges_);
        --shift_;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == NoCube) continue;
            const std::size_t slot = SlotOf(keys[i]);
            keys_[slot] = keys[i];
            ranges_[slot] = ranges[i];
        }
    }

    std::vector<std::uint32_t> keys_ =
        std::vector<std::uint32_t>(std::size_t{1} << FirstBits, NoCube);
    std::vector<Range> ranges_ = std::vector<Range>(std::size_t{1} << FirstBits);
    std::size_t count_ = 0;
    int shift_ = 32 - FirstBits;
};

// The nearest of a set of candidates to a colour, the first of them on a
// tie, as a search through them all would find it, and much faster: OKLab
// is cut into small cubes, and the candidates that can be nearest to any
// colour of a cube are listed once for the cube, when a colour first falls
// into it. By the triangle inequality a candidate farther from the cube's
// centre than the nearest one by more than the cube's diagonal is farther
// from every colour in it. A small cube's list is drawn from the list of the
// large cube it lies in, so that few lists are drawn from the whole set.
class NearestSearch {
public:
    explicit NearestSearch(std::vector<std::size_t> ids) : ids_(std::move(ids)) {
        std::sort(ids_.begin(), ids_.end());
        for (std::size_t id : ids_) colors_.push_back(Candidates()[id].Color);
        for (std::size_t i = 0; i < ids_.size(); ++i)
            every_.push_back(static_cast<std::uint32_t>(i));
    }

    const std::vector<std::size_t>& Ids() const { return ids_; }

    struct Found {
        std::size_t Id = 0;  // the candidate's number in Candidates()
        float Squared = 0;   // its squared distance from the colour
    };

    Found Nearest(const Lab& color) const {
        const auto l = Step(color.L), a = Step(color.A), b = Step(color.B);
        if (!l || !a || !b) return NearestAmong(color, every_.data(), every_.size());
        const std::uint32_t cube = Key(*l, *a, *b);
        if (cube != lastCube_) {
            lastCube_ = cube;
            lastRange_ = SmallList(*l, *a, *b);
        }
        return NearestAmong(color, listed_.data() + lastRange_.first,
                            lastRange_.second - lastRange_.first);
    }

private:
    static constexpr float Side = 0.02f;     // of a small cube
    static constexpr int SmallPerLarge = 4;  // along each axis
    static constexpr float Origin = -2.0f;   // of the cubes, in L, a and b
    static constexpr int CubesPerAxis = 1024;
    // Far more than the rounding of a float distance, so that a candidate
    // left off a list is farther in float arithmetic too.
    static constexpr float Slack = 1e-4f;
    static constexpr std::uint32_t NoCube = 0xFFFFFFFFu;

    static std::optional<std::uint32_t> Step(float value) {
        const float step = (value - Origin) / Side;
        if (!(step >= 0 && step < static_cast<float>(CubesPerAxis))) return std::nullopt;
        return static_cast<std::uint32_t>(step);  // not negative: truncation is the floor
    }

    static std::uint32_t Key(std::uint32_t l, std::uint32_t a, std::uint32_t b) {
        return (l * CubesPerAxis + a) * CubesPerAxis + b;
    }

    // The first nearest of the candidates at the places given, in
    // ascending order.
    Found NearestAmong(const Lab& color, const std::uint32_t* places, std::size_t count) const {
        std::uint32_t best = places[0];
        float bestDistance = SquaredDistance(color, colors_[best]);
        for (std::size_t i = 1; i < count; ++i) {
            const float d = SquaredDistance(color, colors_[places[i]]);
            if (d < bestDistance) {
                bestDistance = d;
                best = places[i];
            }
        }
        return {ids_[best], bestDistance};
    }

    // Of the candidates at the places given, those that can be nearest to a
    // colour in the cube of this centre and side, added to listed_.
    CubeTable::Range List(const Lab& centre, float side, const std::uint32_t* places,
                          std::size_t count) const {
        // Each distance is measured once and kept for the second pass.
        squared_.resize(count);
        float nearest = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < count; ++i) {
            squared_[i] = SquaredDistance(centre, colors_[places[i]]);
            nearest = std::min(nearest, squared_[i]);
        }
        const float reach = std::sqrt(nearest) + side * std::sqrt(3.0f) + Slack;
        const auto from = static_cast<std::uint32_t>(listed_.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (squared_[i] <= reach * reach) listed_.push_back(places[i]);
        }
        return {from, static_cast<std::uint32_t>(listed_.size())};
    }

    static Lab CentreOf(std::uint32_t l, std::uint32_t a, std::uint32_t b, float side) {
        const auto centre = [&](std::uint32_t step) {
            return Origin + (static_cast<float>(step) + 0.5f) * side;
        };
        return {centre(l), centre(a), centre(b)};
    }

    CubeTable::Range LargeList(std::uint32_t l, std::uint32_t a, std::uint32_t b) const {
        const std::uint32_t cube = Key(l, a, b);
        if (const CubeTable::Range* found = large_.Find(cube)) return *found;
        const float side = Side * SmallPerLarge;
        const CubeTable::Range range =
            List(CentreOf(l, a, b, side), side, every_.data(), every_.size());
        large_.Add(cube, range);
        return range;
    }

    CubeTable::Range SmallList(std::uint32_t l, std::uint32_t a, std::uint32_t b) const {
        const std::uint32_t cube = Key(l, a, b);
        if (const CubeTable::Range* found = small_.Find(cube)) return *found;
        const CubeTable::Range large =
            LargeList(l / SmallPerLarge, a / SmallPerLarge, b / SmallPerLarge);
        // Room for the whole large list first, so that listing, which grows
        // listed_, never moves the list it reads from.
        const std::size_t count = large.second - large.first;
        if (listed_.capacity() < listed_.size() + count)
            listed_.reserve(std::max(listed_.size() + count, 2 * listed_.capacity()));
        const CubeTable::Range range =
            List(CentreOf(l, a, b, Side), Side, listed_.data() + large.first, count);
        small_.Add(cube, range);
        return range;
    }

    std::vector<std::size_t> ids_;  // ascending, so that the first on a tie is the lowest
    std::vector<Lab> colors_;
    std::vector<std::uint32_t> every_;  // the places of all the candidates
    // The lists, filled as colours arrive; the last cube asked is kept at
    // hand, as neighbouring colours mostly share it.
    mutable std::vector<std::uint32_t> listed_;
    mutable std::vector<float> squared_;  // room for List's distances
    mutable CubeTable small_;
    mutable CubeTable large_;
    mutable std::uint32_t lastCube_ = NoCube;
    mutable CubeTable::Range lastRange_{0, 0};
};

// The first nearest of the candidates, given in ascending order, by a scan
// through them all.
std::size_t NearestByScan(const Lab& color, const std::vector<std::size_t>& ids) {
    const auto& candidates = Candidates();
    std::size_t best = ids.front();
    float bestDistance = SquaredDistance(color, candidates[best].Color);
    for (std::size_t id : ids) {
        const float d = SquaredDistance(color, candidates[id].Color);
        if (d < bestDistance) {
            bestDistance = d;
            best = id;
        }
    }
    return best;
}

std::vector<std::size_t> AllCandidates() {
    std::vector<std::size_t> ids(Candidates().size());
    for (std::size_t m = 0; m < ids.size(); ++m) ids[m] = m;
    return ids;
}

struct Point {
    Lab Color;
    double Weight = 0;
};

// The distinct colours of an entry's pixels with their counts, and for each
// pixel its colour's place among them: the reduction's work is done once a
// colour, not once a pixel.
struct Histogram {
    std::vector<Rgb> Distinct;
    std::vector<std::size_t> Count;
    std::vector<Lab> Oklab;
    std::vector<std::uint32_t> Of;  // for each pixel given
};

Histogram HistogramOf(const std::vector<Rgb>& colors) {
    // Colour and pixel number in one key, so that one sort groups the
    // colours and still tells every pixel where its colour went; a radix
    // sort by the colour's three bytes, in linear time.
    std::vector<std::uint64_t> keys(colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i)
        keys[i] = static_cast<std::uint64_t>(colors[i]) << 32 | i;
    std::vector<std::uint64_t> sorted(keys.size());
    for (int shift = 32; shift < 56; shift += 8) {
        std::array<std::size_t, 257> start{};
        for (std::uint64_t key : keys) ++start[((key >> shift) & 0xFFu) + 1];
        for (std::size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
        for (std::uint64_t key : keys) sorted[start[(key >> shift) & 0xFFu]++] = key;
        std::swap(keys, sorted);
    }
    Histogram result;
    result.Of.resize(colors.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto color = static_cast<Rgb>(keys[i] >> 32);
        if (result.Distinct.empty() || result.Distinct.back() != color) {
            result.Distinct.push_back(color);
            result.Count.push_back(0);
            result.Oklab.push_back(ToOklab(color));
        }
        ++result.Count.back();
        result.Of[keys[i] & 0xFFFFFFFFu] = static_cast<std::uint32_t>(result.Distinct.size() - 1);
    }
    return result;
}

// The colours as weighted points: themselves when there are few enough,
// else grouped into the cells of a grid of 32, 16 or 8 steps a channel,
// the first that gives few enough; a cell stands at the mean of its colours.
std::vector<Point> PointsOf(const Histogram& colors) {
    if (colors.Distinct.size() <= MaxPoints) {
        std::vector<Point> points;
        for (std::size_t i = 0; i < colors.Distinct.size(); ++i)
            points.push_back({colors.Oklab[i], static_cast<double>(colors.Count[i])});
        return points;
    }
    // One table for every grid tried, cleared where it was used.
    std::vector<int> cell(std::size_t{1} << (3 * (8 - FirstCoarsening)), -1);
    for (int dropped = FirstCoarsening;; ++dropped) {
        const int steps = 256 >> dropped;
        const auto cellOf = [&](Rgb c) {
            return static_cast<std::size_t>(((c >> 16) >> dropped) * steps * steps +
                                            (((c >> 8) & 0xFFu) >> dropped) * steps +
                                            ((c & 0xFFu) >> dropped));
        };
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
        if (points.size() > MaxPoints && dropped < MaxCoarsening) {
            for (const Rgb color : colors.Distinct) cell[cellOf(color)] = -1;
            continue;
        }
        for (std::size_t p = 0; p < points.size(); ++p) {
            const double w = points[p].Weight;
            points[p].Color = {static_cast<float>(sums[p][0] / w),
                               static_cast<float>(sums[p][1] / w),
                               static_cast<float>(sums[p][2] / w)};
        }
        return points;
    }
}

// Centres for an entry's colours, the one each colour goes to, and the
// total error of the colours there.
struct Assignment {
    std::vector<std::size_t> Centres;
    std::vector<std::size_t> Owner;  // a candidate for each distinct colour
    double Error = 0;
    // The error with every colour at its nearest allowed colour, which no
    // choice of centres can go below.
    double Least = 0;
    bool Fits = false;  // the nearest colours fit: no choice can do better
    // The fixed centres and every colour's nearest allowed colour: what a
    // search for better centres chooses from.
    std::vector<std::size_t> Pool;
};

double ErrorOf(const Histogram& colors, const std::vector<std::size_t>& owner) {
    const auto& candidates = Candidates();
    double total = 0;
    for (std::size_t c = 0; c < owner.size(); ++c) {
        total += static_cast<double>(colors.Count[c]) *
                 Distance(colors.Oklab[c], candidates[owner[c]].Color);
    }
    return total;
}

// Each colour to its nearest centre.
Assignment Assign(const Histogram& colors, const NearestSearch& search) {
    Assignment result;
    result.Centres = search.Ids();
    result.Owner.resize(colors.Distinct.size());
    for (std::size_t c = 0; c < result.Owner.size(); ++c) {
        const NearestSearch::Found found = search.Nearest(colors.Oklab[c]);
        result.Owner[c] = found.Id;
        result.Error += static_cast<double>(colors.Count[c]) * std::sqrt(found.Squared);
    }
    return result;
}

// Every colour's nearest allowed colour, then, while there are more than
// `extra` besides the fixed ones, the least used of those dropped, its
// colours going to the nearest one left.
Assignment NearestThenDropRarest(const Histogram& colors, const NearestSearch& allowed,
                                 const std::vector<std::size_t>& fixed, std::size_t extra) {
    const std::size_t count = Candidates().size();
    std::vector<char> chosen(count, false);
    std::vector<char> removable(count, false);
    for (std::size_t f : fixed) chosen[f] = true;
    Assignment result = Assign(colors, allowed);
    std::vector<std::size_t>& owner = result.Owner;
    std::vector<double> use(count, 0.0);
    for (std::size_t c = 0; c < owner.size(); ++c) {
        use[owner[c]] += static_cast<double>(colors.Count[c]);
        if (!chosen[owner[c]]) removable[owner[c]] = chosen[owner[c]] = true;
    }
    const auto centres = [&] {
        std::vector<std::size_t> ids;
        for (std::size_t m = 0; m < count; ++m)
            if (chosen[m]) ids.push_back(m);
        return ids;
    };
    std::size_t left =
        static_cast<std::size_t>(std::count(removable.begin(), removable.end(), true));
    result.Least = result.Error;
    result.Fits = left <= extra;
    result.Pool = centres();
    std::vector<std::vector<std::size_t>> owned(count);
    for (std::size_t c = 0; c < owner.size(); ++c) owned[owner[c]].push_back(c);
    while (left > extra) {
        std::size_t rarest = count;
        for (std::size_t m = 0; m < count; ++m)
            if (removable[m] && (rarest == count || use[m] < use[rarest])) rarest = m;
        chosen[rarest] = removable[rarest] = false;
        --left;
        // Few colours move at a time: a plain scan of what is left costs
        // less than listing cubes for them.
        const std::vector<std::size_t> remaining = centres();
        for (std::size_t c : owned[rarest]) {
            owner[c] = NearestByScan(colors.Oklab[c], remaining);
            use[owner[c]] += static_cast<double>(colors.Count[c]);
            owned[owner[c]].push_back(c);
        }
        owned[rarest].clear();
    }
    result.Centres = centres();
    result.Error = ErrorOf(colors, owner);
    return result;
}

// A k-median with the candidates as the only places for centres, improved
// from a start by swaps (each taking the best removal for one candidate
// added, in the manner of FastPAM) while one lowers the total distance of
// the points: the fixed centres cost nothing and stay.
class Selection {
public:
    // `pool`: the candidates the search may choose, the fixed ones among them.
    Selection(const std::vector<Point>& points, const std::vector<std::size_t>& fixed,
              const std::vector<std::size_t>& pool)
        : points_(points), pool_(pool), columnOf_(Candidates().size(), NoColumn) {
        const auto& candidates = Candidates();
        distance_.resize(points.size() * pool.size());
        for (std::size_t i = 0; i < pool.size(); ++i) {
            columnOf_[pool[i]] = i;
            for (std::size_t u = 0; u < points.size(); ++u)
                distance_[i * points.size() + u] =
                    Distance(points[u].Color, candidates[pool[i]].Color);
        }
        fixed_.assign(candidates.size(), false);
        for (std::size_t f : fixed) fixed_[f] = true;
    }

    std::vector<std::size_t> Improve(const std::vector<std::size_t>& start) {
        chosen_.assign(Candidates().size(), false);
        for (std::size_t m : start) chosen_[m] = true;
        if (!start.empty()) Swap(start.size());  // a swap needs a centre to give way
        return Centres();
    }

private:
    static constexpr std::size_t NoColumn = std::numeric_limits<std::size_t>::max();

    float D(std::size_t u, std::size_t m) const { return Column(m)[u]; }
    // The distances of all points from candidate m, one of the pool.
    const float* Column(std::size_t m) const {
        return distance_.data() + columnOf_[m] * points_.size();
    }

    std::vector<std::size_t> Centres() const {
        std::vector<std::size_t> centres;
        for (std::size_t m = 0; m < chosen_.size(); ++m)
            if (chosen_[m]) centres.push_back(m);
        return centres;
    }

    static constexpr std::size_t NoCentre = std::numeric_limits<std::size_t>::max();

    // A point's two nearest centres and their distances.
    struct Nearest {
        std::size_t First = NoCentre;
        std::size_t Second = NoCentre;
        double D1 = std::numeric_limits<double>::max();
        double D2 = std::numeric_limits<double>::max();

        void Offer(std::size_t centre, double d) {
            if (d < D1) {
                Second = First;
                D2 = D1;
                First = centre;
                D1 = d;
            } else if (d < D2) {
                Second = centre;
                D2 = d;
            }
        }
    };

    Nearest NearestTwoOf(std::size_t u, const std::vector<std::size_t>& centres) const {
        Nearest n;
        for (std::size_t c : centres) n.Offer(c, D(u, c));
        return n;
    }

    std::vector<Nearest> NearestTwo() const {
        const std::vector<std::size_t> centres = Centres();
        std::vector<Nearest> nearest(points_.size());
        for (std::size_t u = 0; u < points_.size(); ++u) nearest[u] = NearestTwoOf(u, centres);
        return nearest;
    }

    // After `out` gave way to `in`: only the points that had `out` among
    // their two nearest are searched again; the others can only gain `in`.
    void Update(std::vector<Nearest>& nearest, std::size_t out, std::size_t in) const {
        const std::vector<std::size_t> centres = Centres();
        const float* column = Column(in);
        for (std::size_t u = 0; u < points_.size(); ++u) {
            Nearest& n = nearest[u];
            if (n.First == out || n.Second == out) {
                n = NearestTwoOf(u, centres);
            } else {
                n.Offer(in, column[u]);
            }
        }
    }

    void Swap(std::size_t centres) {
        std::vector<char> removable = chosen_;
        for (std::size_t m = 0; m < removable.size(); ++m)
            if (fixed_[m]) removable[m] = false;
        const std::size_t maxSwaps = MaxSwapsPerColor * centres + ExtraSwaps;
        std::vector<Nearest> nearest = NearestTwo();
        std::vector<double> loss(chosen_.size());
        std::size_t swaps = 0;
        for (bool improved = true; improved && swaps < maxSwaps;) {
            improved = false;
            for (std::size_t i = 0; i < pool_.size() && swaps < maxSwaps; ++i) {
                const std::size_t m = pool_[i];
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
                Update(nearest, out, m);
                ++swaps;
                improved = true;
            }
        }
    }

    const std::vector<Point>& points_;
    std::vector<std::size_t> pool_;
    std::vector<std::size_t> columnOf_;  // of each candidate of the pool, in distance_
    std::vector<float> distance_;        // a column a candidate, a point after another
    std::vector<char> fixed_;
    std::vector<char> chosen_;
};

// The assignment to other centres, from one to centres that differ from
// them by a few: a colour whose centre stays can only go to one of the
// added centres, if one is nearer (or as near and first); only the colours
// of the removed centres are searched again.
Assignment Reassign(const Histogram& colors, const Assignment& before,
                    const std::vector<std::size_t>& centres) {
    const auto& candidates = Candidates();
    std::vector<char> kept(candidates.size(), false);
    for (std::size_t m : before.Centres) kept[m] = true;
    std::vector<std::size_t> added;
    for (std::size_t m : centres) {
        if (!kept[m]) added.push_back(m);
    }
    if (added.size() > MaxAdded) return Assign(colors, NearestSearch(centres));
    std::fill(kept.begin(), kept.end(), false);
    for (std::size_t m : centres) kept[m] = true;
    const NearestSearch search(centres);
    Assignment result;
    result.Centres = centres;
    result.Owner = before.Owner;
    for (std::size_t c = 0; c < result.Owner.size(); ++c) {
        std::size_t& owner = result.Owner[c];
        const Lab& color = colors.Oklab[c];
        if (kept[owner]) {
            float best = SquaredDistance(color, candidates[owner].Color);
            for (std::size_t m : added) {
                const float d = SquaredDistance(color, candidates[m].Color);
                if (d < best || (d == best && m < owner)) {
                    best = d;
                    owner = m;
                }
            }
            result.Error += static_cast<double>(colors.Count[c]) * std::sqrt(best);
        } else {
            const NearestSearch::Found found = search.Nearest(color);
            owner = found.Id;
            result.Error += static_cast<double>(colors.Count[c]) * std::sqrt(found.Squared);
        }
    }
    return result;
}

// The centres for an entry's colours: the nearest colours when they fit,
// else the nearest with the rarest dropped improved by swaps, which are
// measured on the points; whichever of the two has the smaller error over
// the colours themselves is kept.
Assignment ChooseCentres(const Histogram& colors, const NearestSearch& allowed,
                         const std::vector<std::size_t>& fixed, std::size_t extra) {
    Assignment start = NearestThenDropRarest(colors, allowed, fixed, extra);
    if (start.Fits || start.Error <= start.Least * (1 + CloseEnough)) return start;
    const std::vector<Point> points = PointsOf(colors);
    Selection selection(points, fixed, start.Pool);
    const std::vector<std::size_t> centres = selection.Improve(start.Centres);
    Assignment improved = Reassign(colors, start, centres);
    return improved.Error < start.Error ? improved : start;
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
        const std::uint8_t index = Candidates()[allowed_.Nearest(ToOklab(t.Color)).Id].Index;
        nearest_.emplace(t.Color, index);
        return index;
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
        const Histogram histogram = HistogramOf(colors);
        const Assignment chosen =
            ChooseCentres(histogram, allowed_, fixedCentres, entry.PaletteSize - fixedCount);

        double error = 0;
        std::array<bool, ValueCount> used = fixed;
        if (options_.Dither) {
            error = Dither(entry, free, NearestSearch(chosen.Centres), used);
        } else {
            error = chosen.Error;
            const auto& candidates = Candidates();
            for (std::size_t i = 0; i < free.size(); ++i) {
                const std::uint8_t value = candidates[chosen.Owner[histogram.Of[i]]].Index;
                Write(free[i], value);
                used[value] = true;
            }
        }
        reduced_.push_back({index + 1, entry.X, entry.Y, histogram.Distinct.size() + fixedCount,
                            static_cast<std::size_t>(std::count(used.begin(), used.end(), true)),
                            free.empty() ? 0.0 : error / static_cast<double>(free.size())});
        return std::nullopt;
    }

    // Floyd and Steinberg's error diffusion in OKLab over the entry's own
    // free pixels, each given the nearest chosen colour.
    double Dither(const JamEntry& entry, const std::vector<std::size_t>& free,
                  const NearestSearch& centres, std::array<bool, ValueCount>& used) {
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
            const Candidate& chosen = Candidates()[centres.Nearest(wanted).Id];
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
    std::vector<char> claimed_;       // rewritten by an earlier entry with slots
    std::vector<char> written_;
    std::unordered_map<Rgb, std::uint8_t> nearest_;
    NearestSearch allowed_{AllCandidates()};
    std::vector<EntryReduction> reduced_;
};

}  // namespace

int ExactJamIndex(Rgb color) {
    // An open-addressed table of the palette's colours, the first index of
    // a colour kept: it is asked once a pixel.
    constexpr int Bits = 9;
    constexpr Rgb Empty = 0xFFFFFFFFu;  // no colour of 24 bits
    struct Slot {
        Rgb Color = Empty;
        int Index = NoIndex;
    };
    const auto slotOf = [](const std::array<Slot, 1U << Bits>& slots, Rgb c) {
        std::size_t slot = static_cast<std::uint32_t>(c * 2654435769u) >> (32 - Bits);
        while (slots[slot].Color != Empty && slots[slot].Color != c)
            slot = (slot + 1) % slots.size();
        return slot;
    };
    static const std::array<Slot, 1U << Bits> table = [&] {
        std::array<Slot, 1U << Bits> slots{};
        for (std::size_t index = 0; index < JamCandidates; ++index) {
            const Rgb c = JamToolPalette()[index];
            Slot& slot = slots[slotOf(slots, c)];
            if (slot.Color == Empty) slot = {c, static_cast<int>(index)};
        }
        return slots;
    }();
    return table[slotOf(table, color)].Index;
}

ReductionResult ReduceForJam(const JamFile& jam, const ColorPicture& picture,
                             const BmpImage* indexes, const ReductionOptions& options) {
    if (picture.Width != jam::CanvasWidth || picture.Height != jam.Rows()) {
        return Error{ErrorKind::Failed,
                     "the picture is " + Number(static_cast<std::size_t>(picture.Width)) + " x " +
                         Number(static_cast<std::size_t>(picture.Height)) +
                         " pixels; this JAM file needs 256 x " +
                         Number(static_cast<std::size_t>(jam.Rows()))};
    }
    Reducer reducer(jam, Targets(jam, picture, indexes), options);
    if (auto refusal = reducer.Run()) return Error{ErrorKind::Failed, std::move(*refusal)};
    return ReducedBitmap{reducer.Bitmap(), reducer.Reduced()};
}

}  // namespace kelvo::pictures
