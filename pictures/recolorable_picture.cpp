// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/recolorable_picture.h"

#include <algorithm>
#include <cassert>

#include "pictures/palette.h"

namespace kelvo::pictures {

// Recolours a picture by copying runs of the game palette into its colour table, and finds a part
// from the index a pixel stores. The range clamps a value before the copy, so the source run ends
// at entry 255 at the latest. The strip works the other way: its table stays fixed and its pixels
// change.
std::uint8_t PartRange::Allowed(unsigned value) const {
    return static_cast<std::uint8_t>(std::min<unsigned>(value, LargestValue()));
}

RecolorablePicture::RecolorablePicture(BmpImage image, std::vector<PartRange> parts)
    : image_(std::move(image)), parts_(std::move(parts)) {
    assert(image_.ColorCount() == PaletteEntries);
    // With NDEBUG the asserts vanish and range goes unused; the ranges are then taken as given.
    for ([[maybe_unused]] const PartRange& range : parts_) {
        assert(range.First <= range.Last && range.Last < PaletteEntries);
    }
}

void RecolorablePicture::Apply(std::size_t part, unsigned value) {
    assert(part < parts_.size());
    const PartRange& range = parts_[part];
    // For range 10..14 the largest value is 251, so 253 becomes 251 and j = 14 reads entry 255.
    const std::size_t first = range.Allowed(value);
    for (std::size_t j = range.First; j <= range.Last; ++j) {
        const std::size_t from = (first + j - range.First) * ColorEntrySize;
        const auto source =
            std::span<const std::uint8_t>(GamePalette()).subspan(from, ColorEntrySize);
        std::copy(source.begin(), source.end(), image_.ColorEntry(j).begin());
    }
}

std::optional<std::size_t> RecolorablePicture::PartAt(Point point) const {
    if (!image_.Contains(point)) return std::nullopt;
    const std::uint8_t index = image_.PixelAt(point);
    // The first match wins, so an overlap would hide the later part.
    const auto found = std::find_if(parts_.begin(), parts_.end(),
                                    [index](const PartRange& range) { return range.Holds(index); });
    if (found == parts_.end()) return std::nullopt;
    return static_cast<std::size_t>(found - parts_.begin());
}

ColorStrip::ColorStrip(int shades)
    : shades_(shades), image_(BmpImage::Blank({shades * ShadeWidth, StripHeight}, GamePalette())) {}

void ColorStrip::Draw(unsigned value) {
    for (int k = 0; k < shades_; ++k) {
        const unsigned entry = value + static_cast<unsigned>(k);
        // With value 254 and four shades, k = 0 and 1 are drawn.
        if (entry >= PaletteEntries) break;
        for (int y = 0; y < StripHeight; ++y) {
            for (int x = ShadeWidth * k; x < ShadeWidth * (k + 1); ++x) {
                image_.SetPixel({x, y}, static_cast<std::uint8_t>(entry));
            }
        }
    }
}

}  // namespace kelvo::pictures
