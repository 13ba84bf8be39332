// SPDX-License-Identifier: GPL-3.0-or-later
// kelvoexp run in-process against a game folder made on disk: a sparse
// GP2.EXE, a valid F1GSTATE.SAV and a GAMEJAMS folder, all in upper case as
// DOS installs copied to Linux carry them. Texture conversions go to a
// stand-in interpreter that logs its folder and arguments.

#include "exporter/exporter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "document/settings_document.h"
#include "formats/binary_settings_file.h"
#include "game/export_journal.h"
#include "tests/support/reachable_path.h"

namespace {

namespace fs = std::filesystem;
using kelvo::SettingsDocument;
using kelvo::exporter::ExporterEnvironment;
using kelvo::exporter::RunExporter;
using Bytes = std::vector<std::uint8_t>;

// The last four bytes of this size are the checksum trailer, so 15942 bytes are covered by it.
constexpr std::size_t OptionsFileSize = 15946;
constexpr std::size_t OldLayoutSize = 24577;

// Shift is the distance by which some tables of a version lie behind their place in the US
// executable. It is zero for the UK version, whose name alone is moved.
struct VersionFixture {
    std::string NameBytes;  // code page 437, as the executable holds it
    std::uint32_t NameOffset;
    std::uint32_t Shift;
    std::string ShownName;  // UTF-8
};

const VersionFixture UsEnglish{"US English Version 1.0b", 0x568B3D, 0, "US English Version 1.0b"};
const VersionFixture German{"Deutsche Ausgabe 1.0b", 0x56962F, 0x70, "Deutsche Ausgabe 1.0b"};
// The hexadecimal escapes end by themselves here, as neither "n" nor "o" is a hexadecimal digit.
// The one letter that takes a single byte in code page 437 takes two in UTF-8, so the two names
// differ in length.
const VersionFixture Spanish{"Versi\xA2n en espa\xA4ol 1.0b", 0x5699C1, 0x54,
                             "Versi\xC3\xB3n en espa\xC3\xB1ol 1.0b"};
// The UK name lies one byte after the US one, so a UK executable must not be
// taken for a US one.
const VersionFixture UkEnglish{"UK English Version 1.0b", 0x568B3E, 0, "UK English Version 1.0b"};
const VersionFixture Italian{"Versione Italiana 1.0b", 0x56955A, 0x34, "Versione Italiana 1.0b"};
const VersionFixture Dutch{"Nederlandse versie 1.0b", 0x56928D, 0x30, "Nederlandse versie 1.0b"};
// The string is split after the escape because the "a" that follows is a hexadecimal digit and
// would otherwise be read as part of the number.
const VersionFixture French{
    "Version fran\x87"
    "aise 1.0b",
    0x5697ED, 0x30,
    "Version fran\xC3\xA7"
    "aise 1.0b"};

constexpr std::uint32_t SpeedLimitOffset = 0x138844;
constexpr std::uint32_t RaceLapsOffset = 0x1DC868;  // plus the version's shift
constexpr std::uint32_t LowNoseOffset = 0x12E5B3;   // 02 = low nose, 4 bytes per team
constexpr std::uint32_t HighNoseOffset = 0x12E5E8;  // 00 = low nose, 4 bytes per team
// The old settings layout holds the team names at this same offset, so OldLayoutImage uses it as
// well.
constexpr std::size_t OptionsTeamNamesOffset = 15422;

// Written independently of the core so that a wrong range or word order in
// either shows up here.
struct Trailer {
    std::uint16_t Sum = 0;
    std::uint16_t Rotate = 0;
};

// Both words run over everything but the last four bytes. For "abc" the sum is 97 + 98 + 99 = 294,
// or 0x0126. The other word is turned left by three bits before each addition: 0x61, then 0x308 +
// 0x62 = 0x36A, then 0x1B50 + 0x63 = 0x1BB3.
Trailer ComputeTrailer(const Bytes& bytes) {
    Trailer t;
    // Written as i + 4 < size, because size - 4 would wrap round to a huge number for fewer than
    // four bytes.
    for (std::size_t i = 0; i + 4 < bytes.size(); ++i) {
        t.Sum = static_cast<std::uint16_t>(t.Sum + bytes[i]);
        // The shifts are done in int, so the bits pushed out at the top are still there until the
        // cast cuts the result to 16 bits; they come back at the bottom through the shift by 13.
        t.Rotate = static_cast<std::uint16_t>(((t.Rotate << 3) | (t.Rotate >> 13)) + bytes[i]);
    }
    return t;
}

// Stores both words with the low byte first, the sum before the rotated word. It has to be called
// again after any change to the bytes before the trailer, and it needs at least four bytes.
void StoreTrailer(Bytes& bytes) {
    const Trailer t = ComputeTrailer(bytes);
    const std::size_t at = bytes.size() - 4;
    bytes[at] = static_cast<std::uint8_t>(t.Sum);
    bytes[at + 1] = static_cast<std::uint8_t>(t.Sum >> 8);
    bytes[at + 2] = static_cast<std::uint8_t>(t.Rotate);
    bytes[at + 3] = static_cast<std::uint8_t>(t.Rotate >> 8);
}

bool TrailerIsValid(const Bytes& bytes) {
    const Trailer t = ComputeTrailer(bytes);
    const std::size_t at = bytes.size() - 4;
    return bytes[at] == (t.Sum & 0xFF) && bytes[at + 1] == (t.Sum >> 8) &&
           bytes[at + 2] == (t.Rotate & 0xFF) && bytes[at + 3] == (t.Rotate >> 8);
}

TEST(ExporterTestTrailer, the_test_checksum_matches_the_worked_example) {
    Bytes abc{'a', 'b', 'c', 0, 0, 0, 0};
    StoreTrailer(abc);
    // 0x0126 is stored as 26 01 and 0x1BB3 as B3 1B.
    EXPECT_EQ(abc, (Bytes{'a', 'b', 'c', 0x26, 0x01, 0xB3, 0x1B}));
}

// fs::file_size throws for a missing file, so tests that may have moved a file ask fs::exists
// first. Reading exactly the size of the file does not reach for the byte after it, so the stream
// stays good.
Bytes ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    Bytes bytes(static_cast<std::size_t>(fs::file_size(path)));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    EXPECT_TRUE(in.good()) << path;
    return bytes;
}

// Truncates first, so a shorter content leaves nothing of the old one behind. The assertion
// returns from this helper only, and the calling test goes on.
void WriteAll(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

// Opening for both reading and writing keeps the existing content and needs the file to exist, so
// a few bytes can be changed deep inside the sparse executable.
void WriteAt(const fs::path& path, std::uint64_t offset, const Bytes& bytes) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(offset));
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(file.good()) << path;
}

// The buffer starts as zeros, so bytes beyond the end of the file come back as zeros.
Bytes ReadAt(const fs::path& path, std::uint64_t offset, std::size_t count) {
    std::ifstream file(path, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(offset));
    Bytes bytes(count);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    return bytes;
}

Bytes AsBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Each line gets its line end, the last one too, so an empty string stands for a blank line of
// output.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// One run of the stand-in interpreter: its current folder, then its arguments.
struct Invocation {
    std::string Folder;
    std::vector<std::string> Arguments;
    // The comparison and the stream operator let EXPECT_EQ compare whole lists of runs and print
    // them in readable form when they differ.
    friend bool operator==(const Invocation&, const Invocation&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Invocation& run) {
        out << "in " << run.Folder << ":";
        for (const auto& a : run.Arguments) out << " [" << a << "]";
        return out;
    }
};

