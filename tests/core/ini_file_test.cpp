// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ini_file.h"

#include <gtest/gtest.h>

namespace kelvo::ini {
namespace {

TEST(IniDocument, matches_sections_and_keys_regardless_of_case_and_trims_blanks) {
    const auto ini = IniDocument::Parse("[Car Realism]\r\n  Oil or water LEAKS \t=\t 1 \r\n");
    EXPECT_EQ(ini.Value("car realism", "Oil or Water leaks"), "1");
}

TEST(IniDocument, takes_the_first_section_and_the_first_key) {
    const auto ini = IniDocument::Parse(
        "[A]\nkey=first\nkey=second\n"
        "[a]\nkey=later section\nother=only here\n");
    EXPECT_EQ(ini.Value("A", "key"), "first");
    // A later section of the same name is never searched.
    EXPECT_EQ(ini.Value("A", "other"), std::nullopt);
}

TEST(IniDocument, ignores_comments_stray_lines_and_keys_before_the_first_section) {
    const auto ini = IniDocument::Parse(
        "early=1\n"
        "[S]\n"
        "; comment=1\n"
        "   ;indented=1\n"
        "no equals sign\n"
        "quoted=\"kept\"\n"
        "empty=\n"
        "a=b=c");
    EXPECT_EQ(ini.Value("S", "early"), std::nullopt);
    EXPECT_EQ(ini.Value("S", "; comment"), std::nullopt);
    EXPECT_EQ(ini.Value("S", ";indented"), std::nullopt);
    EXPECT_EQ(ini.Value("S", "quoted"), "\"kept\"");
    EXPECT_EQ(ini.Value("S", "empty"), "");
    EXPECT_EQ(ini.Value("S", "a"), "b=c");  // the last line needs no line break
    EXPECT_EQ(ini.ValueOr("S", "missing", "fallback"), "fallback");
}

// Many sections and keys, so that every one is found through the index:
// each key of each section in other letter case, a repeated key and a
// repeated section further down, and names that differ only in length.
TEST(IniDocument, finds_every_key_of_a_many_section_file_and_only_its_first_occurrence) {
    std::string text;
    for (int s = 0; s < 60; ++s) {
        text += "[Section" + std::to_string(s) + "]\r\n";
        for (int k = 0; k < 12; ++k)
            text += "Key" + std::to_string(k) + "=" + std::to_string(s * 100 + k) + "\r\n";
        text += "Key1=repeated\r\nKey=short\r\n";
    }
    text += "[SECTION7]\r\nKey0=later section\r\nOnlyLater=1\r\n";
    const auto ini = IniDocument::Parse(text);
    for (int s = 0; s < 60; ++s) {
        for (int k = 0; k < 12; ++k) {
            EXPECT_EQ(ini.Value("section" + std::to_string(s), "KEY" + std::to_string(k)),
                      std::to_string(s * 100 + k))
                << s << " " << k;
        }
        EXPECT_EQ(ini.Value("Section" + std::to_string(s), "key"), "short");
        EXPECT_EQ(ini.Value("Section" + std::to_string(s), "Key12"), std::nullopt);
    }
    EXPECT_EQ(ini.Value("Section7", "OnlyLater"), std::nullopt);
    EXPECT_EQ(ini.Value("Section60", "Key0"), std::nullopt);
    EXPECT_EQ(ini.Value("Section", "Key0"), std::nullopt);
}

TEST(IniDocument, ends_a_line_at_lf_at_cr_lf_and_at_a_lone_cr) {
    const auto ini = IniDocument::Parse(
        "[Lf]\nk=lf\n[CrLf]\r\nk=crlf\r\n[Cr]\rk=cr\r; note=1\r[Last]\rk=last\r\r\nafter=blank");
    EXPECT_EQ(ini.Value("Lf", "k"), "lf");
    EXPECT_EQ(ini.Value("CrLf", "k"), "crlf");
    EXPECT_EQ(ini.Value("Cr", "k"), "cr") << "no CR left in the value";
    EXPECT_EQ(ini.Value("Cr", "; note"), std::nullopt) << "a comment after a lone CR";
    EXPECT_EQ(ini.Value("Last", "k"), "last");
    EXPECT_EQ(ini.Value("Last", "after"), "blank");
}

TEST(IniWriter, writes_sections_in_first_use_order_with_crlf_line_ends) {
    IniWriter writer;
    writer.Set("General", "Description", "abc");
    writer.Set("Team1", "Name", ",,0");
    writer.Set("general", "Helmets", "");
    EXPECT_EQ(writer.Serialize(),
              "[General]\r\nDescription=abc\r\nHelmets=\r\n\r\n[Team1]\r\nName=,,0\r\n");
}

}  // namespace
}  // namespace kelvo::ini

