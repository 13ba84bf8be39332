// SPDX-License-Identifier: GPL-3.0-or-later
// The Names dialog, driven through its widgets.

#include "dialogs/names_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include "dialog_fixture.h"
#include "dialogs/names_logic.h"
#include "document/defaults.h"
#include "sample_document.h"
#include "scripted_interaction.h"

namespace kelvo::testing {
namespace {

using dialogs::TNamesDlg;

// Opens the dialog over a filled sample document, works its edits, check boxes, pages and buttons,
// and then compares the document, the saved flag, the reported errors and the focus with what is
// expected. The constructor fills the document before the test body calls Open. Slots count from 0
// with two drivers to a team, so team 3 owns slots 4 and 5. The page last used is static and
// outlives a dialog, so it is put back to Teams before each test. One test needs no dialog and
// calls the duplicate check directly.
class NamesDialogTest : public DialogFixture<TNamesDlg> {
protected:
    NamesDialogTest() {
        FillSampleDocument(doc, state);
        TNamesDlg::LastNamesPage = TNamesDlg::TeamsPage;
    }
};

// The numbering runs in pairs. Team t has its name in Edit(2t+1) and its engine in Edit(2t+2), so
// team 13 ends at Edit28. Driver slot d follows with its number in Edit(29+2d) and its name in
// Edit(30+2d): slot 27 has its number in Edit83. That makes 28 edits for 14 teams and 56 for 28
// drivers, 84 in all.
TEST_F(NamesDialogTest, builds_its_numbered_controls_under_their_names) {
    const auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Names"));
    EXPECT_EQ(
        dialog->findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("^Edit\\d+$"))).size(),
        84);
    EXPECT_EQ(dialog->findChildren<QCheckBox*>(QRegularExpression(QStringLiteral("^CheckBox\\d+$")))
                  .size(),
              28);
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("Edit27")), dialog->TeamNameEdit(13));
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("Edit28")), dialog->EngineNameEdit(13));
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("Edit29")), dialog->DriverNumberEdit(0));
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("Edit32")), dialog->DriverNameEdit(1));
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("Edit83")),
              dialog->DriverNumberEdit(27));
    EXPECT_EQ(dialog->findChild<QCheckBox*>(QStringLiteral("CheckBox28")),
              dialog->DriverSelectedBox(27));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("Label14"))->text(),
              QStringLiteral("Team 14"));
    EXPECT_EQ(dialog->TeamNameEdit(0)->maxLength(), 12);
    EXPECT_EQ(dialog->DriverNameEdit(0)->maxLength(), 23);
    EXPECT_EQ(dialog->DriverNumberEdit(0)->maxLength(), 2);
    EXPECT_EQ(dialog->TabbedNotebook1->tabText(0), QStringLiteral("Teams"));
    EXPECT_EQ(dialog->TabbedNotebook1->tabText(1), QStringLiteral("Drivers"));
}

// OK without an edit must leave both the document and its saved flag alone. Edit53 is the number
// of slot 12, since 29 + 2 * 12 = 53, and Label15 is the first team caption on the drivers' page,
// right after the 14 captions of the teams' page.
TEST_F(NamesDialogTest, shows_the_document_and_stores_nothing_when_nothing_changed) {
    const auto dialog = Open();
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(),
              QStringLiteral("Williams"));
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("Edit2"))->text(),
              QStringLiteral("Renault"));
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("Edit30"))->text(),
              QStringLiteral("Damon Hill"));
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("Edit53"))->text(),
              QStringLiteral("14"));
    EXPECT_TRUE(dialog->CheckBox[0]->isChecked());
    EXPECT_FALSE(dialog->CheckBox[1]->isChecked());
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("Label15"))->text(),
              QStringLiteral("Williams"));
    Click(dialog->OKBtn);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(state.DocumentSaved);
    EXPECT_EQ(doc, original);
}

TEST_F(NamesDialogTest, stores_full_length_names_numbers_and_flags_on_ok_and_marks_the_change) {
    const auto dialog = Open();
    // Fourteen letters go in and the edit's limit of 12 keeps A to L.
    TypeInto(dialog->TeamNameEdit(2), QStringLiteral("ABCDEFGHIJKLMN"));
    // Thirteen characters, cut to 12. The accented letter is two bytes in UTF-8 but is stored as
    // the single byte E9, so the limit counts characters and not UTF-8 bytes.
    TypeInto(dialog->EngineNameEdit(2), QString::fromUtf8("Méga-Moteur12"));
    // Exactly 23 characters, the longest driver name the edit takes, so nothing may be lost.
    TypeInto(dialog->DriverNameEdit(5), QStringLiteral("Twenty-three characters"));
    // 40 and 0 are the two ends of the accepted range, and both must be stored.
    TypeInto(dialog->DriverNumberEdit(5), QStringLiteral("40"));
    TypeInto(dialog->DriverNumberEdit(6), QStringLiteral("0"));
    // Slot 0 starts checked and slot 7 unchecked, so one click on each covers clearing and setting
    // a flag.
    Click(dialog->DriverSelectedBox(0));
    Click(dialog->DriverSelectedBox(7));
    Click(dialog->OKBtn);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(boxes.Errors.empty());
    EXPECT_FALSE(state.DocumentSaved);
    EXPECT_EQ(doc.TeamNames[2].Text(), "ABCDEFGHIJKL");
    EXPECT_EQ(doc.EngineNames[2].Text(), "M\xe9ga-Moteur1");
    EXPECT_EQ(doc.DriverNames[5].Text(), "Twenty-three characters");
    EXPECT_EQ(doc.DriverNumbers[5], 40);
    EXPECT_EQ(doc.DriverNumbers[6], 0);
    EXPECT_EQ(doc.DriverSelected[0], 0);
    EXPECT_EQ(doc.DriverSelected[7], 1);
}

// One rejected number: the slot it is typed into, the typed text, the expected message, and
// whether the focus must end on that edit. A number out of range moves the focus there; a text
// that does not convert is reported without moving it.
struct BadNumberCase {
    std::size_t Slot;
    const char* Text;
    const char* Message;
    bool FocusMoves;
};

TEST_F(NamesDialogTest, a_bad_number_is_reported_and_keeps_the_dialog_open_with_nothing_stored) {
    const BadNumberCase cases[] = {
        {0, "41", "Driver number must be between 0-40.", true},
        {9, "-1", "Driver number must be between 0-40.", true},
        {27, "99", "Driver number must be between 0-40.", true},
        {4, "x", "'x' is not a valid integer value", false},
        {3, "", "'' is not a valid integer value", false},
    };
    for (const BadNumberCase& c : cases) {
        SCOPED_TRACE(c.Text);
        // The recorded errors outlive the dialog, so without this the second case would also find
        // the first one's message.
        boxes.Errors.clear();
        const auto dialog = Open();
        // A valid change made beside the bad number. If OK stored the names before checking the
        // numbers, the comparison with the original would show it.
        TypeInto(dialog->TeamNameEdit(0), QStringLiteral("Renamed"));
        TypeInto(dialog->DriverNumberEdit(c.Slot), QString::fromLatin1(c.Text));
        // Takes the focus off the number edit, which typing may have left focused; otherwise the
        // focus check could not tell a moved focus from one that never left.
        dialog->CancelBtn->setFocus();
        Click(dialog->OKBtn);
        EXPECT_EQ(boxes.Errors, std::vector<QString>{QString::fromLatin1(c.Message)});
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(QApplication::focusWidget() == dialog->DriverNumberEdit(c.Slot), c.FocusMoves);
        EXPECT_EQ(doc, original);
        EXPECT_TRUE(state.DocumentSaved);
    }
}

// A two-digit limit would turn 255 into 25, which lies within 0-40 and could pass the check as a
// number nobody entered. The edit of slot 5 must therefore show all three digits, while its
// neighbour keeps the limit of 2, and OK must refuse the value.
TEST_F(NamesDialogTest, a_stored_number_beyond_two_digits_shows_whole_and_is_rejected_not_cut) {
    doc.DriverNumbers[5] = 255;
    original = doc;
    const auto dialog = Open();
    EXPECT_EQ(dialog->DriverNumberEdit(5)->text(), QStringLiteral("255"));
    EXPECT_EQ(dialog->DriverNumberEdit(4)->maxLength(), 2);
    Click(dialog->OKBtn);
    EXPECT_EQ(boxes.Errors,
              std::vector<QString>{QStringLiteral("Driver number must be between 0-40.")});
    EXPECT_EQ(QApplication::focusWidget(), dialog->DriverNumberEdit(5));
    EXPECT_EQ(doc, original);
}

TEST_F(NamesDialogTest, a_number_used_by_an_earlier_team_is_a_duplicate_and_takes_the_focus) {
    const auto dialog = Open();
    TypeInto(dialog->DriverNumberEdit(5), QStringLiteral("1"));  // team 3, second driver
    Click(dialog->OKBtn);
    EXPECT_EQ(boxes.Errors, std::vector<QString>{QStringLiteral("Duplicate driver number!")});
    // Edit39 is the number edit of slot 5, since 29 + 2 * 5 = 39.
    EXPECT_EQ(QApplication::focusWidget(), dialog->findChild<QLineEdit*>(QStringLiteral("Edit39")));
    // The dialog opened on the teams' page, so OK has to turn to the drivers' page before the
    // offending edit can be seen with the focus.
    EXPECT_EQ(dialog->TabbedNotebook1->currentIndex(), TNamesDlg::DriversPage);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(doc, original);
}

// One input for the duplicate check. Numbers replaces only the listed slots, and Focus is the slot
// to be reported, or nullopt when no driver clashes with an earlier team.
struct DuplicateCase {
    const char* What;
    std::vector<std::pair<std::size_t, int>> Numbers;  // slot, number over the defaults
    std::optional<std::size_t> Focus;
};

// The order of comparison decides which slot is reported. A team is held against one earlier team
// at a time, its first driver before its second. In the last case slot 7 repeats a number of team
// 1, while slot 6 repeats one of a later team, so slot 7 is found first although it is the second
// driver. With two zeros the later slot, 20, is reported and not slot 8.
TEST(NamesChecks, the_duplicate_check_compares_each_driver_with_earlier_teams_only) {
    const DuplicateCase cases[] = {
        {"defaults are unique", {}, std::nullopt},
        {"team mates may share", {{2, 5}, {3, 5}, {4, 3}, {5, 4}}, std::nullopt},
        {"second driver of team 3 takes team 1's number", {{5, 1}}, 5},
        {"zero counts like any number", {{8, 0}, {20, 0}}, 20},
        {"first driver reported before second", {{6, 2}, {7, 1}}, 6},
        {"the earlier team's hit wins over a later one", {{7, 1}, {6, 5}}, 7},
    };
    for (const DuplicateCase& c : cases) {
        // Built anew for each case, so the numbers replaced by one case do not reach the next.
        std::array<int, DriverCount> numbers{};
        std::copy(DefaultDriverNumbers.begin(), DefaultDriverNumbers.end(), numbers.begin());
        for (const auto& [slot, number] : c.Numbers) {
            numbers[slot] = number;
        }
        EXPECT_EQ(dialogs::FirstDuplicateNumber(numbers), c.Focus) << c.What;
    }
}

// Each slot is converted and range-checked before the next one is looked at, and duplicates are
// searched only when all numbers have passed. Hence 41 in slot 3 is reported before the x in slot
// 7, although the x was typed first, and the duplicate in slot 9 shows up last. Each OK reports
// one problem only, so the test mends them one by one.
TEST_F(NamesDialogTest, the_number_check_stops_at_the_first_problem_in_team_order) {
    const auto dialog = Open();
    TypeInto(dialog->DriverNumberEdit(7), QStringLiteral("x"));
    TypeInto(dialog->DriverNumberEdit(3), QStringLiteral("41"));
    TypeInto(dialog->DriverNumberEdit(9), QStringLiteral("1"));  // a duplicate, checked last
    Click(dialog->OKBtn);
    EXPECT_EQ(boxes.Errors,
              std::vector<QString>{QStringLiteral("Driver number must be between 0-40.")});
    EXPECT_EQ(QApplication::focusWidget(), dialog->DriverNumberEdit(3));
    boxes.Errors.clear();
    TypeInto(dialog->DriverNumberEdit(3), QStringLiteral("40"));
    Click(dialog->OKBtn);
    EXPECT_EQ(boxes.Errors,
              std::vector<QString>{QStringLiteral("'x' is not a valid integer value")});
    boxes.Errors.clear();
    TypeInto(dialog->DriverNumberEdit(7), QStringLiteral("39"));
    Click(dialog->OKBtn);
    EXPECT_EQ(boxes.Errors, std::vector<QString>{QStringLiteral("Duplicate driver number!")});
    EXPECT_EQ(QApplication::focusWidget(), dialog->DriverNumberEdit(9));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(doc, original);
}

