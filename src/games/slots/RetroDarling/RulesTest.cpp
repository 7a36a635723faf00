#include "games/slots/RetroDarling/Rules.h"

#include <gtest/gtest.h>

namespace gh::retro_darling {
namespace {

constexpr int W = 嘴唇;
constexpr int Car = 跑車;
constexpr Stake kUnitTwo{.totalBet = 50, .lines = 25, .betUnit = 2};

// Line 1 alone: the top row, bet unit 1.
std::vector<Win> TopRow(std::initializer_list<int> top, const PayTable& pays = kPays) {
    const Board board =
        BoardFromRows({top, {綠J, 紫Q, 綠J, 紫Q, 綠J}, {紫Q, 綠J, 紫Q, 綠J, 紫Q}, {綠J, 紫Q, 綠J, 紫Q, 綠J}});
    return DarlingLines(board, {.totalBet = 1, .lines = 1, .betUnit = 1}, pays);
}

TEST(RetroDarlingRules, WalksALine) {
    struct Case {
        std::initializer_list<int> top;
        int symbol, count, wilds;
        double pay;
    };
    const Case cases[] = {
        {{W, W, 紅A, 紅A, 藍K}, 紅A, 4, 2, 25},  // leading lips stand in for the red ace
        {{黑髮女郎, W, 黑髮女郎, W, 黑髮女郎}, 黑髮女郎, 5, 2, 5000},
        {{香水, 香水, 香水, 高跟鞋, 香水}, 香水, 3, 0, 15},
        {{藍K, W, 紅A, 紅A, 紅A}, 藍K, 2, 1, 0},  // two pay nothing
        {{紅A, 紅A, 0, 紅A, 紅A}, 紅A, 2, 0, 0},  // an empty cell ends it
        {{Car, Car, Car, 黃十, 黃十}, Car, 3, 0, 0},
        {{W, W, W, W, W}, W, 5, 5, 0},  // the own table has no row for the lips
    };
    for (const Case& each : cases) {
        const std::vector<Win> wins = TopRow(each.top);
        if (each.pay == 0) {
            EXPECT_TRUE(wins.empty());
            continue;
        }
        ASSERT_EQ(wins.size(), 1u);
        EXPECT_EQ(wins[0].symbol, each.symbol);
        EXPECT_EQ(wins[0].count, each.count);
        EXPECT_EQ(wins[0].wilds, each.wilds);
        EXPECT_EQ(wins[0].amount, each.pay);
    }
}

TEST(RetroDarlingRules, TheRoomsTableTakesOverFrom81Keys) {
    ServerPays room = ServerPayTable().ToServer();
    EXPECT_EQ(room.size(), 81u);
    EXPECT_EQ(TopRow({W, W, W, W, W}, PaysFor(room))[0].amount, 1000);
    EXPECT_EQ(TopRow({W, W, W, 紅A, W}, PaysFor(room))[0].amount, 150);  // the ace after three lips
    room.erase(room.begin());
    EXPECT_TRUE(TopRow({W, W, W, W, W}, PaysFor(room)).empty());
}

// Lines 1, 2, 5 and 7 win; the lips on cell 5 sit on stamp 1; three cars.
const Board kBoard = BoardFromRows({
    {黃十, 黃十, 黃十, 綠J, 紫Q},
    {紅A, W, 紅A, 紅A, 藍K},
    {香水, 香水, 高跟鞋, 香水, 香水},
    {Car, 綠J, Car, 藍K, Car},
});

TEST(RetroDarlingRules, AWholeBoard) {
    std::vector<std::pair<int, double>> lines;
    for (const Win& win : DarlingLines(kBoard, kUnitTwo, kPays)) {
        lines.emplace_back(win.line, win.amount);
    }
    // Three tens, four aces, three tens (line 5 turns down on reel 4), three aces; each times 2.
    EXPECT_EQ(lines, (decltype(lines){{1, 10}, {2, 50}, {5, 10}, {7, 24}}));
    EXPECT_EQ(CarCells(kBoard), (Cells{3, 11, 19}));
    EXPECT_EQ(StampedLips(kBoard), (Cells{5}));
    EXPECT_TRUE(DarlingLines(kBoard, {.totalBet = 2, .lines = 1, .betUnit = 2}, kPays).size() == 1);
}

TEST(RetroDarlingRules, StampsMultiplyTheLinesThroughTheirLips) {
    std::vector<int> stamps(kStamps, 1);
    stamps[1] = 3;
    stamps[0] = 5;  // cell 4 holds no lips
    const Outcome counted = Evaluate(kBoard, kUnitTwo, kPays, stamps, true);
    EXPECT_EQ(counted.extra, 50 * 2 + 24 * 2);  // lines 2 and 7 run over cell 5
    EXPECT_EQ(counted.Total(), 94 + 148);
    EXPECT_EQ(Evaluate(kBoard, kUnitTwo, kPays, stamps, false).Total(), 94);
    EXPECT_EQ(Evaluate(kBoard, kUnitTwo, kPays, {}, true).extra, 0);
}

TEST(RetroDarlingRules, CarsOpenFreeGames) {
    EXPECT_EQ(FreeSpinsFor(2), 0);
    EXPECT_EQ(FreeSpinsFor(3), 10);
    EXPECT_EQ(FreeSpinsFor(4), 15);
    EXPECT_EQ(FreeSpinsFor(5), 20);
    EXPECT_EQ(FreeSpinsFor(6), 0);
}

}  // namespace
}  // namespace gh::retro_darling