namespace kelvo::ini {
namespace {

TEST(UpdateText, replaces_adds_and_appends_while_keeping_every_other_line) {
    struct Case {
        const char* Before;
        const char* After;
    };
    const Case cases[] = {
        {"", "[S]\r\nk=v\r\n"},
        {"[S]\r\nk=old\r\nother=1\r\n", "[S]\r\nk=v\r\nother=1\r\n"},
        {"; mine\n[s]\n K = old \n[T]\nk=t\n", "; mine\n[s]\n K = v \n[T]\nk=t\n"},
        {"[S]\r\na=1\r\n\r\n[T]\r\n", "[S]\r\na=1\r\nk=v\r\n\r\n[T]\r\n"},
        {"[S]\na=1", "[S]\na=1\r\nk=v\r\n"},
        {"[T]\r\nx=1", "[T]\r\nx=1\r\n\r\n[S]\r\nk=v\r\n"},
        {"[S]\r\n;k=commented\r\n", "[S]\r\n;k=commented\r\nk=v\r\n"},
        // Lone CRs end lines for the writer as for the reader.
        {"[S]\rk=old\r; mine\r[T]\rk=t\r\n", "[S]\rk=v\r; mine\r[T]\rk=t\r\n"},
        {"[S]\ra=1\r[T]\rk=t", "[S]\ra=1\rk=v\r\n[T]\rk=t"},
        {"[T]\rx=1\r", "[T]\rx=1\r\r\n[S]\r\nk=v\r\n"},
        {"[S]\n\tk\t=\t\r", "[S]\n\tk\t=v\t\r"},
        {"[S]\nk=old", "[S]\nk=v"},
        // A '[' without its ']' heads no section, so [S] goes on.
        {"[S]\n[T=1\nk=old\n", "[S]\n[T=1\nk=v\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(UpdateText(c.Before, "S", "k", "v"), c.After) << c.Before;
}

// Odd files: every line end, blanks and letter case around keys, a missing
// final line end, a repeated section and key, stray and non-ASCII bytes.
// Setting any key to the value read for it gives back the same bytes.
TEST(UpdateText, setting_a_key_to_the_value_read_gives_back_every_byte) {
    const std::string texts[] = {
        "[S]\rk=1\r; notes of mine\r[Other tool]\rColour=7\r\nk=2\r\n",
        "\xef\xbb\xbf; top\n[S]\r\n  K\t= spaced value \t\r\n\r\n\r\r[T]\nk=\xe9\xff",
        std::string("[S]\nk=a") + '\0' + "b\nk=second\n[s]\nother=x\rstray line\r=no key\r\n",
        "early=1\r\n[S]\r\nk=   \r\n[T\r\nj= \"quoted\" ",
    };
    int checked = 0;
    for (const std::string& text : texts) {
        const IniDocument ini = IniDocument::Parse(text);
        for (const char* key : {"k", "j", "other", "Colour"}) {
            for (const char* section : {"S", "T", "Other tool"}) {
                const auto value = ini.Value(section, key);
                if (!value) continue;
                EXPECT_EQ(UpdateText(text, section, key, *value), text) << section << "/" << key;
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 8) << "every key the files hold was read";
}

}  // namespace
}  // namespace kelvo::ini
