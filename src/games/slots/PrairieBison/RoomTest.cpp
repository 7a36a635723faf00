#include <gtest/gtest.h>

#include "core/Stores.h"
#include "rooms/GameDescriptor.h"

namespace gh {

GameDescriptor DescribePrairieBison();

namespace prairie_bison {
namespace {

GameInfo Broadcast(int action, int played, int total) {
    GameInfo info;
    info.FreeGameAction = action;
    info.FreeGameRound = played;
    info.FreeGameTotalRound = total;
    return info;
}

void Decode(GameInfo info) {
    GameData round;
    round.userData = UserData{};
    round.gameInfo = std::move(info);
    round.gameInfo->SlotIcon = std::vector(15, 1);
    DescribePrairieBison().room.decode(round);
}

// The help has five pages: the pays, the wild and the bonus, the respin game, the grand jackpot and the lines.
TEST(PrairieBisonRoom, TheHelpHasFivePages) {
    EXPECT_EQ(DescribePrairieBison().help.size(), 5u);
}

// A respin round inside a free game keeps the free game's counters; a plain round clears both features together.
TEST(PrairieBisonRoom, TheRespinBranchLeavesTheFreeGameStanding) {
    Decode(Broadcast(1, 4, 10));
    GameInfo respin = Broadcast(2, 0, 0);
    respin.Prize = 1;
    respin.BankerPlayer = 0;
    respin.JpGameType = 12;
    respin.JpGamePoint = 75.5;
    Decode(respin);
    const GameInfoGlobal& store = Round();
    EXPECT_TRUE(store.FreeGameAction);
    EXPECT_EQ(store.FreeGameRound, 4);
    EXPECT_EQ(store.FreeGameRoundTotal, 10);
    EXPECT_TRUE(store.SlotSmallGameAction);
    EXPECT_EQ(store.SlotSmallGameLevel, 1);
    EXPECT_EQ(store.SpinsGameRound, 0);
    EXPECT_EQ(store.SubGameInfo, 12);
    EXPECT_DOUBLE_EQ(store.Bonus, 75.5);

    Decode(Broadcast(0, 0, 0));
    EXPECT_FALSE(store.FreeGameAction);
    EXPECT_EQ(store.FreeGameRound, 0);
    EXPECT_EQ(store.FreeGameRoundTotal, 0);
    EXPECT_FALSE(store.SlotSmallGameAction);
    EXPECT_EQ(store.SlotSmallGameLevel, 0);
    EXPECT_EQ(store.SubGameInfo, 0);
    EXPECT_DOUBLE_EQ(store.Bonus, 0);
    DropSharedState();
}

}  // namespace
}  // namespace prairie_bison
}  // namespace gh
