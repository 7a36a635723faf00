// The round decoder: the ruby odds and the free game go into the store before the cells, which release the game;
// outside a free game its counters, wins and type are cleared, and the multiplier, which is not this game's, stays.
#include <gtest/gtest.h>

#include "core/Stores.h"
#include "rooms/GameDescriptor.h"

namespace gh {

GameDescriptor DescribeGalleryCaper();

namespace gallery_caper {
namespace {

void Decode(GameInfo info) {
    GameData round;
    round.userData = UserData{};
    round.gameInfo = std::move(info);
    DescribeGalleryCaper().room.decode(round);
}

TEST(GalleryCaperRoom, AFreeSpinStoresItsOddsCountsWinsAndOpenReels) {
    Round().FreeGameMultiplier = 7;
    Decode({.LeftRollActor = 3,
            .SlotIcon = std::vector<int>(20, 11),
            .WildMultiplier = std::vector<int>{5, 10, 20},
            .FreeGameAction = 1,
            .FreeGameTotalRound = 8,
            .FreeGameRound = 2,
            .FreeGameMultiplier = 2,
            .FreeGameTotalWin = 4.5,
            .FreeGameFeatureWin = 1.5,
            .FreeGameType = 10101});
    const GameInfoGlobal& store = Round();
    EXPECT_EQ(store.SlotInfo.size(), 20u);
    EXPECT_EQ(store.RightWild_X, (std::vector<int>{5, 10, 20}));
    EXPECT_TRUE(store.FreeGameAction);
    EXPECT_EQ(store.FreeGameRoundTotal, 8);
    EXPECT_EQ(store.FreeGameRound, 2);
    EXPECT_EQ(store.FreeGameRoundAdd, 3);
    EXPECT_EQ(store.FreeGameTotalWin, 4.5);
    EXPECT_EQ(store.FeatureWin, 1.5);
    EXPECT_EQ(store.RightRollActor, 10101);
    EXPECT_EQ(store.FreeGameMultiplier, 7) << "the multiplier is left alone";
    EXPECT_FALSE(store.IgnoreBetCheck) << "nor is the bet check the decoder's";
    DropSharedState();
}

TEST(GalleryCaperRoom, ARoundOutsideTheFreeGameClearsItAndItsOdds) {
    Round().FreeGameMultiplier = 7;
    Decode({.SlotIcon = std::vector<int>(20, 1),
            .WildMultiplier = std::vector<int>{4},
            .FreeGameAction = 1,
            .FreeGameTotalRound = 5,
            .FreeGameTotalWin = 3,
            .FreeGameType = 111});
    Decode({.SlotIcon = std::vector<int>(20, 1)});
    const GameInfoGlobal& store = Round();
    EXPECT_FALSE(store.FreeGameAction);
    EXPECT_EQ(store.FreeGameRoundTotal, 0);
    EXPECT_EQ(store.FreeGameTotalWin, 0);
    EXPECT_EQ(store.FeatureWin, 0);
    EXPECT_EQ(store.RightRollActor, 0);
    EXPECT_TRUE(store.RightWild_X.empty()) << "no odds carry over to a round without rubies";
    EXPECT_EQ(store.FreeGameMultiplier, 7);
    DropSharedState();
}

}  // namespace
}  // namespace gallery_caper
}  // namespace gh
