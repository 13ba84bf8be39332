// SPDX-License-Identifier: GPL-3.0-or-later
// Text settings files as other editors save them: byte-order marks,
// UTF-8 and UTF-16 in both orders, every kind of line end, and files that
// hold no settings at all.

#include "formats/text_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/settings_file.h"
#include "formats/text_settings_file.h"
#include "test_documents.h"

namespace kelvo::formats {
namespace {

// Windows-1252: "Müller" with u-umlaut FC, the euro sign 80.
const std::string Original =
    "[General]\r\nDescription=Gr\xFC\xDF"
    "e \x80 5\r\n[Team1]\r\nName=M\xFCller,Renault,1\r\n"
    "[Race]\r\nRace length=7\r\n";

// Handles the euro sign apart, because 80 is the one byte in Original whose code point differs
// from its value. The other high bytes equal their code points and take two bytes: FC gives C3 (C0
// | 3) and BC (80 | 3C).
std::string Utf8Of(const std::string& windows1252) {
    std::string out;
    for (const char c : windows1252) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0x80) {
            out += "\xE2\x82\xAC";
        } else if (byte >= 0x80) {
            out += static_cast<char>(0xC0 | (byte >> 6));
            out += static_cast<char>(0x80 | (byte & 0x3F));
        } else {
            out += c;
        }
    }
    return out;
}

std::string Utf16Of(const std::string& windows1252, bool bigEndian) {
    // The byte-order mark comes first, in the same order as the units after it.
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : windows1252) {
        const auto byte = static_cast<unsigned char>(c);
        const unsigned unit = byte == 0x80 ? 0x20AC : byte;
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        // Braces build a two-character string, so the zero high byte of an ASCII letter is kept.
        // The euro sign, 20AC, becomes AC 20 in little-endian order.
        out += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return out;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text. Turning CR LF into CR CR LF leaves a CR LF
    // inside the replacement, and searching from the same place would find it again without end.
    // For the same reason `from` must not be empty.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

SettingsDocument LoadedFrom(const std::string& bytes, bool& ok) {
    testing::TempFolder folder;
    testing::WriteBytes(folder.File("season.kvt"), bytes);
    // The document is returned whether or not loading succeeds, so a caller can also check that a
    // refused file left the defaults alone.
    SettingsDocument doc = testing::DefaultDocument();
    ok = LoadSettingsFile(folder.File("season.kvt"), doc).Ok();
    return doc;
}

TEST(TextFromOtherEditors, every_mark_and_line_end_reads_like_the_windows_1252_original) {
    bool ok = false;
    const SettingsDocument expected = LoadedFrom(Original, ok);
    ASSERT_TRUE(ok);
    // The cases below are compared with this document, so its own values are pinned first;
    // otherwise they could all agree on a wrong reading.
    ASSERT_EQ(expected.TeamNames[0].Text(), "M\xFCller");
    ASSERT_EQ(expected.Description.Text(),
              "Gr\xFC\xDF"
              "e \x80 5");
    ASSERT_EQ(expected.RaceLength, 7);

    const std::pair<const char*, std::string> cases[] = {
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + Utf8Of(Original)},
        {"UTF-16 LE with its mark", Utf16Of(Original, false)},
        {"UTF-16 BE with its mark", Utf16Of(Original, true)},
        {"LF", Replaced(Original, "\r\n", "\n")},
        {"lone CR", Replaced(Original, "\r\n", "\r")},
        {"CR CR LF", Replaced(Original, "\r\n", "\r\r\n")},
        {"UTF-16 LE with lone CRs", Utf16Of(Replaced(Original, "\r\n", "\r"), false)},
    };
    for (const auto& [name, bytes] : cases) {
        const SettingsDocument read = LoadedFrom(bytes, ok);
        EXPECT_TRUE(ok) << name;
        EXPECT_EQ(read, expected) << name;
    }
}

TEST(TextFromOtherEditors, a_character_without_a_windows_1252_form_becomes_a_question_mark) {
    struct Case {
        const char* Name;
        // A std::string with an explicit length where the bytes include zeros, since a plain
        // literal would end at the first one. Three UTF-16 units and the mark make 8 bytes.
        std::string Bytes;
        const char* Text;
    };
    const Case cases[] = {
        {"snowman in UTF-8",
         "\xEF\xBB\xBF"
         "a\xE2\x98\x83z",
         "a?z"},
        {"UTF-8 sequence cut short",
         "\xEF\xBB\xBF"
         "a\xC3z",
         "a?z"},
        {"overlong UTF-8, a '?' per byte",
         "\xEF\xBB\xBF"
         "a\xC0\xAFz",
         "a??z"},
        {"snowman in UTF-16 LE",
         std::string("\xFF\xFE"
                     "a\0\x03\x26z\0",
                     8),
         "a?z"},
        {"emoji as a surrogate pair in UTF-16 BE",
         std::string("\xFE\xFF\0a\xD8\x3D\xDE\x00\0z", 10), "a?z"},
        {"lone surrogate in UTF-16 LE",
         std::string("\xFF\xFE"
                     "a\0\x00\xDCz\0",
                     8),
         "a?z"},
        {"odd byte at the end of UTF-16 LE",
         std::string("\xFF\xFE"
                     "a\0z",
                     5),
         "a?"},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> raw(c.Bytes.begin(), c.Bytes.end());
        EXPECT_EQ(SettingsTextOfFile(raw), c.Text) << c.Name;
    }
    // C3 A9 would be one character in UTF-8, but stays two bytes here. The lone CR still becomes
    // LF.
    const std::string bytes = "no mark: \xC3\xA9\r";
    EXPECT_EQ(SettingsTextOfFile(std::vector<std::uint8_t>(bytes.begin(), bytes.end())),
              "no mark: \xC3\xA9\n")
        << "without a mark the bytes are Windows-1252 as they are";
}

TEST(TextFromOtherEditors, a_file_that_holds_no_settings_is_not_recognised_and_changes_nothing) {
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"a mark alone", "\xEF\xBB\xBF"},
        {"prose", "Dear diary,\r\ntoday I raced.\r\n"},
        {"unknown sections only", "[Window]\r\nWidth=4\r\n"},
        {"UTF-16 without its mark", std::string("[\0G\0e\0n\0e\0r\0a\0l\0]\0", 18)},
        {"a settings key outside its section", "Description=none\r\n"},
    };
    for (const auto& [name, bytes] : cases) {
        bool ok = true;
        const SettingsDocument read = LoadedFrom(bytes, ok);
        EXPECT_FALSE(ok) << name;
        // The text reader gives missing keys defaults of its own, such as a stored team power of
        // 32817 where a new document shows 790. Equality with the default document therefore shows
        // that the reader's defaults were not applied either.
        EXPECT_EQ(read, testing::DefaultDocument()) << name;
    }
}

TEST(TextFromOtherEditors, a_file_over_one_mebibyte_is_refused_before_it_is_read) {
    std::string big = Original;
    // The padding follows the last line end of valid settings, so the size alone decides between
    // refusal here and success below, where one semicolon less is written.
    big.resize(MaxSettingsFileSize + 1, ';');
    bool ok = true;
    EXPECT_EQ(LoadedFrom(big, ok), testing::DefaultDocument());
    EXPECT_FALSE(ok);

    big.resize(MaxSettingsFileSize);
    LoadedFrom(big, ok);
    EXPECT_TRUE(ok) << "a file of exactly the limit is read";
}

}  // namespace
}  // namespace kelvo::formats
