// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A preview picture whose colour-table entries are grouped into parts.
// Applying a colour value to a part rewrites only the part's colour-table
// entries, never a pixel; so the pixel under the pointer always tells which
// part it belongs to, whatever colours the parts have at that moment.

#include <cstdint>
#include <optional>
#include <vector>

#include "pictures/bmp_image.h"

namespace kelvo::pictures {

// Colour-table entries first..last of one part, inclusive.
struct PartRange {
    std::uint16_t First = 0;
    std::uint16_t Last = 0;

    int Shades() const { return Last - First + 1; }
    // The value whose last shade is palette entry 255.
    std::uint8_t LargestValue() const { return static_cast<std::uint8_t>(256 - Shades()); }
    bool Holds(std::uint8_t entry) const { return entry >= First && entry <= Last; }
    // A stored value beyond the largest is treated as the largest, so that
    // no shade past entry 255 is ever looked up.
    std::uint8_t Allowed(unsigned value) const;
};

class RecolorablePicture {
public:
    // The image has a colour table of 256 entries; the ranges lie inside it
    // and do not overlap.
    RecolorablePicture(BmpImage image, std::vector<PartRange> parts);

    const BmpImage& Image() const { return image_; }
    const std::vector<PartRange>& Parts() const { return parts_; }

    // Entry j of the part's range gets GamePalette[value + j - first].
    void Apply(std::size_t part, unsigned value);
    // The part whose range holds the pixel at the point (origin top left),
    // or none for a point outside the picture or a pixel outside every range.
    std::optional<std::size_t> PartAt(Point point) const;

private:
    BmpImage image_;
    std::vector<PartRange> parts_;
};

// The small picture beside a colour control: 5 pixels a shade, 20 high, in
// the game palette, showing the ramp that a value selects.
class ColorStrip {
public:
    static constexpr int ShadeWidth = 5;
    static constexpr int StripHeight = 20;

    explicit ColorStrip(int shades);

    int Shades() const { return shades_; }
    const BmpImage& Image() const { return image_; }
    // Shade k is palette entry value + k; a shade past entry 255 is left as
    // it was.
    void Draw(unsigned value);

private:
    int shades_;
    BmpImage image_;
};

}  // namespace kelvo::pictures
