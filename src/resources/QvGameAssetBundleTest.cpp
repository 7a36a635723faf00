#include "resources/QvGameAssetBundle.h"

#include "core/traits/Families.h"
#include "tests/support/CoreTest.h"

namespace gh {
namespace {

class GameLoadingTest : public CoreTest {};

// Whatever kind of game the button enters, it starts from the room's default bet, not from the last game's.
TEST_F(GameLoadingTest, EveryKindOfGameStartsWithFreshRoundData) {
    for (const GameKind kind : {GameKind::Tidelord8, GameKind::LadRegentHoard, kArcadeGames.Kinds().front()}) {
        SCOPED_TRACE(EnumName(kind));
        MainUser().BetUnitIndex = 3;
        MainUser().ExtraBetUnitIndex = 2;
        GameLoading(kind);
        EXPECT_EQ(MainUser().BetUnitIndex, 0);
        EXPECT_EQ(MainUser().ExtraBetUnitIndex, 0);
    }
}

}  // namespace
}  // namespace gh
