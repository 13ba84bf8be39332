// SPDX-License-Identifier: GPL-3.0-or-later
// Teams Performance, Drivers Performance and the Performance Manager,
// driven through their widgets.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <array>
#include <cstdint>
#include <string>

#include "dialog_fixture.h"
#include "dialogs/performance_dialog.h"
#include "dialogs/performance_manager_dialog.h"
#include "document/defaults.h"
#include "sample_document.h"
#include "scripted_interaction.h"

namespace kelvo::testing {
namespace {

using dialogs::TDriversPerformDlg;
using dialogs::TPerfMngDlg;
using dialogs::TTeamsPerformDlg;

// The game's driver performance by car number: qualifying grip, grip in
// practices and race, random range of grip. Written out here, apart from
// the program's table.
struct GripRow {
    int CarNumber;
    int QualGrip;
    int RaceGrip;
    int RandomGrip;
};
// Rows must stay in car-number order without a gap, because the last driver test reads a car's row
// at index number - 1: car 27 sits at index 26 and gives 31219, 31219 and 1854. CarNumber itself
// serves the trace message, not the lookup.
constexpr std::array<GripRow, 40> GameDriverPerformance = {{
    {1, 31731, 31731, 1342},  {2, 31608, 31608, 1465},  {3, 31639, 31639, 1434},
    {4, 31490, 31490, 1583},  {5, 32135, 32135, 938},   {6, 31132, 31132, 1941},
    {7, 31516, 31516, 1557},  {8, 31193, 31193, 1880},  {9, 31188, 31188, 1885},
    {10, 31357, 31357, 1716}, {11, 30620, 30620, 2453}, {12, 30953, 30953, 2120},
    {13, 32135, 32135, 938},  {14, 31521, 31521, 1552}, {15, 31342, 31342, 1731},
    {16, 32135, 32135, 938},  {17, 32135, 32135, 938},  {18, 32135, 32135, 938},
    {19, 30589, 30589, 2484}, {20, 30978, 30978, 2095}, {21, 32135, 32135, 938},
    {22, 32135, 32135, 938},  {23, 31229, 31229, 1844}, {24, 31030, 31030, 2043},
    {25, 30144, 30144, 2929}, {26, 30518, 30518, 2555}, {27, 31219, 31219, 1854},
    {28, 31280, 31280, 1793}, {29, 31014, 31014, 2059}, {30, 31316, 31316, 1757},
    {31, 30190, 30190, 2883}, {32, 29998, 29998, 3267}, {33, 29597, 29597, 3738},
    {34, 29806, 29806, 3476}, {35, 32135, 32135, 938},  {36, 32135, 32135, 938},
    {37, 32135, 32135, 938},  {38, 32135, 32135, 938},  {39, 32135, 32135, 938},
    {40, 32135, 32135, 938},
}};

// Shared by the two dialogs that are grids of numbered edits. The base class depends on Dialog, so
// its members need this-> in here, while the tests below derive from a finished type and can name
// doc, state and boxes directly.
template <class Dialog>
class PerformanceTest : public DialogFixture<Dialog> {
protected:
    PerformanceTest() { FillSampleDocument(this->doc, this->state); }

    // Builds the object name from the number, so 15 finds Edit15. findChild gives null for a name
    // the form lacks, and the tests use the result at once, so the numbers passed must exist on
    // the form.
    QLineEdit* EditOf(const Dialog& dialog, int number) {
        return dialog.template findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(number));
    }
    void Press(const Dialog& dialog, const char* name) {
        Click(dialog.template findChild<QToolButton*>(QString::fromLatin1(name)));
    }
};

using TeamsPerformanceTest = PerformanceTest<TTeamsPerformDlg>;
using DriversPerformanceTest = PerformanceTest<TDriversPerformDlg>;

// Edits are numbered down columns of 14 teams: 1 to 14 qualifying power, 15 to 28 race power, 29
// to 42 failure rate. The team at index t therefore has edits 1 + t, 15 + t and 29 + t.
TEST_F(TeamsPerformanceTest, a_new_document_shows_team_1_with_790_780_2048_beside_its_name) {
    const auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Teams Performance"));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("Williams"));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("Label14"))->text(),
              QStringLiteral("Pacific"));
    EXPECT_EQ(EditOf(*dialog, 1)->text(), QStringLiteral("790"));
    EXPECT_EQ(EditOf(*dialog, 15)->text(), QStringLiteral("780"));
    EXPECT_EQ(EditOf(*dialog, 29)->text(), QStringLiteral("2048"));
    EXPECT_EQ(EditOf(*dialog, 1)->maxLength(), 4);
    EXPECT_EQ(EditOf(*dialog, 28)->maxLength(), 4);
    EXPECT_EQ(EditOf(*dialog, 42)->maxLength(), 5);
    EXPECT_EQ(dialog->findChildren<QLineEdit*>().size(), 42);
    // OK with nothing typed must leave both the values and the saved mark alone.
    Click(dialog->OKBtn);
    EXPECT_EQ(doc, original);
    EXPECT_TRUE(state.DocumentSaved);
}

// The cases stand on both sides of each limit: 0 and -1, 1579 and 1580, 65535 and 65536. 65536 has
// five characters, as many as edit 42 takes, so it is the range check on OK that turns it down and
// not the edit's length.
TEST_F(TeamsPerformanceTest, power_and_failure_rate_are_checked_row_by_row_with_the_teams_box) {
    struct Case {
        int Edit;
        const char* Text;
        bool Accepted;
    };
    const Case cases[] = {
        {15, "1580", false}, {15, "1579", true},   {1, "0", true},     {1, "-1", false},
        {29, "65535", true}, {42, "65536", false}, {28, "1579", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Edit) + " = " + c.Text);
        // An accepted case has written its number into doc, and a refused one compares the whole
        // doc with original, so each case starts from the sample again.
        FillSampleDocument(doc, state);
        boxes.Errors.clear();
        const auto dialog = Open();
        TypeInto(EditOf(*dialog, c.Edit), QString::fromLatin1(c.Text));
        Click(dialog->OKBtn);
        if (c.Accepted) {
            EXPECT_TRUE(boxes.Errors.empty());
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
        } else {
            EXPECT_EQ(boxes.Errors,
                      std::vector<QString>{QStringLiteral("Power   0-1579\r\nFailure 0-65535")});
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(doc, original);
        }
    }
}

// Stored power is the shown power plus 32817, so 1579 becomes 32817 + 1579 = 34396, while the
// failure rate is stored as typed. Edits 16 and 30 belong to team 2, hence index 1.
TEST_F(TeamsPerformanceTest, shown_power_0_is_stored_as_32817_and_1579_as_34396) {
    const auto dialog = Open();
    TypeInto(EditOf(*dialog, 1), QStringLiteral("0"));
    TypeInto(EditOf(*dialog, 16), QStringLiteral("1579"));
    TypeInto(EditOf(*dialog, 30), QStringLiteral("17"));
    Click(dialog->OKBtn);
    EXPECT_EQ(doc.TeamQualPower[0], 32817);
    EXPECT_EQ(doc.TeamRacePower[1], 34396);
    EXPECT_EQ(doc.TeamFailureRate[1], 17);
    EXPECT_FALSE(state.DocumentSaved);
}

// 32816 is one below the stored form of 0, so the shown power is -1, which reads 65535 as an
// unsigned 16-bit number. The first OK comes with nothing typed: the range check also covers
// values the user has not touched. Index 6 is shown in edit 15 + 6 = 21.
TEST_F(TeamsPerformanceTest, a_stored_power_of_32816_shows_65535_and_is_refused_until_corrected) {
    doc.TeamRacePower[6] = 32816;
    const auto dialog = Open();
    EXPECT_EQ(EditOf(*dialog, 21)->text(), QStringLiteral("65535"));
    Click(dialog->OKBtn);
    EXPECT_EQ(boxes.Errors.size(), 1u);
    EXPECT_TRUE(dialog->isVisible());
    TypeInto(EditOf(*dialog, 21), QStringLiteral("700"));
    Click(dialog->OKBtn);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(doc.TeamRacePower[6], StoredTeamPower(700));
}

