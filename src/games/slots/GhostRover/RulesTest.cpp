/*
 * Checks the ways wins, the choice of pay table, the length of the hold-and-spin game and its
 * final win, with expected sums written out by hand. Boards builds the flat cell list that Read
 * takes, and Total judges a single board at a total bet of 10.
 */
#include <gtest/gtest.h>

#include "games/slots/GhostRover/RulesRespin.h"

namespace gh::ghost_rover {
namespace {

constexpr BigAwards kAwards{.GrandAward = 1000, .MajorAward = 100, .MinorAward = 30, .MiniAward = 12};

double Total(const Board& board, const ServerPays& server = {}) {
    return AwardCal(board, PaysInForce(server), 10).Total();
}

// A board per count, with tires in its first cells.
std::vector<int> Boards(std::initializer_list<int> tireCounts) {
    std::vector<int> cells;
    for (int tires : tireCounts) {
        cells.insert(cells.end(), tires, Tire);
        cells.insert(cells.end(), kGrid.CellCount() - tires, J);
    }
    return cells;
}

TEST(GhostRoverRules, WildsStandInFromTheSecondReelOn) {
    // Two girls on the first reel meet a girl and a wild on the second: 2 x 2 ways at 1.1 times
    // the bet of 10 make 44.
    EXPECT_DOUBLE_EQ(Total(BoardFromRows({
                         {Girl, Girl, TireWild_Orange, K, K},
                         {Girl, Wild_Blue, Tire, A, A},
                         {Spin, Tire, Q, Q, Q},
                     })),
                     2 * 2 * 1.1 * 10);
    // The first reel's wild neither starts a run of kings nor doubles the spirit's ways.
    EXPECT_DOUBLE_EQ(Total(BoardFromRows({
                         {WIld_Orange, K, K, K, K},
                         {EvilSpirit, EvilSpirit, A, A, A},
                         {Girl, Girl, Q, Q, Q},
                     })),
                     0.1 * 10);
}

TEST(GhostRoverRules, TheServersTableCountsInTenthsOnceItIsComplete) {
    ServerPays server = kPays.ToServer();
    server[PayKey(EvilSpirit, 3)] = 25;
    const Board board =
        BoardFromRows({{EvilSpirit, EvilSpirit, EvilSpirit, J, J}, {Tire, Q, Q, Q, Q}, {A, K, K, K, K}});
    // Without the feature's key the table isn't complete, so the changed 25 is ignored.
    EXPECT_DOUBLE_EQ(Total(board, server), 17);
    server[PayKey(Tire, 1)] = 500;  // the key of a feature
    // Now 25 tenths of the bet of 10 count, and the 500 adds nothing although a tire lies on the
    // board.
    EXPECT_DOUBLE_EQ(Total(board, server), 25);
}

TEST(GhostRoverRules, RespinsEndWithTheCountTheBoardsOrAFullBoardThatHasWheels) {
    const auto timesLeft = [](std::vector<int> cells, std::vector<int> wheels = {}) {
        cells.insert(cells.end(), 7, Tire);  // an incomplete board
        std::vector<int> left;
        for (const auto& respin : GhostRover_RespinGameInfo::Read(cells, {}, wheels, kAwards, 1).respins) {
            left.push_back(respin.RespinTimes);
        }
        return left;
    };
    // The third respin catches the seventh tire at a count of 0, which starts the count again; the
    // last board, with eight, is never reached.
    EXPECT_EQ(timesLeft(Boards({6, 6, 6, 7, 7, 7, 7, 8})), (std::vector{2, 1, 0, 2, 1, 0}));
    EXPECT_EQ(timesLeft(Boards({6, 6})), (std::vector{2}));
    // The board is full after one respin, but without wheels the count still runs out.
    EXPECT_EQ(timesLeft(Boards({14, 15, 15, 15, 15})), (std::vector{2, 2, 1, 0}));
    EXPECT_EQ(timesLeft(Boards({14, 15, 15, 15, 15}), std::vector<int>(7, X2)), (std::vector{2}));
}

TEST(GhostRoverRules, WheelsAddToAndMultiplyTheTiresOfFullColumns) {
    const std::vector<double> values{1, 10, 0.5, 5, 2, 2, 3, 20};  // the last lies on no tire
    // Two wheels of seven and one value over. Columns take the second value onwards, so the first
    // two get 2 and X3, then X2 and X2.
    const std::vector<int> wheels{X5, 2, X3, X5, X5, X5, X5, X5, X2, X2, X5, X5, X5, X5, X5};
    const auto game = GhostRover_RespinGameInfo::Read(Boards({6, 7, 7, 7, 7}), values, wheels, kAwards, 2);

    const double first = (2 + 1.5) * 2 + (30 + 1.5) * 2 + (1 + 1.5) * 2;  // 0.75 bets more, then doubled
    const double second = 12 * 2 + 2 * (4 * 3 * 2);                       // a jackpot keeps only its last factor
    // Seven tires fill two columns; the seventh stands alone in the third, so no wheel touches its
    // 3 bets.
    EXPECT_DOUBLE_EQ(game.Win(), first + second + 3 * 2);

    const std::vector<double> ones(15, 1);
    EXPECT_DOUBLE_EQ(GhostRover_RespinGameInfo::Read(Boards({6, 15}), ones, {}, kAwards, 2).Win(), 1000 + 15 * 2);
}

}  // namespace
}  // namespace gh::ghost_rover
