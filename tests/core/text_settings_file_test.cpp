// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/text_settings_file.h"

#include <gtest/gtest.h>

#include "document/defaults.h"
#include "platform/ini_file.h"
#include "test_documents.h"

namespace kelvo::formats {
namespace {

// Checks the text settings format from both sides: WriteTextSettings turns a document into CRLF
// lines, and ReadTextSettings applies such text to a document that already holds values. Writer
// tests look at the text split into lines or parsed as an INI document, while reader tests feed in
// short handwritten sections and look at the stored fields. Reading often starts from a patterned
// document, so that a field the reader leaves alone shows up as a mismatch. Two tables of read
// defaults serve both the test for missing keys and the one for values that are not numbers. The
// tests share no changing state and can run in any order.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        // An ASSERT macro returns without a value and so cannot stand in a function that returns a
        // vector. The failure is recorded here and the loop is left by hand; going on would add 2
        // to npos, wrap round to offset 1 and scan the text again.
        EXPECT_NE(end, std::string::npos) << "every line ends in CRLF";
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        // Skips both characters of the line end. A blank line between sections thus comes out as
        // an empty string and keeps its place in the result.
        start = end + 2;
    }
    return lines;
}

// The defaults lie underneath mainly for the bytes that follow a text's terminator. A key that is
// missing from the text does not keep the value found here but takes the reader's own default.
SettingsDocument ReadOverDefaults(const std::string& text) {
    SettingsDocument doc = testing::DefaultDocument();
    ReadTextSettings(text, doc);
    return doc;
}

TEST(TextSettingsWriter, writes_a_new_documents_first_team_as_users_know_it) {
    const auto lines = Lines(WriteTextSettings(testing::DefaultDocument()));
    // Empty names keep their commas so that later items hold their positions. A driver line lists
    // name, number, selected flag, qualifying grip, race grip and random grip; a team's Name line
    // lists team name, engine name and the high nose flag. The closing "[Team2]" pins the single
    // blank line between sections.
    const std::vector<std::string> expected = {
        "[General]",
        "Description=[no description]",
        "Helmets=",
        "",
        "[Team1]",
        "Name=,,0",
        "Bitmap=",
        "Cockpit colors=16,144,16",
        "Pit crew colors=0,16,144,144,16,32,16,16,16,144,144,144,144,144,144,148",
        "Team performance=790,780,2048",
        "1st Driver=,1,0,31731,31731,1342",
        "2nd Driver=,2,0,31608,31608,1465",
        "",
        "[Team2]",
    };
    // Stops the test when there are too few lines, because the range built next would otherwise
    // run past the end of the vector.
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(
                  lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(expected.size())),
              expected);
}

TEST(TextSettingsWriter, writes_every_key_once_in_table_order) {
    const auto lines = Lines(WriteTextSettings(testing::DefaultDocument()));
    std::vector<std::string> sections;
    std::size_t keys = 0;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        if (line.front() == '[') {
            sections.push_back(line);
            continue;
        }
        const std::size_t equals = line.find('=');
        ASSERT_NE(equals, std::string::npos) << line;
        // No blank may stand between the key and its equals sign.
        EXPECT_NE(line[equals - 1], ' ') << line;
        ++keys;
    }
    std::vector<std::string> expected = {"[General]"};
    // Team sections are numbered from 1, while the document's team arrays start at 0.
    for (int t = 1; t <= 14; ++t) expected.push_back("[Team" + std::to_string(t) + "]");
    for (const char* s :
         {"[Quick race]", "[Race]", "[Pitstop]", "[Options]", "[Advanced]", "[Music]", "[Link]",
          "[Printer]", "[Car realism]", "[Aditional options]", "[Number of laps in 100% races]",
          "[Pitlane order]", "[Driving aids]", "[Aditional jam files]"}) {
        expected.push_back(s);
    }
    EXPECT_EQ(sections, expected);
    // One term per section in file order, with 14 * 7 for the team sections, 245 keys in total. A
    // key added to the format has to be counted here and also listed in the spelling test below.
    EXPECT_EQ(keys, 2u + 14 * 7 + 3 + 3 + 2 + 4 + 8 + 5 + 8 + 4 + 8 + 12 + 16 + 14 + 5 + 53);
}

