// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's 68 JAM texture files, numbered from 1: the 14 team cars in the
// document's team order, the helmets, then the 53 further textures whose
// bitmaps are AdditionalJamBitmaps 1..53.

#include <array>
#include <cstddef>
#include <string_view>

namespace kelvo {

inline constexpr std::size_t JamCount = 68;
inline constexpr std::size_t HelmetsJamNumber = 15;
inline constexpr std::size_t FirstAdditionalJamNumber = 16;

inline constexpr std::array<std::string_view, JamCount> JamNames = {
    "williams.jam", "tyrrell.jam",  "benetton.jam", "mclaren.jam",  "footwork.jam", "lotus.jam",
    "jordan.jam",   "larrous.jam",  "minardi.jam",  "ligier.jam",   "ferrari.jam",  "sauber.jam",
    "simtek.jam",   "pacific.jam",  "helmets1.jam", "2tarmac2.jam", "adverts1.jam", "adverts2.jam",
    "b1ftr.jam",    "b1rtr.jam",    "b2ftr.jam",    "b2rtr.jam",    "bricsand.jam", "bushes.jam",
    "chequ1.jam",   "clouda.jam",   "clumps1.jam",  "clumps2.jam",  "crowd4.jam",   "cshad1.jam",
    "damage.jam",   "dproad_.jam",  "dtrees.jam",   "flagcheq.jam", "flags1.jam",   "ftrees.jam",
    "fuel.jam",     "grass.jam",    "grasverg.jam", "landscap.jam", "mcospect.jam", "mhill.jam",
    "monaco1.jam",  "monaco22.jam", "mpush.jam",    "nocrowd.jam",  "park_lt.jam",  "park_rt.jam",
    "pavement.jam", "pc-extr1.jam", "pc-extr2.jam", "pc-jack.jam",  "pc-wheel.jam", "pitprop1.jam",
    "pitprop2.jam", "rcr1.jam",     "rcr2.jam",     "rcr2a.jam",    "rcr2b.jam",    "rcr3.jam",
    "rcr4.jam",     "rcr5.jam",     "roadsgn.jam",  "scrublnd.jam", "shill.jam",    "spgrid2.jam",
    "stands.jam",   "verg280.jam",
};

// Number 1..68 to name.
constexpr std::string_view JamName(std::size_t number) { return JamNames[number - 1]; }

}  // namespace kelvo
