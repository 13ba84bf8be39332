// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/text_settings_file.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include "document/defaults.h"
#include "formats/comma_list.h"
#include "formats/text_encoding.h"
#include "platform/files.h"
#include "platform/ini_file.h"

namespace kelvo::formats {

namespace {

// Turns the text settings of the game into a document and a document back into text. Reading runs
// from bytes to decoded text to parsed INI, and a reader then asks for one key after another,
// putting a default where a key is missing and noting whether it found a key at all. Writing walks
// the document in a fixed order and hands the finished lines to an INI writer. Keys that stand
// alone come from one table that both directions share; the lists for teams, races, driving aids
// and jams are coded in both classes and have to stay in step by hand. Bytes of a file are read
// into a copy of the document, which replaces the real one only on success.
constexpr const char* General = "General";
constexpr const char* CarRealismSection = "Car realism";
constexpr const char* LapsSection = "Number of laps in 100% races";
constexpr const char* PitlaneSection = "Pitlane order";
constexpr const char* AidsSection = "Driving aids";
// The spelling is part of the format: with another one, the jam names in existing files would read
// as missing.
constexpr const char* JamsSection = "Aditional jam files";

// Decimal only, optional sign, within the signed 32-bit range.
std::optional<std::int64_t> ParseNumber(std::string_view text) {
    // Blanks go first, so that " 12 " is a number; the check of the stop position below would
    // refuse a trailing blank.
    text = ini::TrimBlanks(text);
    // from_chars knows no leading '+', so it is taken off here: "+5" gives 5, while "+" and "+-5"
    // give nothing.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes the '-' itself; after a '+' only digits may follow.
        if (text.empty() || text.front() == '-') return std::nullopt;
    }
    // The 32-bit type sets the range: from_chars reports 2147483648 as out of range rather than
    // cutting it down. The result is widened afterwards, so callers can wrap and shift it without
    // overflow.
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The number must use up the whole text. "12x" stops early and is refused, and an empty text
    // is an error of from_chars itself.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Numbers are kept modulo the width of the field they go into.
template <class Field>
Field Wrapped(std::int64_t value) {
    // Going through the unsigned type makes the cut a plain modulo for negative numbers too: for a
    // byte field 300 becomes 44 and -1 becomes 255.
    return static_cast<Field>(static_cast<std::uint64_t>(value));
}

// List items have no default of their own: an empty or unreadable one counts as 0, unlike a single
// key, which falls back to its table value.
std::int64_t NumberItem(std::string_view item) { return ParseNumber(item).value_or(0); }
// Compares text, not numbers: "0" alone is off, and an empty item or "00" is on. Flags that stand
// alone are parsed as numbers in ReadSingle, where "00" is off.
std::uint8_t FlagItem(std::string_view item) { return item == "0" ? 0 : 1; }
// A flag byte may hold more than 0 or 1; 7 is written as "1" and so comes back as 1.
std::string FlagText(std::uint8_t flag) { return flag != 0 ? "1" : "0"; }

// A value must stay on its own line whatever the document holds.
std::string SingleLine(std::string text) {
    // The usual case has no line break and returns the text without building a second one.
    if (text.find_first_of("\r\n") == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    // Copies the stretches between line breaks and puts one blank for each break.
    for (std::size_t end; (end = text.find_first_of("\r\n", from)) != std::string::npos;) {
        out.append(text, from, end - from);
        out += ' ';
        from = end + 1;
        // CR LF counts as one break, so "a\r\nb" becomes "a b"; LF followed by CR is two breaks
        // and leaves two blanks.
        if (text[end] == '\r' && from < text.size() && text[from] == '\n') ++from;
    }
    out.append(text, from);
    return out;
}

// Sections count from 1 and arrays from 0: team 0 is read from and written to "Team1".
std::string TeamSection(std::size_t team) { return "Team" + std::to_string(team + 1); }

// The keys that stand alone, in the order the file holds them.
enum class KeyKind { Number, Flag, Text, SpeedLimitMph, RealismBit };

// One row of the table: where a key lies, how its value is understood and what stands in for it.
// The two names let a key be written in another spelling than the one it is looked up by.
struct SingleKey {
    const char* Section;
    const char* ReadName;
    const char* WriteName;
    KeyKind Kind;
    // Used when the key is missing or its number cannot be read. It is in the units of the file,
    // so a speed limit default passes through the same conversion as a value read.
    std::int64_t ReadDefault = 0;
    int Bit = 0;  // the bit of CarRealism, for RealismBit
};

// For keys with one spelling; Bit keeps its initial 0, which matters to RealismBit rows alone.
constexpr SingleKey Key(const char* section, const char* name, KeyKind kind,
                        std::int64_t readDefault) {
    return {section, name, name, kind, readDefault};
}
// The read default is 0, so a missing realism key leaves its bit clear.
constexpr SingleKey RealismKey(const char* readName, const char* writeName, int bit) {
    return {CarRealismSection, readName, writeName, KeyKind::RealismBit, 0, bit};
}

// Each key with its field: a byte, a word or a text of the document, and
// CarRealism for the realism bits. Doc is SettingsDocument for reading and
// const SettingsDocument for writing, so both directions walk the one table.
template <class Doc, class Visit>
void ForEachSingleKey(Doc& doc, Visit&& visit) {
    using enum KeyKind;
    // The order of these calls is the order in which the writer sets the keys, so moving a row
    // moves its line in the written file. The last argument is a read default and plays no part in
    // writing.
    visit(Key("Quick race", "Track", Number, 11), doc.QuickRaceTrack);
    visit(Key("Quick race", "Starting position", Number, 6), doc.QuickRaceGridPosition);
    visit(Key("Quick race", "Length", Number, 5), doc.QuickRaceLength);
    visit(Key("Race", "Practice time", Number, 15), doc.PracticeTime);
    visit(Key("Race", "Qualifying time", Number, 15), doc.QualifyingTime);
    visit(Key("Race", "Race length", Number, 20), doc.RaceLength);
    visit(Key("Pitstop", "Automatic", Flag, 1), doc.PitAutomatic);
    visit(Key("Pitstop", "Decide at race start", Flag, 0), doc.PitDecideAtStart);
    visit(Key("Options", "Number of turns in multiplayer mode", Number, 2), doc.MultiplayerTurns);
    visit(Key("Options", "Opposition standard", Number, 0), doc.OppositionStandard);
    visit(Key("Options", "Opposition spread", Number, 1), doc.OppositionSpread);
    visit(Key("Options", "Player cars only", Flag, 0), doc.PlayerCarsOnly);
    visit(Key("Advanced", "Show distance", Flag, 0), doc.AdvancedOptions.ShowDistance);
    visit(Key("Advanced", "Date format", Number, 0), doc.AdvancedOptions.DateFormat);
    visit(Key("Advanced", "Use HDD swap file", Flag, 1), doc.AdvancedOptions.UseHddSwap);
    visit(Key("Advanced", "Use BIOS for palette", Flag, 0), doc.AdvancedOptions.UseBiosPalette);
    visit(Key("Advanced", "Mouse speed in menus", Number, 1), doc.AdvancedOptions.MouseSpeed);
    visit(Key("Advanced", "Disable joystick in menus", Flag, 1),
          doc.AdvancedOptions.DisableJoystick);
    visit(Key("Advanced", "Menu delay time", Number, 2), doc.AdvancedOptions.MenuDelay);
    visit(Key("Advanced", "Fade speed", Number, 0), doc.AdvancedOptions.FadeSpeed);
    visit(Key("Music", "Music volume", Number, 80), doc.SoundVolumes.MusicVolume);
    visit(Key("Music", "Background music", Number, 80), doc.SoundVolumes.BackgroundMusic);
    visit(Key("Music", "Car engine volume", Number, 80), doc.SoundVolumes.EngineVolume);
    visit(Key("Music", "car skid volume", Number, 80), doc.SoundVolumes.SkidVolume);
    visit(Key("Music", "Sound effect volume", Number, 80), doc.SoundVolumes.EffectsVolume);
    visit(Key("Link", "Comm port", Number, 1), doc.PrinterLinkOptions.CommPort);
    visit(Key("Link", "Baud rate", Number, 2), doc.PrinterLinkOptions.BaudRate);
    visit(Key("Link", "Link type", Flag, 1), doc.PrinterLinkOptions.LinkType);
    visit(Key("Link", "Direct link", Flag, 1), doc.PrinterLinkOptions.DirectLink);
    visit(Key("Link", "Modem link", Flag, 0), doc.PrinterLinkOptions.ModemLink);
    visit(Key("Link", "Dial using", Flag, 1), doc.PrinterLinkOptions.DialUsing);
    // The 0 is a filler here: a text field falls back to the empty text and does not look at the
    // default.
    visit(Key("Link", "Dial number", Text, 0), doc.DialNumber);
    visit(Key("Link", "Init string", Text, 0), doc.InitString);
    visit(Key("Printer", "Printer type", Number, 0), doc.PrinterLinkOptions.PrinterType);
    visit(Key("Printer", "Printer port", Number, 0), doc.PrinterLinkOptions.PrinterPort);
    visit(Key("Printer", "Send at end of line", Flag, 1), doc.PrinterLinkOptions.SendAtEndOfLine);
    visit(Key("Printer", "Send form feed after print", Flag, 0),
          doc.PrinterLinkOptions.SendFormFeed);
    // These eight rows share one byte, with bits 0 to 7. With "Puncture" and "Electrical problem"
    // at 1 and the rest at 0, CarRealism becomes 4 + 128 = 132. Two rows with the same bit would
    // overwrite each other's meaning.
    visit(RealismKey("Suspension failure", "Suspension failure", 0), doc.CarRealism);
    visit(RealismKey("Loose wheel", "Loose wheel", 1), doc.CarRealism);
    visit(RealismKey("Puncture", "Puncture", 2), doc.CarRealism);
    visit(RealismKey("Engine failure", "Engine failure", 3), doc.CarRealism);
    visit(RealismKey("Transmission problem", "Transmission problem", 4), doc.CarRealism);
    // Read and written under two spellings; keys match regardless of case.
    visit(RealismKey("Oil or Water leaks", "Oil or water leaks", 5), doc.CarRealism);
    visit(RealismKey("Throttle or breaking problem", "Throttle or breaking problem", 6),
          doc.CarRealism);
    visit(RealismKey("Electrical problem", "Electrical problem", 7), doc.CarRealism);
    // The 50 is in miles per hour, as the file shows it; ReadSingle converts it before it reaches
    // the field.
    visit(Key("Aditional options", "Speed limit", SpeedLimitMph, 50), doc.SpeedLimit);
    visit(Key("Aditional options", "No speed limit", Flag, 0), doc.NoSpeedLimit);
    visit(Key("Aditional options", "Wall hiting damage", Number, 7424), doc.WallDamage);
    visit(Key("Aditional options", "Car hiting damage", Number, 8192), doc.CarDamage);
    visit(Key("Aditional options", "Player's race power", Number, 781), doc.PlayerRacePower);
    visit(Key("Aditional options", "Player's qual. power", Number, 790), doc.PlayerQualPower);
    visit(Key("Aditional options", "Player's car weight", Number, 1313), doc.PlayerCarWeight);
    visit(Key("Aditional options", "Computer car weight", Number, 1313), doc.ComputerCarWeight);
    visit(Key("Aditional options", "Save records", Flag, 0), doc.SaveRecords);
    visit(Key("Aditional options", "Use number 0", Flag, 1), doc.UseNumberZero);
    visit(Key("Aditional options", "Random power", Flag, 0), doc.RandomPower);
    visit(Key("Aditional options", "See computer car fuel load", Flag, 0), doc.ShowCcFuel);
}

// ---- reading -------------------------------------------------------------

class Reader {
public:
    // Both arguments are held by reference and must outlive the reader.
    Reader(const ini::IniDocument& ini, SettingsDocument& doc) : ini_(ini), doc_(doc) {}

    // True when the text held at least one key of the format.
    bool FoundAny() const { return foundAny_; }

    // Assigns the fields whether or not their keys exist, so what the document held before does
    // not show through. A caller that wants to keep the old values on failure has to pass a copy.
    void ReadAll() {
        // The default stands in for a missing key; a description that was found but is empty stays
        // empty.
        doc_.Description.SetText(ValueOr(General, "Description", DefaultDescription));
        doc_.HelmetsBitmap.SetText(ValueOr(General, "Helmets", ""));
        for (std::size_t t = 0; t < TeamCount; ++t) ReadTeam(t);
        doc_.CarRealism = 0;  // the realism keys OR their bits into it
        // The generic lambda is called with fields of different types, and ReadSingle picks the
        // treatment from the type and the kind of key.
        ForEachSingleKey(doc_,
                         [this](const SingleKey& key, auto& field) { ReadSingle(key, field); });
        for (std::size_t r = 0; r < RaceCount; ++r) {
            doc_.RaceLaps[r] =
                Wrapped<std::uint8_t>(Number(LapsSection, "Race" + std::to_string(r + 1), 100));
        }
        for (std::size_t p = 0; p < TeamCount; ++p) {
            // Without a key, a team keeps its own place: index 0 gets position 1, index 1 gets
            // position 2.
            const auto position = static_cast<std::int64_t>(p + 1);
            doc_.PitlaneOrder[p] = Wrapped<std::uint8_t>(
                Number(PitlaneSection, "Team" + std::to_string(p + 1), position));
        }
        for (std::size_t level = 0; level < AidLevelCount; ++level) {
            // The loop below indexes up to AidCount, so it relies on the split giving at least
            // that many items however short the line is. An item that comes out empty reads as on.
            const auto items = List(AidsSection, "Level" + std::to_string(level + 1), AidCount);
            for (std::size_t aid = 0; aid < AidCount; ++aid)
                doc_.DrivingAids[level][aid] = FlagItem(items[aid]);
        }
        for (std::size_t j = 0; j < AdditionalJamCount; ++j) {
            doc_.AdditionalJamBitmaps[j].SetText(
                ValueOr(JamsSection, "Jam" + std::to_string(j + 1), ""));
        }
    }

private:
    // Lookups in the INI go through here so that foundAny_ stays true to what was found. A key
    // counts even when its value cannot be read as a number.
    std::optional<std::string> Find(std::string_view section, std::string_view key) {
        std::optional<std::string> value = ini_.Value(section, key);
        if (value) foundAny_ = true;
        return value;
    }

    std::string ValueOr(std::string_view section, std::string_view key, std::string_view fallback) {
        return Find(section, key).value_or(std::string(fallback));
    }

    // A missing key and an unreadable value end the same way: "Race length=abc" gives 20, just as
    // no such line does.
    std::int64_t Number(std::string_view section, std::string_view key, std::int64_t fallback) {
        const auto value = Find(section, key);
        if (!value) return fallback;
        return ParseNumber(*value).value_or(fallback);
    }

    std::vector<std::string> List(std::string_view section, std::string_view key,
                                  std::size_t count) {
        // A missing list becomes the empty text before it is split, so the caller gets items to
        // index and needs no case of its own.
        return SplitCommaList(ValueOr(section, key, ""), count);
    }

    void ReadTeam(std::size_t t) {
        const std::string section = TeamSection(t);
        // The positions of the items are the format here; WriteTeam joins them in the same order,
        // and a change must be made in both.
        const auto name = List(section, "Name", 3);
        doc_.TeamNames[t].SetText(name[0]);
        doc_.EngineNames[t].SetText(name[1]);
        doc_.HighNose[t] = FlagItem(name[2]);
        doc_.CarBitmaps[t].SetText(ValueOr(section, "Bitmap", ""));

        const auto cockpit = List(section, "Cockpit colors", 3);
        // Filled by position, so this follows the order of the members in the colour set; the
        // writer names them as Cockpit, Mirrors, Wing.
        doc_.CockpitColors[t] = {Wrapped<std::uint8_t>(NumberItem(cockpit[0])),
                                 Wrapped<std::uint8_t>(NumberItem(cockpit[1])),
                                 Wrapped<std::uint8_t>(NumberItem(cockpit[2]))};
        const auto crew = List(section, "Pit crew colors", PitCrewPartCount);
        for (std::size_t part = 0; part < PitCrewPartCount; ++part) {
            doc_.PitCrewColors[t][part] = Wrapped<std::uint8_t>(NumberItem(crew[part]));
        }
        const auto performance = List(section, "Team performance", 3);
        // The file holds power as the user sees it and the document as the game stores it. The
        // conversion also runs on the 0 that an unreadable item gives, so the stored value then
        // need not be 0.
        doc_.TeamQualPower[t] = StoredTeamPower(NumberItem(performance[0]));
        doc_.TeamRacePower[t] = StoredTeamPower(NumberItem(performance[1]));
        doc_.TeamFailureRate[t] = Wrapped<std::uint16_t>(NumberItem(performance[2]));

        // Drivers lie in pairs by team: "Team4" is t = 3 and fills drivers 6 and 7.
        ReadDriver(section, "1st Driver", 2 * t);
        ReadDriver(section, "2nd Driver", 2 * t + 1);
    }

    void ReadDriver(const std::string& section, const char* key, std::size_t d) {
        // Name, number, selected, then the qualifying, race and random grip; DriverList writes the
        // same six in the same order.
        const auto items = List(section, key, 6);
        doc_.DriverNames[d].SetText(items[0]);
        doc_.DriverNumbers[d] = Wrapped<std::uint8_t>(NumberItem(items[1]));
        doc_.DriverSelected[d] = FlagItem(items[2]);
        doc_.DriverQualGrip[d] = Wrapped<std::uint16_t>(NumberItem(items[3]));
        doc_.DriverRaceGrip[d] = Wrapped<std::uint16_t>(NumberItem(items[4]));
        doc_.DriverRandomGrip[d] = Wrapped<std::uint16_t>(NumberItem(items[5]));
    }

    template <class Field>
    void ReadSingle(const SingleKey& key, Field& field) {
        // The choice has to be made at compile time: a text field cannot take a number, and an
        // integer has no SetText, so neither branch would compile for both.
        if constexpr (std::is_integral_v<Field>) {
            const std::int64_t number = Number(key.Section, key.ReadName, key.ReadDefault);
            switch (key.Kind) {
                case KeyKind::Flag:
                    // Any number but 0, negative ones included, is stored as 1.
                    field = number != 0 ? 1 : 0;
                    break;
                case KeyKind::SpeedLimitMph:
                    field = static_cast<Field>(StoredSpeedLimit(number));
                    break;
                case KeyKind::RealismBit: {
                    // Shifted as unsigned, which is well defined whatever the number. A 1 for bit
                    // 5 gives 32; the OR keeps the bits that earlier keys have set.
                    const std::uint64_t bits = static_cast<std::uint64_t>(number) << key.Bit;
                    field = static_cast<Field>(field | (bits & 0xFFu));
                    break;
                }
                case KeyKind::Number:
                case KeyKind::Text:
                    // Wraps to the width of the field itself: 65537 ends as 1 in a 16-bit field.
                    field = Wrapped<Field>(number);
                    break;
            }
        } else {
            field.SetText(ValueOr(key.Section, key.ReadName, ""));
        }
    }

    const ini::IniDocument& ini_;
    SettingsDocument& doc_;
    // Set by Find and not cleared again; it means something once ReadAll has run.
    bool foundAny_ = false;
};

// ---- writing -------------------------------------------------------------

class Writer {
public:
    // Keeps a reference, so the document must outlive the writer.
    explicit Writer(const SettingsDocument& doc) : doc_(doc) {}

    // Sets the keys in the order they are to appear, then turns the lot into text. A writer is
    // meant for one document and one call.
    std::string WriteAll() {
        Set(General, "Description", doc_.Description.Text());
        Set(General, "Helmets", doc_.HelmetsBitmap.Text());
        for (std::size_t t = 0; t < TeamCount; ++t) WriteTeam(t);
        // The document is const here, so the fields arrive as const references; otherwise this is
        // the same walk as in reading.
        ForEachSingleKey(
            doc_, [this](const SingleKey& key, const auto& field) { WriteSingle(key, field); });
        for (std::size_t r = 0; r < RaceCount; ++r) {
            // to_string takes a byte field as an int, so a lap count of 100 is written as the
            // digits "100" and not as one character.
            Set(LapsSection, "Race" + std::to_string(r + 1), std::to_string(doc_.RaceLaps[r]));
        }
        for (std::size_t p = 0; p < TeamCount; ++p) {
            Set(PitlaneSection, "Team" + std::to_string(p + 1),
                std::to_string(doc_.PitlaneOrder[p]));
        }
        for (std::size_t level = 0; level < AidLevelCount; ++level) {
            std::vector<std::string> items;
            for (std::uint8_t aid : doc_.DrivingAids[level]) items.push_back(FlagText(aid));
            Set(AidsSection, "Level" + std::to_string(level + 1), JoinCommaList(items));
        }
        for (std::size_t j = 0; j < AdditionalJamCount; ++j) {
            Set(JamsSection, "Jam" + std::to_string(j + 1), doc_.AdditionalJamBitmaps[j].Text());
        }
        return ini_.Serialize();
    }

private:
    // The reader trims blanks around a value, so none are written: the file
    // keeps "key=value" and reads back as it was written.
    void Set(std::string_view section, std::string_view key, std::string value) {
        // Line breaks become blanks before the trim: "abc\r\n" turns into "abc " and then "abc".
        // In the other order that blank could be left at the end.
        ini_.Set(section, key, ini::TrimBlanks(SingleLine(std::move(value))));
    }

    template <class... Numbers>
    static std::string NumberList(Numbers... numbers) {
        // Each argument is turned into text by itself, so bytes, words and wider results of a
        // conversion can be mixed in one list.
        return JoinCommaList({std::to_string(numbers)...});
    }

    void WriteTeam(std::size_t t) {
        const std::string section = TeamSection(t);
        Set(section, "Name",
            JoinCommaList({doc_.TeamNames[t].Text(), doc_.EngineNames[t].Text(),
                           FlagText(doc_.HighNose[t])}));
        Set(section, "Bitmap", doc_.CarBitmaps[t].Text());
        const CockpitColorSet& c = doc_.CockpitColors[t];
        Set(section, "Cockpit colors", NumberList(c.Cockpit, c.Mirrors, c.Wing));
        std::vector<std::string> crew;
        for (std::uint8_t part : doc_.PitCrewColors[t]) crew.push_back(std::to_string(part));
        Set(section, "Pit crew colors", JoinCommaList(crew));
        // Power goes out in the user's form, undoing the conversion in ReadTeam; the failure rate
        // is stored as shown and needs none.
        Set(section, "Team performance",
            NumberList(ShownTeamPower(doc_.TeamQualPower[t]), ShownTeamPower(doc_.TeamRacePower[t]),
                       doc_.TeamFailureRate[t]));
        Set(section, "1st Driver", DriverList(2 * t));
        Set(section, "2nd Driver", DriverList(2 * t + 1));
    }

    std::string DriverList(std::size_t d) const {
        return JoinCommaList(
            {doc_.DriverNames[d].Text(), std::to_string(doc_.DriverNumbers[d]),
             FlagText(doc_.DriverSelected[d]), std::to_string(doc_.DriverQualGrip[d]),
             std::to_string(doc_.DriverRaceGrip[d]), std::to_string(doc_.DriverRandomGrip[d])});
    }

    template <class Field>
    void WriteSingle(const SingleKey& key, const Field& field) {
        if constexpr (std::is_integral_v<Field>) {
            switch (key.Kind) {
                case KeyKind::Flag:
                    Set(key.Section, key.WriteName, FlagText(field));
                    break;
                case KeyKind::SpeedLimitMph:
                    // The inverse of StoredSpeedLimit, so the file holds miles per hour.
                    Set(key.Section, key.WriteName, std::to_string(ShownSpeedLimit(field)));
                    break;
                case KeyKind::RealismBit:
                    // Moves the wanted bit to the lowest place. With CarRealism at 132, bit 2
                    // gives 33 & 1 = 1 and bit 5 gives 4 & 1 = 0.
                    Set(key.Section, key.WriteName, std::to_string((field >> key.Bit) & 1));
                    break;
                case KeyKind::Number:
                case KeyKind::Text:
                    Set(key.Section, key.WriteName, std::to_string(field));
                    break;
            }
        } else {
            Set(key.Section, key.WriteName, field.Text());
        }
    }

    const SettingsDocument& doc_;
    ini::IniWriter ini_;
};

}  // namespace

bool ReadTextSettings(std::string_view text, SettingsDocument& doc) {
    // Needs a name of its own, because the reader keeps a reference to it through both calls
    // below.
    const ini::IniDocument ini = ini::IniDocument::Parse(text);
    Reader reader(ini, doc);
    reader.ReadAll();
    // Meaningful after ReadAll alone. When it is false the document has already been filled with
    // defaults.
    return reader.FoundAny();
}

Result<void> ReadTextSettingsFile(const std::string& path, SettingsDocument& doc) {
    // A missing file reads as one without keys, as the profile service
    // reads it; one that is there must hold settings.
    if (!files::Exists(path)) {
        // The false that comes back for an empty text is expected here and dropped; what counts is
        // that the defaults are now in the document.
        ReadTextSettings("", doc);
        return {};
    }
    // The limit is passed down so that an outsized file is turned away with TooLarge before its
    // contents are used.
    const Result<files::Bytes> file = files::ReadWholeFile(path, MaxSettingsFileSize);
    if (!file) return file.Error();
    return ReadTextSettingsImage(*file, doc);
}

Result<void> ReadTextSettingsImage(std::span<const std::uint8_t> file, SettingsDocument& doc) {
    // Read into a copy: a file without settings, or memory running out part
    // way, leaves the document as it was.
    SettingsDocument read = doc;
    // The text is decoded before it is parsed, since the parser expects Windows-1252 with LF line
    // ends. False means that not one key was found, which tells a foreign file from a sparse one.
    if (!ReadTextSettings(SettingsTextOfFile(file), read))
        return Error{ErrorKind::NotRecognised, "No settings in the file"};
    doc = read;
    return {};
}

// The writer lives just for this call, so its reference to the document cannot outlast it.
std::string WriteTextSettings(const SettingsDocument& doc) { return Writer(doc).WriteAll(); }

}  // namespace kelvo::formats
