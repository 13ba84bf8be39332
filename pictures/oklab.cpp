// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/oklab.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kelvo::pictures {

namespace {

// The sRGB transfer curve undone, one value per channel byte.
const std::array<float, 256>& LinearChannel() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (std::size_t i = 0; i < t.size(); ++i) {
            const double c = static_cast<double>(i) / 255.0;
            t[i] =
                static_cast<float>(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return t;
    }();
    return table;
}

// A cube root good to float precision, faster than the library's: a first
// guess from the exponent bits, then two Newton steps.
float CubeRoot(float x) {
    if (x <= 0.0f) return 0.0f;
    std::uint32_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    bits = bits / 3U + 709921077U;
    float y = 0;
    std::memcpy(&y, &bits, sizeof y);
    y = (2.0f * y + x / (y * y)) / 3.0f;
    y = (2.0f * y + x / (y * y)) / 3.0f;
    return (2.0f * y + x / (y * y)) / 3.0f;
}

}  // namespace

Lab ToOklab(Rgb color) {
    const auto& linear = LinearChannel();
    const float r = linear[(color >> 16) & 0xFFu];
    const float g = linear[(color >> 8) & 0xFFu];
    const float b = linear[color & 0xFFu];
    // Björn Ottosson's matrices: linear sRGB to cone responses, their cube
    // roots to L, a, b.
    const float l = CubeRoot(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
    const float m = CubeRoot(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
    const float s = CubeRoot(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
    return {0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s,
            1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s,
            0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s};
}

}  // namespace kelvo::pictures