// Builds the run that is expected for one texture. The folder is compared as text with what "pwd
// -P" gave, so it must be free of symbolic links.
Invocation Conversion(const fs::path& folder, const std::string& bitmap, const std::string& jam) {
    return Invocation{folder.string(), {"/c", "gp2jam.exe", "-b" + bitmap, "-j" + jam, "/y"}};
}

struct RunResult {
    // Starts at -1 so that a result nobody filled in cannot pass for a run that ended with zero.
    int ExitCode = -1;
    std::string Output;
};

class ExporterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the name it chose over the six X characters, so it needs a string it may
        // change, and the pattern holds the real path afterwards.
        std::string pattern = (fs::temp_directory_path() / "kelvoexp-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        // Resolves links in the temporary path, because the interpreter logs its folder with links
        // resolved and the tests compare paths as text.
        root_ = fs::canonical(pattern);
        start_ = root_ / "start";
        game_ = root_ / "game";
        gamejams_ = game_ / "GAMEJAMS";
        fs::create_directories(start_);
        fs::create_directories(gamejams_);
        // Must be taken before the change of folder below; TearDown returns to it.
        previousFolder_ = fs::current_path();
        fs::current_path(start_);

        MakeExecutable(UsEnglish);
        Bytes options(OptionsFileSize);
        // Fills the file with a running pattern, 3, 10, 17 and so on modulo 256, so that values
        // written by the exporter stand out and untouched bytes can be recognised.
        for (std::size_t i = 0; i < options.size(); ++i)
            options[i] = static_cast<std::uint8_t>(i * 7 + 3);
        StoreTrailer(options);
        WriteAll(OptionsPath(), options);

        comspec_ = root_ / "comspec.sh";
        log_ = root_ / "runs.log";
        // Each start appends one line, its physical folder and then its arguments, parted by "|".
        // A folder or argument that contains this sign would be split by Conversions.
        std::ofstream script(comspec_);
        script << "#!/bin/sh\n"
               << "{ printf '%s' \"$(pwd -P)\"; printf '|%s' \"$@\"; printf '\\n'; } >> '"
               << log_.string() << "'\n";
        // Closed before any run, so that the text is on disk; Linux also refuses to execute a file
        // that is still open for writing.
        script.close();
        fs::permissions(comspec_, fs::perms::owner_all);
    }

    void TearDown() override {
        // The process must leave the folder before it is deleted, or the next SetUp would ask for
        // a current folder that no longer exists.
        fs::current_path(previousFolder_);
        std::error_code ignored;
        // A test that stops halfway can leave entries without permissions. They are given back to
        // the owner first so that the removal can enter every folder.
        for (const auto& entry : fs::recursive_directory_iterator(root_, ignored)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::remove_all(root_, ignored);
    }

public:
    // Both paths are worked out from game_ at each call, so they follow a test that renames the
    // game folder. They are public because the functions in the case tables are not members of the
    // fixture.
    fs::path ExecutablePath() const { return game_ / "GP2.EXE"; }
    fs::path OptionsPath() const { return game_ / "F1GSTATE.SAV"; }
    std::string Game() const { return game_.string(); }

    // Sparse: just past the version name, with every nosecone set high so
    // that writing low nosecones shows.
    void MakeExecutable(const VersionFixture& version) {
        const fs::path path = ExecutablePath();
        // Emptying the file first removes the name and values of any earlier version; growing it
        // again leaves zeros everywhere but where something is written below.
        WriteAll(path, {});
        fs::resize_file(path, version.NameOffset + 64);
        WriteAt(path, version.NameOffset, AsBytes(version.NameBytes));
        for (std::uint32_t team = 0; team < kelvo::TeamCount; ++team) {
            WriteAt(path, LowNoseOffset + 4 * team, {0x00});
            WriteAt(path, HighNoseOffset + 4 * team, {0x01});
        }
    }

    // Written through the core writer, so it is a real current-layout image.
    std::string WriteSettings(const std::string& name, const SettingsDocument& doc) const {
        // Gives the name back so that the call can stand directly in a parameter list. The name is
        // relative to the start folder, which is the current folder during a run.
        WriteAll(start_ / name, kelvo::formats::WriteCurrentLayout(doc));
        return name;
    }

    // For the exporter the bitmap only has to exist, as the interpreter of these tests does not
    // read it. Folders missing on the way are created.
    void Touch(const fs::path& path) const {
        fs::create_directories(path.parent_path());
        WriteAll(path, AsBytes("BM"));
    }

    RunResult Run(const std::vector<std::string>& parameters) const {
        return RunWith(parameters, ExporterEnvironment{comspec_.string()});
    }

    RunResult RunWith(const std::vector<std::string>& parameters,
                      const ExporterEnvironment& environment) const {
        std::ostringstream out;
        RunResult result;
        // The exporter runs inside the test process and writes its lines to the stream. Output of
        // the programs it starts does not go there; the tests read those runs from the log.
        result.ExitCode = RunExporter(parameters, out, environment);
        result.Output = out.str();
        // Every run must leave the process where it started.
        EXPECT_EQ(fs::current_path(), start_);
        return result;
    }

    // A line such as "/t/game/GAMEJAMS|/c|gp2jam.exe|-bcar1.bmp|-jwilliams.jam|/y" becomes a
    // folder and five arguments. If nothing ran there is no log, and the list is empty.
    std::vector<Invocation> Conversions() const {
        std::vector<Invocation> runs;
        std::ifstream in(log_);
        std::string line;
        while (std::getline(in, line)) {
            Invocation run;
            std::stringstream fields(line);
            std::string field;
            std::getline(fields, run.Folder, '|');
            while (std::getline(fields, field, '|')) run.Arguments.push_back(field);
            runs.push_back(run);
        }
        return runs;
    }

    const fs::path& Start() const { return start_; }
    const fs::path& Gamejams() const { return gamejams_; }

protected:
    fs::path root_, start_, game_, gamejams_, previousFolder_, comspec_, log_;
};

// The values are picked to be seen in the game files: 16592 is 0x40D0 and appears as D0 40, and
// the laps count up from 40, so a table written at a wrong place or in a wrong order shows.
SettingsDocument SampleDocument() {
    SettingsDocument doc{};
    doc.TeamNames[0].SetText("Kelvo Racing");
    doc.SpeedLimit = 16592;
    for (std::size_t race = 0; race < kelvo::RaceCount; ++race)
        doc.RaceLaps[race] = static_cast<std::uint8_t>(40 + race);
    doc.HighNose.fill(1);
    return doc;
}

// The program's own checksum against the worked example. An all-zero
// document writes only zeros into F1GSTATE.SAV, and zeros before the letters
// add nothing to either word, so a file that holds nothing but "abc" before
// its trailer must end in the example's 26 01 B3 1B, whatever it ended in.
TEST_F(ExporterTest, an_export_ends_the_options_file_in_the_checksum_of_the_worked_example) {
    Bytes options(OptionsFileSize, 0);
    const std::size_t trailerAt = OptionsFileSize - 4;
    std::copy_n("abc", 3, options.begin() + static_cast<std::ptrdiff_t>(trailerAt - 3));
    // The old trailer is set to FF bytes, which differ from the right checksum, so the test cannot
    // pass with a trailer that was left alone.
    std::fill(options.begin() + static_cast<std::ptrdiff_t>(trailerAt), options.end(), 0xFF);
    WriteAll(OptionsPath(), options);

    const RunResult result = Run({WriteSettings("zero.kvd", SettingsDocument{}), Game(), "/NoExe",
                                  "/NoCarJam", "/NoOtherJam"});
    EXPECT_EQ(result.ExitCode, 0);
    // Starts from the file as it was, so the comparison also shows that nothing but the four
    // trailer bytes changed.
    Bytes expected = options;
    std::copy_n(Bytes{0x26, 0x01, 0xB3, 0x1B}.begin(), 4,
                expected.begin() + static_cast<std::ptrdiff_t>(trailerAt));
    EXPECT_EQ(ReadAll(OptionsPath()), expected) << result.Output;
}

