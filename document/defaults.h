// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Defaults of a new document and the default tables that New and the
// Default buttons of the performance dialogs share.

#include <array>
#include <cstdint>

#include "document/settings_document.h"

namespace kelvo {

struct TeamPerformanceRow {
    std::uint16_t RacePower;  // stored form
    std::uint16_t QualPower;  // stored form
    std::uint16_t FailureRate;
};

struct DriverPerformanceRow {
    std::uint16_t QualGrip;
    std::uint16_t RaceGrip;
    std::uint16_t RandomGrip;
};

// Team slot 0..13.
extern const std::array<TeamPerformanceRow, TeamCount> DefaultTeamPerformance;
// Indexed by car number 1..40 at [number - 1]; car number 0 has no row.
extern const std::array<DriverPerformanceRow, MaxCarNumber> DefaultDriverPerformance;
// The row of a car number, or nullptr for 0 and numbers above 40.
const DriverPerformanceRow* DefaultDriverPerformanceFor(std::uint8_t carNumber);

// The option values that the game's default options file holds, in the
// document's form (a flag is 1 where the game stores 255).
struct GameOptionDefaults {
    AdvancedOptionsBlock AdvancedOptions;
    SoundVolumesBlock SoundVolumes;
    PrinterLinkOptionsBlock PrinterLinkOptions;
    const char* DialNumber;
    const char* InitString;
    std::uint8_t QuickRaceTrack;
    std::uint8_t QuickRaceGridPosition;
    std::uint8_t QuickRaceLength;
    std::uint8_t MultiplayerTurns;
    std::uint8_t OppositionStandard;
    std::uint8_t OppositionSpread;
    std::uint8_t RaceLength;
    std::uint8_t QualifyingTime;
    std::uint8_t PracticeTime;
    std::uint8_t PlayerCarsOnly;
    std::uint8_t PitAutomatic;
    std::uint8_t PitDecideAtStart;
    std::uint8_t CarRealism;
    std::array<CockpitColorSet, TeamCount> CockpitColors;
};
extern const GameOptionDefaults DefaultGameOptions;

extern const std::array<std::uint8_t, DriverCount> DefaultDriverNumbers;
extern const std::array<std::uint8_t, RaceCount> DefaultRaceLaps;
extern const std::array<std::uint8_t, TeamCount> DefaultPitlaneOrder;
extern const std::array<std::array<std::uint8_t, PitCrewPartCount>, TeamCount> DefaultPitCrewColors;
// Aid k of a level is on exactly when bit k of the level's mask is set.
extern const std::array<std::uint8_t, AidLevelCount> DefaultDrivingAidMasks;
extern const std::array<std::uint8_t, TeamCount> DefaultHighNose;
inline constexpr const char* DefaultDescription = "[no description]";

// Fills the whole document with its defaults, empties LastFile and marks
// the document saved.
void SetDefaults(SettingsDocument& doc, WorkingState& state);

void MarkModified(WorkingState& state);

// Team power: shown = (stored + 32719) mod 65536.
inline constexpr std::uint16_t PowerBias = 32719;
constexpr std::uint16_t ShownTeamPower(std::uint16_t stored) {
    return static_cast<std::uint16_t>(stored + PowerBias);
}
constexpr std::uint16_t StoredTeamPower(std::int64_t shown) {
    return static_cast<std::uint16_t>(static_cast<std::uint64_t>(shown - PowerBias) & 0xFFFFu);
}

// Pit lane speed limit: stored = mph * 324 + 392.
inline constexpr std::uint16_t SpeedLimitStep = 324;
inline constexpr std::uint16_t SpeedLimitBase = 392;
constexpr std::uint16_t StoredSpeedLimit(std::int64_t mph) {
    return static_cast<std::uint16_t>(
        static_cast<std::uint64_t>(mph * SpeedLimitStep + SpeedLimitBase) & 0xFFFFu);
}
// Rounded down, on unsigned 16-bit values (a stored value below 392 wraps).
constexpr std::uint16_t ShownSpeedLimit(std::uint16_t stored) {
    return static_cast<std::uint16_t>(static_cast<std::uint16_t>(stored - SpeedLimitBase) /
                                      SpeedLimitStep);
}

}  // namespace kelvo