TEST_F(NamesDialogTest, the_drivers_page_shows_renamed_teams_and_cancel_keeps_the_old_names) {
    const auto dialog = Open();
    TypeInto(dialog->TeamNameEdit(3), QStringLiteral("Silver Arrow"));
    // Typing alone does not touch the caption; it is refreshed from the edit when the drivers'
    // page is turned to. The document still holds the old name at that point, so the caption
    // cannot come from there.
    EXPECT_EQ(dialog->DriverTeamLabel(3)->text(), QStringLiteral("McLaren"));
    dialog->TabbedNotebook1->setCurrentIndex(TNamesDlg::DriversPage);
    EXPECT_EQ(dialog->DriverTeamLabel(3)->text(), QStringLiteral("Silver Arrow"));
    Click(dialog->CancelBtn);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(doc, original);
    EXPECT_TRUE(state.DocumentSaved);
}

// The blocks build on each other through the static page: each one starts from the page the block
// before it left behind.
TEST_F(NamesDialogTest, remembers_the_page_of_ok_cancel_and_escape_but_not_of_the_close_box) {
    {
        const auto dialog = Open();
        EXPECT_EQ(dialog->TabbedNotebook1->currentIndex(), TNamesDlg::TeamsPage);
        dialog->TabbedNotebook1->setCurrentIndex(TNamesDlg::DriversPage);
        Click(dialog->OKBtn);
    }
    {
        const auto dialog = Open();
        EXPECT_EQ(dialog->TabbedNotebook1->currentIndex(), TNamesDlg::DriversPage);
        dialog->TabbedNotebook1->setCurrentIndex(TNamesDlg::TeamsPage);
        dialog->close();
        // The close box was used on the teams' page, yet the page remembered by the first block's
        // OK still stands.
        EXPECT_EQ(TNamesDlg::LastNamesPage, TNamesDlg::DriversPage);
    }
    {
        const auto dialog = Open();
        dialog->TabbedNotebook1->setCurrentIndex(TNamesDlg::TeamsPage);
        Click(dialog->CancelBtn);
        EXPECT_EQ(TNamesDlg::LastNamesPage, TNamesDlg::TeamsPage);
    }
    {
        // Esc presses the cancel button, so it remembers the page as Cancel does.
        const auto dialog = Open();
        dialog->TabbedNotebook1->setCurrentIndex(TNamesDlg::DriversPage);
        // A real edit, so the comparison below proves that Esc discards changes and not merely
        // that there were none.
        dialog->TeamNameEdit(0)->setText(QStringLiteral("Changed"));
        QTest::keyClick(dialog->TeamNameEdit(0), Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(TNamesDlg::LastNamesPage, TNamesDlg::DriversPage);
        EXPECT_EQ(doc, original);
    }
}

TEST_F(NamesDialogTest, both_pages_share_the_size_of_the_larger_one) {
    const auto dialog = Open();
    // Lets pending layout and resize events run before measuring; the same is done after the page
    // change, so two settled layouts are compared.
    QApplication::processEvents();
    const QSize teams = dialog->size();
    const QPoint okAt = dialog->OKBtn->pos();
    const QWidget* driversPage = dialog->TabbedNotebook1->widget(TNamesDlg::DriversPage);
    dialog->TabbedNotebook1->setCurrentIndex(TNamesDlg::DriversPage);
    QApplication::processEvents();
    EXPECT_EQ(dialog->size(), teams) << "OK and Cancel stay where they are";
    EXPECT_EQ(dialog->OKBtn->pos(), okAt);
    EXPECT_GE(driversPage->width(), driversPage->sizeHint().width()) << "the drivers' page fits";
    EXPECT_GE(driversPage->height(), driversPage->sizeHint().height());
}

TEST_F(NamesDialogTest, help_shows_the_names_note) {
    const auto dialog = Open();
    QString shown;
    QSize size;
    int textHeight = 0;
    // Queued before the click because the script works on the popup while it is open. It copies
    // the values into locals, which are checked once the click has returned.
    boxes.DialogScripts.push_back([&](QDialog& popup) {
        const auto* memo = popup.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        shown = memo->toPlainText();
        textHeight = memo->height();
        size = popup.size();
    });
    Click(dialog->BitBtn1);
    EXPECT_EQ(shown, QStringLiteral("To disable driver give him number 0 and to select him check "
                                    "'check box' near drivers name."));
    EXPECT_EQ(size, QSize(236, 60));
    EXPECT_EQ(textHeight, 50);
    EXPECT_TRUE(dialog->isVisible());
}

}  // namespace
}  // namespace kelvo::testing
