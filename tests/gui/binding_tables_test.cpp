// Every dialog built on a binding table: showing a document and pressing OK
// leaves every byte of it, and DocumentSaved, as they were, whatever the
// bound fields hold: over the rounds every byte field runs through all 256
// values and every word field through its edges and random values.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <array>
#include <cstring>
#include <map>
#include <numeric>
#include <random>
#include <sstream>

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

// The control a binding reads its value from: the bar of a pair.
const QWidget* ControlOf(const ui::Binding& binding) {
    return std::visit(Overloaded{
                          [](const ui::IndexListBinding& b) -> const QWidget* { return b.List; },
                          [](const ui::FlagListBinding& b) -> const QWidget* { return b.List; },
                          [](const ui::CheckBinding& b) -> const QWidget* { return b.Box; },
                          [](const ui::BitBinding& b) -> const QWidget* { return b.Box; },
                          [](const ui::EditBarBinding& b) -> const QWidget* { return b.Bar; },
                          [](const ui::TextBinding& b) -> const QWidget* { return b.Edit; },
                          [](const ui::NumberEditBinding& b) -> const QWidget* { return b.Edit; },
                      },
                      binding);
}

std::string NameOf(const ui::Binding& binding) {
    return ControlOf(binding)->objectName().toStdString();
}

const ui::NumberField* NumberFieldOf(const ui::Binding& binding) {
    return std::visit(Overloaded{
                          [](const ui::TextBinding&) -> const ui::NumberField* { return nullptr; },
                          [](const auto& b) -> const ui::NumberField* { return &b.Field; },
                      },
                      binding);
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

constexpr int Rounds = 256;
constexpr std::array<unsigned, 7> WordEdges = {0, 1, 255, 256, 32767, 32768, 65535};
constexpr int WordEdgeRounds = 2 * static_cast<int>(WordEdges.size());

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
    const int shown = round == static_cast<int>(WordEdges.size()) ? b.Lowest
                      : round == static_cast<int>(WordEdges.size()) + 1
                          ? b.Highest
                          : RandomBetween(random, b.Lowest, b.Highest);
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
        if (const auto* text = std::get_if<ui::TextBinding>(&binding)) {
            SetText(text->Field, doc, round, random);
        } else if (const auto* number = std::get_if<ui::NumberEditBinding>(&binding)) {
            number->Field.Write(doc, NumberEditValue(*number, round, random));
        } else {
            const ui::NumberField& field = *NumberFieldOf(binding);
            field.Write(doc, OtherValue(binding, field, i, round, random));
        }
    }
}

// The range message OK shows for the document: that of the first number
// edit, in table order, whose shown number lies outside its range; nullptr
// when OK accepts every number.
const char* RefusalOf(const ui::BindingTable& table, const SettingsDocument& doc) {
    for (const ui::Binding& binding : table.Bindings()) {
        if (const auto* b = std::get_if<ui::NumberEditBinding>(&binding)) {
            const int shown = b->Relates.Position(b->Field.Read(doc));
            if (shown < b->Lowest || shown > b->Highest) {
                return b->RangeMessage;
            }
        }
    }
    return nullptr;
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
                const ui::TextField& text = std::get<ui::TextBinding>(binding).Field;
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
    SCOPED_TRACE(name);
    ScriptedInteraction boxes;
    std::mt19937 random(20261224);
    SettingsDocument described{};
    WorkingState describedState;
    // The table is read from a dialog of its own, so that each one under
    // test starts from a fresh show.
    const Dialog describer(nullptr, described, describedState);
    const ui::BindingTable& table = describer.Bindings();
    Losses losses;
    int refused = 0;
    for (int round = 0; round < Rounds; ++round) {
        SettingsDocument doc = RandomBytes(random);
        SetRoundValues(table, doc, round, random);
        if (prepare != nullptr) {
            prepare(doc, random);
        }
        const char* refusal = RefusalOf(table, doc);
        const SettingsDocument before = doc;
        WorkingState state;
        state.DocumentSaved = true;
        boxes.Errors.clear();
        {
            Dialog dialog(nullptr, doc, state);
            dialog.show();
            auto* ok = dialog.template findChild<QPushButton*>(QStringLiteral("OKBtn"));
            ASSERT_NE(ok, nullptr);
            Click(ok);
            if (refusal == nullptr) {
                EXPECT_EQ(dialog.result(), QDialog::Accepted) << "round " << round;
                EXPECT_TRUE(boxes.Errors.empty())
                    << "round " << round << ": " << boxes.Errors.front().toStdString();
            } else {
                ++refused;
                EXPECT_TRUE(dialog.isVisible()) << "round " << round << " stays open";
                EXPECT_EQ(boxes.Errors, std::vector<QString>{QString::fromUtf8(refusal)})
                    << "round " << round;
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
    EXPECT_TRUE(losses.Empty()) << losses.Report();
    EXPECT_LT(refused, Rounds) << "some rounds must reach Store";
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