// Failures name the case instead of dumping its bytes.
template <class Case>
void PrintCase(const Case& c, std::ostream* out) {
    *out << c.Name;
}

// GoogleTest takes the name into the test name, so the names within one table must be unique and
// made of letters, digits and underscores.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.Name;
}

// --- usage -----------------------------------------------------------------

const std::string UsageText = Lines({
    "Kelvoexp v2.12 - Kelvo exporter for DOS",
    "",
    "Usage: kelvoexp <*.kvd> <gp2 path> [/NoSav] [/NoExe] [/NoCarJam] [/NoOtherJam]",
    "",
    "    /NoSav  don't update f1gstate.sav",
    "    /NoExe  don't update gp2.exe",
    "    /NoCarJam  don't run gp2jam for cars and helmets jam files",
    "    /NoOtherJam  don't run gp2jam for other jam files",
    "",
    "Examples: kelvoexp 1996.kvd e:\\gp2",
    "          kelvoexp 1997.kvd e:\\gp2 /nojam /noexe",
    "",
});

TEST_F(ExporterTest,
       a_missing_or_empty_first_parameter_prints_the_twelve_usage_lines_and_ends_with_zero) {
    const Bytes options = ReadAll(OptionsPath());
    // Covers no parameter at all, an empty one, and an empty one followed by a game folder; the
    // last shows that a second parameter does not rescue an empty first.
    for (const auto& parameters : std::vector<std::vector<std::string>>{{}, {""}, {"", Game()}}) {
        const RunResult result = Run(parameters);
        EXPECT_EQ(result.ExitCode, 0);
        EXPECT_EQ(result.Output, UsageText) << parameters.size() << " parameters";
    }
    EXPECT_EQ(ReadAll(OptionsPath()), options);
    EXPECT_TRUE(Conversions().empty());
}

// --- checks before anything is written -------------------------------------

struct EarlyEndCase {
    // Prepare runs inside the test, after SetUp, so it may write, move or spoil files of the
    // fixture before it hands back the command line. Expected is the whole output, not a part of
    // it.
    std::string Name;
    std::function<std::vector<std::string>(ExporterTest&)> Prepare;  // returns the parameters
    std::string Expected;
};
void PrintTo(const EarlyEndCase& c, std::ostream* out) { PrintCase(c, out); }

class ExporterEarlyEndTest : public ExporterTest,
                             public ::testing::WithParamInterface<EarlyEndCase> {};

// For cases that get past the version check. Cases whose expected text lacks the version line end
// before the exporter prints it.
std::string WithVersion(const std::string& line) {
    return Lines({"Version: US English Version 1.0b", line});
}

// Stores a path as a length byte followed by its characters, without a closing zero. Slots lie 80
// bytes apart, so a path has room for 79 characters. The trailer has to be stored again
// afterwards.
void PutPath(Bytes& image, std::size_t offset, const std::string& path) {
    image[offset] = static_cast<std::uint8_t>(path.size());
    std::copy(path.begin(), path.end(), image.begin() + static_cast<std::ptrdiff_t>(offset) + 1);
}

// The bitmap paths follow directly on the 15946 bytes laid out like the options file. Fourteen car
// slots of 80 bytes lead to 15946 + 1120 = 17066 for the helmets, and one more slot to 17146 for
// the extra paths.
constexpr std::size_t OldLayoutCarBitmapsOffset = 15946;
constexpr std::size_t OldLayoutHelmetsBitmapOffset = 17066;
constexpr std::size_t OldLayoutExtraPathsOffset = 17146;

// The image is valid as returned, all zeros but for one team name and the trailer. Whoever adds a
// path must call StoreTrailer again.
Bytes OldLayoutImage() {
    Bytes image(OldLayoutSize);
    const std::string team = "Old Team";
    std::copy(team.begin(), team.end(), image.begin() + OptionsTeamNamesOffset);
    StoreTrailer(image);
    return image;
}

// The bitmap makes a run that goes too far visible: it would either start a conversion or add a
// line about a missing file.
SettingsDocument DocumentWithCarBitmap() {
    SettingsDocument doc = SampleDocument();
    doc.CarBitmaps[0].SetText("car1.bmp");
    return doc;
}

const EarlyEndCase EarlyEndCases[] = {
    {"settings_file_missing",
     [](ExporterTest& test) {
         return std::vector<std::string>{"nothere.kvd", test.Game()};
     },
     Lines({"nothere.kvd not found!"})},
    {"settings_path_is_a_folder",
     [](ExporterTest& test) {
         // A folder of the right name exists, so the check has to ask for a file and not merely
         // for an entry.
         fs::create_directory(test.Start() / "folder.kvd");
         return std::vector<std::string>{"folder.kvd", test.Game()};
     },
     Lines({"folder.kvd not found!"})},
    {"executable_missing",
     [](ExporterTest& test) {
         const std::string name = test.WriteSettings("season.kvd", DocumentWithCarBitmap());
         fs::rename(test.ExecutablePath(), test.Start() / "moved.exe");
         return std::vector<std::string>{name, test.Game()};
     },
     Lines({"gp2.exe not found!"})},
    {"options_file_missing_even_with_NoSav",
     [](ExporterTest& test) {
         const std::string name = test.WriteSettings("season.kvd", DocumentWithCarBitmap());
         fs::rename(test.OptionsPath(), test.Start() / "moved.sav");
         // The option turns off writing the file, yet the file must still be there for the run to
         // go on.
         return std::vector<std::string>{name, test.Game(), "/NoSav"};
     },
     Lines({"f1gstate.sav not found!"})},
    {"unknown_game_version",
     [](ExporterTest& test) {
         const std::string name = test.WriteSettings("season.kvd", DocumentWithCarBitmap());
         // Only the last letter differs from the US name, and the length is the same, so the whole
         // name has to be compared.
         WriteAt(test.ExecutablePath(), UsEnglish.NameOffset, AsBytes("US English Version 1.0a"));
         return std::vector<std::string>{name, test.Game()};
     },
     Lines({"Not supported GP2 version"})},
    {"text_settings_file",
     [](ExporterTest& test) {
         WriteAll(test.Start() / "season.kvt", AsBytes("[Names]\r\nTeam1=Williams\r\n"));
         return std::vector<std::string>{"season.kvt", test.Game()};
     },
     WithVersion("Error in season.kvt!")},
    {"current_layout_size_with_a_wrong_signature",
     [](ExporterTest& test) {
         Bytes image = kelvo::formats::WriteCurrentLayout(DocumentWithCarBitmap());
         // Changes one character of the signature and keeps the size, so the size alone must not
         // be enough to accept the file.
         image[4] = '3';
         WriteAll(test.Start() / "season.kvd", image);
         return std::vector<std::string>{"season.kvd", test.Game()};
     },
     WithVersion("Error in season.kvd!")},
    {"current_layout_one_byte_too_long",
     [](ExporterTest& test) {
         Bytes image = kelvo::formats::WriteCurrentLayout(DocumentWithCarBitmap());
         // The signature is intact here and the size is one too many, the counterpart of the case
         // before.
         image.push_back(0);
         WriteAll(test.Start() / "season.kvd", image);
         return std::vector<std::string>{"season.kvd", test.Game()};
     },
     WithVersion("Error in season.kvd!")},
    {"old_layout_with_one_trailer_byte_changed",
     [](ExporterTest& test) {
         Bytes image = OldLayoutImage();
         PutPath(image, OldLayoutCarBitmapsOffset, "car1.bmp");
         StoreTrailer(image);
         // Flips one bit in the last byte of the trailer, after it was stored, while the covered
         // bytes stay as they were.
         image[OldLayoutSize - 1] ^= 0x01;
         WriteAll(test.Start() / "old.kvd", image);
         // With the bitmap in place a file wrongly accepted would lead to a conversion, which the
         // test would see. The line expected for a wrong checksum has no exclamation mark, unlike
         // that for a wrong layout.
         test.Touch(test.Gamejams() / "car1.bmp");
         return std::vector<std::string>{"old.kvd", test.Game()};
     },
     WithVersion("Error in old.kvd")},
    {"old_layout_with_one_covered_byte_changed",
     [](ExporterTest& test) {
         Bytes image = OldLayoutImage();
         PutPath(image, OldLayoutCarBitmapsOffset, "car1.bmp");
         StoreTrailer(image);
         // 24577 - 5 is the last byte the checksum covers; the next one already belongs to the
         // trailer. A sum that stops one byte short would miss this change.
         image[OldLayoutSize - 5] ^= 0x01;
         WriteAll(test.Start() / "old.kvd", image);
         test.Touch(test.Gamejams() / "car1.bmp");
         return std::vector<std::string>{"old.kvd", test.Game()};
     },
     WithVersion("Error in old.kvd")},
};

TEST_P(ExporterEarlyEndTest, ends_with_its_line_before_any_game_file_changes) {
    // Prepare has to come first, because it may move or alter the game files; the copies taken
    // next are then the state the run must leave alone.
    std::vector<std::string> parameters = GetParam().Prepare(*this);
    const Bytes executableBefore =
        fs::exists(ExecutablePath()) ? ReadAll(ExecutablePath()) : Bytes{};
    const Bytes optionsBefore = fs::exists(OptionsPath()) ? ReadAll(OptionsPath()) : Bytes{};

    const RunResult result = Run(parameters);

    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Output, GetParam().Expected);
    // Some cases move the file away, and reading it would then throw.
    if (fs::exists(ExecutablePath())) {
        EXPECT_EQ(ReadAll(ExecutablePath()), executableBefore);
    }
    if (fs::exists(OptionsPath())) {
        EXPECT_EQ(ReadAll(OptionsPath()), optionsBefore);
    }
    EXPECT_TRUE(Conversions().empty());
}

INSTANTIATE_TEST_SUITE_P(Checks, ExporterEarlyEndTest, ::testing::ValuesIn(EarlyEndCases),
                         CaseName<EarlyEndCase>);

// Files that exist but may not be read: the version check and the settings
// file check still end the run before anything is written.
struct UnreadableCase {
    std::string Name;
    std::function<fs::path(const ExporterTest&)> File;
    std::string Expected;
};
void PrintTo(const UnreadableCase& c, std::ostream* out) { PrintCase(c, out); }

class ExporterUnreadableTest : public ExporterTest,
                               public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(ExporterUnreadableTest, an_unreadable_file_ends_the_run_with_its_line) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root ignores permission bits, so an unreadable file cannot be made";
    WriteSettings("season.kvd", DocumentWithCarBitmap());
    Touch(gamejams_ / "car1.bmp");
    // The contents are read while the files may still be read; the permissions are taken away only
    // after that.
    const Bytes executableBefore = ReadAll(ExecutablePath());
    const Bytes optionsBefore = ReadAll(OptionsPath());
    const fs::path unreadable = GetParam().File(*this);
    fs::permissions(unreadable, fs::perms::none);

    const RunResult result = Run({"season.kvd", Game()});

    // Permissions are given back before the comparison, as ReadAll could not open the file
    // otherwise.
    fs::permissions(unreadable, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Output, GetParam().Expected);
    EXPECT_EQ(ReadAll(ExecutablePath()), executableBefore);
    EXPECT_EQ(ReadAll(OptionsPath()), optionsBefore);
    EXPECT_TRUE(Conversions().empty());
}

// An executable that cannot be read gives the line for an unknown version and not the one for a
// missing file, so its existence is checked apart from its content. The settings file is reached
// only after the version line has been printed.
INSTANTIATE_TEST_SUITE_P(Unreadable, ExporterUnreadableTest,
                         ::testing::Values(UnreadableCase{"executable",
                                                          [](const ExporterTest& test) {
                                                              return test.ExecutablePath();
                                                          },
                                                          Lines({"Not supported GP2 version"})},
                                           UnreadableCase{"settings_file",
                                                          [](const ExporterTest& test) {
                                                              return test.Start() / "season.kvd";
                                                          },
                                                          WithVersion("Error in season.kvd!")}),
                         CaseName<UnreadableCase>);

// --- a full run and the options ---------------------------------------------

TEST_F(ExporterTest,
       a_current_layout_file_named_bin_updates_both_game_files_and_runs_both_texture_steps) {
    SettingsDocument doc = SampleDocument();
    doc.CarBitmaps[0].SetText("car1.bmp");
    doc.AdditionalJamBitmaps[0].SetText("tarmac.bmp");
    Touch(gamejams_ / "car1.bmp");
    Touch(gamejams_ / "tarmac.bmp");
    // The content is the current layout under another extension, so the run shows that the name
    // does not decide how a settings file is read.
    const std::string name = WriteSettings("season.bin", doc);
    const Bytes optionsBefore = ReadAll(OptionsPath());

    const RunResult result = Run({name, Game()});

    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Output, Lines({"Version: US English Version 1.0b", "f1gstate.sav updated.",
                                    "gp2.exe updated."}));
    const Bytes options = ReadAll(OptionsPath());
    ASSERT_EQ(options.size(), OptionsFileSize);
    EXPECT_NE(options, optionsBefore);
    EXPECT_TRUE(TrailerIsValid(options));
    // Thirteen bytes are the twelve letters of the name and its closing zero, which must overwrite
    // the pattern put there by SetUp.
    EXPECT_EQ(Bytes(options.begin() + OptionsTeamNamesOffset,
                    options.begin() + OptionsTeamNamesOffset + 13),
              AsBytes(std::string("Kelvo Racing") + '\0'));
    // 16592 is 0x40D0, stored with the low byte first.
    EXPECT_EQ(ReadAt(ExecutablePath(), SpeedLimitOffset, 2), (Bytes{0xD0, 0x40}));
    EXPECT_EQ(ReadAt(ExecutablePath(), LowNoseOffset, 1),
              Bytes{0x00});  // high nosecone from the document
    // Writing in place must neither cut the executable nor make it longer.
    EXPECT_EQ(fs::file_size(ExecutablePath()), UsEnglish.NameOffset + 64);
    // Car textures are converted before the others, and both steps run in GAMEJAMS.
    EXPECT_EQ(Conversions(),
              (std::vector<Invocation>{Conversion(gamejams_, "car1.bmp", "williams.jam"),
                                       Conversion(gamejams_, "tarmac.bmp", "2tarmac2.jam")}));
}

struct VersionCase {
    std::string Name;
    VersionFixture Version;
};
void PrintTo(const VersionCase& c, std::ostream* out) { PrintCase(c, out); }

class ExporterVersionTest : public ExporterTest,
                            public ::testing::WithParamInterface<VersionCase> {};

