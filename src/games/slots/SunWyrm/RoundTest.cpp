#include "engine/Scenes.h"
#include "games/slots/SunWyrm/Manager.h"
#include "slot/RoundFlags.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"

namespace gh::sun_wyrm {
namespace {

class SunWyrmRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("SunWyrm");
    }

    static SunWyrm_QvGM& Slot() { return *Scenes::Find<SunWyrm_QvGM>(); }
};

// The tap sends the bet without looking at the credit; the server's refusal leaves the game idle and usable, on the
// server's credit.
TEST_F(SunWyrmRound, ARefusedSpinLeavesTheGameIdleOnTheServersCredit) {
    const int played = Server().account().roundsPlayed;
    Server().account().balance = 0.01;
    Tap("SpinButton");
    Wait(1);
    EXPECT_EQ(Game().PaidRounds(), 1) << "the spin went out";
    EXPECT_EQ(Server().account().roundsPlayed, played);
    EXPECT_TRUE(Slot()._S->Is<Slot_State_Reset>()) << "the refused spin is not played";
    EXPECT_FALSE(Flags().WaitServerLock) << "nothing is awaited after the refusal";
    EXPECT_FALSE(Flags().IsOpenGame);
    EXPECT_TRUE(Flags().準備完成) << "the button answers again";
    EXPECT_NEAR(MainUser().CurCredit(), 0.01, 1e-9) << "the credit is the server's";
    ExpectCreditSettled();

    // Once the credit covers the bet again, the next tap plays.
    Server().account().balance = 1000;
    MainUser().SetCurCredit(1000);
    MainUser().SetArtCredit(1000);
    Tap("SpinButton");
    WaitUntil("the round", [&] { return Server().account().roundsPlayed == played + 1; });
    Settle();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::sun_wyrm
