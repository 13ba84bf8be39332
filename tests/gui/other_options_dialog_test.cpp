// SPDX-License-Identifier: GPL-3.0-or-later
// The Other Options dialog, driven through its widgets.

#include "dialogs/other_options_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "dialog_fixture.h"
#include "document/defaults.h"
#include "scripted_interaction.h"

namespace kelvo::testing {
namespace {

using dialogs::TOptions2Dlg;

// Opens the dialog over a document holding the defaults, types into its edits or moves its bars,
// and checks what OK, Cancel and Default leave in the controls, the document and the saved flag.
// Edits and bars work in pairs: typing moves the bar within its range, and the edit takes over the
// bar's value when it loses the focus or OK is pressed. A stored value the bar cannot show exactly
// survives OK as long as the user leaves its controls alone. The speed is stored as mph * 324 +
// 392 in 16 bits, so 50 mph is 16592.
class OtherOptionsTest : public DialogFixture<TOptions2Dlg> {
protected:
    OtherOptionsTest() { SetDefaults(doc, state); }
};

// One stored speed, the text and label it must show, and what is stored after the bar has gone one
// step down.
struct SpeedCase {
    std::uint16_t Stored;
    const char* Shown;
    const char* Label;
    std::uint16_t StoredOneMphSlower;
};

// OK keeps a stored number the bar cannot hold (off the grid, or wrapped
// below 392) until the user moves the bar or types; then the bar's mph is
// stored on the grid, also when the typed number is the one shown.
TEST_F(OtherOptionsTest,
       the_speed_limit_is_shown_in_mph_and_a_moved_bar_stores_it_on_the_324_grid) {
    // The shown mph is (stored - 392) / 324 in 16 bits with the fraction dropped: 16700 gives
    // 50.3, so 50. Below 392 the difference wraps: 100 becomes 65244, which gives 201, and 391
    // becomes 65535, which gives 202. The labels fit mph * 1.6 with the fraction dropped, so 101
    // reads 161 kph. One step down from 50 stores 49 * 324 + 392 = 16268.
    const SpeedCase cases[] = {
        {16592, "50", "= 80 kph", 16268},
        {16700, "50", "= 80 kph", 16268},
        {33116, "101", "= 161 kph", 32792},
        {65516, "201", "= 321 kph", 65192},
        {716, "1", "= 1 kph", 716},
        {100, "201", "= 321 kph", 65192},
        // 202 mph: the bar stops at 201, the label keeps the shown mph's text.
        {391, "201", "= 323 kph", 65192},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.Stored);
        doc.SpeedLimit = c.Stored;
        // An earlier case has stored a change, so the flag must be set again before checking that
        // a plain OK leaves it alone.
        state.DocumentSaved = true;
        {
            const auto dialog = Open();
            EXPECT_EQ(dialog->SpeedLimitEB->text(), QString::fromLatin1(c.Shown));
            EXPECT_EQ(dialog->SpeedLimitL->text(), QString::fromLatin1(c.Label));
            Click(dialog->OKBtn);
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(doc.SpeedLimit, c.Stored);
            EXPECT_TRUE(state.DocumentSaved);
        }
        {
            const auto dialog = Open();
            dialog->SpeedLimitSB->triggerAction(QAbstractSlider::SliderSingleStepSub);
            Click(dialog->OKBtn);
            EXPECT_EQ(doc.SpeedLimit, c.StoredOneMphSlower);
            // At 716 the bar already stands at its lowest value, 1, so the step does nothing and
            // the document stays marked as saved.
            EXPECT_EQ(state.DocumentSaved, c.StoredOneMphSlower == c.Stored);
        }
        // The step down has just overwritten the speed, so the odd value is put back before the
        // typing is tried.
        doc.SpeedLimit = c.Stored;
        const auto dialog = Open();
        TypeInto(dialog->SpeedLimitEB, QString::fromLatin1(c.Shown));
        Click(dialog->OKBtn);
        // For a stored 16700 this expects 16592: typing the very number shown still moves the
        // speed onto the grid.
        EXPECT_EQ(doc.SpeedLimit, (std::stoi(c.Shown) * 324) + 392);
    }
}

TEST_F(OtherOptionsTest, a_speed_typed_beyond_the_range_ends_at_201_and_321_kph) {
    const auto dialog = Open();
    TypeInto(dialog->SpeedLimitEB, QStringLiteral("250"));
    EXPECT_EQ(dialog->SpeedLimitSB->value(), 201);
    EXPECT_EQ(dialog->SpeedLimitEB->text(), QStringLiteral("250")) << "left as typed while typing";
    // The label follows the clamped bar; 250 mph itself would read 400 kph.
    EXPECT_EQ(dialog->SpeedLimitL->text(), QStringLiteral("= 321 kph"));
    // Moving to another edit is what makes the speed edit show its bar's value.
    dialog->HitingWallEB->setFocus();
    EXPECT_EQ(dialog->SpeedLimitEB->text(), QStringLiteral("201"));
    Click(dialog->OKBtn);
    EXPECT_EQ(doc.SpeedLimit, 65516);
    EXPECT_FALSE(state.DocumentSaved);
    EXPECT_TRUE(boxes.Errors.empty());
}

// One typed number: the edit's object name, the keys, the document field it ends in and the value
// expected there, which is also the bar's clamped position.
struct TypedCase {
    const char* Edit;
    const char* Text;
    std::uint16_t SettingsDocument::*Field;
    std::uint16_t Stored;
    const char* Label;  // the weight label's text, or nullptr
};

// Typed key by key: the edit keeps what is typed, its bar follows clamped,
// and once the focus leaves (or OK is pressed) the edit shows its bar.
TEST_F(OtherOptionsTest, typed_numbers_are_clamped_by_their_bars_and_stored) {
    // The cases reach the ends of the ranges: damage starts at 1 and stops at 32767, power starts
    // at 0 and stops at 1579, and weights start at 401. Every expected value differs from its
    // default, so OK must mark the document as changed each time. The kg labels fit weight * 0.454
    // with the fraction dropped: 1500 gives 681 and 401 gives 182.
    const TypedCase cases[] = {
        {"HitingWallEB", "0", &SettingsDocument::WallDamage, 1, nullptr},
        {"HitingCarEB", "99999", &SettingsDocument::CarDamage, 32767, nullptr},
        {"PlayersRaceBhpEB", "0", &SettingsDocument::PlayerRacePower, 0, nullptr},
        {"PlayersQualBhpEB", "99999", &SettingsDocument::PlayerQualPower, 1579, nullptr},
        {"CarWeightEB", "1500", &SettingsDocument::PlayerCarWeight, 1500, "= 681 kg"},
        {"CarWeightEB", "401", &SettingsDocument::PlayerCarWeight, 401, "= 182 kg"},
        {"CCarWeightEB", "4000", &SettingsDocument::ComputerCarWeight, 4000, "= 1816 kg"},
        {"CCarWeightEB", "12", &SettingsDocument::ComputerCarWeight, 401, "= 182 kg"},
        {"CCarWeightEB", "0", &SettingsDocument::ComputerCarWeight, 401, "= 182 kg"},
    };
    // Runs every case twice, because leaving the edit with Tab and pressing OK straight away must
    // both bring the edit in line with its bar.
    for (const bool leaveByOk : {false, true}) {
        for (const TypedCase& c : cases) {
            SCOPED_TRACE(std::string(c.Edit) + " " + c.Text +
                         (leaveByOk ? " then OK" : " then Tab"));
            // The case before has stored its value, so each one starts again from the defaults.
            SetDefaults(doc, state);
            const auto dialog = Open();
            auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(c.Edit));
            TypeInto(edit, QString::fromLatin1(c.Text));
            EXPECT_EQ(edit->text(), QString::fromLatin1(c.Text)) << "left as typed";
            // The bar and the label are found by name from the edit: CarWeightEB leads to
            // CarWeightSB and CarWeightL. A renamed control would break this lookup.
            EXPECT_EQ(dialog
                          ->findChild<QScrollBar*>(QString::fromLatin1(c.Edit).replace(
                              QStringLiteral("EB"), QStringLiteral("SB")))
                          ->value(),
                      c.Stored);
            if (c.Label != nullptr) {
                const QString unit =
                    QString::fromLatin1(c.Edit).replace(QStringLiteral("EB"), QStringLiteral("L"));
                EXPECT_EQ(dialog->findChild<QLabel*>(unit)->text(), QString::fromLatin1(c.Label));
            }
            if (!leaveByOk) {
                QTest::keyClick(edit, Qt::Key_Tab);
                EXPECT_EQ(edit->text(), QString::number(c.Stored))
                    << "the bar's position once the focus left";
            }
            Click(dialog->OKBtn);
            EXPECT_EQ(edit->text(), QString::number(c.Stored));
            EXPECT_EQ(doc.*c.Field, c.Stored);
            EXPECT_FALSE(state.DocumentSaved);
        }
    }
    EXPECT_TRUE(boxes.Errors.empty());
}

