// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog built on a binding table: showing a document and pressing OK
// leaves every byte of it, and DocumentSaved, as they were, whatever the
// bound fields hold: over the rounds every byte field runs through all 256
// values and every word field through its edges and random values.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "artwork/cars_dialog.h"
#include "artwork/helmets_dialog.h"
#include "artwork/jam_manager_dialog.h"
#include "artwork/nosecones_dialog.h"
#include "dialog_fixture.h"
#include "dialogs/driving_aids_dialog.h"
#include "dialogs/names_dialog.h"
#include "dialogs/other_options_dialog.h"
#include "dialogs/performance_dialog.h"
#include "dialogs/race_laps_dialog.h"
#include "dialogs/standard_options_dialog.h"
#include "scripted_interaction.h"
#include "ui/form_builders.h"
#include "ui/text_controls.h"

namespace kelvo::testing {
namespace {

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

// The control a binding reads its value from: the bar of a pair; a path's
// edit, or its grid cell, which is no widget.
const QWidget* WidgetOf(const ui::Binding& binding) {
    return std::visit(Overloaded{
                          [](const ui::IndexListBinding& b) -> const QWidget* { return b.List; },
                          [](const ui::FlagListBinding& b) -> const QWidget* { return b.List; },
                          [](const ui::CheckBinding& b) -> const QWidget* { return b.Box; },
                          [](const ui::BitBinding& b) -> const QWidget* { return b.Box; },
                          [](const ui::EditBarBinding& b) -> const QWidget* { return b.Bar; },
                          [](const ui::TextBinding& b) -> const QWidget* { return b.Edit; },
                          [](const ui::NumberEditBinding& b) -> const QWidget* { return b.Edit; },
                          [](const ui::PathBinding& b) -> const QWidget* { return b.Edit; },
                      },
                      binding);
}

const QTableWidgetItem* CellOf(const ui::Binding& binding) {
    const auto* path = std::get_if<ui::PathBinding>(&binding);
    return path != nullptr ? path->Cell : nullptr;
}

const void* ControlOf(const ui::Binding& binding) {
    const QWidget* widget = WidgetOf(binding);
    return widget != nullptr ? static_cast<const void*>(widget) : CellOf(binding);
}

std::string NameOf(const ui::Binding& binding) {
    if (const QTableWidgetItem* cell = CellOf(binding)) {
        return cell->tableWidget()->objectName().toStdString() + " row " +
               std::to_string(cell->row() + 1);
    }
    return WidgetOf(binding)->objectName().toStdString();
}

const ui::NumberField* NumberFieldOf(const ui::Binding& binding) {
    return std::visit(Overloaded{
                          [](const ui::TextBinding&) -> const ui::NumberField* { return nullptr; },
                          [](const ui::PathBinding&) -> const ui::NumberField* { return nullptr; },
                          [](const auto& b) -> const ui::NumberField* { return &b.Field; },
                      },
                      binding);
}

// The field of a text or path binding, else nullptr.
const ui::TextField* TextFieldOf(const ui::Binding& binding) {
    if (const auto* text = std::get_if<ui::TextBinding>(&binding)) {
        return &text->Field;
    }
    if (const auto* path = std::get_if<ui::PathBinding>(&binding)) {
        return &path->Field;
    }
    return nullptr;
}

// Every byte of the document at random: texts without a terminator,
// bytes after a terminator, any byte anywhere.
SettingsDocument RandomBytes(std::mt19937& random) {
    SettingsDocument doc;
    auto* bytes = reinterpret_cast<unsigned char*>(&doc);
    std::uniform_int_distribution<int> byte(0, 255);
    for (std::size_t i = 0; i < sizeof doc; ++i) {
        bytes[i] = static_cast<unsigned char>(byte(random));
    }
    return doc;
}

int RandomBetween(std::mt19937& random, int lowest, int highest) {
    return std::uniform_int_distribution<int>(lowest, highest)(random);
}

// Rounds for a table with a byte field: one per byte value.
constexpr int ByteRounds = 256;
constexpr std::array<unsigned, 7> WordEdges = {0, 1, 255, 256, 32767, 32768, 65535};
constexpr int WordEdgeRounds = 2 * static_cast<int>(WordEdges.size());

// Enough rounds for every byte value; a table of words only needs its
// edges and a few dozen random values.
int RoundsFor(const ui::BindingTable& table) {
    for (const ui::Binding& binding : table.Bindings()) {
        const ui::NumberField* field = NumberFieldOf(binding);
        if (field == nullptr || field->Largest == 0xFF) {
            return ByteRounds;
        }
    }
    return 64;
}

// The value a number edit holds in a round. All number edits of a table
// share it, so that some rounds hold numbers OK accepts throughout (and
// stores) and the others numbers OK refuses: a byte runs through 0..255; a
// word takes each edge in turn, then its range's ends and numbers within.
unsigned NumberEditValue(const ui::NumberEditBinding& b, int round, std::mt19937& random) {
    if (b.Field.Largest == 0xFF) {
        return static_cast<unsigned>(round);
    }
    if (round < static_cast<int>(WordEdges.size())) {
        return WordEdges[static_cast<std::size_t>(round)];
    }
    int shown = RandomBetween(random, b.Lowest, b.Highest);
    if (round == static_cast<int>(WordEdges.size())) {
        shown = b.Lowest;
    } else if (round == static_cast<int>(WordEdges.size()) + 1) {
        shown = b.Highest;
    }
    return b.Relates.Stored(shown) & b.Field.Largest;
}

// The value any other number binding (the i-th of its table) holds in a
// round: each byte field runs through all 256 values, fields apart by a
// step so that their values vary against each other; a word field takes
// the edges, then random numbers, every other one a bar position.
unsigned OtherValue(const ui::Binding& binding, const ui::NumberField& field, std::size_t i,
                    int round, std::mt19937& random) {
    const auto r = static_cast<unsigned>(round);
    if (field.Largest == 0xFF) {
        return (r + 89U * static_cast<unsigned>(i)) % 256U;
    }
    if (round < WordEdgeRounds) {
        return WordEdges[(r + i) % WordEdges.size()];
    }
    const auto* pair = std::get_if<ui::EditBarBinding>(&binding);
    if (pair != nullptr && round % 2 == 1) {
        return pair->Relates.Stored(
                   RandomBetween(random, pair->Bar->minimum(), pair->Bar->maximum())) &
               field.Largest;
    }
    return static_cast<unsigned>(RandomBetween(random, 0, 0xFFFF));
}

// A text as random bytes leave it (mostly filling its field without a
// terminator), or every other round a shorter one with the field's old
// bytes after its terminator.
void SetText(const ui::TextField& field, SettingsDocument& doc, int round, std::mt19937& random) {
    if (round % 2 == 0) {
        return;
    }
    std::string text(static_cast<std::size_t>(RandomBetween(random, 0, field.Capacity)), 'a');
    for (char& c : text) {
        c = static_cast<char>(RandomBetween(random, 1, 255));
    }
    field.Write(doc, text);
}

void SetRoundValues(const ui::BindingTable& table, SettingsDocument& doc, int round,
                    std::mt19937& random) {
    const std::vector<ui::Binding>& bindings = table.Bindings();
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const ui::Binding& binding = bindings[i];
        if (const ui::TextField* text = TextFieldOf(binding)) {
            SetText(*text, doc, round, random);
        } else if (const auto* number = std::get_if<ui::NumberEditBinding>(&binding)) {
            number->Field.Write(doc, NumberEditValue(*number, round, random));
        } else {
            const ui::NumberField& field = *NumberFieldOf(binding);
            field.Write(doc, OtherValue(binding, field, i, round, random));
        }
    }
}

// The range message OK shows for the document: that of the first number
// edit, in table order, whose shown number lies outside its range; empty
// when OK accepts every number.
QString RefusalOf(const ui::BindingTable& table, const SettingsDocument& doc) {
    for (const ui::Binding& binding : table.Bindings()) {
        if (const auto* b = std::get_if<ui::NumberEditBinding>(&binding)) {
            const int shown = b->Relates.Position(b->Field.Read(doc));
            if (shown < b->Lowest || shown > b->Highest) {
                return b->RangeMessage;
            }
        }
    }
    return {};
}

// What Show then OK did to the bound fields, over all rounds: per control,
// the stored values that came back otherwise.
class Losses {
public:
    void Compare(const ui::BindingTable& table, const SettingsDocument& before,
                 const SettingsDocument& after, int round) {
        if (std::memcmp(&before, &after, sizeof before) != 0) {
            changedRounds_.push_back(round);
        }
        for (const ui::Binding& binding : table.Bindings()) {
            if (const ui::NumberField* field = NumberFieldOf(binding)) {
                const unsigned was = field->Read(before);
                const unsigned is = field->Read(after);
                if (was != is) {
                    Note(NameOf(binding), std::to_string(was) + "->" + std::to_string(is));
                }
            } else {
                const ui::TextField& text = *TextFieldOf(binding);
                if (text.Read(before) != text.Read(after)) {
                    Note(NameOf(binding), std::to_string(text.Read(before).size()) + " chars->" +
                                              std::to_string(text.Read(after).size()));
                }
            }
        }
    }
    void NoteSaveQuestion(int round) { saveQuestions_.push_back(round); }

