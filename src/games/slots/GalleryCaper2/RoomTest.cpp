/*
 * Checks what decoding a server result through the game's descriptor writes to the shared round
 * store, and what it leaves alone. Each test reads the store through Round() and drops the shared
 * state at its end, so nothing carries over to the next.
 */
#include <gtest/gtest.h>

#include "core/Stores.h"
#include "rooms/GameDescriptor.h"

namespace gh {

GameDescriptor DescribeGalleryCaper2();

namespace gallery_caper2 {
namespace {

void Decode(GameInfo info) {
    GameData round;
    round.userData = UserData{};
    round.gameInfo = std::move(info);
    DescribeGalleryCaper2().room.decode(round);
}

TEST(GalleryCaper2Room, TakesTheStrongroomValuesOfEachRoundAlone) {
    // Three boards of 25 cells make the 75 symbols and 75 values.
    Decode({.Prize = 3, .SlotIcon = std::vector<int>(75, 1), .ExtData2 = std::vector<double>(75, 2)});
    EXPECT_EQ(Round().Prize, 3);
    EXPECT_EQ(Round().SlotSymbolBonus.size(), 75u);
    // A round without values leaves none of the last one's.
    Decode({.SlotIcon = std::vector<int>(25, 1)});
    EXPECT_TRUE(Round().SlotSymbolBonus.empty());
    DropSharedState();
}

TEST(GalleryCaper2Room, AFreeGameLeavesTheMultiplierAndTheBoughtModeAsTheyWere) {
    // Set apart from what the message carries, so that an overwrite would show.
    Round().FreeGameMultiplier = 5;
    Round().IndepGameMode = 1;
    Decode({.LeftRollActor = 3,
            .SlotIcon = std::vector<int>(25, 1),
            .FreeGameAction = 1,
            .FreeGameTotalRound = 10,
            .FreeGameRound = 4,
            .FreeGameMultiplier = 2});
    const GameInfoGlobal& store = Round();
    EXPECT_EQ(store.FreeGameMultiplier, 5);
    EXPECT_EQ(store.IndepGameMode, 1);
    EXPECT_EQ(store.LeftRollActor, 3);
    // Matches LeftRollActor, not the 10 - 4 = 6 that the round counts would give.
    EXPECT_EQ(store.FreeGameRoundAdd, 3);
    EXPECT_TRUE(store.IgnoreBetCheck);
    DropSharedState();
}

}  // namespace
}  // namespace gallery_caper2
}  // namespace gh
