#include <gtest/gtest.h>

#include "core/Stores.h"
#include "rooms/GameDescriptor.h"

namespace gh {

GameDescriptor DescribeBambooCubFortune();

namespace bamboo_cub {
namespace {

GameInfo Broadcast(int action) {
    GameInfo info;
    info.FreeGameAction = action;
    info.FreeGameTotalRound = 8;
    info.FreeGameRound = 3;
    info.JpGameType = 7;
    info.JpGamePoint = 12.5;
    info.SlotIcon = std::vector<int>(15, 11);
    return info;
}

void Decode(GameInfo info) {
    GameData round;
    round.userData = UserData{};
    round.gameInfo = std::move(info);
    DescribeBambooCubFortune().room.decode(round);
}

// The small game and the free game exclude each other; a small game in a free game leaves the counts standing.
TEST(BambooCubFortuneRoom, TheSmallGameBranchEndsTheFreeGameFlagAndKeepsItsCounts) {
    const GameInfoGlobal& store = Round();
    Decode(Broadcast(1));
    EXPECT_TRUE(store.FreeGameAction);
    EXPECT_FALSE(store.SlotSmallGameAction);
    EXPECT_EQ(store.FreeGameRoundTotal, 8);
    EXPECT_EQ(store.FreeGameRound, 3);

    Decode(Broadcast(2));
    EXPECT_FALSE(store.FreeGameAction);
    EXPECT_TRUE(store.SlotSmallGameAction);
    EXPECT_EQ(store.SlotSmallGameLevel, 7);
    EXPECT_DOUBLE_EQ(store.SlotSmallGameCredit, 12.5);
    EXPECT_EQ(store.FreeGameRoundTotal, 8);
    EXPECT_DOUBLE_EQ(store.Bonus, 12.5);

    GameInfo plain = Broadcast(0);
    plain.JpGamePoint = 0;
    Decode(plain);
    EXPECT_FALSE(store.FreeGameAction);
    EXPECT_FALSE(store.SlotSmallGameAction);
    EXPECT_EQ(store.SlotSmallGameLevel, 0);
    EXPECT_DOUBLE_EQ(store.SlotSmallGameCredit, 0);
    EXPECT_EQ(store.FreeGameRoundTotal, 0);
    EXPECT_EQ(store.FreeGameRound, 0);
    EXPECT_DOUBLE_EQ(store.Bonus, 0);
    EXPECT_EQ(store.SlotInfo.size(), 15u);
    DropSharedState();
}

// The help has four pages: the pays, the cub and the jackpots, the free game and the small game, the lines.
TEST(BambooCubFortuneHelp, HasFourPages) {
    EXPECT_EQ(DescribeBambooCubFortune().help.size(), 4u);
}

}  // namespace
}  // namespace bamboo_cub
}  // namespace gh
