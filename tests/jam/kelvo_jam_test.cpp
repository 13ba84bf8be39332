// SPDX-License-Identifier: GPL-3.0-or-later
// kelvo-jam run as a program: the argument forms of the game's tool and of a
// runner of it, the files it writes, its failures with their messages and
// exit statuses and the JAM left as it was, and kelvoexp using it as its
// command interpreter.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include "document/settings_document.h"
#include "formats/binary_settings_file.h"
#include "game/export_journal.h"
#include "pictures/color_picture.h"
#include "pictures/color_reduction.h"
#include "pictures/jam_conversion.h"
#include "pictures/jam_repaint.h"
#include "tests/game/game_fixtures.h"
#include "tests/jam/jam_builder.h"
#include "tests/pictures/png_builder.h"
#include "tests/support/child_process.h"
#include "tests/support/reachable_path.h"
#include "tests/support/temp_folder.h"

namespace kelvo::pictures {
namespace {

using testing::Bytes;
using testing::EntryLayout;
using testing::JamLayout;
using testing::ReadWholeFile;
using testing::WriteWholeFile;

// Lays out a small JAM and a matching bitmap in a temporary folder, starts the real programs there
// as child processes, and compares exit status, both output streams and the resulting files with
// what is expected. Expected JAMs and bitmaps are mostly worked out in this process with the
// library's own conversion functions, so these tests pin what the program adds around them:
// arguments, messages, file handling and the journal. KelvoJamTest supplies the files afresh for
// each test, RunJam and RunProgram start the child, and ProgramRun carries back what it did. Tests
// that start kelvoexp first call MakeGameFolder, which moves the JAM. Tests that read the journal
// hold a StateHome before anything is run.
struct ProgramRun {
    // Stays -1 when the child did not exit by itself, for example when a signal ended it, so a
    // crash matches none of the statuses 0, 1 and 2 that the tests expect.
    int Status = -1;
    std::string Out;
    std::string Err;
};

// Runs the program with the arguments in the folder, as an argument vector;
// `comspec`, when given, is the COMSPEC the program sees.
ProgramRun RunProgram(const std::string& program, const std::string& folder,
                      const std::vector<std::string>& arguments,
                      const std::optional<std::string>& comspec = std::nullopt) {
    // The program's own path goes first, since a child expects its name in argv[0]. The arguments
    // follow one by one with no shell between, so nothing needs quoting and "/c" arrives as
    // written.
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    testing::ChildConditions conditions;
    conditions.Folder = folder;
    // The child inherits this process's environment, so COMSPEC is changed here and put back after
    // the run.
    const char* oldComspec = std::getenv("COMSPEC");
    // Copied into a string at once, because the pointer from getenv may no longer be valid after
    // the setenv below. An unset variable is kept as nullopt, which differs from one set to empty
    // text.
    const std::optional<std::string> kept =
        oldComspec != nullptr ? std::optional<std::string>(oldComspec) : std::nullopt;
    if (comspec) ::setenv("COMSPEC", comspec->c_str(), 1);
    const testing::ChildResult child = testing::RunChild(argv, conditions);
    // A variable that was not set before is removed again rather than set to empty, so later tests
    // see the environment they would have seen without this run.
    if (comspec) kept ? ::setenv("COMSPEC", kept->c_str(), 1) : ::unsetenv("COMSPEC");
    return {child.Exited ? child.ExitCode : -1, child.Out, child.Err};
}

// The folder becomes the child's current folder, so "williams.jam" and "../art/..." in the
// arguments are resolved from there and not from where the tests were started.
ProgramRun RunJam(const std::string& folder, const std::vector<std::string>& arguments) {
    return RunProgram(testing::ReachablePath(KELVO_JAM_PROGRAM), folder, arguments);
}

// Two entries on a canvas 256 pixels wide and 8 rows high. Entry 1 covers x 16 to 47 and y 2 to 5
// with 4 palette slots; entry 2 covers the whole width of rows 6 and 7 with 3 slots. Rows 0 and 1
// belong to no entry, and many tests rely on these positions and slot counts.
JamLayout CarLike() {
    JamLayout layout;
    layout.Rows = 8;
    layout.Entries = {EntryLayout{16, 2, 32, 4, 4}, EntryLayout{0, 6, 256, 2, 3}};
    layout.Trailing = {9, 8, 7};
    return layout;
}

// Fits the slots of CarLike without any reduction. Entry 1 holds the values 20, 33 and 0, three
// for its 4 slots; entry 2 holds 20 in row 6 and 150 in row 7, two for its 3 slots. A test that
// adds two or more new values inside entry 1 pushes it over its limit.
BmpImage CarPicture() {
    BmpImage bitmap = testing::ToolBitmap(8, 20);
    testing::FillRect(bitmap, 16, 2, 8, 4, 33);
    testing::FillRect(bitmap, 30, 3, 8, 1, 0);
    testing::FillRect(bitmap, 0, 7, 256, 1, 150);
    return bitmap;
}

// The JAM the program should produce, made by calling the library directly. Value() is taken
// without a check, so the bitmap passed in must be one that RepaintJam accepts, with no entry
// holding too many colours.
Bytes Repainted(const Bytes& jam, const BmpImage& bitmap) {
    return RepaintJam(testing::ReadJam(jam), bitmap).Value().Jam.FileBytes();
}

Bytes BitmapBytes(const BmpImage& bitmap) {
    return Bytes(bitmap.Bytes().begin(), bitmap.Bytes().end());
}

// Starts each test with williams.jam in gamejams and car1.bmp in art, side by side under one
// temporary folder. The path members are built from folder_, and members are initialised in the
// order of declaration, so folder_ has to stay declared before them.
class KelvoJamTest : public ::testing::Test {
protected:
    KelvoJamTest() : gamejams_(folder_.Path() + "/gamejams"), art_(folder_.Path() + "/art") {
        std::filesystem::create_directories(gamejams_);
        std::filesystem::create_directories(art_);
        // The default initialiser of jam_ has already run when the constructor's body starts, so
        // the JAM's bytes are ready although the member is declared last.
        WriteWholeFile(JamPath(), jam_);
        WriteWholeFile(BitmapPath(), BitmapBytes(CarPicture()));
    }

