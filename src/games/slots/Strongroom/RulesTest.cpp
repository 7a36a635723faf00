#include "games/slots/Strongroom/Rules.h"

#include <gtest/gtest.h>

namespace gh::strongroom {
namespace {

constexpr Stake kLineOne{.totalBet = 2, .lines = 1, .betUnit = 2};

// Line 1 alone, the top row; the rows below share no run with it.
Board TopRow(std::initializer_list<int> top) {
    return BoardFromRows({top,
                          {Lemon, Cherry, Lemon, Cherry, Lemon},
                          {Cherry, Lemon, Cherry, Lemon, Cherry},
                          {Lemon, Cherry, Lemon, Cherry, Lemon}});
}

TEST(StrongroomRules, WildsDoubleAndMultiply) {
    struct Case {
        std::initializer_list<int> top;
        int symbol, count;
        double multiplier, amount;
    };
    const Case cases[] = {
        // The leading Wild_S takes the red seven; the x3 wild counts once: 1 x 2 x 3.
        {{Wild_S, Seven_R, Seven_R, Wildx3, Plum}, Seven_R, 4, 6, 2 * 210 * 6},
        {{Seven_W, Seven_W, Seven_W, Bar_1, Bar_1}, Seven_W, 3, 2, 2 * 50 * 2},
        // Two multiplier wilds lead: the last value, 5, times one more count each: 3.
        {{Wildx2, Wildx5, Watermelon, Watermelon, Plum}, Watermelon, 4, 15, 2 * 36 * 15},
        {{Wild, Bar_1, Bar_1, Plum, Bar_1}, Bar_1, 3, 2, 2 * 20 * 2},
        {{Wildx8, Strongroom, Wild, Strongroom, Strongroom}, Strongroom, 5, 2 * 2 * 8, 2 * 5000 * 32},
    };
    for (const Case& each : cases) {
        const std::vector<Win> wins = StrongroomLines(TopRow(each.top), kLineOne);
        ASSERT_EQ(wins.size(), 1u);
        EXPECT_EQ(wins[0].symbol, each.symbol);
        EXPECT_EQ(wins[0].count, each.count);
        EXPECT_EQ(wins[0].multiplier, each.multiplier);
        EXPECT_EQ(wins[0].amount, each.amount);
    }
    EXPECT_TRUE(StrongroomLines(TopRow({Wild, Wild_S, Wildx2, Wild, Wildx3}), kLineOne).empty());  // no row for wilds
    EXPECT_TRUE(StrongroomLines(TopRow({Plum, Plum, 0, Plum, Plum}), kLineOne).empty());
}

TEST(StrongroomRules, LineThirtyOneTurnsDownOnReelFour) {
    EXPECT_EQ(kLines.size(), 50u);
    EXPECT_EQ(kLines[30], (PayLine{1, 4, 9, 14, 17}));
    EXPECT_EQ(kLines[31], (PayLine{2, 7, 10, 13, 18}));
}

TEST(StrongroomRules, ABonusSpinsAwardTurnsItsWildsOrDoublesItsWin) {
    const Board board = TopRow({Wild, Cherry, Wild_S, Cherry, Plum});
    EXPECT_EQ(UnderAward(board, BonusGameAwardKinds::All_Wilds_x3)[0], Wildx3);
    EXPECT_EQ(UnderAward(board, BonusGameAwardKinds::All_Wilds_x3)[8], Wildx3);
    EXPECT_EQ(UnderAward(board, BonusGameAwardKinds::All_Win_x2), board);
    // Four cherries through two wilds: the plain wild doubles, 2 x 18 x 2.
    EXPECT_EQ(BonusSpinWin(board, kLineOne, BonusGameAwardKinds::None), 72);
    EXPECT_EQ(BonusSpinWin(board, kLineOne, BonusGameAwardKinds::All_Win_x2), 144);
    // As x3 wilds: no doubling, 1 + 2 counted, times 3.
    EXPECT_EQ(BonusSpinWin(UnderAward(board, BonusGameAwardKinds::All_Wilds_x3), kLineOne, BonusGameAwardKinds::None),
              2 * 18 * 9);
}

TEST(StrongroomRules, EachAwardHasItsSegments) {
    EXPECT_EQ(SegmentOf(BonusGameAwardKinds::All_Wilds_x5, 0), 0);
    EXPECT_EQ(SegmentOf(BonusGameAwardKinds::All_Wilds_x3, 0), 2);
    EXPECT_EQ(SegmentOf(BonusGameAwardKinds::Wheel_Spin, 0), 4);
    EXPECT_EQ(SegmentOf(BonusGameAwardKinds::All_Wilds_x2, 0), 6);
    EXPECT_EQ(SegmentOf(BonusGameAwardKinds::All_Wilds_x8, 0), 8);
    EXPECT_EQ(SegmentOf(BonusGameAwardKinds::All_Win_x2, 199), 1);
    EXPECT_EQ(SegmentOf(BonusGameAwardKinds::All_Win_x2, 200), 3);
    EXPECT_EQ(SegmentOf(BonusGameAwardKinds::All_Win_x2, 999), 9);
}

// Read back as the engine reads it, the spinning wheel's angle is never negative: the slowing turn toward an overshoot
// of -342 to 17 degrees then goes on the way the wheel spun.
TEST(StrongroomRules, TheSpinningWheelsAngleIsReadBackFrom0To360) {
    const std::pair<float, float> cases[] = {{-10, 350}, {-370, 350}, {-1190, 250}, {0, 0}, {-360, 0}, {725, 5}};
    for (const auto& [turned, read] : cases) {
        EXPECT_FLOAT_EQ(WheelAngle(turned), read) << turned;
    }
}

}  // namespace
}  // namespace gh::strongroom
