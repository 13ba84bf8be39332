// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/palette.h"

#include <algorithm>

namespace kelvo::pictures {

// Holds the game's 256 colours as 0xRRGGBB and turns them into the colour tables that 8-bit
// bitmaps carry. The three tables differ only in which entries give way to PictureBackground; they
// share one builder, are made on the first call and are handed out by reference from then on.
// EntryRgb goes the other way and reads a colour back from such a table. The two ramp functions do
// not look at colours at all: they search the sorted RampStarts for the neighbours of a palette
// index. An index is a position in this array, so reordering it would change what stored pixels
// show.
const std::array<Rgb, PaletteEntries> GamePaletteRgb = {
    0x3F837F, 0x131313, 0x1B1B1B, 0x232323, 0x2B2B2B, 0x333333, 0x3B3B3B, 0x434343,  // 0-7
    0x4B4B4B, 0x535353, 0x5B5B5B, 0x636363, 0x6B6B6B, 0x737373, 0x7B7B7B, 0x838383,  // 8-15
    0x8B8B8B, 0x939393, 0x9B9B9B, 0xA3A3A3, 0xA7A7A7, 0xAFAFAF, 0xB7B7B7, 0xBFBFBF,  // 16-23
    0xC7C7C7, 0xCFCFCF, 0xD7D7D7, 0xDFDFDF, 0xE7E7E7, 0xEFEFEF, 0xF7F7F7, 0xFFFFFF,  // 24-31
    0x4B0F0B, 0x570F0B, 0x63130F, 0x6B130F, 0x771713, 0x831B17, 0x8F1B1B, 0x9B1F1F,  // 32-39
    0xA32327, 0xAF2B2B, 0xBB2F33, 0xC7333B, 0xD33B43, 0xDF3F4B, 0xE74753, 0xF34F5F,  // 40-47
    0x8B8F07, 0x979707, 0x9F9F07, 0xA7A307, 0xAFA707, 0xB3AF07, 0xBBB307, 0xC3B707,  // 48-55
    0xCBBB07, 0xD3BF07, 0xDBC707, 0xE3CB07, 0xEBCF07, 0xEFD307, 0xF7D707, 0xFFD707,  // 56-63
    0x530F0F, 0x5B1313, 0x631717, 0x6B1B1B, 0x732323, 0x7B2727, 0x7F2F2F, 0x873333,  // 64-71
    0x8F3B3B, 0x974343, 0x9F4B4B, 0xA75353, 0xAF5B5B, 0xB76363, 0xBF6F6F, 0xC77777,  // 72-79
    0xCB8383, 0xD38F8F, 0xDB9797, 0xE3A3A3, 0x534F3B, 0x57573F, 0x5F5B47, 0x63634B,  // 80-87
    0x6B674F, 0x6F6F53, 0x77735B, 0x7B7B5F, 0x837F63, 0x878767, 0x8F8B6F, 0x939373,  // 88-95
    0x9B9777, 0x9F9F7F, 0xA7A383, 0xABAB87, 0xB3AF8F, 0xB7B793, 0xBFBB9B, 0xC3C39F,  // 96-103
    0x3F6F2F, 0x437333, 0x477737, 0x4B7B3F, 0x4F7F43, 0x538347, 0x57874F, 0x5B8B53,  // 104-111
    0x638F5B, 0x67935F, 0x6B9767, 0x739B6B, 0x779B73, 0x7F9F7B, 0x83A383, 0x8BA78B,  // 112-119
    0x93AB93, 0x9BAF97, 0xA3B3A3, 0xABB7AB, 0x5B7BB3, 0x5F7FB7, 0x6783BB, 0x6B87BF,  // 120-127
    0x6F8BC3, 0x738FC7, 0x7B93CB, 0x7F97CF, 0x879BD3, 0x8B9FD7, 0x93A3DB, 0x97A7DF,  // 128-135
    0x9FABDF, 0xA3B3E3, 0xABB7E7, 0xB3BBEB, 0xB7C3EF, 0xBFC7F3, 0xC7CBF7, 0xCBD3FB,  // 136-143
    0x0F1353, 0x13175B, 0x171B63, 0x1B236B, 0x232773, 0x272B7B, 0x2F337F, 0x333787,  // 144-151
    0x3B3F8F, 0x434797, 0x4B4F9F, 0x5357A7, 0x5B5FAF, 0x6367B7, 0x6F73BF, 0x777BC7,  // 152-159
    0x8387CB, 0x8F93D3, 0x979BDB, 0xA3A7E3, 0x2F3B17, 0x37431B, 0x434B1F, 0x4B5327,  // 160-167
    0x535B2B, 0x5F6333, 0x676B37, 0x73733F, 0x7B7B47, 0x837F4F, 0x8B8757, 0x938B63,  // 168-175
    0x53533F, 0x5F5F4B, 0x6F6B57, 0x7F7B63, 0x8B876F, 0x9B937B, 0xA7A38B, 0xB7AF97,  // 176-183
    0xC7BBA3, 0xD3C7B3, 0x87877F, 0x8B8B83, 0x8F8F87, 0x93938F, 0x979393, 0x979797,  // 184-191
    0x9B9B9B, 0x9F9F9F, 0x1F3B13, 0x234317, 0x23471B, 0x274F1F, 0x2F5323, 0x335727,  // 192-199
    0x375F2F, 0x3B6333, 0x43673B, 0x476F3F, 0x4F7347, 0x53774F, 0x5B7F57, 0x63835F,  // 200-207
    0x6B8767, 0x738F6F, 0x7B937B, 0x839783, 0x8F9F8B, 0x97A397, 0x534307, 0x574B07,  // 208-215
    0x5F530B, 0x635B0F, 0x6B6313, 0x6F6F17, 0x77771B, 0x7B7F1F, 0x7B8323, 0x7F8B27,  // 216-223
    0x838F2F, 0x879733, 0x879B3B, 0x8BA33F, 0x8FA747, 0x93AF4F, 0x97B357, 0x9BBB5F,  // 224-231
    0x9BC367, 0xA3C76F, 0x132793, 0x637FCF, 0x8F8F67, 0x87875F, 0x7B7747, 0x5F6733,  // 232-239
    0x07CB00, 0x077300, 0xFF3F00, 0xC70000, 0xFFD300, 0xC73300, 0xA300A3, 0xA300A3,  // 240-247
    0xA300A3, 0xA300A3, 0xA300A3, 0xA300A3, 0xA300A3, 0xA300A3, 0xA300A3, 0xFFFFFF,  // 248-255
};

namespace {

// Writes an entry in the order of a BMP colour table, blue first and a zero byte last: 0x3F837F
// becomes 7F 83 3F 00. EntryRgb relies on the same order.
void SetEntry(ColorTable& table, std::size_t entry, Rgb rgb) {
    table[entry * ColorEntrySize] = static_cast<std::uint8_t>(rgb & 0xFFu);
    table[entry * ColorEntrySize + 1] = static_cast<std::uint8_t>((rgb >> 8) & 0xFFu);
    table[entry * ColorEntrySize + 2] = static_cast<std::uint8_t>((rgb >> 16) & 0xFFu);
    table[entry * ColorEntrySize + 3] = 0;
}

// Asks colorOf for the colour of each entry from 0 up. The parameter is a plain function pointer,
// so a lambda passed here cannot capture anything.
ColorTable MakeTable(Rgb (*colorOf)(std::size_t entry)) {
    ColorTable table{};
    for (std::size_t entry = 0; entry < PaletteEntries; ++entry) {
        SetEntry(table, entry, colorOf(entry));
    }
    return table;
}

// The helmets' own colours stop where the game's single colours begin.
constexpr std::size_t LastHelmetColor = 191;

}  // namespace

// The static table is initialised once, even when several threads make the first call together,
// and the reference stays good until the program ends.
const ColorTable& GamePalette() {
    static const ColorTable table =
        MakeTable([](std::size_t entry) { return GamePaletteRgb[entry]; });
    return table;
}

// Only entry 0 differs from GamePalette: it shows the background colour in place of the game's
// own.
const ColorTable& CrewPalette() {
    static const ColorTable table = MakeTable(
        [](std::size_t entry) { return entry == 0 ? PictureBackground : GamePaletteRgb[entry]; });
    return table;
}

// Entry 0 and the entries 192 to 255 show the background; 191 is the last to keep its game colour,
// as the comparison is strict.
const ColorTable& HelmetPalette() {
    static const ColorTable table = MakeTable([](std::size_t entry) {
        return entry == 0 || entry > LastHelmetColor ? PictureBackground : GamePaletteRgb[entry];
    });
    return table;
}

// Puts blue, green and red back together as 0xRRGGBB and ignores the fourth byte. The entry has to
// be below PaletteEntries.
Rgb EntryRgb(const ColorTable& table, std::size_t entry) {
    const std::size_t at = entry * ColorEntrySize;
    return static_cast<Rgb>(table[at + 2]) << 16 | static_cast<Rgb>(table[at + 1]) << 8 | table[at];
}

// lower_bound finds the first start not below the value, so the one before it is strictly smaller.
// With starts at 32, 64 and 96, for example, 70 would give 64 and 64 would give 32. A value with
// no start below it comes back unchanged. The search needs RampStarts in ascending order.
std::uint8_t PreviousRampStart(std::uint8_t value) {
    const auto below = std::lower_bound(RampStarts.begin(), RampStarts.end(), value);
    return below == RampStarts.begin() ? value : *(below - 1);
}

// The counterpart, with upper_bound so that a value which is itself a start moves on to the next:
// with the same example starts 64 and 70 would both give 96. From the last start on the value
// comes back unchanged.
std::uint8_t NextRampStart(std::uint8_t value) {
    const auto above = std::upper_bound(RampStarts.begin(), RampStarts.end(), value);
    return above == RampStarts.end() ? value : *above;
}

}  // namespace kelvo::pictures
