#include "engine/Scenes.h"
#include "games/slots/SunnyPoult/Manager.h"
#include "slot/RoundChecks.h"
#include "slot/RoundFlags.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"

namespace gh::sunny_poult {
namespace {

class SunnyPoultRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("SunnyPoult");
    }
};

// Taken up again, a free game waits for the first tap; the spins after it start by themselves, free.
TEST_F(SunnyPoultRound, AResumedFreeGameWaitsForTheFirstTapOnly) {
    Deal("free-scatter-10");
    Stake();
    PlayUntil("the third free spin", [] { return Round().FreeGameRound == 3; });
    KillClient();
    SignIn();
    TakeSeat("SunnyPoult");
    const int dealt = RoundsDealt();
    Wait(4);
    EXPECT_EQ(RoundsDealt(), dealt) << "no spin starts by itself";
    EXPECT_TRUE(IsFreeSpin() || Round().FreeGameAction);

    const double credit = Server().account().balance;
    Tap("SpinButton");
    PlayUntil("two more free spins", [&] { return RoundsDealt() >= dealt + 2; });
    PlayOut();
    EXPECT_EQ(Round().FreeGameAction, false);
    EXPECT_GE(Server().account().balance, credit) << "the free spins cost nothing";
    ExpectCreditSettled();
}

// Taken up again after the server has dealt the last free spin, the game opens at rest, and the next tap is a paid
// spin.
TEST_F(SunnyPoultRound, AFreeGameWhoseSpinsAreAllDealtIsNotTakenUpAgain) {
    Deal("free-scatter-10");
    Stake();
    PlayUntil("the last free spin", [] { return Round().FreeGameAction && Round().FreeGameRound == 10; });
    KillClient();
    SignIn();
    TakeSeat("SunnyPoult");
    const int dealt = RoundsDealt();
    Wait(4);
    EXPECT_EQ(RoundsDealt(), dealt) << "no spin starts by itself";
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_TRUE(Game().IsAtRest());
    ExpectCreditSettled();

    const double credit = Server().account().balance;
    Play();
    EXPECT_LT(Server().account().balance, credit + Game().ServerWin() + 1e-9) << "the next spin is paid";
}

}  // namespace
}  // namespace gh::sunny_poult
