// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one in-memory model of a GP2 set-up. Every field holds the game's own
// stored form (codes, units, biases); conversion to what a user sees happens
// only in the dialogs and in the text settings file.
//
// Owner: the program's shell holds exactly one SettingsDocument and one
// WorkingState for the process; everything else works on references to them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "document/fixed_text.h"

namespace kelvo {

inline constexpr std::size_t TeamCount = 14;
inline constexpr std::size_t DriverCount = 28;
inline constexpr std::size_t RaceCount = 16;
inline constexpr std::size_t AidLevelCount = 5;
inline constexpr std::size_t AidCount = 7;
inline constexpr std::size_t PitCrewPartCount = 16;
inline constexpr std::size_t AdditionalJamCount = 53;
// Car numbers run 0..40; 0 disables a driver, and the game's per-number
// tables have records for 1..40 only.
inline constexpr std::uint8_t MaxCarNumber = 40;

// Whether a car number has a record in the per-number tables (names in
// f1gstate.sav and the old layout, grips in gp2.exe and the old layout,
// the default driver performance): 1..40, so not 0 nor a number above 40.
constexpr bool HasCarNumberRecord(std::uint8_t carNumber) {
    return carNumber != 0 && carNumber <= MaxCarNumber;
}

using DriverName = ZText<24>;
using TeamName = ZText<13>;

struct AdvancedOptionsBlock {
    std::uint8_t MenuDelay = 0;
    std::uint8_t MouseSpeed = 0;
    std::uint8_t UseBiosPalette = 0;
    std::uint8_t FadeSpeed = 0;
    std::uint8_t DateFormat = 0;
    std::uint8_t UseHddSwap = 0;
    std::uint8_t DisableJoystick = 0;
    std::uint8_t ShowDistance = 0;
    friend bool operator==(const AdvancedOptionsBlock&, const AdvancedOptionsBlock&) = default;
};

struct SoundVolumesBlock {
    std::uint8_t MusicVolume = 0;
    std::uint8_t BackgroundMusic = 0;
    std::uint8_t EngineVolume = 0;
    std::uint8_t SkidVolume = 0;
    std::uint8_t EffectsVolume = 0;
    friend bool operator==(const SoundVolumesBlock&, const SoundVolumesBlock&) = default;
};

struct PrinterLinkOptionsBlock {
    std::uint8_t PrinterType = 0;
    std::uint8_t SendAtEndOfLine = 0;
    std::uint8_t PrinterPort = 0;
    std::uint8_t SendFormFeed = 0;
    std::uint8_t LinkType = 0;
    std::uint8_t ModemLink = 0;
    std::uint8_t DialUsing = 0;
    std::uint8_t DirectLink = 0;
    std::uint8_t CommPort = 0;
    std::uint8_t BaudRate = 0;
    friend bool operator==(const PrinterLinkOptionsBlock&,
                           const PrinterLinkOptionsBlock&) = default;
};

// Palette indices of one team's cockpit, in the stored order.
struct CockpitColorSet {
    std::uint8_t Cockpit = 0;
    std::uint8_t Mirrors = 0;
    std::uint8_t Wing = 0;
    friend bool operator==(const CockpitColorSet&, const CockpitColorSet&) = default;
};

// Bits of CarRealism, bit 0 first.
enum CarRealismBit : std::uint8_t {
    SuspensionFailure = 1,
    LooseWheel = 2,
    Puncture = 4,
    EngineFailure = 8,
    TransmissionProblem = 16,
    OilOrWaterLeaks = 32,
    ThrottleOrBrakingProblem = 64,
    ElectricalProblem = 128,
};

// The aids of one difficulty level as gp2.exe and the defaults hold them:
// aid k is on exactly when bit k of the level's mask is set.
using LevelAids = std::array<std::uint8_t, AidCount>;
constexpr LevelAids AidsOfMask(std::uint8_t mask) {
    LevelAids aids{};
    for (std::size_t aid = 0; aid < AidCount; ++aid)
        aids[aid] = static_cast<std::uint8_t>((mask >> aid) & 1u);
    return aids;
}
// Any value other than 0 counts as on.
constexpr std::uint8_t MaskOfAids(const LevelAids& aids) {
    std::uint8_t mask = 0;
    for (std::size_t aid = 0; aid < AidCount; ++aid) {
        if (aids[aid] != 0) mask = static_cast<std::uint8_t>(mask | (1u << aid));
    }
    return mask;
}

// Fields in declared order; a value-initialised document is all zero.
struct SettingsDocument {
    AdvancedOptionsBlock AdvancedOptions;
    SoundVolumesBlock SoundVolumes;
    PrinterLinkOptionsBlock PrinterLinkOptions;
    ZText<40> DialNumber;
    ZText<41> InitString;
    std::uint8_t QuickRaceTrack = 0;
    std::uint8_t QuickRaceGridPosition = 0;
    std::uint8_t QuickRaceLength = 0;
    std::uint8_t MultiplayerTurns = 0;
    std::uint8_t OppositionStandard = 0;
    std::uint8_t OppositionSpread = 0;
    std::uint8_t RaceLength = 0;
    std::uint8_t QualifyingTime = 0;
    std::uint8_t PracticeTime = 0;
    std::uint8_t PlayerCarsOnly = 0;
    std::uint8_t PitAutomatic = 0;
    std::uint8_t PitDecideAtStart = 0;
    std::uint8_t CarRealism = 0;
    std::array<DriverName, DriverCount> DriverNames{};
    std::array<TeamName, TeamCount> TeamNames{};
    std::array<TeamName, TeamCount> EngineNames{};
    std::array<std::uint8_t, DriverCount> DriverNumbers{};
    std::array<CockpitColorSet, TeamCount> CockpitColors{};
    std::uint16_t SpeedLimit = 0;
    std::uint8_t NoSpeedLimit = 0;
    std::uint16_t WallDamage = 0;
    std::uint16_t CarDamage = 0;
    std::uint16_t PlayerRacePower = 0;
    std::uint16_t PlayerQualPower = 0;
    std::uint16_t PlayerCarWeight = 0;
    std::uint16_t ComputerCarWeight = 0;
    std::uint8_t SaveRecords = 0;
    std::uint8_t UseNumberZero = 0;
    std::uint8_t RandomPower = 0;
    std::uint8_t ShowCcFuel = 0;
    std::array<std::uint8_t, RaceCount> RaceLaps{};
    std::array<std::uint8_t, TeamCount> PitlaneOrder{};
    // Level-major: [level 0..4 = Rookie..Ace][aid 0..6].
    std::array<LevelAids, AidLevelCount> DrivingAids{};
    std::array<std::uint16_t, TeamCount> TeamRacePower{};
    std::array<std::uint16_t, TeamCount> TeamQualPower{};
    std::array<std::uint16_t, TeamCount> TeamFailureRate{};
    std::array<std::uint16_t, DriverCount> DriverQualGrip{};
    std::array<std::uint16_t, DriverCount> DriverRaceGrip{};
    std::array<std::uint16_t, DriverCount> DriverRandomGrip{};
    std::array<std::array<std::uint8_t, PitCrewPartCount>, TeamCount> PitCrewColors{};
    std::array<std::uint8_t, TeamCount> HighNose{};
    ZText<256> Description;
    std::array<PathText, TeamCount> CarBitmaps{};
    PathText HelmetsBitmap;
    std::array<PathText, AdditionalJamCount> AdditionalJamBitmaps{};
    std::array<std::uint8_t, DriverCount> DriverSelected{};

