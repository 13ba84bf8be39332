// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard where the mouse was the only way: Enter in an edit with its
// own action button runs that action, Ctrl+Up and Ctrl+Down move a list's
// entry; and the greyed "Team N" stand-in for an empty team name, which is
// shown but never stored.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "artwork/cockpit_dialog.h"
#include "artwork/pit_crew_dialog.h"
#include "dialog_fixture.h"
#include "dialogs/names_dialog.h"
#include "dialogs/performance_manager_dialog.h"
#include "dialogs/pitlane_dialog.h"
#include "dialogs/race_laps_dialog.h"
#include "document/defaults.h"
#include "sample_document.h"
#include "scripted_interaction.h"

namespace kelvo::testing {
namespace {

using dialogs::TNamesDlg;
using dialogs::TPerfMngDlg;
using dialogs::TPitlaneDlg;
using dialogs::TRaceLapsDlg;

// Sends key presses to the lists and edits of six dialogs, then compares the shown texts, the
// document and the saved flag with what they were. The fixtures fill the document in their
// constructors; a test that needs a nameless team blanks the name after that and before Open, so
// that the dialog and the comparison copy both start without it. Teams are indexed from 0 here but
// numbered from 1 on screen, so index 3 appears as Team 4.
constexpr std::size_t NamelessTeam = 3;  // shown as "Team 4"

// Returns a copy in row order, so a list taken before some key presses can be compared with the
// one after them.
QStringList Texts(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        texts << list->item(row)->text();
    }
    return texts;
}

// Asks the widget's own palette for its disabled text colour, so the checks hold under whatever
// style the tests run with. The widget itself need not be disabled.
QColor Greyed(const QWidget* widget) {
    return widget->palette().color(QPalette::Disabled, QPalette::Text);
}

// An edit that does not use up the key passes it on to the dialog, whose default button it then
// presses. That is how Enter can mean either the edit's own action or OK.
void PressEnter(QWidget* widget) {
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Return);
}

// Every press acts on the row that is current at that moment, so repeated presses carry one entry
// along: four times Up takes row 4 to row 0.
void PressCtrl(QWidget* widget, Qt::Key key, int times = 1) {
    widget->setFocus();
    for (int i = 0; i < times; ++i) {
        QTest::keyClick(widget, key, Qt::ControlModifier);
    }
}

// ---- Enter runs the edit's own action ----

class RaceLapsKeysTest : public DialogFixture<TRaceLapsDlg> {
protected:
    // The defaults supply the lap counts that the percentage is applied to.
    RaceLapsKeysTest() { SetDefaults(doc, state); }
};

TEST_F(RaceLapsKeysTest, enter_after_typing_50_calculates_and_leaves_the_dialog_open) {
    const auto dialog = Open();
    // Worked out before anything is typed, because Calculate overwrites the edits that these
    // numbers come from.
    std::vector<QString> halved;
    for (std::size_t i = 0; i < RaceCount; ++i) {
        const long long laps = dialogs::ScaledLaps(50, dialog->Edit[i]->text().toInt());
        halved.push_back(QString::number(dialogs::LapsInRange(laps)));
    }
    TypeInto(dialog->CalculateEB, QStringLiteral("50"));
    PressEnter(dialog->CalculateEB);
    EXPECT_TRUE(dialog->isVisible()) << "Enter in the percentage must not press OK";
    for (std::size_t i = 0; i < RaceCount; ++i) {
        EXPECT_EQ(dialog->Edit[i]->text(), halved[i]) << "track " << i + 1;
    }
    // Calculate changes the edits only; the document waits for OK.
    EXPECT_EQ(doc, original);

    // Enter in a lap edit is still OK, and OK stores the calculated laps.
    PressEnter(dialog->Edit[0]);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(QString::number(doc.RaceLaps[0]), halved[0]);
    EXPECT_TRUE(boxes.Errors.empty());
}