TEST_P(ExporterVersionTest, shows_the_version_name_in_utf8_and_writes_at_the_versions_shift) {
    const VersionFixture& version = GetParam().Version;
    // Replaces the US executable made by SetUp, whose name would otherwise still be found.
    MakeExecutable(version);
    const std::string name = WriteSettings("season.kvd", SampleDocument());

    const RunResult result = Run({name, Game(), "/NoSav"});

    EXPECT_EQ(result.Output, Lines({"Version: " + version.ShownName, "gp2.exe updated."}));
    Bytes laps;
    for (std::uint8_t race = 0; race < kelvo::RaceCount; ++race)
        laps.push_back(static_cast<std::uint8_t>(40 + race));
    // For the German version the table is expected at 0x1DC868 + 0x70 = 0x1DC8D8. If the shift
    // were left out, the bytes read here would not count up from 40.
    EXPECT_EQ(ReadAt(ExecutablePath(), RaceLapsOffset + version.Shift, kelvo::RaceCount), laps);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, ExporterVersionTest,
    ::testing::Values(VersionCase{"US", UsEnglish}, VersionCase{"UK", UkEnglish},
                      VersionCase{"German", German}, VersionCase{"Italian", Italian},
                      VersionCase{"Dutch", Dutch}, VersionCase{"Spanish", Spanish},
                      VersionCase{"French", French}),
    CaseName<VersionCase>);

struct OptionCase {
    std::string Name;
    std::vector<std::string> Options;
    // Each flag tells whether its step is expected to take place, not whether an option was given.
    bool OptionsFile, Executable, CarJams, OtherJams;
};
void PrintTo(const OptionCase& c, std::ostream* out) { PrintCase(c, out); }

class ExporterOptionTest : public ExporterTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(ExporterOptionTest, switches_off_exactly_the_steps_its_options_name) {
    const OptionCase& c = GetParam();
    SettingsDocument doc = SampleDocument();
    // The helmets belong to the car step and the texture in slot 52 to the other step, so each of
    // the two texture options can be seen on its own.
    doc.HelmetsBitmap.SetText("helmets.bmp");
    doc.AdditionalJamBitmaps[52].SetText("verge.bmp");
    Touch(gamejams_ / "helmets.bmp");
    Touch(gamejams_ / "verge.bmp");
    std::vector<std::string> parameters{WriteSettings("season.kvd", doc), Game()};
    parameters.insert(parameters.end(), c.Options.begin(), c.Options.end());
    const Bytes optionsBefore = ReadAll(OptionsPath());
    // These bytes lie in the empty part of the sparse file and are zero, which differs from the
    // speed limit of the sample document.
    const Bytes speedLimitBefore = ReadAt(ExecutablePath(), SpeedLimitOffset, 2);

    const RunResult result = Run(parameters);

    std::vector<std::string> lines{"Version: US English Version 1.0b"};
    if (c.OptionsFile) lines.push_back("f1gstate.sav updated.");
    if (c.Executable) lines.push_back("gp2.exe updated.");
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Output, Lines(lines));
    // The comparison works both ways: a file that should have been written must differ, and one
    // that was switched off must be unchanged.
    EXPECT_EQ(ReadAll(OptionsPath()) != optionsBefore, c.OptionsFile);
    EXPECT_EQ(ReadAt(ExecutablePath(), SpeedLimitOffset, 2) != speedLimitBefore, c.Executable);
    std::vector<Invocation> runs;
    if (c.CarJams) runs.push_back(Conversion(gamejams_, "helmets.bmp", "helmets1.jam"));
    if (c.OtherJams) runs.push_back(Conversion(gamejams_, "verge.bmp", "verg280.jam"));
    EXPECT_EQ(Conversions(), runs);
}

// Options are compared as whole words without regard to case, and they are taken from the third to
// the fifth parameter. With four options given, /NoOtherJam is the sixth parameter and has no
// effect, so the other textures are still converted; an unknown word uses up a place all the same.
INSTANTIATE_TEST_SUITE_P(
    Options, ExporterOptionTest,
    ::testing::Values(
        OptionCase{"none", {}, true, true, true, true},
        OptionCase{"NoSav_in_lower_case", {"/nosav"}, false, true, true, true},
        OptionCase{"NoExe_in_upper_case", {"/NOEXE"}, true, false, true, true},
        OptionCase{"NoCarJam_as_documented", {"/NoCarJam"}, true, true, false, true},
        OptionCase{"NoOtherJam_in_mixed_case", {"/nOoThErJaM"}, true, true, true, false},
        OptionCase{"the_usage_examples_nojam_matches_nothing",
                   {"/nojam", "/noexe"},
                   true,
                   false,
                   true,
                   true},
        OptionCase{
            "unknown_words_are_ignored", {"NoSav", "/NoSav:", "-NoExe"}, true, true, true, true},
        OptionCase{"the_sixth_parameter_is_ignored",
                   {"/NoSav", "/NoExe", "/NoCarJam", "/NoOtherJam"},
                   false,
                   false,
                   false,
                   true},
        OptionCase{"options_after_an_ignored_word_count_up_to_the_fifth_parameter",
                   {"/nojam", "/NoCarJam", "/NoOtherJam"},
                   true,
                   true,
                   false,
                   false}),
    CaseName<OptionCase>);

// One location of every group of both game files: the exporter has no
// selection, so a group left out of its writers shows here.
struct GroupLocation {
    // Group names the entry in a failure message, and InExecutable picks which of the two game
    // files Offset counts in.
    std::string Group;
    bool InExecutable;
    std::uint32_t Offset;
    Bytes Expected;
};

TEST_F(ExporterTest, every_group_of_both_game_files_is_written) {
    SettingsDocument doc = SampleDocument();
    doc.AdvancedOptions.MenuDelay = 7;
    doc.CockpitColors[0] = {11, 12, 13};
    for (std::size_t t = 0; t < kelvo::TeamCount; ++t)
        doc.PitlaneOrder[t] = static_cast<std::uint8_t>(100 + t);
    for (std::size_t part = 0; part < doc.PitCrewColors[0].size(); ++part) {
        doc.PitCrewColors[0][part] = static_cast<std::uint8_t>(200 + part);
    }
    // The aids of a driver are packed into one byte, one bit each: entries 0 and 2 give 1 + 4 =
    // 0x05 at the location below.
    doc.DrivingAids[0][0] = 1;
    doc.DrivingAids[0][2] = 1;
    // Two different bytes show the order in the file, where 0x1234 must appear as 34 12.
    doc.TeamRacePower[0] = 0x1234;
    const std::string name = WriteSettings("season.kvd", doc);
    // The offsets are those of the US executable, whose shift is zero. Each expected run of bytes
    // differs from what MakeExecutable and SetUp leave there.
    const std::vector<GroupLocation> locations{
        {"standard options", false, 123, {7}},
        {"names", false, OptionsTeamNamesOffset, AsBytes("Kelvo")},
        {"cockpit colours", false, 14362, {11, 12, 13}},
        {"additional options", true, SpeedLimitOffset, {0xD0, 0x40}},
        {"race laps", true, RaceLapsOffset, {40, 41, 42}},
        {"pit lane order", true, 0x1DD12F, {100, 101, 102}},
        {"pit crew colours", true, 0x1E658C, {200, 201, 202}},
        {"driving aids", true, 0x12AF14, {0x05}},
        {"performance", true, 0x1D7814, {0x34, 0x12}},
    };

    const RunResult result = Run({name, Game(), "/NoCarJam", "/NoOtherJam"});

    EXPECT_EQ(result.Output, Lines({"Version: US English Version 1.0b", "f1gstate.sav updated.",
                                    "gp2.exe updated."}));
    for (const GroupLocation& at : locations) {
        const fs::path file = at.InExecutable ? ExecutablePath() : OptionsPath();
        EXPECT_EQ(ReadAt(file, at.Offset, at.Expected.size()), at.Expected) << at.Group;
    }
}

// Folder names ending in a backslash or a colon are ordinary names on this
// system: the game files and the start folder are joined to them with "/".
struct FolderNameCase {
    std::string Name;
    std::string GameFolderName;
    std::string StartFolderName;
};
void PrintTo(const FolderNameCase& c, std::ostream* out) { PrintCase(c, out); }

