// RichesSage2's marquees move down as the door opens into the free game, and back up as it opens out of it. A free
// game taken up again after the client was gone opens behind its door too, before its next spin.
#include "core/notices/Marquees.h"
#include "engine/Scenes.h"
#include "engine/motion/Animator.h"
#include "slot/kit/SlotGame.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

using RichesSage2Marquees = ClientTest;

// The lions' spin opens the free game behind the door, with no notice: as it stands shut the free game's backdrop,
// box and bats come and the marquees move down; the spins start once it has opened again.
TEST_F(RichesSage2Marquees, MoveWithTheDoorOfTheFreeGame) {
    SignIn();
    Enter("RichesSage2");
    const auto height = [] { return MarqueeManager::Instance()->GetNode().position.y; };
    const Node& door = *Scenes::FindNode("FreeGameDoor", true);
    const Node& box = *Scenes::FindNode("FreeGameBox", true);
    const Node& bat = *Scenes::FindNode("Bat0", true);
    const SlotGame& game = *Scenes::Find<SlotGame>();
    EXPECT_FLOAT_EQ(height(), 286.5f);
    Deal("free-games");
    Stake();
    bool noticed = false;
    PlayUntil("the door", [&] {
        noticed = noticed || game.banner->IsOpen();
        return door.ActiveSelf();
    });
    EXPECT_FALSE(noticed) << "the free game opens with no notice";
    EXPECT_FLOAT_EQ(height(), 286.5f);
    EXPECT_FALSE(box.ActiveInHierarchy());
    EXPECT_FALSE(bat.ActiveSelf());
    EXPECT_FALSE(game.freeGamePanel->scenery->ActiveSelf());
    Wait(0.7);
    EXPECT_FLOAT_EQ(height(), 245);
    EXPECT_FLOAT_EQ(SystemMarqueeManager::Instance()->GetNode().position.y, 245);
    EXPECT_TRUE(box.ActiveInHierarchy());
    EXPECT_TRUE(bat.ActiveSelf());
    EXPECT_TRUE(game.freeGamePanel->scenery->ActiveSelf());
    const int played = Round().FreeGameRound;
    Wait(0.7);
    EXPECT_EQ(Round().FreeGameRound, played) << "no spin goes out while the door plays";
    PlayUntil("the free game", [] { return Round().FreeGameAction && Round().FreeGameRound >= 1; });
    EXPECT_FALSE(door.ActiveSelf());
    EXPECT_FALSE(game.banner->IsOpen());
    PlayOut();
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_FLOAT_EQ(height(), 286.5f);
}

// The door plays out once the settlement has faded out: the free game's box, bats and marquees stay until it stands
// shut, and it opens again on the base game.
TEST_F(RichesSage2Marquees, GoBackAsTheDoorOutStandsShut) {
    SignIn();
    Enter("RichesSage2");
    const auto height = [] { return MarqueeManager::Instance()->GetNode().position.y; };
    const Node& door = *Scenes::FindNode("FreeGameDoor", true);
    const Node& box = *Scenes::FindNode("FreeGameBox", true);
    const Node& bat = *Scenes::FindNode("Bat0", true);
    Deal("free-games");
    Stake();
    const SlotGame& game = *Scenes::Find<SlotGame>();
    PlayUntil("the settlement", [&game] { return game.banner->IsOpen() && !Round().FreeGameAction; });
    EXPECT_FALSE(door.ActiveSelf());
    WaitUntil("the settlement's close", [&game] { return !game.banner->IsOpen(); }, 6);
    Wait(0.2);
    EXPECT_FALSE(door.ActiveSelf()) << "while the settlement fades out";
    Wait(0.6);
    EXPECT_TRUE(door.ActiveSelf());
    EXPECT_FLOAT_EQ(height(), 245);
    EXPECT_TRUE(box.ActiveInHierarchy());
    EXPECT_TRUE(bat.ActiveSelf());
    Wait(0.2);
    EXPECT_FLOAT_EQ(height(), 286.5f);
    EXPECT_FALSE(box.ActiveInHierarchy());
    EXPECT_FALSE(bat.ActiveSelf());
    EXPECT_TRUE(door.ActiveSelf());
    Wait(0.9);
    EXPECT_FALSE(door.ActiveSelf());
    PlayOut();
    ExpectCreditSettled();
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
    const int played = Round().FreeGameRound;
    const Node& door = *Scenes::FindNode("FreeGameDoor", true);
    EXPECT_TRUE(door.Get<Animator>().IsIn("Start")) << "the door plays before the next spin";
    EXPECT_FLOAT_EQ(height(), 245);
    EXPECT_FALSE(Scenes::Find<SlotGame>()->banner->IsOpen()) << "and no notice";
    EXPECT_EQ(Round().FreeGameRound, played) << "no spin goes out behind the door";
    PlayOut();
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_FLOAT_EQ(height(), 286.5f);
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh
