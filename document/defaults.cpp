// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/defaults.h"

#include <algorithm>

namespace kelvo {

// Holds the default values of a new document and copies them into it. SetDefaults is the entry
// point: it lets SetGameOptionDefaults copy the scalar options, sound, printer and text blocks
// from DefaultGameOptions, then fills the rest from the tables and from literal values. The steps
// have one hard dependency: driver numbers are assigned before the grips, because each grip row is
// looked up by the number just stored in the slot. MarkModified clears the saved flag that
// SetDefaults sets.
const std::array<TeamPerformanceRow, TeamCount> DefaultTeamPerformance = {{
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

// Numbers that no default driver carries (13, 16 to 18, 21, 22 and 35 to 40) still have a row,
// 32135, 32135, 938, which car 5 shares. Removing a row would shift the grips of the higher
// numbers.
const std::array<DriverPerformanceRow, MaxCarNumber> DefaultDriverPerformance = {{
    {31731, 31731, 1342},                                                                   // 1
    {31608, 31608, 1465}, {31639, 31639, 1434}, {31490, 31490, 1583}, {32135, 32135, 938},  // 5
    {31132, 31132, 1941}, {31516, 31516, 1557}, {31193, 31193, 1880}, {31188, 31188, 1885},
    {31357, 31357, 1716},  // 10
    {30620, 30620, 2453}, {30953, 30953, 2120}, {32135, 32135, 938},  {31521, 31521, 1552},
    {31342, 31342, 1731},  // 15
    {32135, 32135, 938},  {32135, 32135, 938},  {32135, 32135, 938},  {30589, 30589, 2484},
    {30978, 30978, 2095},  // 20
    {32135, 32135, 938},  {32135, 32135, 938},  {31229, 31229, 1844}, {31030, 31030, 2043},
    {30144, 30144, 2929},  // 25
    {30518, 30518, 2555}, {31219, 31219, 1854}, {31280, 31280, 1793}, {31014, 31014, 2059},
    {31316, 31316, 1757},  // 30
    {30190, 30190, 2883}, {29998, 29998, 3267}, {29597, 29597, 3738}, {29806, 29806, 3476},
    {32135, 32135, 938},  // 35
    {32135, 32135, 938},  {32135, 32135, 938},  {32135, 32135, 938},  {32135, 32135, 938},
    {32135, 32135, 938},  // 40
}};

const DriverPerformanceRow* DefaultDriverPerformanceFor(std::uint8_t carNumber) {
    // Must come before the index below: for 0, carNumber - 1u wraps to a huge unsigned value. The
    // returned row belongs to the table, so callers don't free it.
    if (!HasCarNumberRecord(carNumber)) return nullptr;
    return &DefaultDriverPerformance[carNumber - 1u];
}

// Designated initialisers must keep the member order of GameOptionDefaults. The brace lists inside
// the blocks are positional, so a field inserted in a block shifts the values after it.
const GameOptionDefaults DefaultGameOptions = {
    .AdvancedOptions = {2, 1, 0, 0, 0, 1, 0, 0},
    .SoundVolumes = {80, 80, 80, 80, 80},
    .PrinterLinkOptions = {0, 1, 0, 0, 1, 0, 1, 1, 0, 2},
    .DialNumber = "",
    .InitString = "ATZ&K0&M0^M",
    .QuickRaceTrack = 11,
    .QuickRaceGridPosition = 6,
    .QuickRaceLength = 5,
    .MultiplayerTurns = 2,
    .OppositionStandard = 0,
    .OppositionSpread = 1,
    .RaceLength = 20,
    .QualifyingTime = 15,
    .PracticeTime = 15,
    .PlayerCarsOnly = 0,
    .PitAutomatic = 1,
    .PitDecideAtStart = 0,
    .CarRealism = 0,
    .CockpitColors = {{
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
    }},
};

// Indexed by driver slot: slot 12 carries number 14, as 13 is skipped. Each number must lie in
// 1..40, because SetDefaults uses the matching grip row without testing for null.
const std::array<std::uint8_t, DriverCount> DefaultDriverNumbers = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15,
    19, 20, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34};

// In the order of the catalogue's CircuitNames: 71 laps for Interlagos, 81 for Adelaide.
const std::array<std::uint8_t, RaceCount> DefaultRaceLaps = {71, 83, 61, 78, 65, 69, 72, 60,
                                                             45, 77, 44, 53, 71, 69, 53, 81};

// Holds team numbers from 1, not slots: the second position is team 4, slot 3. Each number from 1
// to 14 occurs once.
const std::array<std::uint8_t, TeamCount> DefaultPitlaneOrder = {1, 4, 3, 11, 10, 6,  12,
                                                                 9, 5, 8, 7,  2,  14, 13};

// One row for a team slot, one column for a part, in the order of the catalogue's PitCrewParts.
const std::array<std::array<std::uint8_t, PitCrewPartCount>, TeamCount> DefaultPitCrewColors = {{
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

// 127 sets bits 0 to 6, 126 leaves out aid 0, 114 keeps aids 1, 4, 5 and 6, and 66 keeps aids 1
// and 6.
const std::array<std::uint8_t, AidLevelCount> DefaultDrivingAidMasks = {127, 126, 126, 114, 66};

const std::array<std::uint8_t, TeamCount> DefaultHighNose = {0, 0, 1, 0, 1, 0, 0,
                                                             0, 0, 0, 1, 0, 0, 1};

namespace {

// Copies the members of DefaultGameOptions except CockpitColors, which SetDefaults assigns itself.
void SetGameOptionDefaults(SettingsDocument& doc) {
    const GameOptionDefaults& d = DefaultGameOptions;
    doc.AdvancedOptions = d.AdvancedOptions;
    doc.SoundVolumes = d.SoundVolumes;
    doc.PrinterLinkOptions = d.PrinterLinkOptions;
    // The game's image holds its texts zero-filled.
    doc.DialNumber.Clear();
    doc.DialNumber.SetText(d.DialNumber);
    doc.InitString.Clear();
    doc.InitString.SetText(d.InitString);
    doc.QuickRaceTrack = d.QuickRaceTrack;
    doc.QuickRaceGridPosition = d.QuickRaceGridPosition;
    doc.QuickRaceLength = d.QuickRaceLength;
    doc.RaceLength = d.RaceLength;
    doc.QualifyingTime = d.QualifyingTime;
    doc.PracticeTime = d.PracticeTime;
    doc.PitAutomatic = d.PitAutomatic;
    doc.PitDecideAtStart = d.PitDecideAtStart;
    doc.MultiplayerTurns = d.MultiplayerTurns;
    doc.OppositionStandard = d.OppositionStandard;
    doc.OppositionSpread = d.OppositionSpread;
    doc.PlayerCarsOnly = d.PlayerCarsOnly;
    doc.CarRealism = d.CarRealism;
}

}  // namespace

// Numbers here are in stored form where the document has one: the speed limit 16592 is 50 * 324 +
// 392, so 50 mph.
void SetDefaults(SettingsDocument& doc, WorkingState& state) {
    // 1, 2: the game's default options and cockpit colours.
    SetGameOptionDefaults(doc);
    doc.CockpitColors = DefaultGameOptions.CockpitColors;

    // 3: names zeroed whole; of a path only the length is set.
    for (auto& name : doc.DriverNames) name.Clear();
    for (auto& name : doc.TeamNames) name.Clear();
    for (auto& name : doc.EngineNames) name.Clear();
    for (auto& path : doc.CarBitmaps) path.SetLength(0);

    // 4
    doc.DriverNumbers = DefaultDriverNumbers;
    doc.DriverSelected.fill(0);

    // 5
    doc.SpeedLimit = 16592;
    doc.NoSpeedLimit = 0;
    doc.WallDamage = 7424;
    doc.CarDamage = 8192;
    doc.SaveRecords = 0;

    // 6
    doc.RaceLaps = DefaultRaceLaps;
    doc.PitlaneOrder = DefaultPitlaneOrder;
    doc.PitCrewColors = DefaultPitCrewColors;
    // The document keeps one flag for each aid, so every level's mask is unpacked.
    for (std::size_t level = 0; level < AidLevelCount; ++level) {
        doc.DrivingAids[level] = AidsOfMask(DefaultDrivingAidMasks[level]);
    }

    // 7
    for (std::size_t t = 0; t < TeamCount; ++t) {
        // Powers are copied in stored form. Slot 0's race power 33597 is shown as (33597 + 32719)
        // mod 65536 = 780.
        doc.TeamQualPower[t] = DefaultTeamPerformance[t].QualPower;
        doc.TeamRacePower[t] = DefaultTeamPerformance[t].RacePower;
        doc.TeamFailureRate[t] = DefaultTeamPerformance[t].FailureRate;
    }

    // 8: grips follow the slot's car number, not the slot.
    for (std::size_t d = 0; d < DriverCount; ++d) {
        // Slot 12 carries car 14 and so takes the row at index 13, with grips 31521, 31521 and
        // 1552.
        const DriverPerformanceRow* row = DefaultDriverPerformanceFor(doc.DriverNumbers[d]);
        doc.DriverQualGrip[d] = row->QualGrip;
        doc.DriverRaceGrip[d] = row->RaceGrip;
        doc.DriverRandomGrip[d] = row->RandomGrip;
    }

    // 9
    doc.HelmetsBitmap.SetLength(0);
    for (auto& path : doc.CarBitmaps) path.SetLength(0);
    // The player's powers are plain numbers without PowerBias, unlike the team powers above.
    doc.PlayerRacePower = 780;
    doc.PlayerQualPower = 790;
    doc.PlayerCarWeight = 1313;
    doc.ComputerCarWeight = 1313;
    doc.UseNumberZero = 1;
    doc.ShowCcFuel = 0;
    doc.RandomPower = 1;
    doc.HighNose = DefaultHighNose;
    for (auto& path : doc.AdditionalJamBitmaps) path.SetLength(0);

    // 10
    doc.Description.Clear();
    doc.Description.SetText(DefaultDescription);
    state.LastFile.clear();
    state.DocumentSaved = true;
}

// Call after a change to the document; the flag stays false until something sets it again, as
// SetDefaults does.
void MarkModified(WorkingState& state) { state.DocumentSaved = false; }

}  // namespace kelvo
