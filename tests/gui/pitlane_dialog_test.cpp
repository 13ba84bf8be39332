// SPDX-License-Identifier: GPL-3.0-or-later
// The pit lane order dialog: Up and Down, the drag of an entry with real
// mouse events, Default and OK.

#include "dialogs/pitlane_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "dialog_fixture.h"
#include "document/defaults.h"
#include "sample_document.h"
#include "scripted_interaction.h"

namespace kelvo::testing {
namespace {

using dialogs::TPitlaneDlg;
using Order = std::array<std::uint8_t, TeamCount>;

// Drives the pit lane dialog through its buttons and through mouse events on its list, then
// compares the order it reports, the selected row and, after OK or Cancel, the document. The
// constructor fills doc with the sample before a test body runs, so a test that needs other names
// or another order changes doc before it calls Open. Rows count from 0, while the values in an
// Order are team numbers that normally run from 1 to 14. Edits stay inside the dialog until OK is
// clicked, which is why Order() and doc.PitlaneOrder are checked separately.
class PitlaneTest : public DialogFixture<TPitlaneDlg> {
protected:
    PitlaneTest() { FillSampleDocument(doc, state); }

    // visualItemRect answers in viewport coordinates, so the point fits mouse events sent to the
    // viewport and not to the list widget itself.
    static QPoint EntryCentre(const TPitlaneDlg& dialog, int row) {
        return dialog.PitlaneLB->visualItemRect(dialog.PitlaneLB->item(row)).center();
    }
    // Press, move in steps and release, as a hand does.
    static void Drag(TPitlaneDlg& dialog, QPoint from, QPoint to) {
        QWidget* viewport = dialog.PitlaneLB->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        // Multiplying before dividing lets step 4 land exactly on the target. The steps between
        // cross other entries, so the dialog has to cope with intermediate positions as well as
        // the last one.
        for (int step = 1; step <= 4; ++step) {
            QTest::mouseMove(viewport, from + (to - from) * step / 4);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    }
    static int Selected(const TPitlaneDlg& dialog) {
        // Reads the selection and not the current row, because the two can differ: a list may keep
        // a current row while nothing is selected. That state is reported as -1.
        const QList<QListWidgetItem*> selected = dialog.PitlaneLB->selectedItems();
        return selected.isEmpty() ? -1 : dialog.PitlaneLB->row(selected.front());
    }
};

TEST_F(PitlaneTest, shows_the_team_names_in_pit_order_with_the_first_selected) {
    const auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Pitlane Order"));
    ASSERT_EQ(dialog->PitlaneLB->count(), 14);
    EXPECT_EQ(dialog->PitlaneLB->item(0)->text(), QStringLiteral("Williams"));  // team 1
    EXPECT_EQ(dialog->PitlaneLB->item(1)->text(), QStringLiteral("McLaren"));   // team 4
    EXPECT_EQ(dialog->PitlaneLB->item(13)->text(), QStringLiteral("Simtek"));   // team 13
    EXPECT_EQ(Selected(*dialog), 0);
    EXPECT_EQ(dialog->Order(), DefaultPitlaneOrder);
}

TEST_F(PitlaneTest, up_at_the_top_and_down_at_the_bottom_do_nothing) {
    const auto dialog = Open();
    Click(dialog->Up);
    EXPECT_EQ(dialog->Order(), DefaultPitlaneOrder);
    EXPECT_EQ(Selected(*dialog), 0);
    Click(dialog->Down);
    // Down on row 0 swaps the first two teams, 1 and 4; the other twelve keep their places.
    EXPECT_EQ(dialog->Order(), (Order{4, 1, 3, 11, 10, 6, 12, 9, 5, 8, 7, 2, 14, 13}));
    EXPECT_EQ(Selected(*dialog), 1) << "the moved entry stays selected";
    Click(dialog->Up);
    EXPECT_EQ(dialog->Order(), DefaultPitlaneOrder);
    EXPECT_EQ(Selected(*dialog), 0);
    dialog->PitlaneLB->setCurrentRow(13);
    Click(dialog->Down);
    EXPECT_EQ(dialog->Order(), DefaultPitlaneOrder);
    Click(dialog->Up);
    // From the last row, Up swaps the final pair 14, 13 into 13, 14, and the selection follows
    // team 13 to row 12.
    EXPECT_EQ(dialog->Order(), (Order{1, 4, 3, 11, 10, 6, 12, 9, 5, 8, 7, 2, 13, 14}));
    EXPECT_EQ(Selected(*dialog), 12);
}

TEST_F(PitlaneTest, dragging_position_10_onto_2_shifts_positions_2_to_9_down) {
    const auto dialog = Open();
    // Both points are worked out before the press, so entries that move during the drag cannot
    // shift the target.
    Drag(*dialog, EntryCentre(*dialog, 10), EntryCentre(*dialog, 2));
    // Team 7 (at 10) goes to 2; the teams at 2..9 follow at 3..10.
    EXPECT_EQ(dialog->Order(), (Order{1, 4, 7, 3, 11, 10, 6, 12, 9, 5, 8, 2, 14, 13}));
    EXPECT_EQ(Selected(*dialog), 2);
    EXPECT_EQ(dialog->PitlaneLB->item(2)->text(), QStringLiteral("Jordan"));
    Click(dialog->OKBtn);
    EXPECT_EQ(doc.PitlaneOrder, (Order{1, 4, 7, 3, 11, 10, 6, 12, 9, 5, 8, 2, 14, 13}));
    EXPECT_FALSE(state.DocumentSaved);
}

TEST_F(PitlaneTest, dragging_down_moves_the_entry_below_its_neighbours) {
    const auto dialog = Open();
    Drag(*dialog, EntryCentre(*dialog, 1), EntryCentre(*dialog, 4));
    // Team 4 leaves row 1 and lands on row 4; teams 3, 11 and 10 each move up one row to close the
    // gap.
    EXPECT_EQ(dialog->Order(), (Order{1, 3, 11, 10, 4, 6, 12, 9, 5, 8, 7, 2, 14, 13}));
    EXPECT_EQ(Selected(*dialog), 4);
}

TEST_F(PitlaneTest, while_dragging_the_entry_under_the_mouse_is_selected_and_none_below_the_last) {
    const auto dialog = Open();
    QWidget* viewport = dialog->PitlaneLB->viewport();
    // The drag is spelled out here because the selection has to be checked between the moves,
    // before the button is released.
    QTest::mousePress(viewport, Qt::LeftButton, {}, EntryCentre(*dialog, 5));
    QTest::mouseMove(viewport, EntryCentre(*dialog, 8));
    EXPECT_EQ(Selected(*dialog), 8);
    const QPoint belowLast(EntryCentre(*dialog, 13).x(), viewport->height() - 1);
    // The test needs empty space under the last entry. If the list were too short for that, this
    // stops the test before a drop on a real entry could be mistaken for one below the list.
    ASSERT_EQ(dialog->PitlaneLB->itemAt(belowLast), nullptr);
    QTest::mouseMove(viewport, belowLast);
    EXPECT_EQ(Selected(*dialog), -1);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, belowLast);
    EXPECT_EQ(dialog->Order(), DefaultPitlaneOrder)
        << "a drop below the last entry changes nothing";
    Click(dialog->OKBtn);
    EXPECT_EQ(doc, original);
    EXPECT_TRUE(state.DocumentSaved);
}

TEST_F(PitlaneTest, a_click_without_moving_moves_nothing) {
    const auto dialog = Open();
    QTest::mouseClick(dialog->PitlaneLB->viewport(), Qt::LeftButton, {}, EntryCentre(*dialog, 6));
    EXPECT_EQ(dialog->Order(), DefaultPitlaneOrder);
    EXPECT_EQ(Selected(*dialog), 6);
}

TEST_F(PitlaneTest, teams_with_empty_names_stay_distinct_and_ok_stores_a_permutation) {
    // With every name empty the entries look the same, so an order rebuilt from their texts could
    // not tell the teams apart.
    for (auto& name : doc.TeamNames) {
        name.SetText("");
    }
    const auto dialog = Open();
    Drag(*dialog, EntryCentre(*dialog, 13), EntryCentre(*dialog, 0));
    Click(dialog->Down);
    Click(dialog->Down);
    Click(dialog->OKBtn);
    Order sorted = doc.PitlaneOrder;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (Order{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    // The drag puts team 13 in front of team 1, and two clicks on Down carry it past teams 1 and 4
    // to row 2. The sorted comparison above shows separately that no team was lost or doubled.
    EXPECT_EQ(doc.PitlaneOrder, (Order{1, 4, 13, 3, 11, 10, 6, 12, 9, 5, 8, 7, 2, 14}));
}

TEST_F(PitlaneTest, default_rebuilds_the_order_and_cancel_or_an_unchanged_ok_keeps_the_document) {
    // A reversed order differs from the default, so a dialog that quietly put the default back on
    // opening or on OK would be noticed.
    doc.PitlaneOrder = {14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    original = doc;
    {
        const auto dialog = Open();
        Click(dialog->OKBtn);
        EXPECT_EQ(doc, original);
        EXPECT_TRUE(state.DocumentSaved);
    }
    {
        const auto dialog = Open();
        // Moves the selection off the first row, so that finding it at 0 after Default shows that
        // the rebuild reset it.
        dialog->PitlaneLB->setCurrentRow(5);
        Click(dialog->OrigBtn);
        EXPECT_EQ(dialog->Order(), DefaultPitlaneOrder);
        EXPECT_EQ(Selected(*dialog), 0);
        Click(dialog->CancelBtn);
        EXPECT_EQ(doc, original);
        EXPECT_TRUE(state.DocumentSaved);
    }
    const auto dialog = Open();
    Click(dialog->OrigBtn);
    Click(dialog->OKBtn);
    EXPECT_EQ(doc.PitlaneOrder, DefaultPitlaneOrder);
    EXPECT_FALSE(state.DocumentSaved);
}

TEST_F(PitlaneTest, a_team_number_outside_1_to_14_is_shown_as_itself_and_kept) {
    // Neither 0 nor 200 has a team name to show, so the list falls back to the number, and OK must
    // write both back unaltered.
    doc.PitlaneOrder[3] = 0;
    doc.PitlaneOrder[4] = 200;
    original = doc;
    const auto dialog = Open();
    EXPECT_EQ(dialog->PitlaneLB->item(3)->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog->PitlaneLB->item(4)->text(), QStringLiteral("200"));
    Click(dialog->OKBtn);
    EXPECT_EQ(doc, original);
}

}  // namespace
}  // namespace kelvo::testing
