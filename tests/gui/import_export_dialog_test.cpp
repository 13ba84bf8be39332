// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog "Importing and Exporting": the enabling rule and the selection
// kept on every close.

#include "dialogs/import_export_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "dialog_fixture.h"
#include "document/defaults.h"
#include "scripted_interaction.h"

namespace kelvo::testing {
namespace {

using dialogs::TImpExpDlg;

// Checks how the import and export dialog turns state.ImpExpSelection into check boxes and writes
// them back on closing. The tests set flags first, then open the dialog, because the boxes are
// expected to show the selection as it stood at opening. They then click or press keys and compare
// either the enabled state of a whole group or the stored flags.
class ImportExportDialogTest : public DialogFixture<TImpExpDlg> {
protected:
    ImportExportDialogTest() { SetDefaults(doc, state); }

    static std::vector<bool> Enabled(const std::vector<QCheckBox*>& boxes) {
        std::vector<bool> enabled;
        for (const QCheckBox* box : boxes) {
            enabled.push_back(box->isEnabled());
        }
        return enabled;
    }

    static std::vector<QCheckBox*> SavBoxes(const TImpExpDlg& d) {
        return {d.NamesCB, d.StandardOptionsCB, d.ColorsCB, d.SetupsCB};
    }
    // The numbers in the names do not give the order: CheckBox3 is second as item 8, and CheckBox2
    // is last as item 12.
    static std::vector<QCheckBox*> ExeBoxes(const TImpExpDlg& d) {
        return {d.CheckBox1, d.CheckBox3, d.CheckBox4, d.CheckBox5, d.CheckBox6, d.CheckBox2};
    }
};

TEST_F(ImportExportDialogTest, enter_presses_no_button_and_escape_closes) {
    // Both groups are switched on and the game folder does not exist, so an import or export
    // started by mistake has work to attempt and should show up as an error.
    state.ImpExpSelection.Set(ImpExpItem::UseSav, true);
    state.ImpExpSelection.Set(ImpExpItem::UseExe, true);
    state.Gp2Path = "/nonexistent-game-folder/";
    const auto dialog = Open();
    for (QWidget* focus :
         std::initializer_list<QWidget*>{dialog->UseSavCB, dialog->BitBtn3, dialog->BitBtn2}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        focus->setFocus();
        // Qt has separate codes for the main Return key and the keypad Enter key, so both are
        // tried on each focused widget.
        QTest::keyClick(focus, Qt::Key_Return);
        QTest::keyClick(focus, Qt::Key_Enter);
        EXPECT_TRUE(dialog->isVisible());
    }
    EXPECT_TRUE(boxes.Errors.empty()) << "neither Import nor Export ran";
    EXPECT_EQ(doc, original);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(ImportExportDialogTest,
       with_every_flag_clear_nothing_is_checked_and_the_groups_are_disabled) {
    const auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Importing and Exporting"));
    for (QCheckBox* box : dialog->ItemBoxes()) {
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    }
    EXPECT_EQ(Enabled(SavBoxes(*dialog)), std::vector<bool>(4, false));
    EXPECT_EQ(Enabled(ExeBoxes(*dialog)), std::vector<bool>(6, false));
    // The two use boxes stay enabled even when clear, otherwise a group could never be switched
    // on.
    EXPECT_TRUE(dialog->UseSavCB->isEnabled());
    EXPECT_TRUE(dialog->UseExeCB->isEnabled());
}

TEST_F(ImportExportDialogTest,
       each_use_box_enables_its_own_group_and_disabled_boxes_keep_their_state) {
    // The item flags are set without their use flags, so both boxes start out checked but
    // disabled.
    state.ImpExpSelection.Set(ImpExpItem::SavCockpitColors, true);
    state.ImpExpSelection.Set(ImpExpItem::ExePerformance, true);
    const auto dialog = Open();
    EXPECT_TRUE(dialog->ColorsCB->isChecked());
    EXPECT_TRUE(dialog->CheckBox2->isChecked());
    Click(dialog->UseSavCB);
    EXPECT_EQ(Enabled(SavBoxes(*dialog)), std::vector<bool>(4, true));
    EXPECT_EQ(Enabled(ExeBoxes(*dialog)), std::vector<bool>(6, false));
    // Switching one group on and the other off shows that neither use box affects the other group.
    Click(dialog->UseExeCB);
    Click(dialog->UseSavCB);
    EXPECT_EQ(Enabled(SavBoxes(*dialog)), std::vector<bool>(4, false));
    EXPECT_EQ(Enabled(ExeBoxes(*dialog)), std::vector<bool>(6, true));
    EXPECT_TRUE(dialog->ColorsCB->isChecked());
}

TEST_F(ImportExportDialogTest, close_keeps_the_changed_boxes_in_screen_order_for_the_next_opening) {
    {
        const auto dialog = Open();
        // This click comes first because the item boxes are disabled until then, and a disabled
        // box ignores clicks.
        Click(dialog->UseExeCB);
        Click(dialog->CheckBox3);  // pit crew colours, item 8
        Click(dialog->CheckBox2);  // performance, item 12
        Click(dialog->BitBtn1);
        // The result is Rejected, yet the selection is still stored, so callers cannot read this
        // result as "changes discarded".
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
    ImpExpFlags expected;
    expected.Set(ImpExpItem::UseExe, true);
    expected.Set(ImpExpItem::ExePitCrewColors, true);
    expected.Set(ImpExpItem::ExePerformance, true);
    // Comparing the whole set also proves that no other flag was switched on.
    EXPECT_EQ(state.ImpExpSelection, expected);
    {
        const auto dialog = Open();
        EXPECT_TRUE(dialog->UseExeCB->isChecked());
        EXPECT_TRUE(dialog->CheckBox3->isChecked());
        EXPECT_TRUE(dialog->CheckBox2->isChecked());
        // This box was never checked, so its being enabled shows that the group rule is applied at
        // opening too, not just on a click.
        EXPECT_TRUE(dialog->CheckBox1->isEnabled());
        Click(dialog->UseExeCB);
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
    }
    // Only the use flag goes; the two items stay selected although their boxes were disabled at
    // closing.
    expected.Set(ImpExpItem::UseExe, false);
    EXPECT_EQ(state.ImpExpSelection, expected);
    {
        const auto dialog = Open();
        Click(dialog->UseSavCB);
        dialog->close();  // the window's close box
    }
    // The expected set carries over from the earlier rounds: UseSav joins the pit crew and
    // performance items.
    expected.Set(ImpExpItem::UseSav, true);
    EXPECT_EQ(state.ImpExpSelection, expected);
}

TEST_F(ImportExportDialogTest, the_jam_items_are_not_touched_by_the_dialog) {
    // One jam flag is set and the other left clear, so closing must preserve both values;
    // rebuilding the selection from the boxes alone would lose the set one.
    state.ImpExpSelection.Set(ImpExpItem::ConvertCarJams, true);
    const auto dialog = Open();
    Click(dialog->BitBtn1);
    EXPECT_TRUE(state.ImpExpSelection.IsSet(ImpExpItem::ConvertCarJams));
    EXPECT_FALSE(state.ImpExpSelection.IsSet(ImpExpItem::ConvertOtherJams));
}

}  // namespace
}  // namespace kelvo::testing