// Reader and writer share their key names, so a misspelt key would still
// round-trip; the file's keys are checked letter by letter, in their order.
TEST(TextSettingsWriter, spells_every_key_as_other_tools_expect_it) {
    std::vector<std::string> expected = {"[General]", "Description", "Helmets"};
    for (int t = 1; t <= 14; ++t) {
        expected.push_back("[Team" + std::to_string(t) + "]");
        for (const char* key : {"Name", "Bitmap", "Cockpit colors", "Pit crew colors",
                                "Team performance", "1st Driver", "2nd Driver"}) {
            expected.push_back(key);
        }
    }
    // The first string of a group is its section header and the rest are its keys in file order.
    // Unusual spellings and the lower-case "car skid volume" are part of the format, so tidying
    // them would make this test fail.
    const std::vector<std::vector<std::string>> singles = {
        {"[Quick race]", "Track", "Starting position", "Length"},
        {"[Race]", "Practice time", "Qualifying time", "Race length"},
        {"[Pitstop]", "Automatic", "Decide at race start"},
        {"[Options]", "Number of turns in multiplayer mode", "Opposition standard",
         "Opposition spread", "Player cars only"},
        {"[Advanced]", "Show distance", "Date format", "Use HDD swap file", "Use BIOS for palette",
         "Mouse speed in menus", "Disable joystick in menus", "Menu delay time", "Fade speed"},
        {"[Music]", "Music volume", "Background music", "Car engine volume", "car skid volume",
         "Sound effect volume"},
        {"[Link]", "Comm port", "Baud rate", "Link type", "Direct link", "Modem link", "Dial using",
         "Dial number", "Init string"},
        {"[Printer]", "Printer type", "Printer port", "Send at end of line",
         "Send form feed after print"},
        {"[Car realism]", "Suspension failure", "Loose wheel", "Puncture", "Engine failure",
         "Transmission problem", "Oil or water leaks", "Throttle or breaking problem",
         "Electrical problem"},
        {"[Aditional options]", "Speed limit", "No speed limit", "Wall hiting damage",
         "Car hiting damage", "Player's race power", "Player's qual. power", "Player's car weight",
         "Computer car weight", "Save records", "Use number 0", "Random power",
         "See computer car fuel load"},
    };
    for (const auto& group : singles) expected.insert(expected.end(), group.begin(), group.end());
    // Appends to `expected` through the captured reference, so the calls below must follow the
    // file's section order. Numbering runs from 1 up to and including count: "Race" with 16 gives
    // Race1 to Race16.
    const auto numbered = [&](const char* section, const char* key, int count) {
        expected.push_back(section);
        for (int i = 1; i <= count; ++i) expected.push_back(key + std::to_string(i));
    };
    numbered("[Number of laps in 100% races]", "Race", 16);
    numbered("[Pitlane order]", "Team", 14);
    numbered("[Driving aids]", "Level", 5);
    numbered("[Aditional jam files]", "Jam", 53);

    std::vector<std::string> written;
    for (const std::string& line : Lines(WriteTextSettings(testing::DefaultDocument()))) {
        if (line.empty()) continue;
        // Headers are kept whole and key lines are cut at the first equals sign, which gives both
        // vectors the same shape: 29 headers and 245 keys.
        written.push_back(line.front() == '[' ? line : line.substr(0, line.find('=')));
    }
    EXPECT_EQ(written, expected);
}

TEST(TextSettingsWriter, shows_values_in_the_users_form) {
    SettingsDocument doc = testing::DefaultDocument();
    // Eight above 16592, the stored form of 50 mph, so the text has to show the limit rounded
    // down.
    doc.SpeedLimit = 16600;
    // Two separate bits, 0 and 5, named here in the reverse of file order. Each must come out
    // under its own key, and the unset Loose wheel bit between them as 0.
    doc.CarRealism = OilOrWaterLeaks | SuspensionFailure;
    doc.PitAutomatic = 7;  // any non-zero flag byte is set
    // The shown power is the stored one plus 32719 within sixteen bits, so a stored 0 appears as
    // 32719. The other two items of the list keep their defaults.
    doc.TeamQualPower[0] = 0;
    const std::string text = WriteTextSettings(doc);
    const auto ini = ini::IniDocument::Parse(text);
    EXPECT_EQ(ini.Value("Aditional options", "Speed limit"), "50");
    EXPECT_EQ(ini.Value("Car realism", "Suspension failure"), "1");
    EXPECT_EQ(ini.Value("Car realism", "Loose wheel"), "0");
    // Looks for the raw line, so the exact key, the value and the CRLF are checked without the INI
    // parser in between.
    EXPECT_NE(text.find("Oil or water leaks=1\r\n"), std::string::npos);
    EXPECT_EQ(ini.Value("Pitstop", "Automatic"), "1");
    EXPECT_EQ(ini.Value("Team1", "Team performance"), "32719,780,2048");
    EXPECT_EQ(ini.Value("Driving aids", "Level4"), "0,1,0,0,1,1,1");
    // This is the init string of a new document. A file that lacks the key reads as an empty
    // string instead, so the two kinds of default must not be merged.
    EXPECT_EQ(ini.Value("Link", "Init string"), "ATZ&K0&M0^M");
}

