// Boards worked by hand from the fruit machine's pay table. Its rules are the two-way family's, so these only show
// that they read the table as the fruit machine does.
#include <gtest/gtest.h>

#include "games/slots/two_way/Rules.h"

namespace gh::two_way {
namespace {

// The fruit machine's names for the family's symbols.
constexpr int Cherry = 牌9;
constexpr int Lemon = 牌10;
constexpr int Plum = 牌J;
constexpr int Orange = 牌Q;
constexpr int Melon = 牌A;
constexpr int Bar3 = 海圖;
constexpr int Chime = 雙刀;
constexpr int W = Wild;
constexpr int S = Scatter;

// A bet of 1 on the middle row alone, read from both ends. The other rows pay nothing and hold no scatter.
Outcome Spin(std::initializer_list<int> top, std::initializer_list<int> middle, std::initializer_list<int> bottom,
             double multiplier = 1) {
    return 對獎規則試算(BoardFromRows({top, middle, bottom}), {.totalBet = 1, .lines = 1, .multiplier = multiplier})
        .outcome;
}
Outcome OnTheMiddleRow(std::initializer_list<int> middle, double multiplier = 1) {
    return Spin({Plum, Orange, Cherry, Orange, Plum}, middle, {Orange, Plum, Lemon, Plum, Orange}, multiplier);
}

TEST(ShinyChimeRules, LinesPayFromEitherEnd) {
    struct Case {
        std::initializer_list<int> middle;
        double total;
        const char* why;
    };
    const Case cases[] = {
        {{Chime, Lemon, Orange, Lemon, Cherry}, 2, "one chime at the start of a line pays 2 line bets"},
        {{W, Chime, Lemon, Orange, Lemon}, 10 * 2, "a leading wild counts and doubles: two chimes pay 10, twice"},
        {{Melon, Melon, Melon, Melon, Melon}, 500, "five of a kind is won on both lines of its path, and paid once"},
        {{W, W, W, W, W}, 0, "five wilds fix no symbol and pay nothing"},
        {{S, Melon, Melon, Melon, Lemon}, 0, "a scatter first ends the line"},
        {{Bar3, W, Bar3, Lemon, Cherry}, 2 * 50, "a wild after the symbol doubles"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(OnTheMiddleRow(each.middle).Total(), each.total) << each.why;
    }
    EXPECT_EQ(OnTheMiddleRow({Melon, Melon, Melon, Lemon, Cherry}, 3).Total(), 3 * 10) << "a free game multiplies";
}

// The fruit machine passes over empty cells before a line's symbol, where its family ends the line at them.
TEST(ShinyChimeRules, EmptyCellsBeforeTheSymbolArePassedOver) {
    const auto middleRow = [](std::initializer_list<int> middle, bool passesOver) {
        const Board board =
            BoardFromRows({{Plum, Orange, Cherry, Orange, Plum}, middle, {Orange, Plum, Lemon, Plum, Orange}});
        return 對獎規則試算(board, {.totalBet = 1, .lines = 1}, passesOver).outcome.Total();
    };
    EXPECT_EQ(middleRow({0, Melon, Melon, Melon, Lemon}, true), 10) << "three melons after the empty cell";
    EXPECT_EQ(middleRow({W, 0, Melon, Melon, Lemon}, true), 10 * 2) << "the wild, then two melons, doubled";
    EXPECT_EQ(middleRow({Melon, 0, Melon, Melon, Lemon}, true), 0) << "after the symbol an empty cell ends the line";
    EXPECT_EQ(middleRow({0, Melon, Melon, Melon, Lemon}, false), 0) << "the family's own rule";
}

TEST(ShinyChimeRules, ScattersChainFromEitherEnd) {
    // A scatter on top of the first reel and a wild at the bottom of the second: a chain of 2 pays 1 total bet, twice.
    const Outcome withWild =
        Spin({S, Orange, Cherry, Orange, Plum}, {Lemon, Cherry, Plum, Cherry, Lemon}, {Orange, W, Lemon, Plum, Orange});
    EXPECT_EQ(withWild.scatters.amount, 1 * 2);

    EXPECT_EQ(OnTheMiddleRow({S, Lemon, S, Orange, Cherry}).scatters.amount, 0) << "a gap ends the chain at 1";
    EXPECT_EQ(OnTheMiddleRow({Cherry, Lemon, S, S, S}).scatters.amount, 5) << "three from the right";
    EXPECT_EQ(OnTheMiddleRow({S, S, S, S, S}).scatters.amount, 100) << "all five reels pay once, from the left";
    EXPECT_EQ(OnTheMiddleRow({S, S, Cherry, S, S}, 3).scatters.amount, 1 + 1) << "both ends; no free-game factor";

    const Outcome wildAbove =
        Spin({W, Orange, Cherry, Orange, Plum}, {S, S, Plum, Cherry, Lemon}, {Orange, Plum, Lemon, Plum, Orange});
    EXPECT_FALSE(wildAbove.scatters.isWin) << "a wild above the scatter of the first reel keeps the chain shut";
}

}  // namespace
}  // namespace gh::two_way
