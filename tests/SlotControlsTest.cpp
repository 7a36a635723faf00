// The player's controls in each of the three model slots, whose rounds differ most.
#include "core/SysManager.h"
#include "engine/Scenes.h"
#include "slot/SlotStates.h"
#include "slot/kit/SlotGame.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

// Only the first kind of each dealer is looked at. The list may be empty when none of the three is
// built; the suite then has no instances, which the macro at the end permits.
std::vector<GameKind> BuiltModelSlots() {
    using enum GameKind;
    std::vector<GameKind> built;
    for (const auto& dealer : server::BuiltDealers()) {
        const GameKind kind = dealer.kinds.front();
        if (kind == LadRegentHoard || kind == PrizeGrizzly || kind == PayoutTorrent) built.push_back(kind);
    }
    return built;
}

class SlotControls : public ClientTest, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        Enter(EnumName(GetParam()));
    }

    static SlotGame& Slot() { return *Scenes::Find<SlotGame>(); }

    // Deals a lost round, so there is no win to show, and times it from the moment the reels are
    // seen turning until they rest. The round is played out before returning, so calls can follow
    // one another.
    double SecondsOfRoll(bool tapped) {
        Deal("lose");
        Stake();
        WaitUntil("the reels to turn", [] { return !Slot().reels->AtRest(); });
        const double start = Time::Now();
        if (tapped) Tap("SpinButton");
        WaitUntil("the reels to stop", [] { return Slot().reels->AtRest(); });
        const double seconds = Time::Now() - start;
        PlayOut();
        return seconds;
    }
};

TEST_P(SlotControls, ATapOrTurboShortensTheRollAndATapSkipsTheCelebration) {
    const double usual = SecondsOfRoll(false);
    EXPECT_LT(SecondsOfRoll(true), usual - 0.4);
    Tap("TurboButton");
    EXPECT_LT(SecondsOfRoll(false), usual - 0.4);

    Deal("super-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; }, kRoundTimeout);
    Wait(1.5);
    Tap("SpinButton");
    WaitUntil("rest", [this] { return Game().IsAtRest(); }, 1);
    // Three timed rolls and the super win make four; a fifth would mean that the tap on the
    // celebration had also started a round.
    EXPECT_EQ(RoundsDealt(), 4);
    ExpectCreditSettled();
}

TEST_P(SlotControls, AutoPlayPaysForItsCountWhateverItWinsOnTheWay) {
    Sys().mainPlaneManagerSetting.IsRedEnvelopeTypeJP = true;
    for (const char* scenario : {"free-games", "jackpot-bonus", "golden-win"}) Deal(scenario);
    Tap("AutoButton");
    Stake();
    PlayOut();
    const auto& rows = Server().account().history[GetParam()];
    // Rows without a bet are left out, so rounds won on the way don't use up the count of ten.
    EXPECT_EQ(std::ranges::count_if(rows, [](const auto& row) { return row.TotalBet > 0; }), 10);
    ExpectCreditSettled();
    Leave();
}

TEST_P(SlotControls, AutoPlayStopsWhenTheCreditRunsOut) {
    // Two lost rounds bring 2.5 bets down to 0.5, too little for a third; the tap that follows
    // must not start one either.
    Server().account().balance = 2.5 * MainUser().TotalBet;
    Deal("lose");
    Deal("lose");
    Tap("AutoButton");
    Stake();
    PlayOut();
    Tap("SpinButton");
    Wait(2);
    EXPECT_EQ(RoundsDealt(), 2);
    Leave();
}

INSTANTIATE_TEST_SUITE_P(Games, SlotControls, testing::ValuesIn(BuiltModelSlots()),
                         [](const auto& info) { return EnumName(info.param); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SlotControls);

}  // namespace
}  // namespace gh
