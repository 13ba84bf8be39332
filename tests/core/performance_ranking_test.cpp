// SPDX-License-Identifier: GPL-3.0-or-later
// The performance manager's rankings: order, spread, raise and lower, move,
// write back, and the list lines.

#include "document/performance_ranking.h"

#include <gtest/gtest.h>

#include "document/defaults.h"

namespace kelvo {
namespace {

// Checks that a Ranking puts one settings field in order from highest to lowest, edits it as a
// list and writes it back. The fixture fills a document with the defaults, and its tests build
// rankings from that document. Spread, Raise and Lower set values, Move changes places, and
// WriteTo carries the outcome into a document. Two helpers read a ranking back, one for which slot
// stands at each place and one for the values shown there. The text of a list line is checked
// apart, without a document.
class RankingTest : public ::testing::Test {
protected:
    // Googletest constructs a new fixture for each test, so values that one test writes into doc
    // do not reach the next.
    RankingTest() { SetDefaults(doc, state); }

    static std::vector<std::size_t> Slots(const Ranking& ranking) {
        std::vector<std::size_t> slots;
        for (const RankingEntry& entry : ranking.Entries()) {
            slots.push_back(entry.Slot);
        }
        return slots;
    }
    // Goes through Shown and not the entry's Stored, because team power is converted before it is
    // stored.
    static std::vector<int> Values(const Ranking& ranking) {
        std::vector<int> values;
        for (std::size_t p = 0; p < ranking.Entries().size(); ++p) {
            values.push_back(ranking.Shown(p));
        }
        return values;
    }

    SettingsDocument doc;
    WorkingState state;
};

TEST_F(RankingTest, a_new_documents_race_power_ranks_team_11_first_and_equal_values_in_team_order) {
    // Equal values must come out by slot: the four teams at 695 are slots 4, 7, 8 and 12, in that
    // order.
    const Ranking ranking(doc, RankedQuantity::TeamRacePower);
    // Teams 11; 1, 10; 3; 4, 6, 12; 7; 2; 5, 8, 9, 13; 14 (slots are team - 1).
    EXPECT_EQ(Slots(ranking),
              (std::vector<std::size_t>{10, 0, 9, 2, 3, 5, 11, 6, 1, 4, 7, 8, 12, 13}));
    EXPECT_EQ(Values(ranking), (std::vector<int>{800, 780, 780, 750, 720, 720, 720, 710, 700, 695,
                                                 695, 695, 695, 670}));
    EXPECT_TRUE(ranking.OfTeams());
    EXPECT_EQ(ranking.Maximum(), 1579);
}

TEST_F(RankingTest, each_quantity_ranks_its_own_field_with_its_maximum) {
    struct Case {
        RankedQuantity Quantity;
        std::size_t Count;
        int Maximum;
    };
    // The order of the rows matters: firsts below is read with the same index. The loop runs to
    // RankedQuantityCount, so a new quantity needs a row in both arrays.
    const Case cases[] = {
        {RankedQuantity::TeamRacePower, 14, 1579},    {RankedQuantity::DriverRaceGrip, 28, 49784},
        {RankedQuantity::TeamQualPower, 14, 1579},    {RankedQuantity::DriverQualGrip, 28, 49784},
        {RankedQuantity::TeamFailureRate, 14, 65535}, {RankedQuantity::DriverRandomGrip, 28, 65535},
    };
    // Distinct values per field, so that a ranking of the wrong field shows.
    for (std::size_t t = 0; t < TeamCount; ++t) {
        // The two powers go in through StoredTeamPower because the ranking shows them converted
        // back; the failure rate and the grips are stored as the number shown.
        doc.TeamRacePower[t] = StoredTeamPower(100 + static_cast<int>(t));
        doc.TeamQualPower[t] = StoredTeamPower(200 + static_cast<int>(t));
        doc.TeamFailureRate[t] = static_cast<std::uint16_t>(300 + t);
    }
    for (std::size_t d = 0; d < DriverCount; ++d) {
        doc.DriverRaceGrip[d] = static_cast<std::uint16_t>(400 + d);
        doc.DriverQualGrip[d] = static_cast<std::uint16_t>(500 + d);
        doc.DriverRandomGrip[d] = static_cast<std::uint16_t>(600 + d);
    }
    // Values rise with the slot, so the last slot ranks first: 100 + 13 = 113 for race power, 400
    // + 27 = 427 for race grip. The bases lie 100 apart, so no two fields overlap.
    const int firsts[] = {113, 427, 213, 527, 313, 627};
    for (std::size_t i = 0; i < RankedQuantityCount; ++i) {
        const Ranking ranking(doc, cases[i].Quantity);
        EXPECT_EQ(ranking.Entries().size(), cases[i].Count) << i;
        EXPECT_EQ(ranking.Maximum(), cases[i].Maximum) << i;
        EXPECT_EQ(ranking.Shown(0), firsts[i]) << i;
    }
}

TEST_F(RankingTest, spread_gives_values_by_position_and_refuses_an_end_outside_the_range) {
    Ranking power(doc, RankedQuantity::TeamRacePower);
    const std::vector<std::size_t> order = Slots(power);
    ASSERT_TRUE(power.Spread(800, 10));
    std::vector<int> expected;
    for (int p = 0; p < 14; ++p) {
        expected.push_back(800 - 10 * p);
    }
    EXPECT_EQ(Values(power), expected);
    EXPECT_EQ(Slots(power), order) << "the entries keep their places";
    // Spread takes the value as shown, while the entry keeps its stored form.
    EXPECT_EQ(power.Entries()[0].Stored, StoredTeamPower(800));

    // Compared after all three refusals below, so a refused Spread may not leave some entries
    // changed.
    const Ranking before = power;
    EXPECT_FALSE(power.Spread(100, 10)) << "the last would be -30";
    EXPECT_FALSE(power.Spread(1580, 0));
    // The last place would be in range, -1 + 13 = 12, but the first is below zero, so both ends
    // have to be tested.
    EXPECT_FALSE(power.Spread(-1, -1));
    EXPECT_EQ(power.Entries(), before.Entries());
    EXPECT_TRUE(power.Spread(0, -100)) << "a negative difference rises down the list";
    EXPECT_EQ(power.Shown(13), 1300);
    EXPECT_TRUE(power.Spread(5, 0));
    EXPECT_EQ(Values(power), std::vector<int>(14, 5));

    Ranking grip(doc, RankedQuantity::DriverQualGrip);
    EXPECT_TRUE(grip.Spread(49784, 1000));
    EXPECT_EQ(grip.Shown(27), 22784);
    EXPECT_FALSE(grip.Spread(49784, 2000)) << "-4216 at the last of 28";
    EXPECT_FALSE(grip.Spread(0, 2147483647)) << "exact arithmetic, no wrap-around";
}

TEST_F(RankingTest, raise_and_lower_clamp_and_a_negative_amount_goes_the_other_way) {
    Ranking power(doc, RankedQuantity::TeamRacePower);
    // The places run from 1500 down to 200. Raising by 100 then passes the maximum at the top
    // only: 1600 becomes 1579.
    ASSERT_TRUE(power.Spread(1500, 100));
    power.Raise(100);
    EXPECT_EQ(power.Shown(0), 1579);
    EXPECT_EQ(power.Shown(1), 1500);
    EXPECT_EQ(power.Shown(13), 300);
    // The part cut off by the clamp is lost: the top falls from 1579 to 1179, not from 1600 to
    // 1200. At the bottom 300 - 400 stops at 0.
    power.Raise(-400);
    EXPECT_EQ(power.Shown(0), 1179);
    EXPECT_EQ(power.Shown(13), 0);

    Ranking failures(doc, RankedQuantity::TeamFailureRate);
    ASSERT_TRUE(failures.Spread(512, 0));
    failures.Lower(1000);
    EXPECT_EQ(Values(failures), std::vector<int>(14, 0));
    failures.Lower(-70000);
    EXPECT_EQ(Values(failures), std::vector<int>(14, 65535));
}

TEST_F(RankingTest, move_carries_the_entry_with_its_value) {
    Ranking ranking(doc, RankedQuantity::TeamRacePower);
    const std::vector<RankingEntry> before = ranking.Entries();
    // Entries 0 to 3 each slip down one place to make room, so places 1 to 4 hold them in their
    // old order.
    ranking.Move(4, 0);
    EXPECT_EQ(ranking.Entries()[0], before[4]);
    EXPECT_EQ(
        std::vector<RankingEntry>(ranking.Entries().begin() + 1, ranking.Entries().begin() + 5),
        std::vector<RankingEntry>(before.begin(), before.begin() + 4));
    ranking.Move(0, 4);
    EXPECT_EQ(ranking.Entries(), before);
    ranking.Move(3, 99);
    EXPECT_EQ(ranking.Entries(), before) << "a place outside the ranking moves nothing";
}

TEST_F(RankingTest, write_back_stores_each_value_for_its_team_and_says_whether_anything_changed) {
    Ranking ranking(doc, RankedQuantity::TeamQualPower);
    SettingsDocument copy = doc;
    EXPECT_FALSE(ranking.WriteTo(copy));
    EXPECT_EQ(copy, doc);
    // The move comes before the spread because Spread gives values by place: slot 13 takes 1000 at
    // the top, and the entry after it 999.
    ranking.Move(13, 0);
    ASSERT_TRUE(ranking.Spread(1000, 1));
    EXPECT_TRUE(ranking.WriteTo(copy));
    EXPECT_EQ(ShownTeamPower(copy.TeamQualPower[13]), 1000) << "team 14 was moved to the top";
    EXPECT_EQ(copy.TeamRacePower, doc.TeamRacePower) << "only the ranking's own field";
}

// Two blanks stand in for each digit short of five: 800 gets four, 12 gets six and 49784 none. One
// more blank parts the number from the name, even an empty one.
TEST(RankingLine, blanks_line_the_numbers_up_at_their_right_end) {
    EXPECT_EQ(RankingLine(800, "Ferrari"), "    800 Ferrari");
    EXPECT_EQ(RankingLine(0, "X"), "        0 X");
    EXPECT_EQ(RankingLine(12, "X"), "      12 X");
    EXPECT_EQ(RankingLine(1579, ""), "  1579 ");
    EXPECT_EQ(RankingLine(49784, "Ayrton Senna"), "49784 Ayrton Senna");
}

}  // namespace
}  // namespace kelvo