TEST_F(OtherOptionsTest,
       a_stored_weight_below_the_range_opens_showing_the_bar_with_its_kg_label_and_is_kept) {
    // Zero lies below the bar's lowest weight, 401, so the bar cannot stand for the stored value.
    doc.PlayerCarWeight = 0;
    state.DocumentSaved = true;
    {
        const auto dialog = Open();
        EXPECT_EQ(dialog->CarWeightEB->text(), QStringLiteral("401"));
        EXPECT_EQ(dialog->CarWeightL->text(), QStringLiteral("= 182 kg"));
        Click(dialog->OKBtn);
        EXPECT_EQ(doc.PlayerCarWeight, 0) << "the bar was not moved";
        EXPECT_TRUE(state.DocumentSaved);
    }
    const auto dialog = Open();
    // The bar already stands at 401 and does not move, so the typing itself has to count as a
    // change; watching the bar's value alone would miss it.
    TypeInto(dialog->CarWeightEB, QStringLiteral("401"));
    Click(dialog->OKBtn);
    EXPECT_EQ(doc.PlayerCarWeight, 401) << "typed by the user, though the edit showed it";
    EXPECT_FALSE(state.DocumentSaved);
}

// A typed zero is a number like any other, and each bar's own lower end decides what becomes of
// it: 1 for damage, 0 for power.
TEST_F(OtherOptionsTest, typing_zero_stores_one_for_damage_and_zero_for_power) {
    const auto dialog = Open();
    TypeInto(dialog->HitingWallEB, QStringLiteral("0"));
    TypeInto(dialog->PlayersRaceBhpEB, QStringLiteral("0"));
    Click(dialog->OKBtn);
    EXPECT_EQ(doc.WallDamage, 1);
    EXPECT_EQ(doc.PlayerRacePower, 0);
}