    bool Empty() const {
        return byControl_.empty() && saveQuestions_.empty() && changedRounds_.empty();
    }

    std::string Report() const {
        std::ostringstream out;
        for (const auto& [control, values] : byControl_) {
            out << control << " (" << values.size() << "):";
            for (std::size_t i = 0; i < values.size() && i < 12; ++i) {
                out << ' ' << values[i];
            }
            out << '\n';
        }
        for (const auto& [what, rounds] : {std::pair{"a byte changed", &changedRounds_},
                                           std::pair{"marked modified", &saveQuestions_}}) {
            if (!rounds->empty()) {
                out << what << " in " << rounds->size() << " rounds, first " << rounds->front()
                    << '\n';
            }
        }
        return out.str();
    }

private:
    void Note(const std::string& control, std::string change) {
        byControl_[control].push_back(std::move(change));
    }

    std::map<std::string, std::vector<std::string>> byControl_;
    std::vector<int> changedRounds_;
    std::vector<int> saveQuestions_;
};

// Every position a user can set on a bar or type into a number edit shows
// as itself again once stored.
void ExpectRelationsShowBack(const ui::BindingTable& table) {
    std::string faults;
    for (const ui::RelationFault& fault : table.RelationFaults()) {
        faults += fault.Control.toStdString() + ": position " + std::to_string(fault.Position) +
                  " does not show back once stored\n";
    }
    EXPECT_TRUE(faults.empty()) << faults;
}

// Which values the rounds put into each bound number field, so that the
// test fails if its rounds stop reaching every byte value or word edge.
class Coverage {
public:
    explicit Coverage(const ui::BindingTable& table) : seen_(table.Bindings().size()) {}