// Rows are handled from the top and the first problem ends the pass, which is why one box appears
// although two edits are wrong. The second half puts both problems into one row: edits 3 and 31
// are qualifying power and failure rate of team 3.
TEST_F(TeamsPerformanceTest,
       a_text_that_is_not_a_number_gives_the_conversion_error_before_a_later_rows_range) {
    const auto dialog = Open();
    TypeInto(EditOf(*dialog, 30), QString());              // row 2, failure rate: empty
    TypeInto(EditOf(*dialog, 3), QStringLiteral("9999"));  // row 3: out of range
    Click(dialog->OKBtn);
    EXPECT_EQ(boxes.Errors,
              std::vector<QString>{QStringLiteral("'' is not a valid integer value")});
    TypeInto(EditOf(*dialog, 30), QStringLiteral("100"));
    TypeInto(EditOf(*dialog, 31),
             QStringLiteral("x"));  // row 3, after its range problem in the row
    Click(dialog->OKBtn);
    EXPECT_EQ(boxes.Errors.back(), QStringLiteral("'x' is not a valid integer value"))
        << "a row's numbers are all converted before its range is checked";
    EXPECT_EQ(doc, original);
}

// 02048 converts to the stored 2048, so the document stays equal while the saved mark is cleared.
// That is why the two are checked apart.
TEST_F(TeamsPerformanceTest, a_leading_zero_counts_as_a_change) {
    const auto dialog = Open();
    TypeInto(EditOf(*dialog, 29), QStringLiteral("02048"));
    Click(dialog->OKBtn);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(doc, original) << "the same number";
    EXPECT_FALSE(state.DocumentSaved) << "compared as text";
}

// Right writes the qualifying column over the race column, and Left does the reverse. Edit 15 thus
// changes from 780 to the 790 of edit 1. Edit 2 still reads abc after Left because Right had put
// that text into edit 16, from where it comes back.
TEST_F(TeamsPerformanceTest, the_copy_buttons_copy_one_power_column_into_the_other_as_text) {
    const auto dialog = Open();
    TypeInto(EditOf(*dialog, 2), QStringLiteral("abc"));
    Press(*dialog, "Right");
    EXPECT_EQ(EditOf(*dialog, 16)->text(), QStringLiteral("abc")) << "no conversion, no check";
    EXPECT_EQ(EditOf(*dialog, 15)->text(), QStringLiteral("790"));
    EXPECT_EQ(EditOf(*dialog, 29)->text(), QStringLiteral("2048"))
        << "the failure column is not touched";
    TypeInto(EditOf(*dialog, 28), QStringLiteral("600"));
    Press(*dialog, "Left");
    EXPECT_EQ(EditOf(*dialog, 14)->text(), QStringLiteral("600"));
    EXPECT_EQ(EditOf(*dialog, 2)->text(), QStringLiteral("abc"));
}

// The stored values are first set away from the game's; otherwise the edits would show the
// expected numbers even if Default did nothing. Default works on the edits alone, so doc keeps the
// altered values.
TEST_F(TeamsPerformanceTest, default_refills_the_games_values_and_cancel_keeps_the_document) {
    for (std::size_t t = 0; t < TeamCount; ++t) {
        doc.TeamRacePower[t] = StoredTeamPower(1);
        doc.TeamFailureRate[t] = 9;
    }
    // Taken after the loop, because the comparisons below are with the altered document and not
    // with the sample.
    original = doc;
    const auto dialog = Open();
    Click(dialog->DefaultBtn);
    EXPECT_EQ(EditOf(*dialog, 15)->text(), QStringLiteral("780"));
    EXPECT_EQ(EditOf(*dialog, 28)->text(), QStringLiteral("670"));
    EXPECT_EQ(EditOf(*dialog, 29)->text(), QStringLiteral("2048"));
    EXPECT_EQ(doc, original);
    Click(dialog->CancelBtn);
    EXPECT_EQ(doc, original);
    EXPECT_TRUE(state.DocumentSaved);
}

// The document keeps drivers in pairs: team t has its first driver at 2 * t and its second at 2 *
// t + 1, so 26 and 27 are team 14. The first drivers' labels are not numbered evenly: Label39 is
// team 1, Label59 team 2 and Label72 team 14.
TEST_F(DriversPerformanceTest, the_rows_hold_the_first_and_second_drivers_under_the_forms_numbers) {
    const auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Drivers Performance"));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("Label39"))->text(),
              QStringLiteral("Damon Hill"));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("Label59"))->text(),
              QString::fromStdString(doc.DriverNames[2].Text()));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("Label72"))->text(),
              QString::fromStdString(doc.DriverNames[26].Text()));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
              QString::fromStdString(doc.DriverNames[1].Text()));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("Label15"))->text(),
              QString::fromStdString(doc.DriverNames[27].Text()));
    // First drivers have qualifying grip from edit 128, race grip from 142 and random grip from
    // 156; second drivers have the same from 1, 15 and 29. Edit 169 is 156 + 13, the random grip
    // of team 14's first driver, at index 26.
    const std::pair<int, std::uint16_t> shown[] = {
        {128, doc.DriverQualGrip[0]},    {142, doc.DriverRaceGrip[0]},
        {156, doc.DriverRandomGrip[0]},  {141, doc.DriverQualGrip[26]},
        {169, doc.DriverRandomGrip[26]}, {1, doc.DriverQualGrip[1]},
        {28, doc.DriverRaceGrip[27]},    {42, doc.DriverRandomGrip[27]},
    };
    for (const auto& [number, value] : shown) {
        EXPECT_EQ(EditOf(*dialog, number)->text(), QString::number(value)) << number;
        EXPECT_EQ(EditOf(*dialog, number)->maxLength(), 5);
    }
    EXPECT_EQ(dialog->findChildren<QLineEdit*>().size(), 84);
    EXPECT_EQ(dialog->DefaultBtn->toolTip(), QStringLiteral("Original GP2 values."));
    EXPECT_EQ(dialog->findChild<QGroupBox*>(QStringLiteral("GroupBox1"))->title(),
              QStringLiteral("1st Driver"));
    EXPECT_EQ(dialog->findChild<QGroupBox*>(QStringLiteral("GroupBox2"))->title(),
              QStringLiteral("2nd Driver"));
}

// Edit 130 is 128 + 2, the first driver of team 3, so its grip is stored at index 2 * 2 = 4. Edit
// 42 is 29 + 13, the second driver of team 14, at index 27. The refused edits cover qualifying
// grip, race grip and random grip in turn.
TEST_F(DriversPerformanceTest,
       grip_49784_and_random_65535_are_accepted_49785_refused_with_the_drivers_box) {
    const std::pair<int, const char*> refused[] = {{130, "49785"}, {20, "49785"}, {160, "-3"}};
    for (const auto& [number, text] : refused) {
        SCOPED_TRACE(number);
        boxes.Errors.clear();
        const auto dialog = Open();
        TypeInto(EditOf(*dialog, number), QString::fromLatin1(text));
        Click(dialog->OKBtn);
        EXPECT_EQ(boxes.Errors, std::vector<QString>{QStringLiteral(
                                    "Grip             0-49784\r\nRandom grip 0-65535")});
        EXPECT_EQ(doc, original);
    }
    const auto dialog = Open();
    TypeInto(EditOf(*dialog, 130), QStringLiteral("49784"));
    TypeInto(EditOf(*dialog, 42), QStringLiteral("65535"));
    Click(dialog->OKBtn);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(doc.DriverQualGrip[4], 49784);
    EXPECT_EQ(doc.DriverRandomGrip[27], 65535);
}

// Each typed number tells its driver and row, so a copy from the wrong place would show. For team
// 3 (t = 2) the first driver's race grip at index 4 becomes 20002, the second's at index 5 stays
// as it was, and the second's qualifying grip is the typed 21002.
TEST_F(DriversPerformanceTest, right1_then_ok_copies_the_first_drivers_qualifying_grips_only) {
    const auto dialog = Open();
    for (int row = 0; row < 14; ++row) {
        TypeInto(EditOf(*dialog, 128 + row), QString::number(20000 + row));
        TypeInto(EditOf(*dialog, 1 + row), QString::number(21000 + row));
    }
    Press(*dialog, "Right1");
    Click(dialog->OKBtn);
    for (std::size_t t = 0; t < TeamCount; ++t) {
        EXPECT_EQ(doc.DriverRaceGrip[2 * t], 20000 + t) << t;
        EXPECT_EQ(doc.DriverRaceGrip[2 * t + 1], original.DriverRaceGrip[2 * t + 1]) << t;
        EXPECT_EQ(doc.DriverQualGrip[2 * t + 1], 21000 + t) << t;
    }
}

