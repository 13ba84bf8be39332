// SPDX-License-Identifier: GPL-3.0-or-later
// The Performance Manager's list: its lines keep their text, and the
// numbers line up at their right end in the dialog's own font, measured in
// pixels.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>

#include "dialog_fixture.h"
#include "dialogs/performance_manager_dialog.h"
#include "document/performance_ranking.h"
#include "sample_document.h"

namespace kelvo::testing {
namespace {

using dialogs::LayOutRankingLine;
using dialogs::RankingLineLayout;

// RankingLine pads the number with blanks; LayOutRankingLine takes the line apart again and places
// number and name by pixel width. A blank need not be half as wide as a digit, so the padding
// alone would not line the numbers up in every font. Hence the right ends are compared in pixels,
// at several sizes.
TEST(RankingLines, numbers_of_one_to_five_digits_end_at_one_place_and_names_start_at_one) {
    for (const int pointSize : {8, 9, 11, 14}) {
        QFont font = QApplication::font();
        font.setPointSize(pointSize);
        const QFontMetrics metrics(font);
        std::vector<RankingLineLayout> layouts;
        for (const int shown : {0, 7, 42, 790, 1579, 49784}) {
            const QString line = QString::fromStdString(RankingLine(shown, "Williams"));
            layouts.push_back(LayOutRankingLine(metrics, line));
            EXPECT_EQ(layouts.back().Number, QString::number(shown));
            EXPECT_EQ(layouts.back().Name, QStringLiteral("Williams"));
        }
        const auto numberEnd = [&](const RankingLineLayout& layout) {
            return layout.NumberLeft + metrics.horizontalAdvance(layout.Number);
        };
        for (const RankingLineLayout& layout : layouts) {
            EXPECT_EQ(numberEnd(layout), numberEnd(layouts.front()))
                << layout.Number.toStdString() << " at " << pointSize << " pt";
            EXPECT_EQ(layout.NameLeft, layouts.front().NameLeft);
            EXPECT_GT(layout.NameLeft, numberEnd(layout)) << "a gap before the name";
            EXPECT_EQ(layout.Width, layout.NameLeft + metrics.horizontalAdvance(layout.Name));
        }
    }
}

// Six digits are one more than the padding provides for, so the number starts at 0 and the name
// moves right instead of being overdrawn. In the last check the first blank after 42 is the
// separator and the second belongs to the name.
TEST(RankingLines, a_number_longer_than_the_blanks_allow_pushes_its_name_on) {
    const QFontMetrics metrics(QApplication::font());
    const RankingLineLayout wide =
        LayOutRankingLine(metrics, QString::fromStdString(RankingLine(123456, "Lotus")));
    EXPECT_EQ(wide.Number, QStringLiteral("123456"));
    EXPECT_EQ(wide.NumberLeft, 0);
    EXPECT_GT(wide.NameLeft, metrics.horizontalAdvance(wide.Number));
    // A name that starts with a blank keeps it.
    EXPECT_EQ(LayOutRankingLine(metrics, QStringLiteral("   42  Pacific")).Name,
              QStringLiteral(" Pacific"));
}

class PerformanceManagerListTest : public DialogFixture<dialogs::TPerfMngDlg> {
protected:
    PerformanceManagerListTest() { FillSampleDocument(doc, state); }
};

TEST_F(PerformanceManagerListTest, the_list_keeps_its_texts_in_the_dialogs_font_and_fits_them) {
    const auto dialog = Open();
    // Lets pending layout and resize events run, so that the viewport has its width before the
    // lines are measured against it.
    QApplication::processEvents();
    EXPECT_EQ(dialog->LB->font(), dialog->font()) << "no font of its own";
    const Ranking& ranking = dialog->Selected();
    ASSERT_EQ(dialog->LB->count(), static_cast<int>(ranking.Entries().size()));
    for (int row = 0; row < dialog->LB->count(); ++row) {
        const auto p = static_cast<std::size_t>(row);
        // The dialog opens on a team ranking, so Slot is an index into TeamNames here; in a driver
        // ranking it would stand for a driver.
        EXPECT_EQ(dialog->LB->item(row)->text().toStdString(),
                  RankingLine(ranking.Shown(p), doc.TeamNames[ranking.Entries()[p].Slot].Text()));
        const RankingLineLayout layout =
            LayOutRankingLine(dialog->LB->fontMetrics(), dialog->LB->item(row)->text());
        EXPECT_LE(layout.Width, dialog->LB->viewport()->width()) << row;
    }
    EXPECT_GE(dialog->LB->sizeHintForColumn(0),
              LayOutRankingLine(dialog->LB->fontMetrics(), dialog->LB->item(0)->text()).Width)
        << "the list measures its lines as it draws them";
}

}  // namespace
}  // namespace kelvo::testing
