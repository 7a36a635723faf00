#include <gtest/gtest.h>

#include "base/Shared.h"
#include "core/Stores.h"
#include "tests/support/RoomDecode.h"

namespace gh::venom_fruit {
namespace {

// The apples' and the respin's boards come as maps keyed by cell; a round without either is not published.
TEST(VenomFruitRoom, TheApplesAndTheRespinBoardAreKeyedByCellAndNeeded) {
    const GameInfo round{
        .PlayerFightMove = std::vector{0, 5, 0}, .SlotIcon = std::vector<int>(15, 1), .LeftWild_X = std::vector{2, 3}};
    DecodeRound(GameKind::VenomFruit, round);
    EXPECT_EQ(Round().SlotInfo_Frist, (CellMap{{0, 0}, {1, 5}, {2, 0}}));
    EXPECT_EQ(Round().SubLamp, (CellMap{{0, 2}, {1, 3}}));
    EXPECT_EQ(Round().SlotInfo.size(), 15u);

    GameInfo noApples = round;
    noApples.PlayerFightMove.reset();
    GameInfo noRespin = round;
    noRespin.LeftWild_X.reset();
    for (const GameInfo& missing : {noApples, noRespin}) {
        Round().SlotInfo.clear();
        EXPECT_THROW(DecodeRound(GameKind::VenomFruit, missing), std::exception);
        EXPECT_TRUE(Round().SlotInfo.empty());
    }
    DropSharedState();
}

}  // namespace
}  // namespace gh::venom_fruit
