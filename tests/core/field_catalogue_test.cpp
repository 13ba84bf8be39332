// SPDX-License-Identifier: GPL-3.0-or-later
// The field catalogue: every field of the document once, found by its
// path, named uniquely, and read as the dialogs show it.

#include "document/field_catalogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <set>

#include "document/defaults.h"
#include "tests/core/test_documents.h"

namespace kelvo::testing {
namespace {

using catalogue::FieldEntry;
using catalogue::Fields;

// Fills the object byte by byte, padding included, which requires a document made of plain data
// without pointers or owning members. The standard fixes the output of std::mt19937, so a seed
// gives the same bytes in each run and a failure can be repeated.
SettingsDocument RandomDocument(std::uint32_t seed) {
    SettingsDocument doc{};
    std::mt19937 random(seed);
    auto* raw = reinterpret_cast<unsigned char*>(&doc);
    for (std::size_t i = 0; i < sizeof doc; ++i) raw[i] = static_cast<unsigned char>(random());
    return doc;
}

// Copies the entry's bits from one document into another.
void CopyField(const FieldEntry& entry, const SettingsDocument& from, SettingsDocument& to) {
    const auto source = catalogue::FieldBytes(entry, from);
    const auto target = catalogue::FieldBytes(entry, to);
    for (std::size_t i = 0; i < entry.Size; ++i) {
        // A mask applies just to one-byte entries, where several can share a byte as the
        // CarRealism bits do. Larger entries are copied whole.
        const std::uint8_t mask = entry.Size == 1 ? entry.Mask : 0xFF;
        // Keeps the target's bits outside the mask and takes those inside it from the source. With
        // mask 0x20, a target of 0x03 and a source of 0xFF give 0x23, so copying one bit entry
        // leaves its neighbours in the byte alone.
        target[i] = static_cast<std::uint8_t>((target[i] & ~mask) | (source[i] & mask));
    }
}

TEST(FieldCatalogue, no_two_entries_share_a_bit_of_the_document) {
    // Maps a byte offset in the document to the bits that earlier entries have claimed there.
    std::map<std::size_t, std::uint8_t> taken;
    for (const FieldEntry& entry : Fields()) {
        ASSERT_GT(entry.Size, 0u) << entry.Id;
        // An entry reaching past the end of the document ends the test, because its offsets would
        // mean nothing in the loop below.
        ASSERT_LE(entry.Offset + entry.Size, sizeof(SettingsDocument)) << entry.Id;
        for (std::size_t i = 0; i < entry.Size; ++i) {
            const std::uint8_t mask = entry.Size == 1 ? entry.Mask : 0xFF;
            // A byte seen for the first time is inserted with no bits taken. The reference lets
            // the update below write straight back into the map.
            std::uint8_t& bits = taken[entry.Offset + i];
            // Has to come before the bits are marked, or each entry would collide with itself. Two
            // entries may share a byte as long as their masks are disjoint.
            EXPECT_EQ(bits & mask, 0) << entry.Id << " overlaps another entry";
            bits = static_cast<std::uint8_t>(bits | mask);
        }
    }
}

TEST(FieldCatalogue, the_entries_together_make_up_the_whole_document) {
    // The document's own comparison sees every field: a document built from
    // the entries alone equals the one they were copied from.
    for (const SettingsDocument& source :
         {PatternedDocument(), RandomDocument(1), RandomDocument(2), DefaultDocument()}) {
        // Starts from zeros, so a compared field without an entry stays zero and differs from a
        // source that holds something else there. The random sources make such a difference likely
        // even where the defaults are zero.
        SettingsDocument built{};
        for (const FieldEntry& entry : Fields()) CopyField(entry, source, built);
        EXPECT_TRUE(built == source);
    }
}

// The counterpart of the test before: that one finds fields without an entry, this one finds
// entries that point at padding or at bytes the comparison ignores.
TEST(FieldCatalogue, every_entry_is_a_field_the_document_compares) {
    const SettingsDocument base = RandomDocument(3);
    for (const FieldEntry& entry : Fields()) {
        SettingsDocument changed = base;
        // Inverting the base makes each bit differ, so copying an entry with a non-empty mask is
        // certain to change the document. A second random document could match the base by chance
        // in a small field.
        const SettingsDocument inverted = [&] {
            SettingsDocument doc = base;
            auto* raw = reinterpret_cast<unsigned char*>(&doc);
            for (std::size_t i = 0; i < sizeof doc; ++i)
                raw[i] = static_cast<unsigned char>(~raw[i]);
            return doc;
        }();
        // Just this entry's bits change, so a comparison that still reports equality can be blamed
        // on this entry.
        CopyField(entry, inverted, changed);
        EXPECT_FALSE(changed == base) << entry.Id << " lies in no compared field";
        EXPECT_FALSE(catalogue::SameValue(entry, changed, base)) << entry.Id;
    }
}

TEST(FieldCatalogue, every_id_is_unique_and_found_again) {
    std::set<std::string> ids;
    for (const FieldEntry& entry : Fields()) {
        // insert reports false in second when the id is already in the set.
        EXPECT_TRUE(ids.insert(entry.Id).second) << entry.Id;
        // Compares addresses, not contents: FindField has to return the very element that Fields()
        // lists, so both must work on one lasting list.
        EXPECT_EQ(catalogue::FindField(entry.Id), &entry);
    }
    EXPECT_EQ(catalogue::FindField("NoSuchField"), nullptr);
}

TEST(FieldCatalogue, an_id_names_the_field_at_its_place) {
    SettingsDocument doc{};
    const auto* base = reinterpret_cast<const std::uint8_t*>(&doc);
    // Takes the field by reference, since a copy would have an address outside the document. It
    // yields the offset and size as the compiler lays them out, independent of the catalogue's own
    // numbers.
    const auto at = [base](const auto& field) {
        return std::pair<std::size_t, std::size_t>(
            reinterpret_cast<const std::uint8_t*>(&field) - base, sizeof field);
    };
    const std::pair<const char*, std::pair<std::size_t, std::size_t>> cases[] = {
        {"AdvancedOptions.FadeSpeed", at(doc.AdvancedOptions.FadeSpeed)},
        {"QuickRaceGridPosition", at(doc.QuickRaceGridPosition)},
        {"TeamRacePower[3]", at(doc.TeamRacePower[3])},
        {"DriverRandomGrip[27]", at(doc.DriverRandomGrip[27])},
        {"DrivingAids[2][5]", at(doc.DrivingAids[2][5])},
        {"PitCrewColors[13][15]", at(doc.PitCrewColors[13][15])},
        {"CockpitColors[4].Mirrors", at(doc.CockpitColors[4].Mirrors)},
        {"AdditionalJamBitmaps[52]", at(doc.AdditionalJamBitmaps[52])},
        {"DriverNames[0]", at(doc.DriverNames[0])},
        {"SpeedLimit", at(doc.SpeedLimit)},
    };
    for (const auto& [id, place] : cases) {
        const FieldEntry* entry = catalogue::FindField(id);
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_EQ(entry->Offset, place.first) << id;
        EXPECT_EQ(entry->Size, place.second) << id;
    }
    // Bit 5 is 1 << 5 = 0x20. A bit entry is told from its neighbours by its mask, as they lie in
    // the same byte.
    EXPECT_EQ(catalogue::FindField("CarRealism.bit5")->Mask, 0x20);
}

TEST(FieldCatalogue, every_field_has_words_of_its_own) {
    // The teams and drivers get distinct names because the words begin with them; with equal
    // names, entries such as TeamRacePower[0] and TeamRacePower[1] would read alike and fail the
    // uniqueness check.
    SettingsDocument names = DefaultDocument();
    for (std::size_t t = 0; t < TeamCount; ++t) names.TeamNames[t].SetText("T" + std::to_string(t));
    for (std::size_t d = 0; d < DriverCount; ++d)
        names.DriverNames[d].SetText("D" + std::to_string(d));
    std::set<std::string> words;
    for (const FieldEntry& entry : Fields()) {
        EXPECT_FALSE(entry.Caption.empty()) << entry.Id;
        EXPECT_FALSE(entry.Dialog.empty()) << entry.Id;
        EXPECT_TRUE(words.insert(catalogue::FieldWords(entry, names)).second)
            << catalogue::FieldWords(entry, names);
        // A field a game file holds belongs to a group of that file.
        if (entry.File == catalogue::GameFile::None) {
            EXPECT_FALSE(entry.Group.has_value()) << entry.Id;
        } else {
            ASSERT_TRUE(entry.Group.has_value()) << entry.Id;
        }
    }
}

TEST(FieldCatalogue, words_name_the_team_or_driver_and_stand_in_for_an_empty_name) {
    SettingsDocument doc = DefaultDocument();
    doc.TeamNames[0].SetText("Williams");
    // An empty name is replaced by the team's number counted from one, so index 2 reads as Team 3
    // in the cases below.
    doc.TeamNames[2].SetText("");
    // Names are held with one byte per character, where 0xE9 is an accented e as in Latin-1. The
    // words are expected to carry it as the Unicode character U+00E9.
    doc.DriverNames[5].SetText("Andr\xE9");
    const std::pair<const char*, const char*> cases[] = {
        {"TeamRacePower[0]", "Williams \u203A Power in Practices & Race"},
        {"TeamQualPower[2]", "Team 3 \u203A Power in Qualifying"},
        {"DriverRaceGrip[5]", "Andr\u00E9 \u203A Grip in Practices & Race"},
        {"QuickRaceGridPosition", "Standard Options \u203A Driving \u203A Grid position"},
        {"PitCrewColors[0][2]", "Williams \u203A Pit Crew Colors \u203A Shoes"},
        {"RaceLaps[11]", "Number of laps for 100% races \u203A Monza"},
    };
    // The ids in the cases must exist in the catalogue, as the result of FindField is dereferenced
    // at once.
    for (const auto& [id, words] : cases)
        EXPECT_EQ(catalogue::FieldWords(*catalogue::FindField(id), doc), words) << id;
}

TEST(FieldCatalogue, values_read_as_the_dialogs_show_them) {
    // Team names are empty by default, so the one at index 2 is filled in to let a pit lane entry
    // of 3 show as a name.
    SettingsDocument doc = DefaultDocument();
    doc.TeamNames[2].SetText("Benetton");
    struct Case {
        const char* Id;
        // A plain function pointer is enough because the lambdas in the cases capture nothing.
        void (*Set)(SettingsDocument&);
        const char* Shown;
    };
    // Besides ordinary values, the cases cover ones a dialog has no words for: track 40 and pit
    // lane team 0 fall back to the bare number, and a switch holding 7 reads as Yes with the
    // number behind it. The value 0x04 has bit 2 alone set, so bit 2 shows On and bit 3 shows Off.
    const Case cases[] = {
        {"TeamRacePower[0]", [](SettingsDocument& d) { d.TeamRacePower[0] = StoredTeamPower(800); },
         "800"},
        {"SpeedLimit", [](SettingsDocument& d) { d.SpeedLimit = StoredSpeedLimit(80); }, "80"},
        {"QuickRaceTrack", [](SettingsDocument& d) { d.QuickRaceTrack = 3; }, "Monte Carlo"},
        {"QuickRaceTrack", [](SettingsDocument& d) { d.QuickRaceTrack = 40; }, "40"},
        {"PlayerCarsOnly", [](SettingsDocument& d) { d.PlayerCarsOnly = 0; }, "No"},
        {"PlayerCarsOnly", [](SettingsDocument& d) { d.PlayerCarsOnly = 7; }, "Yes (7)"},
        {"CarRealism.bit2", [](SettingsDocument& d) { d.CarRealism = 0x04; }, "On"},
        {"CarRealism.bit3", [](SettingsDocument& d) { d.CarRealism = 0x04; }, "Off"},
        {"PitlaneOrder[0]", [](SettingsDocument& d) { d.PitlaneOrder[0] = 3; }, "Benetton"},
        {"PitlaneOrder[1]", [](SettingsDocument& d) { d.PitlaneOrder[1] = 0; }, "0"},
        {"CockpitColors[1].Wing", [](SettingsDocument& d) { d.CockpitColors[1].Wing = 144; },
         "colour 144"},
        {"TeamNames[3]", [](SettingsDocument& d) { d.TeamNames[3].SetText("Caf\xE9"); },
         "\"Caf\u00E9\""},
        {"HelmetsBitmap", [](SettingsDocument& d) { d.HelmetsBitmap.SetText("h.bmp"); },
         "\"h.bmp\""},
        {"WallDamage", [](SettingsDocument& d) { d.WallDamage = 65535; }, "65535"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one setter from influencing the next.
        SettingsDocument changed = doc;
        c.Set(changed);
        // The value is read from the changed document: the name given to the team at index 3
        // exists there but not in doc, which is passed as the last argument.
        EXPECT_EQ(catalogue::FieldValue(*catalogue::FindField(c.Id), changed, doc), c.Shown)
            << c.Id;
    }
}

}  // namespace
}  // namespace kelvo::testing
