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
        {"; mine\n[s]\n K = old \n[T]\nk=t\n", "; mine\n[s]\nk=v\n[T]\nk=t\n"},
        {"[S]\r\na=1\r\n\r\n[T]\r\n", "[S]\r\na=1\r\nk=v\r\n\r\n[T]\r\n"},
        {"[S]\na=1", "[S]\na=1\r\nk=v\r\n"},
        {"[T]\r\nx=1", "[T]\r\nx=1\r\n\r\n[S]\r\nk=v\r\n"},
        {"[S]\r\n;k=commented\r\n", "[S]\r\n;k=commented\r\nk=v\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(UpdateText(c.Before, "S", "k", "v"), c.After) << c.Before;
}

}  // namespace
}  // namespace kelvo::ini