TEST_F(OtherOptionsTest, a_text_that_is_not_a_number_is_reported_and_the_bar_stays) {
    const auto dialog = Open();
    // The keys arrive one at a time: 5 moves the bar to 5, then 5a fails to convert and leaves it
    // there. Only the last error is looked at, since earlier keystrokes may have reported others.
    TypeInto(dialog->HitingWallEB, QStringLiteral("5a"));
    EXPECT_EQ(boxes.Errors.back(), QStringLiteral("'5a' is not a valid integer value"));
    EXPECT_EQ(dialog->HitingWallSB->value(), 5);
    // Emptying the edit must not pull the bar down to its lowest value either.
    TypeInto(dialog->HitingWallEB, QString());
    EXPECT_EQ(dialog->HitingWallSB->value(), 5);
}

TEST_F(OtherOptionsTest, no_speed_limit_greys_the_speed_controls_and_default_brings_them_back) {
    const auto dialog = Open();
    // Reads the edit, label and bar together, so a control left out of the switching shows up in
    // the comparison.
    const auto speedControlsEnabled = [&dialog] {
        return std::vector<bool>{dialog->SpeedLimitEB->isEnabled(),
                                 dialog->SpeedLimitL->isEnabled(),
                                 dialog->SpeedLimitSB->isEnabled()};
    };
    EXPECT_EQ(speedControlsEnabled(), std::vector<bool>(3, true));
    Click(dialog->NoSpeedLimitCB);
    EXPECT_EQ(speedControlsEnabled(), std::vector<bool>(3, false));
    // Default clears the check box, and the speed controls must follow that just as they follow a
    // click by the user.
    Click(dialog->OrigBtn);
    EXPECT_EQ(speedControlsEnabled(), std::vector<bool>(3, true));
    EXPECT_FALSE(dialog->NoSpeedLimitCB->isChecked());
}

