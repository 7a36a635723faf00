#include "games/slots/FrontierGulch/Rules.h"

#include <gtest/gtest.h>

namespace gh::frontier_gulch {
namespace {

constexpr int J = Jack;
constexpr int Q = Queen;
constexpr int K = King;
constexpr int A = Ace;
constexpr int S = Scatter;
constexpr BarrelOdds kOdds{1, 2, 3, 500, 5, 6, 7, 8, 900, 10};

// A bet of 1 on the middle row alone.
double OnLineOne(std::initializer_list<int> middle, bool bought = false) {
    const Board board = BoardFromRows({{K, A, K, A, K}, middle, {A, K, A, K, A}});
    return 對獎規則試算(board, {.totalBet = 1, .lines = 1}, kOdds, bought).outcome.Total();
}

TEST(FrontierGulchRules, WildMultipliersAddUp) {
    EXPECT_EQ(OnLineOne({J, Wildx2, Wildx4, J, Q}), 20 * 6);
    EXPECT_EQ(OnLineOne({Wildx1, J, Wildx1, S, J}), 5 * 2);
    EXPECT_EQ(OnLineOne({J, J, J, Q, Wildx8}), 5);
    EXPECT_EQ(OnLineOne({J, J, S, J, J}), 0);
}

TEST(FrontierGulchRules, ABarrelInARunPaysItsPrizeOnce) {
    EXPECT_EQ(OnLineOne({J, BarrelLarge, J, Q, Q}), 5 + 500);
    EXPECT_EQ(OnLineOne({J, BarrelLarge, Wildx2, Q, Q}, true), 5 * 2 + 900);
    EXPECT_EQ(OnLineOne({J, BarrelLarge, Q, Q, Q}), 0);
    EXPECT_EQ(OnLineOne({Wildx2, BarrelLarge, Wildx2, S, J}), 0);
    EXPECT_EQ(OnLineOne({Wildx2, BarrelLarge, Wildx2, Wildx1, Wildx1}), 500);

    // Lines 8 and 10 both reach the barrel with two queens.
    const Board board = BoardFromRows({{Q, Q, K, A, K}, {Q, J, BarrelLarge, K, A}, {A, K, J, K, J}});
    const Award award = 對獎規則試算(board, {.totalBet = 100, .lines = 20}, kOdds, false);
    EXPECT_EQ(award.outcome.wins.size(), 2u);
    EXPECT_EQ(award.outcome.Total(), 2 * 25 + 100 * 500);
}

TEST(FrontierGulchRules, ScattersCountOncePerReel) {
    const auto scatters = [](const Board& board) {
        return 對獎規則試算(board, {.totalBet = 100, .lines = 20}, kOdds, false).outcome.scatters;
    };
    EXPECT_FALSE(scatters(BoardFromRows({{S, J, J, J, S}, {S, Q, Q, Q, S}, {K, K, K, K, K}})).isWin);
    const Scatters three = scatters(BoardFromRows({{S, J, S, J, S}, {S, Q, Q, Q, Q}, {K, K, K, K, K}}));
    EXPECT_TRUE(three.isWin);
    EXPECT_EQ(three.amount, 0);
    EXPECT_EQ(OnLineOne({S, S, J, S, S}), 100);
}

// The shot coin shows the spins it adds; the draw, 0 to 9, places the two others, the lower (L) and the higher (H):
// top shot, from 5: centre L, bottom H, below 5 the reverse; centre shot, from 5: top L, bottom H; bottom shot, from 5:
// top H, centre L.
TEST(FrontierGulchRules, TheShotCoinShowsWhatTheServerGave) {
    struct Case {
        int spins, shot, draw;
        std::array<int, 3> coins;
    };
    for (const Case& c :
         {Case{9, 1, 5, {3, 6, 9}}, Case{9, 1, 4, {9, 6, 3}}, Case{12, 0, 9, {9, 3, 6}}, Case{12, 0, 4, {9, 6, 3}},
          Case{6, 2, 5, {9, 6, 3}}, Case{6, 2, 0, {6, 9, 3}}, Case{12, 2, 7, {6, 3, 9}}, Case{9, 0, 2, {6, 9, 3}},
          Case{7, 0, 5, {0, 0, 0}}, Case{3, 1, 5, {0, 0, 0}}}) {
        EXPECT_EQ(CoinValues(c.spins, c.shot, c.draw), c.coins)
            << c.spins << " spins, coin " << c.shot << " shot, draw " << c.draw;
    }
}

// Either count names the spins, 12 tried first, then 9 and 6; the spins played don't come off.
TEST(FrontierGulchRules, EitherCountNamesTheCoinsSpins) {
    struct Case {
        int indepGameRest, freeGameTotal, spins;
    };
    for (const Case& c : {Case{12, 9, 12}, Case{9, 12, 12}, Case{0, 9, 9}, Case{6, 0, 6}, Case{6, 9, 9}, Case{7, 0, 0},
                          Case{0, 0, 0}}) {
        EXPECT_EQ(CoinSpins(c.indepGameRest, c.freeGameTotal), c.spins)
            << c.indepGameRest << " bought, " << c.freeGameTotal << " free";
    }
}

}  // namespace
}  // namespace gh::frontier_gulch
