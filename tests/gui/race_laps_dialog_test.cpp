// SPDX-License-Identifier: GPL-3.0-or-later
// The race laps dialog: the 16 lap edits, the percentage calculator and the
// range check of OK.

#include "dialogs/race_laps_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "dialog_fixture.h"
#include "document/defaults.h"
#include "scripted_interaction.h"

namespace kelvo::testing {
namespace {

using dialogs::TRaceLapsDlg;

// Checks the lap arithmetic on its own and then the dialog around it, from what the edits show
// through Calculate and Default to what OK stores. The fixture starts with the default document,
// and Edit[i] belongs to doc.RaceLaps[i]. Calculate works on the texts in the edits, first scaling
// them and then limiting them to 3 to 127, while only OK writes to the document. Tests therefore
// read results through Shown before OK and from doc after it.
class RaceLapsTest : public DialogFixture<TRaceLapsDlg> {
protected:
    RaceLapsTest() { SetDefaults(doc, state); }

    // toInt gives 0 for a text that is not a number, so tests with such a text read the single
    // edits they care about instead.
    static std::vector<int> Shown(const TRaceLapsDlg& dialog) {
        std::vector<int> laps;
        for (const QLineEdit* edit : dialog.Edit) {
            laps.push_back(edit->text().toInt());
        }
        return laps;
    }
    // The percentage stays in its box after the click, so a later calculation has to type its own
    // value.
    static void Calculate(TRaceLapsDlg& dialog, const QString& percent) {
        TypeInto(dialog.CalculateEB, percent);
        Click(dialog.CalulateBtn);
    }
};

TEST(ScaledLaps, halves_go_to_the_even_neighbour_and_the_percentage_is_a_signed_16_bit_number) {
    struct Case {
        int Percent, Laps;
        long long Scaled;
    };
    // Exact halves show the rounding: 50% of 71 is 35.5 and goes to 36, while 50% of 61 is 30.5
    // and goes to 30. The same holds below zero, where -35.5 becomes -36 and -30.5 becomes -30.
    const Case cases[] = {
        {50, 71, 36},
        {50, 61, 30},
        {50, 83, 42},
        {150, 71, 106},
        {1, 71, 1},
        {200, 64, 128},
        {-50, 71, -36},
        {-50, 61, -30},
        {65586, 71, 36},  // 65586 is 50 in
                          // 16 bits
        {65535, 100, -1},
        {32767, 127, 41614},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dialogs::ScaledLaps(c.Percent, c.Laps), c.Scaled)
            << c.Percent << "% of " << c.Laps;
    }
    // Limiting is a separate function, so ScaledLaps may return values such as 128 or -36 that no
    // race can have.
    EXPECT_EQ(dialogs::LapsInRange(128), 127);
    EXPECT_EQ(dialogs::LapsInRange(127), 127);
    EXPECT_EQ(dialogs::LapsInRange(3), 3);
    EXPECT_EQ(dialogs::LapsInRange(2), 3);
    EXPECT_EQ(dialogs::LapsInRange(-36), 3);
}

TEST_F(RaceLapsTest, shows_the_tracks_in_season_order_with_their_laps) {
    doc.RaceLaps[15] = 99;
    const auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Number of laps for 100% races"));
    // The object names count from 1 and the array from 0, so Edit1 is Edit[0] and Edit16 is
    // Edit[15].
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("Edit1")), dialog->Edit[0]);
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("Edit16"))->text(),
              QStringLiteral("99"));
    EXPECT_EQ(dialog->Edit[0]->text(), QStringLiteral("71"));
    EXPECT_EQ(dialog->Edit[0]->maxLength(), 3);
    EXPECT_EQ(dialog->CalculateEB->maxLength(), 3);
    QStringList captions;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        // A caption is tied to its edit by the buddy link, so this catches a track name placed
        // beside the wrong edit. Labels without a buddy are passed over.
        if (label->buddy() != nullptr) {
            captions << label->buddy()->objectName() + QLatin1Char('=') + label->text();
        }
    }
    for (const char* expected :
         {"Edit1=Interlagos", "Edit2=Aida", "Edit4=Monte Carlo", "Edit7=Magny-Cours",
          "Edit10=Hungaroring", "Edit11=Spa", "Edit14=Jerez", "Edit16=Adelaide"}) {
        EXPECT_TRUE(captions.contains(QString::fromLatin1(expected))) << expected;
    }
}

TEST_F(RaceLapsTest, calculate_50_after_default_halves_every_track_to_the_even_neighbour) {
    // Starts from laps that are not the defaults, so the figures below can only come out right if
    // Default has refilled the edits first.
    doc.RaceLaps.fill(100);
    const auto dialog = Open();
    Click(dialog->DefaultBtn);
    Calculate(*dialog, QStringLiteral("50"));
    EXPECT_EQ(Shown(*dialog),
              (std::vector<int>{36, 42, 30, 39, 32, 34, 36, 30, 22, 38, 22, 26, 36, 34, 26, 40}));
    Calculate(*dialog, QStringLiteral("50"));
    // The first click turned 71 into 36 and the second turns 36 into 18; a calculation from the
    // defaults would give 36 again.
    EXPECT_EQ(Shown(*dialog)[0], 18) << "Calculate starts from what the edits show";
    EXPECT_EQ(doc, original) << "Default and Calculate store nothing";
}

