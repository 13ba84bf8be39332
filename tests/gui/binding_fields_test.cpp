// SPDX-License-Identifier: GPL-3.0-or-later
// The binding tables take their fields from the catalogue: every field of a
// dialog with a table is bound by exactly that dialog, once; a check box
// that has a caption shows the catalogue's words for it; a field reads and
// writes the bytes its entry names and no others; and a field the
// catalogue does not know fails as the table is built.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <array>
#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "artwork/cars_dialog.h"
#include "artwork/helmets_dialog.h"
#include "artwork/jam_manager_dialog.h"
#include "artwork/nosecones_dialog.h"
#include "dialogs/driving_aids_dialog.h"
#include "dialogs/names_dialog.h"
#include "dialogs/other_options_dialog.h"
#include "dialogs/performance_dialog.h"
#include "dialogs/race_laps_dialog.h"
#include "dialogs/standard_options_dialog.h"
#include "document/field_catalogue.h"
#include "ui/bindings.h"

namespace kelvo::testing {
namespace {

// Holds the dialogs' binding tables against the field catalogue, from both sides.
// EveryDialogsFields builds each dialog that has a table, and BoundFields notes for each catalogue
// entry who binds it; the first test checks those notes, then goes through the catalogue for
// entries nobody bound. The other tests ask for fields by name and look at what is refused, which
// bytes a write touches and where they lie. Entries are matched by address, so a binding must
// point at the catalogue's own entry, not at a copy.
const catalogue::FieldEntry* EntryOf(const ui::Binding& binding) {
    // One generic lambda serves every kind of binding; a new kind has to offer Field.Entry too, or
    // this does not compile.
    return std::visit([](const auto& b) { return b.Field.Entry; }, binding);
}

// Empty for a binding without a check box and for a box without text, which Take then does not
// compare. The ampersand that marks the shortcut key is removed, so "&Fuel" would compare as
// "Fuel".
std::string CaptionOf(const ui::Binding& binding) {
    const QCheckBox* box = nullptr;
    if (const auto* check = std::get_if<ui::CheckBinding>(&binding)) box = check->Box;
    if (const auto* bit = std::get_if<ui::BitBinding>(&binding)) box = bit->Box;
    return box != nullptr ? box->text().remove(QLatin1Char('&')).toStdString() : std::string();
}

// Which dialog binds each catalogue entry, and how often.
struct BoundFields {
    std::map<const catalogue::FieldEntry*, std::vector<std::string>> ByEntry;
    std::set<std::string> Dialogs;

