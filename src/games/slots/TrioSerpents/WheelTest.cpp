#include "base/Numbers.h"
#include "engine/Scenes.h"
#include "games/slots/TrioSerpents/Manager.h"
#include "tests/support/ClientTest.h"

namespace gh::trio_serpents {
namespace {

class TrioSerpentsWheel : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("TrioSerpents");
    }

    void WaitForChoice() {
        WaitUntil("the choice", [] { return Sight::Find("WheelTakeButton") != nullptr; }, 60);
    }

    // What the three pointers show, times the total bet.
    double PrizeAtPointers() {
        constexpr std::array kNames{"RedWheel", "BlueWheel", "GreenWheel"};
        double prize = 0;
        for (int wheel = 0; wheel < kWheelCount; ++wheel) {
            prize += PrizeOf(wheel, SegmentsOf(wheel).at(WaitFor(kNames[wheel]).Get<PrizeWheel>().SegmentAtPointer()));
        }
        return prize * MainUser().TotalBet;
    }
};

TEST_F(TrioSerpentsWheel, TakingTheWinPaysWhatTheWheelsShow) {
    Deal("wheel-up");
    Stake();
    WaitForChoice();
    const double before = Server().account().balance;
    const double shown = kUpFactor * PrizeAtPointers();
    EXPECT_EQ(TextOf("WheelWin"), ScoreText(shown));
    Tap("WheelTakeButton");
    PlayOut();
    EXPECT_NEAR(Server().account().balance, before + shown, 1e-6);
    ExpectCreditSettled();
}

TEST_F(TrioSerpentsWheel, AGameLeftBeforeItsFirstSpinIsResumedAndLaterSpinsAreCharged) {
    Deal("wheel");
    Stake();
    WaitUntil("the wheels", [] { return Sight::Find("RedWheel") != nullptr; }, 30);
    KillClient();
    SignIn();
    TakeSeat("TrioSerpents");
    WaitForChoice();
    EXPECT_EQ(TextOf("WheelCount"), "1 / 5");

    KillClient();
    SignIn();
    TakeSeat("TrioSerpents");
    WaitForChoice();
    EXPECT_EQ(TextOf("WheelCount"), "1 / 5") << "the stored spin is shown again, and none is used up";
    PlayOut();
    Deal("lose");
    Stake();
    Wait(1);
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::trio_serpents
