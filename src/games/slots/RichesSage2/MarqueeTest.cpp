// RichesSage2's marquees move down as the door opens into the free game, and back up as it opens out of it.
#include "core/notices/Marquees.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

using RichesSage2Marquees = ClientTest;

TEST_F(RichesSage2Marquees, MoveWithTheDoorOfTheFreeGame) {
    SignIn();
    Enter("RichesSage2");
    const auto height = [] { return MarqueeManager::Instance()->GetNode().position.y; };
    EXPECT_FLOAT_EQ(height(), 286.5f);
    Deal("free-games");
    Stake();
    PlayUntil("the free game", [] { return Round().FreeGameAction && Round().FreeGameRound >= 1; });
    EXPECT_FLOAT_EQ(height(), 245);
    EXPECT_FLOAT_EQ(SystemMarqueeManager::Instance()->GetNode().position.y, 245);
    PlayOut();
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_FLOAT_EQ(height(), 286.5f);
}

}  // namespace
}  // namespace gh
