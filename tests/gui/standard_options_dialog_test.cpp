// SPDX-License-Identifier: GPL-3.0-or-later
// The Standard Options dialog, driven through its widgets.

#include "dialogs/standard_options_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "dialog_fixture.h"
#include "document/defaults.h"
#include "scripted_interaction.h"

namespace kelvo::testing {
namespace {

using dialogs::TOptionsDlg;

// Exercises the options dialog the way a user does: a test prepares the document, opens the dialog
// on it, types, clicks or steps through lists, presses OK or Cancel, and then compares the
// document and its saved flag. The constructor puts both the document and the remembered page into
// a known state before each test. Changes to the document have to be made before Open(), because
// the widgets are expected to show what it held then. Several tests open the dialog more than once
// to see what carries over from one use to the next.
class StandardOptionsTest : public DialogFixture<TOptionsDlg> {
protected:
    StandardOptionsTest() {
        SetDefaults(doc, state);
        // The remembered page is static and outlives a dialog, so without this a test would start
        // on whatever page an earlier one left.
        TOptionsDlg::LastOptionsPage = TOptionsDlg::DrivingPage;
    }

    // Chooses an item as the user does: opens nothing, steps with the keys.
    static void Choose(QComboBox* list, int index) {
        // Home gives a known start at item 0 and each Down moves on by one, so index 3 takes one
        // Home and three Downs. The keys go to the closed list.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < index; ++i) {
            QTest::keyClick(list, Qt::Key_Down);
        }
        // Catches a list shorter than expected, where the last Downs have no effect. It ends only
        // this helper, not the test that called it.
        ASSERT_EQ(list->currentIndex(), index);
    }
};

TEST_F(StandardOptionsTest, the_lists_hold_their_items_in_order) {
    const auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Standard Options"));
    // The order matters as much as the words, because other tests here store an item by its
    // position. The texts are compared letter for letter, so a changed spelling in the dialog has
    // to be changed here too.
    const std::pair<const char*, QStringList> lists[] = {
        {"QRTrackCB",
         {"Brazil", "Pacific", "San Marino", "Monte Carlo", "Spain", "Canada", "France",
          "Great Britain", "Germany", "Hungary", "Belguim", "Italy", "Portugal", "Europe", "Japan",
          "Australia"}},
        {"PitStrategyCB", {"Use car setup", "Automatic"}},
        {"OppStandardCB", {"Rookie", "Amateur", "Semi Pro", "Pro", "Ace"}},
        {"OppSpreadCB", {"All the same", "1994 levels", "Random"}},
        {"PlayerOnlyCB", {"No", "Yes"}},
        {"ShowDistCB", {"Miles", "Kilometers"}},
        {"DateFormatCB", {"October 10th 1996", "10th October 1996", "1996 October 10th"}},
        {"HDDSwapCB", {"No", "Yes"}},
        {"BIOSPaletteCB", {"No", "Yes"}},
        {"MouseSpeedCB", {"High", "Medium", "Low"}},
        {"JoyMenusCB", {"No", "Yes"}},
        {"CommPortCB", {"Port 1", "Port 2", "Port 3", "Port 4"}},
        {"BaudRateCB", {"2400", "4800", "9600", "19200", "38400", "57600"}},
        {"LinkTypeCB", {"Modem", "Direct"}},
        {"ModemLinkCB", {"Wait for call", "Dial"}},
        {"DialUsingCB", {"Tone", "Pulse"}},
        {"DirectLinkCB", {"Follow", "Lead"}},
        {"PrinterTypeCB", {"Other", "IBM"}},
        {"PrinterPortCB", {"LPT1", "LPT2", "LPT3", "File"}},
        {"SendEndCB", {"CR+LF", "LF"}},
        {"SendFeedCB", {"No", "Yes"}},
    };
    for (const auto& [name, items] : lists) {
        const auto* list = dialog->findChild<QComboBox*>(QString::fromLatin1(name));
        // Ends the test when a name finds no list, because the loop below reads through the
        // pointer.
        ASSERT_NE(list, nullptr) << name;
        QStringList shown;
        // Collects the items into one list, so that a single comparison covers their number, order
        // and wording.
        for (int i = 0; i < list->count(); ++i) {
            shown << list->itemText(i);
        }
        EXPECT_EQ(shown, items) << name;
        EXPECT_FALSE(list->isEditable()) << name;
    }
    const QStringList failures = {"Suspension Failure",
                                  "Loose Wheel",
                                  "Puncture",
                                  "Engine Failure",
                                  "Transmission Failure",
                                  "Oil or Water Leaks",
                                  "Throttle or Brake Problems",
                                  "Electrical Problems"};
    // The widgets' names count from 1 while the list counts from 0: failures[0] belongs to
    // CheckBox1 and failures[7] to CheckBox8.
    for (int i = 0; i < failures.size(); ++i) {
        EXPECT_EQ(dialog->findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(i + 1))->text(),
                  failures[i]);
    }
    EXPECT_EQ(dialog->TabbedNotebook1->tabText(0), QStringLiteral("Driving"));
    EXPECT_EQ(dialog->TabbedNotebook1->tabText(1), QStringLiteral("Advanced, Music"));
    EXPECT_EQ(dialog->TabbedNotebook1->tabText(2), QStringLiteral("Link, Printer, Failures"));
    EXPECT_TRUE(dialog->OKBtn->isDefault());
    EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("DefaultBtn")), nullptr)
        << "no Default button";
}