TEST_F(RaceLapsTest, calculate_limits_every_track_to_3_and_127) {
    const auto dialog = Open();
    Calculate(*dialog, QStringLiteral("1"));
    // The round brackets make RaceCount copies of 3; braces would make a list of two numbers. Even
    // the 71 laps of the first track scale to 1 and are raised to 3.
    EXPECT_EQ(Shown(*dialog), std::vector<int>(RaceCount, 3));
    Click(dialog->DefaultBtn);
    Calculate(*dialog, QStringLiteral("200"));
    for (std::size_t i = 0; i < RaceCount; ++i) {
        // 63 is the largest count that can be doubled within the limit, to 126; 64 would give 128
        // and is cut to 127.
        EXPECT_EQ(Shown(*dialog)[i], DefaultRaceLaps[i] > 63 ? 127 : DefaultRaceLaps[i] * 2) << i;
    }
    EXPECT_EQ(Shown(*dialog)[0], 127) << "Interlagos";
}

TEST_F(RaceLapsTest, calculate_with_an_empty_percentage_changes_nothing) {
    const auto dialog = Open();
    // A value typed by hand shows that the click neither rescales the edits nor puts the defaults
    // back.
    TypeInto(dialog->Edit[3], QStringLiteral("90"));
    TypeInto(dialog->CalculateEB, QString());
    Click(dialog->CalulateBtn);
    EXPECT_EQ(dialog->Edit[3]->text(), QStringLiteral("90"));
    EXPECT_EQ(Shown(*dialog)[0], 71);
    EXPECT_TRUE(boxes.Errors.empty());
}

TEST_F(RaceLapsTest,
       calculate_stops_at_a_text_that_is_not_a_number_with_the_edits_before_it_rescaled) {
    const auto dialog = Open();
    TypeInto(dialog->Edit[2], QStringLiteral("x"));
    // The edits are scaled one by one, 71 to 213 and 83 to 249, until the x in Edit[2] ends the
    // run. The limit comes only after all of them are scaled, so 213 and 249 stay above 127, and
    // Edit[3] keeps its 78.
    Calculate(*dialog, QStringLiteral("300"));
    EXPECT_EQ(boxes.Errors,
              std::vector<QString>{QStringLiteral("'x' is not a valid integer value")});
    EXPECT_EQ(dialog->Edit[0]->text(), QStringLiteral("213")) << "rescaled, not yet limited";
    EXPECT_EQ(dialog->Edit[1]->text(), QStringLiteral("249"));
    EXPECT_EQ(dialog->Edit[3]->text(), QStringLiteral("78"));
    TypeInto(dialog->CalculateEB, QStringLiteral("5a"));
    Click(dialog->CalulateBtn);
    // The error about x is still in the list, so only the last entry belongs to this click.
    EXPECT_EQ(boxes.Errors.back(), QStringLiteral("'5a' is not a valid integer value"));
}

TEST_F(RaceLapsTest, ok_accepts_3_and_127_and_refuses_2_and_128) {
    struct Case {
        const char* Text;
        bool Accepted;
    };
    // Takes both limits, the nearest value outside each and a negative number.
    const Case cases[] = {{"3", true}, {"127", true}, {"2", false}, {"128", false}, {"-5", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // An accepted case has stored its laps in doc, so each case starts again from the defaults
        // and an empty error list.
        SetDefaults(doc, state);
        boxes.Errors.clear();
        const auto dialog = Open();
        TypeInto(dialog->Edit[9], QString::fromLatin1(c.Text));
        Click(dialog->OKBtn);
        if (c.Accepted) {
            EXPECT_TRUE(boxes.Errors.empty());
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(doc.RaceLaps[9], std::atoi(c.Text));
            EXPECT_FALSE(state.DocumentSaved);
        } else {
            EXPECT_EQ(boxes.Errors,
                      std::vector<QString>{QStringLiteral("All values must be between 3-127")});
            EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
            EXPECT_EQ(doc, original);
            EXPECT_TRUE(state.DocumentSaved);
        }
    }
}

TEST_F(RaceLapsTest, ok_checks_the_edits_in_order_and_a_text_that_is_not_a_number_stops_it) {
    const auto dialog = Open();
    // Two edits are wrong at once. The empty one comes first, so exactly one message appears and
    // the 500 is not reported. An empty lap edit is an error here, unlike an empty percentage in
    // Calculate.
    TypeInto(dialog->Edit[1], QString());
    TypeInto(dialog->Edit[5], QStringLiteral("500"));
    Click(dialog->OKBtn);
    EXPECT_EQ(boxes.Errors,
              std::vector<QString>{QStringLiteral("'' is not a valid integer value")});
    // With the earlier edit corrected, the check gets as far as the 500 and reports the range.
    TypeInto(dialog->Edit[1], QStringLiteral("50"));
    Click(dialog->OKBtn);
    EXPECT_EQ(boxes.Errors.back(), QStringLiteral("All values must be between 3-127"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(doc, original);
}

TEST_F(RaceLapsTest, ok_without_a_change_keeps_the_document_saved_and_cancel_keeps_it_whole) {
    {
        const auto dialog = Open();
        Click(dialog->OKBtn);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(doc, original);
        EXPECT_TRUE(state.DocumentSaved);
    }
    const auto dialog = Open();
    Click(dialog->DefaultBtn);
    // Default and Calculate both change the edits before Cancel, so a value written to the
    // document too early would show up here.
    Calculate(*dialog, QStringLiteral("80"));
    Click(dialog->CancelBtn);
    EXPECT_EQ(doc, original);
    EXPECT_TRUE(state.DocumentSaved);
}

}  // namespace
}  // namespace kelvo::testing
