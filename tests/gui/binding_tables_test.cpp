// Every dialog built on a binding table, over random documents: showing a
// document and pressing OK leaves every byte of it, and DocumentSaved, as
// they were, for any value the controls can show.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <cstring>
#include <numeric>
#include <random>

#include "artwork/nosecones_dialog.h"
#include "dialog_fixture.h"
#include "dialogs/driving_aids_dialog.h"
#include "dialogs/names_dialog.h"
#include "dialogs/other_options_dialog.h"
#include "dialogs/performance_dialog.h"
#include "dialogs/race_laps_dialog.h"
#include "dialogs/standard_options_dialog.h"
#include "scripted_interaction.h"

namespace kelvo::testing {
namespace {

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

// Every byte of the document at random.
SettingsDocument RandomBytes(std::mt19937& random) {
    SettingsDocument doc;
    auto* bytes = reinterpret_cast<unsigned char*>(&doc);
    std::uniform_int_distribution<int> byte(0, 255);
    for (std::size_t i = 0; i < sizeof doc; ++i) {
        bytes[i] = static_cast<unsigned char>(byte(random));
    }
    return doc;
}

unsigned RandomBelow(std::mt19937& random, unsigned bound) {
    return std::uniform_int_distribution<unsigned>(0, bound - 1)(random);
}

// A random stored value that the binding's control can show as it is.
void SetShowableValue(const ui::Binding& binding, SettingsDocument& doc, std::mt19937& random) {
    std::visit(
        Overloaded{
            // Any byte: one outside the list shows no item and is kept.
            [&](const ui::IndexListBinding& b) { b.Field.Write(doc, RandomBelow(random, 256)); },
            [&](const ui::FlagListBinding& b) { b.Field.Write(doc, RandomBelow(random, 2)); },
            [&](const ui::CheckBinding& b) { b.Field.Write(doc, RandomBelow(random, 2)); },
            [&](const ui::BitBinding&) {},  // any bit pattern shows as it is
            [&](const ui::EditBarBinding& b) {
                // A value whose position the bar can hold and that the
                // relation turns back into the same value.
                for (;;) {
                    const unsigned stored = RandomBelow(random, b.Field.Largest + 1);
                    const int position = b.Relates.Position(stored);
                    if (position >= b.Bar->minimum() && position <= b.Bar->maximum() &&
                        (b.Relates.Stored(position) & b.Field.Largest) == stored) {
                        b.Field.Write(doc, stored);
                        return;
                    }
                }
            },
            [&](const ui::TextBinding& b) {
                std::string text(RandomBelow(random, static_cast<unsigned>(b.Field.Capacity) + 1),
                                 'a');
                for (char& c : text) {
                    c = static_cast<char>(1 + RandomBelow(random, 255));
                }
                b.Field.Write(doc, text);
            },
            [&](const ui::NumberEditBinding& b) {
                const int shown =
                    b.Lowest + static_cast<int>(RandomBelow(
                                   random, static_cast<unsigned>(b.Highest - b.Lowest + 1)));
                b.Field.Write(doc, b.Relates.Stored(shown) & b.Field.Largest);
            },
        },
        binding);
}

// Names checks its car numbers beside its table: distinct numbers pass.
void SetValidNumbers(SettingsDocument& doc, std::mt19937& random) {
    std::vector<std::uint8_t> numbers(MaxCarNumber);
    std::iota(numbers.begin(), numbers.end(), std::uint8_t{1});
    std::shuffle(numbers.begin(), numbers.end(), random);
    std::copy_n(numbers.begin(), DriverCount, doc.DriverNumbers.begin());
}

template <class Dialog>
void ShowThenOkChangesNothing(const char* name,
                              void (*prepare)(SettingsDocument&, std::mt19937&) = nullptr) {
    ScriptedInteraction boxes;
    std::mt19937 random(20261224);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(std::string(name) + " round " + std::to_string(round));
        SettingsDocument doc = RandomBytes(random);
        WorkingState state;
        {
            // The table is read from a dialog of its own, so that the one
            // under test starts from a fresh show.
            Dialog describer(nullptr, doc, state);
            for (const ui::Binding& binding : describer.Bindings().Bindings()) {
                SetShowableValue(binding, doc, random);
            }
        }
        if (prepare != nullptr) {
            prepare(doc, random);
        }
        const SettingsDocument before = doc;
        state.DocumentSaved = true;
        Dialog dialog(nullptr, doc, state);
        dialog.show();
        QApplication::processEvents();
        auto* ok = dialog.template findChild<QPushButton*>(QStringLiteral("OKBtn"));
        ASSERT_NE(ok, nullptr);
        Click(ok);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(boxes.Errors.empty()) << boxes.Errors.front().toStdString();
        EXPECT_EQ(0, std::memcmp(&before, &doc, sizeof doc)) << "a byte changed";
        EXPECT_TRUE(state.DocumentSaved);
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

TEST(BindingTables, show_then_ok_changes_no_byte_in_any_dialog) {
    ShowThenOkChangesNothing<dialogs::TOptionsDlg>("Standard Options");
    ShowThenOkChangesNothing<dialogs::TOptions2Dlg>("Other Options");
    ShowThenOkChangesNothing<dialogs::TRaceLapsDlg>("Race laps");
    ShowThenOkChangesNothing<dialogs::TAidsDlg>("Driving aids");
    ShowThenOkChangesNothing<dialogs::TNamesDlg>("Names", SetValidNumbers);
    ShowThenOkChangesNothing<dialogs::TTeamsPerformDlg>("Teams Performance");
    ShowThenOkChangesNothing<dialogs::TDriversPerformDlg>("Drivers Performance");
    ShowThenOkChangesNothing<artwork::TCarNosesDlg>("Nosecones");
}

TEST(BindingTables, every_table_binds_each_control_once) {
    SettingsDocument doc;
    WorkingState state;
    const auto controlsOf = [](const ui::BindingTable& table) {
        std::vector<const QObject*> controls;
        for (const ui::Binding& binding : table.Bindings()) {
            controls.push_back(std::visit(
                Overloaded{
                    [](const ui::IndexListBinding& b) -> const QObject* { return b.List; },
                    [](const ui::FlagListBinding& b) -> const QObject* { return b.List; },
                    [](const ui::CheckBinding& b) -> const QObject* { return b.Box; },
                    [](const ui::BitBinding& b) -> const QObject* { return b.Box; },
                    [](const ui::EditBarBinding& b) -> const QObject* { return b.Edit; },
                    [](const ui::TextBinding& b) -> const QObject* { return b.Edit; },
                    [](const ui::NumberEditBinding& b) -> const QObject* { return b.Edit; },
                },
                binding));
        }
        return controls;
    };
    const std::pair<const char*, std::size_t> expected[] = {
        {"Standard Options", 13 + 21 + 1 + 2 + 8},
        {"Other Options", 7 + 5},
        {"Race laps", 16},
        {"Driving aids", 35},
        {"Names", 28 + 28 + 28},
        {"Teams Performance", 42},
        {"Drivers Performance", 84},
        {"Nosecones", 14}};
    const std::vector<std::vector<const QObject*>> tables = {
        controlsOf(dialogs::TOptionsDlg(nullptr, doc, state).Bindings()),
        controlsOf(dialogs::TOptions2Dlg(nullptr, doc, state).Bindings()),
        controlsOf(dialogs::TRaceLapsDlg(nullptr, doc, state).Bindings()),
        controlsOf(dialogs::TAidsDlg(nullptr, doc, state).Bindings()),
        controlsOf(dialogs::TNamesDlg(nullptr, doc, state).Bindings()),
        controlsOf(dialogs::TTeamsPerformDlg(nullptr, doc, state).Bindings()),
        controlsOf(dialogs::TDriversPerformDlg(nullptr, doc, state).Bindings()),
        controlsOf(artwork::TCarNosesDlg(nullptr, doc, state).Bindings()),
    };
    for (std::size_t i = 0; i < tables.size(); ++i) {
        std::vector<const QObject*> controls = tables[i];
        EXPECT_EQ(controls.size(), expected[i].second) << expected[i].first;
        std::sort(controls.begin(), controls.end());
        EXPECT_EQ(std::adjacent_find(controls.begin(), controls.end()), controls.end())
            << expected[i].first;
    }
}

}  // namespace
}  // namespace kelvo::testing
