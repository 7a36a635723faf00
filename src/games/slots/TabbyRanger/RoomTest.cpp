#include <gtest/gtest.h>

#include "core/Stores.h"
#include "rooms/GameDescriptor.h"

namespace gh {

GameDescriptor DescribeTabbyRanger();

namespace tabby_ranger {
namespace {

void Decode(GameInfo info) {
    GameData round;
    round.userData = UserData{};
    info.SlotIcon = std::vector<int>(15, 7);
    round.gameInfo = std::move(info);
    DescribeTabbyRanger().room.decode(round);
}

// The spin game's lists come with the round that opens it and stay through the rounds after; the bet check is let
// through while free rounds are left; the bought game's mode is stored as sent.
TEST(TabbyRangerRoom, KeepsTheSpinGameListsUntilTheNextAndFollowsTheFreeGame) {
    GameInfo opening;
    opening.LeftWild_X = std::vector<int>(120, 13);
    opening.WildMultiplier = std::vector<int>(15, 2);
    opening.ExtData2 = std::vector<double>(15, 0.5);
    opening.Bonus = 7.5;
    opening.JpGamePoint = 1;
    opening.FreeGameAction = 1;
    opening.FreeGameTotalRound = 10;
    opening.FreeGameRound = 4;
    opening.GameMode = 2;
    Decode(opening);
    const GameInfoGlobal& store = Round();
    EXPECT_EQ(store.LeftWild_X.size(), 120u);
    EXPECT_EQ(store.RightWild_X.size(), 15u);
    EXPECT_EQ(store.JPGameInfo.size(), 15u);
    EXPECT_EQ(store.LBonus, 7.5);
    EXPECT_EQ(store.JpBonusPoint, 1);
    EXPECT_TRUE(store.IgnoreBetCheck);
    EXPECT_EQ(store.IndepGameMode, 2);
    EXPECT_EQ(store.SlotInfo.size(), 15u);

    GameInfo last;
    last.FreeGameAction = 1;
    last.FreeGameTotalRound = last.FreeGameRound = 10;
    Decode(last);
    EXPECT_FALSE(store.IgnoreBetCheck) << "no free round is left";
    EXPECT_EQ(store.LeftWild_X.size(), 120u) << "a round without the lists leaves them";
    EXPECT_EQ(store.LBonus, 7.5);

    Decode(GameInfo{});
    EXPECT_FALSE(store.FreeGameAction);
    EXPECT_EQ(store.FreeGameRoundTotal, 0);
    EXPECT_EQ(store.IndepGameMode, 0);
}

}  // namespace
}  // namespace tabby_ranger
}  // namespace gh