// One expected edit and bar pair. Edit and Bar are object names for findChild, and MaxChars is the
// number of digits that Maximum needs, such as 2 for 26 and 3 for 100.
struct PairCase {
    const char* Edit;
    const char* Bar;
    int Minimum, Maximum, LargeStep, MaxChars;
};

// Checks the limits that the typing tests below lean on: the bar's range does the clamping, and
// the edit's length bounds what can be typed at all.
TEST_F(StandardOptionsTest, every_bar_has_its_range_steps_and_edit_length) {
    const PairCase pairs[] = {
        {"QRPositionEB", "QRPositionSB", 1, 26, 10, 2},
        {"QRLengthEB", "QRLengthSB", 1, 100, 10, 3},
        {"PLengthEB", "PLengthSB", 1, 90, 10, 2},
        {"QLengthEB", "QLengthSB", 1, 60, 10, 2},
        {"RLengthEB", "RLengthSB", 1, 100, 10, 3},
        {"NoTurnsEB", "NoTurnsSB", 1, 50, 10, 2},
        {"MenuDelayEB", "MenuDelaySB", 0, 20, 5, 2},
        {"FadeSpeedEB", "FadeSpeedSB", 1, 255, 10, 3},
        {"Music1EB", "Music1SB", 0, 100, 10, 3},
        {"Edit3", "ScrollBar1", 0, 100, 10, 3},
        {"Edit4", "ScrollBar2", 0, 100, 10, 3},
        {"Edit5", "ScrollBar3", 0, 100, 10, 3},
        {"Edit6", "ScrollBar4", 0, 100, 10, 3},
    };
    const auto dialog = Open();
    for (const PairCase& c : pairs) {
        // Names the bar in every failure of this round, since the checks below print numbers
        // alone.
        SCOPED_TRACE(c.Bar);
        const auto* bar = dialog->findChild<QScrollBar*>(QString::fromLatin1(c.Bar));
        const auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(c.Edit));
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(bar->minimum(), c.Minimum);
        EXPECT_EQ(bar->maximum(), c.Maximum);
        EXPECT_EQ(bar->pageStep(), c.LargeStep);
        EXPECT_EQ(bar->singleStep(), 1);
        EXPECT_EQ(edit->maxLength(), c.MaxChars);
    }
    // These two edits hold free text and have no bar, so only their length is checked.
    EXPECT_EQ(dialog->DialNumberEB->maxLength(), 39);
    EXPECT_EQ(dialog->InitStringEB->maxLength(), 40);
}

// 99 passes the edit's limit of two characters but lies above the bar's maximum of 26. The bar
// clamps at once, while the edit keeps the typed text until OK.
TEST_F(StandardOptionsTest, typing_99_into_grid_position_stores_26) {
    const auto dialog = Open();
    TypeInto(dialog->QRPositionEB, QStringLiteral("99"));
    EXPECT_EQ(dialog->QRPositionSB->value(), 26);
    EXPECT_EQ(dialog->QRPositionEB->text(), QStringLiteral("99")) << "left as typed while typing";
    Click(dialog->OKBtn);
    EXPECT_EQ(dialog->QRPositionEB->text(), QStringLiteral("26")) << "what OK stores is shown";
    EXPECT_EQ(doc.QuickRaceGridPosition, 26);
    EXPECT_FALSE(state.DocumentSaved);
    EXPECT_TRUE(boxes.Errors.empty());
}

