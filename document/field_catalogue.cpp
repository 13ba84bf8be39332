// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/field_catalogue.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <unordered_map>

#include "document/defaults.h"
#include "document/jam_names.h"
#include "platform/windows1252.h"

namespace kelvo::catalogue {

// Describes the document's settings in one table, giving each its id, its words, its kind and the
// place of its bytes, and reads and words values through that table. Fields builds it on first
// use: the Add functions feed a Builder, which measures offsets on a document of its own, and the
// result is sorted by offset. FindField then indexes the finished table by id. FieldBytes applies
// an entry's offset to whichever document the caller passes, and RawNumber, SameValue, FieldWords
// and FieldValue build on that to compare fields or turn them into UTF-8 text.
const std::array<const char*, RaceCount> CircuitNames = {
    "Interlagos",  "Aida",        "Imola",      "Monte Carlo", "Barcelona", "Montreal",
    "Magny-Cours", "Silverstone", "Hockenheim", "Hungaroring", "Spa",       "Monza",
    "Estoril",     "Jerez",       "Suzuka",     "Adelaide"};
// The place in this list is the bit number in CarRealism: "Suspension Failure" is bit 0 and
// "Electrical Problems" bit 7. Reordering the names would attach them to other bits.
const std::array<const char*, 8> CarFailureNames = {
    KELVO_CAPTION("kelvo::dialogs::TOptionsDlg", "Suspension Failure"),
    KELVO_CAPTION("kelvo::dialogs::TOptionsDlg", "Loose Wheel"),
    KELVO_CAPTION("kelvo::dialogs::TOptionsDlg", "Puncture"),
    KELVO_CAPTION("kelvo::dialogs::TOptionsDlg", "Engine Failure"),
    KELVO_CAPTION("kelvo::dialogs::TOptionsDlg", "Transmission Failure"),
    KELVO_CAPTION("kelvo::dialogs::TOptionsDlg", "Oil or Water Leaks"),
    KELVO_CAPTION("kelvo::dialogs::TOptionsDlg", "Throttle or Brake Problems"),
    KELVO_CAPTION("kelvo::dialogs::TOptionsDlg", "Electrical Problems")};

namespace {

// Offsets measured on one document are applied to others, which needs a plain, fixed layout. A
// virtual function or data members of mixed access in SettingsDocument would stop the build here.
static_assert(std::is_standard_layout_v<SettingsDocument>,
              "the catalogue addresses fields by their offset");

// The words of the dialogs, as they show them.
constexpr const char* StandardOptions = "Standard Options";
constexpr const char* DrivingPage = "Driving";
constexpr const char* AdvancedMusicPage = "Advanced, Music";
constexpr const char* LinkPrinterPage = "Link, Printer, Failures";
constexpr const char* OtherOptions = "Other Options";
constexpr const char* Names = "Names";
constexpr const char* TeamsPerformance = "Teams Performance";
constexpr const char* DriversPerformance = "Drivers Performance";

// Built during static initialisation, so Fields must not be called from the initialiser of a
// global in another source file, where this list might still be empty.
const std::vector<std::string> NoYes = {"No", "Yes"};

// Indexed by the second index of PitCrewColors, so the order must follow the stored bytes and not
// the look of the dialog.
constexpr const char* PitCrewParts[PitCrewPartCount] = {
    "Equip. edge",  "Equipment",   "Shoes",     "Trousers",  "Wide stripe",   "Tight stripe",
    "Left chest",   "Right chest", "Shoulders", "Right arm", "Right forearm", "Left arm",
    "Left forearm", "Gloves",      "Face mask", "Team sign",
};
// Indexed by the first index of DrivingAids, the same level order as DefaultDrivingAidMasks.
constexpr const char* AidLevels[AidLevelCount] = {"Rookie", "Amateur", "Semi Pro", "Pro", "Ace"};
// Name k belongs to bit k of a level's mask. The last level's default mask 66 has bits 1 and 6, so
// it turns on "Automatic gearbox" and "Throttle help".
constexpr const char* Aids[AidCount] = {"Auto-breaking",  "Automatic gearbox", "Spining help",
                                        "Indestructable", "Best line",         "Gear help",
                                        "Throttle help"};
// Gives text classes of different types one plain function signature, so that an entry can keep a
// pointer to the right instance. The address must be that of a real Text object of this type, as
// the cast checks nothing.
template <class Text>
std::string TextAt(const std::uint8_t* field) {
    return reinterpret_cast<const Text*>(field)->Text();
}
// The writing counterpart of TextAt, under the same condition on the address. The text is handed
// on as given; FieldValue later reads the stored bytes as Windows-1252.
template <class Text>
void SetTextAt(std::uint8_t* field, std::string_view text) {
    reinterpret_cast<Text*>(field)->SetText(text);
}

// Nests for tables of two dimensions: Indexed(Indexed("DrivingAids", 2), 5) gives
// "DrivingAids[2][5]".
std::string Indexed(std::string_view name, std::size_t index) { return IndexedId(name, {index}); }

// Builds the table field by field; each adder takes the field itself, so
// that its offset and size come from the document and cannot drift.
class Builder {
public:
    // Moves the entries out and leaves the builder empty, so it is called once, after the last
    // adder.
    std::vector<FieldEntry> Take() { return std::move(entries_); }

    // Where the next entries sit: dialog, page, file and group.
    Builder& In(const char* dialog, const char* page, GameFile file,
                std::optional<ImpExpItem> group) {
        // These values stick until the next call of In, so an adder that returns to an earlier
        // page has to set it again. Only the pointers to the words are kept here; Add copies the
        // words into the entry.
        dialog_ = dialog;
        page_ = page;
        file_ = file;
        group_ = group;
        return *this;
    }

    // The field must be a reference into Doc(), since its address is measured against doc_. The
    // returned reference holds only until the next Add, because push_back may move the entries;
    // callers finish with it at once.
    template <class Field>
    FieldEntry& Add(std::string id, std::string caption, const Field& field, ValueKind kind,
                    std::vector<std::string> items = {}) {
        FieldEntry entry;
        entry.Id = std::move(id);
        entry.Dialog = dialog_;
        entry.Page = page_;
        entry.Caption = std::move(caption);
        entry.Kind = kind;
        entry.Items = std::move(items);
        entry.File = file_;
        entry.Group = group_;
        // The distance in bytes from the start of the document: DriverNumbers[3] lies three bytes
        // after DriverNumbers[0]. The entry keeps no pointer into doc_, which dies with the
        // builder.
        entry.Offset = static_cast<std::size_t>(reinterpret_cast<const std::uint8_t*>(&field) -
                                                reinterpret_cast<const std::uint8_t*>(&doc_));
        // RawNumber and SameValue choose their way of reading by this size, so a numeric field is
        // expected to be one or two bytes wide.
        entry.Size = sizeof(Field);
        // A field that isn't an integer is taken for a text class, whatever kind was passed. The
        // branch has to be decided at compile time, because integers have no Capacity member and
        // the casts would make no sense for them.
        if constexpr (!std::is_integral_v<Field>) {
            entry.Kind = ValueKind::Text;
            entry.ReadText = TextAt<Field>;
            entry.WriteText = SetTextAt<Field>;
            entry.TextCapacity = Field::Capacity;
        }
        entries_.push_back(std::move(entry));
        return entries_.back();
    }

    // Ties the entry to a team slot, whose name FieldWords then puts in place of the dialog's. It
    // returns the same entry so that calls can be chained.
    FieldEntry& Team(FieldEntry& entry, std::size_t team) {
        entry.OwnerKind = Owner::Team;
        entry.OwnerIndex = team;
        return entry;
    }
    FieldEntry& Driver(FieldEntry& entry, std::size_t driver) {
        entry.OwnerKind = Owner::Driver;
        entry.OwnerIndex = driver;
        return entry;
    }

    const SettingsDocument& Doc() const { return doc_; }

private:
    // Serves only as a ruler for offsets; the values in it are never read.
    const SettingsDocument doc_{};
    std::vector<FieldEntry> entries_;
    const char* dialog_ = "";
    const char* page_ = "";
    GameFile file_ = GameFile::None;
    std::optional<ImpExpItem> group_;
};

// List items stand in the order of the stored values, counted from 0. Sorting or inserting an item
// changes what existing documents show.
void AddStandardOptions(Builder& b) {
    using enum ValueKind;
    const SettingsDocument& d = b.Doc();
    const auto& advanced = d.AdvancedOptions;
    const auto& sound = d.SoundVolumes;
    const auto& printer = d.PrinterLinkOptions;
    const GameFile sav = GameFile::OptionsFile;
    const ImpExpItem group = ImpExpItem::SavStandardOptions;

    b.In(StandardOptions, AdvancedMusicPage, sav, group);
    b.Add("AdvancedOptions.MenuDelay", "Menu delay time", advanced.MenuDelay, Number);
    b.Add("AdvancedOptions.MouseSpeed", "Mouse speed in menus", advanced.MouseSpeed, ListItem,
          {"High", "Medium", "Low"});
    b.Add("AdvancedOptions.UseBiosPalette", "Use BIOS for palette", advanced.UseBiosPalette, OnOff,
          NoYes);
    b.Add("AdvancedOptions.FadeSpeed", "Fade speed (1 slowest ... 255 fastest)", advanced.FadeSpeed,
          Number);
    b.Add("AdvancedOptions.DateFormat", "Date format", advanced.DateFormat, ListItem,
          {"October 10th 1996", "10th October 1996", "1996 October 10th"});
    b.Add("AdvancedOptions.UseHddSwap", "Use hard disk swap file", advanced.UseHddSwap, OnOff,
          NoYes);
    b.Add("AdvancedOptions.DisableJoystick", "Disable joystick control in menus",
          advanced.DisableJoystick, OnOff, NoYes);
    // An OnOff field can have words of its own: 0 reads "Miles" and 1 "Kilometers". Any other
    // value reads as the second word followed by the number.
    b.Add("AdvancedOptions.ShowDistance", "Show distance in", advanced.ShowDistance, OnOff,
          {"Miles", "Kilometers"});
    b.Add("SoundVolumes.MusicVolume", "Music volume", sound.MusicVolume, Number);
    b.Add("SoundVolumes.BackgroundMusic", "Background music", sound.BackgroundMusic, Number);
    b.Add("SoundVolumes.EngineVolume", "Car engine volume", sound.EngineVolume, Number);
    b.Add("SoundVolumes.SkidVolume", "Car skid volume", sound.SkidVolume, Number);
    b.Add("SoundVolumes.EffectsVolume", "Sound effect volume", sound.EffectsVolume, Number);

    b.In(StandardOptions, LinkPrinterPage, sav, group);
    b.Add("PrinterLinkOptions.PrinterType", "Printer type", printer.PrinterType, ListItem,
          {"Other", "IBM"});
    b.Add("PrinterLinkOptions.SendAtEndOfLine", "Send at end of line", printer.SendAtEndOfLine,
          OnOff, {"CR+LF", "LF"});
    b.Add("PrinterLinkOptions.PrinterPort", "Printer port", printer.PrinterPort, ListItem,
          {"LPT1", "LPT2", "LPT3", "File"});
    b.Add("PrinterLinkOptions.SendFormFeed", "Send form feed after print", printer.SendFormFeed,
          OnOff, NoYes);
    b.Add("PrinterLinkOptions.LinkType", "Link type", printer.LinkType, OnOff, {"Modem", "Direct"});
    b.Add("PrinterLinkOptions.ModemLink", "Modem link", printer.ModemLink, OnOff,
          {"Wait for call", "Dial"});
    b.Add("PrinterLinkOptions.DialUsing", "Dial using", printer.DialUsing, OnOff,
          {"Tone", "Pulse"});
    b.Add("PrinterLinkOptions.DirectLink", "Direct link", printer.DirectLink, OnOff,
          {"Follow", "Lead"});
    b.Add("PrinterLinkOptions.CommPort", "Comm port", printer.CommPort, ListItem,
          {"Port 1", "Port 2", "Port 3", "Port 4"});
    // The stored value is the item's place and not the rate: 3 means 19200. A value past the last
    // item is shown as a bare number.
    b.Add("PrinterLinkOptions.BaudRate", "Baud rate", printer.BaudRate, ListItem,
          {"2400", "4800", "9600", "19200", "38400", "57600"});
    b.Add("DialNumber", "Dail number", d.DialNumber, Text);
    b.Add("InitString", "Init string", d.InitString, Text);

    b.In(StandardOptions, DrivingPage, sav, group);
    // Tracks count from 0 in the order of CircuitNames, so the default 11 is "Italy", the race at
    // Monza.
    b.Add("QuickRaceTrack", "Track", d.QuickRaceTrack, ListItem,
          {"Brazil", "Pacific", "San Marino", "Monte Carlo", "Spain", "Canada", "France",
           "Great Britain", "Germany", "Hungary", "Belguim", "Italy", "Portugal", "Europe", "Japan",
           "Australia"});
    b.Add("QuickRaceGridPosition", "Grid position", d.QuickRaceGridPosition, Number);
    b.Add("QuickRaceLength", "Length", d.QuickRaceLength, Number);
    b.Add("MultiplayerTurns", "Number of turns in Multiplayer Mode", d.MultiplayerTurns, Number);
    b.Add("OppositionStandard", "Opposition standard", d.OppositionStandard, ListItem,
          {"Rookie", "Amateur", "Semi Pro", "Pro", "Ace"});
    b.Add("OppositionSpread", "Opposition spread", d.OppositionSpread, ListItem,
          {"All the same", "1994 levels", "Random"});
    b.Add("RaceLength", "Race", d.RaceLength, Number);
    b.Add("QualifyingTime", "Qualifying", d.QualifyingTime, Number);
    b.Add("PracticeTime", "Practice", d.PracticeTime, Number);
    b.Add("PlayerCarsOnly", "Player cars only", d.PlayerCarsOnly, OnOff, NoYes);
    b.Add("PitAutomatic", "Pitstop strategy", d.PitAutomatic, OnOff,
          {"Use car setup", "Automatic"});
    b.Add("PitDecideAtStart", "Decide pitstop strategy at race start", d.PitDecideAtStart, OnOff,
          {"Off", "On"});

    // The failures belong to the Link page, while the Driving page is still in force from the call
    // above, so the page is set again.
    b.In(StandardOptions, LinkPrinterPage, sav, group);
    // The eight check boxes share one byte. Their entries have the same offset and size and differ
    // in id, caption and mask.
    for (int bit = 0; bit < 8; ++bit) {
        FieldEntry& entry = b.Add("CarRealism.bit" + std::to_string(bit), CarFailureNames[bit],
                                  d.CarRealism, OnOff, {"Off", "On"});
        // Bit 3 gets mask 8. StoredNumber and SameValue use the mask to look at this bit alone, so
        // a change to one failure doesn't show up as a change to the other seven.
        entry.Mask = static_cast<std::uint8_t>(1u << bit);
    }
}

void AddNames(Builder& b) {
    const SettingsDocument& d = b.Doc();
    b.In(Names, "", GameFile::OptionsFile, ImpExpItem::SavNames);
    for (std::size_t i = 0; i < DriverCount; ++i) {
        // Driver names and the three grip tables carry ByCarNumber; driver numbers and the
        // Selected flags stay plain slot fields.
        b.Driver(b.Add(Indexed("DriverNames", i), "Name", d.DriverNames[i], ValueKind::Text), i)
            .ByCarNumber = true;
    }
    b.In(Names, "", GameFile::OptionsFile, ImpExpItem::SavNames);
    for (std::size_t t = 0; t < TeamCount; ++t)
        b.Team(b.Add(Indexed("TeamNames", t), "Team name", d.TeamNames[t], ValueKind::Text), t);
    for (std::size_t t = 0; t < TeamCount; ++t)
        b.Team(b.Add(Indexed("EngineNames", t), "Engine name", d.EngineNames[t], ValueKind::Text),
               t);
    b.In(Names, "", GameFile::OptionsFile, ImpExpItem::SavNames);
    // The number is itself a slot's value, so these entries have an owner but no ByCarNumber.
    for (std::size_t i = 0; i < DriverCount; ++i) {
        b.Driver(
            b.Add(Indexed("DriverNumbers", i), "Number", d.DriverNumbers[i], ValueKind::Number), i);
    }
}

// Each team gets three single entries with ids such as "CockpitColors[4].Wing", so that one colour
// can be compared and shown by itself.
void AddCockpitColors(Builder& b) {
    const SettingsDocument& d = b.Doc();
    b.In("Cockpit Colors", "Cockpit Colors", GameFile::OptionsFile, ImpExpItem::SavCockpitColors);
    for (std::size_t t = 0; t < TeamCount; ++t) {
        const std::string id = Indexed("CockpitColors", t);
        const CockpitColorSet& set = d.CockpitColors[t];
        b.Team(b.Add(id + ".Cockpit", "Cockpit", set.Cockpit, ValueKind::ColourIndex), t);
        b.Team(b.Add(id + ".Mirrors", "Mirrors", set.Mirrors, ValueKind::ColourIndex), t);
        b.Team(b.Add(id + ".Wing", "Wing", set.Wing, ValueKind::ColourIndex), t);
    }
}

void AddOtherOptions(Builder& b) {
    using enum ValueKind;
    const SettingsDocument& d = b.Doc();
    const std::vector<std::string> offOn = {"Off", "On"};
    b.In(OtherOptions, "", GameFile::Executable, ImpExpItem::ExeAdditionalOptions);
    // This kind makes FieldValue show miles per hour, while the field holds the stored form;
    // RawNumber returns the latter.
    b.Add("SpeedLimit", "Speed limit [mph]", d.SpeedLimit, SpeedLimit);
    b.Add("NoSpeedLimit", "No speed limit", d.NoSpeedLimit, OnOff, offOn);
    b.Add("WallDamage", "Damage by hitting the wall", d.WallDamage, Number);
    b.Add("CarDamage", "Damage by hitting the other car", d.CarDamage, Number);
    b.Add("PlayerRacePower", "Player's BHP in race and practices", d.PlayerRacePower, Number);
    b.Add("PlayerQualPower", "Player's BHP in qualifying", d.PlayerQualPower, Number);
    b.Add("PlayerCarWeight", "Player's car weight [lb]", d.PlayerCarWeight, Number);
    b.Add("ComputerCarWeight", "Computer car weight [lb]", d.ComputerCarWeight, Number);
    b.Add("SaveRecords", "Save records when racing less than 100% race length", d.SaveRecords,
          OnOff, offOn);
    b.Add("UseNumberZero", "Use number 0 insted of number 1", d.UseNumberZero, OnOff, offOn);
    b.Add("RandomPower", "Use random power for all drivers", d.RandomPower, OnOff, offOn);
    b.Add("ShowCcFuel", "Show computer car fuel load during race", d.ShowCcFuel, OnOff, offOn);
}

void AddRaceLapsAndPitlane(Builder& b) {
    const SettingsDocument& d = b.Doc();
    b.In("Number of laps for 100% races", "", GameFile::Executable, ImpExpItem::ExeRaceLaps);
    // CircuitNames supplies the captions, so its order must be that of RaceLaps.
    for (std::size_t r = 0; r < RaceCount; ++r)
        b.Add(Indexed("RaceLaps", r), CircuitNames[r], d.RaceLaps[r], ValueKind::Number);
    b.In("Pitlane Order", "", GameFile::Executable, ImpExpItem::ExePitlaneOrder);
    // The id counts from 0 and the caption from 1: "PitlaneOrder[0]" is "Position 1". The value is
    // a team number, which FieldValue turns into that team's name.
    for (std::size_t p = 0; p < TeamCount; ++p) {
        b.Add(Indexed("PitlaneOrder", p), "Position " + std::to_string(p + 1), d.PitlaneOrder[p],
              ValueKind::TeamNumber);
    }
}

void AddDrivingAids(Builder& b) {
    const SettingsDocument& d = b.Doc();
    for (std::size_t level = 0; level < AidLevelCount; ++level) {
        // Called for every level because the level's name serves as the page.
        b.In("Driving Aids", AidLevels[level], GameFile::Executable, ImpExpItem::ExeDrivingAids);
        for (std::size_t aid = 0; aid < AidCount; ++aid) {
            b.Add(Indexed(Indexed("DrivingAids", level), aid), Aids[aid], d.DrivingAids[level][aid],
                  ValueKind::OnOff, {"Off", "On"});
        }
    }
}

void AddPerformance(Builder& b) {
    using enum ValueKind;
    const SettingsDocument& d = b.Doc();
    b.In(TeamsPerformance, "", GameFile::Executable, ImpExpItem::ExePerformance);
    for (std::size_t t = 0; t < TeamCount; ++t) {
        // The TeamPower kind removes the bias when the value is shown: a stored 33512 reads as
        // 66231 - 65536 = 695.
        b.Team(b.Add(Indexed("TeamRacePower", t), "Power in Practices & Race", d.TeamRacePower[t],
                     TeamPower),
               t);
    }
    for (std::size_t t = 0; t < TeamCount; ++t) {
        b.Team(b.Add(Indexed("TeamQualPower", t), "Power in Qualifying", d.TeamQualPower[t],
                     TeamPower),
               t);
    }
    for (std::size_t t = 0; t < TeamCount; ++t) {
        b.Team(
            b.Add(Indexed("TeamFailureRate", t), "Car Failure Rate", d.TeamFailureRate[t], Number),
            t);
    }
    b.In(DriversPerformance, "", GameFile::Executable, ImpExpItem::ExePerformance);
    // The table must be taken by reference. With a copy, the elements would lie outside doc_ and
    // their offsets would point nowhere in the document.
    const auto grips = [&](const char* name, const char* caption, const auto& table) {
        for (std::size_t i = 0; i < DriverCount; ++i)
            b.Driver(b.Add(Indexed(name, i), caption, table[i], Number), i).ByCarNumber = true;
    };
    grips("DriverQualGrip", "Grip in Qualifying", d.DriverQualGrip);
    grips("DriverRaceGrip", "Grip in Practices & Race", d.DriverRaceGrip);
    grips("DriverRandomGrip", "Random Range of Grip", d.DriverRandomGrip);
}

void AddPitCrewAndNoses(Builder& b) {
    const SettingsDocument& d = b.Doc();
    b.In("Pit Crew Colors", "Pit Crew Colors", GameFile::Executable, ImpExpItem::ExePitCrewColors);
    for (std::size_t t = 0; t < TeamCount; ++t) {
        // The team is the first index and the part the second, as in "PitCrewColors[3][15]" for
        // the team sign of slot 3.
        for (std::size_t part = 0; part < PitCrewPartCount; ++part) {
            b.Team(b.Add(Indexed(Indexed("PitCrewColors", t), part), PitCrewParts[part],
                         d.PitCrewColors[t][part], ValueKind::ColourIndex),
                   t);
        }
    }
    b.In("Nosecones", "", GameFile::Executable, ImpExpItem::ExeAdditionalOptions);
    for (std::size_t t = 0; t < TeamCount; ++t) {
        b.Team(b.Add(Indexed("HighNose", t), "High nosecone", d.HighNose[t], ValueKind::OnOff,
                     {"No", "Yes"}),
               t);
    }
}

// The description and the bitmap paths belong to no game file and no group, hence None and
// nullopt. Being text classes, they get their reading and writing functions in Add.
void AddPictures(Builder& b) {
    const SettingsDocument& d = b.Doc();
    b.In("Kelvo", "", GameFile::None, std::nullopt);
    b.Add("Description", "Description", d.Description, ValueKind::Text);
    b.In("Cars", "Cars", GameFile::None, std::nullopt);
    for (std::size_t t = 0; t < TeamCount; ++t)
        b.Team(b.Add(Indexed("CarBitmaps", t), "Bitmap", d.CarBitmaps[t], ValueKind::Text), t);
    b.In("Helmets", "", GameFile::None, std::nullopt);
    b.Add("HelmetsBitmap", "Helmets bitmap", d.HelmetsBitmap, ValueKind::Text);
    b.In("Gp2jam Manager", "", GameFile::None, std::nullopt);
    for (std::size_t j = 0; j < AdditionalJamCount; ++j) {
        // Jam numbers count from 1 and JamNames from 0, which accounts for the - 1.
        b.Add(Indexed("AdditionalJamBitmaps", j),
              std::string(JamNames[FirstAdditionalJamNumber - 1 + j]), d.AdditionalJamBitmaps[j],
              ValueKind::Text);
    }
    // The Selected flags go back to the options file and the names' group; without this call they
    // would inherit the jam settings' lack of both.
    b.In(Names, "", GameFile::OptionsFile, ImpExpItem::SavNames);
    for (std::size_t i = 0; i < DriverCount; ++i) {
        b.Driver(b.Add(Indexed("DriverSelected", i), "Selected", d.DriverSelected[i],
                       ValueKind::OnOff, {"No", "Yes"}),
                 i);
    }
}

// The order of these calls matters only for entries with equal offsets, since the sort below
// arranges the others.
std::vector<FieldEntry> BuildCatalogue() {
    Builder builder;
    AddStandardOptions(builder);
    AddNames(builder);
    AddCockpitColors(builder);
    AddOtherOptions(builder);
    AddRaceLapsAndPitlane(builder);
    AddDrivingAids(builder);
    AddPerformance(builder);
    AddPitCrewAndNoses(builder);
    AddPictures(builder);
    std::vector<FieldEntry> entries = builder.Take();
    // Puts the entries in the order of the document's bytes. The sort has to be stable because the
    // CarRealism entries share an offset and would otherwise lose their order from bit 0 to bit 7.
    // It also has to come before pointers to entries are handed out, as it moves them.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const FieldEntry& a, const FieldEntry& b) { return a.Offset < b.Offset; });
    return entries;
}

// A Windows-1252 text of the document as UTF-8.
std::string Utf8OfWindows1252(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // The cast to an unsigned byte comes first because char may be signed, and 0xE9 would then
        // arrive as a negative number.
        const char32_t code = text::CodePointOfWindows1252(static_cast<std::uint8_t>(c));
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            // Two bytes for codes up to 0x7FF: 0xE9, an e with acute, becomes C3 A9.
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            // Three bytes for the rest: byte 0x80, the euro sign U+20AC, becomes E2 82 AC.
            // Windows-1252 has no character above U+FFFF, so a form with four bytes isn't needed.
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

// Expects an entry with an owner, since anything but a team is treated as a driver; FieldWords
// checks this first. A slot without a name is called by its place from 1, so team index 2 reads
// "Team 3".
std::string OwnerName(const FieldEntry& entry, const SettingsDocument& names) {
    const bool team = entry.OwnerKind == Owner::Team;
    const std::string name = team ? names.TeamNames[entry.OwnerIndex].Text()
                                  : names.DriverNames[entry.OwnerIndex].Text();
    if (!name.empty()) return Utf8OfWindows1252(name);
    return (team ? "Team " : "Driver ") + std::to_string(entry.OwnerIndex + 1);
}

unsigned StoredNumber(const FieldEntry& entry, const SettingsDocument& doc) {
    // A single bit reads as 0 or 1, whichever bit it is.
    if (entry.Mask != 0xFF) return (RawNumber(entry, doc) & entry.Mask) != 0 ? 1 : 0;
    return RawNumber(entry, doc);
}

// Keeps values outside the list readable: a baud rate of 9 has no item and comes out as "9".
std::string ItemOrNumber(const FieldEntry& entry, unsigned index) {
    if (index < entry.Items.size()) return entry.Items[index];
    return std::to_string(index);
}

// U+203A, between the words of a field.
constexpr const char* Between = " \xE2\x80\xBA ";

}  // namespace

// Built on the first call and never changed afterwards, so references and pointers to its entries
// stay good for the rest of the run.
const std::vector<FieldEntry>& Fields() {
    static const std::vector<FieldEntry> fields = BuildCatalogue();
    return fields;
}

// Dialogs look their fields up by the hundred as they are built.
const FieldEntry* FindField(std::string_view id) {
    // The keys are views of the Id strings inside the table and the values point to its entries,
    // which works because the table never moves. Fields is completed while this index is being
    // built, so it is also destroyed after it. Should an id occur twice, emplace keeps the first
    // entry.
    static const std::unordered_map<std::string_view, const FieldEntry*> byId = [] {
        std::unordered_map<std::string_view, const FieldEntry*> index;
        for (const FieldEntry& entry : Fields()) index.emplace(entry.Id, &entry);
        return index;
    }();
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

// Indexes are written from 0 and each gets its own brackets, so {2, 5} appends "[2][5]". An empty
// list returns the name alone. Ids made here must match those of the adders exactly for FindField
// to succeed.
std::string IndexedId(std::string_view name, std::initializer_list<std::size_t> indexes) {
    std::string id(name);
    for (const std::size_t index : indexes) id += "[" + std::to_string(index) + "]";
    return id;
}

// A view and not a copy, valid as long as the document lives. For a text it spans the whole
// object, not just the characters in use.
std::span<const std::uint8_t> FieldBytes(const FieldEntry& entry, const SettingsDocument& doc) {
    return {reinterpret_cast<const std::uint8_t*>(&doc) + entry.Offset, entry.Size};
}

// Writing through this view changes the document directly. It doesn't touch WorkingState, so the
// caller has to use MarkModified itself.
std::span<std::uint8_t> FieldBytes(const FieldEntry& entry, SettingsDocument& doc) {
    return {reinterpret_cast<std::uint8_t*>(&doc) + entry.Offset, entry.Size};
}

// For numeric fields, in stored form and without regard to the mask; StoredNumber adds that step.
unsigned RawNumber(const FieldEntry& entry, const SettingsDocument& doc) {
    const std::span<const std::uint8_t> bytes = FieldBytes(entry, doc);
    if (bytes.size() == sizeof(std::uint16_t)) {
        std::uint16_t word = 0;
        // Copies the two bytes in the machine's own order, with no demand on the alignment of the
        // address.
        std::memcpy(&word, bytes.data(), sizeof word);
        return word;
    }
    return bytes[0];
}

// Both documents are read at the same offset, so no conversion to shown values takes place.
bool SameValue(const FieldEntry& entry, const SettingsDocument& a, const SettingsDocument& b) {
    const auto left = FieldBytes(entry, a);
    const auto right = FieldBytes(entry, b);
    // The XOR leaves the differing bits and the mask picks those of this entry: for mask 8, 0x08
    // and 0x0A count as the same. Wider fields are compared over their full size, including the
    // bytes of a text beyond its length.
    if (entry.Size == 1) return ((left[0] ^ right[0]) & entry.Mask) == 0;
    return std::equal(left.begin(), left.end(), right.begin());
}

// An owner's name takes the place of the dialog's name, and an empty page is left out. Examples
// are "Pitlane Order › Position 1" and, for a team without a name, "Team 3 › Cockpit Colors ›
// Wing".
std::string FieldWords(const FieldEntry& entry, const SettingsDocument& names) {
    std::string words = entry.OwnerKind == Owner::None ? entry.Dialog : OwnerName(entry, names);
    if (!entry.Page.empty()) words += Between + entry.Page;
    return words + Between + entry.Caption;
}

// The value comes from doc, while team names come from names, so a value can be shown with the
// names of another document.
std::string FieldValue(const FieldEntry& entry, const SettingsDocument& doc,
                       const SettingsDocument& names) {
    // Texts leave here, before StoredNumber would read their first bytes as a number.
    if (entry.Kind == ValueKind::Text)
        return "\"" + Utf8OfWindows1252(entry.ReadText(FieldBytes(entry, doc).data())) + "\"";
    const unsigned stored = StoredNumber(entry, doc);
    switch (entry.Kind) {
        case ValueKind::TeamPower:
            return std::to_string(ShownTeamPower(static_cast<std::uint16_t>(stored)));
        case ValueKind::SpeedLimit:
            // Rounds down: 16591 gives 16199 / 324, shown as 49, and 16592 gives 50.
            return std::to_string(ShownSpeedLimit(static_cast<std::uint16_t>(stored)));
        case ValueKind::ListItem:
            return ItemOrNumber(entry, stored);
        // A stored 255 reads "Yes (255)" with the items No and Yes. Masked bits have already
        // become 0 or 1, so they never get the number.
        case ValueKind::OnOff:
            // A value other than 0 and 1 reads as on, and shows what it is.
            return ItemOrNumber(entry, stored != 0 ? 1 : 0) +
                   (stored > 1 ? " (" + std::to_string(stored) + ")" : "");
        case ValueKind::TeamNumber:
            // A number outside 1..14 has no team and reads as itself.
            if (stored < 1 || stored > TeamCount) return std::to_string(stored);
            // Team numbers count from 1, so 4 reads the name in slot 3. The test above also keeps
            // stored - 1 from wrapping at 0.
            return Utf8OfWindows1252(names.TeamNames[stored - 1].Text());
        case ValueKind::ColourIndex:
            return "colour " + std::to_string(stored);
        // Plain numbers go to the return below. Text has already returned and is listed only as
        // one of the kinds.
        case ValueKind::Number:
        case ValueKind::Text:
            break;
    }
    return std::to_string(stored);
}

}  // namespace kelvo::catalogue
