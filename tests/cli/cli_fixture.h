// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// kelvo-cli run in-process, and a game folder and a work folder made on
// disk for it: what the suite's files of game commands share.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/commands.h"
#include "document/settings_document.h"
#include "formats/settings_file.h"
#include "tests/game/game_fixtures.h"

namespace kelvo::testing {

struct CliRun {
    int Code;
    std::string Out;
    std::string Err;
};

inline CliRun Cli(const cli::Arguments& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = cli::RunCli(arguments, out, err);
    return {code, out.str(), err.str()};
}

class GameFolderTest : public ::testing::Test {
protected:
    std::string Game() const { return game.Path(); }
    std::string Exe() const { return game.File("gp2.exe"); }
    std::string Sav() const { return game.File("f1gstate.sav"); }
    void MakeGame(const char* exe = "gp2.exe", const char* sav = "f1gstate.sav") {
        MakeExecutable(game.File(exe), VersionAt(1));
        WriteWholeFile(game.File(sav), ValidOptionsImage());
    }
    // A settings file in the work folder holding doc.
    std::string Save(const std::string& name, const SettingsDocument& doc) {
        const std::string path = work.File(name);
        EXPECT_TRUE(formats::SaveSettingsFile(path, doc).Ok());
        return path;
    }
    SettingsDocument Load(const std::string& path) {
        SettingsDocument doc{};
        EXPECT_TRUE(formats::LoadSettingsFile(path, doc).Ok()) << path;
        return doc;
    }

    TempFolder game;
    TempFolder work;
};

}  // namespace kelvo::testing
