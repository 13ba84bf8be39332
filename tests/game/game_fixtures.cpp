// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/game/game_fixtures.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "document/defaults.h"

namespace kelvo::testing {

namespace fs = std::filesystem;

// Builds the input the game tests work on: executables on disk, an options image in memory and a
// filled settings document. MakeExecutable lays out a file from one Versions() row, using
// WriteBytesAt for its pattern and name, and ValidOptionsImage seals pattern bytes with
// StoreTrailer. The content follows from the arguments alone, so a test can build the same data
// twice and compare. Failed file access throws std::runtime_error instead of returning partial
// data.
const std::vector<VersionCase>& Versions() {
    // Built on the first call and kept, so returned references stay valid. The French row uses
    // octal escapes because a hex escape would take the following "a" of "aise" as another digit.
    static const std::vector<VersionCase> versions{
        {1, "US English Version 1.0b", 0x568B3D, 0x00, "US English Version 1.0b"},
        {2, "UK English Version 1.0b", 0x568B3E, 0x00, "UK English Version 1.0b"},
        {3, "Deutsche Ausgabe 1.0b", 0x56962F, 0x70, "Deutsche Ausgabe 1.0b"},
        {4, "Versione Italiana 1.0b", 0x56955A, 0x34, "Versione Italiana 1.0b"},
        {5, "Nederlandse versie 1.0b", 0x56928D, 0x30, "Nederlandse versie 1.0b"},
        {6, "Versi\xA2n en espa\xA4ol 1.0b", 0x5699C1, 0x54,
         "Versi\xC3\xB3n en espa\xC3\xB1ol 1.0b"},
        {7, "Version fran\207aise 1.0b", 0x5697ED, 0x30, "Version fran\303\247aise 1.0b"},
    };
    return versions;
}

// The index counts from 1. For 0 the unsigned subtraction wraps to a huge position, so at()
// throws, as it does for 8.
const VersionCase& VersionAt(std::uint8_t index) { return Versions().at(index - 1u); }

// A linear congruential generator on 32-bit unsigned arithmetic, where overflow wraps by
// definition. Seed 0 starts at state 1, steps to 1103527590 and yields 0xC6 first.
Bytes PatternBytes(std::size_t size, std::uint32_t seed) {
    Bytes bytes(size);
    std::uint32_t state = seed * 2654435761u + 1u;
    for (auto& b : bytes) {
        state = state * 1103515245u + 12345u;
        // Bits 16 to 23 are taken because the lowest bits of such a generator repeat after very
        // few steps.
        b = static_cast<std::uint8_t>(state >> 16);
    }
    return bytes;
}

// The file must already exist, since it is opened without O_CREAT. Bytes outside the written range
// keep their values.
void WriteBytesAt(const std::string& path, std::uint64_t offset, const Bytes& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY);
    if (fd < 0) throw std::runtime_error("cannot open " + path);
    const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    ::close(fd);
    // Catches both the -1 of a failed call and a partial write.
    if (written != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("cannot write " + path);
}

Bytes ReadBytesAt(const std::string& path, std::uint64_t offset, std::size_t size) {
    Bytes bytes(size);
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) throw std::runtime_error("cannot open " + path);
    const ssize_t read = ::pread(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    ::close(fd);
    // A range reaching past the end of the file throws here, so zeros left from the buffer's
    // construction are not mistaken for file content.
    if (read != static_cast<ssize_t>(size)) throw std::runtime_error("short read of " + path);
    return bytes;
}

namespace {
// From just below the first location of the patch map to just past the
// last, with some margin for the largest shift.
constexpr std::uint64_t MapRegionStart = 0x090000;
// Exclusive end: the last patterned byte is at 0x1E67FF, well below every name offset in
// Versions(), so pattern and name cannot overlap.
constexpr std::uint64_t MapRegionEnd = 0x1E6800;
}  // namespace

void MakeExecutable(const std::string& path, const VersionCase& version, std::uint64_t tail) {
    WriteWholeFile(path, {});
    // For version 1 with the default tail this is 0x568B3D + 23 + 64 = 5671828 bytes.
    const std::uint64_t size = version.NameOffset + version.NameBytes.size() + tail;
    if (::truncate(path.c_str(), static_cast<off_t>(size)) != 0)
        throw std::runtime_error("truncate failed");
    // Seeded with the version index, so each version's file has different bytes in this region.
    WriteBytesAt(path, MapRegionStart, PatternBytes(MapRegionEnd - MapRegionStart, version.Index));
    WriteBytesAt(path, version.NameOffset,
                 Bytes(version.NameBytes.begin(), version.NameBytes.end()));
}

// Needs at least four bytes, because the position of the trailer is size() - 4 in unsigned
// arithmetic. The old trailer does not enter the sums.
void StoreTrailer(Bytes& image) {
    std::uint16_t sum = 0;
    std::uint16_t rotate = 0;
    for (std::size_t i = 0; i + 4 < image.size(); ++i) {
        sum = static_cast<std::uint16_t>(sum + image[i]);
        // Rotates left by three within 16 bits, then adds the byte; the inner cast drops the bits
        // shifted out at the top. For {1, 2, 0, 0, 0, 0} the sum is 3 and the rotated word 1 * 8 +
        // 2 = 10, stored as 03 00 0A 00, low byte first.
        rotate = static_cast<std::uint16_t>(static_cast<std::uint16_t>(rotate << 3 | rotate >> 13) +
                                            image[i]);
    }
    const std::size_t at = image.size() - 4;
    image[at] = static_cast<std::uint8_t>(sum & 0xFF);
    image[at + 1] = static_cast<std::uint8_t>(sum >> 8);
    image[at + 2] = static_cast<std::uint8_t>(rotate & 0xFF);
    image[at + 3] = static_cast<std::uint8_t>(rotate >> 8);
}

Bytes ValidOptionsImage(std::uint32_t seed) {
    Bytes image = PatternBytes(15946, seed);
    StoreTrailer(image);
    return image;
}

SettingsDocument SampleDocument() {
    SettingsDocument doc{};
    WorkingState state;
    // Defaults go in first, so that anything not assigned below still has a defined value. The
    // working state is only needed for this call.
    SetDefaults(doc, state);

    doc.AdvancedOptions = {7, 2, 1, 200, 2, 0, 1, 1};
    doc.SoundVolumes = {11, 22, 33, 44, 55};
    doc.PrinterLinkOptions = {3, 0, 2, 1, 0, 1, 0, 0, 4, 5};
    doc.DialNumber.SetText("0123456789");
    doc.InitString.SetText("ATH1");
    doc.QuickRaceTrack = 3;
    doc.QuickRaceGridPosition = 9;
    doc.QuickRaceLength = 50;
    doc.MultiplayerTurns = 4;
    doc.OppositionStandard = 3;
    doc.OppositionSpread = 2;
    doc.RaceLength = 75;
    doc.QualifyingTime = 30;
    doc.PracticeTime = 45;
    doc.PlayerCarsOnly = 1;
    doc.PitAutomatic = 0;
    doc.PitDecideAtStart = 1;
    doc.CarRealism = 0xA5;
    for (std::size_t i = 0; i < DriverCount; ++i) {
        doc.DriverNames[i].SetText("Driver " + std::to_string(i));
        doc.DriverNumbers[i] = static_cast<std::uint8_t>(40 - i);  // unique, 13..40
        doc.DriverQualGrip[i] = static_cast<std::uint16_t>(30000 + i);
        doc.DriverRaceGrip[i] = static_cast<std::uint16_t>(31000 + i);
        doc.DriverRandomGrip[i] = static_cast<std::uint16_t>(1000 + i);
        doc.DriverSelected[i] = static_cast<std::uint8_t>(i % 3 == 0);
    }
    for (std::size_t t = 0; t < TeamCount; ++t) {
        doc.TeamNames[t].SetText("Team " + std::to_string(t));
        doc.EngineNames[t].SetText("Engine " + std::to_string(t));
        // The three components start at 1, 100 and 200, so a swapped component or a neighbouring
        // team's colour shows up.
        doc.CockpitColors[t] = {static_cast<std::uint8_t>(t + 1),
                                static_cast<std::uint8_t>(t + 100),
                                static_cast<std::uint8_t>(t + 200)};
        doc.TeamRacePower[t] = static_cast<std::uint16_t>(33000 + t);
        doc.TeamQualPower[t] = static_cast<std::uint16_t>(34000 + t);
        doc.TeamFailureRate[t] = static_cast<std::uint16_t>(100 * t + 1);
        for (std::size_t p = 0; p < PitCrewPartCount; ++p) {
            // Team 2, part 3 gets 35, so a mix-up of the two indexes, which would give 50, is
            // noticed.
            doc.PitCrewColors[t][p] = static_cast<std::uint8_t>(16 * t + p);
        }
        doc.HighNose[t] = static_cast<std::uint8_t>(t % 2);
        doc.PitlaneOrder[t] = static_cast<std::uint8_t>(14 - t);
    }
    // The two bytes differ, so a value written in the wrong byte order does not compare equal.
    doc.SpeedLimit = 0x1234;
    doc.NoSpeedLimit = 1;
    doc.WallDamage = 0x2345;
    doc.CarDamage = 8193;
    doc.PlayerRacePower = 901;
    doc.PlayerQualPower = 902;
    doc.PlayerCarWeight = 1400;
    doc.ComputerCarWeight = 1200;
    doc.SaveRecords = 1;
    doc.UseNumberZero = 0;
    doc.RandomPower = 0;
    doc.ShowCcFuel = 1;
    for (std::size_t r = 0; r < RaceCount; ++r) doc.RaceLaps[r] = static_cast<std::uint8_t>(r + 10);
    for (std::size_t level = 0; level < AidLevelCount; ++level) {
        for (std::size_t aid = 0; aid < AidCount; ++aid) {
            // A checkerboard: level 1 has aid 0 on and aid 1 off, the reverse of level 0, so a
            // shift by one level or one aid changes the result.
            doc.DrivingAids[level][aid] = static_cast<std::uint8_t>((level + aid) % 2);
        }
    }
    return doc;
}

}  // namespace kelvo::testing
