// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an 8-bit BMP, and as a 24- or 32-bit one. A file the reader keeps must give back its
// bytes unchanged, every pixel must be readable, and the helmet editor and
// the recolourable picture must work on it without a byte outside it being
// touched; a file it refuses must say why.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "pictures/bmp_image.h"
#include "pictures/color_picture.h"
#include "pictures/game_pictures.h"
#include "pictures/helmet_sheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelvo::pictures;
    const std::span<const std::uint8_t> input(data, size);
    // The same bytes as a 24- or 32-bit picture: kept with all its pixels,
    // or refused with a reason.
    const kelvo::Result<ColorPicture> colors = ReadTrueColorBmp(input);
    if (colors ? colors->Pixels.size() != static_cast<std::size_t>(colors->Width) *
                                              static_cast<std::size_t>(colors->Height)
               : colors.Error().Text.empty()) {
        std::abort();
    }

    kelvo::Result<BmpImage> result = BmpImage::Read(input);
    if (!result) {
        if (BmpImage::Check(input).Error == BmpError::None || result.Error().Text.empty())
            std::abort();
        return 0;
    }
    BmpImage& image = *result;
    if (BmpImage::Check(input).Error != BmpError::None) std::abort();
    if (!std::equal(input.begin(), input.end(), image.Bytes().begin(), image.Bytes().end()))
        std::abort();

    unsigned sum = 0;
    for (int y = 0; y < image.Height(); ++y) {
        sum += image.PaddedRow(y).size() == image.Stride() ? 0U : 1U;
        sum += image.PixelAt({image.Width() - 1, y});
    }
    (void)sum;

    // Cells at places and sizes taken from the input, partly outside the
    // images or negative: copied and swapped only where they fit.
    const auto number = [&](std::size_t at) {
        return static_cast<int>(static_cast<std::int8_t>(input[at % size])) * 3;
    };
    BmpImage display = BlankHelmetsDisplay();
    const Point from{number(3), number(5)}, to{number(7), number(11)};
    const Size cell{number(13), number(17)};
    const bool copied = CopyCell(image, from, display, to, cell);
    if (copied != (image.Contains(from, cell) && display.Contains(to, cell))) std::abort();
    (void)SwapCells(image, from, to, cell);

    HelmetsEditor editor;
    if (editor.ReplaceFileImage(image)) {
        editor.LoadHelmets();
        editor.SaveHelmets();
    }
    if (editor.ReplaceSingleImage(image)) {
        editor.LoadHelmet();
        editor.SaveHelmet();
    }
    if (image.ColorCount() == PaletteEntries) {
        RecolorablePicture picture(image, {PitCrewParts.begin(), PitCrewParts.end()});
        for (std::size_t part = 0; part < PitCrewParts.size(); ++part) picture.Apply(part, 255);
        (void)picture.PartAt({image.Width() / 2, image.Height() / 2});
    }
    return 0;
}