class ExporterFolderNameTest : public ExporterTest,
                               public ::testing::WithParamInterface<FolderNameCase> {};

TEST_P(ExporterFolderNameTest, folders_ending_in_a_dos_folder_break_are_joined_with_the_separator) {
    const FolderNameCase& c = GetParam();
    // Steps out of the start folder before it is renamed and enters it again under its new name.
    fs::current_path(root_);
    fs::rename(game_, root_ / c.GameFolderName);
    fs::rename(start_, root_ / c.StartFolderName);
    // The fields must follow the renaming, since the paths of the game files and the check of the
    // current folder after a run are taken from them.
    game_ = root_ / c.GameFolderName;
    gamejams_ = game_ / "GAMEJAMS";
    start_ = root_ / c.StartFolderName;
    fs::current_path(start_);
    SettingsDocument doc = SampleDocument();
    doc.CarBitmaps[0].SetText("car1.bmp");
    // The bitmap lies in the start folder and not in GAMEJAMS, so the exporter has to build a path
    // from the start folder, which is the join to be tested.
    Touch(start_ / "car1.bmp");
    const std::string name = WriteSettings("season.kvd", doc);

    const RunResult result = Run({name, Game(), "/NoOtherJam"});

    EXPECT_EQ(result.Output, Lines({"Version: US English Version 1.0b", "f1gstate.sav updated.",
                                    "gp2.exe updated."}));
    EXPECT_EQ(ReadAt(ExecutablePath(), SpeedLimitOffset, 2), (Bytes{0xD0, 0x40}));
    EXPECT_EQ(Conversions(), (std::vector<Invocation>{Conversion(
                                 gamejams_, start_.string() + "/car1.bmp", "williams.jam")}));
}

INSTANTIATE_TEST_SUITE_P(
    FolderNames, ExporterFolderNameTest,
    ::testing::Values(FolderNameCase{"game_folder_ends_in_a_backslash", "game\\", "start"},
                      FolderNameCase{"game_folder_ends_in_a_colon", "game:", "start"},
                      FolderNameCase{"start_folder_ends_in_a_backslash", "game", "start\\"}),
    CaseName<FolderNameCase>);

// --- old layout --------------------------------------------------------------

TEST_F(ExporterTest,
       an_old_layout_file_converts_its_five_extra_textures_and_gives_every_team_a_low_nosecone) {
    Bytes image = OldLayoutImage();
    PutPath(image, OldLayoutCarBitmapsOffset, "car1.bmp");
    // Thirteen slots on, at 15946 + 1040 = 16986, is the last car slot; it ends where the helmets
    // path begins.
    PutPath(image, OldLayoutCarBitmapsOffset + 80 * 13, "car14.bmp");  // team 14
    PutPath(image, OldLayoutHelmetsBitmapOffset, "helmets.bmp");
    const std::vector<std::string> extras{"x1.bmp", "x2.bmp", "x3.bmp", "x4.bmp", "x5.bmp"};
    for (std::size_t k = 0; k < extras.size(); ++k)
        PutPath(image, OldLayoutExtraPathsOffset + 80 * k, extras[k]);
    // The sixth extra path is valid and its bitmap is created as well, so its absence from the
    // conversions can only come from the limit of five.
    PutPath(image, OldLayoutExtraPathsOffset + 80 * 5,
            "x6.bmp");  // past the five slots the exporter takes
    // Has to follow the last PutPath, as the checksum covers all the paths.
    StoreTrailer(image);
    WriteAll(start_ / "old.kvd", image);
    for (const char* bitmap : {"car1.bmp", "car14.bmp", "helmets.bmp", "x1.bmp", "x2.bmp", "x3.bmp",
                               "x4.bmp", "x5.bmp", "x6.bmp"}) {
        Touch(gamejams_ / bitmap);
    }

    const RunResult result = Run({"old.kvd", Game()});

    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Output, Lines({"Version: US English Version 1.0b", "f1gstate.sav updated.",
                                    "gp2.exe updated."}));
    EXPECT_EQ(Conversions(), (std::vector<Invocation>{
                                 Conversion(gamejams_, "car1.bmp", "williams.jam"),
                                 Conversion(gamejams_, "car14.bmp", "pacific.jam"),
                                 Conversion(gamejams_, "helmets.bmp", "helmets1.jam"),
                                 Conversion(gamejams_, "x1.bmp", "2tarmac2.jam"),
                                 Conversion(gamejams_, "x2.bmp", "adverts1.jam"),
                                 Conversion(gamejams_, "x3.bmp", "adverts2.jam"),
                                 Conversion(gamejams_, "x4.bmp", "b1ftr.jam"),
                                 Conversion(gamejams_, "x5.bmp", "b1rtr.jam"),
                             }));
    for (std::uint32_t team = 0; team < kelvo::TeamCount; ++team) {
        EXPECT_EQ(ReadAt(ExecutablePath(), LowNoseOffset + 4 * team, 1), Bytes{0x02})
            << "team " << team;
        EXPECT_EQ(ReadAt(ExecutablePath(), HighNoseOffset + 4 * team, 1), Bytes{0x00})
            << "team " << team;
    }
    const Bytes options = ReadAll(OptionsPath());
    EXPECT_TRUE(TrailerIsValid(options));
    // Eight letters and the closing zero.
    EXPECT_EQ(Bytes(options.begin() + OptionsTeamNamesOffset,
                    options.begin() + OptionsTeamNamesOffset + 9),
              AsBytes(std::string("Old Team") + '\0'));
}

// --- finding bitmaps ---------------------------------------------------------

TEST_F(
    ExporterTest,
    bitmaps_are_found_as_given_from_gamejams_else_in_the_start_folder_and_missing_ones_are_named) {
    const fs::path elsewhere = root_ / "art" / "car3.bmp";
    SettingsDocument doc = SampleDocument();
    doc.CarBitmaps[0].SetText("car1.bmp");          // in gamejams: as given
    doc.CarBitmaps[1].SetText("start.bmp");         // only in the start folder
    doc.CarBitmaps[2].SetText(elsewhere.string());  // absolute: as given
    doc.CarBitmaps[3].SetText("missing.bmp");       // nowhere
    doc.CarBitmaps[4].SetText("folder.bmp");        // a folder in both places
    // CarBitmaps[5] stays empty and is skipped silently.
    doc.CarBitmaps[6].Bytes = {79,  'c', 'a', 'r', '1', '.', 'b',
                               'm', 'p', 0,   'x', 'y', 'z'};  // ends at the zero
    doc.HelmetsBitmap.SetText("sub/helmets.bmp");  // relative with a folder, in the start folder
    doc.AdditionalJamBitmaps[0].SetText(
        "start.bmp");  // the second step starts from the start folder again
    doc.AdditionalJamBitmaps[1].SetText("gone.bmp");
    // car1.bmp exists in GAMEJAMS only and start.bmp in the start folder only, so each name can be
    // resolved in just one way.
    Touch(gamejams_ / "car1.bmp");
    Touch(start_ / "start.bmp");
    Touch(elsewhere);
    Touch(start_ / "sub" / "helmets.bmp");
    // A folder carries the name in both places, so neither lookup may take it for a bitmap.
    fs::create_directory(gamejams_ / "folder.bmp");
    fs::create_directory(start_ / "folder.bmp");
    const std::string name = WriteSettings("season.kvd", doc);

    // A relative game folder: it must be found again from the start folder
    // by the second texture step.
    const RunResult result = Run({name, "../game", "/NoSav", "/NoExe"});

    EXPECT_EQ(result.ExitCode, 0);
    // The car step names its missing files first and the other step follows. Empty slots leave no
    // line.
    EXPECT_EQ(result.Output, Lines({"Version: US English Version 1.0b", "missing.bmp don't exist",
                                    "folder.bmp don't exist", "gone.bmp don't exist"}));
    // A name that can be reached from GAMEJAMS is passed on as it is. One found in the start
    // folder is passed on as an absolute path, because the interpreter runs in GAMEJAMS and could
    // not find it by its short form. Slot 6 claims 79 characters but ends at its zero, which gives
    // car1.bmp for jordan.jam.
    EXPECT_EQ(Conversions(),
              (std::vector<Invocation>{
                  Conversion(gamejams_, "car1.bmp", "williams.jam"),
                  Conversion(gamejams_, (start_ / "start.bmp").string(), "tyrrell.jam"),
                  Conversion(gamejams_, elsewhere.string(), "benetton.jam"),
                  Conversion(gamejams_, "car1.bmp", "jordan.jam"),
                  Conversion(gamejams_, (start_ / "sub/helmets.bmp").string(), "helmets1.jam"),
                  Conversion(gamejams_, (start_ / "start.bmp").string(), "2tarmac2.jam"),
              }));
}

