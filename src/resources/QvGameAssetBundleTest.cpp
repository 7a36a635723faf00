#include "resources/QvGameAssetBundle.h"

#include "core/SysManager.h"
#include "core/traits/Families.h"
#include "tests/support/CoreTest.h"

namespace gh {
namespace {

class GameLoadingTest : public CoreTest {};

// A slot starts from fresh round data; a fish or arcade game keeps the bet index the player had, which its own bet
// panel takes within its list.
TEST_F(GameLoadingTest, OnlySlotsStartWithFreshRoundData) {
    const struct {
        GameKind kind;
        bool fresh;
    } cases[] = {{GameKind::LadRegentHoard, true},
                 {GameKind::MightyDigger, true},
                 {GameKind::Tidelord8, false},
                 {kFishGames.Kinds().front(), false},
                 {kLampRingGames.Kinds().front(), false},
                 {kRaceGames.Kinds().front(), false}};
    for (const auto& [kind, fresh] : cases) {
        SCOPED_TRACE(EnumName(kind));
        MainUser().BetUnitIndex = 3;
        MainUser().ExtraBetUnitIndex = 2;
        GameLoading(kind);
        EXPECT_EQ(MainUser().BetUnitIndex, fresh ? 0 : 3);
        EXPECT_EQ(MainUser().ExtraBetUnitIndex, fresh ? 0 : 2);
        EXPECT_EQ(Sys().mGameKind, kind);
    }
}

}  // namespace
}  // namespace gh
