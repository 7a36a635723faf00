// Boards worked by hand from VenomFruit's pay table, its wilds, its scatters and its chain of apples.
#include "games/slots/VenomFruit/Rules.h"

#include <gtest/gtest.h>

namespace gh::venom_fruit {
namespace {

constexpr int Q = SymbolQ;
constexpr int K = SymbolK;
constexpr int A = SymbolA;
constexpr int W = WILD;
constexpr int S = Scatter;
constexpr int P = Apple;
constexpr int R = ReSpinApple;

Award Score(const Board& board, const Stake& stake, std::vector<int> odds = {}, Board second = {}) {
    return 對獎規則試算({.board = board, .odds = std::move(odds), .second = std::move(second)}, stake);
}

// Line 1 alone at a line bet of 1; above and below it K and A take turns.
Win OnLineOne(std::initializer_list<int> middle) {
    const Board board = BoardFromRows({{K, A, K, A, K}, middle, {A, K, A, K, A}});
    const Award award = Score(board, {.totalBet = 1, .lines = 1});
    return award.outcome.wins.empty() ? Win{} : award.outcome.wins.front();
}

TEST(VenomFruitRules, LinesPayFromTheLeftTimesTheWildsInTheRun) {
    struct Case {
        std::initializer_list<int> middle;
        int count;
        double amount;
        const char* why;
    };
    const Case cases[] = {
        {{Q, Q, Q, K, A}, 3, 5, "three Qs"},
        {{W, Q, Q, Q, A}, 4, 20, "a leading wild stands for the Qs after it, at a factor of 1"},
        {{W, W, Q, Q, W}, 5, 3 * 100, "three wilds in the run treble the five"},
        {{Badge, W, Badge, K, K}, 3, 50, "one wild is a factor of 1"},
        {{Q, Q, P, Q, Q}, 0, 0, "an apple ends the run at two"},
        {{W, W, S, Q, Q}, 0, 0, "a scatter before any symbol leaves no run"},
        {{W, W, W, W, W}, 0, 0, "five wilds have no symbol, and the table no pay for them"},
    };
    for (const Case& each : cases) {
        const Win win = OnLineOne(each.middle);
        EXPECT_EQ(win.count, each.count) << each.why;
        EXPECT_EQ(win.amount, each.amount) << each.why;
    }

    const Board qs = BoardFromRows({{K, A, K, A, K}, {Q, Q, Q, K, A}, {A, K, A, K, A}});
    EXPECT_EQ(Score(qs, {.totalBet = 25, .lines = 25}).outcome.Total(), 5) << "at 25 on 25 lines the line bet is 1";
}

TEST(VenomFruitRules, ScattersCountOncePerReelAndOpenSevenTenOrFifteenGames) {
    const Board board = BoardFromRows({{S, K, A, Q, S}, {K, A, S, A, K}, {S, Q, K, A, Q}});
    const Scatters scatters = Score(board, {.totalBet = 1, .lines = 1}).outcome.scatters;
    EXPECT_EQ(scatters.Count(), 3) << "the second on reel 1 doesn't count";
    EXPECT_EQ(scatters.upToReel, (std::vector<int>{1, 1, 2, 2, 3}));
    EXPECT_TRUE(scatters.isWin);
    EXPECT_EQ(scatters.amount, 0);
    EXPECT_EQ(FreeGamesFor(2), 0);
    EXPECT_EQ(FreeGamesFor(3), 7);
    EXPECT_EQ(FreeGamesFor(4), 10);
    EXPECT_EQ(FreeGamesFor(5), 15);
}

TEST(VenomFruitRules, ApplesChainFromTheLeftAndPayTheirMultipliersTimesTheTotalBet) {
    // Apples at 2 on reel 0, 3 on reel 1 and 5 on reel 2; none on reel 3; 4 on reel 4.
    const Board broken = BoardFromRows({{P, K, A, Q, P}, {K, P, K, A, K}, {A, Q, P, K, Q}});
    std::vector<int> odds(15, 0);
    odds[0] = 2;
    odds[4] = 3;
    odds[8] = 5;
    odds[12] = 4;
    const AppleChain chain = ChainOf(broken, odds, false);
    EXPECT_TRUE(chain.exists);
    EXPECT_EQ(chain.totalOdds, 10) << "reel 4 is cut off by reel 3";
    EXPECT_TRUE(chain.breakLine);
    EXPECT_EQ(Score(broken, {.totalBet = 50, .lines = 25}, odds).outcome.extra, 500);

    odds[10] = 6;  // an apple on reel 3 joins reels 3 and 4 on
    Board whole = broken;
    whole[10] = P;
    EXPECT_EQ(ChainOf(whole, odds, false).totalOdds, 2 + 3 + 5 + 6 + 4);

    const Board gap = BoardFromRows({{P, K, P, Q, K}, {K, A, K, A, K}, {A, Q, A, K, Q}});
    EXPECT_FALSE(ChainOf(gap, odds, false).exists) << "reels 0 and 2 alone";
    EXPECT_EQ(Score(gap, {.totalBet = 50, .lines = 25}, odds).outcome.extra, 0);
}

TEST(VenomFruitRules, ARespinAppleWinsWhenTheBoardAfterItChainsToItsReel) {
    std::vector<int> odds(15, 2);
    // A respin apple on reel 1; after the respin apples stand on reels 0 to 3, at 2 each: 4 apples.
    const Board main = BoardFromRows({{P, R, K, A, K}, {K, A, Q, Q, A}, {A, Q, K, K, Q}});
    const Board after = BoardFromRows({{P, P, P, P, K}, {K, A, Q, Q, A}, {A, Q, K, K, Q}});
    const Award won = Score(main, {.totalBet = 10, .lines = 25}, odds, after);
    EXPECT_TRUE(won.respin);
    EXPECT_EQ(won.outcome.extra, 10 * 8) << "the board after it pays, the board's own apples don't";

    // The same chain, with the respin apple on reel 4 instead: the chain ends at reel 3.
    const Board late = BoardFromRows({{P, P, K, A, R}, {K, A, P, Q, A}, {A, Q, K, K, Q}});
    const Board lateAfter = BoardFromRows({{P, P, K, P, P}, {K, A, P, Q, A}, {A, Q, K, K, Q}});
    std::vector<int> cut = odds;
    Board noReel3 = lateAfter;
    noReel3[9] = K;
    const Award lost = Score(late, {.totalBet = 10, .lines = 25}, cut, noReel3);
    EXPECT_FALSE(lost.respin) << "reel 4 doesn't count without reel 3";
    EXPECT_EQ(lost.outcome.extra, 10 * 6) << "then the board's own apples pay: reels 0, 1 and 2";
    EXPECT_TRUE(Score(late, {.totalBet = 10, .lines = 25}, cut, lateAfter).respin);
}

TEST(VenomFruitRules, TheLastChainFormedSaysWhetherTheFifthReelIsCutOff) {
    const auto with = [](std::initializer_list<std::pair<int, int>> symbols) {
        Board board = BoardFromRows({{K, A, K, A, K}, {A, K, A, K, A}, {K, A, K, A, K}});
        for (const auto& [cell, symbol] : symbols) {
            board[cell] = symbol;
        }
        return board;
    };
    const std::vector<int> odds(15, 1);
    const Stake stake{.totalBet = 25, .lines = 25};

    // Apples on reels 0, 2 and 4: no chain, so nothing is cut off.
    EXPECT_FALSE(Score(with({{0, P}, {6, P}, {12, P}}), stake, odds).breakLine);

    // A respin apple on reel 0. After it apples stand on reels 0, 1 (a respin apple), 2 and 4: the respin's chain
    // skips reel 3. The board's own apples run from reel 0 to reel 3; on the second board the respin apple on reel 1
    // breaks the chain of plain apples.
    const Board main = with({{0, R}, {1, P}, {3, P}, {6, P}, {9, P}});
    const Board after = with({{0, P}, {3, R}, {6, P}, {12, P}});
    const Award respun = 對獎規則試算({.board = main, .odds = odds, .second = after}, stake);
    EXPECT_TRUE(respun.respin);
    EXPECT_TRUE(respun.breakLine) << "the respin's chain alone";
    const Award reversed = 對獎規則試算({.board = main, .odds = odds, .second = after, .reverse = true}, stake);
    EXPECT_TRUE(reversed.respin);
    EXPECT_FALSE(reversed.breakLine) << "the board's own chain comes after the respin's and reaches reel 3";

    // A reverse game without a respin: the board's chain reaches reel 3, the second board's skips it.
    const Award back = 對獎規則試算({.board = with({{0, P}, {3, P}, {6, P}, {9, P}}),
                                     .odds = odds,
                                     .second = with({{0, P}, {3, P}, {6, P}, {12, P}}),
                                     .reverse = true},
                                    stake);
    EXPECT_TRUE(back.breakLine) << "the second board's chain is the last";
}

TEST(VenomFruitRules, AReverseGameScoresTheSecondBoardToo) {
    const Board first = BoardFromRows({{K, A, K, A, K}, {Q, Q, Q, K, A}, {A, K, A, K, A}});
    const Board second = BoardFromRows({{K, A, K, A, K}, {Badge, Badge, Badge, Badge, A}, {A, K, A, K, A}});
    const Award award =
        對獎規則試算({.board = first, .second = second, .reverse = true}, {.totalBet = 25, .lines = 25});
    EXPECT_EQ(award.outcome.Total(), 5);
    EXPECT_EQ(award.reverse.Total(), 200);
    EXPECT_EQ(award.Total(), 205);
}

}  // namespace
}  // namespace gh::venom_fruit
