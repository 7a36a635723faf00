#include "games/slots/Wendimere/Rules.h"

#include <gtest/gtest.h>

namespace gh::wendimere {
namespace {

constexpr int W = Wild;
constexpr std::size_t kTableArrived = 82;

// Line 1 alone, the middle row, at bet unit 1.
std::vector<Win> MiddleRow(std::initializer_list<int> middle, std::size_t roomKeys = kTableArrived) {
    const Board board = BoardFromRows({{A, K, Q, J, A}, middle, {K, Q, J, A, K}});
    return WendimereLines(board, {.totalBet = 1, .lines = 1, .betUnit = 1}, roomKeys);
}

TEST(WendimereRules, WalksALine) {
    struct Case {
        std::initializer_list<int> middle;
        int symbol, count;
        double multiplier, amount;
    };
    const Case cases[] = {
        {{Wildx2, Wildx3, Logo, Logo, Logo}, W, 2, 5, 0},  // leading wilds make a wild line; the logo ends it
        {{Logo, Wildx2, Logo, Wildx3, Logo}, Logo, 5, 5, 5000},
        {{W, W, W, Logo, Logo}, W, 3, 1, 50},
        {{Wildx4, W, Wildx5, W, K}, W, 4, 9, 1800},  // 200 x (4 + 5)
        {{A, Wildx2, A, W, K}, A, 4, 2, 20},
        {{Book, Book, Book, Hat, Hat}, Book, 3, 1, 20},  // the book outpays the hat at three
        {{Hat, Hat, Hat, Book, Q}, Hat, 3, 1, 15},
        {{Wildx2, Wildx2, Q, Q, Q}, W, 2, 4, 0},
        {{0, 0, Teapot, Teapot, Teapot}, Teapot, 3, 1, 5},  // leading empty cells are passed over
        {{Teapot, 0, Teapot, Teapot, Teapot}, Teapot, 1, 1, 0},
        {{Cat, Cat, Cat, Cat, Cat}, Cat, 5, 1, 0},
        {{SapphireHeart, SapphireHeart, SapphireHeart, A, A}, SapphireHeart, 3, 1, 0},  // key 173 reads as 0
    };
    for (const Case& each : cases) {
        const std::vector<Win> wins = MiddleRow(each.middle);
        if (each.amount == 0) {
            EXPECT_TRUE(wins.empty());
            continue;
        }
        ASSERT_EQ(wins.size(), 1u);
        EXPECT_EQ(wins[0].line, 1);
        EXPECT_EQ(wins[0].symbol, each.symbol);
        EXPECT_EQ(wins[0].count, each.count);
        EXPECT_EQ(wins[0].multiplier, each.multiplier);
        EXPECT_EQ(wins[0].amount, each.amount);
    }
}

TEST(WendimereRules, NoLinePaysBeforeTheRoomsTableHasArrived) {
    EXPECT_TRUE(MiddleRow({Logo, Logo, Logo, Logo, Logo}, kRoomTableKeys - 1).empty());
    EXPECT_EQ(MiddleRow({Logo, Logo, Logo, Logo, Logo}, kRoomTableKeys)[0].amount, 1000);
    EXPECT_EQ(ServerPayTable().ToServer().size(), kTableArrived);
}

// Three hats on the top row win line 2; line 18 takes them too, with the x2 wild on the bottom of reel 3.
TEST(WendimereRules, JudgesAWholeBoard) {
    const Board board = BoardFromRows({
        {Hat, Hat, Hat, J, Q},
        {Teapot, Cat, A, K, Q},
        {Q, J, Wildx2, J, A},
    });
    const std::vector<Win> wins = WendimereLines(board, {.totalBet = 50, .lines = 25, .betUnit = 2}, kTableArrived);
    ASSERT_EQ(wins.size(), 2u);
    EXPECT_EQ(wins[0].line, 2);
    EXPECT_EQ(wins[0].amount, 30);
    EXPECT_EQ(wins[1].line, 18);
    EXPECT_EQ(wins[1].cells, (Cells{0, 3, 8}));
    EXPECT_EQ(wins[1].amount, 60);
    EXPECT_EQ(CatCells(board), Cells{4});
    EXPECT_EQ(kLines[0], (PayLine{1, 4, 7, 10, 13}));
}

}  // namespace
}  // namespace gh::wendimere
