#include "dialogs/other_options_logic.h"

#include "document/defaults.h"

namespace kelvo::dialogs {

namespace {

std::uint16_t Word(int value) { return static_cast<std::uint16_t>(value); }
std::uint8_t Flag(bool on) { return on ? 1 : 0; }

// Gathers the stored form of the values, so that the comparison and the
// store cannot drift apart.
struct StoredOtherOptions {
    std::uint16_t SpeedLimit;
    std::uint8_t NoSpeedLimit;
    std::uint16_t WallDamage;
    std::uint16_t CarDamage;
    std::uint16_t PlayerRacePower;
    std::uint16_t PlayerQualPower;
    std::uint16_t PlayerCarWeight;
    std::uint16_t ComputerCarWeight;
    std::uint8_t SaveRecords;
    std::uint8_t UseNumberZero;
    std::uint8_t ShowCcFuel;
    std::uint8_t RandomPower;
    friend bool operator==(const StoredOtherOptions&, const StoredOtherOptions&) = default;
};

StoredOtherOptions Stored(const OtherOptionsValues& v) {
    return {StoredSpeedLimit(v.SpeedLimitMph), Flag(v.NoSpeedLimit), Word(v.WallDamage),
            Word(v.CarDamage),                 Word(v.PlayerRacePower), Word(v.PlayerQualPower),
            Word(v.PlayerCarWeight),           Word(v.ComputerCarWeight), Flag(v.SaveRecords),
            Flag(v.UseNumberZero),             Flag(v.ShowCcFuel),      Flag(v.RandomPower)};
}

StoredOtherOptions Stored(const SettingsDocument& doc) {
    return {doc.SpeedLimit,      doc.NoSpeedLimit,      doc.WallDamage,      doc.CarDamage,
            doc.PlayerRacePower, doc.PlayerQualPower,   doc.PlayerCarWeight, doc.ComputerCarWeight,
            doc.SaveRecords,     doc.UseNumberZero,     doc.ShowCcFuel,      doc.RandomPower};
}

}  // namespace

OtherOptionsValues OtherOptionsFromDocument(const SettingsDocument& doc) {
    OtherOptionsValues v;
    v.SpeedLimitMph = ShownSpeedLimit(doc.SpeedLimit);
    v.NoSpeedLimit = doc.NoSpeedLimit != 0;
    v.WallDamage = doc.WallDamage;
    v.CarDamage = doc.CarDamage;
    v.PlayerRacePower = doc.PlayerRacePower;
    v.PlayerQualPower = doc.PlayerQualPower;
    v.PlayerCarWeight = doc.PlayerCarWeight;
    v.ComputerCarWeight = doc.ComputerCarWeight;
    v.SaveRecords = doc.SaveRecords != 0;
    v.UseNumberZero = doc.UseNumberZero != 0;
    v.ShowCcFuel = doc.ShowCcFuel != 0;
    v.RandomPower = doc.RandomPower != 0;
    return v;
}

OtherOptionsValues DefaultOtherOptions() {
    // The game's defaults are those a new document holds.
    SettingsDocument doc{};
    WorkingState state;
    SetDefaults(doc, state);
    return OtherOptionsFromDocument(doc);
}

bool OtherOptionsDiffer(const SettingsDocument& doc, const OtherOptionsValues& values) {
    return !(Stored(values) == Stored(doc));
}

void StoreOtherOptions(SettingsDocument& doc, const OtherOptionsValues& values) {
    const StoredOtherOptions s = Stored(values);
    doc.SpeedLimit = s.SpeedLimit;
    doc.NoSpeedLimit = s.NoSpeedLimit;
    doc.WallDamage = s.WallDamage;
    doc.CarDamage = s.CarDamage;
    doc.PlayerRacePower = s.PlayerRacePower;
    doc.PlayerQualPower = s.PlayerQualPower;
    doc.PlayerCarWeight = s.PlayerCarWeight;
    doc.ComputerCarWeight = s.ComputerCarWeight;
    doc.SaveRecords = s.SaveRecords;
    doc.UseNumberZero = s.UseNumberZero;
    doc.ShowCcFuel = s.ShowCcFuel;
    doc.RandomPower = s.RandomPower;
}

std::string SpeedLabelText(int mph) { return "= " + std::to_string(mph * 16 / 10) + " kph"; }

std::string WeightLabelText(int pounds) {
    return "= " + std::to_string(pounds * 454 / 1000) + " kg";
}

}  // namespace kelvo::dialogs