// Each case runs from typed text to stored byte: 0 rises to the minimum 1, 75 falls to the maximum
// 60, and 7 lies in range and stays.
TEST_F(StandardOptionsTest, typed_numbers_are_clamped_by_their_bars) {
    // Pointers to members let one loop reach a different edit and a different document field in
    // each case.
    struct Case {
        QLineEdit* TOptionsDlg::*Edit;
        const char* Text;
        std::uint8_t SettingsDocument::*Field;
        std::uint8_t Stored;
    };
    const Case cases[] = {
        {&TOptionsDlg::PLengthEB, "0", &SettingsDocument::PracticeTime, 1},
        {&TOptionsDlg::QLengthEB, "75", &SettingsDocument::QualifyingTime, 60},
        {&TOptionsDlg::NoTurnsEB, "7", &SettingsDocument::MultiplayerTurns, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // Every case starts from the defaults again, so a value stored by the case before cannot
        // make this one pass.
        SetDefaults(doc, state);
        const auto dialog = Open();
        TypeInto((*dialog).*c.Edit, QString::fromLatin1(c.Text));
        Click(dialog->OKBtn);
        EXPECT_EQ(doc.*c.Field, c.Stored);
    }
    // MenuDelay sits inside AdvancedOptions, which a pointer to a member of SettingsDocument
    // cannot name, so it is checked apart. Its bar starts at 0, so here a typed 0 is stored as 0
    // and not raised to 1.
    SetDefaults(doc, state);
    const auto dialog = Open();
    TypeInto(dialog->MenuDelayEB, QStringLiteral("0"));
    Click(dialog->OKBtn);
    EXPECT_EQ(doc.AdvancedOptions.MenuDelay, 0);
}

// The bar holds the last valid number and OK stores that. Here it goes from 42, which the emptied
// edit leaves alone, to 4, which the first key of "4x" sets and the wrong text after it does not
// undo.
TEST_F(StandardOptionsTest, an_emptied_edit_leaves_its_bar_and_ok_stores_the_bar) {
    doc.QuickRaceLength = 42;
    const auto dialog = Open();
    TypeInto(dialog->QRLengthEB, QString());
    EXPECT_EQ(dialog->QRLengthSB->value(), 42);
    TypeInto(dialog->QRLengthEB, QStringLiteral("4x"));
    EXPECT_EQ(boxes.Errors.back(), QStringLiteral("'4x' is not a valid integer value"));
    EXPECT_EQ(dialog->QRLengthSB->value(), 4) << "\"4\" was a number on the way";
    // Moving the focus away is what makes the edit show its bar again, so this has to happen
    // before the text is compared.
    dialog->QLengthEB->setFocus();
    EXPECT_EQ(dialog->QRLengthEB->text(), QStringLiteral("4"))
        << "the bar's position once the focus left";
    Click(dialog->OKBtn);
    EXPECT_EQ(doc.QuickRaceLength, 4);
}

TEST_F(StandardOptionsTest, a_moved_bar_rewrites_the_edits) {
    const auto dialog = Open();
    // One page step is 10 on this bar, so the expected values below are the volume less 10. That
    // holds only while the default volume is at least 10; a lower one would stop at the bar's
    // minimum.
    dialog->Music1SB->triggerAction(QAbstractSlider::SliderPageStepSub);
    // The document still holds the old volume here, as OK has not been pressed. After OK the
    // comparison has to use the copy in original instead.
    EXPECT_EQ(dialog->Music1EB->text(), QString::number(doc.SoundVolumes.MusicVolume - 10));
    Click(dialog->OKBtn);
    EXPECT_EQ(doc.SoundVolumes.MusicVolume, original.SoundVolumes.MusicVolume - 10);
    EXPECT_FALSE(state.DocumentSaved);
}

// Each box stands for the bit of its index: box 2 gives 4 and box 7 gives 128, together 132.
TEST_F(StandardOptionsTest, puncture_and_electrical_problems_store_132) {
    // Clears every bit first, so that the two clicks tick their boxes and nothing else adds to the
    // sum.
    doc.CarRealism = 0;
    const auto dialog = Open();
    Click(dialog->CheckBox[2]);
    Click(dialog->CheckBox[7]);
    Click(dialog->OKBtn);
    EXPECT_EQ(doc.CarRealism, 132);
    EXPECT_FALSE(state.DocumentSaved);
}

// Runs through all eight bits with one set at a time, so two swapped boxes would show up both when
// the dialog opens and when it stores.
TEST_F(StandardOptionsTest, every_car_realism_box_shows_and_stores_its_own_bit) {
    for (unsigned bit = 0; bit < 8; ++bit) {
        SCOPED_TRACE(bit);
        doc.CarRealism = static_cast<std::uint8_t>(1U << bit);
        const auto dialog = Open();
        for (unsigned box = 0; box < 8; ++box) {
            EXPECT_EQ(dialog->CheckBox[box]->isChecked(), box == bit);
        }
        Click(dialog->CheckBox[bit]);
        // Unticks the shown box and ticks its neighbour, wrapping at the end: with bit 7 set, box
        // 7 goes off, box 0 goes on and 1 is stored.
        Click(dialog->CheckBox[(bit + 1) % 8]);
        Click(dialog->OKBtn);
        EXPECT_EQ(doc.CarRealism, 1U << ((bit + 1) % 8));
    }
}

// Follows one flag byte through three dialogs: 2 is shown as yes and kept when untouched, choosing
// item 0 stores 0, and choosing item 1 afterwards stores 1 rather than bringing back the 2.
TEST_F(StandardOptionsTest,
       a_flag_list_shows_yes_for_a_set_flag_and_stores_the_chosen_one_or_zero) {
    doc.PlayerCarsOnly = 1;
    doc.PitAutomatic = 2;  // any byte but 0 means yes
    // Set by hand so that the check after OK shows whether the dialog cleared it.
    state.DocumentSaved = true;
    {
        const auto dialog = Open();
        EXPECT_EQ(dialog->PlayerOnlyCB->currentText(), QStringLiteral("Yes"));
        EXPECT_EQ(dialog->PitStrategyCB->currentText(), QStringLiteral("Automatic"));
        Click(dialog->OKBtn);
        EXPECT_TRUE(state.DocumentSaved) << "a yes left as shown is no change";
        EXPECT_EQ(doc.PitAutomatic, 2) << "and keeps its byte";
    }
    const auto dialog = Open();
    Choose(dialog->PlayerOnlyCB, 0);
    Choose(dialog->PitStrategyCB, 0);
    Click(dialog->OKBtn);
    EXPECT_EQ(doc.PlayerCarsOnly, 0);
    EXPECT_EQ(doc.PitAutomatic, 0);
    EXPECT_FALSE(state.DocumentSaved);
    // A new dialog is needed to see the zero just stored; the earlier one was filled before that.
    const auto again = Open();
    Choose(again->PitStrategyCB, 1);
    Click(again->OKBtn);
    EXPECT_EQ(doc.PitAutomatic, 1);
}

// Picks the last item of each list, the position where an index that is off by one would show: 15
// of 16 tracks, 5 of 6 rates and 3 of 4 ports.
TEST_F(StandardOptionsTest, index_lists_store_the_chosen_item) {
    const auto dialog = Open();
    Choose(dialog->QRTrackCB, 15);
    Choose(dialog->BaudRateCB, 5);
    Choose(dialog->PrinterPortCB, 3);
    Click(dialog->OKBtn);
    EXPECT_EQ(doc.QuickRaceTrack, 15);
    EXPECT_EQ(doc.PrinterLinkOptions.BaudRate, 5);
    EXPECT_EQ(doc.PrinterLinkOptions.PrinterPort, 3);
}

// 16 is the first index past the 16 tracks and 200 is far past the three mouse speeds. Both lists
// show nothing, and OK must not write that -1 back over the stored byte.
TEST_F(StandardOptionsTest, a_stored_index_outside_its_list_shows_no_item_and_is_kept) {
    doc.QuickRaceTrack = 16;
    doc.AdvancedOptions.MouseSpeed = 200;
    const auto dialog = Open();
    EXPECT_EQ(dialog->QRTrackCB->currentIndex(), -1);
    EXPECT_EQ(dialog->MouseSpeedCB->currentIndex(), -1);
    Click(dialog->OKBtn);
    EXPECT_EQ(doc, original);
    EXPECT_TRUE(state.DocumentSaved);
}

// Stored 0 is shown as 255, the top of the bar, and other values are shown as they are. Typing 255
// stores 0 again, while a stored 255 that nobody touches stays 255.
TEST_F(StandardOptionsTest, fade_speed_shows_and_stores_one_relation_both_ways) {
    struct Case {
        std::uint8_t Stored;
        const char* Shown;
    };
    const Case cases[] = {{0, "255"}, {1, "1"}, {128, "128"}, {254, "254"}, {255, "255"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Stored);
        doc.AdvancedOptions.FadeSpeed = c.Stored;
        // Reset for every case, so that a flag cleared in one round cannot be mistaken for a
        // change in the next.
        state.DocumentSaved = true;
        const auto dialog = Open();
        EXPECT_EQ(dialog->FadeSpeedEB->text(), QString::fromLatin1(c.Shown));
        Click(dialog->OKBtn);
        EXPECT_EQ(doc.AdvancedOptions.FadeSpeed, c.Stored);
        EXPECT_TRUE(state.DocumentSaved);
    }
    // The field still holds 255 from the last case above, so the first entry shows that retyping
    // 255 turns it into 0. A typed 0 is below the bar's minimum and is stored as 1.
    const std::pair<const char*, std::uint8_t> typed[] = {
        {"255", 0}, {"254", 254}, {"1", 1}, {"0", 1}};
    for (const auto& [text, stored] : typed) {
        SCOPED_TRACE(text);
        const auto dialog = Open();
        TypeInto(dialog->FadeSpeedEB, QString::fromLatin1(text));
        Click(dialog->OKBtn);
        EXPECT_EQ(doc.AdvancedOptions.FadeSpeed, stored);
    }
}

TEST_F(StandardOptionsTest, the_texts_and_the_start_strategy_box_are_stored) {
    const auto dialog = Open();
    TypeInto(dialog->DialNumberEB, QStringLiteral("0123 456"));
    // Five characters more than the edit takes: 45 are typed and 40 arrive in the document.
    TypeInto(dialog->InitStringEB, QString(45, QLatin1Char('A')));
    Click(dialog->StartStrategyCB);
    Click(dialog->OKBtn);
    EXPECT_EQ(doc.DialNumber.Text(), "0123 456");
    EXPECT_EQ(doc.InitString.Text(), std::string(40, 'A'));
    // The click toggles the box, so the expected byte is the opposite of the original one, written
    // as exactly 1 or 0.
    EXPECT_EQ(doc.PitDecideAtStart, original.PitDecideAtStart == 0 ? 1 : 0);
    EXPECT_FALSE(state.DocumentSaved);
}

// Changes an edit and a check box before cancelling, so that a dialog writing straight into the
// document would be caught for both kinds of widget.
TEST_F(StandardOptionsTest, cancel_writes_nothing) {
    const auto dialog = Open();
    TypeInto(dialog->RLengthEB, QStringLiteral("3"));
    Click(dialog->CheckBox[0]);
    Click(dialog->CancelBtn);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(doc, original);
    EXPECT_TRUE(state.DocumentSaved);
}

// Leaves the dialog in three ways, each time on a page other than the one it opened on. The next
// dialog, or the static page itself after the last, then shows that the page was remembered.
TEST_F(StandardOptionsTest, the_page_of_ok_cancel_and_escape_is_shown_next_time) {
    {
        const auto dialog = Open();
        EXPECT_EQ(dialog->TabbedNotebook1->currentIndex(), TOptionsDlg::DrivingPage);
        dialog->TabbedNotebook1->setCurrentIndex(TOptionsDlg::LinkPrinterFailuresPage);
        Click(dialog->OKBtn);
    }
    {
        const auto dialog = Open();
        EXPECT_EQ(dialog->TabbedNotebook1->currentIndex(), TOptionsDlg::LinkPrinterFailuresPage);
        dialog->TabbedNotebook1->setCurrentIndex(TOptionsDlg::AdvancedMusicPage);
        Click(dialog->CancelBtn);
    }
    {
        const auto dialog = Open();
        EXPECT_EQ(dialog->TabbedNotebook1->currentIndex(), TOptionsDlg::AdvancedMusicPage);
        dialog->TabbedNotebook1->setCurrentIndex(TOptionsDlg::DrivingPage);
        // The key goes to the dialog itself, where Escape means reject, so it has to remember the
        // page just as the Cancel button does.
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
    EXPECT_EQ(TOptionsDlg::LastOptionsPage, TOptionsDlg::DrivingPage);
}

}  // namespace
}  // namespace kelvo::testing
