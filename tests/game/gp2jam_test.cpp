// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion handed to a DOS runner, and which bitmap each JAM file
// takes.

#include "game/gp2jam.h"

#include <gtest/gtest.h>

#include "document/jam_names.h"

namespace kelvo {
namespace {

// Checks that a bitmap path and a JAM name become the argument list for gp2jam.exe, and that a JAM
// number picks the right bitmap field of the document.
TEST(Gp2jam, the_runner_gets_five_arguments_with_nothing_between_switch_and_value) {
    EXPECT_EQ(game::Gp2jamArguments("c:\\art\\car1.bmp", JamName(1)),
              (std::vector<std::string>{"/c", "gp2jam.exe", "-bc:\\art\\car1.bmp", "-jwilliams.jam",
                                        "/y"}));
    // Spaces in the path need no quotes, since each argument is its own string in the list.
    EXPECT_EQ(game::Gp2jamArguments("/home/Me/My Art/Car 1.BMP", "verg280.jam"),
              (std::vector<std::string>{"/c", "gp2jam.exe", "-b/home/Me/My Art/Car 1.BMP",
                                        "-jverg280.jam", "/y"}));
}

TEST(Gp2jam, cars_then_helmets_then_the_other_textures_take_their_own_bitmap_fields) {
    SettingsDocument doc{};
    doc.CarBitmaps[0].SetText("williams.bmp");
    doc.CarBitmaps[13].SetText("pacific.bmp");
    doc.HelmetsBitmap.SetText("helmets.bmp");
    doc.AdditionalJamBitmaps[0].SetText("tarmac.bmp");
    doc.AdditionalJamBitmaps[52].SetText("verge.bmp");
    // Numbers 1 to 14 map to CarBitmaps[number - 1], 15 to the helmets and 16 onwards to
    // AdditionalJamBitmaps[number - 16], so 68 reads element 52.
    const std::pair<std::size_t, const char*> cases[] = {
        {1, "williams.bmp"}, {14, "pacific.bmp"}, {15, "helmets.bmp"},
        {16, "tarmac.bmp"},  {68, "verge.bmp"},   {2, ""},
    };
    for (const auto& [number, bitmap] : cases) {
        EXPECT_EQ(game::JamBitmap(doc, number).Text(), bitmap) << JamName(number);
    }
}

}  // namespace
}  // namespace kelvo