TEST(TextSettingsWriter, keeps_a_description_with_line_breaks_on_one_line) {
    SettingsDocument doc = testing::DefaultDocument();
    // Holds the three kinds of line break. Written raw, the last one would put "[Team1]" on a line
    // of its own, where it opens a section, and the Helmets key after it would be read as part of
    // that team. Each break becomes a single blank, CRLF included.
    doc.Description.SetText("first line\r\nsecond\nthird\r[Team1]");
    doc.TeamNames[0].SetText("Williams");
    const std::string text = WriteTextSettings(doc);
    const SettingsDocument read = ReadOverDefaults(text);
    EXPECT_EQ(read.Description.Text(), "first line second third [Team1]");
    EXPECT_EQ(read.TeamNames[0].Text(), "Williams");
    // The description is the one text expected to change, so it is taken over from the document
    // read. Comparing the written forms then covers the remaining keys as far as the format can
    // carry them.
    SettingsDocument expected = doc;
    expected.Description = read.Description;
    EXPECT_EQ(WriteTextSettings(read), WriteTextSettings(expected));
}

// The reader trims the blanks around a value, so the writer leaves none to
// trim: no blank follows "=", and a file read back writes the same again.
TEST(TextSettingsWriter, leaves_no_blanks_around_a_value) {
    struct Case {
        const char* Description;
        const char* Line;
    };
    // Breaks at either end become blanks and are trimmed like spaces and tabs, while the blank
    // inside "in side" stays. A value made only of blanks is written as an empty one.
    const Case cases[] = {
        {" lead", "Description=lead"},        {"trail\t", "Description=trail"},
        {"end\r", "Description=end"},         {"\r\nstart", "Description=start"},
        {" in side ", "Description=in side"}, {"\t", "Description="},
    };
    for (const Case& c : cases) {
        SettingsDocument doc = testing::DefaultDocument();
        doc.Description.SetText(c.Description);
        const std::string text = WriteTextSettings(doc);
        const auto lines = Lines(text);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[1], c.Line) << '"' << c.Description << '"';
        // For the lone tab this also shows that a present but empty description reads as empty;
        // taking the default for a missing key would write "[no description]" the second time.
        // Comparing inside EXPECT_TRUE keeps two whole files out of the failure message.
        EXPECT_TRUE(WriteTextSettings(ReadOverDefaults(text)) == text)
            << "rewritten differently: " << c.Description;
    }
}

TEST(TextSettingsRoundTrip, reproduces_every_field_up_to_the_formats_losses) {
    // The running counter also fills the texts, with bytes that may be commas, blanks or line
    // breaks, so the texts are replaced before writing.
    SettingsDocument doc = testing::PatternedDocument();
    // Texts of printable characters without commas, so lists do not shift.
    const auto printable = [](auto& text, std::size_t length) {
        // Steps of 5 through 26 letters visit each letter once before repeating, so a shifted or
        // shortened text does not match. The length sets the first letter: length 3 gives "din".
        std::string s;
        for (std::size_t i = 0; i < length; ++i)
            s += static_cast<char>('a' + (i * 5 + length) % 26);
        text.SetText(s);
    };
    // Lengths 23, 12, 39 and 79 fill their fields up to the limits checked in the cutting test
    // below. Engine names and the helmets path stay shorter, which leaves old bytes behind their
    // terminators.
    for (auto& n : doc.DriverNames) printable(n, 23);
    for (auto& n : doc.TeamNames) printable(n, 12);
    for (auto& n : doc.EngineNames) printable(n, 7);
    printable(doc.DialNumber, 39);
    printable(doc.InitString, 40);
    printable(doc.Description, 255);
    for (auto& p : doc.CarBitmaps) printable(p, 79);
    printable(doc.HelmetsBitmap, 3);
    for (auto& p : doc.AdditionalJamBitmaps) printable(p, 20);
    // Starts from a whole number of mph, because a stored value in between would be rounded down
    // and not come back.
    doc.SpeedLimit = StoredSpeedLimit(77);

    SettingsDocument read = doc;  // the bytes after terminators stay as they are
    ReadTextSettings(WriteTextSettings(doc), read);

    // Flags come back as 0 or 1.
    SettingsDocument expected = doc;
    // A patterned flag byte such as 7 is written as 1 and read back as 1, so the expected document
    // is brought to the same form. CarRealism is left out: its eight bits have a key each and come
    // back unchanged.
    const auto flag = [](std::uint8_t& f) { f = f != 0 ? 1 : 0; };
    for (std::uint8_t* f :
         {&expected.AdvancedOptions.UseBiosPalette, &expected.AdvancedOptions.UseHddSwap,
          &expected.AdvancedOptions.DisableJoystick, &expected.AdvancedOptions.ShowDistance,
          &expected.PrinterLinkOptions.SendAtEndOfLine, &expected.PrinterLinkOptions.SendFormFeed,
          &expected.PrinterLinkOptions.LinkType, &expected.PrinterLinkOptions.ModemLink,
          &expected.PrinterLinkOptions.DialUsing, &expected.PrinterLinkOptions.DirectLink,
          &expected.PlayerCarsOnly, &expected.PitAutomatic, &expected.PitDecideAtStart,
          &expected.NoSpeedLimit, &expected.SaveRecords, &expected.UseNumberZero,
          &expected.RandomPower, &expected.ShowCcFuel}) {
        flag(*f);
    }
    // Flags inside lists are normalised too: the driving aids, the high nose item of a team's name
    // list and the selected item of a driver's list.
    for (auto& level : expected.DrivingAids) std::for_each(level.begin(), level.end(), flag);
    std::for_each(expected.HighNose.begin(), expected.HighNose.end(), flag);
    std::for_each(expected.DriverSelected.begin(), expected.DriverSelected.end(), flag);
    EXPECT_EQ(read, expected);
}

