/*
 * Feeds hand-made server rounds through the game's room decoder and checks what it leaves in the
 * shared round store. The decodes run in order on that one store, so a value left by one can show
 * in the next.
 */
#include <gtest/gtest.h>

#include "core/Stores.h"
#include "rooms/GameDescriptor.h"

namespace gh {

GameDescriptor DescribeMiserFrostHoard();

namespace miser_frost_hoard {
namespace {

void Decode(GameInfo info) {
    GameData round;
    round.userData = UserData{};
    round.gameInfo = std::move(info);
    DescribeMiserFrostHoard().room.decode(round);
}

// A respin sequence is known by its total alone.
TEST(MiserFrostHoardRoom, RunsASequenceByItsTotal) {
    Round().FreeGameMultiplier = 7;
    // The action flag is set but the total is 0, so no sequence runs, and the 7 stored beforehand
    // shows that the multiplier is cleared.
    Decode({.SlotIcon = std::vector<int>(15, 1), .FreeGameAction = 1, .FreeGameTotalRound = 0});
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_EQ(Round().FreeGameRoundTotal, 0);
    EXPECT_EQ(Round().FreeGameMultiplier, 0);

    Round().FreeGameMultiplier = 7;
    // Four boards of 15 cells, the opening spin and three respin steps, make 60.
    Decode({.SlotIcon = std::vector<int>(60, 1),
            .WildMultiplier = std::vector<int>(60, 2),
            .FreeGameTotalRound = 3,
            .FreeGameMultiplier = 1,
            .FreeGameMode = 1});
    const GameInfoGlobal& store = Round();
    EXPECT_TRUE(store.FreeGameAction);
    EXPECT_EQ(store.FreeGameRoundTotal, 3);
    EXPECT_EQ(store.FreeGameMultiplier, 7);  // 1 or less keeps the game's own
    EXPECT_EQ(store.IndepGameMode, 1);
    EXPECT_EQ(store.WheelInfo.size(), 60u);

    Decode({.SlotIcon = std::vector<int>(60, 1), .FreeGameTotalRound = 3, .FreeGameMultiplier = 5});
    EXPECT_EQ(Round().FreeGameMultiplier, 5);
    DropSharedState();
}

}  // namespace
}  // namespace miser_frost_hoard
}  // namespace gh