TEST_F(ExporterTest, without_a_gamejams_folder_the_conversions_run_in_the_start_folder) {
    // The folder is still empty here, as fs::remove would not delete one with files in it.
    fs::remove(gamejams_);
    SettingsDocument doc = SampleDocument();
    doc.CarBitmaps[0].SetText("car1.bmp");
    Touch(start_ / "car1.bmp");
    const std::string name = WriteSettings("season.kvd", doc);

    const RunResult result = Run({name, Game(), "/NoSav", "/NoExe"});

    EXPECT_EQ(result.Output, Lines({"Version: US English Version 1.0b"}));
    // The exporter prints nothing about the missing folder and stays where it was, so the bitmap
    // is found by its plain name.
    EXPECT_EQ(Conversions(),
              (std::vector<Invocation>{Conversion(start_, "car1.bmp", "williams.jam")}));
}

struct InterpreterCase {
    std::string Name;
    // An empty optional means that COMSPEC is not set, which is a different case from a variable
    // that is set to an empty text.
    std::optional<std::string> Comspec;
};
void PrintTo(const InterpreterCase& c, std::ostream* out) { PrintCase(c, out); }

class ExporterInterpreterTest : public ExporterTest,
                                public ::testing::WithParamInterface<InterpreterCase> {};

TEST_P(ExporterInterpreterTest,
       without_a_usable_interpreter_nothing_runs_but_missing_bitmaps_are_still_named) {
    SettingsDocument doc = SampleDocument();
    doc.CarBitmaps[0].SetText("car1.bmp");
    doc.CarBitmaps[1].SetText("missing.bmp");
    doc.AdditionalJamBitmaps[0].SetText("gone.bmp");
    // This bitmap exists, so its conversion is left out for want of an interpreter alone, and that
    // is not reported in the output.
    Touch(gamejams_ / "car1.bmp");
    const std::string name = WriteSettings("season.kvd", doc);

    const RunResult result =
        RunWith({name, Game(), "/NoSav", "/NoExe"}, ExporterEnvironment{GetParam().Comspec});

    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Output, Lines({"Version: US English Version 1.0b", "missing.bmp don't exist",
                                    "gone.bmp don't exist"}));
    EXPECT_TRUE(Conversions().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Interpreters, ExporterInterpreterTest,
    ::testing::Values(InterpreterCase{"unset", std::nullopt}, InterpreterCase{"empty", ""},
                      InterpreterCase{"not_startable", "/nonexistent/command.com"}),
    CaseName<InterpreterCase>);

// --- game files that cannot be written -----------------------------------

TEST_F(ExporterTest,
       a_write_protected_executable_is_reported_by_the_executable_step_and_the_textures_still_run) {
    SettingsDocument doc = SampleDocument();
    doc.CarBitmaps[0].SetText("car1.bmp");
    Touch(gamejams_ / "car1.bmp");
    const std::string name = WriteSettings("season.kvd", doc);
    // Reading stays allowed, so the version check passes and the failure comes only when the step
    // tries to write.
    fs::permissions(ExecutablePath(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const Bytes executableBefore = ReadAll(ExecutablePath());

    const RunResult result = Run({name, Game()});

    EXPECT_EQ(result.Output, Lines({"Version: US English Version 1.0b", "f1gstate.sav updated.",
                                    "Cannot access gp2.exe."}));
    EXPECT_EQ(ReadAll(ExecutablePath()), executableBefore);
    // The failed step ends neither the run nor the steps that follow it.
    EXPECT_EQ(Conversions(),
              (std::vector<Invocation>{Conversion(gamejams_, "car1.bmp", "williams.jam")}));
}

struct BadOptionsFileCase {
    std::string Name;
    // Marks cases that rest on permission bits, which do not stop root, so that they are skipped
    // for root.
    bool NeedsPermissions;
    std::function<void(const fs::path& optionsPath)> Spoil;
};
void PrintTo(const BadOptionsFileCase& c, std::ostream* out) { PrintCase(c, out); }

class ExporterBadOptionsFileTest : public ExporterTest,
                                   public ::testing::WithParamInterface<BadOptionsFileCase> {};

TEST_P(ExporterBadOptionsFileTest,
       an_options_file_that_cannot_be_updated_is_reported_and_the_run_goes_on) {
    if (GetParam().NeedsPermissions && ::geteuid() == 0) {
        GTEST_SKIP() << "root ignores permission bits, so a write-protected file cannot be made";
    }
    const std::string name = WriteSettings("season.kvd", SampleDocument());
    GetParam().Spoil(OptionsPath());
    // Taken after the file was spoiled: the run must leave even a bad options file exactly as it
    // found it.
    const Bytes optionsBefore = ReadAll(OptionsPath());

    const RunResult result = Run({name, Game()});

    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Output, Lines({"Version: US English Version 1.0b",
                                    "Cannot access f1gstate.sav.", "gp2.exe updated."}));
    EXPECT_EQ(ReadAll(OptionsPath()), optionsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    OptionsFiles, ExporterBadOptionsFileTest,
    ::testing::Values(BadOptionsFileCase{"too_short", false,
                                         [](const fs::path& path) {
                                             // One byte short is enough for the file to be
                                             // refused, though it can be opened and written.
                                             fs::resize_file(path, OptionsFileSize - 1);
                                         }},
                      BadOptionsFileCase{"write_protected", true,
                                         [](const fs::path& path) {
                                             fs::permissions(path, fs::perms::owner_read |
                                                                       fs::perms::group_read |
                                                                       fs::perms::others_read);
                                         }}),
    CaseName<BadOptionsFileCase>);

// --- the program itself -------------------------------------------------------

std::string ExporterProgram() { return kelvo::testing::ReachablePath(KELVOEXP_PROGRAM); }

struct ProgramCase {
    std::string Name;
    // The text goes into a shell command without quotes, so blanks separate the parameters.
    std::string Parameters;  // as typed after the program name
    bool WithInterpreter;
    std::string Expected;
};
void PrintTo(const ProgramCase& c, std::ostream* out) { PrintCase(c, out); }

class ExporterProgramTest : public ExporterTest,
                            public ::testing::WithParamInterface<ProgramCase> {};

// The stand-in interpreter takes a while and then speaks on the same output,
// so its line shows whether the exporter waited for it and had written its
// own lines first.
TEST_P(ExporterProgramTest,
       runs_from_the_command_line_with_comspec_from_the_environment_and_ends_with_zero) {
    const ProgramCase& c = GetParam();
    const fs::path talking = root_ / "talking.sh";
    {
        std::ofstream script(talking);
        // Of the arguments $3 is the bitmap and $4 the JAM, after "/c" and gp2jam.exe. The script
        // also calls the logging interpreter with the same arguments before it prints its own
        // line.
        script << "#!/bin/sh\nsleep 0.2\n'" << comspec_.string()
               << "' \"$@\"\necho \"converted $3 into $4\"\n";
    }
    fs::permissions(talking, fs::perms::owner_all);
    SettingsDocument doc = SampleDocument();
    doc.CarBitmaps[0].SetText("car1.bmp");
    doc.CarBitmaps[1].SetText("missing.bmp");
    doc.AdditionalJamBitmaps[0].SetText("tarmac.bmp");
    Touch(gamejams_ / "car1.bmp");
    Touch(gamejams_ / "tarmac.bmp");
    WriteSettings("season.kvd", doc);
    const fs::path output = root_ / "output.txt";
    // The variable is removed explicitly in the second form, so that a COMSPEC set for the test
    // run itself cannot reach the program.
    const std::string environment =
        c.WithInterpreter ? "env COMSPEC='" + talking.string() + "'" : "env -u COMSPEC";

    // The program inherits the start folder as its current folder, so "../game" leads to the game.
    // Both output streams go to one file, which keeps the order in which the lines were written.
    const int status = std::system((environment + " '" + ExporterProgram() + "' " + c.Parameters +
                                    " > '" + output.string() + "' 2>&1")
                                       .c_str());

    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    // Each "converted" line stands at its place between the exporter's own lines only if those
    // were written out before the start and the exporter waited for the end.
    EXPECT_EQ(text.str(), c.Expected);
    EXPECT_EQ(fs::current_path(), start_);
}

INSTANTIATE_TEST_SUITE_P(
    Program, ExporterProgramTest,
    ::testing::Values(
        ProgramCase{"no_parameters", "", true, UsageText},
        ProgramCase{"settings_file_missing", "nothere.kvd ../game", true,
                    Lines({"nothere.kvd not found!"})},
        ProgramCase{
            "every_step_with_an_interpreter", "season.kvd ../game", true,
            Lines({"Version: US English Version 1.0b", "f1gstate.sav updated.", "gp2.exe updated.",
                   "converted -bcar1.bmp into -jwilliams.jam", "missing.bmp don't exist",
                   "converted -btarmac.bmp into -j2tarmac2.jam"})},
        ProgramCase{"comspec_unset", "season.kvd ../game /nosav /noexe", false,
                    Lines({"Version: US English Version 1.0b", "missing.bmp don't exist"})}),
    CaseName<ProgramCase>);

// The user's state folder, private to a test.
class StateHome {
public:
    // The variable holds for the whole process, so the object has to live for as long as the test
    // uses the journal.
    explicit StateHome(const fs::path& folder) {
        fs::create_directories(folder);
        ::setenv("XDG_STATE_HOME", folder.c_str(), 1);
    }
    // Without this, later tests in the same process would be pointed at a folder that TearDown has
    // removed.
    ~StateHome() { ::unsetenv("XDG_STATE_HOME"); }
};

// One run, one entry: both game files and the JAM its conversion rewrote,
// all given back by one undo; the run's lines are the usual ones.
TEST_F(ExporterTest, a_run_keeps_one_undo_entry_and_prints_only_its_usual_lines) {
    const StateHome home(root_ / "state");
    SettingsDocument doc = SampleDocument();
    doc.CarBitmaps[0].SetText("car1.bmp");
    Touch(start_ / "car1.bmp");
    const fs::path jam = gamejams_ / "williams.jam";
    // The JAM needs a content from before the run, as this is what the undo has to bring back.
    WriteAll(jam, AsBytes("old jam"));
    // A runner that rewrites the JAM it is handed, as gp2jam.exe would.
    const fs::path repaint = root_ / "repaint.sh";
    std::ofstream script(repaint);
    // Removing "-j" from the fourth argument leaves williams.jam, a relative name, which reaches
    // the right file because the conversion runs in GAMEJAMS.
    script << "#!/bin/sh\nprintf 'new jam' > \"${4#-j}\"\n";
    script.close();
    fs::permissions(repaint, fs::perms::owner_all);
    // Both files are read before the run, to be compared after the undo.
    const Bytes exe = ReadAll(ExecutablePath());
    const Bytes sav = ReadAll(OptionsPath());

    const RunResult result = RunWith({WriteSettings("season.kvd", doc), Game(), "/NoOtherJam"},
                                     ExporterEnvironment{repaint.string()});
    EXPECT_EQ(result.Output, Lines({"Version: US English Version 1.0b", "f1gstate.sav updated.",
                                    "gp2.exe updated."}));
    // Makes sure that the conversion really changed the file; otherwise the undo check at the end
    // would pass without anything having been restored.
    ASSERT_EQ(ReadAll(jam), AsBytes("new jam"));

    const auto history = kelvo::game::journal::History(Game());
    ASSERT_TRUE(history.Ok());
    ASSERT_EQ(history->size(), 1u);
    const kelvo::game::journal::Entry& entry = history->front().Value;
    EXPECT_EQ(entry.Writer, "kelvoexp");
    // The two game files and the JAM make three, with the JAM last because conversions follow the
    // writing of the game files.
    ASSERT_EQ(entry.Files.size(), 3u);
    EXPECT_EQ(entry.Files[2].Path, jam.string());
    EXPECT_EQ(entry.Files[2].New, std::optional<Bytes>(AsBytes("new jam")));

    // One call has to restore all three files, which shows that the run was kept as a single
    // entry.
    const auto undone = kelvo::game::journal::UndoLast(Game());
    EXPECT_EQ(undone.Result, kelvo::game::journal::UndoOutcome::Kind::Done) << undone.Message;
    EXPECT_EQ(ReadAll(ExecutablePath()), exe);
    EXPECT_EQ(ReadAll(OptionsPath()), sav);
    EXPECT_EQ(ReadAll(jam), AsBytes("old jam"));
}

TEST_F(ExporterTest, a_journal_that_cannot_be_written_ends_the_run_with_one_line_and_no_change) {
    const StateHome home(root_ / "state");
    // StateHome has already created the folder around it. A plain file of this name makes it
    // impossible to create the journal folder below it.
    WriteAll(root_ / "state" / "kelvo", AsBytes("a file where the folder goes"));
    SettingsDocument doc = SampleDocument();
    doc.CarBitmaps[0].SetText("car1.bmp");
    Touch(start_ / "car1.bmp");
    const Bytes exe = ReadAll(ExecutablePath());
    const Bytes sav = ReadAll(OptionsPath());

    const RunResult result = Run({WriteSettings("season.kvd", doc), Game()});
    const std::string prefix =
        "Version: US English Version 1.0b\nCannot keep the undo journal in " +
        (root_ / "state" / "kelvo").string() + "/";
    // rfind with position 0 tests only whether the output begins with the prefix. The part of the
    // path that follows is not compared; the check of the ending takes over after it.
    EXPECT_EQ(result.Output.rfind(prefix, 0), 0u) << result.Output;
    EXPECT_TRUE(result.Output.ends_with(" (Not a directory) - nothing was changed.\n"))
        << result.Output;
    // Two line ends mean the version line and the one message, so no step wrote a line of its own.
    EXPECT_EQ(std::count(result.Output.begin(), result.Output.end(), '\n'), 2);
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(ReadAll(ExecutablePath()), exe);
    EXPECT_EQ(ReadAll(OptionsPath()), sav);
    EXPECT_TRUE(Conversions().empty()) << "no conversion started";
}

}  // namespace
