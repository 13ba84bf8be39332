// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for the colour dialogs' tests: where a part lies on a preview
// picture, and the colour the picture shows there.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <optional>

#include "artwork/recolorable_view.h"
#include "pictures/palette.h"

namespace kelvo::testing {

// The first pixel, row by row, of the given part (nullopt: of no part).
// The top left corner is skipped: QTest takes QPoint(0, 0) for the centre.
inline QPoint PointOfPart(const artwork::RecolorableView& view, std::optional<std::size_t> part) {
    const pictures::RecolorablePicture& picture = view.Recolorable();
    for (int y = 0; y < picture.Image().Height(); ++y) {
        for (int x = 0; x < picture.Image().Width(); ++x) {
            if ((x != 0 || y != 0) && picture.PartAt({x, y}) == part) return {x, y};
        }
    }
    ADD_FAILURE() << "no pixel of that part";
    return {};
}

// The colour shown at a point, as 0xRRGGBB.
inline pictures::Rgb ShownColour(const artwork::RecolorableView& view, QPoint point) {
    return view.Picture->pixmap().toImage().pixel(point) & 0xFFFFFFU;
}

// The palette colour shade `shade` of a part with value v shows.
inline pictures::Rgb Shade(unsigned value, unsigned shade) {
    return pictures::GamePaletteRgb[value + shade];
}

// The shade of the part's range the pixel at the point uses.
inline unsigned ShadeAt(const artwork::RecolorableView& view, QPoint point) {
    const auto& picture = view.Recolorable();
    const std::uint8_t index = picture.Image().PixelAt({point.x(), point.y()});
    return index - picture.Parts()[*picture.PartAt({point.x(), point.y()})].First;
}

inline void ClickPicture(const artwork::RecolorableView& view, Qt::MouseButton button,
                         QPoint point) {
    EXPECT_NE(point, QPoint()) << "QTest would click the centre";
    QTest::mouseClick(view.Picture, button, {}, point);
}

}  // namespace kelvo::testing