    void Note(const ui::BindingTable& table, const SettingsDocument& doc) {
        for (std::size_t i = 0; i < seen_.size(); ++i) {
            if (const ui::NumberField* field = NumberFieldOf(table.Bindings()[i])) {
                seen_[i].insert(field->Read(doc));
            }
        }
    }

    void ExpectComplete(const ui::BindingTable& table) const {
        for (std::size_t i = 0; i < seen_.size(); ++i) {
            const ui::NumberField* field = NumberFieldOf(table.Bindings()[i]);
            if (field == nullptr) {
                continue;
            }
            const std::set<unsigned>& seen = seen_[i];
            if (field->Largest == 0xFF) {
                EXPECT_EQ(seen.size(), 256U) << NameOf(table.Bindings()[i]);
            } else {
                EXPECT_TRUE(std::all_of(WordEdges.begin(), WordEdges.end(), [&](unsigned edge) {
                    return seen.count(edge) == 1;
                })) << NameOf(table.Bindings()[i]);
            }
        }
    }

private:
    std::vector<std::set<unsigned>> seen_;
};

// Rounds after those of the table's fields, for the rules of a dialog's own.
constexpr int RuleRounds = 8;

// Names' car numbers are distinct by a rule of the dialog's own. In a
// round whose number lies in 0..40 every driver gets another number of
// 0..40, so that over those rounds each driver's number runs through all of
// them and OK stores them; a round beyond 40 keeps one number for every
// driver, which the range check refuses first. In the rounds for the rule
// the numbers are distinct but for a driver of team 2, who carries the
// number of a driver of team 1: the rule refuses them. Returns the rule's
// refusal, or nullptr.
const char* SetCarNumbers(SettingsDocument& doc, int round) {
    const int range = dialogs::HighestDriverNumber + 1;
    const bool forTheRule = round >= ByteRounds;  // a table of byte fields
    if (round >= range && !forTheRule) {
        return nullptr;
    }
    for (std::size_t d = 0; d < DriverCount; ++d) {
        doc.DriverNumbers[d] = static_cast<std::uint8_t>((round + static_cast<int>(d)) % range);
    }
    if (!forTheRule) {
        return nullptr;
    }
    doc.DriverNumbers[2 + static_cast<std::size_t>(round % 2)] =
        doc.DriverNumbers[static_cast<std::size_t>(round % 4 / 2)];
    return dialogs::DuplicateDriverNumberMessage;
}

// Helmets writes its bitmap on OK, where the path names it: the path is
// one in a folder of the test's, its bytes beyond the path's length as the
// round left them.
const char* SetHelmetsPath(SettingsDocument& doc, int) {
    static const QTemporaryDir folder;
    doc.HelmetsBitmap.SetText(
        QFile::encodeName(QDir(folder.path()).filePath(QStringLiteral("Helmets.bmp")))
            .toStdString());
    return nullptr;
}

// Sets what a dialog's own rules look at; returns the refusal its rules
// then give, or nullptr.
using Prepare = const char* (*)(SettingsDocument&, int round);

template <class Dialog>
void ShowThenOkChangesNothing(const char* name, Prepare prepare = nullptr,
                              const char* okButton = "OKBtn") {
    SCOPED_TRACE(name);
    ScriptedInteraction boxes;
    std::mt19937 random(20261224);
    SettingsDocument described{};
    WorkingState describedState;
    // The table is read from a dialog of its own, so that each one under
    // test starts from a fresh show.
    const Dialog describer(nullptr, described, describedState);
    const ui::BindingTable& table = describer.Bindings();
    ExpectRelationsShowBack(table);
    Losses losses;
    Coverage coverage(table);
    int refused = 0;
    const int rounds = RoundsFor(table) + (prepare != nullptr ? RuleRounds : 0);
    for (int round = 0; round < rounds; ++round) {
        SettingsDocument doc = RandomBytes(random);
        SetRoundValues(table, doc, round, random);
        const char* ruleRefusal = prepare != nullptr ? prepare(doc, round) : nullptr;
        coverage.Note(table, doc);
        QString refusal = RefusalOf(table, doc);
        if (refusal.isEmpty() && ruleRefusal != nullptr) {
            refusal = QString::fromUtf8(ruleRefusal);
        }
        const SettingsDocument before = doc;
        WorkingState state;
        state.DocumentSaved = true;
        boxes.Errors.clear();
        {
            Dialog dialog(nullptr, doc, state);
            dialog.show();
            auto* ok = dialog.template findChild<QPushButton*>(QString::fromLatin1(okButton));
            ASSERT_NE(ok, nullptr);
            Click(ok);
            if (refusal.isEmpty()) {
                EXPECT_EQ(dialog.result(), QDialog::Accepted) << "round " << round;
                EXPECT_TRUE(boxes.Errors.empty())
                    << "round " << round << ": " << boxes.Errors.front().toStdString();
            } else {
                ++refused;
                EXPECT_TRUE(dialog.isVisible()) << "round " << round << " stays open";
                EXPECT_EQ(boxes.Errors, std::vector<QString>{refusal}) << "round " << round;
            }
        }
        losses.Compare(table, before, doc, round);
        if (!state.DocumentSaved) {
            losses.NoteSaveQuestion(round);
        }
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
    coverage.ExpectComplete(table);
    EXPECT_TRUE(losses.Empty()) << losses.Report();
    EXPECT_LT(refused, rounds) << "some rounds must reach Store";
}

TEST(BindingTables, show_then_ok_changes_no_byte_in_any_dialog) {
    ShowThenOkChangesNothing<dialogs::TOptionsDlg>("Standard Options");
    ShowThenOkChangesNothing<dialogs::TOptions2Dlg>("Other Options");
    ShowThenOkChangesNothing<dialogs::TRaceLapsDlg>("Race laps");
    ShowThenOkChangesNothing<dialogs::TAidsDlg>("Driving aids");
    ShowThenOkChangesNothing<dialogs::TNamesDlg>("Names", SetCarNumbers);
    ShowThenOkChangesNothing<dialogs::TTeamsPerformDlg>("Teams Performance");
    ShowThenOkChangesNothing<dialogs::TDriversPerformDlg>("Drivers Performance");
    ShowThenOkChangesNothing<artwork::TCarNosesDlg>("Nosecones");
    ShowThenOkChangesNothing<artwork::TJamsDlg>("Cars");
    ShowThenOkChangesNothing<artwork::TJamManagerDlg>("Gp2jam Manager", nullptr, "CloseBtn");
    ShowThenOkChangesNothing<artwork::THelmetsDlg>("Helmets", SetHelmetsPath, "OK");
}

TEST(BindingTables, every_table_binds_each_control_once) {
    SettingsDocument doc;
    WorkingState state;
    const auto controlsOf = [](const ui::BindingTable& table) {
        std::vector<const void*> controls;
        for (const ui::Binding& binding : table.Bindings()) {
            controls.push_back(ControlOf(binding));
        }
        return controls;
    };
    const std::pair<const char*, std::size_t> expected[] = {
        {"Standard Options", 13 + 21 + 1 + 2 + 8},
        {"Other Options", 7 + 5},
        {"Race laps", 16},
        {"Driving aids", 35},
        {"Names", 28 + 28 + 28 + 28},
        {"Teams Performance", 42},
        {"Drivers Performance", 84},
        {"Nosecones", 14},
        {"Cars", 14},
        {"Gp2jam Manager", AdditionalJamCount},
        {"Helmets", 1}};
    const std::vector<std::vector<const void*>> tables = {
        controlsOf(dialogs::TOptionsDlg(nullptr, doc, state).Bindings()),
        controlsOf(dialogs::TOptions2Dlg(nullptr, doc, state).Bindings()),
        controlsOf(dialogs::TRaceLapsDlg(nullptr, doc, state).Bindings()),
        controlsOf(dialogs::TAidsDlg(nullptr, doc, state).Bindings()),
        controlsOf(dialogs::TNamesDlg(nullptr, doc, state).Bindings()),
        controlsOf(dialogs::TTeamsPerformDlg(nullptr, doc, state).Bindings()),
        controlsOf(dialogs::TDriversPerformDlg(nullptr, doc, state).Bindings()),
        controlsOf(artwork::TCarNosesDlg(nullptr, doc, state).Bindings()),
        controlsOf(artwork::TJamsDlg(nullptr, doc, state).Bindings()),
        controlsOf(artwork::TJamManagerDlg(nullptr, doc, state).Bindings()),
        controlsOf(artwork::THelmetsDlg(nullptr, doc, state).Bindings()),
    };
    for (std::size_t i = 0; i < tables.size(); ++i) {
        std::vector<const void*> controls = tables[i];
        EXPECT_EQ(controls.size(), expected[i].second) << expected[i].first;
        std::sort(controls.begin(), controls.end());
        EXPECT_EQ(std::adjacent_find(controls.begin(), controls.end()), controls.end())
            << expected[i].first;
    }
}

// One control of each kind a value can be lost in, on fields of the
// document, with stored values none of them can show as they are.
class BindingKindsTest : public ::testing::Test {
protected:
    BindingKindsTest() {
        list->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        flag->addItems({QStringLiteral("No"), QStringLiteral("Yes")});
        ui::SetupTextEdit(text, static_cast<int>(decltype(doc.DialNumber)::Capacity));
        table.Add(ui::IndexListBinding{list, ui::NumberFieldOf("QuickRaceTrack")});
        table.Add(ui::FlagListBinding{flag, ui::NumberFieldOf("PitAutomatic")});
        table.Add(ui::CheckBinding{check, ui::NumberFieldOf("PitDecideAtStart")});
        table.Add(ui::EditBarBinding{barEdit, bar, ui::NumberFieldOf("QuickRaceGridPosition"), 1,
                                     26, 10, 2});
        table.Add(ui::TextBinding{text, ui::TextFieldOf("DialNumber")});
        table.Add(ui::NumberEditBinding{number, ui::NumberFieldOf("RaceLaps", 0), 3, 127, "3-127"});
        doc.QuickRaceTrack = 7;          // beyond the list
        doc.PitAutomatic = 9;            // a yes that is not 1
        doc.PitDecideAtStart = 200;      // checked, not 1
        doc.QuickRaceGridPosition = 0;   // below the bar
        doc.DialNumber.Bytes.fill('7');  // no terminator: one byte more than the edit takes
        doc.RaceLaps[0] = 5;
    }

    QWidget window;
    QComboBox* list = new QComboBox(&window);
    QComboBox* flag = new QComboBox(&window);
    QCheckBox* check = new QCheckBox(&window);
    QLineEdit* barEdit = new QLineEdit(&window);
    QScrollBar* bar = new QScrollBar(&window);
    QLineEdit* text = new QLineEdit(&window);
    QLineEdit* number = new QLineEdit(&window);
    ui::BindingTable table;
    SettingsDocument doc{};
};

TEST_F(BindingKindsTest, untouched_controls_keep_the_stored_values_they_cannot_show) {
    const SettingsDocument before = doc;
    table.Show(doc);
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_EQ(flag->currentIndex(), 1);
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(text->text().size(), text->maxLength());
    EXPECT_FALSE(table.Differs(doc));
    table.Store(doc);
    EXPECT_EQ(0, std::memcmp(&before, &doc, sizeof doc));
}

// Each control changed alone stores what it shows, as its kind stores it,
// and only into its own field.
TEST_F(BindingKindsTest, a_changed_control_stores_what_it_shows_and_nothing_else) {
    struct Case {
        const char* What;
        std::function<void()> Change;
        std::function<void(SettingsDocument&)> Expect;
    };
    const Case cases[] = {
        {"list", [&] { list->setCurrentIndex(2); },
         [](SettingsDocument& d) { d.QuickRaceTrack = 2; }},
        {"flag", [&] { flag->setCurrentIndex(0); },
         [](SettingsDocument& d) { d.PitAutomatic = 0; }},
        {"check", [&] { check->setChecked(false); },
         [](SettingsDocument& d) { d.PitDecideAtStart = 0; }},
        {"bar", [&] { bar->setValue(5); },
         [](SettingsDocument& d) { d.QuickRaceGridPosition = 5; }},
        {"text", [&] { text->setText(QStringLiteral("0123")); },
         [](SettingsDocument& d) { d.DialNumber.SetText("0123"); }},
        {"number", [&] { number->setText(QStringLiteral("60")); },
         [](SettingsDocument& d) { d.RaceLaps[0] = 60; }},
    };
    const SettingsDocument before = doc;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        SettingsDocument edited = before;
        table.Show(edited);
        c.Change();
        EXPECT_TRUE(table.Differs(edited));
        table.Store(edited);
        SettingsDocument expected = before;
        c.Expect(expected);
        EXPECT_EQ(0, std::memcmp(&expected, &edited, sizeof edited));
    }
}

// What a dialog sets itself (a calculation, a copied column) counts by
// what the control then holds.
TEST_F(BindingKindsTest, a_control_the_dialog_sets_back_to_what_show_put_there_keeps_its_value) {
    const SettingsDocument before = doc;
    table.Show(doc);
    bar->setValue(5);
    bar->setValue(1);
    check->setChecked(false);
    check->setChecked(true);
    flag->setCurrentIndex(0);
    flag->setCurrentIndex(1);
    EXPECT_FALSE(table.Differs(doc));
    table.Store(doc);
    EXPECT_EQ(0, std::memcmp(&before, &doc, sizeof doc));
}

// The user's own actions count even when they end where Show left the
// control: each control then stores what it shows.
TEST_F(BindingKindsTest, a_control_the_user_acts_on_stores_what_it_shows_even_if_unchanged) {
    window.show();
    table.Show(doc);
    QTest::keyClick(flag, Qt::Key_Up);
    QTest::keyClick(flag, Qt::Key_Down);
    Click(check);
    Click(check);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Backspace);
    KeyClicks(text, QStringLiteral("7"));
    KeyClicks(number, QStringLiteral("5"));
    QTest::keyClick(number, Qt::Key_Backspace);
    ASSERT_EQ(flag->currentIndex(), 1);
    ASSERT_TRUE(check->isChecked());
    ASSERT_EQ(bar->value(), 1);
    EXPECT_TRUE(table.Differs(doc));
    table.Store(doc);
    EXPECT_EQ(doc.PitAutomatic, 1);
    EXPECT_EQ(doc.PitDecideAtStart, 1);
    EXPECT_EQ(doc.QuickRaceGridPosition, 1);
    EXPECT_EQ(doc.DialNumber.Text(), std::string(39, '7'));
    EXPECT_EQ(doc.RaceLaps[0], 5);
    EXPECT_EQ(doc.QuickRaceTrack, 7) << "a list the user did not touch";

