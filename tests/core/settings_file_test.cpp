// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/settings_file.h"

#include <gtest/gtest.h>

#include "document/defaults.h"
#include "test_documents.h"

namespace kelvo::formats {
namespace {

// Checks saving and loading of settings files through real files in a temporary folder. The
// extension picks the format on saving, whatever its case, and loading fills a document that the
// caller already has. A failed load must leave that document as it was, and a file in the old
// layout comes back from a save in the current one.
TEST(SaveSettingsFile, chooses_the_format_by_the_extension_in_lower_case) {
    testing::TempFolder folder;
    const SettingsDocument doc = testing::DefaultDocument();
    ASSERT_TRUE(SaveSettingsFile(folder.File("SEASON.KVD"), doc).Ok());
    ASSERT_TRUE(SaveSettingsFile(folder.File("season.Kvt"), doc).Ok());
    EXPECT_EQ(testing::ReadBytes(folder.File("SEASON.KVD")).size(), CurrentLayoutSize);
    // Searching with rfind from position 0 can match only at the start, so this tests the first
    // line of the text format.
    EXPECT_EQ(testing::ReadBytes(folder.File("season.Kvt")).rfind("[General]\r\n", 0), 0u);

    const Result<void> wrong = SaveSettingsFile(folder.File("season.txt"), doc);
    EXPECT_TRUE(wrong.Is(ErrorKind::WrongExtension));
    // The refused season.txt must not have been created, not even empty.
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"SEASON.KVD", "season.Kvt"}));
}

TEST(SaveSettingsFile, reports_the_reason_when_it_cannot_write) {
    testing::TempFolder folder;
    const Result<void> result =
        SaveSettingsFile(folder.File("no/such/folder.kvd"), testing::DefaultDocument());
    ASSERT_TRUE(result.Is(ErrorKind::Failed));
    EXPECT_EQ(result.Error().Text, "No such file or directory");
}

TEST(LoadSettingsFile, reads_each_kind_with_its_reader_and_leaves_the_document_alone_otherwise) {
    testing::TempFolder folder;
    SettingsDocument doc = testing::DefaultDocument();
    doc.TeamNames[0].SetText("Williams");
    ASSERT_TRUE(SaveSettingsFile(folder.File("a.kvd"), doc).Ok());
    ASSERT_TRUE(SaveSettingsFile(folder.File("a.kvt"), doc).Ok());
    testing::WriteBytes(folder.File("broken.kvd"), "short");

    for (const char* name : {"a.kvd", "a.kvt"}) {
        SettingsDocument read = testing::DefaultDocument();
        EXPECT_TRUE(LoadSettingsFile(folder.File(name), read).Ok()) << name;
        EXPECT_EQ(read.TeamNames[0].Text(), "Williams") << name;
    }
    for (const char* name : {"broken.kvd", "missing.kvd", "a.txt"}) {
        // The pattern fills every byte of the document, so a reader that stored part of its input
        // before failing would show up in the comparison.
        SettingsDocument read = testing::PatternedDocument();
        EXPECT_FALSE(LoadSettingsFile(folder.File(name), read).Ok()) << name;
        EXPECT_EQ(read, testing::PatternedDocument()) << name;
    }
}

TEST(LoadSettingsFile, turns_an_old_layout_file_into_the_current_layout_on_save) {
    testing::TempFolder folder;
    std::string old(OldLayoutSize, '\0');
    old[14322] = 3;
    std::string name = "Berger";
    // The 3 set above picks this place, 14438 + 72 = 14510, and the test expects the name there to
    // become the first driver's. Replacing six bytes with six keeps the file at OldLayoutSize.
    old.replace(14438 + 24 * 3, name.size(), name);
    testing::WriteBytes(folder.File("old.kvd"), old);

    SettingsDocument doc = testing::DefaultDocument();
    const Result<FileType> loaded = LoadSettingsFile(folder.File("old.kvd"), doc);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(*loaded, FileType::BinaryOld);
    EXPECT_EQ(doc.DriverNames[0].Text(), "Berger");
    // Saves over the file just loaded, so the detection below sees the layout that the save wrote.
    ASSERT_TRUE(SaveSettingsFile(folder.File("old.kvd"), doc).Ok());
    EXPECT_EQ(DetectFileType(folder.File("old.kvd")), FileType::BinaryV212);
}

}  // namespace
}  // namespace kelvo::formats
