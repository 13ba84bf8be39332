// SPDX-License-Identifier: GPL-3.0-or-later
// Detection of the language version on sparse files that hold nothing but
// a version name at its place.

#include "game/game_version.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/random_access_file.h"
#include "tests/game/game_fixtures.h"

namespace kelvo::testing {
namespace {

using files::RandomAccessFile;

// Runs version detection on files built for each case and checks the version number, the offset
// shift and the shown name that come out. Detect does the file handling for the tests: it opens
// the path for reading, passes the file and a fresh state to DetectGameVersion, and hands back
// both the result and the state. Version numbers run from 1 to 7, and 0 stands for no version
// found.
struct Detection {
    bool Found = false;
    WorkingState State;
};

// A nonzero previousVersion is put into the state before detection, so a test can tell a version
// that was cleared from one that was never set. If the file cannot be opened, the expectation
// fails and Found stays false.
Detection Detect(const std::string& path, std::uint8_t previousVersion = 0) {
    Detection detection;
    detection.State.GameVersion = previousVersion;
    const auto file = RandomAccessFile::Open(path, RandomAccessFile::Mode::Read);
    EXPECT_TRUE(file.Ok());
    if (file) detection.Found = game::DetectGameVersion(*file, detection.State);
    return detection;
}

TEST(GameVersion, the_table_holds_the_seven_versions_in_order_as_code_page_437_bytes) {
    ASSERT_EQ(game::GameVersions.size(), Versions().size());
    for (const VersionCase& version : Versions()) {
        // Index counts from 1 and the table from 0, so version 5 is checked against row 4.
        const auto& row = game::GameVersions[version.Index - 1u];
        EXPECT_EQ(row.Name, version.NameBytes) << int(version.Index);
        EXPECT_EQ(row.NameOffset, version.NameOffset) << int(version.Index);
        EXPECT_EQ(row.OffsetShift, version.Shift) << int(version.Index);
    }
}

TEST(GameVersion, every_version_is_detected_with_its_shift_and_shown_in_utf8) {
    for (const VersionCase& version : Versions()) {
        TempFolder folder;
        MakeExecutable(folder.File("gp2.exe"), version);
        const Detection detection = Detect(folder.File("gp2.exe"));
        EXPECT_TRUE(detection.Found) << version.ShownName;
        EXPECT_EQ(detection.State.GameVersion, version.Index);
        EXPECT_EQ(detection.State.OffsetShift, version.Shift);
        EXPECT_EQ(game::VersionName(version.Index), version.ShownName);
    }
}

TEST(GameVersion,
     a_file_not_longer_than_the_dutch_name_offset_matches_nothing_and_clears_the_version) {
    TempFolder folder;
    const std::string path = folder.File("gp2.exe");
    WriteWholeFile(path, {});
    // The length equals the offset, so the last byte is at 0x56928C and the name's first byte at
    // 0x56928D is not in the file.
    ASSERT_EQ(::truncate(path.c_str(), 0x56928D), 0);
    // Starting from version 3 makes the expected 0 proof that the failed detection reset the
    // field.
    const Detection detection = Detect(path, 3);
    EXPECT_FALSE(detection.Found);
    EXPECT_EQ(detection.State.GameVersion, 0);
}

TEST(GameVersion, a_file_one_byte_longer_is_tried_against_the_dutch_row_and_needs_its_whole_name) {
    const VersionCase& dutch = VersionAt(5);
    TempFolder folder;
    const std::string path = folder.File("gp2.exe");

    // The name's first byte is all there is: the rest cannot be read.
    WriteWholeFile(path, {});
    ASSERT_EQ(::truncate(path.c_str(), 0x56928D + 1), 0);
    WriteBytesAt(path, dutch.NameOffset, {static_cast<std::uint8_t>(dutch.NameBytes[0])});
    EXPECT_FALSE(Detect(path).Found);

    // The file ends with the name's last byte: nothing after it is compared.
    MakeExecutable(path, dutch, 0);
    const Detection exact = Detect(path);
    EXPECT_TRUE(exact.Found);
    EXPECT_EQ(exact.State.GameVersion, 5);

    // One byte of the name missing.
    ASSERT_EQ(
        ::truncate(path.c_str(), static_cast<off_t>(dutch.NameOffset + dutch.NameBytes.size() - 1)),
        0);
    EXPECT_FALSE(Detect(path).Found);
}

TEST(GameVersion, a_name_differing_in_one_byte_is_not_a_version) {
    const VersionCase& spanish = VersionAt(6);
    TempFolder folder;
    const std::string path = folder.File("gp2.exe");
    MakeExecutable(path, spanish);
    WriteBytesAt(path, spanish.NameOffset + 5, {'o'});  // a plain o where the game has 0xA2
    EXPECT_FALSE(Detect(path).Found);
}

TEST(GameVersion, the_first_matching_row_wins) {
    TempFolder folder;
    const std::string path = folder.File("gp2.exe");
    MakeExecutable(path, VersionAt(3));
    const VersionCase& us = VersionAt(1);
    // After this write both row 1 and row 3 match the file, so the order of the rows decides.
    WriteBytesAt(path, us.NameOffset, Bytes(us.NameBytes.begin(), us.NameBytes.end()));
    EXPECT_EQ(Detect(path).State.GameVersion, 1);
}

TEST(GameVersion, no_name_is_shown_for_an_undetected_or_unknown_row) {
    EXPECT_EQ(game::VersionName(0), "");
    // The last version is 7, so 8 is the first number past the table.
    EXPECT_EQ(game::VersionName(8), "");
}

}  // namespace
}  // namespace kelvo::testing
