// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/configuration_file.h"

#include <gtest/gtest.h>

#include "formats/comma_list.h"
#include "test_documents.h"

namespace kelvo::formats {
namespace {

// Tests the editor's configuration text in both directions: reading turns it into a WorkingState,
// and writing merges a state back into the text that is already there. The merge is the rule most
// tests guard: the editor's own keys in its own section get new values, and every other byte
// stays. ReadConfigurationText and ConfigurationText work on strings, ReadConfiguration and
// WriteConfiguration on a path. Flags() shows the selection as one digit per item for easy
// comparison.
std::string Flags(const WorkingState& state) {
    std::string out;
    for (std::uint8_t f : state.ImpExpSelection.Flags) out += static_cast<char>('0' + f);
    return out;
}

TEST(SplitCommaList, repeats_the_last_item_and_ignores_items_beyond_the_count) {
    using Items = std::vector<std::string>;
    EXPECT_EQ(SplitCommaList("a,b,c", 3), (Items{"a", "b", "c"}));
    // A list that is too short is filled up with its last item.
    EXPECT_EQ(SplitCommaList("a,b", 4), (Items{"a", "b", "b", "b"}));
    // The comma at the end adds an empty third item, and it is this one that is repeated, not the
    // b.
    EXPECT_EQ(SplitCommaList("a,b,", 4), (Items{"a", "b", "", ""}));
    EXPECT_EQ(SplitCommaList("a,b,c,d", 2), (Items{"a", "b"}));
    // Empty text counts as one empty item.
    EXPECT_EQ(SplitCommaList("", 3), (Items{"", "", ""}));
    EXPECT_EQ(SplitCommaList(",", 3), (Items{"", "", ""}));
    // The empty item keeps its commas, so the items after it keep their positions.
    EXPECT_EQ(JoinCommaList({"1", "", "0"}), "1,,0");
}

TEST(ReadConfiguration, takes_each_imp_exp_item_as_set_only_when_it_is_exactly_one) {
    struct Case {
        const char* Value;
        const char* Flags;
    };
    // Short lists are filled up before the items are judged: "0,1" sets all but the first. In the
    // last row 01, true, +1 and 2 are refused, and the final 1 stands for items 6 to 14. Of the 17
    // items in the fourth row only the first 14 count.
    const Case cases[] = {
        {"1,1,0,0,0,0,0,0,0,0,0,0,0,0", "11000000000000"},
        {"1,0", "10000000000000"},
        {"0,1", "01111111111111"},
        {"1,0,1,0,1,0,1,0,1,0,1,0,1,0,1,1,1", "10101010101010"},
        {"", "00000000000000"},
        {"1,01,true,+1,2,1", "10000111111111"},
    };
    for (const Case& c : cases) {
        WorkingState state;
        ReadConfigurationText(std::string("[Configuration]\r\nImpExp=") + c.Value + "\r\n", state);
        EXPECT_EQ(Flags(state), c.Flags) << c.Value;
    }
}

TEST(ReadConfiguration, cuts_the_paths_and_gives_empty_values_for_a_missing_file) {
    testing::TempFolder folder;
    WorkingState state;
    // Old values are put in first, to show that a missing file clears them and does not leave them
    // standing.
    state.LastFile = "stale";
    state.ImpExpSelection.Flags.fill(1);
    ReadConfiguration(folder.File("kelvo.ini"), state);
    EXPECT_EQ(state.LastFile, "");
    EXPECT_EQ(state.Gp2Path, "");
    EXPECT_EQ(Flags(state), "00000000000000");

    // Section and keys are written in another case than the editor's, and the last line has no
    // line end; both values are still found.
    ReadConfigurationText(
        "[configuration]\nlastfile=" + std::string(300, 'l') + "\nGP2 PATH=" + std::string(90, 'g'),
        state);
    EXPECT_EQ(state.LastFile, std::string(300, 'l')) << "paths of this machine are kept whole";
    EXPECT_EQ(state.Gp2Path, std::string(90, 'g'));
}

TEST(WriteConfiguration, writes_the_path_then_the_last_file_then_exactly_fourteen_items) {
    testing::TempFolder folder;
    const std::string path = folder.File("kelvo.ini");
    WorkingState state;
    // Sixteen items are given, so that the fourteen written below show the surplus is dropped.
    ReadConfigurationText("[Configuration]\nImpExp=1,0,1,0,1,0,1,0,1,0,1,0,1,1,1,1\n", state);
    state.Gp2Path = "/games/gp2/";
    state.LastFile = "/seasons/1994.kvd";
    ASSERT_TRUE(WriteConfiguration(path, state).Ok());
    EXPECT_EQ(testing::ReadBytes(path),
              "[Configuration]\r\nGp2 path=/games/gp2/\r\nLastFile=/seasons/1994.kvd\r\n"
              "ImpExp=1,0,1,0,1,0,1,0,1,0,1,0,1,1\r\n");

    WorkingState again;
    ReadConfiguration(path, again);
    EXPECT_EQ(again.Gp2Path, state.Gp2Path);
    EXPECT_EQ(again.LastFile, state.LastFile);
    EXPECT_EQ(again.ImpExpSelection, state.ImpExpSelection);
}

TEST(WriteConfiguration, keeps_what_else_the_file_holds) {
    testing::TempFolder folder;
    const std::string path = folder.File("kelvo.ini");
    testing::WriteBytes(
        path, "; my notes\r\n[Configuration]\r\nImpExp=1\r\nWindow=left\r\n\r\n[Other]\r\nx=1\r\n");
    WorkingState state;
    state.Gp2Path = "/gp2/";
    // The state was not read from this file, so its cleared flags replace the ImpExp=1. That key
    // changes in its own place; the two missing ones go to the end of the section, before the
    // blank line and the next section.
    ASSERT_TRUE(WriteConfiguration(path, state).Ok());
    EXPECT_EQ(
        testing::ReadBytes(path),
        "; my notes\r\n[Configuration]\r\nImpExp=0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\nWindow=left\r\n"
        "Gp2 path=/gp2/\r\nLastFile=\r\n\r\n[Other]\r\nx=1\r\n");
}

TEST(ConfigurationFile, a_lone_cr_ends_a_line_so_that_every_value_is_written_back_as_it_was_read) {
    const std::string text =
        "[Configuration]\r\nGp2 path = C:\\GP2\\\r \nLastFile=a.kvt\rImpExp=1\r\n";
    WorkingState read;
    ReadConfigurationText(text, read);
    EXPECT_EQ(read.Gp2Path, "C:\\GP2\\");
    EXPECT_EQ(read.LastFile, "a.kvt");
    EXPECT_EQ(Flags(read), "11111111111111");

    WorkingState again;
    ReadConfigurationText(ConfigurationText(text, read), again);
    EXPECT_EQ(again.Gp2Path, read.Gp2Path);
    EXPECT_EQ(again.LastFile, read.LastFile);
    EXPECT_EQ(again.ImpExpSelection, read.ImpExpSelection);
}

// Files that already hold every key the editor writes, in the form it
// writes them, between bytes of other programs and of the player.
TEST(ConfigurationFile, writing_back_what_was_read_keeps_every_byte_and_a_change_only_its_value) {
    // All fourteen items are given, since a shorter list would be written back in full and change
    // the text.
    const std::string imp = "ImpExp=1,0,1,1,0,0,0,0,0,0,0,0,0,1";
    // The texts mix line ends, blanks around keys and values, bytes outside ASCII, a last line
    // without an end, and a LastFile in a foreign or repeated section, which must stay untouched.
    const std::string texts[] = {
        "[Configuration]\r\nGp2 path=/old/game/\r; notes of mine\rLastFile=\r" + imp +
            "\r\n[Other tool]\rColour=7\r\n[configuration]\rLastFile=later section\r",
        "[Configuration]\rGp2 path=/old/game/\rLastFile=\r" + imp +
            "\r; notes\r[Other tool]\r"
            "Colour=7\r\nLastFile=other tool's\r\n",
        "; top\n[Other]\nGp2 path=not ours\n[ Configuration ]\n  gp2 PATH \t= /old/game/  \r\n"
        "\xe9\xff\x01 odd bytes\r\rlastfile = /seasons/1994.kvd\n" +
            imp + "\n\n\n",
        "[Configuration]\r\n" + imp +
            "\r\nLastFile=a.kvt\r\nDOS runner=/usr/bin/kelvo-dosbox\r\n"
            "Gp2 path=/old/game/",
    };
    for (const std::string& text : texts) {
        WorkingState read;
        ReadConfigurationText(text, read);
        ASSERT_EQ(read.Gp2Path, "/old/game/") << text;
        EXPECT_EQ(ConfigurationText(text, read), text);

        WorkingState changed = read;
        changed.Gp2Path = "/new/game/";
        std::string expected = text;
        const std::size_t at = expected.find("/old/game/");
        // The old path may occur only once; otherwise the single replacement below would not
        // describe the whole expected change.
        ASSERT_EQ(expected.find("/old/game/", at + 1), std::string::npos);
        expected.replace(at, 10, "/new/game/");
        EXPECT_EQ(ConfigurationText(text, changed), expected);
    }
}

TEST(ConfigurationFile, keys_added_to_a_file_with_lone_crs_keep_every_other_byte) {
    const std::string text =
        "[Configuration]\r\nGp2 path=/old/game/\r; notes of mine\r[Other tool]\rColour=7\r\n"
        "LastFile=\r\n";
    WorkingState read;
    ReadConfigurationText(text, read);
    EXPECT_EQ(read.Gp2Path, "/old/game/");
    // The lone CR before [Other tool] ends the comment line, so the missing keys go in between the
    // two. Added lines end in CR LF, while the lone CRs already there remain.
    EXPECT_EQ(ConfigurationText(text, read),
              "[Configuration]\r\nGp2 path=/old/game/\r; notes of mine\rLastFile=\r\n"
              "ImpExp=0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n[Other tool]\rColour=7\r\nLastFile=\r\n")
        << "the LastFile of another section is not ours";
}

TEST(ConfigurationFile, a_long_path_is_kept_whole_with_its_inner_blanks) {
    const std::string path(78, 'p');
    WorkingState read;
    // The blank and tab before the z belong to the value; the blank after it does not.
    ReadConfigurationText("[Configuration]\r\nGp2 path=" + path + " \tz \r\n", read);
    EXPECT_EQ(read.Gp2Path, path + " \tz") << "only the blanks around the value go";
}

TEST(ConfigurationFile, one_over_one_mebibyte_is_not_read_and_not_replaced) {
    testing::TempFolder folder;
    const std::string path = folder.File("kelvo.ini");
    std::string big = "[Configuration]\r\nGp2 path=/gp2/\r\nImpExp=1\r\n";
    // Pads the text to one byte over the limit. The settings stand at the very front, so the empty
    // values below show that the file was not even read in part.
    big.resize(MaxConfigurationFileSize + 1, ';');
    testing::WriteBytes(path, big);
    WorkingState state;
    ReadConfiguration(path, state);
    EXPECT_EQ(state.Gp2Path, "");
    EXPECT_EQ(Flags(state), "00000000000000");

    state.Gp2Path = "/other/";
    // Writing keeps the rest of a file by reading it first. A file too large to read is therefore
    // refused, and its bytes must stay as they are.
    const Result<void> written = WriteConfiguration(path, state);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.Error().Text, "File too large");
    EXPECT_EQ(testing::ReadBytes(path), big);
}

TEST(Configuration, the_dos_runner_is_kept_as_written_and_only_written_once_named) {
    testing::TempFolder folder;
    const std::string path = folder.File("kelvo.ini");
    WorkingState state;
    state.Gp2Path = "/gp2/";
    ASSERT_TRUE(WriteConfiguration(path, state).Ok());
    EXPECT_EQ(testing::ReadBytes(path).find("DOS runner"), std::string::npos)
        << "no runner, no key";

    state.DosRunner = "/usr/bin/kelvo-dosbox";
    ASSERT_TRUE(WriteConfiguration(path, state).Ok());
    EXPECT_EQ(
        testing::ReadBytes(path),
        "[Configuration]\r\nGp2 path=/gp2/\r\nLastFile=\r\nImpExp=0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
        "DOS runner=/usr/bin/kelvo-dosbox\r\n");
    WorkingState again;
    ReadConfiguration(path, again);
    EXPECT_EQ(again.DosRunner, "/usr/bin/kelvo-dosbox");

    // Cleared in the dialog, cleared in the file.
    state.DosRunner.clear();
    // The key is in the file by now, so an empty value is written to it; leaving the line alone
    // would bring the old runner back at the next read.
    ASSERT_TRUE(WriteConfiguration(path, state).Ok());
    EXPECT_NE(testing::ReadBytes(path).find("DOS runner=\r\n"), std::string::npos);
    ReadConfiguration(path, again);
    EXPECT_EQ(again.DosRunner, "");

    ReadConfigurationText("[configuration]\ndos RUNNER=/home/Me/Bin/My Runner\n", again);
    EXPECT_EQ(again.DosRunner, "/home/Me/Bin/My Runner") << "key in any case, value as written";
}

TEST(Configuration, the_language_is_kept_under_its_own_key_beside_the_others) {
    testing::TempFolder folder;
    const std::string path = folder.File("kelvo.ini");
    testing::WriteBytes(path,
                        "[Configuration]\r\nGp2 path=/gp2/\r\n; mine\r\nDOS runner=/bin/r\r\n");
    WorkingState state;
    ReadConfiguration(path, state);
    EXPECT_EQ(state.Language, "") << "no key: the desktop's language";
    // This write does add LastFile and ImpExp, but an empty language without a key of its own adds
    // nothing.
    ASSERT_TRUE(WriteConfiguration(path, state).Ok());
    EXPECT_EQ(testing::ReadBytes(path).find("Language"), std::string::npos)
        << "never chosen, never written";

    state.Language = "de";
    ASSERT_TRUE(WriteConfiguration(path, state).Ok());
    // Existing lines, the comment among them, keep their order, and the new key goes to the end of
    // the section.
    EXPECT_EQ(testing::ReadBytes(path),
              "[Configuration]\r\nGp2 path=/gp2/\r\n; mine\r\nDOS runner=/bin/r\r\n"
              "LastFile=\r\nImpExp=0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\nLanguage=de\r\n");
    WorkingState again;
    ReadConfiguration(path, again);
    EXPECT_EQ(again.Language, "de");
    EXPECT_EQ(again.DosRunner, "/bin/r");

    // Back to the desktop's language: the key stays, empty.
    state.Language.clear();
    // As with the runner, a key once written is emptied and not removed, so the next read no
    // longer gives de.
    ASSERT_TRUE(WriteConfiguration(path, state).Ok());
    EXPECT_NE(testing::ReadBytes(path).find("Language=\r\n"), std::string::npos);
    ReadConfiguration(path, again);
    EXPECT_EQ(again.Language, "");
}

}  // namespace
}  // namespace kelvo::formats