    // Returns void because ASSERT_NE leaves the function with a plain return; the dialog's
    // remaining bindings then go unrecorded.
    void Take(const std::string& dialog, const ui::BindingTable& table) {
        // Entered before the loop, so that a dialog counts as having a table even if that table is
        // empty.
        Dialogs.insert(dialog);
        for (const ui::Binding& binding : table.Bindings()) {
            const catalogue::FieldEntry* entry = EntryOf(binding);
            ASSERT_NE(entry, nullptr) << dialog << ": a binding without a field";
            // A dialog that binds a field twice is listed twice, so the size check catches that as
            // well as two dialogs sharing one field.
            ByEntry[entry].push_back(dialog);
            const std::string caption = CaptionOf(binding);
            if (!caption.empty()) {
                EXPECT_EQ(entry->Caption, caption) << dialog << ": " << entry->Id;
            }
        }
    }
};

BoundFields EveryDialogsFields() {
    SettingsDocument doc{};
    WorkingState state;
    BoundFields bound;
    // Each dialog is a temporary that lives until its statement ends, long enough for Take to read
    // the table; what is kept afterwards are pointers to catalogue entries. The titles must match
    // the catalogue's Dialog text exactly, as the test compares the two.
    bound.Take("Standard Options", dialogs::TOptionsDlg(nullptr, doc, state).Bindings());
    bound.Take("Other Options", dialogs::TOptions2Dlg(nullptr, doc, state).Bindings());
    bound.Take("Number of laps for 100% races",
               dialogs::TRaceLapsDlg(nullptr, doc, state).Bindings());
    bound.Take("Driving Aids", dialogs::TAidsDlg(nullptr, doc, state).Bindings());
    bound.Take("Names", dialogs::TNamesDlg(nullptr, doc, state).Bindings());
    bound.Take("Teams Performance", dialogs::TTeamsPerformDlg(nullptr, doc, state).Bindings());
    bound.Take("Drivers Performance", dialogs::TDriversPerformDlg(nullptr, doc, state).Bindings());
    bound.Take("Nosecones", artwork::TCarNosesDlg(nullptr, doc, state).Bindings());
    bound.Take("Cars", artwork::TJamsDlg(nullptr, doc, state).Bindings());
    bound.Take("Gp2jam Manager", artwork::TJamManagerDlg(nullptr, doc, state).Bindings());
    bound.Take("Helmets", artwork::THelmetsDlg(nullptr, doc, state).Bindings());
    return bound;
}

// The catalogue's dialogs that edit their fields without a table: colour
// pictures, a list to drag and the main window's description. A name or a
// number another dialog only shows (the drivers' names beside the helmets,
// the teams' beside the cars) belongs to the dialog that edits it.
const std::set<std::string> WithoutTable = {"Cockpit Colors", "Pit Crew Colors", "Pitlane Order",
                                            "Kelvo"};

TEST(BindingFields, every_field_of_a_dialog_with_a_table_is_bound_once_and_by_that_dialog) {
    const BoundFields bound = EveryDialogsFields();
    for (const auto& [entry, dialogs] : bound.ByEntry) {
        EXPECT_EQ(dialogs.size(), 1U) << entry->Id << " is bound more than once";
        // There is always a front: a list comes into the map only together with its first name.
        EXPECT_EQ(dialogs.front(), entry->Dialog) << entry->Id << " is bound by another dialog";
    }
    // Should come to 42 + 224 + 14 + 1 = 281, so a field added to a dialog without a table has to
    // be counted here too.
    std::size_t unbound = 0;
    for (const catalogue::FieldEntry& entry : catalogue::Fields()) {
        // Looks up by address, so the loop has to take its entries by reference: the address of a
        // copy would match nothing.
        if (bound.ByEntry.count(&entry) != 0) continue;
        ++unbound;
        // Two conditions for a field left over: its dialog took no part above, and it is one of
        // those known to do without a table.
        EXPECT_EQ(bound.Dialogs.count(entry.Dialog), 0U)
            << entry.Id << " of " << entry.Dialog << " is bound in no table of its dialog";
        EXPECT_EQ(WithoutTable.count(entry.Dialog), 1U)
            << entry.Id << " belongs to " << entry.Dialog << ", a dialog this test does not know";
    }
    // 14 × 3 cockpit colours, 14 × 16 pit crew colours, 14 positions and
    // the description: what the table dialogs leave.
    EXPECT_EQ(unbound, 14U * 3 + 14U * 16 + 14 + 1);
}

TEST(BindingFields, a_field_the_catalogue_does_not_know_or_of_another_kind_fails_at_once) {
    EXPECT_THROW(ui::NumberFieldOf("NoSuchField"), std::invalid_argument);
    // Indices start at 0, so RaceCount is the first one past the end.
    EXPECT_THROW(ui::NumberFieldOf("RaceLaps", RaceCount), std::invalid_argument);
    EXPECT_THROW(ui::NumberFieldOf("DrivingAids", 0), std::invalid_argument)
        << "a table is no field";
    EXPECT_THROW(ui::NumberFieldOf("DialNumber"), std::invalid_argument) << "a text";
    EXPECT_THROW(ui::TextFieldOf("RaceLaps", 0), std::invalid_argument) << "a number";
    EXPECT_THROW(ui::NumberFieldOf("CarRealism"), std::invalid_argument)
        << "the bits of the car failures are the fields";
    // The last valid index in both directions, showing that the range is not cut short by one.
    EXPECT_NO_THROW(ui::NumberFieldOf("DrivingAids", AidLevelCount - 1, AidCount - 1));
}

TEST(BindingFields, a_bit_of_a_bit_set_is_bound_as_a_bit_and_only_a_bit_so) {
    QCheckBox box;
    ui::BindingTable table;
    EXPECT_THROW(table.Add(ui::CheckBinding{&box, ui::NumberFieldOf("CarRealism.bit2")}),
                 std::invalid_argument)
        << "a check box would store the whole byte";
    EXPECT_THROW(table.Add(ui::BitBinding{&box, ui::NumberFieldOf("PitAutomatic")}),
                 std::invalid_argument)
        << "a whole byte has no bit of its own";
    // The same box and field bit as in the first refusal, so it was the kind of binding that was
    // refused.
    EXPECT_NO_THROW(table.Add(ui::BitBinding{&box, ui::NumberFieldOf("CarRealism.bit2")}));
    EXPECT_EQ(table.Bindings().size(), 1U) << "what was refused is not in the table";
}

// What a write changes in a document of one byte value throughout.
std::vector<std::size_t> ChangedBytes(const SettingsDocument& before,
                                      const SettingsDocument& after) {
    // Seen as plain bytes, so an index in the result is an offset into the document and can be
    // held against an entry's Offset.
    const auto* a = reinterpret_cast<const std::uint8_t*>(&before);
    const auto* b = reinterpret_cast<const std::uint8_t*>(&after);
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < sizeof(SettingsDocument); ++i) {
        if (a[i] != b[i]) changed.push_back(i);
    }
    return changed;
}

TEST(BindingFields, every_number_field_writes_its_own_bytes_only_and_reads_them_back) {
    SettingsDocument filled{};
    // Neither byte of the 0xA5C3 written below equals this filling, so any byte that receives one
    // of them shows up as changed.
    std::memset(static_cast<void*>(&filled), 0x5A, sizeof filled);
    for (const catalogue::FieldEntry& entry : catalogue::Fields()) {
        if (entry.Kind == catalogue::ValueKind::Text) continue;
        const ui::NumberField field = ui::NumberFieldOf(entry.Id);
        EXPECT_EQ(field.Largest, entry.Size == 2 ? 65535U : 255U) << entry.Id;
        SettingsDocument doc = filled;
        // The mask fits the value to the field: a word takes 0xA5C3 whole, a byte takes 0xC3.
        field.Write(doc, 0xA5C3 & field.Largest);
        EXPECT_EQ(field.Read(doc), 0xA5C3 & field.Largest) << entry.Id;
        // An empty list would pass this loop; the read above is what proves that the write
        // arrived.
        for (const std::size_t at : ChangedBytes(filled, doc)) {
            EXPECT_TRUE(at >= entry.Offset && at < entry.Offset + entry.Size)
                << entry.Id << " wrote byte " << at;
        }
    }
}

TEST(BindingFields, fields_land_where_the_document_keeps_them) {
    SettingsDocument doc{};
    // The two bytes differ, so a swapped order would show as 0x3412.
    ui::NumberFieldOf("TeamRacePower", 3).Write(doc, 0x1234);
    EXPECT_EQ(doc.TeamRacePower[3], 0x1234);
    // The aid level comes first, then the aid, in the order of the array's own subscripts.
    ui::NumberFieldOf("DrivingAids", 2, 5).Write(doc, 1);
    EXPECT_EQ(doc.DrivingAids[2][5], 1);
    doc.AdvancedOptions.FadeSpeed = 77;
    EXPECT_EQ(ui::NumberFieldOf("AdvancedOptions.FadeSpeed").Read(doc), 77U);
    const ui::NumberField failure = ui::NumberFieldOf("CarRealism.bit4");
    // Bit 4 counted from 0: 1 shifted left by 4 is 16, or 0x10.
    EXPECT_EQ(failure.Mask(), 0x10U);

    const ui::TextField driver = ui::TextFieldOf("DriverNames", 5);
    EXPECT_EQ(driver.Capacity, static_cast<int>(decltype(doc.DriverNames)::value_type::Capacity));
    driver.Write(doc, "Hill");
    EXPECT_EQ(doc.DriverNames[5].Text(), "Hill");
    const ui::TextField car = ui::TextFieldOf("CarBitmaps", 2);
    EXPECT_EQ(car.Capacity, 79);
    car.Write(doc, "cars/williams.bmp");
    EXPECT_EQ(doc.CarBitmaps[2].Length(), 17) << "a path keeps its length in front";
    // The length in front is not part of the text: reading gives back the same 17 characters that
    // were written.
    EXPECT_EQ(car.Read(doc), "cars/williams.bmp");
}

}  // namespace
}  // namespace kelvo::testing
