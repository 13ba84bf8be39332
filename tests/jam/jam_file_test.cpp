// SPDX-License-Identifier: GPL-3.0-or-later
// JAM files as bytes: the scrambling, the layout that follows from the
// table, and the refusal of every file whose layout does not hold together.

#include "pictures/jam_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/byte_order.h"
#include "tests/jam/jam_builder.h"

namespace kelvo::pictures {
namespace {

using testing::Bytes;
using testing::EntryLayout;
using testing::JamLayout;

// Checks the scrambling on raw bytes first, then the reader on whole files made by the shared
// builder. Most layouts start from the one-entry layout here, which comes to 4 + 32 + 20 + 2048 =
// 2104 bytes, a total that the refusal cases rely on. Files that should read go through
// testing::ReadJam, which throws on refusal; files that should fail go to JamFile::Read directly
// so that the error can be examined. Refusal cases are kept unscrambled, altered in that form and
// scrambled just before reading.
JamLayout OneEntry() {
    JamLayout layout;
    layout.Rows = 8;
    layout.Entries = {EntryLayout{16, 2, 32, 4, 5}};
    return layout;
}

TEST(JamScrambling,
     words_are_combined_with_a_key_that_starts_at_b082f165_and_is_multiplied_by_five) {
    // Zero bytes combined by exclusive or leave the key itself, so the output is the key sequence,
    // one little-endian 32-bit word at a time.
    Bytes bytes(20, 0);
    ScrambleJam(bytes);
    // Each key is the one before times five, cut to 32 bits: 0xB082F165 x 5 = 0x3728EB6F9, which
    // keeps 0x728EB6F9.
    const std::uint32_t keys[] = {0xB082F165, 0x728EB6F9, 0x3CC992DD, 0x2FEFDE51, 0xEFAF5795};
    for (std::size_t word = 0; word < std::size(keys); ++word) {
        EXPECT_EQ(bytes::ReadLe32(bytes, word * 4), keys[word]) << "word " << word;
    }
}

TEST(JamScrambling, the_sample_files_first_bytes_unscramble_to_its_header_and_first_record) {
    const Bytes onDisk = {0x76, 0xF1, 0x0E, 0xB0, 0xF9, 0xB6, 0x8E, 0x72,
                          0xDD, 0x93, 0xC1, 0x3C, 0x51, 0xDE, 0xEF, 0x2F};
    // The first word on disk is 0xB00EF176; combined with 0xB082F165 it gives 0x008C0013, so 0x13
    // = 19 entries and 0x8C = 140 rows. The third word gives width 256 and height 8.
    const Bytes plain = {0x13, 0x00, 0x8C, 0x00, 0x00, 0x00, 0x00, 0x00,
                         0x00, 0x01, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00};
    Bytes bytes = onDisk;
    ScrambleJam(bytes);
    EXPECT_EQ(bytes, plain);
    // The key sequence starts afresh with each call, so a second pass cancels the first.
    ScrambleJam(bytes);
    EXPECT_EQ(bytes, onDisk) << "the same operation scrambles again";
}

TEST(JamScrambling, of_the_leftover_bytes_only_the_first_takes_the_low_byte_of_the_next_key) {
    // The sixth key is AE6CB5E9.
    for (std::size_t leftover = 1; leftover <= 3; ++leftover) {
        // Twenty bytes use up five whole words, so the leftover bytes start at index 20 and meet
        // the sixth key.
        Bytes bytes(20 + leftover, 0x5A);
        ScrambleJam(bytes);
        // Here 0x5A ^ 0xE9 = 0xB3. The second and third leftover bytes must come through
        // unchanged, so a loop that went on through the key's higher bytes would fail below.
        EXPECT_EQ(bytes[20], 0x5A ^ 0xE9) << leftover;
        for (std::size_t i = 21; i < bytes.size(); ++i)
            EXPECT_EQ(bytes[i], 0x5A) << leftover << " byte " << i;
    }
}

TEST(JamFile, the_samples_table_places_palettes_and_canvas_by_the_running_sum_of_palette_sizes) {
    const Bytes file = testing::JamFileBytes(testing::SampleLayout());
    // Header 4, table 19 x 32 = 608, palettes 3600 and canvas 35840 add up to 40052.
    ASSERT_EQ(file.size(), 40052U);
    const JamFile jam = testing::ReadJam(file);
    EXPECT_EQ(jam.Rows(), 140);
    ASSERT_EQ(jam.Entries().size(), 19U);

    // Palettes and canvas are views into this buffer, so subtracting its start gives their offsets
    // in the file.
    const std::uint8_t* start = jam.PlainBytes().data();
    for (std::size_t i = 0; i < testing::SampleTable().size(); ++i) {
        const EntryLayout& expected = testing::SampleTable()[i].Entry;
        // The table ends at 4 + 19 x 32 = 612, and the sample's offsets count from there: the
        // second palette lies at 612 + 240 = 852.
        const std::size_t paletteOffset = 612 + testing::SampleTable()[i].PaletteOffset;
        const JamEntry& entry = jam.Entries()[i];
        EXPECT_EQ(entry.X, expected.X) << i;
        EXPECT_EQ(entry.Y, expected.Y) << i;
        EXPECT_EQ(entry.Width, expected.Width) << i;
        EXPECT_EQ(entry.Height, expected.Height) << i;
        EXPECT_EQ(entry.PaletteSize, static_cast<std::size_t>(expected.PaletteSize)) << i;
        EXPECT_EQ(entry.PaletteOffset, paletteOffset) << i;
        EXPECT_EQ(jam.Palette(i).data() - start, static_cast<std::ptrdiff_t>(paletteOffset)) << i;
        EXPECT_EQ(jam.Palette(i).size(), 4U * static_cast<std::size_t>(expected.PaletteSize)) << i;
    }
    // The canvas follows the last palette directly, at 612 + 3600.
    EXPECT_EQ(jam.Canvas().data() - start, 4212);
    EXPECT_EQ(jam.Canvas().size(), 35840U);
    EXPECT_EQ(jam.Canvas().data() + jam.Canvas().size() - start, 40052);
}

TEST(JamFile, the_samples_first_record_as_printed_reads_as_its_entry_1) {
    // Header and entry 1 of the sample, unscrambled, byte for byte.
    const Bytes printed = {0x13, 0x00, 0x8C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x08, 0x00,
                           0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3C, 0x00, 0xA0, 0x00,
                           0x00, 0x00, 0x2C, 0x4F, 0,    0,    0,    0,    0,    0,    0,    0};
    Bytes plain = testing::PlainJam(testing::SampleLayout());
    // This comparison has to come before the copy below, which would make the two ranges equal
    // whatever the builder wrote.
    EXPECT_TRUE(std::equal(printed.begin() + 4 + 0x12, printed.begin() + 4 + 0x18,
                           plain.begin() + 4 + 0x12))
        << "the builder puts id, flags and bytes 0x16, 0x17 where the sample has them";
    // Replaces the 4-byte header and the first 32-byte record; the later records, palettes and
    // canvas stay the builder's, so the lengths still agree.
    std::copy(printed.begin(), printed.end(), plain.begin());
    ScrambleJam(plain);
    const JamFile jam = testing::ReadJam(plain);
    EXPECT_EQ(jam.Entries().front(), (JamEntry{0, 0, 256, 8, 60, 612}));
}

TEST(JamFile, gives_back_every_byte_it_read_unknown_fields_and_trailing_bytes_included) {
    // Without trailing bytes the file is 2136 long, a multiple of four. The counts 1 to 3 thus end
    // in each possible partial word, and 5 adds a whole word and one byte.
    for (std::size_t trailing : {0, 1, 2, 3, 5}) {
        JamLayout layout = OneEntry();
        // A palette size of zero is accepted and must yield an empty palette, as checked at the
        // end of the loop.
        layout.Entries.push_back(EntryLayout{0, 0, 256, 1, 0});
        for (std::size_t i = 0; i < trailing; ++i)
            layout.Trailing.push_back(static_cast<std::uint8_t>(0xA0 + i));
        const Bytes file = testing::JamFileBytes(layout);
        const JamFile jam = testing::ReadJam(file);
        EXPECT_EQ(jam.FileBytes(), file) << trailing;
        EXPECT_TRUE(std::ranges::equal(jam.PlainBytes(), testing::PlainJam(layout))) << trailing;
        EXPECT_TRUE(jam.Palette(1).empty());
    }
}

// Plain is the unscrambled file and Reason a part of the expected message. Name becomes part of
// the test's name, so it must be unique and hold only letters, digits and underscores.
struct RefusalCase {
    std::string Name;
    Bytes Plain;
    std::string Reason;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// contents.
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.Name; }

// Patches the two header fields after the file is built, so table, palettes and canvas keep the
// size of the original layout and can disagree with the header.
Bytes WithHeader(JamLayout layout, int entries, int rows) {
    Bytes plain = testing::PlainJam(layout);
    bytes::WriteLe16(plain, jam::EntryCount, static_cast<std::uint16_t>(entries));
    bytes::WriteLe16(plain, jam::CanvasRows, static_cast<std::uint16_t>(rows));
    return plain;
}

Bytes Cut(Bytes plain, std::size_t less) {
    // The subtraction is unsigned, so less must not exceed the size.
    plain.resize(plain.size() - less);
    return plain;
}

JamLayout WithEntry(EntryLayout entry) {
    JamLayout layout = OneEntry();
    // Rows stays at 8, so the entry is judged against a canvas of 256 x 8.
    layout.Entries = {entry};
    return layout;
}

class JamRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(JamRefusal, a_file_whose_layout_does_not_hold_together_is_refused_with_its_reason) {
    Bytes file = GetParam().Plain;
    ScrambleJam(file);
    const Result<JamFile> result = JamFile::Read(file);
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.Error().Text.find(GetParam().Reason), std::string::npos)
        << result.Error().Text;
}

// The numbers follow from the 2104-byte file. Cutting 2014 leaves 90, while three entries need 4 +
// 3 x 32 = 100; cutting 2080 leaves 24, while one entry needs 36. A ninth row raises the need by
// 256 to 2360. The edge cases overshoot by one: 200 + 57 = 257 columns and 5 + 4 = 9 rows.
// Changing the one-entry layout changes these figures.
INSTANTIATE_TEST_SUITE_P(
    Layouts, JamRefusal,
    ::testing::Values(
        RefusalCase{
            "empty", {}, "the file is 0 bytes long, but its header and entries need 4 bytes"},
        RefusalCase{"no_entries", WithHeader(OneEntry(), 0, 8),
                    "it says it holds 0 sub-images; a JAM file holds 1 to 256"},
        RefusalCase{"too_many_entries", WithHeader(OneEntry(), 257, 8), "holds 257 sub-images"},
        RefusalCase{"no_rows", WithHeader(OneEntry(), 1, 0), "its canvas has no rows"},
        RefusalCase{"more_rows_than_a_bitmap_holds", WithHeader(OneEntry(), 1, 32769),
                    "its canvas has 32769 rows; a bitmap holds at most 32768"},
        RefusalCase{"table_cut_short", Cut(WithHeader(OneEntry(), 3, 8), 2014),
                    "the file is 90 bytes long, but its header and entries need 100 bytes"},
        RefusalCase{"table_cut_short_of_the_header", Cut(testing::PlainJam(OneEntry()), 2080),
                    "the file is 24 bytes long, but its header and entries need 36 bytes"},
        RefusalCase{"past_the_right_edge", testing::PlainJam(WithEntry({200, 0, 57, 8, 1})),
                    "sub-image #1 at (200, 0), 57 x 8, runs past the canvas of 256 x 8"},
        RefusalCase{"past_the_last_row", testing::PlainJam(WithEntry({0, 5, 256, 4, 1})),
                    "sub-image #1 at (0, 5), 256 x 4, runs past the canvas of 256 x 8"},
        RefusalCase{
            "canvas_one_byte_short", Cut(testing::PlainJam(OneEntry()), 1),
            "the file is 2103 bytes long, but its entries, palettes and canvas need 2104 bytes"},
        RefusalCase{"more_rows_than_the_file_holds", WithHeader(OneEntry(), 1, 9),
                    "need 2360 bytes"}),
    [](const auto& param) { return param.param.Name; });

// One-pixel entries of one slot each, side by side along the top rows.
JamLayout PixelEntries(int count) {
    JamLayout layout;
    // Entry 256, the 257th, falls at (0, 1), so the second row keeps it on the canvas and its
    // position cannot be what gets the file refused.
    layout.Rows = 2;
    for (int i = 0; i < count; ++i)
        layout.Entries.push_back(EntryLayout{i % 256, i / 256, 1, 1, 1});
    return layout;
}

TEST(JamFile, the_largest_table_the_format_allows_256_entries_is_read_and_257_are_refused) {
    const JamFile jam = testing::ReadJam(testing::JamFileBytes(PixelEntries(256)));
    ASSERT_EQ(jam.Entries().size(), 256U);
    // Header 4 + table 32 x 256 = 8196; one 4-byte palette per entry before it.
    EXPECT_EQ(jam.Entries().back(), (JamEntry{255, 0, 1, 1, 1, 8196 + 4 * 255}));
    EXPECT_EQ(jam.Canvas().data() - jam.PlainBytes().data(), 8196 + 4 * 256);
    EXPECT_EQ(jam.Canvas().size(), 512U);

    // The whole table of 257 is there: the count alone refuses it.
    const Result<JamFile> refused = JamFile::Read(testing::JamFileBytes(PixelEntries(257)));
    EXPECT_FALSE(refused.Ok());
    // A count out of range is reported as not recognised, unlike a file cut short, which counts as
    // damaged.
    EXPECT_TRUE(refused.Is(ErrorKind::NotRecognised));
    EXPECT_EQ(refused.Error().Text, "it says it holds 257 sub-images; a JAM file holds 1 to 256");
}

TEST(JamFile, a_file_above_the_game_tools_256_kib_is_taken_when_its_layout_holds_together) {
    JamLayout layout;
    layout.Rows = 1100;
    layout.Entries = {EntryLayout{0, 0, 256, 1100, 2}};
    const Bytes file = testing::JamFileBytes(layout);
    // Confirms the premise first: 4 + 32 + 8 + 256 x 1100 = 281644 bytes, against 262144.
    ASSERT_GT(file.size(), 0x40000U);
    EXPECT_EQ(testing::ReadJam(file).FileBytes(), file);
}

TEST(JamFile, every_prefix_of_a_file_shorter_than_its_layout_is_refused) {
    JamLayout layout = OneEntry();
    layout.Entries.push_back(EntryLayout{0, 4, 256, 4, 3});
    const Bytes file = testing::JamFileBytes(layout);
    // Covers lengths 0 to 2147 of a 2148-byte file. Keys are applied from the front, so a prefix
    // of four bytes or more still unscrambles to the true entry count and rows, and only its
    // length is wrong.
    for (std::size_t size = 0; size < file.size(); ++size) {
        const Result<JamFile> result = JamFile::Read(std::span(file).first(size));
        // Asserting here ends the test before Error() is asked of a result that succeeded.
        ASSERT_FALSE(result.Ok()) << size;
        ASSERT_FALSE(result.Error().Text.empty()) << size;
        EXPECT_TRUE(result.Is(ErrorKind::Damaged)) << size << ": a file cut short is damaged";
    }
    // The complete file must read, which shows that the refusals above came from the missing bytes
    // and not from the layout.
    EXPECT_TRUE(JamFile::Read(file).Ok());
}

}  // namespace
}  // namespace kelvo::pictures
