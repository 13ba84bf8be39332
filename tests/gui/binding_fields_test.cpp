// SPDX-License-Identifier: GPL-3.0-or-later
// Every field a dialog's binding table edits is a field of the catalogue,
// and a check box that has a caption shows the catalogue's words for it.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <set>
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

struct Written {
    std::size_t First = 0;
    std::size_t Last = 0;
    bool Any = false;
};

// The bytes a write changes in an all-zero document.
Written WrittenBytes(const std::function<void(SettingsDocument&)>& write) {
    SettingsDocument doc{};
    write(doc);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&doc);
    Written written;
    for (std::size_t i = 0; i < sizeof doc; ++i) {
        if (bytes[i] == 0) continue;
        if (!written.Any) written.First = i;
        written.Last = i;
        written.Any = true;
    }
    return written;
}

// The catalogue entry a binding edits, found by where its writes land.
const catalogue::FieldEntry* EntryOf(const ui::Binding& binding) {
    std::function<void(SettingsDocument&)> write;
    unsigned mask = 0xFF;
    std::visit(
        [&](const auto& b) {
            using Kind = std::decay_t<decltype(b)>;
            if constexpr (std::is_same_v<Kind, ui::TextBinding> ||
                          std::is_same_v<Kind, ui::PathBinding>) {
                write = [&b](SettingsDocument& doc) { b.Field.Write(doc, "x"); };
            } else {
                write = [&b](SettingsDocument& doc) { b.Field.Write(doc, b.Field.Largest); };
            }
            if constexpr (std::is_same_v<Kind, ui::BitBinding>) mask = b.Mask;
        },
        binding);
    const Written written = WrittenBytes(write);
    if (!written.Any) return nullptr;
    for (const catalogue::FieldEntry& entry : catalogue::Fields()) {
        const bool covers = entry.Offset == written.First &&
                            written.Last < entry.Offset + entry.Size &&
                            (entry.Size > 1 || mask == 0xFF || entry.Mask == mask);
        if (covers) return &entry;
    }
    return nullptr;
}

std::string CaptionOf(const ui::Binding& binding) {
    const QCheckBox* box = nullptr;
    if (const auto* check = std::get_if<ui::CheckBinding>(&binding)) box = check->Box;
    if (const auto* bit = std::get_if<ui::BitBinding>(&binding)) box = bit->Box;
    return box != nullptr ? box->text().remove(QLatin1Char('&')).toStdString() : std::string();
}

void ExpectFieldsInCatalogue(const char* dialog, const ui::BindingTable& table,
                             std::set<const catalogue::FieldEntry*>& bound) {
    for (const ui::Binding& binding : table.Bindings()) {
        const catalogue::FieldEntry* entry = EntryOf(binding);
        ASSERT_NE(entry, nullptr) << dialog << ": a binding edits no field of the catalogue";
        EXPECT_TRUE(bound.insert(entry).second) << dialog << ": " << entry->Id << " bound twice";
        const std::string caption = CaptionOf(binding);
        if (!caption.empty()) {
            EXPECT_EQ(entry->Caption, caption) << dialog << ": " << entry->Id;
        }
        // A per-team or per-driver field's words name its owner instead.
        if (entry->OwnerKind == catalogue::Owner::None) {
            EXPECT_EQ(entry->Dialog, dialog) << entry->Id;
        }
    }
}

TEST(BindingFields, every_bound_field_is_a_catalogue_entry_with_the_dialogs_words) {
    SettingsDocument doc{};
    WorkingState state;
    std::set<const catalogue::FieldEntry*> bound;
    ExpectFieldsInCatalogue("Standard Options",
                            dialogs::TOptionsDlg(nullptr, doc, state).Bindings(), bound);
    ExpectFieldsInCatalogue("Other Options", dialogs::TOptions2Dlg(nullptr, doc, state).Bindings(),
                            bound);
    ExpectFieldsInCatalogue("Number of laps for 100% races",
                            dialogs::TRaceLapsDlg(nullptr, doc, state).Bindings(), bound);
    ExpectFieldsInCatalogue("Driving Aids", dialogs::TAidsDlg(nullptr, doc, state).Bindings(),
                            bound);
    ExpectFieldsInCatalogue("Names", dialogs::TNamesDlg(nullptr, doc, state).Bindings(), bound);
    ExpectFieldsInCatalogue("Teams Performance",
                            dialogs::TTeamsPerformDlg(nullptr, doc, state).Bindings(), bound);
    ExpectFieldsInCatalogue("Drivers Performance",
                            dialogs::TDriversPerformDlg(nullptr, doc, state).Bindings(), bound);
    ExpectFieldsInCatalogue("Nosecones", artwork::TCarNosesDlg(nullptr, doc, state).Bindings(),
                            bound);
    ExpectFieldsInCatalogue("Cars", artwork::TJamsDlg(nullptr, doc, state).Bindings(), bound);
    ExpectFieldsInCatalogue("Gp2jam Manager",
                            artwork::TJamManagerDlg(nullptr, doc, state).Bindings(), bound);
    ExpectFieldsInCatalogue("Helmets", artwork::THelmetsDlg(nullptr, doc, state).Bindings(), bound);
    // Of the catalogue, only what the dialogs without a table edit (cockpit
    // and pit crew colours, the pit lane order, the description) is left.
    for (const catalogue::FieldEntry& entry : catalogue::Fields()) {
        if (bound.count(&entry) != 0) continue;
        const bool unbound = entry.Dialog == "Cockpit Colors" ||
                             entry.Dialog == "Pit Crew Colors" || entry.Dialog == "Pitlane Order" ||
                             entry.Id == "Description";
        EXPECT_TRUE(unbound) << entry.Id << " is bound by no dialog";
    }
}

}  // namespace
}  // namespace kelvo::testing
