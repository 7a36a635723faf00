#include <gtest/gtest.h>

#include "base/Shared.h"
#include "core/Stores.h"
#include "rooms/GameDescriptor.h"

namespace gh {

GameDescriptor DescribeSkyFalcon();

namespace sky_falcon {
namespace {

void Decode(GameInfo info) {
    GameData round;
    round.userData = UserData{};
    round.gameInfo = std::move(info);
    DescribeSkyFalcon().room.decode(round);
}

// The bought series comes in the free-game members, the strike's board in WildMultiplier and the cells, which release
// the game, last; a round without its cells is refused.
TEST(SkyFalconRoom, TheSeriesAndBothBoardsComeAndARoundWithoutCellsIsRefused) {
    Round().SlotInfo = {{0, 4}};
    Decode({.SlotIcon = std::vector<int>(20, 2), .FreeGameAction = 1, .FreeGameTotalRound = 10, .FreeGameRound = 3});
    EXPECT_EQ(Round().IndepGameThisRound, 3);
    EXPECT_EQ(Round().IndepGameRestRound, 7);
    EXPECT_TRUE(Round().SlotInfo.empty());
    EXPECT_EQ(Round().SlotInfo_Frist.size(), 20u);

    Round().SlotInfo_Frist.clear();
    EXPECT_THROW(Decode({.WildMultiplier = std::vector{1, 0, 2}}), std::exception);
    EXPECT_EQ(Round().SlotInfo, (CellMap{{0, 1}, {1, 0}, {2, 2}}));
    EXPECT_TRUE(Round().SlotInfo_Frist.empty());
    DropSharedState();
}

}  // namespace
}  // namespace sky_falcon
}  // namespace gh
