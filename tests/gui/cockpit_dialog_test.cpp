// SPDX-License-Identifier: GPL-3.0-or-later
// Cockpit Colors through its widgets: the rows of the three parts, the
// picture clicked with real mouse events, the teams, Default, OK and Cancel.

#include "artwork/cockpit_dialog.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "colour_dialog_support.h"
#include "dialog_fixture.h"
#include "document/defaults.h"
#include "sample_document.h"

namespace kelvo::testing {
namespace {

using artwork::TCockpitDlg;

// The tests change the three colours of a team through the edits, the step buttons and clicks on
// the picture, and check that all of these act on the same rows: 0 for the cockpit, 1 for the
// mirrors, 2 for the wing. The dialog keeps every team's colours while it is open, and OK writes
// back those of the teams that were shown. Picture checks read a real pixel and compare it with
// the shade expected at that point. The sample document supplies the team names and starting
// colours.
class CockpitTest : public DialogFixture<TCockpitDlg> {
protected:
    CockpitTest() { FillSampleDocument(doc, state); }

    // Reads the edits and not the bars, as the two can differ: a typed 300 stays in the edit while
    // the bar stops at its maximum.
    static std::vector<QString> Texts(const TCockpitDlg& dialog) {
        return {dialog.Rows[0]->Edit->text(), dialog.Rows[1]->Edit->text(),
                dialog.Rows[2]->Edit->text()};
    }
    static QPoint Rim(const TCockpitDlg& dialog) { return PointOfPart(*dialog.View, 0); }
};

TEST_F(CockpitTest, team_1s_defaults_show_16_144_16_a_grey_rim_blue_mirrors_and_a_grey_wing) {
    const auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Cockpit Colors"));
    ASSERT_EQ(dialog->TeamsLB->count(), 14);
    EXPECT_EQ(dialog->TeamsLB->item(0)->text(), QStringLiteral("Williams"));
    EXPECT_EQ(dialog->TeamsLB->currentRow(), 0);
    EXPECT_EQ(Texts(*dialog), (std::vector<QString>{"16", "144", "16"}));
    EXPECT_EQ(dialog->CockpitImg->size(), QSize(320, 107));

    struct Row {
        const char* Label;
        int Maximum;
        int StripWidth;
        unsigned Value;
    };
    // A strip has 5 pixels to a shade, so 75, 80 and 70 pixels make 15, 16 and 14 shades. In each
    // row the maximum and the number of shades add up to 256, so the largest value plus the last
    // shade number is 255.
    const Row rows[] = {{"Cockpit", 241, 75, 16}, {"Mirrors", 240, 80, 144}, {"Wing", 242, 70, 16}};
    for (std::size_t p = 0; p < 3; ++p) {
        const artwork::ColorRow& row = *dialog->Rows[p];
        EXPECT_EQ(row.Caption->text(), QString::fromLatin1(rows[p].Label));
        EXPECT_EQ(row.Bar->maximum(), rows[p].Maximum);
        EXPECT_EQ(row.Bar->pageStep(), 10);
        EXPECT_EQ(row.Strip->size(), QSize(rows[p].StripWidth, 20));
        // The mask drops the alpha byte, which Shade's result does not carry.
        EXPECT_EQ(row.Strip->pixmap().toImage().pixel(0, 0) & 0xFFFFFFU, Shade(rows[p].Value, 0));
        // The bottom right pixel lies in the last shade: for a strip of 75 pixels that is 75 / 5 -
        // 1 = 14.
        EXPECT_EQ(row.Strip->pixmap().toImage().pixel(rows[p].StripWidth - 1, 19) & 0xFFFFFFU,
                  Shade(rows[p].Value, static_cast<unsigned>(rows[p].StripWidth / 5 - 1)));
        const QPoint point = PointOfPart(*dialog->View, p);
        // Pixels of one part differ in shade, so the expected colour is worked out for the shade
        // at this very point.
        EXPECT_EQ(ShownColour(*dialog->View, point),
                  Shade(rows[p].Value, ShadeAt(*dialog->View, point)))
            << rows[p].Label;
    }
    EXPECT_EQ(dialog->DefaultBtn->toolTip(), QStringLiteral("Click here for original GP2 values."));
    for (const char* name :
         {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4", "SpeedButton5",
          "SpeedButton6", "Image1", "Image2", "Image3", "ScrollBar1", "Edit3", "Label2"}) {
        EXPECT_NE(dialog->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
}

TEST_F(CockpitTest, typing_300_into_mirrors_moves_scrollbar2_to_240_and_ok_stores_240) {
    const auto dialog = Open();
    TypeInto(dialog->Rows[1]->Edit, QStringLiteral("300"));
    EXPECT_EQ(dialog->Rows[1]->Bar->value(), 240);
    EXPECT_EQ(dialog->Rows[1]->Edit->text(), QStringLiteral("300")) << "left as typed while typing";
    Click(dialog->OKBtn);
    // OK takes the bar's value, limited to 240, and not the 300 still standing in the edit.
    EXPECT_EQ(doc.CockpitColors[0].Mirrors, 240);
    EXPECT_FALSE(state.DocumentSaved);
    EXPECT_TRUE(boxes.Errors.empty());
}

TEST_F(CockpitTest, right_click_on_the_rim_at_16_gives_32_and_a_left_click_at_1_does_nothing) {
    const auto dialog = Open();
    const QPoint rim = Rim(*dialog);
    // The right button steps up and the left one down: 16 goes to 32, then back to 16, then to 1.
    // The lowest value is 1 and not 0, and a further step down stays there.
    ClickPicture(*dialog->View, Qt::RightButton, rim);
    EXPECT_EQ(dialog->Rows[0]->Edit->text(), QStringLiteral("32"));
    EXPECT_EQ(ShownColour(*dialog->View, rim), Shade(32, ShadeAt(*dialog->View, rim)));
    ClickPicture(*dialog->View, Qt::LeftButton, rim);
    ClickPicture(*dialog->View, Qt::LeftButton, rim);
    EXPECT_EQ(dialog->Rows[0]->Value(), 1);
    ClickPicture(*dialog->View, Qt::LeftButton, rim);
    EXPECT_EQ(dialog->Rows[0]->Value(), 1);
    EXPECT_EQ(dialog->Rows[0]->Edit->text(), QStringLiteral("1"));
    EXPECT_EQ(Texts(*dialog)[1], QStringLiteral("144")) << "the other parts keep theirs";
}

TEST_F(CockpitTest, the_middle_button_and_pixels_outside_the_parts_change_nothing) {
    const auto dialog = Open();
    ClickPicture(*dialog->View, Qt::MiddleButton, Rim(*dialog));
    // Without a part number, the helper gives a point that belongs to none of the three.
    ClickPicture(*dialog->View, Qt::RightButton, PointOfPart(*dialog->View, std::nullopt));
    ClickPicture(*dialog->View, Qt::LeftButton, {5, 2});  // the sky
    EXPECT_EQ(Texts(*dialog), (std::vector<QString>{"16", "144", "16"}));
}

TEST_F(CockpitTest, previous_and_next_buttons_step_their_own_part) {
    const auto dialog = Open();
    Click(dialog->findChild<QWidget*>(QStringLiteral("SpeedButton6")));  // wing next
    Click(dialog->findChild<QWidget*>(QStringLiteral("SpeedButton2")));  // mirrors previous
    // Steps are not all of one size: the mirrors go from 144 down to 124, the wing from 16 up to
    // 32.
    EXPECT_EQ(Texts(*dialog), (std::vector<QString>{"16", "124", "32"}));
    const QPoint wing = PointOfPart(*dialog->View, 2);
    EXPECT_EQ(ShownColour(*dialog->View, wing), Shade(32, ShadeAt(*dialog->View, wing)));
}

TEST_F(CockpitTest,
       default_with_team_5_shows_16_16_144_resets_every_team_and_cancel_keeps_the_document) {
    // All three values lie below the rows' maxima, so they are shown as stored and not limited.
    for (auto& colors : doc.CockpitColors) colors = {200, 201, 202};
    const auto dialog = Open();
    // Row 4 is team 5, as the list counts from 0.
    dialog->TeamsLB->setCurrentRow(4);
    EXPECT_EQ(Texts(*dialog), (std::vector<QString>{"200", "201", "202"}));
    Click(dialog->DefaultBtn);
    EXPECT_EQ(Texts(*dialog), (std::vector<QString>{"16", "16", "144"}));
    EXPECT_EQ(dialog->TeamsLB->currentRow(), 4) << "the selection stays";
    for (std::size_t t = 0; t < TeamCount; ++t) {
        const CockpitColorSet& defaults = DefaultGameOptions.CockpitColors[t];
        // Colors is one flat list with three values to a team in the order cockpit, mirrors, wing:
        // team 5 has indices 12, 13 and 14.
        EXPECT_EQ(dialog->Colors()[3 * t], defaults.Cockpit) << t;
        EXPECT_EQ(dialog->Colors()[3 * t + 1], defaults.Mirrors) << t;
        EXPECT_EQ(dialog->Colors()[3 * t + 2], defaults.Wing) << t;
    }
    Click(dialog->CancelBtn);
    // The reset touched every team, but only in the dialog's own list, so Cancel has nothing to
    // undo in the document.
    EXPECT_EQ(doc, original);
    EXPECT_TRUE(state.DocumentSaved);
}

TEST_F(CockpitTest, switching_teams_keeps_the_changes_and_ok_stores_all_of_them) {
    const auto dialog = Open();
    TypeInto(dialog->Rows[0]->Edit, QStringLiteral("48"));
    dialog->TeamsLB->setCurrentRow(1);
    // These are team 2's own values; the 48 typed for team 1 must not show here.
    EXPECT_EQ(Texts(*dialog), (std::vector<QString>{"16", "16", "1"}));
    const QPoint mirror = PointOfPart(*dialog->View, 1);
    EXPECT_EQ(ShownColour(*dialog->View, mirror), Shade(16, ShadeAt(*dialog->View, mirror)))
        << "the picture shows team 2";
    // A step up from the lowest value 1 goes to 16, which is what OK stores for team 2's wing
    // below.
    ClickPicture(*dialog->View, Qt::RightButton, PointOfPart(*dialog->View, 2));
    dialog->TeamsLB->setCurrentRow(0);
    EXPECT_EQ(Texts(*dialog), (std::vector<QString>{"48", "144", "16"}));
    Click(dialog->OKBtn);
    EXPECT_EQ(doc.CockpitColors[0], (CockpitColorSet{48, 144, 16}));
    EXPECT_EQ(doc.CockpitColors[1], (CockpitColorSet{16, 16, 16}));
    EXPECT_EQ(doc.CockpitColors[2], original.CockpitColors[2]);
    EXPECT_FALSE(state.DocumentSaved);
}

TEST_F(CockpitTest, ok_without_a_change_leaves_the_document_saved) {
    const auto dialog = Open();
    // Looking at another team is not a change: its values are written back as they were, so the
    // saved flag stays set.
    dialog->TeamsLB->setCurrentRow(7);
    Click(dialog->OKBtn);
    EXPECT_EQ(doc, original);
    EXPECT_TRUE(state.DocumentSaved);
}

TEST_F(CockpitTest,
       stored_values_above_the_largest_show_as_the_largest_and_only_shown_teams_are_written_back) {
    // Each value is above its own row's maximum of 241, 240 or 242. Team 1 is selected on opening,
    // so its values are limited at once.
    doc.CockpitColors[0] = {250, 255, 243};
    doc.CockpitColors[3] = {255, 255, 255};
    const auto dialog = Open();
    EXPECT_EQ(Texts(*dialog), (std::vector<QString>{"241", "240", "242"}));
    const QPoint rim = Rim(*dialog);
    EXPECT_EQ(ShownColour(*dialog->View, rim), Shade(241, ShadeAt(*dialog->View, rim)));
    Click(dialog->OKBtn);
    // OK writes the limited values although nothing was edited, so merely showing such a team
    // changes the document.
    EXPECT_EQ(doc.CockpitColors[0], (CockpitColorSet{241, 240, 242}));
    EXPECT_EQ(doc.CockpitColors[3], (CockpitColorSet{255, 255, 255})) << "team 4 was never shown";
}

TEST_F(CockpitTest,
       a_text_that_is_not_a_number_is_reported_and_an_empty_one_only_by_the_step_buttons) {
    const auto dialog = Open();
    TypeInto(dialog->Rows[2]->Edit, QStringLiteral("x"));
    ASSERT_EQ(boxes.Errors.size(), 1U);
    EXPECT_EQ(boxes.Errors[0], QStringLiteral("'x' is not a valid integer value"));
    // The rejected text does not reach the bar, which keeps the last good value.
    EXPECT_EQ(dialog->Rows[2]->Value(), 16);
    TypeInto(dialog->Rows[0]->Edit, QString());
    EXPECT_EQ(boxes.Errors.size(), 1U) << "an empty edit is ignored while typing";
    // The button steps from the text in the edit and not from the bar, so an empty edit is an
    // error here and the bar stays at 16.
    Click(dialog->Rows[0]->Next);
    ASSERT_EQ(boxes.Errors.size(), 2U);
    EXPECT_EQ(boxes.Errors[1], QStringLiteral("'' is not a valid integer value"));
    EXPECT_EQ(dialog->Rows[0]->Value(), 16);
    ClickPicture(*dialog->View, Qt::RightButton, Rim(*dialog));
    EXPECT_EQ(boxes.Errors.size(), 3U) << "a click steps as the button does";
    EXPECT_EQ(dialog->Rows[0]->Value(), 16);
    Click(dialog->OKBtn);
    EXPECT_EQ(doc.CockpitColors[0], original.CockpitColors[0]) << "OK stores the bar positions";
}

TEST_F(CockpitTest, help_shows_the_colour_help) {
    // Queued before the click, because the help dialog runs and closes while the click is handled.
    boxes.DialogScripts.push_back([](QDialog& popup) {
        const auto* memo = popup.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(memo->toPlainText(),
                  QStringLiteral("Click picture with mouse to change colors."));
        EXPECT_EQ(popup.height(), 60);
        EXPECT_EQ(memo->height(), 50);
    });
    const auto dialog = Open();
    Click(dialog->HelpBtn);
    // The checks on the popup stand inside the script, so this one proves that the help dialog
    // really ran, and ran once.
    EXPECT_EQ(boxes.DialogsRun, (std::vector<QString>{"THelpDlg"}));
}

}  // namespace
}  // namespace kelvo::testing
