#include "engine/Scenes.h"
#include "games/slots/duel_line/DuelLineGame.h"
#include "tests/support/ClientTest.h"

namespace gh::duel_line {
namespace {

class ShadowBladeRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("ShadowBlade");
    }

    static DuelLineGame& Slot() { return *Scenes::Find<DuelLineGame>(); }
};

// A retrigger makes the series twenty spins long; its twentieth is still recognised as the last.
TEST_F(ShadowBladeRound, ARetriggeredSeriesSettlesOnItsLastSpinAndGivesBackAutoPlay) {
    Deal("retrigger");
    Deal("lose");
    Tap("TurboButton");
    Tap("AutoButton");
    Tap("SpinButton");
    WaitUntil("a free spin", [] { return Round().FreeGameRound == 1; }, kRoundTimeout);
    EXPECT_FALSE(CheckQuick() || UserInterfaceInfo().CheckAuto());
    WaitUntil("the settlement", [] { return Slot().banner->IsOpen() && !Round().FreeGameAction; }, 300);
    EXPECT_EQ(Round().FreeGameRound, 20);
    EXPECT_EQ(Round().FreeGameRoundTotal, 20);
    WaitUntil("the next paid spin", [this] { return Game().PaidRounds() == 2; }, kRoundTimeout);
    EXPECT_TRUE(CheckQuick());
    EXPECT_EQ(UserInterfaceInfo().AutoTime, 9);
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(ShadowBladeRound, TheOpeningHoldsTheSpinButIsSkippedInTheMiddleOfASeries) {
    Leave();
    TakeSeat("ShadowBlade");
    ASSERT_TRUE(Slot().opening->ActiveSelf());
    EXPECT_FALSE(Game().IsAtRest());
    WaitUntil("the end of the opening", [] { return !Slot().opening->ActiveSelf(); }, 20);
    EXPECT_TRUE(Game().IsAtRest());

    Deal("free-games");
    Stake();
    PlayUntil("the second free spin", [] { return Round().FreeGameRound == 2; });
    KillClient();
    SignIn();
    TakeSeat("ShadowBlade");
    EXPECT_FALSE(Slot().opening->ActiveSelf());
    PlayUntil("the end of the series", [] { return !CheckFreeGame(); });
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::duel_line
