// RichesSage2's marquees move down as the door opens into the free game, and back up as it opens out of it. A free
// game taken up again after the client was gone opens behind its door too, before its next spin.
#include "core/notices/Marquees.h"
#include "engine/Scenes.h"
#include "slot/kit/SlotGame.h"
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

TEST_F(RichesSage2Marquees, AResumedFreeGameOpensItsDoorFirst) {
    SignIn();
    Enter("RichesSage2");
    const auto height = [] { return MarqueeManager::Instance()->GetNode().position.y; };
    Deal("free-games");
    Stake();
    PlayUntil("a free spin", [] { return Round().FreeGameAction && Round().FreeGameRound >= 1; });
    KillClient();
    SignIn();
    TakeSeat("RichesSage2");
    ASSERT_TRUE(Round().FreeGameAction);
    EXPECT_FLOAT_EQ(height(), 245);
    const int played = Round().FreeGameRound;
    const SlotGame& game = *Scenes::Find<SlotGame>();
    WaitUntil("the door", [&game] { return game.banner->IsOpen(); });
    EXPECT_EQ(Round().FreeGameRound, played) << "no spin goes out behind the door";
    PlayOut();
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_FLOAT_EQ(height(), 286.5f);
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh
