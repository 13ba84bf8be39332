// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the game's files by their lower-case names or, in a DOS install
// copied with upper-case names, regardless of case.

#include "game/game_files.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/game/game_fixtures.h"

namespace kelvo::testing {
namespace {

namespace fs = std::filesystem;

TEST(GameFiles, upper_case_names_of_a_dos_install_are_found_as_they_are) {
    TempFolder folder;
    WriteWholeFile(folder.File("GP2.EXE"), {1});
    WriteWholeFile(folder.File("F1GSTATE.SAV"), {1});
    fs::create_directory(folder.File("GAMEJAMS"));
    const std::string gp2Path = folder.Path() + "/";
    EXPECT_EQ(game::FindExecutable(gp2Path), gp2Path + "GP2.EXE");
    EXPECT_EQ(game::FindOptionsFile(gp2Path), gp2Path + "F1GSTATE.SAV");
    EXPECT_EQ(game::FindGamejamsFolder(gp2Path), gp2Path + "GAMEJAMS");
}

TEST(GameFiles, the_exact_lower_case_name_wins_over_other_spellings) {
    TempFolder folder;
    WriteWholeFile(folder.File("GP2.EXE"), {1});
    WriteWholeFile(folder.File("gp2.exe"), {1});
    EXPECT_EQ(game::FindExecutable(folder.Path() + "/"), folder.File("gp2.exe"));
}

// Without the lower-case name, of several spellings the first in name order
// ("GP2.EXE" before "Gp2.exe", as 'P' comes before 'p'), whatever order the
// folder lists them in: each pair is made in both orders.
TEST(GameFiles, of_several_other_spellings_the_first_in_name_order_is_used) {
    struct Case {
        const char* First;
        const char* Second;
        bool Folders;
        std::optional<std::string> (*Find)(const std::string&);
    };
    const Case cases[] = {
        {"GP2.EXE", "Gp2.exe", false, game::FindExecutable},
        {"F1GSTATE.SAV", "F1gstate.sav", false, game::FindOptionsFile},
        {"GAMEJAMS", "GameJams", true, game::FindGamejamsFolder},
    };
    for (const Case& c : cases) {
        for (const bool firstMadeFirst : {true, false}) {
            TempFolder folder;
            for (const char* name :
                 firstMadeFirst ? std::array{c.First, c.Second} : std::array{c.Second, c.First}) {
                if (c.Folders) {
                    fs::create_directory(folder.File(name));
                } else {
                    WriteWholeFile(folder.File(name), {1});
                }
            }
            EXPECT_EQ(c.Find(folder.Path() + "/"), folder.Path() + "/" + c.First)
                << c.First << (firstMadeFirst ? " made first" : " made second");
        }
    }
}

TEST(GameFiles, an_entry_of_the_wrong_kind_is_not_taken) {
    TempFolder folder;
    fs::create_directory(folder.File("gp2.exe"));
    fs::create_directory(folder.File("F1GState.sav"));
    WriteWholeFile(folder.File("GameJams"), {1});
    EXPECT_FALSE(game::FindExecutable(folder.Path() + "/"));
    EXPECT_FALSE(game::FindOptionsFile(folder.Path() + "/"));
    EXPECT_FALSE(game::FindGamejamsFolder(folder.Path() + "/"));
}

TEST(GameFiles, a_folder_without_a_trailing_separator_is_joined_with_one) {
    TempFolder folder;
    WriteWholeFile(folder.File("gp2.exe"), {1});
    EXPECT_EQ(game::FindExecutable(folder.Path()), folder.File("gp2.exe"));
}

}  // namespace
}  // namespace kelvo::testing
