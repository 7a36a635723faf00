#include <gtest/gtest.h>

#include "core/Stores.h"
#include "rooms/GameDescriptor.h"

namespace gh {

GameDescriptor DescribeRetroDarling();

namespace retro_darling {
namespace {

GameInfo Screens(int cells) {
    GameInfo info;
    std::vector<int> symbols(cells);
    for (int cell = 0; cell < cells; ++cell) {
        symbols[cell] = 100 + cell;
    }
    info.SlotIcon = symbols;
    info.WildMultiplier = std::vector<int>{2, 3};
    info.RightWild_X = std::vector<int>{5};
    return info;
}

void Decode(GameInfo info) {
    GameData round;
    round.userData = UserData{};
    round.gameInfo = std::move(info);
    DescribeRetroDarling().room.decode(round);
}

// Two screens split into the landing board and the paying one, each keyed from 0; one screen leaves the first empty.
// The stamps' lists hold only this round's values, and outside a free game its wins and mode are cleared.
TEST(RetroDarlingRoom, SplitsTwoScreensAndKeepsOnlyThisRoundsLists) {
    GameInfo free = Screens(40);
    free.FreeGameAction = 1;
    free.FreeGameTotalRound = 10;
    free.FreeGameRound = 3;
    free.FreeGameTotalWin = 100;
    free.FreeGameFeatureWin = 30;
    free.LeftWild_X = std::vector<int>{1, 0, 1};
    Decode(free);
    Decode(free);
    const GameInfoGlobal& store = Round();
    ASSERT_EQ(store.SlotInfo_Frist.size(), 20u);
    ASSERT_EQ(store.SlotInfo.size(), 20u);
    EXPECT_EQ(store.SlotInfo_Frist.at(0), 100);
    EXPECT_EQ(store.SlotInfo_Frist.at(19), 119);
    EXPECT_EQ(store.SlotInfo.at(0), 120);
    EXPECT_EQ(store.SlotInfo.at(19), 139);
    EXPECT_EQ(store.WheelInfo, (std::vector<int>{2, 3})) << "not appended to the last round's";
    EXPECT_EQ(store.RightWild_X, (std::vector<int>{5}));
    EXPECT_EQ(store.LeftWild_X, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(std::tuple(store.FreeGameTotalWin, store.FeatureWin), std::tuple(100.0, 30.0));

    Round().IndepGameMode = 1;
    Decode(Screens(20));
    EXPECT_TRUE(store.SlotInfo_Frist.empty());
    EXPECT_EQ(store.SlotInfo.at(0), 100);
    EXPECT_EQ(store.SlotInfo.at(19), 119);
    EXPECT_FALSE(store.FreeGameAction);
    EXPECT_EQ(std::tuple(store.FreeGameTotalWin, store.FeatureWin, store.IndepGameMode), std::tuple(0.0, 0.0, 0));
    EXPECT_TRUE(store.LeftWild_X.empty());
}

// A round without either of its stamps' lists is malformed: its board is never published, so the game goes on
// waiting rather than spinning on stamps it was not sent.
TEST(RetroDarlingRoom, ARoundWithoutItsStampsListsPublishesNoBoard) {
    for (const bool multipliers : {false, true}) {
        Round().SlotInfo.clear();
        GameInfo info = Screens(20);
        if (multipliers) {
            info.RightWild_X.reset();
        } else {
            info.WildMultiplier.reset();
        }
        EXPECT_THROW(Decode(info), std::invalid_argument) << multipliers;
        EXPECT_TRUE(Round().SlotInfo.empty()) << multipliers;
    }
}

}  // namespace
}  // namespace retro_darling
}  // namespace gh