TEST_F(OtherOptionsTest, a_stored_no_speed_limit_opens_greyed_and_is_kept_with_its_speed) {
    doc.NoSpeedLimit = 1;
    // A speed on the grid, so the edit shows exactly 30. It must survive OK although its controls
    // are greyed.
    doc.SpeedLimit = StoredSpeedLimit(30);
    const auto dialog = Open();
    EXPECT_TRUE(dialog->NoSpeedLimitCB->isChecked());
    EXPECT_FALSE(dialog->SpeedLimitSB->isEnabled());
    EXPECT_EQ(dialog->SpeedLimitEB->text(), QStringLiteral("30"));
    Click(dialog->OKBtn);
    EXPECT_EQ(doc, original);
    EXPECT_TRUE(state.DocumentSaved);
}

TEST_F(OtherOptionsTest, default_refills_the_controls_only_and_cancel_leaves_the_document) {
    // Every field gets a value other than its default, so a control that Default forgot to refill
    // would still show the old one.
    doc.SpeedLimit = StoredSpeedLimit(120);
    doc.NoSpeedLimit = 1;
    doc.WallDamage = 3;
    doc.CarDamage = 4;
    doc.PlayerRacePower = 5;
    doc.PlayerQualPower = 6;
    doc.PlayerCarWeight = 1000;
    doc.ComputerCarWeight = 2000;
    doc.SaveRecords = 1;
    doc.UseNumberZero = 0;
    doc.ShowCcFuel = 1;
    doc.RandomPower = 0;
    const auto dialog = Open();
    Click(dialog->OrigBtn);
    const std::vector<QString> texts = {
        dialog->SpeedLimitEB->text(),     dialog->HitingWallEB->text(),
        dialog->HitingCarEB->text(),      dialog->PlayersRaceBhpEB->text(),
        dialog->PlayersQualBhpEB->text(), dialog->CarWeightEB->text(),
        dialog->CCarWeightEB->text()};
    // These are the defaults in the order of the list above. The labels must be recomputed too: 50
    // mph reads 80 kph, and 1313 * 0.454 gives 596 kg.
    EXPECT_EQ(texts, (std::vector<QString>{"50", "7424", "8192", "780", "790", "1313", "1313"}));
    EXPECT_EQ(dialog->SpeedLimitL->text(), QStringLiteral("= 80 kph"));
    EXPECT_EQ(dialog->CarWeightL->text(), QStringLiteral("= 596 kg"));
    EXPECT_EQ(dialog->CarWeightSB->value(), 1313);
    const std::vector<bool> checks = {dialog->NoSpeedLimitCB->isChecked(),
                                      dialog->SaveRecordsCB->isChecked(),
                                      dialog->CCFuelCB->isChecked(), dialog->Number0CB->isChecked(),
                                      dialog->RndPowerCB->isChecked()};
    EXPECT_EQ(checks, (std::vector<bool>{false, false, false, true, true}));
    Click(dialog->CancelBtn);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    // Default changed only the controls, so after Cancel the document still holds the values set
    // at the start.
    EXPECT_EQ(doc, original);
    EXPECT_TRUE(state.DocumentSaved);
}

TEST_F(OtherOptionsTest, ok_stores_the_switches) {
    const auto dialog = Open();
    // One click flips each switch from its default: records, fuel and no speed limit go on, number
    // zero and random power go off. Because the results are mixed, a switch stored in the wrong
    // field is likelier to be noticed.
    for (QCheckBox* box : {dialog->SaveRecordsCB, dialog->Number0CB, dialog->CCFuelCB,
                           dialog->RndPowerCB, dialog->NoSpeedLimitCB}) {
        Click(box);
    }
    Click(dialog->OKBtn);
    EXPECT_EQ(std::vector<int>({doc.SaveRecords, doc.UseNumberZero, doc.ShowCcFuel, doc.RandomPower,
                                doc.NoSpeedLimit}),
              std::vector<int>({1, 0, 1, 0, 1}));
    EXPECT_FALSE(state.DocumentSaved);
}

}  // namespace
}  // namespace kelvo::testing