class PerformanceManagerKeysTest : public DialogFixture<TPerfMngDlg> {
protected:
    // The tests rely on this sample's team names and their order, such as Ferrari in the first
    // line.
    PerformanceManagerKeysTest() { FillSampleDocument(doc, state); }
};

TEST_F(PerformanceManagerKeysTest, enter_in_starting_value_or_difference_runs_calculate) {
    // These are the widgets' object names, used by findChild below. Each one gets a fresh dialog,
    // so the first calculation cannot pass for the second.
    for (const char* edit : {"StartEB", "DiffEB"}) {
        SCOPED_TRACE(edit);
        const auto dialog = Open();
        TypeInto(dialog->StartEB, QStringLiteral("800"));
        TypeInto(dialog->DiffEB, QStringLiteral("10"));
        PressEnter(dialog->findChild<QLineEdit*>(QString::fromLatin1(edit)));
        EXPECT_TRUE(dialog->isVisible()) << "Enter must not press OK";
        const QStringList lines = Texts(dialog->LB);
        ASSERT_EQ(lines.size(), 14);
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("    800 Ferrari")))
            << lines[0].toStdString();
        // Fourteen lines with a step of 10: the last is 800 - 13 * 10 = 670.
        EXPECT_TRUE(lines[13].startsWith(QStringLiteral("    670 "))) << lines[13].toStdString();
        EXPECT_EQ(doc, original) << "calculated, not yet stored";
    }
}

// ---- Ctrl+Up and Ctrl+Down move the current entry ----

TEST_F(PerformanceManagerKeysTest, ctrl_up_moves_line_5_to_the_top_and_ctrl_down_back) {
    const auto dialog = Open();
    const QStringList before = Texts(dialog->LB);
    // Row 4 is the fifth line, so four steps up reach the top exactly.
    dialog->LB->setCurrentRow(4);
    PressCtrl(dialog->LB, Qt::Key_Up, 4);
    QStringList expected = before;
    // Moving entry 4 to the front shifts the former entries 0 to 3 down by one and keeps their
    // order.
    expected.move(4, 0);
    EXPECT_EQ(Texts(dialog->LB), expected);
    EXPECT_EQ(dialog->LB->currentRow(), 0);
    // The entry behind the line has moved too, not just its text.
    EXPECT_EQ(dialog->Selected().Entries()[0].Slot, 3u) << "McLaren carries its place";
    PressCtrl(dialog->LB, Qt::Key_Up);
    EXPECT_EQ(Texts(dialog->LB), expected) << "nothing above the top";
    // Works without selecting again, since the selection followed the entry to the top.
    PressCtrl(dialog->LB, Qt::Key_Down, 4);
    EXPECT_EQ(Texts(dialog->LB), before);
    // After the four steps down row 4 is current again, so a plain Up ends on row 3.
    QTest::keyClick(dialog->LB, Qt::Key_Up);
    EXPECT_EQ(Texts(dialog->LB), before) << "Up alone only moves the selection";
    EXPECT_EQ(dialog->LB->currentRow(), 3);
}

class PitlaneKeysTest : public DialogFixture<TPitlaneDlg> {
protected:
    PitlaneKeysTest() { FillSampleDocument(doc, state); }
};

TEST_F(PitlaneKeysTest, ctrl_down_and_ctrl_up_move_the_selected_team_and_ok_stores_the_order) {
    const auto dialog = Open();
    // A copy, because OK writes the new order into the document.
    const std::array<std::uint8_t, TeamCount> before = doc.PitlaneOrder;
    ASSERT_EQ(dialog->PitlaneLB->currentRow(), 0);
    PressCtrl(dialog->PitlaneLB, Qt::Key_Up);
    EXPECT_EQ(dialog->Order(), before) << "nothing above the top";
    PressCtrl(dialog->PitlaneLB, Qt::Key_Down, 3);
    EXPECT_EQ(dialog->PitlaneLB->currentRow(), 3);
    std::array<std::uint8_t, TeamCount> expected = before;
    // Three steps down take the first team past the next three: A B C D becomes B C D A, which is
    // a rotation of the first four by one.
    std::rotate(expected.begin(), expected.begin() + 1, expected.begin() + 4);
    EXPECT_EQ(dialog->Order(), expected);
    dialog->PitlaneLB->setCurrentRow(static_cast<int>(TeamCount) - 1);
    PressCtrl(dialog->PitlaneLB, Qt::Key_Down);
    EXPECT_EQ(dialog->Order(), expected) << "nothing below the bottom";
    Click(dialog->OKBtn);
    EXPECT_EQ(doc.PitlaneOrder, expected);
    EXPECT_FALSE(state.DocumentSaved);
}

