#include "games/slots/SunnyPoult/Rules.h"

#include <gmock/gmock.h>

namespace gh::sunny_poult {
namespace {

using testing::ElementsAre;

// Level 3 at a bet unit of 2: a total bet of 88 x 2.
const Stake kStake{.totalBet = 176, .betUnit = 2};

double WaysTotal(const Outcome& outcome) {
    double sum = 0;
    for (const Win& win : outcome.wins) {
        if (win.symbol != 小順子 && win.symbol != 大順子) sum += win.amount;
    }
    return sum;
}

TEST(SunnyPoultRules, WaysPayTheKeyOfTheirGroupOnTheBetUnit) {
    const struct {
        const char* what;
        Board board;
        double wins;
    } cases[] = {
        {"a wild on reel 0, tens on reels 1 and 2: 1 x 2 x 1 ways of Nine x3, 5 x 2 x 2",
         BoardFromRows({{福倒, Ten, Ten, 鞭炮, 龍牌},
                        {招財進寶, Ten, 白公雞, 龍牌, 鞭炮},
                        {鞭炮, 龍牌, 金元寶, 白公雞, 招財進寶}}),
         20},
        {"two nines and a wild on a reel make a factor of 3: Nine x4, 10 x 3 x 1 x 1 x 2",
         BoardFromRows({{Nine, Nine, Nine, 鞭炮, 龍牌},
                        {Nine, 招財進寶, 白公雞, Nine, 鞭炮},
                        {福倒, 龍牌, 金元寶, 白公雞, 招財進寶}}),
         60},
        {"a symbol on reels 0, 1 and 3 counts two reels and pays nothing",
         BoardFromRows({{黃金公雞, 黃金公雞, Ten, 黃金公雞, J},
                        {招財進寶, Q, 白公雞, A, 鞭炮},
                        {鞭炮, 龍牌, Nine, 銀元寶, 招財進寶}}),
         0},
        {"the silver ingot pays the firecracker's key, x5: 120 x 2",
         BoardFromRows({{銀元寶, 銀元寶, 銀元寶, 銀元寶, 銀元寶}, {Nine, J, Q, Ten, K}, {A, K, J, Nine, Q}}), 240},
        {"the golden rooster x5 with a wild on reel 4: 500 x 2; the wild stands in for nothing else",
         BoardFromRows({{黃金公雞, 黃金公雞, 黃金公雞, 黃金公雞, 福倒}, {Nine, J, Q, Ten, K}, {A, K, J, Nine, Q}}),
         1000},
    };
    for (const auto& [what, board, wins] : cases) {
        EXPECT_EQ(WaysTotal(CalAll(board, kStake).outcome), wins) << what;
    }
}

// Reels 0 to 2 are all wilds, so each of the fifteen symbols runs three reels on 27 ways at least. With a table that
// pays 1, 2 and 4 for 3, 4 and 5 reels, at a bet unit of 2:
//   Nine, on one cell of reel 3 too: 4 reels, 27 ways, 2 -> 108
//   Ten, J, K, Q, A, and the eight from 鞭炮 to 黃金公雞: 3 reels, 27 ways, 1 -> 54 each, 13 x 54 = 702
//   招財進寶, twice on reel 3 and once on reel 4: 5 reels, 27 x 2 x 1 = 54 ways, 4 -> 432
TEST(SunnyPoultRules, WildsAloneOnTheLeadingReelsRunForEverySymbol) {
    const Board board = BoardFromRows(
        {{福倒, 福倒, 福倒, Nine, 招財進寶}, {福倒, 福倒, 福倒, 招財進寶, 龍牌}, {福倒, 福倒, 福倒, 招財進寶, 鞭炮}});
    std::map<int, double> pays;
    for (int symbol = Nine; symbol <= SCATTER; ++symbol) {
        pays[AwardKey(symbol, 3)] = 1;
        pays[AwardKey(symbol, 4)] = 2;
        pays[AwardKey(symbol, 5)] = 4;
    }
    const Outcome outcome = CalAll(board, kStake, pays).outcome;
    EXPECT_EQ(outcome.wins.size(), 15u);
    EXPECT_EQ(WaysTotal(outcome), 108 + 702 + 432);
}

TEST(SunnyPoultRules, StraightsPayTheTotalBetAndOnlyTheBigOneWhenBothStand) {
    // 9 10 J K Q, one per reel, in no order: 10 x 176.
    const Board small = BoardFromRows(
        {{Nine, 招財進寶, J, 鞭炮, Q}, {龍牌, Ten, 白公雞, K, 銀元寶}, {招財進寶, 鞭炮, 龍牌, 白公雞, SCATTER}});
    const Outcome smallOutcome = CalAll(small, kStake).outcome;
    ASSERT_EQ(smallOutcome.wins.size(), 1u);
    EXPECT_EQ(smallOutcome.wins[0].symbol, 小順子);
    EXPECT_EQ(smallOutcome.wins[0].amount, 1760);
    EXPECT_THAT(smallOutcome.wins[0].cells, ElementsAre(0, 4, 6, 10, 12));

    // Reel 0 holds 9 and A: both straights stand, only the big one pays, 20 x 176.
    const Board both = BoardFromRows(
        {{Nine, 招財進寶, J, 鞭炮, Q}, {A, Ten, 白公雞, K, 銀元寶}, {招財進寶, 鞭炮, 龍牌, 白公雞, SCATTER}});
    const Outcome bothOutcome = CalAll(both, kStake).outcome;
    ASSERT_EQ(bothOutcome.wins.size(), 1u);
    EXPECT_EQ(bothOutcome.wins[0].symbol, 大順子);
    EXPECT_EQ(bothOutcome.Total(), 3520);
}

TEST(SunnyPoultRules, AStraightBranchesWhenTheFirstPathRunsIntoARepeat) {
    // Reel 1's K would take K from reel 3; the straight goes through reel 1's Ten instead.
    const Board board = BoardFromRows(
        {{Nine, K, J, K, Q}, {招財進寶, Ten, 白公雞, 鞭炮, 銀元寶}, {招財進寶, 鞭炮, 龍牌, 白公雞, SCATTER}});
    EXPECT_THAT(FindStraight(board, 1), ElementsAre(0, 4, 6, 9, 12));
    // A value missing from the range on one reel: no straight.
    const Board none = BoardFromRows(
        {{Nine, K, J, K, A}, {招財進寶, Ten, 白公雞, 鞭炮, 銀元寶}, {招財進寶, 鞭炮, 龍牌, 白公雞, SCATTER}});
    EXPECT_THAT(FindStraight(none, 1), ElementsAre());
}

TEST(SunnyPoultRules, FreeGamesComeFromScattersOrTheWildAlone) {
    const struct {
        const char* what;
        Board board;
        int games;
    } cases[] = {
        {"three leading reels of wilds alone: 10",
         BoardFromRows({{福倒, Nine, Ten, J, K}, {Q, 福倒, A, 鞭炮, 龍牌}, {招財進寶, Ten, 福倒, 白公雞, 銀元寶}}), 10},
        {"scatter, wild, scatter, scatter: 15",
         BoardFromRows(
             {{SCATTER, Nine, Ten, SCATTER, K}, {Q, 福倒, A, 鞭炮, 龍牌}, {招財進寶, Ten, SCATTER, 白公雞, 銀元寶}}),
         15},
        {"scatters on five reels: 20, paying nothing",
         BoardFromRows({{SCATTER, Nine, Ten, SCATTER, K},
                        {Q, SCATTER, A, 鞭炮, SCATTER},
                        {招財進寶, Ten, SCATTER, 白公雞, 銀元寶}}),
         20},
        {"scatters on reels 0, 1 and 3: none",
         BoardFromRows(
             {{SCATTER, SCATTER, Ten, SCATTER, K}, {Q, Nine, A, 鞭炮, 龍牌}, {招財進寶, Ten, J, 白公雞, 銀元寶}}),
         0},
    };
    for (const auto& [what, board, games] : cases) {
        const Award award = CalAll(board, kStake);
        EXPECT_EQ(award.freeGames, games) << what;
        EXPECT_EQ(award.outcome.scatters.isWin, games > 0) << what;
        EXPECT_EQ(award.outcome.scatters.amount, 0) << what;
    }
}

TEST(SunnyPoultRules, BothFreeGameRunsShowWhileTheWildsAloneSetTheCount) {
    // Scatters with wilds run over reels 0 to 3 (15 games), the wilds alone over reels 0 to 2 (10): the later sets
    // the count, and the cells of both runs show.
    const Board board =
        BoardFromRows({{SCATTER, 福倒, SCATTER, SCATTER, K}, {福倒, SCATTER, 福倒, Nine, Q}, {A, Ten, J, Q, A}});
    const Award award = CalAll(board, kStake);
    EXPECT_EQ(award.freeGames, 10);
    EXPECT_THAT(award.outcome.scatters.cells, ElementsAre(0, 1, 3, 4, 6, 7, 9));
}

TEST(SunnyPoultRules, TheServersTableHoldsFromOneEntry) {
    const Board board = BoardFromRows(
        {{K, K, Q, 鞭炮, 龍牌}, {招財進寶, A, 白公雞, 龍牌, 鞭炮}, {鞭炮, 龍牌, 金元寶, 白公雞, 招財進寶}});
    // K, Q and A share a row of pays but each walks on its own: K on two reels pays nothing.
    EXPECT_EQ(WaysTotal(CalAll(board, kStake).outcome), 0);
    const Board kings = BoardFromRows(
        {{K, K, K, 鞭炮, 龍牌}, {招財進寶, Q, 白公雞, 龍牌, 鞭炮}, {鞭炮, 龍牌, 金元寶, 白公雞, 招財進寶}});
    EXPECT_EQ(WaysTotal(CalAll(kings, kStake).outcome), 5 * 2);
    EXPECT_EQ(WaysTotal(CalAll(kings, kStake, {{AwardKey(K, 3), 7}}).outcome), 7 * 2);
    EXPECT_EQ(WaysTotal(CalAll(kings, kStake, {{AwardKey(Nine, 3), 7}}).outcome), 0)
        << "a key the server leaves out pays nothing";
}

TEST(SunnyPoultRules, EachLevelGildsOneMoreSymbol) {
    const auto has = [](int level, int symbol) {
        const std::vector<int> symbols = SymbolsAt(level);
        return std::ranges::find(symbols, symbol) != symbols.end();
    };
    EXPECT_TRUE(has(1, 鞭炮) && !has(1, 黃金鞭炮));
    EXPECT_TRUE(has(2, 黃金鞭炮) && has(2, 銀元寶) && !has(2, 金元寶));
    EXPECT_TRUE(has(5, 黃金公雞) && !has(5, 白公雞) && !has(5, 龍牌));
}

}  // namespace
}  // namespace gh::sunny_poult
