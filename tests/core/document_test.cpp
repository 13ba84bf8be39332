// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "document/defaults.h"
#include "document/jam_names.h"
#include "test_documents.h"

namespace kelvo {
namespace {

// Starting from a patterned document instead of an empty one lets the test notice a field that
// SetDefaults leaves alone, wherever the pattern is not zero.
TEST(SetDefaults, leaves_names_empty_and_the_description_set_and_marks_the_document_saved) {
    SettingsDocument doc = testing::PatternedDocument();
    WorkingState state;
    // This path and the false flag are the opposite of what is expected afterwards, so the two
    // state checks at the end cannot pass unless SetDefaults changes both.
    state.LastFile = "/seasons/1994.kvd";
    state.DocumentSaved = false;
    SetDefaults(doc, state);

    for (const auto& name : doc.DriverNames) EXPECT_EQ(name, DriverName{});
    for (const auto& name : doc.TeamNames) EXPECT_EQ(name, TeamName{});
    for (const auto& name : doc.EngineNames) EXPECT_EQ(name, TeamName{});
    // The text has 16 characters in bytes 0 to 15, so its terminator is byte 16, where the loop
    // below begins.
    EXPECT_EQ(doc.Description.Text(), "[no description]");
    // The bytes after the terminator are zero too.
    for (std::size_t i = 16; i < doc.Description.Bytes.size(); ++i)
        EXPECT_EQ(doc.Description.Bytes[i], 0) << i;
    EXPECT_EQ(doc.InitString.Text(), "ATZ&K0&M0^M");
    EXPECT_EQ(doc.DialNumber.Bytes, ZText<40>{}.Bytes);
    EXPECT_TRUE(state.LastFile.empty());
    EXPECT_TRUE(state.DocumentSaved);
}

// A path keeps its length in byte 0 and its characters behind it. SetDefaults clears the length
// alone, so the old characters stay in the document although the path reads as empty.
TEST(SetDefaults, sets_of_a_path_only_its_length) {
    SettingsDocument doc = testing::PatternedDocument();
    // The copy has to be taken before SetDefaults runs, as it is the only record of the former
    // path bytes.
    const SettingsDocument before = doc;
    WorkingState state;
    SetDefaults(doc, state);
    const auto checkPath = [](const PathText& after, const PathText& was) {
        EXPECT_EQ(after.Length(), 0);
        // Starts at byte 1 to leave out the length byte, the one that is meant to change.
        EXPECT_TRUE(std::equal(after.Bytes.begin() + 1, after.Bytes.end(), was.Bytes.begin() + 1));
    };
    checkPath(doc.HelmetsBitmap, before.HelmetsBitmap);
    for (std::size_t t = 0; t < TeamCount; ++t) checkPath(doc.CarBitmaps[t], before.CarBitmaps[t]);
    for (std::size_t j = 0; j < AdditionalJamCount; ++j) {
        checkPath(doc.AdditionalJamBitmaps[j], before.AdditionalJamBitmaps[j]);
    }
}

// Samples single entries of the larger tables, mostly at or near their ends, where a shifted or
// shortened table would show.
TEST(SetDefaults, fills_the_options_and_tables_with_the_games_defaults) {
    const SettingsDocument doc = testing::DefaultDocument();
    EXPECT_EQ(doc.AdvancedOptions, (AdvancedOptionsBlock{2, 1, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(doc.SoundVolumes, (SoundVolumesBlock{80, 80, 80, 80, 80}));
    EXPECT_EQ(doc.PrinterLinkOptions, (PrinterLinkOptionsBlock{0, 1, 0, 0, 1, 0, 1, 1, 0, 2}));
    EXPECT_EQ(doc.QuickRaceTrack, 11);
    EXPECT_EQ(doc.QuickRaceGridPosition, 6);
    EXPECT_EQ(doc.QuickRaceLength, 5);
    EXPECT_EQ(doc.MultiplayerTurns, 2);
    EXPECT_EQ(doc.OppositionSpread, 1);
    EXPECT_EQ(doc.RaceLength, 20);
    EXPECT_EQ(doc.QualifyingTime, 15);
    EXPECT_EQ(doc.PracticeTime, 15);
    EXPECT_EQ(doc.PitAutomatic, 1);
    EXPECT_EQ(doc.CockpitColors[0], (CockpitColorSet{16, 144, 16}));
    EXPECT_EQ(doc.CockpitColors[13], (CockpitColorSet{8, 8, 8}));
    EXPECT_EQ(doc.DriverNumbers[27], 34);
    EXPECT_EQ(doc.SpeedLimit, 16592);
    EXPECT_EQ(doc.WallDamage, 7424);
    EXPECT_EQ(doc.CarDamage, 8192);
    EXPECT_EQ(doc.PlayerRacePower, 780);
    EXPECT_EQ(doc.PlayerQualPower, 790);
    EXPECT_EQ(doc.PlayerCarWeight, 1313);
    EXPECT_EQ(doc.ComputerCarWeight, 1313);
    EXPECT_EQ(doc.UseNumberZero, 1);
    EXPECT_EQ(doc.RandomPower, 1);
    EXPECT_EQ(doc.RaceLaps[15], 81);
    EXPECT_EQ(doc.PitlaneOrder[3], 11);
    EXPECT_EQ(doc.PitCrewColors[12][15], 142);
    EXPECT_EQ(doc.HighNose,
              (std::array<std::uint8_t, 14>{0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1}));
    // Team 11 at index 10 has the highest stored power: 33617 is 32817 + 800.
    EXPECT_EQ(doc.TeamRacePower[10], 33617);
    EXPECT_EQ(doc.TeamQualPower[10], 33637);
    EXPECT_EQ(doc.TeamFailureRate[10], 5632);
}

// The program keeps a bit mask per level, with bit k for aid k. Level 3 has aids 1, 4, 5 and 6, a
// mask of 2 + 16 + 32 + 64 = 114; level 4 has aids 1 and 6, a mask of 66.
TEST(SetDefaults, switches_the_driving_aids_on_by_the_level_masks) {
    const SettingsDocument doc = testing::DefaultDocument();
    using Aids = std::array<std::uint8_t, AidCount>;
    EXPECT_EQ(doc.DrivingAids[0], (Aids{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(doc.DrivingAids[1], (Aids{0, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(doc.DrivingAids[2], (Aids{0, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(doc.DrivingAids[3], (Aids{0, 1, 0, 0, 1, 1, 1}));
    EXPECT_EQ(doc.DrivingAids[4], (Aids{0, 1, 0, 0, 0, 0, 1}));
}

// Slots 0 to 11 carry numbers 1 to 12, where a lookup by slot and one by number give the same row.
// Slot 12 is the first that tells the two apart.
TEST(SetDefaults, takes_each_drivers_grips_from_the_row_of_its_car_number) {
    const SettingsDocument doc = testing::DefaultDocument();
    // Slot 12 carries number 14: its row, not row 13.
    EXPECT_EQ(doc.DriverNumbers[12], 14);
    EXPECT_EQ(doc.DriverQualGrip[12], 31521);
    EXPECT_EQ(doc.DriverRaceGrip[12], 31521);
    EXPECT_EQ(doc.DriverRandomGrip[12], 1552);
    EXPECT_EQ(doc.DriverRandomGrip[27], 3476);  // number 34
}

TEST(MarkModified, clears_document_saved) {
    WorkingState state;
    MarkModified(state);
    EXPECT_FALSE(state.DocumentSaved);
}

// Both encodings work modulo 65536. Team power is stored as shown + 32817, so 780 gives 33597, and
// a stored 0 reads as 65536 - 32817 = 32719. A speed limit is stored as 392 + 324 * shown; 201
// gives 65516 and is the largest that fits, since 202 would need 65840.
TEST(Encodings, convert_team_power_and_speed_limit_both_ways) {
    EXPECT_EQ(StoredTeamPower(780), 33597);
    EXPECT_EQ(ShownTeamPower(0), 32719);
    EXPECT_EQ(StoredTeamPower(0), 32817);
    EXPECT_EQ(StoredTeamPower(32719), 0);
    EXPECT_EQ(StoredSpeedLimit(1), 716);
    EXPECT_EQ(StoredSpeedLimit(50), 16592);
    EXPECT_EQ(StoredSpeedLimit(201), 65516);
    EXPECT_EQ(StoredSpeedLimit(0), 392);
    // The division drops the remainder: (16600 - 392) / 324 is a little over 50 and reads as 50.
    EXPECT_EQ(ShownSpeedLimit(16600), 50);
    EXPECT_EQ(ShownSpeedLimit(65516), 201);
    // Below the base the unsigned subtraction wraps, as the file format expects.
    EXPECT_EQ(ShownSpeedLimit(0), (65536 - 392) / 324);
}

TEST(DefaultDriverPerformance, has_rows_for_car_numbers_one_to_forty_only) {
    EXPECT_EQ(DefaultDriverPerformanceFor(0), nullptr);
    EXPECT_EQ(DefaultDriverPerformanceFor(41), nullptr);
    ASSERT_NE(DefaultDriverPerformanceFor(40), nullptr);
    EXPECT_EQ(DefaultDriverPerformanceFor(33)->RandomGrip, 3738);
}

TEST(FixedTexts, read_up_to_the_terminator_and_write_without_touching_the_bytes_after_it) {
    ZText<8> text;
    text.Bytes = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
    EXPECT_EQ(text.Text(), "abcdefgh");  // no terminator: the whole field
    // Writes x, y and a terminator into bytes 0 to 2, and the old d in byte 3 survives.
    text.SetText("xy");
    EXPECT_EQ(text.Text(), "xy");
    EXPECT_EQ(text.Bytes[3], 'd');
    // Overlong text is cut to seven characters, because the eighth byte is kept for the
    // terminator.
    text.SetText("0123456789");
    EXPECT_EQ(text.Text(), "0123456");

    PathText path;
    path.SetText(std::string(90, 'p'));
    EXPECT_EQ(path.Length(), 79);
    EXPECT_EQ(path.Text(), std::string(79, 'p'));
    path.Bytes[0] = 200;  // a length beyond the capacity reads as 79
    EXPECT_EQ(path.Text().size(), 79u);
    // Byte 5 is the fifth character, as byte 0 holds the length, so four characters remain.
    path.Bytes[5] = 0;  // an earlier zero ends the text
    EXPECT_EQ(path.Text(), "pppp");
}

// Texture numbers count from one. The checks sample both ends of the list and a few places between
// them.
TEST(JamNames, lists_the_sixty_eight_textures_in_the_games_order) {
    EXPECT_EQ(JamName(1), "williams.jam");
    EXPECT_EQ(JamName(14), "pacific.jam");
    EXPECT_EQ(JamName(15), "helmets1.jam");
    EXPECT_EQ(JamName(16), "2tarmac2.jam");
    EXPECT_EQ(JamName(20), "b1rtr.jam");
    EXPECT_EQ(JamName(68), "verg280.jam");
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

TEST(CarNumbers, only_numbers_1_to_40_have_a_record_in_the_per_number_tables) {
    // The counter is an int because a std::uint8_t could not exceed 255, and the loop would not
    // end.
    for (int number = 0; number <= 255; ++number) {
        EXPECT_EQ(HasCarNumberRecord(static_cast<std::uint8_t>(number)),
                  number >= 1 && number <= 40)
            << number;
    }
}

TEST(DrivingAids, a_mask_gives_aid_k_for_bit_k_and_back_with_any_non_zero_value_as_on) {
    EXPECT_EQ(AidsOfMask(0b1000010), (LevelAids{0, 1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(AidsOfMask(0xFF), (LevelAids{1, 1, 1, 1, 1, 1, 1})) << "bit 7 names no aid";
    // Non-zero values at positions 0, 3 and 6 set those bits, 1 + 8 + 64, whatever the values are.
    EXPECT_EQ(MaskOfAids({2, 0, 0, 255, 0, 0, 1}), 0b1001001);
    // The round trip holds only for masks with bit 7 clear: 0xFF would come back as 0x7F. The loop
    // therefore also checks that no default mask uses that bit.
    for (const std::uint8_t mask : DefaultDrivingAidMasks)
        EXPECT_EQ(MaskOfAids(AidsOfMask(mask)), mask);
}

}  // namespace
}  // namespace kelvo