// ---- The "Team N" stand-in ----

TEST_F(PitlaneKeysTest, an_empty_team_name_shows_greyed_team_4_and_ok_stores_nothing_of_it) {
    doc.TeamNames[NamelessTeam].SetText("");
    const auto dialog = Open();
    int shownAt = -1;
    for (int row = 0; row < dialog->PitlaneLB->count(); ++row) {
        const QListWidgetItem* entry = dialog->PitlaneLB->item(row);
        // Each entry carries its team's number, counted from 1. It is needed because rows follow
        // the pit lane order, so the row does not tell which team it is.
        const bool nameless = entry->data(Qt::UserRole).toUInt() == NamelessTeam + 1;
        if (nameless) {
            shownAt = row;
            EXPECT_EQ(entry->text(), QStringLiteral("Team 4"));
            EXPECT_EQ(entry->foreground().color(), Greyed(dialog->PitlaneLB));
        } else {
            EXPECT_NE(entry->text(), QStringLiteral("Team 4"));
            // No brush means that the entry has no colour of its own and is drawn like ordinary
            // text.
            EXPECT_EQ(entry->foreground().style(), Qt::NoBrush) << "row " << row;
        }
    }
    // Without this, a list that never showed the nameless team would pass the loop unnoticed.
    ASSERT_GE(shownAt, 0);
    Click(dialog->OKBtn);
    EXPECT_EQ(doc, original);
    EXPECT_TRUE(state.DocumentSaved);
}

class NamesKeysTest : public DialogFixture<TNamesDlg> {
protected:
    NamesKeysTest() {
        FillSampleDocument(doc, state);
        // A static member that the dialog opens on, so it has to be set before Open.
        TNamesDlg::LastNamesPage = TNamesDlg::DriversPage;
    }
    // The static value outlives the test, so it is put back for those that run later in the same
    // program.
    ~NamesKeysTest() override { TNamesDlg::LastNamesPage = TNamesDlg::TeamsPage; }

    // The colour an enabled label is drawn with in the active window, as opposed to the disabled
    // one it is compared with.
    static QColor Ink(const QLabel* label) {
        return label->palette().color(QPalette::Active, QPalette::WindowText);
    }
};

TEST_F(NamesKeysTest, the_drivers_page_names_a_nameless_team_team_4_greyed_until_it_is_named) {
    doc.TeamNames[NamelessTeam].SetText("");
    const auto dialog = Open();
    const QLabel* caption = dialog->DriverTeamLabel(NamelessTeam);
    // Taken from a team that has a name, as the colour the caption must return to.
    const QColor ordinary = Ink(dialog->DriverTeamLabel(0));
    EXPECT_EQ(caption->text(), QStringLiteral("Team 4"));
    EXPECT_EQ(Ink(caption), caption->palette().color(QPalette::Disabled, QPalette::WindowText));
    // Makes the check before it count: in a palette where both colours are equal, a greyed caption
    // could not be told from an ordinary one.
    EXPECT_NE(Ink(caption), ordinary);
    EXPECT_EQ(dialog->TeamNameEdit(NamelessTeam)->text(), QString()) << "the edit stays empty";

    dialog->TabbedNotebook1->setCurrentIndex(TNamesDlg::TeamsPage);
    TypeInto(dialog->TeamNameEdit(NamelessTeam), QStringLiteral("Lotus"));
    // Coming back to the page must show the name just typed, in the same label object, although OK
    // has not been pressed.
    dialog->TabbedNotebook1->setCurrentIndex(TNamesDlg::DriversPage);
    EXPECT_EQ(caption->text(), QStringLiteral("Lotus"));
    EXPECT_EQ(Ink(caption), ordinary);
}