    std::string JamPath() const { return gamejams_ + "/williams.jam"; }
    std::string BitmapPath() const { return art_ + "/car1.bmp"; }
    // Names only, without the folder. They are sorted because a directory iterator gives no fixed
    // order, which lets a test compare the whole list and so notice a leftover temporary file or a
    // second file under another spelling.
    std::vector<std::string> Entries(const std::string& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    // A game folder beside the art folder, holding the gamejams folder, and a
    // set-up in the art folder naming the car picture for the Williams.
    std::string MakeGameFolder() {
        // The gamejams folder is moved, not copied. After this call JamPath() names a file that no
        // longer exists, and a test has to use game + "/gamejams/williams.jam" instead.
        const std::string game = folder_.Path() + "/game";
        std::filesystem::create_directories(game);
        std::filesystem::rename(gamejams_, game + "/gamejams");
        testing::MakeExecutable(game + "/gp2.exe", testing::VersionAt(1));
        WriteWholeFile(game + "/f1gstate.sav", testing::ValidOptionsImage());
        SettingsDocument doc{};
        // Named without a folder, so the picture has to be found from where kelvoexp is started,
        // which is the art folder.
        doc.CarBitmaps[0].SetText("car1.bmp");
        WriteWholeFile(art_ + "/season.kvd", formats::WriteCurrentLayout(doc));
        return game;
    }
    // kelvoexp converting only the cars' JAMs, with kelvo-jam as its
    // command interpreter.
    ProgramRun ExportCarsThroughKelvoJam() const {
        // Needs MakeGameFolder to have run first: "season.kvd" and "../game" are resolved from the
        // art folder, and neither exists before that call.
        return RunProgram(testing::ReachablePath(KELVOEXP_PROGRAM), art_,
                          {"season.kvd", "../game", "/nosav", "/noexe", "/noOtherJam"},
                          testing::ReachablePath(KELVO_JAM_PROGRAM));
    }

    kelvo::testing::TempFolder folder_;
    std::string gamejams_;
    std::string art_;
    Bytes jam_ = testing::JamFileBytes(CarLike());
};

TEST_F(KelvoJamTest,
       repaints_the_jam_in_the_current_folder_in_every_form_that_names_the_bitmap_first) {
    const std::vector<std::vector<std::string>> forms = {
        {"/c", "gp2jam.exe", "-b" + BitmapPath(), "-jwilliams.jam", "/y"},
        {"/C", "GP2JAM.EXE", "-b" + BitmapPath(), "-jwilliams.jam", "-y"},
        {"-b" + BitmapPath(), "-jwilliams.jam"},
        {"-b../art/car1.bmp", "-j./williams.jam", "/y"},
    };
    const Bytes expected = Repainted(jam_, CarPicture());
    // Guards the test itself: if the repaint changed nothing, a program that did nothing would
    // pass all the comparisons below.
    ASSERT_NE(expected, jam_);
    for (const auto& form : forms) {
        // The original JAM is put back before each form. Otherwise the second form would start
        // from an already repainted file, and its success would prove nothing.
        WriteWholeFile(JamPath(), jam_);
        const ProgramRun run = RunJam(gamejams_, form);
        EXPECT_EQ(run.Status, 0) << form[0] << " " << run.Err;
        EXPECT_EQ(run.Err, "");
        EXPECT_NE(run.Out.find("williams.jam repainted from "), std::string::npos) << run.Out;
        EXPECT_EQ(ReadWholeFile(JamPath()), expected) << form[0];
        EXPECT_EQ(Entries(gamejams_), std::vector<std::string>{"williams.jam"})
            << "no temporary file left";
    }
}

TEST_F(KelvoJamTest, makes_the_bitmap_when_the_jam_is_named_first) {
    // Taken from the library for the untouched JAM, so the file the program writes has to match it
    // byte for byte, headers included.
    const Bytes expected = BitmapBytes(JamToBitmap(testing::ReadJam(jam_)).Bitmap);
    for (const auto& form : std::vector<std::vector<std::string>>{
             {"-jwilliams.jam", "-b../art/made.bmp"},
             {"/c", "gp2jam.exe", "-jwilliams.jam", "-b../art/made.bmp", "/y"}}) {
        // The first form has no "/y", so an existing made.bmp would be refused. Removing it also
        // proves that the second run made the file itself; a file that is not there yet is no
        // error for remove.
        std::filesystem::remove(art_ + "/made.bmp");
        const ProgramRun run = RunJam(gamejams_, form);
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Out, "../art/made.bmp made from williams.jam\n");
        EXPECT_EQ(ReadWholeFile(art_ + "/made.bmp"), expected);
        EXPECT_EQ(ReadWholeFile(JamPath()), jam_);
    }
}

TEST_F(KelvoJamTest, an_existing_bitmap_is_written_over_only_with_yes_to_all) {
    const Bytes painted = ReadWholeFile(BitmapPath());
    const Bytes made = BitmapBytes(JamToBitmap(testing::ReadJam(jam_)).Bitmap);
    // Without this difference, a bitmap that was written over could not be told from one that was
    // left alone.
    ASSERT_NE(painted, made);
    struct Case {
        std::vector<std::string> Arguments;
        bool WritesOver;
    };
    const Case cases[] = {
        {{"-jwilliams.jam", "-b../art/car1.bmp"}, false},
        // Found whatever its letter case, it is the picture that would go.
        {{"-jwilliams.jam", "-b../art/CAR1.BMP"}, false},
        {{"-jwilliams.jam", "-b../art/car1.bmp", "/y"}, true},
        {{"-Y", "-jwilliams.jam", "-b../art/car1.bmp"}, true},
        {{"/c", "gp2jam.exe", "-jwilliams.jam", "-b../art/car1.bmp", "/y"}, true},
    };
    // Each case starts from the painted bitmap, since a case that writes over it leaves the made
    // one behind.
    for (const Case& c : cases) {
        WriteWholeFile(BitmapPath(), painted);
        const ProgramRun run = RunJam(gamejams_, c.Arguments);
        std::string form;
        for (const std::string& argument : c.Arguments) form += argument + " ";
        if (c.WritesOver) {
            EXPECT_EQ(run.Status, 0) << form << ": " << run.Err;
            EXPECT_EQ(run.Err, "") << form;
            EXPECT_EQ(ReadWholeFile(BitmapPath()), made) << form;
        } else {
            EXPECT_EQ(run.Status, 1) << form;
            // The message names car1.bmp even when the argument said CAR1.BMP: what is reported is
            // the file found on disk, not the spelling typed.
            EXPECT_EQ(run.Err,
                      "kelvo-jam: ../art/car1.bmp exists already; give /y to write over it; "
                      "nothing written\n")
                << form;
            EXPECT_EQ(run.Out, "") << form;
            EXPECT_EQ(ReadWholeFile(BitmapPath()), painted) << form;
        }
        // Exactly one file under its old name, so neither a CAR1.BMP beside car1.bmp nor a
        // temporary file was made, whether the case writes or refuses.
        EXPECT_EQ(Entries(art_), std::vector<std::string>{"car1.bmp"}) << form;
        EXPECT_EQ(ReadWholeFile(JamPath()), jam_) << form;
    }
}

TEST_F(KelvoJamTest, never_writes_the_bitmap_over_the_jam_it_is_made_from) {
    // The two arguments differ in letter case and in the leading "./" but lead to one file. No
    // "/y" is given, yet the refusal expected is the one about the JAM itself and not the one that
    // suggests "/y", which would be harmful advice here.
    const ProgramRun run = RunJam(gamejams_, {"-jwilliams.jam", "-b./WILLIAMS.JAM"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(
        run.Err,
        "kelvo-jam: the bitmap to make, ./williams.jam, is the JAM file itself; nothing written\n");
    EXPECT_EQ(ReadWholeFile(JamPath()), jam_);
}

TEST_F(KelvoJamTest, finds_the_jam_whatever_the_letter_case_of_a_folder_copied_from_dos) {
    // The file on disk is now in capitals while the argument stays in small letters, which a
    // case-sensitive file system treats as two different names.
    std::filesystem::rename(JamPath(), gamejams_ + "/WILLIAMS.JAM");
    const ProgramRun run =
        RunJam(gamejams_, {"/c", "gp2jam.exe", "-b" + BitmapPath(), "-jwilliams.jam", "/y"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    // The repaint has to land in the file that was found, under its name in capitals. A result
    // saved as williams.jam would show up here as a second entry.
    EXPECT_EQ(Entries(gamejams_), std::vector<std::string>{"WILLIAMS.JAM"});
    EXPECT_EQ(ReadWholeFile(gamejams_ + "/WILLIAMS.JAM"), Repainted(jam_, CarPicture()));
}

TEST_F(KelvoJamTest, a_bitmap_with_other_colours_is_converted_with_a_warning) {
    // The table from GamePalette() is the one that draws the warning; the bitmaps from ToolBitmap,
    // used elsewhere, are repainted with nothing on standard error. The warning does not stop the
    // work: the status is 0 and the JAM is repainted.
    BmpImage bitmap = BmpImage::Blank({256, 8}, GamePalette());
    bitmap.FillPixels(20);
    WriteWholeFile(BitmapPath(), BitmapBytes(bitmap));
    const ProgramRun run = RunJam(gamejams_, {"-b" + BitmapPath(), "-jwilliams.jam"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_NE(run.Err.find("kelvo-jam: warning: the colour table of " + BitmapPath() +
                           " is not the game's"),
              std::string::npos)
        << run.Err;
    EXPECT_EQ(ReadWholeFile(JamPath()), Repainted(jam_, bitmap));
}

TEST_F(KelvoJamTest, a_bitmap_that_states_a_wrong_file_size_is_read_by_its_other_headers) {
    Bytes file = BitmapBytes(CarPicture());
    // Three bytes after the pixels, so the file's real length is not what its headers add up to
    // either.
    file.insert(file.end(), {1, 2, 3});
    for (const std::uint32_t stated : {0U, 100U, 1U << 30}) {
        // Bytes 2 to 5 of a BMP file hold its stated size, lowest byte first. The three values
        // cover zero, too small and far too large: 100 becomes 100, 0, 0, 0 and 1 << 30 becomes 0,
        // 0, 0, 64.
        file[2] = static_cast<std::uint8_t>(stated);
        file[3] = static_cast<std::uint8_t>(stated >> 8);
        file[4] = static_cast<std::uint8_t>(stated >> 16);
        file[5] = static_cast<std::uint8_t>(stated >> 24);
        WriteWholeFile(BitmapPath(), file);
        WriteWholeFile(JamPath(), jam_);
        const ProgramRun run = RunJam(gamejams_, {"-b" + BitmapPath(), "-jwilliams.jam"});
        EXPECT_EQ(run.Status, 0) << stated << ": " << run.Err;
        EXPECT_EQ(ReadWholeFile(JamPath()), Repainted(jam_, CarPicture())) << stated;
    }
}

// One way to make a repaint fail. The cases are built before any fixture exists, so they cannot
// know the temporary folder: Prepare is handed the paths when the test runs, and Message holds a
// placeholder for the bitmap's path.
struct FailureCase {
    std::string Name;
    std::function<void(const std::string& bitmap, const std::string& jam)> Prepare;
    std::string Message;  // after "kelvo-jam: ", with BITMAP standing for the bitmap's path
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FailureCase. A failing case is then shown by its name instead of as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.Name; }

// Joins the fixture's files with the parameter, so each failure case starts from the same intact
// JAM and bitmap as the other tests.
class KelvoJamFailure : public KelvoJamTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(KelvoJamFailure, exits_with_1_and_a_reason_and_leaves_the_jam_as_it_was) {
    GetParam().Prepare(BitmapPath(), JamPath());
    // Read after Prepare and not taken from jam_, because some cases replace or cut the JAM; what
    // must survive is the file as the program found it.
    const Bytes before = ReadWholeFile(JamPath());
    const ProgramRun run =
        RunJam(gamejams_, {"/c", "gp2jam.exe", "-b" + BitmapPath(), "-jwilliams.jam", "/y"});
    EXPECT_EQ(run.Status, 1);
    std::string message = GetParam().Message;
    // Replaces the first placeholder only; 6 is the length of "BITMAP". A message without it is
    // compared as it stands.
    if (const auto at = message.find("BITMAP"); at != std::string::npos)
        message.replace(at, 6, BitmapPath());
    EXPECT_EQ(run.Err, "kelvo-jam: " + message + "\n");
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(ReadWholeFile(JamPath()), before);
    EXPECT_EQ(Entries(gamejams_), std::vector<std::string>{"williams.jam"});
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, KelvoJamFailure,
    ::testing::Values(
        FailureCase{"too_many_colours",
                    [](const std::string& bitmap, const std::string&) {
                        // Entry 1 already holds 20, 33 and 0. The values 60, 61, 62 and 63 at x 40
                        // to 43 of row 4 make seven, the number in the message, for 4 slots.
                        BmpImage picture = CarPicture();
                        for (int i = 0; i < 4; ++i)
                            picture.SetPixel({40 + i, 4}, static_cast<std::uint8_t>(60 + i));
                        WriteWholeFile(bitmap, BitmapBytes(picture));
                    },
                    "cannot repaint williams.jam from BITMAP: sub-image #1 at (16, 2) has too many "
                    "colours (7) for "
                    "its 4 palette slots; --reduce reduces its colours; williams.jam is unchanged"},
        FailureCase{"bitmap_of_another_height",
                    [](const std::string& bitmap, const std::string&) {
                        WriteWholeFile(bitmap, BitmapBytes(testing::ToolBitmap(7)));
                    },
                    "cannot repaint williams.jam from BITMAP: the bitmap is 256 x 7 pixels; this "
                    "JAM file needs "
                    "256 x 8; williams.jam is unchanged"},
        FailureCase{
            "bitmap_of_four_bits",
            [](const std::string& bitmap, const std::string&) {
                Bytes file = BitmapBytes(CarPicture());
                // Byte 28 is the low byte of the bits-per-pixel field in a BMP file's headers.
                // Only the claim changes from 8 to 4; the pixel data stays as it was.
                file[28] = 4;
                WriteWholeFile(bitmap, file);
            },
            "BITMAP is neither a PNG file nor an uncompressed 8-, 24- or 32-bit bitmap: not "
            "8 bits a pixel; williams.jam is unchanged"},
        FailureCase{"png_of_another_height",
                    [](const std::string& bitmap, const std::string&) {
                        WriteWholeFile(
                            bitmap,
                            testing::TrueColorPng(
                                256, 7, std::vector<std::uint32_t>(256 * 7, 0xFF123456), false));
                    },
                    "cannot repaint williams.jam from BITMAP: the picture is 256 x 7 pixels; this "
                    "JAM file needs 256 x 8; williams.jam is unchanged"},
        FailureCase{"png_cut_short",
                    [](const std::string& bitmap, const std::string&) {
                        Bytes file = testing::TrueColorPng(
                            256, 8, std::vector<std::uint32_t>(256 * 8, 0xFF123456), false);
                        // The PNG signature at the start survives the cut, so the file is still
                        // recognised as a PNG and the message is about its end and not about an
                        // unknown kind of picture.
                        file.resize(file.size() / 2);
                        WriteWholeFile(bitmap, file);
                    },
                    "BITMAP is a PNG file that cannot be read: the file ends too early; "
                    "williams.jam is unchanged"},
        FailureCase{"overlap_leaves_no_slot",
                    [](const std::string& bitmap, const std::string& jam) {
                        JamLayout layout = CarLike();
                        // A third entry with a single slot, covering x 16 to 23 and y 2 to 6. Rows
                        // 2 to 5 of it lie inside entry 1 and row 6 inside entry 2, so its pixels
                        // are shared with entries that come before it.
                        layout.Entries.push_back(EntryLayout{16, 2, 8, 5, 1});
                        WriteWholeFile(jam, testing::JamFileBytes(layout));
                        ColorPicture picture = ColorsOf(CarPicture());
                        // Puts one opaque black pixel into the patch of value 33, inside both
                        // entry 1 and the new entry 3.
                        picture.Pixels[CanvasIndex(17, 2)] = 0xFF000000;
                        WriteWholeFile(bitmap, testing::TrueColorPng(256, 8, picture.Pixels, true));
                    },
                    "cannot repaint williams.jam from BITMAP: sub-image #3 at (16, 2): the pixels "
                    "it shares with earlier sub-images and its transparent ones already hold 2 "
                    "values, which leave none of its 1 palette slots for its other pixels; "
                    "williams.jam is unchanged"},
        FailureCase{
            "no_bitmap",
            [](const std::string& bitmap, const std::string&) { std::filesystem::remove(bitmap); },
            "cannot read BITMAP: No such file or directory; williams.jam is unchanged"},
        FailureCase{"write_protected_jam",
                    [](const std::string&, const std::string& jam) {
                        // Only the JAM's own mode loses its write bits; the folder stays writable.
                        // Replacing the file by a rename would still be possible there, so the
                        // refusal has to come from the file's own protection. The read bits stay
                        // because the test reads the file afterwards.
                        std::filesystem::permissions(jam, std::filesystem::perms::owner_read |
                                                              std::filesystem::perms::group_read);
                    },
                    "cannot write williams.jam: Permission denied; williams.jam is unchanged"},
        FailureCase{"broken_jam",
                    [](const std::string&, const std::string& jam) {
                        Bytes file = ReadWholeFile(jam);
                        // The canvas alone takes 256 x 8 = 2048 of the 2144 bytes in the message,
                        // which leaves 96 for the entries and palettes. At 1000 bytes the file
                        // ends inside its canvas.
                        file.resize(1000);
                        WriteWholeFile(jam, file);
                    },
                    "williams.jam is not a JAM file that holds together: the file is 1000 bytes "
                    "long, but its "
                    "entries, palettes and canvas need 2144 bytes"}),
    [](const auto& param) { return param.param.Name; });

TEST_F(KelvoJamTest, a_missing_jam_is_named_and_not_made) {
    std::filesystem::remove(JamPath());
    const ProgramRun run = RunJam(gamejams_, {"-b" + BitmapPath(), "-jwilliams.jam"});
    EXPECT_EQ(run.Status, 1);
    // Unlike the other failures, this one does not end with "williams.jam is unchanged", since
    // there is no JAM to speak of.
    EXPECT_EQ(run.Err, "kelvo-jam: cannot read williams.jam: No such file or directory\n");
    EXPECT_TRUE(Entries(gamejams_).empty());
}

TEST_F(KelvoJamTest, wrong_usage_exits_with_2_and_points_at_the_help) {
    struct Case {
        std::vector<std::string> Arguments;
        std::string Reason;
    };
    // A leading "/c gp2jam.exe" is dropped, so alone it counts as no arguments; with another
    // program's name after "/c" that name is refused. A file name has to be joined to -b or -j,
    // and a path that starts with a slash is taken as an unknown option. The last case names the
    // JAM first, which asks for a bitmap to be made, where there is nothing to reduce.
    const Case cases[] = {
        {{}, "no bitmap given (-bBITMAP)"},
        {{"/c", "gp2jam.exe"}, "no bitmap given (-bBITMAP)"},
        {{"-bcar1.bmp"}, "no JAM file given (-jJAM)"},
        {{"-b", "car1.bmp", "-jwilliams.jam"}, "option -b needs a file name right after it"},
        {{"-bcar1.bmp", "-ja.jam", "-jb.jam"}, "option -j is given twice"},
        {{"-bcar1.bmp", "-jwilliams.jam", "-x"}, "unknown argument '-x'"},
        {{"-jwilliams.jam", "/bitmaps/car1.bmp"}, "unknown argument '/bitmaps/car1.bmp'"},
        {{"/c", "command.com", "-bcar1.bmp", "-jwilliams.jam"}, "unknown argument 'command.com'"},
        {{"-bcar1.bmp", "-jwilliams.jam", "--reduced"}, "option --reduced needs a file name"},
        {{"-jwilliams.jam", "-bcar1.bmp", "--reduce"},
         "--reduce, --dither and --reduced serve a repaint: name the picture (-b) first"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunJam(gamejams_, c.Arguments);
        // The gamejams folder holds no car1.bmp, yet the status is 2 and not the 1 of a file that
        // cannot be read: the arguments are judged before a file is missed.
        EXPECT_EQ(run.Status, 2) << c.Reason;
        EXPECT_EQ(run.Err,
                  "kelvo-jam: " + c.Reason + "\nTry 'kelvo-jam --help' for more information.\n");
    }
    EXPECT_EQ(ReadWholeFile(JamPath()), jam_);
}

TEST_F(KelvoJamTest, help_and_version_go_to_standard_output) {
    const ProgramRun help = RunJam(gamejams_, {"--help"});
    EXPECT_EQ(help.Status, 0);
    // rfind with position 0 tests only the very start of the text, so the usage line has to come
    // first in the output.
    EXPECT_EQ(help.Out.rfind("Usage: kelvo-jam -bPICTURE -jJAM", 0), 0U) << help.Out;
    EXPECT_NE(help.Out.find("--reduced FILE"), std::string::npos);
    EXPECT_NE(help.Out.find("/c gp2jam.exe -bBITMAP -jJAM /y"), std::string::npos);
    const ProgramRun version = RunJam(gamejams_, {"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out, "kelvo-jam 2.12\n");
}

// A painted picture in true colour: the car picture's colours, with five
// colours in the 4-slot entry 1 (a near-white and a blue among them), one
// pixel half transparent.
ColorPicture PaintedCar() {
    // Entry 1 starts with the colours of 20, 33 and 0; the near-white at x 40 to 47 of row 4 and
    // the blue at x 24 to 27 of row 5 make five for its 4 slots. The half transparent pixel is in
    // row 7 and so falls in entry 2.
    ColorPicture picture = ColorsOf(CarPicture());
    for (int x = 40; x < 48; ++x) picture.Pixels[CanvasIndex(x, 4)] = 0xFFFAFAF0;
    for (int x = 24; x < 28; ++x) picture.Pixels[CanvasIndex(x, 5)] = 0xFF102080;
    picture.Pixels[CanvasIndex(100, 7)] = 0x80FF0000;
    return picture;
}

TEST_F(KelvoJamTest, a_true_colour_png_is_reduced_says_what_it_reduced_and_can_write_the_bitmap) {
    WriteWholeFile(art_ + "/car1.png", testing::TrueColorPng(256, 8, PaintedCar().Pixels, true));
    const ProgramRun run = RunJam(
        gamejams_, {"-b../art/car1.png", "-jwilliams.jam", "--reduced", "../art/reduced.bmp"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");

    const JamFile jam = testing::ReadJam(jam_);
    // The same reduction done in this process with default options. Its result serves as the
    // expectation for the output lines, the written bitmap and the JAM.
    const ReductionResult reduced = ReduceForJam(jam, PaintedCar(), nullptr, {});
    ASSERT_TRUE(reduced) << reduced.Error().Text;
    // Both entries are reported: entry 1 for its fifth colour, and entry 2, where the half
    // transparent pixel lies.
    ASSERT_EQ(reduced->Reduced.size(), 2U);
    EXPECT_EQ(reduced->Reduced[0].ColorsBefore, 5U);
    EXPECT_EQ(reduced->Reduced[0].ColorsAfter, 4U);
    char line[160];
    std::string expected;
    for (const EntryReduction& entry : reduced->Reduced) {
        // Has to match the program's wording and its four decimals exactly, because the whole
        // output is compared. One line is expected for each reduced entry, in the order of the
        // result, before the closing line.
        std::snprintf(
            line, sizeof line,
            "sub-image #%zu at (%d, %d): %zu colours reduced to %zu, mean colour error %.4f\n",
            entry.Entry, entry.X, entry.Y, entry.ColorsBefore, entry.ColorsAfter, entry.MeanError);
        expected += line;
    }
    EXPECT_EQ(run.Out, expected + "williams.jam repainted from ../art/car1.png\n");
    EXPECT_EQ(ReadWholeFile(art_ + "/reduced.bmp"), BitmapBytes(reduced->Bitmap));
    // The JAM has to equal a repaint from the reduced bitmap, so the file written by --reduced is
    // a faithful picture of what went into the JAM.
    EXPECT_EQ(ReadWholeFile(JamPath()), Repainted(jam_, reduced->Bitmap));
}

TEST_F(KelvoJamTest,
       an_eight_bit_bitmap_with_too_many_colours_is_reduced_when_asked_its_other_entries_kept) {
    BmpImage picture = CarPicture();
    // Seven values in entry 1, as in the refused case too_many_colours; here --reduce is given, so
    // the same picture is accepted.
    for (int i = 0; i < 4; ++i) picture.SetPixel({40 + i, 4}, static_cast<std::uint8_t>(60 + i));
    WriteWholeFile(BitmapPath(), BitmapBytes(picture));
    const ProgramRun run = RunJam(gamejams_, {"-b" + BitmapPath(), "-jwilliams.jam", "--reduce",
                                              "--reduced=../art/reduced.bmp"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(
        run.Out.rfind("sub-image #1 at (16, 2): 7 colours reduced to 4, mean colour error ", 0), 0U)
        << run.Out;
    // Two lines: the one for entry 1 and the closing one about the repaint. A reduction of entry
    // 2, which fits its slots, would add a third.
    EXPECT_EQ(std::count(run.Out.begin(), run.Out.end(), '\n'), 2) << run.Out;
    const Result<BmpImage> reduced = BmpImage::Read(ReadWholeFile(art_ + "/reduced.bmp"));
    ASSERT_TRUE(reduced.Ok());
    // Row 7 lies in entry 2 and row 0 in no entry. Both have to keep their exact index values, so
    // the reduction of entry 1 must not renumber pixels elsewhere.
    for (int x = 0; x < 256; ++x) {
        EXPECT_EQ(reduced->PixelAt({x, 7}), 150) << "entry 2 as it was: " << x;
        EXPECT_EQ(reduced->PixelAt({x, 0}), 20) << "outside every entry: " << x;
    }
    EXPECT_EQ(ReadWholeFile(JamPath()), Repainted(jam_, *reduced));
}

TEST_F(KelvoJamTest,
       the_jam_made_into_a_png_gives_the_same_jam_as_its_bitmap_and_a_16_bit_png_too) {
    const Bytes repainted = Repainted(jam_, CarPicture());
    // The JAM's bitmap has 0 outside every entry, where the car picture has 20.
    const Bytes fromBitmap = Repainted(repainted, JamToBitmap(testing::ReadJam(repainted)).Bitmap);
    // The second name shows that the ending counts in capitals too. Its stem differs because names
    // are matched whatever their letter case: MADE.PNG would meet the made.png of the first pass
    // and be refused without "/y".
    for (const std::string name : {"made.png", "MADE2.PNG"}) {
        WriteWholeFile(JamPath(), repainted);
        const ProgramRun made = RunJam(gamejams_, {"-jwilliams.jam", "-b../art/" + name});
        ASSERT_EQ(made.Status, 0) << made.Err;
        const Bytes png = ReadWholeFile(art_ + "/" + name);
        ASSERT_TRUE(LooksLikePng(png));
        // Byte 25 of a PNG is its colour type: 8 bytes of signature, 4 of length, 4 of chunk name,
        // 4 each for width and height and 1 for the bit depth come before it. An indexed PNG keeps
        // a colour table, and the way back then reduces nothing.
        EXPECT_EQ(png[25], testing::png_type::Indexed);
        const ProgramRun back = RunJam(gamejams_, {"-b../art/" + name, "-jwilliams.jam"});
        ASSERT_EQ(back.Status, 0) << back.Err;
        EXPECT_EQ(back.Out, "williams.jam repainted from ../art/" + name + "\n")
            << "nothing reduced";
        EXPECT_EQ(ReadWholeFile(JamPath()), fromBitmap) << name;
    }

    // The car picture's colours, 16 bits a channel.
    testing::PngLayout wide{256, 8, testing::png_type::Rgb, 16, {}, {}, {}};
    const ColorPicture colors = ColorsOf(CarPicture());
    for (int y = 0; y < 8; ++y) {
        Bytes row;
        for (int x = 0; x < 256; ++x) {
            const std::uint32_t p = colors.At(x, y);
            for (int shift : {16, 8, 0}) {
                const auto v = static_cast<std::uint8_t>(p >> shift);
                // Each 8-bit value is written twice, which is its exact 16-bit equal: 0x21 becomes
                // 0x2121. Nothing is lost when the picture is brought back to 8 bits, so the JAM
                // can be compared byte for byte. The top byte of the pixel, its alpha, is left
                // out.
                row.insert(row.end(), {v, v});
            }
        }
        wide.Rows.push_back(row);
    }
    WriteWholeFile(art_ + "/deep.png", testing::MakePng(wide));
    WriteWholeFile(JamPath(), jam_);
    const ProgramRun deep = RunJam(gamejams_, {"-b../art/deep.png", "-jwilliams.jam"});
    ASSERT_EQ(deep.Status, 0) << deep.Err;
    EXPECT_EQ(ReadWholeFile(JamPath()), repainted);
}

TEST_F(KelvoJamTest, the_preview_shows_what_the_conversion_would_write_and_writes_nothing) {
    WriteWholeFile(art_ + "/car1.png", testing::TrueColorPng(256, 8, PaintedCar().Pixels, true));
    // Listed after the PNG has been written, so any later difference could only come from the
    // preview.
    const std::vector<std::string> before = Entries(art_);
    // Called in this process with full paths, with no program started. The result holds the
    // reduced bitmap, the JAM as it would be and the reductions, which are compared below with the
    // same steps done one by one.
    const Result<RepaintPreview> preview = PreviewRepaint(art_ + "/car1.png", JamPath());
    ASSERT_TRUE(preview.Ok()) << preview.Error().Text;
    EXPECT_EQ(ReadWholeFile(JamPath()), jam_) << "nothing written";
    EXPECT_EQ(Entries(art_), before);
    const ReductionResult reduced = ReduceForJam(testing::ReadJam(jam_), PaintedCar(), nullptr, {});
    ASSERT_TRUE(reduced);
    EXPECT_EQ(BitmapBytes(preview->Source), BitmapBytes(reduced->Bitmap));
    EXPECT_EQ(preview->Jam.FileBytes(), Repainted(jam_, reduced->Bitmap));
    ASSERT_EQ(preview->Reductions.size(), reduced->Reduced.size());
    EXPECT_EQ(preview->Reductions[0].ColorsBefore, 5U);

    // An 8-bit bitmap with too many colours in an entry: refused, naming the
    // files, unless the reduction is asked for.
    BmpImage crowded = CarPicture();
    for (int i = 0; i < 4; ++i) crowded.SetPixel({40 + i, 4}, static_cast<std::uint8_t>(60 + i));
    WriteWholeFile(BitmapPath(), BitmapBytes(crowded));
    // A true-colour picture is reduced without being asked, as above, but an 8-bit bitmap is not:
    // its index values are taken as deliberate, so too many of them is an error until Reduce is
    // set.
    const Result<RepaintPreview> refused = PreviewRepaint(BitmapPath(), JamPath());
    ASSERT_FALSE(refused.Ok());
    EXPECT_NE(refused.Error().Text.find("cannot repaint " + JamPath() + " from " + BitmapPath()),
              std::string::npos)
        << refused.Error().Text;
    PictureOptions reduce;
    reduce.Reduce = true;
    const Result<RepaintPreview> asked = PreviewRepaint(BitmapPath(), JamPath(), reduce);
    ASSERT_TRUE(asked.Ok()) << asked.Error().Text;
    ASSERT_EQ(asked->Reductions.size(), 1U);
    EXPECT_EQ(asked->Reductions[0].ColorsBefore, 7U);
    EXPECT_EQ(ReadWholeFile(JamPath()), jam_);
}

TEST_F(KelvoJamTest, the_kind_of_picture_is_told_by_its_contents_whatever_its_name) {
    const ReductionResult reduced = ReduceForJam(testing::ReadJam(jam_), PaintedCar(), nullptr, {});
    ASSERT_TRUE(reduced) << reduced.Error().Text;
    const Bytes fromPainted = Repainted(jam_, reduced->Bitmap);
    struct Case {
        std::string Name;
        Bytes File;
        Bytes Expected;
        bool Reduced;
    };
    // The first two files carry the wrong ending for their contents, a PNG named .bmp and a 32-bit
    // bitmap named .png, and both have to give the JAM of the painted picture. The third is an
    // 8-bit bitmap named .png, whose indexes are used directly with nothing reduced.
    const std::vector<Case> cases{
        {"painted.bmp", testing::TrueColorPng(256, 8, PaintedCar().Pixels, true), fromPainted,
         true},
        {"painted.png", testing::TrueColorBmp(256, 8, PaintedCar().Pixels, 32, false, true),
         fromPainted, true},
        {"indexes.png", BitmapBytes(CarPicture()), Repainted(jam_, CarPicture()), false},
    };
    for (const Case& c : cases) {
        WriteWholeFile(JamPath(), jam_);
        WriteWholeFile(art_ + "/" + c.Name, c.File);
        const ProgramRun run = RunJam(gamejams_, {"-b../art/" + c.Name, "-jwilliams.jam"});
        ASSERT_EQ(run.Status, 0) << c.Name << ": " << run.Err;
        // A run that reduced something starts its output with the line for entry 1; one that did
        // not starts with the closing line.
        EXPECT_EQ(run.Out.rfind("sub-image #1 ", 0) == 0, c.Reduced) << c.Name << ": " << run.Out;
        EXPECT_EQ(ReadWholeFile(JamPath()), c.Expected) << c.Name;
    }
}

TEST_F(KelvoJamTest, dither_reaches_the_reduction_of_the_picture) {
    // A shading over entry 1 that its four slots can only band.
    ColorPicture shaded = ColorsOf(CarPicture());
    for (int y = 2; y < 6; ++y) {
        for (int x = 16; x < 48; ++x) {
            // Runs from 60 at (16, 2) to 60 + 5 * 31 + 3 * 3 = 224 at (47, 5), so it fits in one
            // byte and does not spill into the neighbouring channel when shifted. Red and green
            // carry the level and blue stays at 0x40.
            const auto level = static_cast<Argb>(60 + 5 * (x - 16) + 3 * (y - 2));
            shaded.Pixels[CanvasIndex(x, y)] = Opaque | level << 16 | level << 8 | 0x40;
        }
    }
    WriteWholeFile(art_ + "/shaded.png", testing::TrueColorPng(256, 8, shaded.Pixels, false));
    const JamFile jam = testing::ReadJam(jam_);
    const ReductionResult plain = ReduceForJam(jam, shaded, nullptr, {false});
    const ReductionResult dithered = ReduceForJam(jam, shaded, nullptr, {true});
    ASSERT_TRUE(plain && dithered);
    // If both results were the same, the runs below would pass even with --dither ignored.
    ASSERT_NE(BitmapBytes(plain->Bitmap), BitmapBytes(dithered->Bitmap))
        << "the shading must show the difference";
    for (const bool dither : {false, true}) {
        WriteWholeFile(JamPath(), jam_);
        std::vector<std::string> arguments{"-b../art/shaded.png", "-jwilliams.jam"};
        if (dither) arguments.push_back("--dither");
        const ProgramRun run = RunJam(gamejams_, arguments);
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(ReadWholeFile(JamPath()), Repainted(jam_, (dither ? dithered : plain)->Bitmap))
            << (dither ? "with --dither" : "without");
    }
}

TEST_F(KelvoJamTest, a_reduced_bitmap_that_cannot_be_written_leaves_the_jam_as_it_was) {
    WriteWholeFile(art_ + "/car1.png", testing::TrueColorPng(256, 8, PaintedCar().Pixels, true));
    // The folder ../missing does not exist, so writing the reduced bitmap fails although the
    // picture itself could be used.
    const ProgramRun run = RunJam(
        gamejams_, {"-b../art/car1.png", "-jwilliams.jam", "--reduced", "../missing/reduced.bmp"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err,
              "kelvo-jam: cannot write ../missing/reduced.bmp: No such file or directory; "
              "williams.jam is unchanged\n");
    // Reductions were worked out for this picture, but none of their lines may appear when the run
    // fails.
    EXPECT_EQ(run.Out, "");
    // The JAM must not have been replaced by the time the reduced bitmap turns out to be
    // unwritable; writing the JAM first would fail here.
    EXPECT_EQ(ReadWholeFile(JamPath()), jam_);
    EXPECT_EQ(Entries(gamejams_), std::vector<std::string>{"williams.jam"});
}

TEST_F(KelvoJamTest, the_reduced_bitmap_is_never_written_over_the_jam_or_the_picture) {
    // One target is a bare name resolved from the current folder and the other a full path, so
    // both files a repaint reads are covered.
    for (const std::string& target : {std::string("williams.jam"), BitmapPath()}) {
        const Bytes picture = ReadWholeFile(BitmapPath());
        const ProgramRun run =
            RunJam(gamejams_, {"-b" + BitmapPath(), "-jwilliams.jam", "--reduced", target});
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Err,
                  "kelvo-jam: the reduced bitmap to write, " + target +
                      ", is the JAM file or the picture itself; williams.jam is unchanged\n");
        EXPECT_EQ(ReadWholeFile(JamPath()), jam_);
        EXPECT_EQ(ReadWholeFile(BitmapPath()), picture);
    }
}

// The no-DOS workflow: kelvoexp hands kelvo-jam what it would hand the
// command interpreter, in the game's gamejams folder.
TEST_F(KelvoJamTest, kelvoexp_with_kelvo_jam_as_its_interpreter_repaints_the_cars_jam) {
    const std::string game = MakeGameFolder();
    const ProgramRun run = ExportCarsThroughKelvoJam();
    EXPECT_EQ(run.Status, 0);
    EXPECT_NE(run.Out.find("williams.jam repainted from "), std::string::npos) << run.Out;
    // The closing line has to end with the picture's name behind a folder, although the set-up
    // says just "car1.bmp" and the interpreter is run in another folder.
    EXPECT_NE(run.Out.find("/car1.bmp\n"), std::string::npos)
        << "found in the start folder: " << run.Out;
    EXPECT_EQ(ReadWholeFile(game + "/gamejams/williams.jam"), Repainted(jam_, CarPicture()));
}

// The user's state folder, private to a test; the programs started inherit
// it.
class StateHome {
public:
    StateHome() { ::setenv("XDG_STATE_HOME", folder_.Path().c_str(), 1); }
    ~StateHome() { ::unsetenv("XDG_STATE_HOME"); }

private:
    kelvo::testing::TempFolder folder_;
};

namespace journal = game::journal;

// Outside a game folder the JAM's own folder keeps it; a gamejams folder
// beside gp2.exe has it kept under the game folder.
TEST_F(KelvoJamTest, a_repaint_keeps_the_jam_first_and_undo_gives_it_back) {
    const StateHome home;
    // The order matters: gp2.exe, once made, stays for the rest of the test, so the pass outside a
    // game folder has to come first.
    for (const bool inGame : {false, true}) {
        if (inGame) testing::MakeExecutable(folder_.File("gp2.exe"), testing::VersionAt(1));
        // The temporary folder is the parent of gamejams, so putting gp2.exe into it turns it into
        // the game folder. The history is asked for under whichever folder should own the entry.
        const std::string gameFolder = inGame ? folder_.Path() : gamejams_;
        WriteWholeFile(JamPath(), jam_);
        const ProgramRun run = RunJam(gamejams_, {"-b" + BitmapPath(), "-jwilliams.jam"});
        ASSERT_EQ(run.Status, 0) << run.Err;
        ASSERT_EQ(ReadWholeFile(JamPath()), Repainted(jam_, CarPicture()));
        EXPECT_EQ(Entries(gamejams_), std::vector<std::string>{"williams.jam"});

        const auto history = journal::History(gameFolder);
        ASSERT_TRUE(history.Ok());
        // Still one in the second pass, because the first pass kept its entry under the gamejams
        // folder and not under the game folder.
        ASSERT_EQ(history->size(), 1u) << "in a game folder: " << inGame;
        EXPECT_EQ(history->front().Value.Writer, "kelvo-jam");
        const auto undone = journal::UndoLast(gameFolder);
        EXPECT_EQ(undone.Result, journal::UndoOutcome::Kind::Done) << undone.Message;
        EXPECT_EQ(ReadWholeFile(JamPath()), jam_) << "in a game folder: " << inGame;
    }
}

TEST_F(KelvoJamTest, a_repaint_that_is_refused_keeps_no_entry) {
    const StateHome home;
    // The bitmap does not exist, so the run fails before there is a result; an entry left for it
    // would later offer to undo a repaint that never happened.
    const ProgramRun run = RunJam(gamejams_, {"-b" + art_ + "/missing.bmp", "-jwilliams.jam"});
    EXPECT_EQ(run.Status, 1);
    const auto history = journal::History(gamejams_);
    ASSERT_TRUE(history.Ok());
    EXPECT_TRUE(history->empty());
}

TEST_F(KelvoJamTest, kelvoexp_keeps_the_jam_it_hands_kelvo_jam_once_in_its_own_entry) {
    const StateHome home;
    const std::string game = MakeGameFolder();
    const ProgramRun run = ExportCarsThroughKelvoJam();
    ASSERT_EQ(run.Status, 0);
    const std::string jam = game + "/gamejams/williams.jam";
    ASSERT_EQ(ReadWholeFile(jam), Repainted(jam_, CarPicture())) << run.Out;
    const auto history = journal::History(game);
    ASSERT_TRUE(history.Ok());
    // Two programs took part, kelvoexp and the kelvo-jam it started, but only one entry may exist.
    // With a second one from kelvo-jam, a single undo would no longer stand for the whole export.
    ASSERT_EQ(history->size(), 1u);
    EXPECT_EQ(history->front().Value.Writer, "kelvoexp");
    ASSERT_EQ(history->front().Value.Files.size(), 1u);
    // The entry also describes the file after the export, although it was the child program and
    // not kelvoexp that wrote it.
    EXPECT_TRUE(history->front().Value.Files[0].New.has_value()) << "the result is recorded";
    EXPECT_EQ(journal::UndoLast(game).Result, journal::UndoOutcome::Kind::Done);
    EXPECT_EQ(ReadWholeFile(jam), jam_);
}

}  // namespace
}  // namespace kelvo::pictures