TEST(TextSettingsRoundTrip, rounds_the_speed_limit_down_to_whole_mph) {
    SettingsDocument doc = testing::DefaultDocument();
    doc.SpeedLimit = 16600;
    const SettingsDocument read = ReadOverDefaults(WriteTextSettings(doc));
    // The limit is written as 50, which reads back as 16592; the remainder of 8 is lost.
    EXPECT_EQ(read.SpeedLimit, 16592);
}

TEST(TextSettingsReader, uses_its_own_defaults_for_missing_keys) {
    // Starting from patterned fields shows that the defaults are assigned, not left over from the
    // document.
    SettingsDocument doc = testing::PatternedDocument();
    ReadTextSettings("", doc);
    EXPECT_EQ(doc.Description.Text(), "[no description]");
    EXPECT_EQ(doc.HelmetsBitmap.Text(), "");
    EXPECT_EQ(doc.PlayerRacePower, 781);
    EXPECT_EQ(doc.PlayerQualPower, 790);
    EXPECT_EQ(doc.RandomPower, 0);
    EXPECT_EQ(doc.UseNumberZero, 1);
    EXPECT_EQ(doc.AdvancedOptions.DisableJoystick, 1);
    EXPECT_EQ(doc.AdvancedOptions.UseHddSwap, 1);
    EXPECT_EQ(doc.AdvancedOptions.MenuDelay, 2);
    EXPECT_EQ(doc.PrinterLinkOptions.CommPort, 1);
    EXPECT_EQ(doc.PrinterLinkOptions.BaudRate, 2);
    EXPECT_EQ(doc.InitString.Text(), "");
    EXPECT_EQ(doc.SpeedLimit, 16592);
    EXPECT_EQ(doc.WallDamage, 7424);
    EXPECT_EQ(doc.CarRealism, 0);
    EXPECT_EQ(doc.QuickRaceTrack, 11);
    for (std::uint8_t laps : doc.RaceLaps) EXPECT_EQ(laps, 100);
    // The position in the pit lane counts from 0 here and the team number from 1, so the default
    // order is 1, 2, 3 and so on.
    for (std::size_t p = 0; p < TeamCount; ++p) EXPECT_EQ(doc.PitlaneOrder[p], p + 1);
    // Empty lists: every aid on; a driver with an empty name, number 0,
    // selected, grips 0; every team power 0 shown.
    for (const auto& level : doc.DrivingAids) {
        for (std::uint8_t aid : level) EXPECT_EQ(aid, 1);
    }
    EXPECT_EQ(doc.DriverNames[0].Text(), "");
    EXPECT_EQ(doc.DriverNumbers[0], 0);
    EXPECT_EQ(doc.DriverSelected[0], 1);
    EXPECT_EQ(doc.DriverQualGrip[0], 0);
    EXPECT_EQ(doc.DriverRandomGrip[0], 0);
    EXPECT_EQ(doc.HighNose[0], 1);
    // An empty item counts as a shown power of 0, and storing adds 32817: 0 + 32817.
    EXPECT_EQ(doc.TeamQualPower[0], 32817);
    EXPECT_EQ(doc.CockpitColors[0], (CockpitColorSet{0, 0, 0}));
    // Index 52 is the key Jam53, the last of its section.
    EXPECT_EQ(doc.AdditionalJamBitmaps[52].Length(), 0);
}

// Every single key with the stored value its field takes when the key is
// missing, as the format's table gives it (a speed limit of 50 mph is stored
// 16592). A number or flag key whose value is not a number takes it too.
struct SingleKeyDefault {
    const char* Section;
    const char* Key;
    // A plain function pointer, which a lambda without captures converts to. Returning int lets
    // 8-bit and 16-bit fields share one table and makes failures print numbers instead of
    // characters.
    int (*Field)(const SettingsDocument&);
    // The value as stored in the document, which can differ from the one a user would type.
    int Expected;
};

