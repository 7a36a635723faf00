#include "games/slots/MiserFrostHoard/Rules.h"

#include <gtest/gtest.h>

namespace gh::miser_frost_hoard {
namespace {

// 25 lines at a total bet of 50: a line bet of 2.
const Stake kStake{.totalBet = 50, .lines = 25};

// Rows as seen. Each reel holds symbols of its own so that only what a test puts there pays.
Board Rows(std::initializer_list<std::initializer_list<int>> rows) {
    return BoardFromRows(rows);
}
const std::initializer_list<int> kTop{Balance, Clock, Purse, Bar2, Miser};
const std::initializer_list<int> kBottom{Keys, Purse, Clock, Bar3, Logo};

MiserAward Judge(const Board& board, const std::vector<int>& values = {}) {
    return MiserFrostHoard_WinCalculate().AwardCal(board, values, kStake);
}

TEST(MiserFrostHoardRules, LinesPayTimesTheLineBetWithoutWilds) {
    struct Case {
        std::initializer_list<int> middle;
        double win;
    };
    const Case cases[] = {
        {{Logo, Logo, Logo, Bar, Keys}, 8 * 2},
        {{Book, Book, Book, Book, Book}, 16 * 2},
        {{Bar, Bar, Keys, Bar, Bar}, 0},  // two, whatever follows
        {{Scatter, Scatter, Scatter, Scatter, Scatter}, 0},
    };
    for (const Case& test : cases) {
        const MiserAward award = Judge(Rows({kTop, test.middle, kBottom}));
        EXPECT_DOUBLE_EQ(award.outcome.Total(), test.win) << *test.middle.begin();
        if (test.win > 0) {
            ASSERT_EQ(award.outcome.wins.size(), 1u);
            EXPECT_EQ(award.outcome.wins[0].line, 1);  // the middle row
        }
    }
    // Line 2 is the top row.
    const MiserAward top = Judge(Rows({{Logo, Logo, Logo, Bar, Keys}, {Balance, Clock, Book, Bar2, Miser}, kBottom}));
    ASSERT_EQ(top.outcome.wins.size(), 1u);
    EXPECT_EQ(top.outcome.wins[0].line, 2);
    EXPECT_EQ(top.misers, (Cells{13}));
}

// The worked example: seven balls, two of them stars, the others worth 1, 2, 3, 5 and 10.
TEST(MiserFrostHoardRules, SixBallsOrMorePayTheirValuesTimesTheStars) {
    const Board board = Rows({{Scatter, AllWinStar, Scatter, Bar2, Miser},
                              {Respin, Clock, Book, Scatter, AllWinStar},
                              {Keys, Scatter, Bar, Bar3, Logo}});
    std::vector<int> values(kCells);
    values[0] = 1;    // reel 0, top
    values[1] = 5;    // reel 0, middle: the respin ball
    values[5] = 2;    // reel 1, bottom
    values[6] = 3;    // reel 2, top
    values[10] = 10;  // reel 3, middle
    const MiserAward award = Judge(board, values);
    EXPECT_TRUE(award.balls.isWin);
    EXPECT_EQ(award.balls.multiplier, 3);
    EXPECT_EQ(award.balls.Multiple(), 63);
    EXPECT_EQ(award.balls.amount, 50 * 63);
    EXPECT_EQ(award.balls.starsUpToReel, (std::vector{0, 1, 1, 1, 2}));
    EXPECT_TRUE(award.balls.HasRespin());
    // The closing pop-up adds up every cell's value: a star sent with a value of its own counts as it was sent, and
    // pays nothing.
    std::vector<int> starred = values;
    starred[3] = 4;  // reel 1, top: a star
    const MiserAward withStar = Judge(board, starred);
    EXPECT_EQ(withStar.balls.amount, 50 * 63);
    EXPECT_EQ(withStar.balls.ValueSum(), 63 + 4);

    // Five balls pay nothing, and keep their values.
    Board five = board;
    five[13] = Logo;
    five[3] = Clock;
    const MiserAward fewer = Judge(five, values);
    EXPECT_FALSE(fewer.balls.isWin);
    EXPECT_EQ(fewer.balls.amount, 0);
    EXPECT_EQ(fewer.balls.values[10], 10);
}

TEST(MiserFrostHoardRules, TheStarsMultiplyByTheirTable) {
    const std::vector<std::pair<int, int>> table{{0, 1}, {1, 2}, {2, 3}, {3, 5}, {4, 10}, {5, 20}, {6, 114514}};
    for (const auto& [stars, multiplier] : table) {
        EXPECT_EQ(StarMultiplier(stars), multiplier) << stars;
    }
    // Six stars alone: the balls win, and none of them pays.
    const MiserAward stars = Judge(Rows(
        {{AllWinStar, AllWinStar, AllWinStar, Bar2, Miser}, {AllWinStar, AllWinStar, AllWinStar, Bar, Bar3}, kBottom}));
    EXPECT_TRUE(stars.balls.isWin);
    EXPECT_EQ(stars.balls.multiplier, kBeyondTheStars);
    EXPECT_EQ(stars.outcome.Total(), 0);
}

}  // namespace
}  // namespace gh::miser_frost_hoard
