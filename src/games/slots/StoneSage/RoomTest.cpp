#include <gtest/gtest.h>

#include "core/Stores.h"
#include "rooms/GameDescriptor.h"

namespace gh {

GameDescriptor DescribeStoneSage();

namespace stone_sage {
namespace {

void Decode(GameInfo info) {
    GameData round;
    round.userData = UserData{};
    round.gameInfo = std::move(info);
    DescribeStoneSage().room.decode(round);
}

// The respin's total comes as JpGamePoint, which the jackpot values then take over in the store.
TEST(StoneSageRoom, KeepsTheRespinsTotalApartFromTheJackpots) {
    Round().FreeGameMultiplier = 4;
    Decode({.RightRollActor = 2,
            .SlotIcon = std::vector<int>(75, 1),
            .FreeGameAction = 1,
            .FreeGameTotalRound = 8,
            .FreeGameRound = 8,
            .FreeGameMultiplier = 2,
            .JpGamePoint = 10,
            .JpGrand = 500,
            .ExtData2 = std::vector<double>(75, 0.5)});
    const GameInfoGlobal& store = Round();
    EXPECT_EQ(store.RightRollActor, 2);
    EXPECT_EQ(store.JpBonusPoint, 10);
    EXPECT_EQ(store.JpGamePoint, 500);
    EXPECT_EQ(store.JPGameInfo.size(), 75u);
    EXPECT_EQ(store.SlotInfo.size(), 75u);
    // The last free spin: the game runs, no bet check is waived, and the multiplier is the game's own.
    EXPECT_TRUE(store.FreeGameAction);
    EXPECT_FALSE(store.IgnoreBetCheck);
    EXPECT_EQ(store.FreeGameMultiplier, 4);

    Decode({.SlotIcon = std::vector<int>(25, 1)});
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_EQ(Round().FreeGameMultiplier, 0);
    DropSharedState();
}

}  // namespace
}  // namespace stone_sage
}  // namespace gh