using Doc = SettingsDocument;
// Holds the number and flag keys that occur once. Text keys and lists follow other rules and are
// checked inside the tests. Car realism entries shift their own bit down, so each yields 0 or 1
// although they share one field.
const SingleKeyDefault SingleKeyDefaults[] = {
    {"Quick race", "Track", [](const Doc& d) { return int{d.QuickRaceTrack}; }, 11},
    {"Quick race", "Starting position", [](const Doc& d) { return int{d.QuickRaceGridPosition}; },
     6},
    {"Quick race", "Length", [](const Doc& d) { return int{d.QuickRaceLength}; }, 5},
    {"Race", "Practice time", [](const Doc& d) { return int{d.PracticeTime}; }, 15},
    {"Race", "Qualifying time", [](const Doc& d) { return int{d.QualifyingTime}; }, 15},
    {"Race", "Race length", [](const Doc& d) { return int{d.RaceLength}; }, 20},
    {"Pitstop", "Automatic", [](const Doc& d) { return int{d.PitAutomatic}; }, 1},
    {"Pitstop", "Decide at race start", [](const Doc& d) { return int{d.PitDecideAtStart}; }, 0},
    {"Options", "Number of turns in multiplayer mode",
     [](const Doc& d) { return int{d.MultiplayerTurns}; }, 2},
    {"Options", "Opposition standard", [](const Doc& d) { return int{d.OppositionStandard}; }, 0},
    {"Options", "Opposition spread", [](const Doc& d) { return int{d.OppositionSpread}; }, 1},
    {"Options", "Player cars only", [](const Doc& d) { return int{d.PlayerCarsOnly}; }, 0},
    {"Advanced", "Show distance", [](const Doc& d) { return int{d.AdvancedOptions.ShowDistance}; },
     0},
    {"Advanced", "Date format", [](const Doc& d) { return int{d.AdvancedOptions.DateFormat}; }, 0},
    {"Advanced", "Use HDD swap file",
     [](const Doc& d) { return int{d.AdvancedOptions.UseHddSwap}; }, 1},
    {"Advanced", "Use BIOS for palette",
     [](const Doc& d) { return int{d.AdvancedOptions.UseBiosPalette}; }, 0},
    {"Advanced", "Mouse speed in menus",
     [](const Doc& d) { return int{d.AdvancedOptions.MouseSpeed}; }, 1},
    {"Advanced", "Disable joystick in menus",
     [](const Doc& d) { return int{d.AdvancedOptions.DisableJoystick}; }, 1},
    {"Advanced", "Menu delay time", [](const Doc& d) { return int{d.AdvancedOptions.MenuDelay}; },
     2},
    {"Advanced", "Fade speed", [](const Doc& d) { return int{d.AdvancedOptions.FadeSpeed}; }, 0},
    {"Music", "Music volume", [](const Doc& d) { return int{d.SoundVolumes.MusicVolume}; }, 80},
    {"Music", "Background music", [](const Doc& d) { return int{d.SoundVolumes.BackgroundMusic}; },
     80},
    {"Music", "Car engine volume", [](const Doc& d) { return int{d.SoundVolumes.EngineVolume}; },
     80},
    {"Music", "car skid volume", [](const Doc& d) { return int{d.SoundVolumes.SkidVolume}; }, 80},
    {"Music", "Sound effect volume", [](const Doc& d) { return int{d.SoundVolumes.EffectsVolume}; },
     80},
    {"Link", "Comm port", [](const Doc& d) { return int{d.PrinterLinkOptions.CommPort}; }, 1},
    {"Link", "Baud rate", [](const Doc& d) { return int{d.PrinterLinkOptions.BaudRate}; }, 2},
    {"Link", "Link type", [](const Doc& d) { return int{d.PrinterLinkOptions.LinkType}; }, 1},
    {"Link", "Direct link", [](const Doc& d) { return int{d.PrinterLinkOptions.DirectLink}; }, 1},
    {"Link", "Modem link", [](const Doc& d) { return int{d.PrinterLinkOptions.ModemLink}; }, 0},
    {"Link", "Dial using", [](const Doc& d) { return int{d.PrinterLinkOptions.DialUsing}; }, 1},
    {"Printer", "Printer type", [](const Doc& d) { return int{d.PrinterLinkOptions.PrinterType}; },
     0},
    {"Printer", "Printer port", [](const Doc& d) { return int{d.PrinterLinkOptions.PrinterPort}; },
     0},
    {"Printer", "Send at end of line",
     [](const Doc& d) { return int{d.PrinterLinkOptions.SendAtEndOfLine}; }, 1},
    {"Printer", "Send form feed after print",
     [](const Doc& d) { return int{d.PrinterLinkOptions.SendFormFeed}; }, 0},
    {"Car realism", "Suspension failure", [](const Doc& d) { return d.CarRealism & 1; }, 0},
    {"Car realism", "Loose wheel", [](const Doc& d) { return (d.CarRealism >> 1) & 1; }, 0},
    {"Car realism", "Puncture", [](const Doc& d) { return (d.CarRealism >> 2) & 1; }, 0},
    {"Car realism", "Engine failure", [](const Doc& d) { return (d.CarRealism >> 3) & 1; }, 0},
    {"Car realism", "Transmission problem", [](const Doc& d) { return (d.CarRealism >> 4) & 1; },
     0},
    {"Car realism", "Oil or water leaks", [](const Doc& d) { return (d.CarRealism >> 5) & 1; }, 0},
    {"Car realism", "Throttle or breaking problem",
     [](const Doc& d) { return (d.CarRealism >> 6) & 1; }, 0},
    {"Car realism", "Electrical problem", [](const Doc& d) { return (d.CarRealism >> 7) & 1; }, 0},
    {"Aditional options", "Speed limit", [](const Doc& d) { return int{d.SpeedLimit}; }, 16592},
    {"Aditional options", "No speed limit", [](const Doc& d) { return int{d.NoSpeedLimit}; }, 0},
    {"Aditional options", "Wall hiting damage", [](const Doc& d) { return int{d.WallDamage}; },
     7424},
    {"Aditional options", "Car hiting damage", [](const Doc& d) { return int{d.CarDamage}; }, 8192},
    {"Aditional options", "Player's race power",
     [](const Doc& d) { return int{d.PlayerRacePower}; }, 781},
    {"Aditional options", "Player's qual. power",
     [](const Doc& d) { return int{d.PlayerQualPower}; }, 790},
    {"Aditional options", "Player's car weight",
     [](const Doc& d) { return int{d.PlayerCarWeight}; }, 1313},
    {"Aditional options", "Computer car weight",
     [](const Doc& d) { return int{d.ComputerCarWeight}; }, 1313},
    {"Aditional options", "Save records", [](const Doc& d) { return int{d.SaveRecords}; }, 0},
    {"Aditional options", "Use number 0", [](const Doc& d) { return int{d.UseNumberZero}; }, 1},
    {"Aditional options", "Random power", [](const Doc& d) { return int{d.RandomPower}; }, 0},
    {"Aditional options", "See computer car fuel load",
     [](const Doc& d) { return int{d.ShowCcFuel}; }, 0},
};

