// RichesSage2's spins added in a free game: the count of spins left keeps its value through the spin that won them,
// the next spin counts down from the new total, and the show's end writes the count again.
#include "engine/Scenes.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "slot/kit/SlotGame.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

using RichesSage2FreeGame = ClientTest;

TEST_F(RichesSage2FreeGame, TheSpinsAddedAreCountedFromTheNextSpinOn) {
    SignIn();
    Enter("RichesSage2");
    const SlotGame& game = *Scenes::Find<SlotGame>();
    Deal("retrigger");
    Stake();
    PlayUntil("the spins added", [&game] { return game.banner->IsOpen() && Round().FreeGameRound >= 1; });
    const int before = game.freeGame.spins;
    const int total = Round().FreeGameRoundTotal;
    const int played = Round().FreeGameRound;
    ASSERT_GT(total - played, before) << "spins were added";
    bool wroteTheWonSpin = false;
    WaitUntil(
        "the show's end",
        [&] {
            wroteTheWonSpin = wroteTheWonSpin || game.freeGame.spins == total - played;
            return !game.banner->IsOpen();
        },
        4);
    EXPECT_FALSE(wroteTheWonSpin) << "no count of the spin that won them";
    Wait(0.1);
    EXPECT_EQ(game.freeGame.spins, Round().FreeGameRoundTotal - Round().FreeGameRound);
    EXPECT_LT(Round().FreeGameRound, Round().FreeGameRoundTotal);
    PlayOut();
    ExpectCreditSettled();
}

// The free game's backdrop takes the place of the clock's at once, and gives it back at once: never half shown.
TEST_F(RichesSage2FreeGame, TheFreeBackdropComesAndGoesAtOnce) {
    SignIn();
    Enter("RichesSage2");
    const SlotGame& game = *Scenes::Find<SlotGame>();
    Deal("free-games");
    Stake();
    bool shown = false;
    bool halfShown = false;
    PlayUntil("the free game's backdrop to come and go", [&] {
        const Node& backdrop = *game.freeGamePanel->scenery;
        if (backdrop.ActiveSelf()) {
            shown = true;
            halfShown = halfShown || backdrop.alpha < 1;
        }
        return shown && !backdrop.ActiveSelf();
    });
    EXPECT_FALSE(halfShown);
    PlayOut();
    ExpectCreditSettled();
}

// The free game's total is celebrated once its settlement has closed, for the whole time of its tier: the settlement's
// own seconds take none of it.
TEST_F(RichesSage2FreeGame, TheTotalIsCelebratedItsWholeTimeAfterTheSettlement) {
    SignIn();
    Enter("RichesSage2");
    const SlotGame& game = *Scenes::Find<SlotGame>();
    Deal("free-games");
    Stake();
    PlayUntil("the settlement",
              [&game] { return game.banner->IsOpen() && game.freeGame.bonusTime && !Round().FreeGameAction; });
    WaitUntil("the settlement's close", [&game] { return !game.banner->IsOpen(); }, 6);
    const double closed = Time::Now();
    const float seconds = GetAwardShowTime(GetAwardShowType(game.freeGame.bonusWin));
    ASSERT_GT(seconds, 1) << "a total that is celebrated";
    WaitUntil("the round's end", [&game] { return game._S->Is<Slot_State_Reset>(); }, seconds + 5);
    EXPECT_GE(Time::Now() - closed, seconds);
    EXPECT_LT(Time::Now() - closed, seconds + 0.5);
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh
