#include "games/slots/Stonegaze/Rules.h"

#include <gtest/gtest.h>

namespace gh::stonegaze {
namespace {

// A board written reel by reel, each from the top; the cells below a reel's symbols stay empty.
Board FromReels(std::initializer_list<std::initializer_list<int>> reels) {
    Board board(kGrid.CellCount(), None);
    int reel = 0;
    for (const auto& symbols : reels) {
        int row = 0;
        for (int symbol : symbols) {
            board[kGrid.Cell(reel, row++)] = symbol;
        }
        ++reel;
    }
    return board;
}

TEST(StonegazeRules, HeightsAndWays) {
    const struct {
        Board board;
        Heights heights;
        int ways;
    } cases[] = {
        {FromReels({{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}}), {3, 3, 3, 3, 3}, 243},
        {FromReels({{1, 2, 3}, {1, 2, 3}, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}}),
         {3, 3, 7, 7, 7},
         3087},
        {FromReels({{1, 2, 3}, {1, 2, 3}, {1, 2, 3, 4}, {1, 2, 3}, {1, 2, 3, 4, 5}}), {3, 3, 4, 3, 5}, 540},
        {Board(kGrid.CellCount(), None), {3, 3, 3, 3, 3}, 243},  // a seat without a round
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HeightsOf(c.board), c.heights);
        EXPECT_EQ(WaysOf(c.heights), c.ways);
    }
}

TEST(StonegazeRules, WildsWidenTheWaysOfEachSymbolAndPayNothingOfTheirOwn) {
    // Three emeralds on reel 0, a wild on reel 1, an emerald and a wild on reel 2, none on reel 3: 3 x 1 x 2 ways.
    const Board board = FromReels({{Emerald, Emerald, Emerald},
                                   {Wild, Ruby, Dagger},
                                   {Emerald, Wild, Flute},
                                   {Ruby, Dagger, Flute},
                                   {Shield, Shield, Shield}});
    const Outcome outcome = AwardCal(board, {}, 2);
    ASSERT_EQ(outcome.wins.size(), 1u);
    EXPECT_EQ(outcome.wins[0].symbol, Emerald);
    EXPECT_EQ(outcome.wins[0].count, 3);
    EXPECT_EQ(outcome.wins[0].ways, 6);
    EXPECT_EQ(outcome.wins[0].wilds, 2);
    EXPECT_DOUBLE_EQ(outcome.wins[0].amount, 0.2 * 2 * 6);

    // Wilds alone stand in for each of the ten symbols over five reels; the wild's own pays are nothing.
    const Outcome wilds = AwardCal(FromReels({{Wild}, {Wild}, {Wild}, {Wild}, {Wild}}), {}, 1);
    EXPECT_EQ(wilds.wins.size(), 10u);
    EXPECT_DOUBLE_EQ(wilds.Total(), 2 + 2 + 3 + 3 + 6 + 6 + 8 + 8 + 5 + 10);
    // A gap on reel 2 leaves two reels, which pay nothing.
    EXPECT_TRUE(AwardCal(FromReels({{Logo}, {Logo}, {Ruby}, {Logo}, {Logo}}), {}, 1).wins.empty());
}

TEST(StonegazeRules, TallReelsMultiplyTheWaysAndCashIsAddedOnceOnTheSymbolsOwnCells) {
    // Logo on all five reels: twice on reel 2 (of seven), three times on reel 4: 1 x 1 x 2 x 1 x 3 = 6 ways of five.
    const Board board = FromReels({{Logo, Ruby, Ruby},
                                   {Ruby, Logo, Ruby},
                                   {Ruby, Logo, Ruby, Ruby, Ruby, Logo, Ruby},
                                   {Wild, Ruby, Ruby, Ruby, Ruby, Ruby, Ruby},
                                   {Logo, Logo, Dagger, Dagger, Logo, Dagger, Dagger}});
    std::vector<double> cash(kGrid.CellCount(), 0);
    cash[kGrid.Cell(2, 1)] = 5;
    cash[kGrid.Cell(2, 5)] = 10;
    cash[kGrid.Cell(3, 0)] = 50;  // on the wild: not won
    cash[kGrid.Cell(4, 4)] = 3;
    const Outcome outcome = AwardCal(board, cash, 1);
    const auto logo = std::ranges::find(outcome.wins, Logo, &Win::symbol);
    ASSERT_NE(logo, outcome.wins.end());
    EXPECT_EQ(logo->count, 5);
    EXPECT_EQ(logo->ways, 6);
    EXPECT_DOUBLE_EQ(logo->amount, 10 * 1 * 6 + 5 + 10 + 3);
    // Ruby, with the wild on reel 3, runs four reels: 2 x 2 x 5 x 7 = 140 ways.
    const auto ruby = std::ranges::find(outcome.wins, Ruby, &Win::symbol);
    ASSERT_NE(ruby, outcome.wins.end());
    EXPECT_EQ(ruby->count, 4);
    EXPECT_EQ(ruby->ways, 140);
    EXPECT_DOUBLE_EQ(ruby->amount, 0.8 * 140);
    EXPECT_DOUBLE_EQ(outcome.Total(), 78 + 112);
}

TEST(StonegazeRules, ACashValueBeyondTheRunIsNotWon) {
    const Board board = FromReels({{Dagger, Ruby, Ruby},
                                   {Dagger, Ruby, Ruby},
                                   {Dagger, Ruby, Ruby},
                                   {Emerald, Ruby, Ruby},
                                   {Dagger, Emerald, Emerald}});
    std::vector<double> cash(kGrid.CellCount(), 0);
    cash[kGrid.Cell(2, 0)] = 4;
    cash[kGrid.Cell(4, 0)] = 100;
    const Outcome outcome = AwardCal(board, cash, 2);
    const auto dagger = std::ranges::find(outcome.wins, Dagger, &Win::symbol);
    ASSERT_NE(dagger, outcome.wins.end());
    EXPECT_DOUBLE_EQ(dagger->amount, 0.6 * 2 + 4);
}

TEST(StonegazeRules, ThreeScattersAnywhereWinFreeGamesOfSevenTenOrFifteen) {
    const Board two = FromReels({{Scatter}, {Ruby, Scatter}, {Ruby}, {Ruby}, {Ruby}});
    EXPECT_FALSE(AwardCal(two, {}, 1).scatters.isWin);
    Board three = two;
    three[24] = Scatter;  // the fifth cell of reel 4
    const Outcome outcome = AwardCal(three, {}, 1);
    EXPECT_TRUE(outcome.scatters.isWin);
    EXPECT_EQ(outcome.Total(), 0);
    EXPECT_EQ(outcome.scatters.upToReel, (std::vector<int>{1, 2, 2, 2, 2})) << "reel 4's lower cells count for none";
    Board lower = two;
    lower[kGrid.Cell(2, 4)] = Scatter;  // reel 2's fifth cell counts from reel 3 on
    EXPECT_EQ(AwardCal(lower, {}, 1).scatters.upToReel, (std::vector<int>{1, 2, 2, 3, 3}));

    EXPECT_EQ(FreeGamesFor(2), 0);
    EXPECT_EQ(FreeGamesFor(3), 7);
    EXPECT_EQ(FreeGamesFor(4), 10);
    EXPECT_EQ(FreeGamesFor(5), 15);
}

TEST(StonegazeRules, AJackpotBoxIsWonOnEachWinningWayThroughIt) {
    // Reel 4 holds a Grand box under the wild (cell 20) and a Mini box under a ruby that wins nothing (cell 21).
    const Board board = FromReels({{Dagger, Logo, Ruby},
                                   {Dagger, Logo, Ruby},
                                   {Dagger, Logo, Ruby},
                                   {Dagger, Logo, Emerald},
                                   {Wild, Ruby, Emerald}});
    const std::vector<int> jackpots{4, 1, 0, 0, 0, 0, 0};
    const Outcome outcome = AwardCal(board, {}, 1);
    EXPECT_EQ(JackpotAt(jackpots, 20), Stonegaze_Jackpot::Grand);
    EXPECT_EQ(JackpotAt(jackpots, 21), Stonegaze_Jackpot::Mini);
    EXPECT_EQ(JackpotAt(jackpots, 6), Stonegaze_Jackpot::None);
    EXPECT_EQ(JackpotAt({5, 0}, 20), Stonegaze_Jackpot::None);
    EXPECT_EQ(WonJackpotCells(outcome, jackpots), (std::vector<int>{20, 20}));  // by the dagger and the logo
    EXPECT_DOUBLE_EQ(JackpotWin(outcome, jackpots, {10, 20, 50, 100}, 2), 2 * 100 * 2);
    EXPECT_EQ(JackpotWin(outcome, jackpots, {}, 2), 0);
}

TEST(StonegazeRules, LevelsFollowTheBetUnitWithinTheBounds) {
    const std::vector<double> bounds{0, 0.4, 0.4, 2, 2, 10, 10, 40, 40, 200};
    const struct {
        double bet;
        int level;
    } cases[] = {{0.2, 0}, {0.4, 0}, {1, 1}, {2, 1}, {4, 2}, {10, 2}, {20, 3}, {40, 3}, {100, 4}, {200, 4}, {400, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(LevelOf(c.bet, bounds), c.level) << c.bet;
    }
    EXPECT_EQ(LevelOf(100, {}), 0);
}

}  // namespace
}  // namespace gh::stonegaze