    friend bool operator==(const SettingsDocument&, const SettingsDocument&) = default;
};

// The 14 flags of the import and export selection, in the order of their
// items in the configuration file.
enum class ImpExpItem : std::size_t {
    UseSav,
    UseExe,
    SavNames,
    SavStandardOptions,
    SavCockpitColors,
    SavSetups,
    ExeAdditionalOptions,
    ExePitCrewColors,
    ExeDrivingAids,
    ExeRaceLaps,
    ExePitlaneOrder,
    ExePerformance,
    ConvertCarJams,
    ConvertOtherJams,
};
inline constexpr std::size_t ImpExpItemCount = 14;

struct ImpExpFlags {
    std::array<std::uint8_t, ImpExpItemCount> Flags{};

    bool IsSet(ImpExpItem item) const { return Flags[static_cast<std::size_t>(item)] != 0; }
    void Set(ImpExpItem item, bool on) { Flags[static_cast<std::size_t>(item)] = on ? 1 : 0; }
    friend bool operator==(const ImpExpFlags&, const ImpExpFlags&) = default;
};

// Kept beside the document and never written to a settings file.
struct WorkingState {
    // Paths of this machine, kept whole: unlike the settings files' path
    // slots they have no fixed capacity.
    std::string Gp2Path;   // game folder, normally ending in a separator
    std::string LastFile;  // settings file of the document; empty after New
    bool DocumentSaved = true;
    std::string StartDirectory;    // current folder when the program started
    std::uint8_t GameVersion = 0;  // 0 = not detected, 1..7 = row of GameVersions
    std::uint8_t OffsetShift = 0;  // shift of that row while GameVersion != 0
    ImpExpFlags ImpExpSelection;
    // The program that runs gp2jam.exe for the JAM manager (a DOS runner
    // such as kelvo-dosbox); empty: the one COMSPEC names.
    std::string DosRunner;
    // The editor's language, a code such as "de"; empty: the desktop's.
    std::string Language;
    bool AllGroups = false;  // set by Import All / Export All; not saved
};

}  // namespace kelvo
