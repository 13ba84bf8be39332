// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// OKLab, a perceptual colour space: equal distances look about equally
// different, so colour choices are measured there and not in red, green
// and blue, where a step in green shows more than the same step in blue.

#include <cmath>

#include "pictures/palette.h"

namespace kelvo::pictures {

struct Lab {
    float L = 0;
    float A = 0;
    float B = 0;
};

// The sRGB colour 0xRRGGBB in OKLab (L from 0 for black to 1 for white).
Lab ToOklab(Rgb color);

inline float SquaredDistance(const Lab& p, const Lab& q) {
    const float dl = p.L - q.L;
    const float da = p.A - q.A;
    const float db = p.B - q.B;
    return dl * dl + da * da + db * db;
}

// The colour error the reduction minimises and reports: the plain
// Euclidean distance in OKLab.
inline float Distance(const Lab& p, const Lab& q) { return std::sqrt(SquaredDistance(p, q)); }

}  // namespace kelvo::pictures
