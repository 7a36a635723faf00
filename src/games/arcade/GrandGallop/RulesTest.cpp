/*
 * Pins down which pairs win a race, how odds steps turn into multipliers, and how a stored history
 * row becomes lit lines, wins and marks. The rules are called directly first; the two record tests
 * then go through ReadRecord, whose lines stand in another order than the enum.
 */
#include "games/arcade/GrandGallop/Rules.h"

#include <gmock/gmock.h>

#include "games/arcade/GrandGallop/History.h"

namespace gh::grand_gallop {
namespace {

using testing::ElementsAre;

TEST(GrandGallopRules, APairWinsWithBothHorsesFirstOrOneFirstAndOneSecond) {
    struct Case {
        std::vector<int> first, second, pairs;
    };
    // The pairs are compared as lists, so their order counts too: they come in enum order, as 2-5,
    // 2-4, 4-5. With no horse first, or one horse in both places, no pair wins.
    const Case kCases[] = {
        {{3}, {1}, {GGR_1_3}},
        {{2, 4}, {}, {GGR_2_4}},
        {{1}, {5, 6}, {GGR_1_6, GGR_1_5}},
        {{5, 2}, {4}, {GGR_2_5, GGR_2_4, GGR_4_5}},
        {{6}, {6}, {}},
        {{}, {1, 2}, {}},
    };
    for (const Case& test : kCases) {
        EXPECT_EQ(WinningPairs(test.first, test.second), test.pairs) << testing::PrintToString(test.first);
    }
    EXPECT_EQ(PairOf(6, 1), GGR_1_6);
    EXPECT_EQ(PairOf(3, 3), std::nullopt);
    EXPECT_EQ(PairOf(0, 7), std::nullopt);
    // Steps 0 to 14 are on the ladder; 15 and -2 are off it and come back unchanged.
    EXPECT_THAT((std::vector{Multiplier(0), Multiplier(13), Multiplier(14), Multiplier(15), Multiplier(-2)}),
                ElementsAre(3, 500, 1000, 15, -2));
}

// The record lists the pairs 1-2 ... 5-6 with their odds steps and stakes, and pays the jackpot multiple over.
TEST(GrandGallopRules, ARecordLightsTheWinningPairsAndWorksOutTheirWins) {
    HistoryRow row{.totalBet = 30, .totalWin = 3000, .result = "5,2;4;2"};
    row.odds = "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14";
    row.bet = "0,0,0,0,0,0,10,0,0,0,0,0,0,0,20";
    const HistoryRound round = ReadRecord(row);
    ASSERT_EQ(round.steps.size(), 1u);
    const std::vector<HistoryLine>& lines = round.steps[0].lines;
    ASSERT_EQ(lines.size(), 15u);
    std::vector<int> lit;
    for (int line = 0; line < 15; ++line) {
        if (lines[line].lit) lit.push_back(line);
    }
    EXPECT_THAT(lit, ElementsAre(6, 7, 12)) << "2-4, 2-5 and 4-5";
    EXPECT_EQ(lines[6].odds, "30");
    // The stake of 10 on step 6, which pays 30, doubled by the trailing 2 of the result: 600.
    EXPECT_EQ(lines[6].win, 10 * 30 * 2);
    EXPECT_EQ(lines[14].win, std::nullopt) << "5-6 lost";
    EXPECT_EQ(round.marks.size(), 2u) << "the dead heat and the jackpot multiple";
    EXPECT_EQ(round.marks[0], Tr("gallop.dead_heat", "2,5-4"));
}

TEST(GrandGallopRules, ARecordMarksATieForSecondPlaceToo) {
    HistoryRow row{.result = "1;5,6;0"};
    row.odds = "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14";
    row.bet = "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1";
    const HistoryRound round = ReadRecord(row);
    std::vector<int> lit;
    for (int line = 0; line < 15; ++line) {
        if (round.steps[0].lines[line].lit) lit.push_back(line);
    }
    EXPECT_THAT(lit, ElementsAre(3, 4)) << "1-5 and 1-6, not 5-6";
    // A jackpot multiple of 0 adds no mark, so the tie's stands alone.
    ASSERT_EQ(round.marks.size(), 1u);
    EXPECT_EQ(round.marks[0], Tr("gallop.dead_heat", "1-5,6"));
}

}  // namespace
}  // namespace gh::grand_gallop
