// Boards worked by hand from AnchorOdyssey's pay table: lines from the left, the wild's double, and the scatters.
#include "games/slots/AnchorOdyssey/Rules.h"

#include <gtest/gtest.h>

namespace gh::anchor_odyssey {
namespace {

constexpr int W = Wild;
constexpr int S = Scatter;

// The other rows hold hearts and diamonds, and no scatter.
Board WithMiddleRow(std::initializer_list<int> middle) {
    return BoardFromRows({{Heart, Diamond, Heart, Diamond, Heart}, middle, {Diamond, Heart, Diamond, Heart, Diamond}});
}

// A line bet of 1 on line 1 alone, the middle row.
double OnLineOne(std::initializer_list<int> middle, double multiplier = 1) {
    // The empty room table leaves the scatters at the game's own pays. Total() is then the line's
    // pay itself, times the multiplier, as long as the row has fewer than two scatters.
    return 對獎規則試算(WithMiddleRow(middle), {.totalBet = 1, .lines = 1, .multiplier = multiplier}, {}).Total();
}

TEST(AnchorOdysseyRules, LinesPayFromTheLeftAndAWildDoublesThemOnce) {
    struct Case {
        std::initializer_list<int> middle;
        double total;
        const char* why;
    };
    // Expected totals are the pay from kPays, times 2 where a wild takes part: three hooks pay 20,
    // so two wilds and a hook give 40. Passed-over empty cells add nothing to the count, so an
    // empty cell and three hooks still pay as three.
    const Case cases[] = {
        {{W, W, Hook, Spade, Heart}, 2 * 20, "leading wilds count for the hook after them, and double it"},
        {{Hook, W, Hook, W, Hook}, 2 * 500, "two wilds double once; five of a kind is not halved"},
        {{W, W, W, W, W}, 2 * 10000, "five wilds pay as Wild, doubled"},
        {{Club, Club, Spade, Heart, Diamond}, 2, "two clubs pay"},
        {{Spade, Spade, Heart, Club, Diamond}, 0, "two spades do not"},
        {{Crocodile, Crocodile, Crocodile, Hook, Hook}, 25, "the run from the left only"},
        {{Hook, Hook, S, Hook, Hook}, 0, "a scatter ends the run"},
        {{W, S, Hook, Hook, Hook}, 0, "one wild alone pays nothing"},
        {{0, Hook, Hook, Hook, Spade}, 20, "an empty cell before the symbol is passed over"},
        {{W, 0, Hook, Hook, Spade}, 2 * 20, "so it is after a leading wild"},
        {{Hook, 0, Hook, Hook, Hook}, 0, "after the symbol it ends the run"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(OnLineOne(each.middle), each.total) << each.why;
    }
    EXPECT_EQ(OnLineOne({Club, Club, Spade, Heart, Diamond}, 3), 3 * 2) << "a free game multiplies";

    const Board topHooks = BoardFromRows({{Hook, Hook, Hook, Hook, Hook},
                                          {Heart, Diamond, Heart, Diamond, Heart},
                                          {Diamond, Heart, Diamond, Heart, Diamond}});
    EXPECT_EQ(對獎規則試算(topHooks, {.totalBet = 1, .lines = 1}, {}).Total(), 0) << "line 2 is not played";
    // A total bet of 2 over two lines keeps the line bet at 1, so five hooks pay 500.
    EXPECT_EQ(對獎規則試算(topHooks, {.totalBet = 2, .lines = 2}, {}).Total(), 500);
}

TEST(AnchorOdysseyRules, ScattersPayAnywhereFromTwoAtTheRoomsPricesWhenItsTableIsWhole) {
    const auto scatters = [](Cells cells, const ServerPays& room = {}, double multiplier = 1) {
        Board board = WithMiddleRow({Spade, Heart, Club, Spade, Heart});
        // Cell 0 is the top of the first reel and 14 the bottom of the last. None of the board's
        // own symbols is a scatter, so the cells given are the whole count.
        for (const int cell : cells) {
            board[cell] = S;
        }
        return 對獎規則試算(board, {.totalBet = 10, .lines = 1, .multiplier = multiplier}, room).scatters;
    };
    EXPECT_EQ(scatters({0, 14}).amount, 10 * 2);
    // Scatters are counted by cell and not by reel, so two on one reel pay like two on different
    // reels.
    EXPECT_EQ(scatters({0, 1}).amount, 10 * 2) << "both on the first reel";
    EXPECT_EQ(scatters({2, 7, 12}).amount, 10 * 5);
    EXPECT_EQ(scatters({2, 7, 12}, {}, 3).amount, 3 * 10 * 5) << "a free game multiplies the scatters too";
    EXPECT_FALSE(scatters({5}).isWin);

    // A room's table of so many entries, in which two scatters pay 7.
    const auto roomOf = [](int entries) {
        // The scatter pair goes in first, at 7 where the game's own table has 2, so the amount
        // shows which table was used. The other keys count up from 0 with a pay of 0 and serve
        // only to reach the size.
        ServerPays room{{PayKey(S, 2), 7}};
        for (int key = 0; std::ssize(room) < entries; ++key) {
            room.emplace(key, 0);
        }
        return room;
    };
    // These two sizes lie on either side of kWholeRoomTable in Rules.cpp, and have to move with
    // it.
    EXPECT_EQ(scatters({0, 14}, roomOf(80)).amount, 10 * 2) << "80 entries leave the game's own";
    EXPECT_EQ(scatters({0, 14}, roomOf(81)).amount, 10 * 7) << "81 are the room's";
}

}  // namespace
}  // namespace gh::anchor_odyssey
