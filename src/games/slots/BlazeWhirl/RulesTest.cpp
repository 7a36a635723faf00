#include "games/slots/BlazeWhirl/Rules.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace gh::blaze_whirl {
namespace {

constexpr double kUnit = 2;  // the bet of a line

Outcome Judge(const Board& board, int mode = kNoMode) {
    return CalAllBingoLines(board, {8 * kUnit, 8, kUnit}, mode);
}

// The pay of the middle row alone, the other cells being of no use to any line or count.
double MiddleRow(int a, int b, int c) {
    const Board board = BoardFromRows({{Plum, Bar, Orange}, {a, b, c}, {Bell, Watermelon, Diamond}});
    const Outcome outcome = Judge(board);
    double pay = 0;
    for (const Win& win : outcome.wins) {
        pay += win.line == 1 ? win.amount / kUnit : 0;
    }
    return pay;
}

TEST(BlazeWhirlRules, PaysALineAsItsLeadAndWildsSay) {
    struct Case {
        std::array<int, 3> line;
        double pay;
    };
    const Case cases[] = {
        {{Cherry, Bell, Bell}, 1},     {{Cherry, Cherry, Bell}, 1},   {{Cherry, Wild, Bell}, 1},
        {{Wild, Wild, Wild}, 8},       {{Wild, Red7, Red7}, 200},     {{Red7, Blue7, Red7}, 100},
        {{Wild, Red7, Blue7}, 100},    {{Bell, Wild, Bell}, 30},      {{Wild, Plum, Orange}, 1},
        {{Wild, Wild, Bell}, 30},      {{Blue7, Blue7, Blue7}, 1000}, {{Bar, Bar, Wild}, 80},
        {{Bell, Bell, Plum}, 0},       {{Wild, Bell, Bell}, 30},      {{Cherry, Wild, Cherry}, 8},
        {{BlazeWhirl, Wild, Wild}, 0}, {{Red7, Wild, Bell}, 0},       {{Orange, Orange, Orange}, 12},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(MiddleRow(each.line[0], each.line[1], each.line[2]), each.pay)
            << each.line[0] << " " << each.line[1] << " " << each.line[2];
    }
}

TEST(BlazeWhirlRules, AShortCherryLineLightsOnlyItsFirstCell) {
    const Outcome outcome = Judge(BoardFromRows({{Plum, Bar, Orange}, {Cherry, Cherry, Bell}, {Bell, Plum, Bar}}));
    ASSERT_EQ(outcome.wins.size(), 1u);
    EXPECT_EQ(outcome.wins[0].cells, Cells{1});
    EXPECT_EQ(outcome.wins[0].pay, 1);
}

TEST(BlazeWhirlRules, ALineOfMixedSevensKeepsItsLeadingMatch) {
    // The middle row holds cells 1, 4 and 7; the line pays the any-7 rate and lights only its leading match.
    struct Case {
        std::array<int, 3> line;
        int symbol;
        Cells cells;
    };
    const Case cases[] = {
        {{Red7, Blue7, Red7}, Red7, {1}},
        {{Red7, Red7, Blue7}, Red7, {1, 4}},
        {{Blue7, Wild, Red7}, Blue7, {1}},
        {{Wild, Red7, Blue7}, 0, {1}},
    };
    for (const Case& each : cases) {
        const Board board = BoardFromRows(
            {{Plum, Bar, Orange}, {each.line[0], each.line[1], each.line[2]}, {Bell, Watermelon, Diamond}});
        const Outcome outcome = Judge(board);
        const auto line = std::ranges::find(outcome.wins, 1, &Win::line);
        ASSERT_NE(line, outcome.wins.end()) << each.line[0] << " " << each.line[1] << " " << each.line[2];
        EXPECT_EQ(line->pay, 100);
        EXPECT_EQ(line->symbol, each.symbol);
        EXPECT_EQ(line->cells, each.cells);
    }
}

TEST(BlazeWhirlRules, NineWildsPayEveryLineAsCherriesAndAllSevens) {
    const Outcome outcome = Judge(Board(9, Wild));
    // Eight cherry lines; each symbol counts nine, beyond the counts; all nine any 7.
    EXPECT_EQ(outcome.Total(), (8 * 8 + 4000) * kUnit);
    EXPECT_EQ(AllOneSeven(Board(9, Wild)), Red7);
    EXPECT_EQ(SpecialAward(outcome)->symbol, Any7xAll);
}

TEST(BlazeWhirlRules, WholeGridAwards) {
    struct Case {
        const char* what;
        Board board;
        double pay;
    };
    const Case cases[] = {
        {"nine Red7: eight red lines and all sevens", Board(9, Red7), 8 * 200 + 4000},
        {"eight 7s and a Bell: the two diagonals and the middle column fail",
         BoardFromRows({{Red7, Blue7, Red7}, {Red7, Bell, Blue7}, {Blue7, Red7, Red7}}),
         // Lines: middle row R B ~ Bell breaks it; top row R,B,R any-7 100; bottom B,R,R 100; diagonals pass the
         // Bell; columns: left R,R,B 100; right R,B,R 100; middle B,Bell,R no.
         4 * 100 + 2000},
        {"nine different, the cherry where no line starts",
         BoardFromRows({{Orange, Plum, Watermelon}, {Bell, Cherry, Diamond}, {Bar, Red7, Blue7}}), 80},
        {"nine Bell: eight lines and nine alike", Board(9, Bell), 8 * 30 + 1500},
        {"two symbols besides the wilds are not nine alike",
         BoardFromRows({{Bell, Bell, Wild}, {Wild, Plum, Plum}, {Plum, Plum, Plum}}),
         // Count: Bell 2 + 2 wilds = 4 -> 18; Plum 5 + 2 = 7 -> 200. Lines: top Bell,Bell,Wild 30; middle
         // Wild,Plum,Plum 16; bottom 16; left column Bell,Wild,Plum no; middle Bell,Plum,Plum no; right Wild,Plum,Plum
         // 16; diagonal Bell,Plum,Plum no; the other Plum,Plum,Wild 16.
         18 + 200 + 30 + 16 * 4},
        {"three cherries anywhere pay nothing",
         BoardFromRows({{Bell, Plum, Bar}, {Orange, Diamond, Cherry}, {Watermelon, Cherry, Cherry}}), 0},
        {"cherries on a diagonal: a line of three, and two lines that start with one",
         BoardFromRows({{Cherry, Bell, Plum}, {Bar, Cherry, Orange}, {Diamond, Watermelon, Cherry}}), 8 + 1 + 1},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(Judge(each.board).Total(), each.pay * kUnit) << each.what;
    }
}

// The grid after a Feature re-spin brings the title of all 7s and of all of a kind, but not of nine different.
TEST(BlazeWhirlRules, TheRespinsGridTitlesAllSevensAndAllOfAKindOnly) {
    EXPECT_TRUE(RespinTitleAward(Judge(Board(9, Red7))));
    EXPECT_TRUE(RespinTitleAward(Judge(Board(9, Bell))));
    EXPECT_TRUE(
        RespinTitleAward(Judge(BoardFromRows({{Red7, Blue7, Red7}, {Blue7, Red7, Blue7}, {Red7, Red7, Blue7}}))));
    const Outcome different =
        Judge(BoardFromRows({{Orange, Plum, Watermelon}, {Bell, Cherry, Diamond}, {Bar, Red7, Blue7}}));
    EXPECT_TRUE(SpecialAward(different)) << "the first grid's title";
    EXPECT_FALSE(RespinTitleAward(different));
}

TEST(BlazeWhirlRules, CountsOfASymbolAnywhereWithWilds) {
    // Five Watermelon, one wild: six -> 120. The wild also makes three of Bell with two Bells: 2.
    const Board board =
        BoardFromRows({{Watermelon, Bell, Watermelon}, {Plum, Watermelon, Wild}, {Watermelon, Bell, Watermelon}});
    const Outcome outcome = Judge(board);
    double counts = 0;
    for (const Win& win : outcome.wins) {
        counts += win.line == 0 ? win.pay : 0;
    }
    EXPECT_EQ(counts, 120 + 2);
}

TEST(BlazeWhirlRules, TheArtHoldsThreeCountAwardsTheThirdTakingTheLastOne) {
    struct Case {
        const char* what;
        Board board;
        std::vector<int> prizes;
    };
    const Case cases[] = {
        // Two wilds: Cherry 4 pays 4; Orange and Plum 3 pay nothing; Bell, Diamond and Bar 3 pay 2, 3 and 4.
        {"four paying counts",
         BoardFromRows({{Wild, Cherry, Bell}, {Cherry, Wild, Diamond}, {Bar, Plum, Orange}}),
         {Cherry, Bell, Bar}},
        // Five Watermelon and a wild: six; three Bell with the wild.
        {"two paying counts",
         BoardFromRows({{Watermelon, Bell, Watermelon}, {Plum, Watermelon, Wild}, {Watermelon, Bell, Watermelon}}),
         {Watermelon, Bell}},
        {"three cherries pay nothing and take no place",
         BoardFromRows({{Bell, Plum, Bar}, {Orange, Diamond, Cherry}, {Watermelon, Cherry, Cherry}}),
         {}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(PrizeSymbols(Judge(each.board)), each.prizes) << each.what;
    }
}

TEST(BlazeWhirlRules, OddsRoundsMultiplyEveryWin) {
    const Board board = Board(9, Bell);
    EXPECT_EQ(Judge(board, kDouble).Total(), 2 * Judge(board).Total());
    EXPECT_EQ(Judge(board, kTriple).Total(), 3 * Judge(board).Total());
    EXPECT_EQ(Judge(board, kOneRay).Total(), Judge(board).Total());
}

TEST(BlazeWhirlRules, FeatureCellsAndTheirPatterns) {
    const Board two = BoardFromRows({{Feature, Bell, Plum}, {Bar, Cherry, Orange}, {Diamond, Watermelon, Feature}});
    EXPECT_EQ(FeatureCells(two), std::pair(std::optional(0), std::optional(8)));
    EXPECT_EQ(RespinCells(two), (Cells{0, 1, 3, 4, 5, 7, 8}));
    const Board one = BoardFromRows({{Plum, Feature, Plum}, {Bar, Cherry, Orange}, {Diamond, Watermelon, Bell}});
    EXPECT_EQ(RespinCells(one), (Cells{0, 3, 4, 6}));
    // The centre has no pattern.
    EXPECT_TRUE(FeaturePattern(kCentre).empty());
    EXPECT_TRUE(OpensFreeGame(BoardFromRows({{Plum, Bar, Orange}, {Bell, BlazeWhirl, Bell}, {Plum, Bar, Orange}})));
}

}  // namespace
}  // namespace gh::blaze_whirl