    table.Show(doc);
    EXPECT_FALSE(table.Differs(doc)) << "a new show forgets the actions";
}

// A Default button shows another document's values: OK then stores them,
// as what the untouched controls show.
TEST_F(BindingKindsTest, untouched_controls_showing_another_document_store_its_values) {
    SettingsDocument defaults = doc;
    defaults.QuickRaceTrack = 1;
    defaults.PitAutomatic = 1;
    defaults.PitDecideAtStart = 1;
    defaults.QuickRaceGridPosition = 30;  // beyond the bar, stored as that document holds it
    defaults.DialNumber.SetText("555");
    defaults.RaceLaps[0] = 71;
    table.Show(doc);
    table.Show(defaults);
    EXPECT_TRUE(table.Differs(doc));
    table.Store(doc);
    EXPECT_EQ(doc.QuickRaceTrack, 1);
    EXPECT_EQ(doc.PitAutomatic, 1);
    EXPECT_EQ(doc.PitDecideAtStart, 1);
    EXPECT_EQ(doc.QuickRaceGridPosition, 30);
    EXPECT_EQ(doc.DialNumber.Text(), "555");
    EXPECT_EQ(doc.RaceLaps[0], 71);
    EXPECT_FALSE(table.Differs(doc));
}

// A path in an edit or in a grid's cell: its stored bytes stay while it
// shows them, also bytes no file name of this system decodes to; a path set
// in the control is stored as the file system's bytes, whole, or refused
// whole when it takes more bytes than the field holds.
TEST(PathBindings, a_path_keeps_its_bytes_until_set_and_is_then_stored_or_refused_whole) {
    ScriptedInteraction boxes;
    QWidget window;
    auto* edit = new QLineEdit(&window);
    QTableWidget grid(1, 1);
    auto* cell = new QTableWidgetItem;
    grid.setItem(0, 0, cell);
    ui::BindingTable table;
    table.Add(ui::PathBinding{edit, nullptr, ui::TextFieldOf("CarBitmaps", 0)});
    table.Add(ui::PathBinding{nullptr, cell, ui::TextFieldOf("HelmetsBitmap")});
    SettingsDocument doc{};
    doc.CarBitmaps[0].SetText("\xE9t\xE9.bmp");  // Windows-1252: no name this system shows
    doc.HelmetsBitmap.SetText("/Art/\xFFHelmets.bmp");
    const SettingsDocument before = doc;
    table.Show(doc);
    EXPECT_FALSE(table.Differs(doc));
    ASSERT_TRUE(table.Validate(&window));
    table.Store(doc);
    EXPECT_EQ(0, std::memcmp(&before, &doc, sizeof doc));

    const QString long80 = QString(78, QLatin1Char('a')) + QString::fromUtf8("\u00e9");
    table.Show(doc);
    for (const auto& set : std::initializer_list<std::function<void(const QString&)>>{
             [&](const QString& text) { edit->setText(text); },
             [&](const QString& text) { cell->setText(text); }}) {
        boxes.Errors.clear();
        set(long80);
        EXPECT_FALSE(table.Validate(&window));
        EXPECT_EQ(boxes.Errors,
                  std::vector<QString>{QStringLiteral("The path\r\n%1\r\ntakes 80 bytes; the "
                                                      "settings hold a path of at most 79.")
                                           .arg(long80)});
        set(long80.mid(1));
        EXPECT_TRUE(table.Validate(&window));
        EXPECT_TRUE(table.Differs(doc));
    }
    table.Store(doc);
    const std::string stored79 = std::string(77, 'a') + "\xC3\xA9";
    EXPECT_EQ(doc.CarBitmaps[0].Text(), stored79);
    EXPECT_EQ(doc.HelmetsBitmap.Text(), stored79);
}

