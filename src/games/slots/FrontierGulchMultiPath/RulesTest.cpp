/*
 * Checks heights, ways, badge weights and scatter pays on boards written out by hand. FromReels
 * turns lists of symbols into a board, AwardCal judges it, and the local WaysOf cuts the wins down
 * to the four values compared. With a line bet of 1, an expected way amount is simply pay times
 * ways, times the multiplier where one is set.
 */
#include "games/slots/FrontierGulchMultiPath/Rules.h"

#include <gtest/gtest.h>

namespace gh::frontier_gulch_multi_path {
namespace {

constexpr int X2 = BadgeX2;
constexpr int X3 = BadgeX3;
constexpr int X5 = BadgeX5;
constexpr int S = Scatter;

// The reels as they are seen, each from the top; what a reel leaves out is empty.
Board FromReels(std::initializer_list<std::initializer_list<int>> reels) {
    // Starting from None is what gives a short list its height: the cells it doesn't fill stay
    // empty, and the reel ends there.
    Board board(kGrid.CellCount(), None);
    int reel = 0;
    for (const auto& cells : reels) {
        int row = 0;
        for (int symbol : cells) {
            board[kGrid.Cell(reel, row++)] = symbol;
        }
        ++reel;
    }
    return board;
}

// A bet of 1 a line.
const Stake kStake{.totalBet = 50, .lines = 50};

struct Way {
    int symbol;
    int reels;
    int ways;
    double amount;
    // Lets EXPECT_EQ compare whole vectors, so the order of the wins matters too: they follow the
    // first reel from the top.
    bool operator==(const Way&) const = default;
};

std::vector<Way> WaysOf(const Outcome& outcome) {
    std::vector<Way> ways;
    for (const Win& win : outcome.wins) {
        ways.push_back({win.symbol, win.count, win.ways, win.amount});
    }
    return ways;
}

// Heights 3, 4, 2, 5, 6 and 7. A king on the first reel, two on the second and a x3 badge on the third: 1 x 2 x 3
// ways of three kings, at 1 a way. The jack and the queen of the first reel find nothing on the second.
TEST(FrontierGulchMultiPathRules, TheBadgeCountsItsWeightOnItsReel) {
    const Board board = FromReels({{K, J, Q},
                                   {K, K, A, A},
                                   {X3, Exploder},
                                   {A, A, A, Q, Q},
                                   {J, J, J, J, J, J},
                                   {Purse, Purse, Purse, Purse, Purse, Purse, Purse}});
    EXPECT_EQ(Heights(board), (std::vector{3, 4, 2, 5, 6, 7}));
    // The name is qualified because the helper above, which takes an Outcome, hides the function
    // that takes a board.
    EXPECT_EQ(frontier_gulch_multi_path::WaysOf(board), 3 * 4 * 2 * 5 * 6 * 7);
    const Outcome outcome = AwardCal(board, kStake, false);
    EXPECT_EQ(WaysOf(outcome), (std::vector<Way>{{K, 3, 6, 6}}));
    // Cells count seven to a reel whatever its height: the second reel's kings are 7 and 8, and
    // the badge tops the third at 14.
    EXPECT_EQ(outcome.wins.front().cells, (Cells{0, 7, 8, 14}));
    EXPECT_FALSE(outcome.scatters.isWin);
}

TEST(FrontierGulchMultiPathRules, WaysAcrossTheBoard) {
    struct Case {
        const char* what;
        Board board;
        std::vector<Way> ways;
    };
    // Badge weights multiply into the ways, not the pay. The king through x5 and x2 has 1 x 1 x 5
    // x 2 = 10 ways at 2 for four reels, so 20. In the last case the first reel gives 2 for the
    // badge plus 1 for the ace, hence 3 x 3 x 5 = 45 ways at 1.
    const Case cases[] = {
        {"an empty first reel starts nothing", FromReels({{}, {K, K}, {K, K}, {K, K}, {K, K}, {K, K}}), {}},
        {"a symbol twice on the first reel is walked once: 2 x 1 x 1 ways, at 5 for six reels",
         FromReels({{Sheriff, Sheriff}, {Sheriff, A}, {Sheriff, A}, {Sheriff, A}, {Sheriff, A}, {Sheriff, A}}),
         {{Sheriff, 6, 2, 40}}},
        {"one badge serves every way at once: kings and queens through a x5, then a x2 on the fourth reel",
         FromReels({{K, Q}, {K, Q}, {X5, J}, {X2, A}, {A, A}, {A, A}}),
         {{K, 4, 10, 20}, {Q, 4, 10, 20}}},
        {"two reels are no win, though a badge stands on the second",
         FromReels({{Pistol, J}, {X3, J}, {A, A}, {A, A}, {A, A}, {A, A}}),
         {}},
        {"a scatter-marked jack continues no jack's way, and a scatter ends nothing it is not on",
         FromReels({{J, A}, {ScatterJ, S}, {J, Q}, {J, Q}, {J, Q}, {J, Q}}),
         {}},
        {"marked jacks make ways of their own, at the jack's pays",
         FromReels({{ScatterJ, A}, {ScatterJ, Q}, {X2, Q}, {K, Q}, {K, Q}, {K, Q}}),
         {{ScatterJ, 3, 2, 2}}},
        {"a badge on the first reel makes no way of its own, but counts 2 for the ace beside it: 3 x 3 x 5 ways",
         FromReels({{X2, A}, {X3, Q}, {X5, Q}, {K, Q}, {K, Q}, {K, Q}}),
         {{A, 3, 45, 45}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WaysOf(AwardCal(c.board, kStake, false)), c.ways) << c.what;
    }
}

// A free game multiplies the ways, and pays no scatters.
TEST(FrontierGulchMultiPathRules, ScattersPayOnTheTotalBetOutsideFreeGames) {
    // The marked king at cell 14 counts with the plain scatters at 0 and 22, making the three
    // needed to start.
    const Board three = FromReels({{S, J}, {A, Q}, {ScatterK, Q}, {K, S}, {K, Q}, {K, Q}});
    const Outcome base = AwardCal(three, kStake, false);
    EXPECT_EQ(base.scatters.cells, (Cells{0, 14, 22}));
    EXPECT_EQ(base.scatters.upToReel, (std::vector{1, 1, 2, 3, 3, 3}));
    EXPECT_TRUE(base.scatters.isWin);
    EXPECT_EQ(base.scatters.amount, 4 * 50);

    // Same board in a free game: the scatters are still recorded, so Count() stays 3, but the win
    // and its amount are left unset.
    const Outcome free = AwardCal(three, {.totalBet = 50, .lines = 50, .multiplier = 3}, true);
    EXPECT_EQ(free.scatters.Count(), 3);
    EXPECT_FALSE(free.scatters.isWin);
    EXPECT_EQ(free.scatters.amount, 0);
    EXPECT_TRUE(free.wins.empty()) << "the queens start on no first reel";

    // The multiplier of 2 doubles the jacks' single way to 2 but leaves the scatter pay at 500 x
    // 50. The scatter on the first reel is walked as well, yet with a pay of 0 it adds no win to
    // the list.
    const Board six = FromReels({{S, J}, {S, J}, {S, J}, {S, A}, {S, A}, {S, A}});
    const Outcome sixWays = AwardCal(six, {.totalBet = 50, .lines = 50, .multiplier = 2}, false);
    EXPECT_EQ(sixWays.scatters.amount, 500 * 50);
    EXPECT_EQ(WaysOf(sixWays), (std::vector<Way>{{J, 3, 1, 2}})) << "the multiplier counts on the ways";
}

}  // namespace
}  // namespace gh::frontier_gulch_multi_path
