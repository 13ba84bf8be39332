// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two preview pictures the colour dialogs recolour: their sizes and
// the colour-table ranges of their parts, in the order of the colour values
// they show.

#include <array>

#include "pictures/recolorable_picture.h"

namespace kelvo::pictures {

inline constexpr Size CockpitSize{320, 107};
// Cockpit rim, mirror housings, front wing.
inline constexpr std::array<PartRange, 3> CockpitParts = {{{32, 46}, {48, 63}, {144, 157}}};

inline constexpr Size PitCrewSize{130, 200};
// Body part k uses entries 16k..16k + 15, but part 0 starts at 1: entry 0 is
// the background.
inline constexpr std::array<PartRange, 16> PitCrewParts = {{
    {1, 15},
    {16, 31},
    {32, 47},
    {48, 63},
    {64, 79},
    {80, 95},
    {96, 111},
    {112, 127},
    {128, 143},
    {144, 159},
    {160, 175},
    {176, 191},
    {192, 207},
    {208, 223},
    {224, 239},
    {240, 255},
}};
inline constexpr std::uint8_t PitCrewBackgroundEntry = 0;

}  // namespace kelvo::pictures
