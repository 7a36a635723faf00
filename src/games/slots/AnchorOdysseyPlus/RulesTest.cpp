// Boards worked by hand from AnchorOdysseyPlus's pay table and watch rules: lines from the left, watch values, the
// columns' pays, where watches show up before they fall, and how the grid grows.
#include "games/slots/AnchorOdysseyPlus/Rules.h"

#include <gtest/gtest.h>

namespace gh::anchor_odyssey_plus {
namespace {

constexpr int W = Wild;
constexpr int T = Watch;

// A bet unit of 2 on line 1 alone, the middle row; the other rows hold nothing that pays on it.
double OnLineOne(std::initializer_list<int> middle, int lines = 1) {
    const Board board =
        BoardFromRows({{Heart, Diamond, Heart, Diamond, Heart}, middle, {Diamond, Heart, Diamond, Heart, Diamond}});
    double total = 0;
    for (const Win& win : LineWinsOf(board, {.totalBet = 2.0 * lines, .lines = lines, .betUnit = 2})) {
        total += win.amount;
    }
    return total;
}

TEST(AnchorOdysseyPlusRules, LinesPayTheUnitTimesTheTableFromTheLeft) {
    struct Case {
        std::initializer_list<int> middle;
        double total;
        const char* why;
    };
    const Case cases[] = {
        {{Badge, W, Badge, Badge, Club}, 2 * 1000, "four badges with a wild: key 14"},
        {{W, W, Heart, Spade, Club}, 2 * 5, "two wilds and a heart are three hearts"},
        {{Badge, Badge, Captain, Badge, Badge}, 0, "a run of two pays nothing"},
        {{T, Badge, Badge, Badge, Badge}, 0, "a run that starts with a watch pays nothing"},
        {{Badge, Badge, T, Badge, Badge}, 0, "a watch ends the run"},
        {{W, W, W, W, W}, 0, "five wilds: the table has no key for them"},
        {{Captain, Captain, Captain, Captain, Captain}, 2 * 1000, "five captains"},
        {{0, Badge, Badge, Badge, Club}, 2 * 100, "an empty first cell is passed over: three badges"},
        {{W, 0, Heart, Heart, Club}, 2 * 5, "an empty cell after a wild is passed over too: three hearts"},
        {{Badge, 0, Badge, Badge, Badge}, 0, "once the symbol is fixed an empty cell ends the run"},
        {{0, 0, 0, Badge, Badge}, 0, "the empty cells are not counted: a run of two"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(OnLineOne(each.middle), each.total) << each.why;
    }
}

TEST(AnchorOdysseyPlusRules, OnlyThePlayedLinesAreScored) {
    // Top row Club x5 is line 2; with one line played only the middle row counts.
    const Board board = BoardFromRows(
        {{Club, Club, Club, Club, Club}, {Spade, Heart, Diamond, Beer, Hook}, {Hook, Beer, Spade, Heart, Diamond}});
    EXPECT_TRUE(LineWinsOf(board, {.totalBet = 2, .lines = 1, .betUnit = 2}).empty());
    const std::vector<Win> two = LineWinsOf(board, {.totalBet = 4, .lines = 2, .betUnit = 2});
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two.front().line, 2);
    EXPECT_EQ(two.front().amount, 2 * 100);
}

TEST(AnchorOdysseyPlusRules, AWatchShowsItsUnitsOrTheCodeOfItsOdds) {
    const WatchStake stake{.betUnit = 2, .lines = 25, .totalBet = 50};
    const WatchOdds won{.odds = {20, 50, 100, 500, 30, 60, 120, 600}};
    const WatchOdds bought{.odds = won.odds, .bought = true};
    EXPECT_EQ(WatchValue(kCreditWatch, 5, stake, won), 2) << "2.5 rounds to the even 2";
    EXPECT_EQ(WatchValue(kCreditWatch, 7, stake, won), 4) << "3.5 rounds to the even 4";
    EXPECT_EQ(WatchValue(2, 20 * 50, stake, won), kMini);
    EXPECT_EQ(WatchValue(3, 500 * 50, stake, won), kGrand) << "the kind doesn't choose the code; the odds do";
    EXPECT_EQ(WatchValue(2, 100 * 50, stake, won), kMinor) << "odds 2 is the third code";
    EXPECT_EQ(WatchValue(2, 20 * 50, stake, bought), 0) << "a bought game matches odds 4 to 7 only";
    EXPECT_EQ(WatchValue(2, 30 * 50, stake, bought), kMini);
    EXPECT_EQ(WatchValue(2, 7 * 50, stake, won), 0) << "no odds match: a placeholder";
    EXPECT_EQ(WatchValue(6, 20 * 50, stake, won), 0) << "an unknown kind";
    EXPECT_EQ(WatchValue(2, 20 * 50, stake, {.odds = {20}}), kMini) << "a short list matches what it has";
    EXPECT_EQ(WatchValue(3, 50 * 50, stake, {.odds = {20}}), 0) << "and nothing it lacks";
}

// A special watch whose odds match none of the jackpots is written 0 like a credit, not left blank.
TEST(AnchorOdysseyPlusRules, OnTheReelsAWatchWritesOnlyTheSevenCreditsAndTheJackpots) {
    for (const int value : std::initializer_list<int>{5, 10, 20, 50, 100, 250, 500, kMini, kMajor, kMinor, kGrand}) {
        EXPECT_TRUE(WrittenOnReels(value)) << value;
    }
    for (const int value : std::initializer_list<int>{0, 1, 4, 15, 25, 1000, kNoWatch, -6}) {
        EXPECT_FALSE(WrittenOnReels(value)) << value;
    }
}

TEST(AnchorOdysseyPlusRules, AWatchsFaceWritesItsNumberZeroIncludedOrItsJackpot) {
    const WatchStake stake{.betUnit = 2, .lines = 25, .totalBet = 50};
    const WatchOdds won{.odds = {20, 50, 100, 500, 30, 60, 120, 600}};
    EXPECT_EQ(WatchFace(WatchValue(2, 7 * 50, stake, won)), "0");
    EXPECT_EQ(WatchFace(WatchValue(kCreditWatch, 0.8, stake, won)), "0") << "0.4 units round to 0";
    EXPECT_EQ(WatchFace(WatchValue(kCreditWatch, 7, stake, won)), "4");
    EXPECT_EQ(WatchFace(kMini), "MINI");
    EXPECT_EQ(WatchFace(kMajor), "MAJOR");
    EXPECT_EQ(WatchFace(kMinor), "MINOR");
    EXPECT_EQ(WatchFace(kGrand), "GRAND");
    EXPECT_EQ(WatchFace(kNoWatch), "") << "an empty row";
}

TEST(AnchorOdysseyPlusRules, AColumnPaysItsUnitsAndItsJackpotsTimesTheTotalBet) {
    const WatchStake stake{.betUnit = 2, .lines = 25, .totalBet = 50};
    const WatchOdds odds{.odds = {20, 50, 100, 500, 30, 60, 120, 600}};
    const WatchLists lists{.perRound = {2}, .cells = {0, 5}, .scores = {6, 20 * 50}, .kinds = {1, 2}, .spinsLeft = {3}};
    const auto pays = ColumnPays(PlanWatchGame(lists, stake, odds, [](int) { return 0; }), stake, odds);
    EXPECT_EQ(pays[0], 3 * 2 + 20 * 50);
    EXPECT_EQ(pays[1], 0);
    EXPECT_EQ(ValuePays(kNoWatch, stake, odds), 0);
    EXPECT_EQ(ValuePays(0, stake, odds), 0);
    EXPECT_EQ(ValuePays(kGrand, stake, {.odds = odds.odds, .bought = true}), 600 * 50);
}

// A whole grid of six rows, at 0.01 a unit on 25 lines (total bet 0.25), odds mini 10, major 100, minor 25, grand 1000.
// Worked by hand: a number pays that many units, a jackpot its odds times the total bet.
//   column 0: 100 + 50 + MAJOR + 50 + 5 + 10 = 2.15 + 25       = 27.15
//   column 1: 100 + 10 + 50 + 10 + 10 + 10   = 1.90
//   column 2: 20 + 10 + 20 + 20 + 20 + 500   = 5.90
//   column 3: 500 + 50 + 10 + 100 + 10 + 10  = 6.80
//   column 4: GRAND + 10 + 10 + 50 + 5 + GRAND = 0.75 + 2 x 250 = 500.75
// 542.50 in all, which is also what the server's scores add up to.
TEST(AnchorOdysseyPlusRules, AFullGridPaysItsColumnsWhatTheServersScoresAddUpTo) {
    const WatchStake stake{.betUnit = 0.01, .lines = 25, .totalBet = 0.25};
    const WatchOdds odds{.odds = {10, 100, 25, 1000, 15, 150, 40, 1500}};
    constexpr int kMajorAt = 100;
    constexpr int kGrandAt = 1000;
    // Bet units from the bottom row up, left to right; the jackpots by their odds, negated.
    const int rows[kMostRows][kColumns] = {
        {100, 100, 20, 500, -kGrandAt}, {50, 10, 10, 50, 10}, {-kMajorAt, 50, 20, 10, 10},
        {50, 10, 20, 100, 50},          {5, 10, 20, 10, 5},   {10, 10, 500, 10, -kGrandAt},
    };
    WatchLists lists{.perRound = {kFreeCells}, .spinsLeft = {3}};
    for (int row = 0; row < kMostRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int units = rows[row][column];
            lists.cells.push_back(row * kColumns + column);
            lists.kinds.push_back(units > 0 ? kCreditWatch : 2);
            lists.scores.push_back(units > 0 ? units * 0.01 : -units * 0.01 * 25);
        }
    }
    const auto pays = ColumnPays(PlanWatchGame(lists, stake, odds, [](int) { return 0; }), stake, odds);
    const double worked[kColumns] = {27.15, 1.90, 5.90, 6.80, 500.75};
    double total = 0;
    for (int column = 0; column < kColumns; ++column) {
        EXPECT_NEAR(pays[column], worked[column], 1e-9) << "column " << column;
        total += pays[column];
    }
    EXPECT_NEAR(total, 542.50, 1e-9);
    EXPECT_NEAR(WatchGameWin(lists), 542.50, 1e-9);
}

TEST(AnchorOdysseyPlusRules, TheMainBoardsCellsLieOnTheGridsBottomRows) {
    EXPECT_EQ(FreeCellOf(0), 10) << "reel 0's top cell is on row 2";
    EXPECT_EQ(FreeCellOf(2), 0) << "reel 0's bottom cell is the grid's first";
    EXPECT_EQ(FreeCellOf(7), 7) << "reel 2's middle";
    EXPECT_EQ(FreeCellOf(14), 4);
}

TEST(AnchorOdysseyPlusRules, WatchesShowUpAtMostTwoRowsHigherAndNeverAboveTheTop) {
    const auto fixed = [](int r) { return [r](int) { return r; }; };
    // Three full rows; a lone watch on row 4 (one above them) rises one row or none.
    EXPECT_EQ(ShownCells({21}, 3, fixed(1)), std::vector<int>{26});
    EXPECT_EQ(ShownCells({21}, 3, fixed(0)), std::vector<int>{21});
    // On the full rows: one or two rows higher.
    EXPECT_EQ(ShownCells({2}, 0, fixed(1)), std::vector<int>{7});
    EXPECT_EQ(ShownCells({2}, 0, fixed(2)), std::vector<int>{12});
    EXPECT_EQ(ShownCells({22}, 4, fixed(2)), std::vector<int>{27}) << "two rows would pass the top: one";
    EXPECT_EQ(ShownCells({25}, 5, fixed(2)), std::vector<int>{25}) << "the top row never drops";
    // Two in a column whose last-listed watch sits on the full rows: both one higher, or only the upper one.
    EXPECT_EQ(ShownCells({6, 1}, 0, fixed(1)), (std::vector<int>{11, 6}));
    EXPECT_EQ(ShownCells({6, 1}, 0, fixed(2)), (std::vector<int>{11, 1}));
    EXPECT_EQ(ShownCells({1, 6}, 0, fixed(1)), (std::vector<int>{1, 6})) << "listed last, the upper one leads: none";
    EXPECT_EQ(ShownCells({21, 26}, 4, fixed(1)), (std::vector<int>{21, 26})) << "they reach the top row";
    // Columns are groups of their own; a watch above the full rows by two never drops.
    EXPECT_EQ(ShownCells({3, 14}, 0, fixed(1)), (std::vector<int>{8, 14}));
}

TEST(AnchorOdysseyPlusRules, EachOfTheFirstThreeRowsToFillOpensOneMore) {
    const WatchStake stake{.betUnit = 1, .lines = 25, .totalBet = 25};
    WatchLists lists{.perRound = {5, 0, 5, 5, 3}};
    for (int cell = 0; cell < 18; ++cell) {
        lists.cells.push_back(cell);
        lists.scores.push_back(5);
        lists.kinds.push_back(1);
    }
    lists.spinsLeft = {3, 2, 3, 3, 3};
    const std::vector<WatchRound> rounds = PlanWatchGame(lists, stake, {}, [](int) { return 0; });
    ASSERT_EQ(rounds.size(), 5u);
    EXPECT_EQ(rounds[0].rowsFilled, std::vector<int>{0});
    EXPECT_EQ(rounds[1].openRows, 4) << "the first full row opened row 3";
    EXPECT_TRUE(rounds[1].rowsFilled.empty());
    EXPECT_EQ(rounds[3].openRows, 5);
    EXPECT_EQ(rounds[4].openRows, 6);
    EXPECT_EQ(rounds[4].fullRowsBefore, 3);
    EXPECT_EQ(rounds[4].spinsLeft, 3);
}

// Two rows fill in one round: the second and the third, or the third and the fourth. The grid opens a row for each of
// the first three rows to fill, so it stands at six rows in both cases, and the sixth row spins after the second pair.
TEST(AnchorOdysseyPlusRules, ARoundThatFillsTheThirdRowAndTheFourthOpensTheSixth) {
    const WatchStake stake{.betUnit = 1, .lines = 25, .totalBet = 25};
    WatchLists lists{.perRound = {5, 5, 10, 1}};
    for (int cell = 0; cell < 21; ++cell) {
        lists.cells.push_back(cell);
        lists.scores.push_back(5);
        lists.kinds.push_back(1);
    }
    lists.spinsLeft = {3, 3, 3, 2};
    const std::vector<WatchRound> rounds = PlanWatchGame(lists, stake, {}, [](int) { return 0; });
    ASSERT_EQ(rounds.size(), 4u);
    EXPECT_EQ(rounds[2].fullRowsBefore, 2);
    EXPECT_EQ(rounds[2].openRows, 5);
    EXPECT_EQ(rounds[2].rowsFilled, (std::vector<int>{2, 3}));
    EXPECT_EQ(rounds[3].openRows, 6) << "the third row to fill opens the sixth, though the fourth filled with it";
    EXPECT_EQ(rounds[3].landings.front().cell, 20);
    for (const auto& [full, rows] : std::vector<std::pair<int, int>>{{0, 3}, {1, 4}, {2, 5}, {3, 6}, {4, 6}, {6, 6}}) {
        EXPECT_EQ(OpenRowsFor(full), rows) << full << " full rows";
    }
}

TEST(AnchorOdysseyPlusRules, ShortOrBrokenListsLeaveOutWhatTheyLack) {
    const WatchLists lists{.perRound = {3, 4}, .cells = {0, 31, 2, 3}, .scores = {5, 5, 5}, .kinds = {1, 1, 1, 1}};
    const std::vector<WatchRound> rounds = PlanWatchGame(lists, {}, {}, [](int) { return 0; });
    ASSERT_EQ(rounds.size(), 2u);
    ASSERT_EQ(rounds[0].landings.size(), 2u) << "cell 31 is off the grid";
    EXPECT_EQ(rounds[0].landings[1].cell, 2);
    EXPECT_TRUE(rounds[1].landings.empty()) << "the fourth watch has no score";
}

}  // namespace
}  // namespace gh::anchor_odyssey_plus