// The numbered number keys: laps of every race, the team at every pit lane
// position.
struct NumberedKeyDefault {
    const char* Section;
    std::string Key;
    int (*Field)(const SettingsDocument&, std::size_t);
    // Passed to Field at the call. A lambda that captured the loop counter could not become a
    // function pointer, so the index travels beside it.
    std::size_t Index;
    int Expected;
};

std::vector<NumberedKeyDefault> NumberedKeyDefaults() {
    std::vector<NumberedKeyDefault> keys;
    for (std::size_t r = 0; r < RaceCount; ++r) {
        // The key counts from 1 and the field index from 0: Race1 reads RaceLaps[0].
        keys.push_back({"Number of laps in 100% races", "Race" + std::to_string(r + 1),
                        [](const Doc& d, std::size_t i) { return int{d.RaceLaps[i]}; }, r, 100});
    }
    for (std::size_t p = 0; p < TeamCount; ++p) {
        keys.push_back({"Pitlane order", "Team" + std::to_string(p + 1),
                        [](const Doc& d, std::size_t i) { return int{d.PitlaneOrder[i]}; }, p,
                        static_cast<int>(p + 1)});
    }
    return keys;
}

TEST(TextSettingsReader, every_missing_key_takes_the_read_default_of_the_formats_table) {
    SettingsDocument doc = testing::PatternedDocument();
    ReadTextSettings("", doc);
    // Reading happens once, before the loop, because an empty text makes every key missing at the
    // same time.
    for (const SingleKeyDefault& key : SingleKeyDefaults)
        EXPECT_EQ(key.Field(doc), key.Expected) << key.Section << " / " << key.Key;
    for (const NumberedKeyDefault& key : NumberedKeyDefaults())
        EXPECT_EQ(key.Field(doc, key.Index), key.Expected) << key.Section << " / " << key.Key;

    EXPECT_EQ(doc.Description.Text(), "[no description]");
    EXPECT_EQ(doc.HelmetsBitmap.Length(), 0);
    EXPECT_EQ(doc.DialNumber.Text(), "");
    EXPECT_EQ(doc.InitString.Text(), "");
    for (std::size_t j = 0; j < AdditionalJamCount; ++j)
        EXPECT_EQ(doc.AdditionalJamBitmaps[j].Length(), 0) << "Jam" << j + 1;
    // A missing list reads as empty items, and an empty flag item counts as on. That differs from
    // a missing flag key, which takes the default from the table.
    const LevelAids allOn{1, 1, 1, 1, 1, 1, 1};
    for (std::size_t level = 0; level < AidLevelCount; ++level)
        EXPECT_EQ(doc.DrivingAids[level], allOn) << "Level" << level + 1;

    // The lists of a team section: every item empty.
    for (std::size_t t = 0; t < TeamCount; ++t) {
        const std::string team = "Team" + std::to_string(t + 1);
        EXPECT_EQ(doc.TeamNames[t].Text(), "") << team;
        EXPECT_EQ(doc.EngineNames[t].Text(), "") << team;
        EXPECT_EQ(doc.HighNose[t], 1) << team;
        EXPECT_EQ(doc.CarBitmaps[t].Length(), 0) << team;
        EXPECT_EQ(doc.CockpitColors[t], (CockpitColorSet{0, 0, 0})) << team;
        EXPECT_EQ(doc.PitCrewColors[t], (std::array<std::uint8_t, PitCrewPartCount>{})) << team;
        // A shown power of 0 is stored as 65536 - 32719.
        EXPECT_EQ(doc.TeamQualPower[t], 32817) << team;
        EXPECT_EQ(doc.TeamRacePower[t], 32817) << team;
        EXPECT_EQ(doc.TeamFailureRate[t], 0) << team;
        // Drivers are stored in pairs by team: team index 3 has slots 6 and 7.
        for (const std::size_t d : {2 * t, 2 * t + 1}) {
            EXPECT_EQ(doc.DriverNames[d].Text(), "") << "driver slot " << d;
            EXPECT_EQ(doc.DriverNumbers[d], 0) << "driver slot " << d;
            EXPECT_EQ(doc.DriverSelected[d], 1) << "driver slot " << d;
            EXPECT_EQ(doc.DriverQualGrip[d], 0) << "driver slot " << d;
            EXPECT_EQ(doc.DriverRaceGrip[d], 0) << "driver slot " << d;
            EXPECT_EQ(doc.DriverRandomGrip[d], 0) << "driver slot " << d;
        }
    }
}

