// SPDX-License-Identifier: GPL-3.0-or-later
// Every default of a new document and every table the Default buttons share,
// typed in whole from the game's own values rather than taken from the
// program's tables, so that one changed entry anywhere shows by name.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "document/defaults.h"
#include "test_documents.h"

namespace kelvo {
namespace {

// Rows run by team, so row 0 is the one a failure reports as team 1. The three columns are copied
// by position into a CockpitColors entry, so their order has to match the order of that struct's
// members: row 0 gives the first member 16, the second 144 and the third 16.
constexpr std::array<std::array<int, 3>, TeamCount> CockpitColorTable = {{
    {16, 144, 16},
    {16, 16, 1},
    {124, 124, 214},
    {16, 32, 16},
    {16, 16, 144},
    {1, 16, 1},
    {218, 32, 144},
    {214, 214, 1},
    {147, 67, 147},
    {148, 148, 1},
    {32, 32, 1},
    {1, 1, 1},
    {146, 1, 146},
    {8, 8, 8},
}};

// One row per team and one column per pit crew part. The values are typed as int but end up in
// single bytes through Converted, which casts without a range check, so an entry has to stay
// within 0 to 255; a mistyped 300 would silently become 44.
constexpr std::array<std::array<int, PitCrewPartCount>, TeamCount> PitCrewColorTable = {{
    {0, 16, 144, 144, 16, 32, 16, 16, 16, 144, 144, 144, 144, 144, 144, 148},
    {0, 16, 1, 144, 144, 144, 144, 144, 16, 144, 144, 144, 144, 144, 144, 16},
    {0, 16, 144, 148, 214, 214, 148, 148, 145, 148, 148, 148, 148, 145, 145, 16},
    {0, 16, 32, 32, 144, 32, 32, 32, 16, 32, 32, 32, 32, 32, 16, 16},
    {0, 16, 32, 32, 32, 32, 32, 32, 16, 32, 32, 32, 32, 32, 16, 32},
    {0, 16, 1, 214, 214, 214, 48, 214, 48, 214, 214, 48, 48, 48, 16, 1},
    {0, 16, 32, 148, 32, 16, 148, 148, 16, 148, 148, 148, 148, 32, 144, 16},
    {0, 16, 144, 144, 32, 32, 48, 214, 16, 32, 32, 32, 32, 32, 144, 48},
    {0, 16, 32, 144, 16, 144, 16, 16, 144, 16, 144, 16, 144, 144, 144, 1},
    {0, 16, 1, 148, 148, 148, 148, 148, 148, 148, 148, 148, 148, 148, 16, 16},
    {0, 16, 1, 1, 1, 1, 48, 48, 32, 48, 1, 48, 1, 1, 32, 1},
    {0, 16, 1, 9, 1, 1, 9, 9, 9, 9, 9, 9, 9, 1, 1, 9},
    {0, 16, 148, 16, 16, 1, 16, 16, 1, 16, 16, 16, 16, 1, 16, 142},
    {0, 16, 148, 148, 148, 148, 87, 87, 148, 87, 148, 87, 148, 148, 148, 148},
}};

// Race power, qualifying power (both stored), failure rate.
struct TeamPerformance {
    // Held in the stored encoding, which lies 32817 above the number shown: 33597 stands for 780.
    int RacePower;
    // Uses the same encoding as the race power, so 33607 stands for 790.
    int QualPower;
    int FailureRate;
};
// The row index is the team number less one. The powers exceed 32767, so they fit an unsigned
// 16-bit field but not a signed one; GameDefaultDocument casts them to std::uint16_t accordingly.
// Row 10 holds 33617 and 33637, which are 800 and 820 once 32817 is taken off.
constexpr std::array<TeamPerformance, TeamCount> TeamPerformanceTable = {{
    {33597, 33607, 2048},
    {33517, 33532, 5120},
    {33567, 33582, 2048},
    {33537, 33567, 6656},
    {33512, 33532, 6144},
    {33537, 33552, 5120},
    {33527, 33542, 3584},
    {33512, 33532, 8704},
    {33512, 33532, 3584},
    {33597, 33607, 512},
    {33617, 33637, 5632},
    {33537, 33557, 5120},
    {33512, 33532, 5632},
    {33487, 33502, 2560},
}};

// Kept apart from the program's own DriverPerformanceRow, so that the expected numbers share
// neither type nor data with what is being checked. In the table below both grips of a row carry
// the same value.
struct DriverPerformance {
    int QualGrip;
    int RaceGrip;
    // For numbers 1 to 31 and 35 to 40 this value and a grip add up to 33073, as in 31731 + 1342.
    // Numbers 32 to 34 break the pattern (29998 + 3267 = 33265), so the column has to be typed out
    // and cannot be computed from the grips.
    int RandomGrip;
};
// By car number 1..40 at [number - 1].
constexpr std::array<DriverPerformance, MaxCarNumber> DriverPerformanceTable = {{
    {31731, 31731, 1342}, {31608, 31608, 1465}, {31639, 31639, 1434}, {31490, 31490, 1583},
    {32135, 32135, 938},  {31132, 31132, 1941}, {31516, 31516, 1557}, {31193, 31193, 1880},
    {31188, 31188, 1885}, {31357, 31357, 1716}, {30620, 30620, 2453}, {30953, 30953, 2120},
    {32135, 32135, 938},  {31521, 31521, 1552}, {31342, 31342, 1731}, {32135, 32135, 938},
    {32135, 32135, 938},  {32135, 32135, 938},  {30589, 30589, 2484}, {30978, 30978, 2095},
    {32135, 32135, 938},  {32135, 32135, 938},  {31229, 31229, 1844}, {31030, 31030, 2043},
    {30144, 30144, 2929}, {30518, 30518, 2555}, {31219, 31219, 1854}, {31280, 31280, 1793},
    {31014, 31014, 2059}, {31316, 31316, 1757}, {30190, 30190, 2883}, {29998, 29998, 3267},
    {29597, 29597, 3738}, {29806, 29806, 3476}, {32135, 32135, 938},  {32135, 32135, 938},
    {32135, 32135, 938},  {32135, 32135, 938},  {32135, 32135, 938},  {32135, 32135, 938},
}};

// Car numbers by driver slot. From slot 12 on, the number is no longer the slot plus one, because
// 13 is left out and slot 12 carries 14; later gaps widen the distance until slot 27 carries 34.
// An entry must lie in 1 to MaxCarNumber, since number - 1 is used as an index into
// DriverPerformanceTable.
constexpr std::array<int, DriverCount> DriverNumberList = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                           11, 12, 14, 15, 19, 20, 23, 24, 25, 26,
                                                           27, 28, 29, 30, 31, 32, 33, 34};
// Laps by race index counted from zero, so the twelfth entry, 53, is the one the field catalogue
// captions as Monza.
constexpr std::array<int, RaceCount> RaceLapsList = {71, 83, 61, 78, 65, 69, 72, 60,
                                                     45, 77, 44, 53, 71, 69, 53, 81};
// A permutation of the team numbers 1 to 14, counted from one, unlike the team indices used for
// the arrays: the 11 in the fourth place means the team at index 10. An edit has to swap entries
// to keep each team in the list once.
constexpr std::array<int, TeamCount> PitlaneOrderList = {1, 4, 3, 11, 10, 6,  12,
                                                         9, 5, 8, 7,  2,  14, 13};
// A flag per team index; the ones at 2, 4, 10 and 13 belong to teams 3, 5, 11 and 14.
constexpr std::array<int, TeamCount> HighNoseList = {0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1};
// Rookie, Amateur, Semi Pro, Pro, Ace; auto-braking, automatic gearbox,
// spinning help, indestructible, best line, gear help, throttle help.
constexpr std::array<std::array<int, AidCount>, AidLevelCount> DrivingAidsTable = {{
    {1, 1, 1, 1, 1, 1, 1},
    {0, 1, 1, 1, 1, 1, 1},
    {0, 1, 1, 1, 1, 1, 1},
    {0, 1, 0, 0, 1, 1, 1},
    {0, 1, 0, 0, 0, 0, 1},
}};

// Writes the bytes directly instead of going through SetText, so the expected text does not depend
// on the code under test. There is no bounds check: the text must be shorter than N, or the
// terminator is lost and a longer one would write past the field.
template <std::size_t N>
ZText<N> TextOf(std::string_view text) {
    ZText<N> field;  // zero-filled, terminator and the bytes after it included
    for (std::size_t i = 0; i < text.size(); ++i)
        field.Bytes[i] = static_cast<std::uint8_t>(text[i]);
    return field;
}

// N is deduced from the argument, so a caller names just the target type, and a table of the wrong
// length fails to compile when it is assigned to the document's array. The cast drops high bits
// without notice.
template <class Field, std::size_t N>
std::array<Field, N> Converted(const std::array<int, N>& values) {
    std::array<Field, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = static_cast<Field>(values[i]);
    return out;
}

// A new document as the game's defaults make it, built from the tables above
// only. Names, paths and selections stay all zero.
SettingsDocument GameDefaultDocument() {
    SettingsDocument doc{};
    doc.AdvancedOptions = {2, 1, 0, 0, 0, 1, 0, 0};
    doc.SoundVolumes = {80, 80, 80, 80, 80};
    doc.PrinterLinkOptions = {0, 1, 0, 0, 1, 0, 1, 1, 0, 2};
    // Eleven characters, the last two being a caret and a capital M rather than a control
    // character. They fill bytes 0 to 10, and bytes 11 to 40 remain zero.
    doc.InitString = TextOf<41>("ATZ&K0&M0^M");
    doc.QuickRaceTrack = 11;
    doc.QuickRaceGridPosition = 6;
    doc.QuickRaceLength = 5;
    doc.MultiplayerTurns = 2;
    doc.OppositionStandard = 0;
    doc.OppositionSpread = 1;
    doc.RaceLength = 20;
    doc.QualifyingTime = 15;
    doc.PracticeTime = 15;
    doc.PlayerCarsOnly = 0;
    doc.PitAutomatic = 1;
    doc.PitDecideAtStart = 0;
    // This byte is a set of bits, which the field catalogue lists as entries such as
    // CarRealism.bit2, so zero switches the whole set off.
    doc.CarRealism = 0;
    doc.DriverNumbers = Converted<std::uint8_t>(DriverNumberList);
    for (std::size_t t = 0; t < TeamCount; ++t) {
        const auto& c = CockpitColorTable[t];
        // The casts are required: braces reject a narrowing conversion from a non-constant int to
        // a byte.
        doc.CockpitColors[t] = {static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
                                static_cast<std::uint8_t>(c[2])};
        doc.PitCrewColors[t] = Converted<std::uint8_t>(PitCrewColorTable[t]);
        doc.TeamRacePower[t] = static_cast<std::uint16_t>(TeamPerformanceTable[t].RacePower);
        doc.TeamQualPower[t] = static_cast<std::uint16_t>(TeamPerformanceTable[t].QualPower);
        doc.TeamFailureRate[t] = static_cast<std::uint16_t>(TeamPerformanceTable[t].FailureRate);
    }
    // Stored form of a limit of 50: 392 + 50 * 324 = 16592.
    doc.SpeedLimit = 16592;
    doc.NoSpeedLimit = 0;
    doc.WallDamage = 7424;
    doc.CarDamage = 8192;
    // The player's power is kept as the plain number, unlike the team powers above, where the same
    // 780 is stored as 33597.
    doc.PlayerRacePower = 780;
    doc.PlayerQualPower = 790;
    doc.PlayerCarWeight = 1313;
    doc.ComputerCarWeight = 1313;
    doc.SaveRecords = 0;
    doc.UseNumberZero = 1;
    doc.RandomPower = 1;
    doc.ShowCcFuel = 0;
    doc.RaceLaps = Converted<std::uint8_t>(RaceLapsList);
    doc.PitlaneOrder = Converted<std::uint8_t>(PitlaneOrderList);
    for (std::size_t level = 0; level < AidLevelCount; ++level)
        doc.DrivingAids[level] = Converted<std::uint8_t>(DrivingAidsTable[level]);
    for (std::size_t d = 0; d < DriverCount; ++d) {
        // The row follows from the car number in the slot, not from the slot itself. Slot 12
        // carries 14, so it reads index 13 and gets 31521, 31521 and 1552; indexing by slot would
        // give the row of car 13.
        const DriverPerformance& row = DriverPerformanceTable[DriverNumberList[d] - 1];
        doc.DriverQualGrip[d] = static_cast<std::uint16_t>(row.QualGrip);
        doc.DriverRaceGrip[d] = static_cast<std::uint16_t>(row.RaceGrip);
        doc.DriverRandomGrip[d] = static_cast<std::uint16_t>(row.RandomGrip);
    }
    doc.HighNose = Converted<std::uint8_t>(HighNoseList);
    doc.Description = TextOf<256>("[no description]");
    return doc;
}

// The fields are compared one by one first, so that a failure names the field and, in the loops,
// the team, level or slot. EXPECT is used throughout, so one wrong default does not hide the next.
// The comparison of whole documents comes last as a catch-all, and its message cannot say which
// field differs.
TEST(DefaultTables, a_new_document_holds_every_default_of_the_game_entry_for_entry) {
    const SettingsDocument doc = testing::DefaultDocument();
    const SettingsDocument expected = GameDefaultDocument();

    EXPECT_EQ(doc.AdvancedOptions, expected.AdvancedOptions);
    EXPECT_EQ(doc.SoundVolumes, expected.SoundVolumes);
    EXPECT_EQ(doc.PrinterLinkOptions, expected.PrinterLinkOptions);
    // Comparing Bytes rather than Text() covers the bytes after the terminator as well.
    EXPECT_EQ(doc.DialNumber.Bytes, expected.DialNumber.Bytes);
    EXPECT_EQ(doc.InitString.Bytes, expected.InitString.Bytes);
    EXPECT_EQ(doc.QuickRaceTrack, expected.QuickRaceTrack);
    EXPECT_EQ(doc.QuickRaceGridPosition, expected.QuickRaceGridPosition);
    EXPECT_EQ(doc.QuickRaceLength, expected.QuickRaceLength);
    EXPECT_EQ(doc.MultiplayerTurns, expected.MultiplayerTurns);
    EXPECT_EQ(doc.OppositionStandard, expected.OppositionStandard);
    EXPECT_EQ(doc.OppositionSpread, expected.OppositionSpread);
    EXPECT_EQ(doc.RaceLength, expected.RaceLength);
    EXPECT_EQ(doc.QualifyingTime, expected.QualifyingTime);
    EXPECT_EQ(doc.PracticeTime, expected.PracticeTime);
    EXPECT_EQ(doc.PlayerCarsOnly, expected.PlayerCarsOnly);
    EXPECT_EQ(doc.PitAutomatic, expected.PitAutomatic);
    EXPECT_EQ(doc.PitDecideAtStart, expected.PitDecideAtStart);
    EXPECT_EQ(doc.CarRealism, expected.CarRealism);
    EXPECT_EQ(doc.DriverNames, expected.DriverNames);
    EXPECT_EQ(doc.TeamNames, expected.TeamNames);
    EXPECT_EQ(doc.EngineNames, expected.EngineNames);
    EXPECT_EQ(doc.DriverNumbers, expected.DriverNumbers);
    for (std::size_t t = 0; t < TeamCount; ++t) {
        const auto& c = doc.CockpitColors[t];
        const auto& e = expected.CockpitColors[t];
        // The extra parentheses are needed because the preprocessor does not treat braces as
        // grouping and would split the macro arguments at the commas inside them.
        EXPECT_EQ((std::array{c.Cockpit, c.Mirrors, c.Wing}),
                  (std::array{e.Cockpit, e.Mirrors, e.Wing}))
            << "cockpit colours of team " << t + 1;
        EXPECT_EQ(doc.PitCrewColors[t], expected.PitCrewColors[t])
            << "pit crew colours of team " << t + 1;
        EXPECT_EQ(doc.TeamRacePower[t], expected.TeamRacePower[t])
            << "race power of team " << t + 1;
        EXPECT_EQ(doc.TeamQualPower[t], expected.TeamQualPower[t])
            << "qualifying power of team " << t + 1;
        EXPECT_EQ(doc.TeamFailureRate[t], expected.TeamFailureRate[t])
            << "failure rate of team " << t + 1;
    }
    EXPECT_EQ(doc.SpeedLimit, expected.SpeedLimit);
    EXPECT_EQ(doc.NoSpeedLimit, expected.NoSpeedLimit);
    EXPECT_EQ(doc.WallDamage, expected.WallDamage);
    EXPECT_EQ(doc.CarDamage, expected.CarDamage);
    EXPECT_EQ(doc.PlayerRacePower, expected.PlayerRacePower);
    EXPECT_EQ(doc.PlayerQualPower, expected.PlayerQualPower);
    EXPECT_EQ(doc.PlayerCarWeight, expected.PlayerCarWeight);
    EXPECT_EQ(doc.ComputerCarWeight, expected.ComputerCarWeight);
    EXPECT_EQ(doc.SaveRecords, expected.SaveRecords);
    EXPECT_EQ(doc.UseNumberZero, expected.UseNumberZero);
    EXPECT_EQ(doc.RandomPower, expected.RandomPower);
    EXPECT_EQ(doc.ShowCcFuel, expected.ShowCcFuel);
    EXPECT_EQ(doc.RaceLaps, expected.RaceLaps);
    EXPECT_EQ(doc.PitlaneOrder, expected.PitlaneOrder);
    for (std::size_t level = 0; level < AidLevelCount; ++level)
        EXPECT_EQ(doc.DrivingAids[level], expected.DrivingAids[level]) << "aids of level " << level;
    // Slots are reported counted from zero, unlike the teams above, so slot 12 in a message is
    // DriverNumbers[12], which carries car number 14.
    for (std::size_t d = 0; d < DriverCount; ++d) {
        EXPECT_EQ(doc.DriverQualGrip[d], expected.DriverQualGrip[d]) << "driver slot " << d;
        EXPECT_EQ(doc.DriverRaceGrip[d], expected.DriverRaceGrip[d]) << "driver slot " << d;
        EXPECT_EQ(doc.DriverRandomGrip[d], expected.DriverRandomGrip[d]) << "driver slot " << d;
    }
    EXPECT_EQ(doc.HighNose, expected.HighNose);
    EXPECT_EQ(doc.Description.Bytes, expected.Description.Bytes);
    EXPECT_EQ(doc.DriverSelected, expected.DriverSelected);
    // Whatever the lines above do not name: paths, and any field added later.
    EXPECT_TRUE(doc == expected) << "a field differs from the game's defaults";
}

// The performance dialogs' Default buttons look every car number up, also
// those that no driver of a new document carries (13, 16-18, 21, 22, 35-40).
TEST(DefaultTables, the_driver_performance_of_every_car_number_is_the_games) {
    // The counter is a byte, which is enough for MaxCarNumber at 40. With a maximum of 255 it
    // would wrap to 0 and the loop would not end.
    for (std::uint8_t number = 1; number <= MaxCarNumber; ++number) {
        const DriverPerformanceRow* row = DefaultDriverPerformanceFor(number);
        // ASSERT ends the test here because the row is dereferenced right after. The number is
        // widened to int for the message, as a std::uint8_t would be streamed as a character.
        ASSERT_NE(row, nullptr) << "car number " << int{number};
        const DriverPerformance& expected = DriverPerformanceTable[number - 1u];
        EXPECT_EQ(row->QualGrip, expected.QualGrip) << "car number " << int{number};
        EXPECT_EQ(row->RaceGrip, expected.RaceGrip) << "car number " << int{number};
        EXPECT_EQ(row->RandomGrip, expected.RandomGrip) << "car number " << int{number};
    }
}

}  // namespace
}  // namespace kelvo
