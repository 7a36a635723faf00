// Boards worked by hand from NewSkyhall's pay table, its three wilds and its chain of scatters.
#include "games/slots/NewSkyhall/Rules.h"

#include <gtest/gtest.h>

namespace gh::new_skyhall {
namespace {

constexpr int S = Scatter;
constexpr int W1 = Wildx1;
constexpr int W2 = Wildx2;
constexpr int W3 = Wildx3;
constexpr int Tyre = 輪胎;
constexpr int Piston = 活塞;
constexpr int Key = 鑰匙;
constexpr int Watch = 手錶;
constexpr int Red = 紅車;

// Line 1 alone at a line bet of 1. Above and below it tyres and pistons take turns.
double OnLineOne(std::initializer_list<int> middle) {
    const Board board =
        BoardFromRows({{Tyre, Piston, Tyre, Piston, Tyre, Piston}, middle, {Piston, Tyre, Piston, Tyre, Piston, Tyre}});
    return 對獎規則試算(board, {.totalBet = 1, .lines = 1}).outcome.Total();
}

TEST(NewSkyhallRules, LinesPayFromTheLeftTimesTheGridsWilds) {
    struct Case {
        std::initializer_list<int> middle;
        double total;
        const char* why;
    };
    // At this bet three cars pay 50 and four pay 500. Red, W3, Red, W2 is thus a run of four, as
    // both wilds stand in for cars, and pays 500 times 3 times 2, or 3000.
    const Case cases[] = {
        {{W1, Red, Red, Key, Watch, Logo}, 50, "a leading Wildx1 counts for the cars after it, with no factor"},
        {{W2, Red, Red, Red, Key, Watch}, 0, "a leading Wildx2 is the run's symbol, which pays nothing"},
        {{Red, W2, Red, Key, Watch, Logo}, 2 * 50, "a Wildx2 in the run doubles the win"},
        {{Red, W3, Red, W2, Key, Watch}, 3 * 2 * 500, "several multiply"},
        {{Logo, Logo, Logo, Logo, Logo, Logo}, 1000, "six of a kind"},
        {{W1, W1, W1, W1, W1, W1}, 0, "Wildx1 alone pays nothing"},
        {{Key, Key, S, Key, Key, Key}, 0, "a scatter ends the run"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(OnLineOne(each.middle), each.total) << each.why;
    }

    const Board offTheLine = BoardFromRows({{Tyre, Piston, Tyre, Piston, Tyre, W3},
                                            {Key, Key, Key, Logo, Watch, Logo},
                                            {Piston, Tyre, Piston, Tyre, Piston, Tyre}});
    const Award award = 對獎規則試算(offTheLine, {.totalBet = 1, .lines = 1});
    EXPECT_EQ(award.outcome.Total(), 3 * 5) << "a Wildx3 anywhere on the grid multiplies";
    // Cells are numbered down each reel, three to a reel, so the top of the sixth is 5 * 3 + 0 =
    // 15.
    EXPECT_EQ(award.wilds, Cells{15});
}

TEST(NewSkyhallRules, ScattersChainFromTheLeftAndTheGridsWildsMultiplyThem) {
    // At a total bet of 1; the middle row pays nothing.
    const auto chain = [](std::initializer_list<int> top) {
        const Board board =
            BoardFromRows({top, {Key, Watch, Key, Watch, Key, Watch}, {Piston, Tyre, Piston, Tyre, Piston, Tyre}});
        // Only the scatters' amount is read, so a line win could not hide a wrong chain.
        return 對獎規則試算(board, {.totalBet = 1, .lines = 1}).outcome.scatters.amount;
    };
    EXPECT_EQ(chain({S, W1, S, Piston, Tyre, Piston}), 5) << "a wild carries the chain on, with no factor";
    EXPECT_EQ(chain({S, W2, S, Piston, Tyre, Piston}), 2 * 5) << "but the grid's Wildx2 doubles it";
    EXPECT_EQ(chain({S, S, S, S, S, S}), 500);
    EXPECT_EQ(chain({Tyre, Piston, Tyre, Piston, S, S}), 0) << "none from the right";
    // Three reels hold a scatter here, but the second has neither scatter nor wild, so the two
    // after it are not counted.
    EXPECT_EQ(chain({S, Piston, S, S, Tyre, Piston}), 0) << "a reel without one ends it at one";
}

}  // namespace
}  // namespace gh::new_skyhall