TEST(TextSettingsReader, a_number_or_flag_key_that_is_not_a_number_takes_its_read_default) {
    // Builds a file with a single key whose value is "x", for example "[Race]" with "Race
    // length=x", which must read as 20. Patterned fields underneath reveal a reader that skips the
    // bad value instead of replacing it.
    const auto readOne = [](const char* section, const std::string& key) {
        SettingsDocument doc = testing::PatternedDocument();
        ReadTextSettings(std::string("[") + section + "]\r\n" + key + "=x\r\n", doc);
        return doc;
    };
    for (const SingleKeyDefault& key : SingleKeyDefaults) {
        // Being no number does not mean "on" for a flag key: "Decide at race start" falls back to
        // 0 and "Automatic" to 1.
        EXPECT_EQ(key.Field(readOne(key.Section, key.Key)), key.Expected)
            << key.Section << " / " << key.Key;
    }
    for (const NumberedKeyDefault& key : NumberedKeyDefaults()) {
        EXPECT_EQ(key.Field(readOne(key.Section, key.Key), key.Index), key.Expected)
            << key.Section << " / " << key.Key;
    }
}

TEST(TextSettingsReader, splits_lists_and_repeats_the_last_item) {
    struct Case {
        const char* Value;
        CockpitColorSet Expected;
    };
    // The last item fills the missing places, so "5" gives 5, 5, 5, and a fourth item is dropped.
    // An empty or non-numeric item inside the list is 0 and is not filled from its neighbour.
    // Numbers keep their low eight bits: 300 - 256 = 44, and -3 gives 253.
    const Case cases[] = {
        {"5", {5, 5, 5}},    {"5,6", {5, 6, 6}},         {"1,2,3,4", {1, 2, 3}},    {"", {0, 0, 0}},
        {"7,,9", {7, 0, 9}}, {"x,300,-3", {0, 44, 253}}, {" 8 , 9,10", {8, 9, 10}},
    };
    for (const Case& c : cases) {
        // Uses the second team, so the result belongs at index 1.
        const auto doc =
            ReadOverDefaults(std::string("[Team2]\r\nCockpit colors=") + c.Value + "\r\n");
        EXPECT_EQ(doc.CockpitColors[1], c.Expected) << c.Value;
    }
}

TEST(TextSettingsReader, accepts_only_decimal_numbers_within_thirty_two_bits) {
    struct Case {
        const char* Value;
        int Expected;  // Track; 11 is the read default for a non-number
    };
    // A leading zero does not mean octal, so "010" is 10. Values within 32 bits are accepted and
    // then cut to the byte field: 2147483647 leaves 255, -2147483648 leaves 0 and -3 leaves 253.
    // One more than the largest value is no number and gives the default 11.
    const Case cases[] = {
        {"010", 10},        {"+7", 7},   {"-3", 253}, {" 42 ", 42},        {"0x10", 11},
        {"$10", 11},        {"1e3", 11}, {"5a", 11},  {"1.5", 11},         {"", 11},
        {"+", 11},          {"-", 11},   {"+-3", 11}, {"2147483647", 255}, {"2147483648", 11},
        {"-2147483648", 0}, {"1 2", 11},
    };
    for (const Case& c : cases) {
        const auto doc = ReadOverDefaults(std::string("[Quick race]\r\nTrack=") + c.Value + "\r\n");
        EXPECT_EQ(doc.QuickRaceTrack, c.Expected) << '"' << c.Value << '"';
    }
}

