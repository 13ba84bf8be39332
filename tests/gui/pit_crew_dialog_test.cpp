// SPDX-License-Identifier: GPL-3.0-or-later
// Pit Crew Colors through its widgets: one value row for the current team
// and part, parts chosen in the radio group or by clicking the picture with
// real mouse events, the teams, Default, OK and Cancel.

#include "artwork/pit_crew_dialog.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <array>
#include <cstdint>

#include "colour_dialog_support.h"
#include "dialog_fixture.h"
#include "sample_document.h"

namespace kelvo::testing {
namespace {

using artwork::TPitCrewDlg;

// Values are positions in the radio group and in a team's row of the table below, so they must
// follow that order; parts the tests do not name are left out. The enum is unscoped so that a part
// can be used directly as an index.
enum Part : std::size_t { EquipEdge = 0, Shoes = 2, Trousers = 3, Gloves = 13, TeamSign = 15 };

// The game's own pit crew colours, which New and Default set: team by team,
// parts in the order of the radio group. Written out here, apart from the
// program's table.
constexpr std::array<std::array<std::uint8_t, PitCrewPartCount>, TeamCount> GamePitCrewColors = {{
    {0, 16, 144, 144, 16, 32, 16, 16, 16, 144, 144, 144, 144, 144, 144, 148},      // team 1
    {0, 16, 1, 144, 144, 144, 144, 144, 16, 144, 144, 144, 144, 144, 144, 16},     // team 2
    {0, 16, 144, 148, 214, 214, 148, 148, 145, 148, 148, 148, 148, 145, 145, 16},  // team 3
    {0, 16, 32, 32, 144, 32, 32, 32, 16, 32, 32, 32, 32, 32, 16, 16},              // team 4
    {0, 16, 32, 32, 32, 32, 32, 32, 16, 32, 32, 32, 32, 32, 16, 32},               // team 5
    {0, 16, 1, 214, 214, 214, 48, 214, 48, 214, 214, 48, 48, 48, 16, 1},           // team 6
    {0, 16, 32, 148, 32, 16, 148, 148, 16, 148, 148, 148, 148, 32, 144, 16},       // team 7
    {0, 16, 144, 144, 32, 32, 48, 214, 16, 32, 32, 32, 32, 32, 144, 48},           // team 8
    {0, 16, 32, 144, 16, 144, 16, 16, 144, 16, 144, 16, 144, 144, 144, 1},         // team 9
    {0, 16, 1, 148, 148, 148, 148, 148, 148, 148, 148, 148, 148, 148, 16, 16},     // team 10
    {0, 16, 1, 1, 1, 1, 48, 48, 32, 48, 1, 48, 1, 1, 32, 1},                       // team 11
    {0, 16, 1, 9, 1, 1, 9, 9, 9, 9, 9, 9, 9, 1, 1, 9},                             // team 12
    {0, 16, 148, 16, 16, 1, 16, 16, 1, 16, 16, 16, 16, 1, 16, 142},                // team 13
    {0, 16, 148, 148, 148, 148, 87, 87, 148, 87, 148, 87, 148, 148, 148, 148},     // team 14
}};

// The dialog has one value row for sixteen parts of 14 teams, so most tests first choose a part or
// team and then look at ColorEB, at the picture or, after OK, at doc.
class PitCrewTest : public DialogFixture<TPitCrewDlg> {
protected:
    PitCrewTest() { FillSampleDocument(doc, state); }