// Default goes by car number and not by the driver's place: index 0 with number 27 gets that car's
// 31219, 31219 and 1854. The numbers 0 and 13 both end in 32135, 32135 and 938, seen in edits 1,
// 15, 29 for index 1 and 129, 143, 157 for index 2.
TEST_F(DriversPerformanceTest, default_looks_each_driver_up_by_the_car_number_stored_now) {
    doc.DriverNumbers[0] = 27;  // as the Names dialog would have stored it
    doc.DriverNumbers[1] = 0;   // disabled: no record
    doc.DriverNumbers[2] = 13;  // nobody carried 13
    doc.DriverQualGrip.fill(1);
    const auto dialog = Open();
    Click(dialog->DefaultBtn);
    EXPECT_EQ(EditOf(*dialog, 128)->text(), QStringLiteral("31219"));
    EXPECT_EQ(EditOf(*dialog, 142)->text(), QStringLiteral("31219"));
    EXPECT_EQ(EditOf(*dialog, 156)->text(), QStringLiteral("1854"));
    for (const int number : {1, 15, 29, 129, 143, 157}) {
        SCOPED_TRACE(number);
        const bool random = number == 29 || number == 157;
        EXPECT_EQ(EditOf(*dialog, number)->text(),
                  random ? QStringLiteral("938") : QStringLiteral("32135"));
    }
    Click(dialog->CancelBtn);
    EXPECT_EQ(doc, original);
}

TEST_F(DriversPerformanceTest, default_gives_every_car_number_from_1_to_40_its_own_row) {
    // Numbers 1 to 28 on the 28 drivers, then 13 to 40: every row is shown.
    for (const int first : {1, 13}) {
        for (std::size_t slot = 0; slot < DriverCount; ++slot) {
            doc.DriverNumbers[slot] = static_cast<std::uint8_t>(first + static_cast<int>(slot));
        }
        // 1, 2 and 3 stand in none of the table's grip columns, so an edit that Default left alone
        // would show.
        doc.DriverQualGrip.fill(1);
        doc.DriverRaceGrip.fill(2);
        doc.DriverRandomGrip.fill(3);
        const auto dialog = Open();
        Click(dialog->DefaultBtn);
        for (std::size_t slot = 0; slot < DriverCount; ++slot) {
            // The numbers stored here run from 1 to 40, which keeps the index within 0 to 39. The
            // number 0 of a disabled driver would have no row.
            const GripRow& row = GameDriverPerformance[doc.DriverNumbers[slot] - 1];
            SCOPED_TRACE("car number " + std::to_string(row.CarNumber));
            // A row of the form holds a team's first driver in the edits from
            // 128 on and its second driver in the edits from 1 on.
            const int team = static_cast<int>(slot / 2);
            // Slot 5 gives team 2 and, being odd, edit 1 + 2 = 3, with race and random grip at 17
            // and 31. In the first pass that driver has car 6, so 31132, 31132 and 1941 are
            // expected.
            const int qualifying = (slot % 2 == 0 ? 128 : 1) + team;
            EXPECT_EQ(EditOf(*dialog, qualifying)->text(), QString::number(row.QualGrip));
            EXPECT_EQ(EditOf(*dialog, qualifying + 14)->text(), QString::number(row.RaceGrip));
            EXPECT_EQ(EditOf(*dialog, qualifying + 28)->text(), QString::number(row.RandomGrip));
        }
        Click(dialog->CancelBtn);
    }
}

// The dialog shows one of six rankings at a time in the list LB. The tests read its lines as text
// and turn to Selected() or doc when they must know which team or driver a line stands for.
class PerformanceManagerTest : public DialogFixture<TPerfMngDlg> {
protected:
    PerformanceManagerTest() { FillSampleDocument(doc, state); }

    static QStringList Lines(const TPerfMngDlg& dialog) {
        QStringList lines;
        for (int i = 0; i < dialog.LB->count(); ++i) {
            lines << dialog.LB->item(i)->text();
        }
        return lines;
    }
    // The item is the button's id: 0 race power, 1 race grip, 2 qualifying power, 3 qualifying
    // grip, 4 failure rate, 5 random grip. A failed ASSERT leaves this helper but not the test
    // that called it.
    static void Choose(TPerfMngDlg& dialog, int item) {
        Click(dialog.RGButtons->button(item));
        ASSERT_TRUE(dialog.RGButtons->button(item)->isChecked());
    }
    // visualItemRect answers in viewport coordinates, so Drag has to send its events to the
    // viewport and not to the list itself.
    static QPoint LineCentre(const TPerfMngDlg& dialog, int row) {
        return dialog.LB->visualItemRect(dialog.LB->item(row)).center();
    }
    // Both rows must exist and be in view, since the events go to pixels. The halfway move lets
    // the pointer travel after the press before it reaches the target line.
    static void Drag(TPerfMngDlg& dialog, int from, int to) {
        QWidget* viewport = dialog.LB->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, LineCentre(dialog, from));
        QTest::mouseMove(viewport, (LineCentre(dialog, from) + LineCentre(dialog, to)) / 2);
        QTest::mouseMove(viewport, LineCentre(dialog, to));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, LineCentre(dialog, to));
    }
};

