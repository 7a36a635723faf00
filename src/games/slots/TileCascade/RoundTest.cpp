// The round of the tile games when the spin that wins a free game is played.
#include <algorithm>

#include "engine/Scenes.h"
#include "games/slots/TileCascade/Manager.h"
#include "lobby/MainPlaneManager.h"
#include "slot/SlotStates.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/SlotRoundTest.h"

namespace gh::tile_cascade {
namespace {

class TileCascadeRound : public SlotRoundTest<TileCascadeGame>, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        Enter(EnumName(GetParam()));
    }
};

// The server gives up a free game with the seat. From the spin that wins it the exit holds, so a press on it during
// that spin keeps the player in the game, and every free spin is dealt and paid.
TEST_P(TileCascadeRound, TheSpinThatWinsAFreeGameCannotBeLeft) {
    Deal("free-games");
    Stake();
    WaitForState<Slot_State_RollRun>();
    const int dealt = RoundsDealt();
    EXPECT_TRUE(MainPlaneManager::Instance()->ExitButton.IsLock);
    for (const char* button : {"ExitButton", "ExitConfirmButton"}) {
        TryTap(button);
        Wait(0.3);
    }
    if (!Scenes::Find<TileCascadeGame>()) {
        Leave();
        Enter(EnumName(GetParam()));
    }
    int spins = 0;
    PlayUntil("the free game's end", [&] {
        spins = std::max(spins, Round().FreeGameRoundTotal);
        return !Round().FreeGameAction && Game().IsAtRest();
    });
    ASSERT_GT(spins, 0);
    EXPECT_EQ(RoundsDealt(), dealt + spins) << "free spins were lost";
    EXPECT_FALSE(MainPlaneManager::Instance()->ExitButton.IsLock);
    ExpectCreditSettled();
}

const auto kKindName = [](const testing::TestParamInfo<GameKind>& kind) { return std::string(EnumName(kind.param)); };
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TileCascadeRound);
INSTANTIATE_TEST_SUITE_P(Built, TileCascadeRound,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::TileTriumph, GameKind::TileGloryUltraSpread})),
                         kKindName);

}  // namespace
}  // namespace gh::tile_cascade
