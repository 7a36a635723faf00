/*
 * Prices hand-built boards with the shared rules and compares the results with the pay table. The
 * bets make the line bet 1, so a total can be read straight off the table. Lines, empty cells,
 * chains and record numbers are tested in turn, with neither a server nor a scene.
 */
#include "games/slots/two_way/Rules.h"

#include <gtest/gtest.h>

namespace gh::two_way {
namespace {

constexpr int W = Wild;
constexpr int S = Scatter;
constexpr int J = 牌J;
constexpr int Q = 牌Q;
constexpr int K = 牌K;
constexpr int A = 牌A;

// A bet of 1 on the middle row alone.
double OnPathOne(std::initializer_list<int> middle, double multiplier = 1) {
    // The outer rows hold no wild or scatter that could add to a chain, and with one line played
    // the line bet equals the total bet of 1.
    const Board board = BoardFromRows({{J, Q, J, Q, J}, middle, {Q, J, Q, J, Q}});
    return 對獎規則試算(board, {.totalBet = 1, .lines = 1, .multiplier = multiplier}).outcome.Total();
}

TEST(TwoWayRules, LinesPayFromBothSides) {
    EXPECT_EQ(OnPathOne({A, W, A, K, Q}), 2 * 10);
    EXPECT_EQ(OnPathOne({Q, K, A, A, A}), 10);
    EXPECT_EQ(OnPathOne({W, W, 雙刀, K, Q}), 2 * 100) << "two wilds double once";
    EXPECT_EQ(OnPathOne({雙刀, K, Q, 海圖, 海圖}), 2 + 5);
    EXPECT_EQ(OnPathOne({A, A, W, K, K}), 2 * 10 + 2 * 5) << "one wild serves both sides";
    EXPECT_EQ(OnPathOne({牌9, 牌9, 牌9, 牌9, 牌9}), 100) << "five pay once";
    EXPECT_EQ(OnPathOne({W, W, W, W, W}), 0);
    EXPECT_EQ(OnPathOne({S, A, A, A, K}), 0) << "a scatter ends the run from the left before it starts";
    EXPECT_EQ(OnPathOne({K, K, K, S, 牌9}), 5) << "and from the right, after a single nine that doesn't pay";
}

// CorsairHoard's lines pass over an empty cell until their symbol is fixed, uncounted; after it the cell ends them.
TEST(TwoWayRules, EmptyCellsBeforeALinesSymbolCanBePassedOver) {
    constexpr int None = 0;
    const auto middle = [](std::initializer_list<int> row, bool passesOver) {
        const Board board = BoardFromRows({{J, Q, J, Q, J}, row, {Q, J, Q, J, Q}});
        return 對獎規則試算(board, {.totalBet = 1, .lines = 1}, passesOver).outcome.Total();
    };
    EXPECT_EQ(middle({None, A, A, A, K}, true), 10);
    EXPECT_EQ(middle({W, None, A, A, K}, true), 2 * 10) << "the wild before the gap still doubles and counts";
    EXPECT_EQ(middle({K, K, K, None, A}, true), 5) << "from the right the empty cell follows the ace alone";
    // The first ace has fixed the symbol, so the gap ends the run at one, short of the three that
    // aces need.
    EXPECT_EQ(middle({A, None, A, A, K}, true), 0);
    EXPECT_EQ(middle({None, A, A, A, K}, false), 0);
}

TEST(TwoWayRules, ScattersPayInChainsFromEitherEnd) {
    EXPECT_EQ(OnPathOne({S, S, A, S, S}), 1 + 1);
    // The left chain stops at one scatter and the right one at the king before it starts; two are
    // needed.
    EXPECT_EQ(OnPathOne({S, A, S, S, K}), 0);
    // From the right the wild is the second link: three pay 5, doubled.
    EXPECT_EQ(OnPathOne({A, K, S, W, S}), 2 * 5);
    EXPECT_EQ(OnPathOne({S, S, S, S, S}), 100);
    EXPECT_EQ(OnPathOne({S, S, S, A, S}), 5) << "a reel without one breaks the chain from the right";
    EXPECT_EQ(OnPathOne({S, S, S, S, A}), 10);
    EXPECT_EQ(OnPathOne({S, S, A, A, A}, 3), 1 + 3 * 10) << "a free game multiplies only lines";

    // Reels four and five each show a scatter, enough for a chain of two from the right, yet the
    // wild above the one on reel five keeps it from paying.
    const Board wildOnTop = BoardFromRows({{J, Q, J, Q, W}, {A, K, A, S, K}, {Q, J, Q, J, S}});
    EXPECT_FALSE(對獎規則試算(wildOnTop, {.totalBet = 9, .lines = 9}).outcome.scatters.isWin);
}

TEST(TwoWayRules, RecordsNumberThePrizes) {
    // The six cards take three numbers each, 1 to 18, and the next three symbols four each, 19 to
    // 30. So 22 is five 船舵, 31 a single 雙刀, and the scatters end the table at 36 to 39.
    EXPECT_EQ(AwardNumber(牌9, 3), 1);
    EXPECT_EQ(AwardNumber(雙刀, 1), 31);
    EXPECT_EQ(AwardNumber(Scatter, 5), 39);
    EXPECT_EQ(AwardOf(22).pay, 1000);
    EXPECT_EQ(AwardOf(37).count, 3);
    EXPECT_EQ(AwardOf(40).pay, 0);
}

}  // namespace
}  // namespace gh::two_way
