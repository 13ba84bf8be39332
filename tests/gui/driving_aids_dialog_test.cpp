// SPDX-License-Identifier: GPL-3.0-or-later
// The driving aids dialog: 35 check boxes, levels in columns and aids in
// rows.

#include "dialogs/driving_aids_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>

#include "dialog_fixture.h"
#include "document/defaults.h"
#include "scripted_interaction.h"

namespace kelvo::testing {
namespace {

using dialogs::TAidsDlg;

class DrivingAidsTest : public DialogFixture<TAidsDlg> {
protected:
    DrivingAidsTest() { SetDefaults(doc, state); }

    // The boxes' states as five level masks, bit j for aid j.
    static std::vector<int> Masks(const TAidsDlg& dialog) {
        std::vector<int> masks;
        for (std::size_t level = 0; level < AidLevelCount; ++level) {
            int mask = 0;
            for (std::size_t aid = 0; aid < AidCount; ++aid) {
                // The conditional binds looser than the shift, so a checked box adds 1 << aid.
                // Aids 1 and 6 alone give 2 + 64 = 66.
                mask |= dialog.AidBox(level, aid)->isChecked() ? 1 << aid : 0;
            }
            masks.push_back(mask);
        }
        return masks;
    }
};

TEST_F(DrivingAidsTest, box_7i_plus_j_plus_1_is_aid_j_at_level_i) {
    for (auto& level : doc.DrivingAids) {
        level.fill(0);
    }
    doc.DrivingAids[0][0] = 1;  // CheckBox1: Rookie, Auto-breaking
    doc.DrivingAids[2][3] = 1;  // CheckBox18: Semi Pro, Indestructable
    doc.DrivingAids[4][6] = 1;  // CheckBox35: Ace, Throttle help
    const auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Driving Aids"));
    std::vector<int> checked;
    for (int n = 1; n <= 35; ++n) {
        const auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(n));
        ASSERT_NE(box, nullptr) << n;
        if (box->isChecked()) {
            checked.push_back(n);
        }
    }
    EXPECT_EQ(checked, (std::vector<int>{1, 18, 35}));
}

TEST_F(DrivingAidsTest, default_checks_the_games_masks_and_ok_on_a_new_document_changes_nothing) {
    // With every aid on, Default has something to uncheck, and Cancel has a visible difference to
    // throw away.
    for (auto& level : doc.DrivingAids) {
        level.fill(1);
    }
    {
        const auto dialog = Open();
        Click(dialog->DefaultBtn);
        // 127 is all seven aids, 126 lacks aid 0, 114 is 2 + 16 + 32 + 64 (aids 1, 4, 5 and 6),
        // and 66 leaves aids 1 and 6.
        EXPECT_EQ(Masks(*dialog), (std::vector<int>{127, 126, 126, 114, 66}));
        Click(dialog->CancelBtn);
        EXPECT_EQ(doc, original) << "Cancel after Default";
        EXPECT_TRUE(state.DocumentSaved);
    }
    // The block above left every byte at 1. Back on the defaults, the Default button should find
    // nothing to alter, so OK must leave the saved flag set.
    SetDefaults(doc, state);
    const auto dialog = Open();
    Click(dialog->DefaultBtn);
    Click(dialog->OKBtn);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(doc, original);
    EXPECT_TRUE(state.DocumentSaved);
}

TEST_F(DrivingAidsTest, unchecking_throttle_help_at_ace_stores_zero_and_marks_the_change) {
    const auto dialog = Open();
    // The array counts from 0: 7 * 4 + 6 = 34. A click toggles, so the box has to start checked
    // for the click to store 0.
    ASSERT_TRUE(dialog->CheckBox[34]->isChecked());
    Click(dialog->CheckBox[34]);
    Click(dialog->OKBtn);
    EXPECT_EQ(doc.DrivingAids[4][6], 0);
    EXPECT_FALSE(state.DocumentSaved);
    SettingsDocument expected = original;
    expected.DrivingAids[4][6] = 0;
    EXPECT_EQ(doc, expected) << "only that byte";
}

TEST_F(DrivingAidsTest, a_stored_byte_other_than_one_shows_checked_and_is_kept_until_clicked) {
    doc.DrivingAids[1][2] = 7;
    state.DocumentSaved = true;
    {
        const auto dialog = Open();
        EXPECT_TRUE(dialog->AidBox(1, 2)->isChecked());
        Click(dialog->OKBtn);
        EXPECT_EQ(doc.DrivingAids[1][2], 7);
        EXPECT_TRUE(state.DocumentSaved);
    }
    {
        const auto dialog = Open();
        Click(dialog->AidBox(1, 2));
        // Two clicks leave the box looking as before, yet the byte goes from 7 to 1, which counts
        // as a change.
        Click(dialog->AidBox(1, 2));
        Click(dialog->OKBtn);
        EXPECT_EQ(doc.DrivingAids[1][2], 1) << "checked by the user: stored as 1";
        EXPECT_FALSE(state.DocumentSaved);
    }
    const auto dialog = Open();
    Click(dialog->AidBox(1, 2));
    Click(dialog->OKBtn);
    EXPECT_EQ(doc.DrivingAids[1][2], 0);
}

TEST_F(DrivingAidsTest, help_shows_its_note_in_a_pop_up_50_pixels_high) {
    const auto dialog = Open();
    QString shown;
    QSize size;
    QRect memo;
    // Queued before the click that opens the pop-up. The script copies text and sizes into locals,
    // so the checks need no live pop-up.
    boxes.DialogScripts.push_back([&](QDialog& popup) {
        const auto* text = popup.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        shown = text->toPlainText();
        memo = text->geometry();
        size = popup.size();
    });
    Click(dialog->BitBtn1);
    EXPECT_EQ(
        shown,
        QStringLiteral(
            "Select which driving aids are enabled in game for particular difficulty level."));
    EXPECT_EQ(size.height(), 50);
    EXPECT_EQ(memo.height(), 40);
    EXPECT_TRUE(dialog->isVisible());
}

}  // namespace
}  // namespace kelvo::testing