// Two blanks stand in for each digit a number lacks from five, so 800 follows four blanks.
// Williams and Ligier tie at 780, and Williams, the document's first team, is listed first.
TEST_F(PerformanceManagerTest, opens_on_teams_race_power_ranked_largest_first) {
    const auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Performance Manager"));
    QStringList items;
    for (int i = 0; i < 6; ++i) {
        items << dialog->RGButtons->button(i)->text();
    }
    EXPECT_EQ(items,
              (QStringList{"Teams race power", "Drivers race grip", "Teams qual. power",
                           "Drivers qual. grip", "Teams failure rate", "Drivers random grip"}));
    EXPECT_TRUE(dialog->RGButtons->button(0)->isChecked());
    const QStringList lines = Lines(*dialog);
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[0], QStringLiteral("    800 Ferrari"));
    EXPECT_EQ(lines[1], QStringLiteral("    780 Williams"));
    EXPECT_EQ(lines[2], QStringLiteral("    780 Ligier"));
    EXPECT_EQ(lines[3], QStringLiteral("    750 Benetton"));
    EXPECT_EQ(lines[13], QStringLiteral("    670 Pacific"));
    EXPECT_EQ(dialog->ValueEB->maxLength(), 5);
}

TEST_F(PerformanceManagerTest, calculate_spreads_from_the_start_by_the_difference_or_refuses) {
    const auto dialog = Open();
    TypeInto(dialog->StartEB, QStringLiteral("800"));
    TypeInto(dialog->DiffEB, QStringLiteral("10"));
    Click(dialog->CalulateBtn);
    const QStringList lines = Lines(*dialog);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("    800 Ferrari")));
    EXPECT_TRUE(lines[13].startsWith(QStringLiteral("    670 ")));
    EXPECT_TRUE(boxes.Errors.empty());
    TypeInto(dialog->StartEB, QStringLiteral("100"));
    Click(dialog->CalulateBtn);
    EXPECT_EQ(boxes.Errors, std::vector<QString>{QStringLiteral(
                                "Power  0-1579\r\nGrip     0-49784\r\nFailure 0-65535")});
    EXPECT_EQ(Lines(*dialog), lines) << "nothing changed";
    TypeInto(dialog->DiffEB, QString());
    Click(dialog->CalulateBtn);
    EXPECT_EQ(boxes.Errors.size(), 1u) << "an empty difference does nothing";
    TypeInto(dialog->DiffEB, QStringLiteral("1o"));
    Click(dialog->CalulateBtn);
    EXPECT_EQ(boxes.Errors.back(), QStringLiteral("'1o' is not a valid integer value"));
}

// 28 drivers make 27 steps: 49784 - 27 * 1000 = 22784 is in range, whereas 27 * 2000 = 54000 is
// more than the start. Five digits leave no blanks in front.
TEST_F(PerformanceManagerTest, driver_grip_from_49784_by_1000_is_accepted_and_by_2000_refused) {
    const auto dialog = Open();
    Choose(*dialog, 3);
    ASSERT_EQ(dialog->LB->count(), 28);
    TypeInto(dialog->StartEB, QStringLiteral("49784"));
    TypeInto(dialog->DiffEB, QStringLiteral("1000"));
    Click(dialog->CalulateBtn);
    EXPECT_TRUE(Lines(*dialog)[27].startsWith(QStringLiteral("22784 ")));
    TypeInto(dialog->DiffEB, QStringLiteral("2000"));
    Click(dialog->CalulateBtn);
    EXPECT_EQ(boxes.Errors.size(), 1u);
}

