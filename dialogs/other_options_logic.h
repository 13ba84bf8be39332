#pragma once
// The Other Options dialog's values, conversions and copy to and from the
// document, free of widgets.

#include <cstdint>
#include <string>

#include "document/settings_document.h"

namespace kelvo::dialogs {

// What the dialog shows: the speed limit in mph, the other numbers as
// stored, the five switches.
struct OtherOptionsValues {
    int SpeedLimitMph = 0;
    bool NoSpeedLimit = false;
    int WallDamage = 0;
    int CarDamage = 0;
    int PlayerRacePower = 0;
    int PlayerQualPower = 0;
    int PlayerCarWeight = 0;
    int ComputerCarWeight = 0;
    bool SaveRecords = false;
    bool UseNumberZero = false;
    bool ShowCcFuel = false;
    bool RandomPower = false;
    friend bool operator==(const OtherOptionsValues&, const OtherOptionsValues&) = default;
};

OtherOptionsValues OtherOptionsFromDocument(const SettingsDocument& doc);
// The game's own values, which the Default button shows.
OtherOptionsValues DefaultOtherOptions();
// Compared in the stored form (speed limit mph * 324 + 392), so a stored
// speed limit off the 324 grid counts as a change.
bool OtherOptionsDiffer(const SettingsDocument& doc, const OtherOptionsValues& values);
void StoreOtherOptions(SettingsDocument& doc, const OtherOptionsValues& values);

// "= 80 kph" for 50 mph.
std::string SpeedLabelText(int mph);
// "= 596 kg" for 1313 lb.
std::string WeightLabelText(int pounds);

}  // namespace kelvo::dialogs