TEST(TextSettingsReader, tells_flag_items_and_flag_keys_apart) {
    struct Case {
        const char* Item;
        int Selected;   // flag item of "1st Driver"
        int Automatic;  // flag key "Automatic"
    };
    // A flag item is off only when its text is exactly "0", so "00" and "-0" are on. A flag key is
    // parsed as a number first, which makes both of them 0 and off. Empty and "x" are 1 on both
    // sides for different reasons: the item is not "0", and the key falls back to its default of
    // 1.
    const Case cases[] = {
        {"0", 0, 0}, {"1", 1, 1}, {"00", 1, 0}, {"-0", 1, 0}, {"", 1, 1}, {"2", 1, 1}, {"x", 1, 1},
    };
    for (const Case& c : cases) {
        const auto doc = ReadOverDefaults(std::string("[Team1]\r\n1st Driver=Ayrton,2,") + c.Item +
                                          "\r\n[Pitstop]\r\nAutomatic=" + c.Item + "\r\n");
        EXPECT_EQ(doc.DriverSelected[0], c.Selected) << '"' << c.Item << '"';
        EXPECT_EQ(doc.PitAutomatic, c.Automatic) << '"' << c.Item << '"';
    }
}

TEST(TextSettingsReader, converts_power_speed_limit_and_car_realism) {
    // Also covers lower-case section names, upper-case keys and plain LF line ends, all of which
    // the reader accepts.
    const auto doc = ReadOverDefaults(
        "[team1]\nTeam performance=0,32719,70000\n"
        "[Aditional options]\nSpeed limit=0\n"
        "[Car realism]\nPuncture=1\nOIL OR WATER LEAKS=1\nElectrical problem=3\nLoose wheel=0\n");
    EXPECT_EQ(doc.TeamQualPower[0], 32817);
    // A shown 32719 plus 32817 makes 65536, which wraps to 0 in sixteen bits.
    EXPECT_EQ(doc.TeamRacePower[0], 0);
    EXPECT_EQ(doc.TeamFailureRate[0], 70000 - 65536);
    // A limit of 0 mph is stored as 392, not as 0.
    EXPECT_EQ(doc.SpeedLimit, 392);
    // 3 << 7 keeps its low eight bits.
    EXPECT_EQ(doc.CarRealism, Puncture | OilOrWaterLeaks | ElectricalProblem);
}

TEST(TextSettingsReader, cuts_texts_to_their_fields_and_keeps_the_bytes_after_the_terminator) {
    // Longer than the name fields of 12 and 23 characters; written twice it makes 60 for the dial
    // number, which holds 39.
    const std::string longName(30, 'n');
    const auto doc = ReadOverDefaults(
        "[General]\r\nDescription=abc\r\nHelmets=" + std::string(100, 'h') +
        "\r\n[Team1]\r\nName=" + longName + "," + longName + ",1\r\n1st Driver=" + longName +
        ",1\r\n[Link]\r\nDial number=" + longName + longName + "\r\n");
    EXPECT_EQ(doc.Description.Text(), "abc");
    // The default "[no description]" lies underneath. "abc" and its terminator replace bytes 0 to
    // 3, so bytes 4 to 15 must still hold the old tail.
    EXPECT_EQ(std::string(doc.Description.Bytes.begin() + 4, doc.Description.Bytes.begin() + 16),
              "description]");
    EXPECT_EQ(doc.HelmetsBitmap.Text(), std::string(79, 'h'));
    EXPECT_EQ(doc.TeamNames[0].Text(), std::string(12, 'n'));
    EXPECT_EQ(doc.EngineNames[0].Text(), std::string(12, 'n'));
    EXPECT_EQ(doc.DriverNames[0].Text(), std::string(23, 'n'));
    EXPECT_EQ(doc.DialNumber.Text(), std::string(39, 'n'));
}

TEST(TextSettingsReader, shifts_the_list_when_a_name_holds_a_comma) {
    const auto doc = ReadOverDefaults("[Team1]\r\n1st Driver=Hill, Damon,0,1,30000,30000,1000\r\n");
    // Items: "Hill", " Damon", "0", "1", "30000", "30000".
    EXPECT_EQ(doc.DriverNames[0].Text(), "Hill");
    // The second half of the name lands in the number's place and, being no number, gives 0. From
    // there each item serves the field after its own: the intended number 0 clears the selected
    // flag and the intended flag 1 becomes the qualifying grip. The seventh item, 1000, is
    // dropped.
    EXPECT_EQ(doc.DriverNumbers[0], 0);
    EXPECT_EQ(doc.DriverSelected[0], 0);
    EXPECT_EQ(doc.DriverQualGrip[0], 1);
    EXPECT_EQ(doc.DriverRaceGrip[0], 30000);
    EXPECT_EQ(doc.DriverRandomGrip[0], 30000);
}

TEST(TextSettingsReader, reads_a_missing_file_as_one_without_keys) {
    testing::TempFolder folder;
    SettingsDocument fromFile = testing::PatternedDocument();
    // Nothing is written to the folder beforehand, yet the call reports success.
    ASSERT_TRUE(ReadTextSettingsFile(folder.File("missing.kvt"), fromFile));
    // Both documents start from the same pattern, so the bytes behind the text terminators match
    // as well and whole documents can be compared.
    SettingsDocument fromEmpty = testing::PatternedDocument();
    ReadTextSettings("", fromEmpty);
    EXPECT_EQ(fromFile, fromEmpty);
}

}  // namespace
}  // namespace kelvo::formats