    // On the button's circle: the rest of its cell is no part of it.
    static void ChoosePart(TPitCrewDlg& dialog, std::size_t part) {
        // The click is real, so the check that follows also proves that the point lay on the
        // button's active area.
        QRadioButton* button = dialog.PartButton(part);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        EXPECT_TRUE(button->isChecked());
    }
    static bool Selected(const TPitCrewDlg& dialog, std::size_t part) {
        return dialog.PartButton(part)->isChecked();
    }
};

TEST_F(PitCrewTest, opening_with_defaults_shows_team_1_the_equipment_edge_and_0_with_a_teal_strip) {
    const auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Pit Crew Colors"));
    EXPECT_EQ(dialog->TeamsLB->currentRow(), 0);
    EXPECT_TRUE(Selected(*dialog, EquipEdge));
    EXPECT_EQ(dialog->PartButton(EquipEdge)->text(), QStringLiteral("Equip. edge"));
    EXPECT_EQ(dialog->PartButton(TeamSign)->text(), QStringLiteral("Team sign"));
    EXPECT_EQ(dialog->ColorEB->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog->ColorSB->maximum(), 240);
    EXPECT_EQ(dialog->ColorEB->maxLength(), 3);
    EXPECT_EQ(dialog->ColorImg->size(), QSize(80, 20));
    // The mask drops the alpha byte, which pixel() returns above red, green and blue.
    EXPECT_EQ(dialog->ColorImg->pixmap().toImage().pixel(0, 10) & 0xFFFFFFU, 0x3F837FU);
    EXPECT_EQ(dialog->CrewImg->size(), QSize(130, 200));
    // All sixteen parts show team 1's colours, the background its own.
    for (std::size_t part = 0; part < PitCrewPartCount; ++part) {
        // The picture is shaded, so the expected colour is worked out from the part's value
        // together with the shade at the very point that is read.
        const QPoint point = PointOfPart(*dialog->View, part);
        EXPECT_EQ(ShownColour(*dialog->View, point),
                  Shade(GamePitCrewColors[0][part], ShadeAt(*dialog->View, point)))
            << part;
    }
    EXPECT_EQ(ShownColour(*dialog->View, {1, 1}), 0x97AB7FU);
}

// One click both selects the part and changes its colour: the right button takes 144 to 194, and
// the left one takes it back. Colors() is a flat list with 16 entries per team, so EquipEdge alone
// is the index for team 1.
TEST_F(PitCrewTest,
       right_clicking_team_1s_trousers_selects_them_and_sets_194_and_a_left_click_144) {
    const auto dialog = Open();
    const QPoint trousers = PointOfPart(*dialog->View, Trousers);
    ClickPicture(*dialog->View, Qt::RightButton, trousers);
    EXPECT_TRUE(Selected(*dialog, Trousers));
    EXPECT_EQ(dialog->CurrentPart(), Trousers);
    EXPECT_EQ(dialog->ColorEB->text(), QStringLiteral("194"));
    EXPECT_EQ(ShownColour(*dialog->View, trousers), Shade(194, ShadeAt(*dialog->View, trousers)));
    ClickPicture(*dialog->View, Qt::LeftButton, trousers);
    EXPECT_EQ(dialog->ColorEB->text(), QStringLiteral("144"));
    EXPECT_EQ(dialog->Colors()[EquipEdge], 0) << "the part left behind kept its value";
}

// Two ways to miss: a working button on a point that is no part, and a part hit with a button that
// has no effect. The value is checked as well as the selection, since a click can change both.
TEST_F(PitCrewTest, the_background_and_the_middle_button_select_nothing) {
    const auto dialog = Open();
    ClickPicture(*dialog->View, Qt::RightButton, {1, 1});
    ClickPicture(*dialog->View, Qt::MiddleButton, PointOfPart(*dialog->View, Gloves));
    EXPECT_TRUE(Selected(*dialog, EquipEdge));
    EXPECT_EQ(dialog->ColorEB->text(), QStringLiteral("0"));
}

// Switching teams must keep the 48 that was set for team 1 and then show team 2's own shoes, which
// are 1. The comparison with the whole table makes sure that OK did not also write 48 to the team
// shown last.
TEST_F(PitCrewTest, shoes_moved_to_48_then_team_2_then_ok_stores_48_for_team_1s_shoes) {
    const auto dialog = Open();
    ChoosePart(*dialog, Shoes);
    EXPECT_EQ(dialog->ColorEB->text(), QStringLiteral("144"));
    dialog->ColorSB->setValue(48);
    EXPECT_EQ(dialog->ColorEB->text(), QStringLiteral("48"));
    dialog->TeamsLB->setCurrentRow(1);
    EXPECT_TRUE(Selected(*dialog, Shoes)) << "the part stays";
    EXPECT_EQ(dialog->ColorEB->text(), QString::number(GamePitCrewColors[1][Shoes]));
    Click(dialog->OKBtn);
    EXPECT_EQ(doc.PitCrewColors[0][Shoes], 48);
    auto expected = original.PitCrewColors;
    expected[0][Shoes] = 48;
    EXPECT_EQ(doc.PitCrewColors, expected);
    EXPECT_FALSE(state.DocumentSaved);
}

TEST_F(
    PitCrewTest,
    default_with_team_6_and_gloves_shows_team_1_equipment_edge_0_and_ok_stores_the_default_table) {
    // 99 occurs nowhere in the game's table, so each entry must be replaced for the test to pass.
    for (auto& team : doc.PitCrewColors) team.fill(99);
    const auto dialog = Open();
    dialog->TeamsLB->setCurrentRow(5);
    ChoosePart(*dialog, Gloves);
    // Leaves an edited value in the row when Default is pressed. It must not be written back over
    // the new table: entry 5 * 16 + 13 = 93, team 6's gloves, has to be 48 afterwards and not 77.
    TypeInto(dialog->ColorEB, QStringLiteral("77"));
    Click(dialog->DefaultBtn);
    EXPECT_EQ(dialog->TeamsLB->currentRow(), 0);
    EXPECT_TRUE(Selected(*dialog, EquipEdge));
    EXPECT_EQ(dialog->ColorEB->text(), QStringLiteral("0"));
    for (std::size_t t = 0; t < TeamCount; ++t) {
        for (std::size_t p = 0; p < PitCrewPartCount; ++p) {
            EXPECT_EQ(dialog->Colors()[t * PitCrewPartCount + p], GamePitCrewColors[t][p])
                << t << "," << p;
        }
    }
    const QPoint gloves = PointOfPart(*dialog->View, Gloves);
    EXPECT_EQ(ShownColour(*dialog->View, gloves),
              Shade(GamePitCrewColors[0][Gloves], ShadeAt(*dialog->View, gloves)));
    Click(dialog->OKBtn);
    EXPECT_EQ(doc.PitCrewColors, GamePitCrewColors);
    EXPECT_FALSE(state.DocumentSaved);
}

// Numbers out of range are brought to the nearest limit without an error box. The fourth character
// of 1234 is not taken, which leaves 123, in range and stored by OK.
TEST_F(PitCrewTest, typing_999_gives_240_and_minus_5_gives_0) {
    const auto dialog = Open();
    ChoosePart(*dialog, Gloves);
    TypeInto(dialog->ColorEB, QStringLiteral("999"));
    EXPECT_EQ(dialog->ColorSB->value(), 240);
    // Pasted: typed key by key, the lone '-' is no number yet.
    dialog->ColorEB->selectAll();
    dialog->ColorEB->insert(QStringLiteral("-5"));
    EXPECT_EQ(dialog->ColorSB->value(), 0);
    TypeInto(dialog->ColorEB, QStringLiteral("1234"));
    EXPECT_EQ(dialog->ColorEB->text(), QStringLiteral("123")) << "three characters at most";
    EXPECT_EQ(dialog->ColorSB->value(), 123);
    EXPECT_TRUE(boxes.Errors.empty());
    Click(dialog->OKBtn);
    EXPECT_EQ(doc.PitCrewColors[0][Gloves], 123);
}

// An empty edit stays silent until Next or OK needs its number, whereas 1a is reported during
// typing, with no button pressed. The failed Next does not move the colour on from 0, and the
// failed OK stores nothing.
TEST_F(PitCrewTest,
       an_empty_or_wrong_number_is_reported_when_it_is_used_and_ok_then_keeps_the_dialog_open) {
    const auto dialog = Open();
    TypeInto(dialog->ColorEB, QString());
    EXPECT_TRUE(boxes.Errors.empty()) << "not while typing";
    Click(dialog->Next);
    // ASSERT and not EXPECT, because the next line reads entry 0 of the list.
    ASSERT_EQ(boxes.Errors.size(), 1U);
    EXPECT_EQ(boxes.Errors[0], QStringLiteral("'' is not a valid integer value"));
    EXPECT_EQ(dialog->ColorSB->value(), 0);
    dialog->OK();  // as Enter in the edit presses it
    EXPECT_EQ(boxes.Errors.size(), 2U);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(doc, original);
    TypeInto(dialog->ColorEB, QStringLiteral("1a"));
    EXPECT_EQ(boxes.Errors.size(), 3U);
    EXPECT_EQ(boxes.Errors[2], QStringLiteral("'1a' is not a valid integer value"));
}

// A value passes through the row, which ends at 240, only when its team and part are current
// together. Team 1's gloves are merely drawn as 240 and stay 255 in the document.
TEST_F(PitCrewTest, stored_values_above_240_are_written_back_as_240_only_where_they_were_current) {
    doc.PitCrewColors[0][EquipEdge] = 250;
    doc.PitCrewColors[0][Gloves] = 255;
    doc.PitCrewColors[2][Shoes] = 251;
    const auto dialog = Open();
    EXPECT_EQ(dialog->ColorEB->text(), QStringLiteral("240"));
    const QPoint gloves = PointOfPart(*dialog->View, Gloves);
    EXPECT_EQ(ShownColour(*dialog->View, gloves), Shade(240, ShadeAt(*dialog->View, gloves)));
    // Leaving team 1 is what writes its equipment edge back, as 240 in place of 250. The part
    // stays the same, so for team 3 the edge is current and not the shoes with their 251.
    dialog->TeamsLB->setCurrentRow(2);
    Click(dialog->OKBtn);
    EXPECT_EQ(doc.PitCrewColors[0][EquipEdge], 240);
    EXPECT_EQ(doc.PitCrewColors[0][Gloves], 255) << "never current";
    EXPECT_EQ(doc.PitCrewColors[2][Shoes], 251) << "team 3 was current with another part";
    EXPECT_EQ(doc.PitCrewColors[2][EquipEdge], original.PitCrewColors[2][EquipEdge]);
}

TEST_F(PitCrewTest, cancel_after_changes_leaves_the_document_and_help_shows_its_note) {
    const auto dialog = Open();
    ChoosePart(*dialog, TeamSign);
    // Takes team 1's team sign from 148 to 144, so that Cancel has a change to discard.
    Click(dialog->Previous);
    EXPECT_EQ(dialog->ColorEB->text(), QStringLiteral("144"));
    QString shown;
    // The script has to be in place before Help is clicked, since it reads the note while the
    // popup is there. It copies the text out, and the comparison can then follow after the click.
    boxes.DialogScripts.push_back([&](QDialog& popup) {
        shown = popup.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
        EXPECT_EQ(popup.height(), 60);
    });
    Click(dialog->HelpBtn);
    EXPECT_EQ(shown, QStringLiteral("Click picture with mouse to change colors."));
    Click(dialog->CancelBtn);
    EXPECT_EQ(doc, original);
    EXPECT_TRUE(state.DocumentSaved);
}

}  // namespace
}  // namespace kelvo::testing