// Stores every position from 100 on one too high: it shows as the next.
const ui::Relation SkipsFrom100{
    [](unsigned stored) { return static_cast<int>(stored); },
    [](int position) { return static_cast<unsigned>(position < 100 ? position : position + 1); }};

TEST(Relations, the_first_position_that_does_not_show_back_is_found_over_the_whole_range) {
    struct Case {
        const char* What;
        const ui::Relation& Relates;
        int Lowest, Highest;
        unsigned Largest;
        std::optional<int> Expected;
    };
    const Case cases[] = {
        {"same number over a byte", ui::SameNumber, 0, 255, 0xFF, std::nullopt},
        {"same number beyond a byte", ui::SameNumber, 0, 300, 0xFF, 256},
        {"same number over a word", ui::SameNumber, 0, 65535, 0xFFFF, std::nullopt},
        {"skips from 100", SkipsFrom100, 1, 255, 0xFF, 100},
        {"skips from 100, range below", SkipsFrom100, 1, 99, 0xFF, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(ui::FirstPositionNotShownBack(c.Relates, c.Lowest, c.Highest, c.Largest),
                  c.Expected);
    }
}

TEST(Relations, a_table_whose_relations_do_not_round_trip_fails_naming_each_control) {
    QWidget window;
    auto* bar = ui::Make<QScrollBar>(&window, "BrokenSB");
    auto* number = ui::Make<QLineEdit>(&window, "BrokenEdit");
    auto* goodBar = ui::Make<QScrollBar>(&window, "GoodSB");
    const ui::NumberField fade = ui::NumberFieldOf("AdvancedOptions.FadeSpeed");
    ui::BindingTable table;
    table.Add(ui::EditBarBinding{new QLineEdit(&window), bar, fade, 1, 255, 10, 3, SkipsFrom100});
    table.Add(ui::EditBarBinding{new QLineEdit(&window), goodBar, fade, 1, 255, 10, 3});
    table.Add(ui::NumberEditBinding{number, ui::NumberFieldOf("RaceLaps", 0), 3, 127, "3-127",
                                    SkipsFrom100});
    const std::vector<ui::RelationFault> faults = table.RelationFaults();
    ASSERT_EQ(faults.size(), 2U);
    EXPECT_EQ(faults[0].Control, QStringLiteral("BrokenSB"));
    EXPECT_EQ(faults[0].Position, 100);
    EXPECT_EQ(faults[1].Control, QStringLiteral("BrokenEdit"));
    EXPECT_EQ(faults[1].Position, 100);
    // The property test's check ends over the whole range and fails once,
    // naming both.
    EXPECT_NONFATAL_FAILURE(ExpectRelationsShowBack(table),
                            "BrokenSB: position 100 does not show back once stored\n"
                            "BrokenEdit: position 100 does not show back once stored");
}

}  // namespace
}  // namespace kelvo::testing