TEST_F(NamesKeysTest, show_then_ok_with_an_empty_team_name_leaves_the_name_empty) {
    doc.TeamNames[NamelessTeam].SetText("");
    const auto dialog = Open();
    Click(dialog->OKBtn);
    EXPECT_EQ(doc.TeamNames[NamelessTeam].Text(), "");
    EXPECT_EQ(doc, original);
    EXPECT_TRUE(state.DocumentSaved);
}

TEST_F(PerformanceManagerKeysTest, a_nameless_team_is_ranked_as_greyed_team_4_and_never_named_so) {
    doc.TeamNames[NamelessTeam].SetText("");
    const auto dialog = Open();
    int greyed = 0;
    for (int row = 0; row < dialog->LB->count(); ++row) {
        const QListWidgetItem* entry = dialog->LB->item(row);
        // A line begins with the value and ends with the name, so the name is looked for at the
        // end.
        if (entry->text().endsWith(QStringLiteral(" Team 4"))) {
            ++greyed;
            EXPECT_EQ(entry->foreground().color(), Greyed(dialog->LB));
        } else {
            EXPECT_EQ(entry->foreground().style(), Qt::NoBrush) << entry->text().toStdString();
        }
    }
    EXPECT_EQ(greyed, 1);
    dialog->RGButtons->button(1)->click();  // drivers race grip: driver names only
    for (const QString& line : Texts(dialog->LB)) {
        EXPECT_FALSE(line.endsWith(QStringLiteral(" Team 4"))) << line.toStdString();
    }
    Click(dialog->OKBtn);
    EXPECT_EQ(doc.TeamNames[NamelessTeam].Text(), "");
    EXPECT_EQ(doc, original);
}

// The colour dialogs' team lists, one test over both.
template <class Dialog>
class TeamListTest : public DialogFixture<Dialog> {
protected:
    // The base class depends on the template parameter, so its members are found only through
    // this->.
    TeamListTest() { FillSampleDocument(this->doc, this->state); }
};
using ColourDialogs = ::testing::Types<artwork::TCockpitDlg, artwork::TPitCrewDlg>;
// Runs each test of the suite once per listed dialog. A dialog added here needs a TeamsLB and an
// OKBtn, as the test uses both.
TYPED_TEST_SUITE(TeamListTest, ColourDialogs);

TYPED_TEST(TeamListTest, a_nameless_team_is_listed_as_greyed_team_4_and_ok_keeps_its_name_empty) {
    this->doc.TeamNames[NamelessTeam].SetText("");
    const auto dialog = this->Open();
    const QListWidget* list = dialog->TeamsLB;
    ASSERT_EQ(list->count(), static_cast<int>(TeamCount));
    // Here the rows are in team order, so the team's index is also its row.
    const QListWidgetItem* nameless = list->item(static_cast<int>(NamelessTeam));
    EXPECT_EQ(nameless->text(), QStringLiteral("Team 4"));
    EXPECT_EQ(nameless->foreground().color(), Greyed(list));
    EXPECT_EQ(list->item(0)->text(), QString::fromLatin1(this->doc.TeamNames[0].Text().c_str()));
    EXPECT_EQ(list->item(0)->foreground().style(), Qt::NoBrush);
    Click(dialog->OKBtn);
    EXPECT_EQ(this->doc.TeamNames[NamelessTeam].Text(), "");
    EXPECT_EQ(this->doc, this->original);
}

}  // namespace
}  // namespace kelvo::testing
