#include "formats/text_settings_file.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "document/defaults.h"
#include "formats/comma_list.h"
#include "formats/text_encoding.h"
#include "platform/files.h"
#include "platform/ini_file.h"

namespace kelvo::formats {

namespace {

constexpr const char* General = "General";
constexpr const char* CarRealismSection = "Car realism";
constexpr const char* LapsSection = "Number of laps in 100% races";
constexpr const char* PitlaneSection = "Pitlane order";
constexpr const char* AidsSection = "Driving aids";
constexpr const char* JamsSection = "Aditional jam files";

// Decimal only, optional sign, within the signed 32-bit range.
std::optional<std::int64_t> ParseNumber(std::string_view text) {
    text = ini::TrimBlanks(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes the '-' itself; after a '+' only digits may follow.
        if (text.empty() || text.front() == '-') return std::nullopt;
    }
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Numbers are kept modulo the width of the field they go into.
template <class Field>
Field Wrapped(std::int64_t value) {
    return static_cast<Field>(static_cast<std::uint64_t>(value));
}

std::int64_t NumberItem(std::string_view item) { return ParseNumber(item).value_or(0); }
std::uint8_t FlagItem(std::string_view item) { return item == "0" ? 0 : 1; }
std::string FlagText(std::uint8_t flag) { return flag != 0 ? "1" : "0"; }

// A value must stay on its own line whatever the document holds.
std::string SingleLine(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

std::string TeamSection(std::size_t team) { return "Team" + std::to_string(team + 1); }

// The keys that stand alone, in the order the file holds them.
enum class KeyKind { Number, Flag, Text, SpeedLimitMph, RealismBit };

struct SingleKey {
    const char* Section;
    const char* ReadName;
    const char* WriteName;
    KeyKind Kind;
    std::int64_t ReadDefault;
    // One of these is set, by kind: a byte field, a word field, a text.
    std::uint8_t& (*Byte)(SettingsDocument&) = nullptr;
    std::uint16_t& (*Word)(SettingsDocument&) = nullptr;
    void (*SetText)(SettingsDocument&, std::string_view) = nullptr;
    std::string (*GetText)(const SettingsDocument&) = nullptr;
    int Bit = 0;
};

#define KELVO_BYTE(expr) [](SettingsDocument& d) -> std::uint8_t& { return d.expr; }
#define KELVO_WORD(expr) [](SettingsDocument& d) -> std::uint16_t& { return d.expr; }

SingleKey NumberKey(const char* s, const char* k, std::int64_t def, std::uint8_t& (*f)(SettingsDocument&)) {
    return {s, k, k, KeyKind::Number, def, f};
}
SingleKey FlagKey(const char* s, const char* k, std::int64_t def, std::uint8_t& (*f)(SettingsDocument&)) {
    return {s, k, k, KeyKind::Flag, def, f};
}
SingleKey WordKey(const char* s, const char* k, std::int64_t def, std::uint16_t& (*f)(SettingsDocument&)) {
    return {s, k, k, KeyKind::Number, def, nullptr, f};
}
SingleKey RealismKey(const char* readName, const char* writeName, int bit) {
    return {CarRealismSection, readName, writeName, KeyKind::RealismBit, 0, nullptr, nullptr, nullptr, nullptr, bit};
}

const std::vector<SingleKey>& SingleKeys() {
    static const std::vector<SingleKey> keys = {
        NumberKey("Quick race", "Track", 11, KELVO_BYTE(QuickRaceTrack)),
        NumberKey("Quick race", "Starting position", 6, KELVO_BYTE(QuickRaceGridPosition)),
        NumberKey("Quick race", "Length", 5, KELVO_BYTE(QuickRaceLength)),
        NumberKey("Race", "Practice time", 15, KELVO_BYTE(PracticeTime)),
        NumberKey("Race", "Qualifying time", 15, KELVO_BYTE(QualifyingTime)),
        NumberKey("Race", "Race length", 20, KELVO_BYTE(RaceLength)),
        FlagKey("Pitstop", "Automatic", 1, KELVO_BYTE(PitAutomatic)),
        FlagKey("Pitstop", "Decide at race start", 0, KELVO_BYTE(PitDecideAtStart)),
        NumberKey("Options", "Number of turns in multiplayer mode", 2, KELVO_BYTE(MultiplayerTurns)),
        NumberKey("Options", "Opposition standard", 0, KELVO_BYTE(OppositionStandard)),
        NumberKey("Options", "Opposition spread", 1, KELVO_BYTE(OppositionSpread)),
        FlagKey("Options", "Player cars only", 0, KELVO_BYTE(PlayerCarsOnly)),
        FlagKey("Advanced", "Show distance", 0, KELVO_BYTE(AdvancedOptions.ShowDistance)),
        NumberKey("Advanced", "Date format", 0, KELVO_BYTE(AdvancedOptions.DateFormat)),
        FlagKey("Advanced", "Use HDD swap file", 1, KELVO_BYTE(AdvancedOptions.UseHddSwap)),
        FlagKey("Advanced", "Use BIOS for palette", 0, KELVO_BYTE(AdvancedOptions.UseBiosPalette)),
        NumberKey("Advanced", "Mouse speed in menus", 1, KELVO_BYTE(AdvancedOptions.MouseSpeed)),
        FlagKey("Advanced", "Disable joystick in menus", 1, KELVO_BYTE(AdvancedOptions.DisableJoystick)),
        NumberKey("Advanced", "Menu delay time", 2, KELVO_BYTE(AdvancedOptions.MenuDelay)),
        NumberKey("Advanced", "Fade speed", 0, KELVO_BYTE(AdvancedOptions.FadeSpeed)),
        NumberKey("Music", "Music volume", 80, KELVO_BYTE(SoundVolumes.MusicVolume)),
        NumberKey("Music", "Background music", 80, KELVO_BYTE(SoundVolumes.BackgroundMusic)),
        NumberKey("Music", "Car engine volume", 80, KELVO_BYTE(SoundVolumes.EngineVolume)),
        NumberKey("Music", "car skid volume", 80, KELVO_BYTE(SoundVolumes.SkidVolume)),
        NumberKey("Music", "Sound effect volume", 80, KELVO_BYTE(SoundVolumes.EffectsVolume)),
        NumberKey("Link", "Comm port", 1, KELVO_BYTE(PrinterLinkOptions.CommPort)),
        NumberKey("Link", "Baud rate", 2, KELVO_BYTE(PrinterLinkOptions.BaudRate)),
        FlagKey("Link", "Link type", 1, KELVO_BYTE(PrinterLinkOptions.LinkType)),
        FlagKey("Link", "Direct link", 1, KELVO_BYTE(PrinterLinkOptions.DirectLink)),
        FlagKey("Link", "Modem link", 0, KELVO_BYTE(PrinterLinkOptions.ModemLink)),
        FlagKey("Link", "Dial using", 1, KELVO_BYTE(PrinterLinkOptions.DialUsing)),
        {"Link", "Dial number", "Dial number", KeyKind::Text, 0, nullptr, nullptr,
         [](SettingsDocument& d, std::string_view t) { d.DialNumber.SetText(t); },
         [](const SettingsDocument& d) { return d.DialNumber.Text(); }},
        {"Link", "Init string", "Init string", KeyKind::Text, 0, nullptr, nullptr,
         [](SettingsDocument& d, std::string_view t) { d.InitString.SetText(t); },
         [](const SettingsDocument& d) { return d.InitString.Text(); }},
        NumberKey("Printer", "Printer type", 0, KELVO_BYTE(PrinterLinkOptions.PrinterType)),
        NumberKey("Printer", "Printer port", 0, KELVO_BYTE(PrinterLinkOptions.PrinterPort)),
        FlagKey("Printer", "Send at end of line", 1, KELVO_BYTE(PrinterLinkOptions.SendAtEndOfLine)),
        FlagKey("Printer", "Send form feed after print", 0, KELVO_BYTE(PrinterLinkOptions.SendFormFeed)),
        RealismKey("Suspension failure", "Suspension failure", 0),
        RealismKey("Loose wheel", "Loose wheel", 1),
        RealismKey("Puncture", "Puncture", 2),
        RealismKey("Engine failure", "Engine failure", 3),
        RealismKey("Transmission problem", "Transmission problem", 4),
        // Read and written under two spellings; keys match regardless of case.
        RealismKey("Oil or Water leaks", "Oil or water leaks", 5),
        RealismKey("Throttle or breaking problem", "Throttle or breaking problem", 6),
        RealismKey("Electrical problem", "Electrical problem", 7),
        {"Aditional options", "Speed limit", "Speed limit", KeyKind::SpeedLimitMph, 50, nullptr,
         KELVO_WORD(SpeedLimit)},
        FlagKey("Aditional options", "No speed limit", 0, KELVO_BYTE(NoSpeedLimit)),
        WordKey("Aditional options", "Wall hiting damage", 7424, KELVO_WORD(WallDamage)),
        WordKey("Aditional options", "Car hiting damage", 8192, KELVO_WORD(CarDamage)),
        WordKey("Aditional options", "Player's race power", 781, KELVO_WORD(PlayerRacePower)),
        WordKey("Aditional options", "Player's qual. power", 790, KELVO_WORD(PlayerQualPower)),
        WordKey("Aditional options", "Player's car weight", 1313, KELVO_WORD(PlayerCarWeight)),
        WordKey("Aditional options", "Computer car weight", 1313, KELVO_WORD(ComputerCarWeight)),
        FlagKey("Aditional options", "Save records", 0, KELVO_BYTE(SaveRecords)),
        FlagKey("Aditional options", "Use number 0", 1, KELVO_BYTE(UseNumberZero)),
        FlagKey("Aditional options", "Random power", 0, KELVO_BYTE(RandomPower)),
        FlagKey("Aditional options", "See computer car fuel load", 0, KELVO_BYTE(ShowCcFuel)),
    };
    return keys;
}

#undef KELVO_BYTE
#undef KELVO_WORD

// ---- reading -------------------------------------------------------------

class Reader {
public:
    Reader(const ini::IniDocument& ini, SettingsDocument& doc) : ini_(ini), doc_(doc) {}

    // True when the text held at least one key of the format.
    bool FoundAny() const { return foundAny_; }

    void ReadAll() {
        doc_.Description.SetText(ValueOr(General, "Description", DefaultDescription));
        doc_.HelmetsBitmap.SetText(ValueOr(General, "Helmets", ""));
        for (std::size_t t = 0; t < TeamCount; ++t) ReadTeam(t);
        doc_.CarRealism = 0;  // the realism keys OR their bits into it
        for (const SingleKey& key : SingleKeys()) ReadSingle(key);
        for (std::size_t r = 0; r < RaceCount; ++r) {
            doc_.RaceLaps[r] = Wrapped<std::uint8_t>(Number(LapsSection, "Race" + std::to_string(r + 1), 100));
        }
        for (std::size_t p = 0; p < TeamCount; ++p) {
            const auto position = static_cast<std::int64_t>(p + 1);
            doc_.PitlaneOrder[p] = Wrapped<std::uint8_t>(Number(PitlaneSection, "Team" + std::to_string(p + 1), position));
        }
        for (std::size_t level = 0; level < AidLevelCount; ++level) {
            const auto items = List(AidsSection, "Level" + std::to_string(level + 1), AidCount);
            for (std::size_t aid = 0; aid < AidCount; ++aid) doc_.DrivingAids[level][aid] = FlagItem(items[aid]);
        }
        for (std::size_t j = 0; j < AdditionalJamCount; ++j) {
            doc_.AdditionalJamBitmaps[j].SetText(ValueOr(JamsSection, "Jam" + std::to_string(j + 1), ""));
        }
    }

private:
    std::optional<std::string> Find(std::string_view section, std::string_view key) {
        std::optional<std::string> value = ini_.Value(section, key);
        if (value) foundAny_ = true;
        return value;
    }

    std::string ValueOr(std::string_view section, std::string_view key, std::string_view fallback) {
        return Find(section, key).value_or(std::string(fallback));
    }

    std::int64_t Number(std::string_view section, std::string_view key, std::int64_t fallback) {
        const auto value = Find(section, key);
        if (!value) return fallback;
        return ParseNumber(*value).value_or(fallback);
    }

    std::vector<std::string> List(std::string_view section, std::string_view key, std::size_t count) {
        return SplitCommaList(ValueOr(section, key, ""), count);
    }

    void ReadTeam(std::size_t t) {
        const std::string section = TeamSection(t);
        const auto name = List(section, "Name", 3);
        doc_.TeamNames[t].SetText(name[0]);
        doc_.EngineNames[t].SetText(name[1]);
        doc_.HighNose[t] = FlagItem(name[2]);
        doc_.CarBitmaps[t].SetText(ValueOr(section, "Bitmap", ""));

        const auto cockpit = List(section, "Cockpit colors", 3);
        doc_.CockpitColors[t] = {Wrapped<std::uint8_t>(NumberItem(cockpit[0])),
                                 Wrapped<std::uint8_t>(NumberItem(cockpit[1])),
                                 Wrapped<std::uint8_t>(NumberItem(cockpit[2]))};
        const auto crew = List(section, "Pit crew colors", PitCrewPartCount);
        for (std::size_t part = 0; part < PitCrewPartCount; ++part) {
            doc_.PitCrewColors[t][part] = Wrapped<std::uint8_t>(NumberItem(crew[part]));
        }
        const auto performance = List(section, "Team performance", 3);
        doc_.TeamQualPower[t] = StoredTeamPower(NumberItem(performance[0]));
        doc_.TeamRacePower[t] = StoredTeamPower(NumberItem(performance[1]));
        doc_.TeamFailureRate[t] = Wrapped<std::uint16_t>(NumberItem(performance[2]));

        ReadDriver(section, "1st Driver", 2 * t);
        ReadDriver(section, "2nd Driver", 2 * t + 1);
    }

    void ReadDriver(const std::string& section, const char* key, std::size_t d) {
        const auto items = List(section, key, 6);
        doc_.DriverNames[d].SetText(items[0]);
        doc_.DriverNumbers[d] = Wrapped<std::uint8_t>(NumberItem(items[1]));
        doc_.DriverSelected[d] = FlagItem(items[2]);
        doc_.DriverQualGrip[d] = Wrapped<std::uint16_t>(NumberItem(items[3]));
        doc_.DriverRaceGrip[d] = Wrapped<std::uint16_t>(NumberItem(items[4]));
        doc_.DriverRandomGrip[d] = Wrapped<std::uint16_t>(NumberItem(items[5]));
    }

    void ReadSingle(const SingleKey& key) {
        switch (key.Kind) {
            case KeyKind::Number:
                if (key.Byte) key.Byte(doc_) = Wrapped<std::uint8_t>(Number(key.Section, key.ReadName, key.ReadDefault));
                if (key.Word) key.Word(doc_) = Wrapped<std::uint16_t>(Number(key.Section, key.ReadName, key.ReadDefault));
                break;
            case KeyKind::Flag:
                key.Byte(doc_) = Number(key.Section, key.ReadName, key.ReadDefault) != 0 ? 1 : 0;
                break;
            case KeyKind::Text:
                key.SetText(doc_, ValueOr(key.Section, key.ReadName, ""));
                break;
            case KeyKind::SpeedLimitMph:
                key.Word(doc_) = StoredSpeedLimit(Number(key.Section, key.ReadName, key.ReadDefault));
                break;
            case KeyKind::RealismBit: {
                const auto bits = static_cast<std::uint64_t>(Number(key.Section, key.ReadName, 0)) << key.Bit;
                doc_.CarRealism = static_cast<std::uint8_t>(doc_.CarRealism | (bits & 0xFFu));
                break;
            }
        }
    }

    const ini::IniDocument& ini_;
    SettingsDocument& doc_;
    bool foundAny_ = false;
};

// ---- writing -------------------------------------------------------------

class Writer {
public:
    explicit Writer(const SettingsDocument& doc) : doc_(doc) {}

    std::string WriteAll() {
        Set(General, "Description", doc_.Description.Text());
        Set(General, "Helmets", doc_.HelmetsBitmap.Text());
        for (std::size_t t = 0; t < TeamCount; ++t) WriteTeam(t);
        for (const SingleKey& key : SingleKeys()) WriteSingle(key);
        for (std::size_t r = 0; r < RaceCount; ++r) {
            Set(LapsSection, "Race" + std::to_string(r + 1), std::to_string(doc_.RaceLaps[r]));
        }
        for (std::size_t p = 0; p < TeamCount; ++p) {
            Set(PitlaneSection, "Team" + std::to_string(p + 1), std::to_string(doc_.PitlaneOrder[p]));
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
        ini_.Set(section, key, ini::TrimBlanks(SingleLine(std::move(value))));
    }

    template <class... Numbers>
    static std::string NumberList(Numbers... numbers) {
        return JoinCommaList({std::to_string(numbers)...});
    }

    void WriteTeam(std::size_t t) {
        const std::string section = TeamSection(t);
        Set(section, "Name",
            JoinCommaList({doc_.TeamNames[t].Text(), doc_.EngineNames[t].Text(), FlagText(doc_.HighNose[t])}));
        Set(section, "Bitmap", doc_.CarBitmaps[t].Text());
        const CockpitColorSet& c = doc_.CockpitColors[t];
        Set(section, "Cockpit colors", NumberList(c.Cockpit, c.Mirrors, c.Wing));
        std::vector<std::string> crew;
        for (std::uint8_t part : doc_.PitCrewColors[t]) crew.push_back(std::to_string(part));
        Set(section, "Pit crew colors", JoinCommaList(crew));
        Set(section, "Team performance",
            NumberList(ShownTeamPower(doc_.TeamQualPower[t]), ShownTeamPower(doc_.TeamRacePower[t]),
                       doc_.TeamFailureRate[t]));
        Set(section, "1st Driver", DriverList(2 * t));
        Set(section, "2nd Driver", DriverList(2 * t + 1));
    }

    std::string DriverList(std::size_t d) const {
        return JoinCommaList({doc_.DriverNames[d].Text(), std::to_string(doc_.DriverNumbers[d]),
                              FlagText(doc_.DriverSelected[d]), std::to_string(doc_.DriverQualGrip[d]),
                              std::to_string(doc_.DriverRaceGrip[d]), std::to_string(doc_.DriverRandomGrip[d])});
    }

    void WriteSingle(const SingleKey& key) {
        // The accessors serve reading too, so they take a mutable document;
        // nothing here writes through them.
        auto& doc = const_cast<SettingsDocument&>(doc_);
        switch (key.Kind) {
            case KeyKind::Number:
                Set(key.Section, key.WriteName, key.Byte ? std::to_string(key.Byte(doc)) : std::to_string(key.Word(doc)));
                break;
            case KeyKind::Flag:
                Set(key.Section, key.WriteName, FlagText(key.Byte(doc)));
                break;
            case KeyKind::Text:
                Set(key.Section, key.WriteName, key.GetText(doc_));
                break;
            case KeyKind::SpeedLimitMph:
                Set(key.Section, key.WriteName, std::to_string(ShownSpeedLimit(key.Word(doc))));
                break;
            case KeyKind::RealismBit:
                Set(key.Section, key.WriteName, std::to_string((doc_.CarRealism >> key.Bit) & 1));
                break;
        }
    }

    const SettingsDocument& doc_;
    ini::IniWriter ini_;
};

}  // namespace

bool ReadTextSettings(std::string_view text, SettingsDocument& doc) {
    const ini::IniDocument ini = ini::IniDocument::Parse(text);
    Reader reader(ini, doc);
    reader.ReadAll();
    return reader.FoundAny();
}

bool ReadTextSettingsFile(const std::string& path, SettingsDocument& doc) {
    // A missing file reads as one without keys, as the profile service
    // reads it; one that is there must hold settings.
    if (!files::Exists(path)) {
        ReadTextSettings("", doc);
        return true;
    }
    const files::ReadResult file = files::ReadWholeFile(path, MaxSettingsFileSize);
    if (!file.Ok) return false;
    // Read into a copy: a file without settings, or memory running out part
    // way, leaves the document as it was.
    SettingsDocument read = doc;
    if (!ReadTextSettings(SettingsTextOfFile(file.Bytes), read)) return false;
    doc = read;
    return true;
}

std::string WriteTextSettings(const SettingsDocument& doc) { return Writer(doc).WriteAll(); }

}  // namespace kelvo::formats