TEST_F(PerformanceManagerTest, plus_and_minus_clamp_at_the_maximum_and_at_zero) {
    const auto dialog = Open();
    TypeInto(dialog->StartEB, QStringLiteral("1500"));
    TypeInto(dialog->DiffEB, QStringLiteral("0"));
    Click(dialog->CalulateBtn);
    TypeInto(dialog->ValueEB, QStringLiteral("100"));
    Click(dialog->PlusBtn);
    EXPECT_TRUE(Lines(*dialog)[0].startsWith(QStringLiteral("  1579 ")));
    Choose(*dialog, 4);
    TypeInto(dialog->StartEB, QStringLiteral("512"));
    Click(dialog->CalulateBtn);
    TypeInto(dialog->ValueEB, QStringLiteral("1000"));
    Click(dialog->MinusBtn);
    EXPECT_TRUE(Lines(*dialog)[0].startsWith(QStringLiteral("        0 ")));
    TypeInto(dialog->ValueEB, QString());
    Click(dialog->PlusBtn);
    EXPECT_TRUE(Lines(*dialog)[0].startsWith(QStringLiteral("        0 ")))
        << "an empty amount does nothing";
}

TEST_F(PerformanceManagerTest, dragging_line_5_onto_line_1_and_back_with_real_mouse_events) {
    const auto dialog = Open();
    const QStringList before = Lines(*dialog);
    Drag(*dialog, 4, 0);
    QStringList expected = before;
    expected.move(4, 0);
    EXPECT_EQ(Lines(*dialog), expected) << "the entry carries its value to the top";
    EXPECT_EQ(dialog->LB->currentRow(), 0);
    EXPECT_EQ(dialog->Selected().Entries()[0].Slot, 3u) << "McLaren, 720";
    Drag(*dialog, 0, 4);
    EXPECT_EQ(Lines(*dialog), before);
}

// The order of lines is no part of the document, so OK after a mere drag leaves both doc and the
// saved mark alone, and a new dialog ranks by value again.
TEST_F(PerformanceManagerTest, the_order_is_kept_while_open_and_sorted_afresh_on_reopening) {
    QStringList moved;
    {
        const auto dialog = Open();
        Drag(*dialog, 13, 0);
        moved = Lines(*dialog);
        Choose(*dialog, 2);
        Choose(*dialog, 0);
        EXPECT_EQ(Lines(*dialog), moved);
        Click(dialog->OKBtn);
        EXPECT_EQ(doc, original) << "a moved entry keeps its value";
        EXPECT_TRUE(state.DocumentSaved);
    }
    const auto dialog = Open();
    EXPECT_EQ(Lines(*dialog)[0], QStringLiteral("    800 Ferrari"));
}

// Each half changes two rankings, because OK has to write the race power too, which is no longer
// the one shown. The first half ends with Cancel and leaves doc as the second half needs it.
TEST_F(PerformanceManagerTest, ok_writes_every_ranking_and_cancel_nothing) {
    {
        const auto dialog = Open();
        TypeInto(dialog->StartEB, QStringLiteral("800"));
        TypeInto(dialog->DiffEB, QStringLiteral("10"));
        Click(dialog->CalulateBtn);
        Choose(*dialog, 5);
        TypeInto(dialog->ValueEB, QStringLiteral("1"));
        Click(dialog->PlusBtn);
        Click(dialog->CancelBtn);
        EXPECT_EQ(doc, original);
    }
    const auto dialog = Open();
    Drag(*dialog, 13, 0);
    TypeInto(dialog->StartEB, QStringLiteral("800"));
    TypeInto(dialog->DiffEB, QStringLiteral("10"));
    Click(dialog->CalulateBtn);
    Choose(*dialog, 5);
    TypeInto(dialog->ValueEB, QStringLiteral("1"));
    Click(dialog->PlusBtn);
    Click(dialog->OKBtn);
    EXPECT_EQ(ShownTeamPower(doc.TeamRacePower[13]), 800) << "Pacific, dragged to the top";
    EXPECT_EQ(ShownTeamPower(doc.TeamRacePower[10]), 790) << "Ferrari, now second";
    EXPECT_EQ(doc.DriverRandomGrip[0], original.DriverRandomGrip[0] + 1);
    EXPECT_EQ(doc.TeamQualPower, original.TeamQualPower);
    EXPECT_FALSE(state.DocumentSaved);
}

}  // namespace
}  // namespace kelvo::testing
