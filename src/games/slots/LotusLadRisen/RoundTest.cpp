#include "engine/Scenes.h"
#include "engine/Time.h"
#include "games/slots/LotusLadRisen/Manager.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"

namespace gh::lotus_lad {
namespace {

class LotusLadRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("LotusLadRisen");
    }

    static LotusLad_QvGM& Slot() { return *Scenes::Find<LotusLad_QvGM>(); }
};

// The cell map differs only where a red lotus turned gold: there is no change to wait for.
TEST_F(LotusLadRound, ALotusTurningGoldAloneIsNoChange) {
    Deal("red-turns-gold");
    Stake();
    bool changed = false;
    PlayUntil("the round's end", [&] {
        changed = changed || Slot().changing;
        return Slot()._S->Is<Slot_State_ScoreAnimation>() && Slot().reels->AtRest() && Slot().BallCount == 0;
    });
    PlayOut();
    EXPECT_FALSE(changed);
    ExpectCreditSettled();
}

// Two gold lotuses multiply every line of the free rounds by 4, as the server pays them.
TEST_F(LotusLadRound, TwoGoldLotusesQuadrupleTheFreeRounds) {
    Deal("free-games-x4");
    Stake();
    PlayUntil("the free games", [] { return Slot().freeGame.bonusTime; });
    EXPECT_EQ(Slot().freeGame.mutiplier, 4);
    PlayUntil("a free round", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>() && Round().FreeGameRound >= 1; });
    EXPECT_EQ(Slot().stake.multiplier, 4);
    EXPECT_DOUBLE_EQ(Slot().LocalTotalWin, Slot().evaluation.outcome.Total());
    PlayOut();
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    ExpectCreditSettled();
}

// The last free round ends once its score state has run 2 s, or 6 s in auto play, counted from the state's start and
// not from the end of the exit show: without auto play the round ends as soon as that show has, and in auto play at
// most the rest of the 6 s later. The show ends 0.5 s, or 1.5 s for a celebrated total, after its settlement closes.
TEST_F(LotusLadRound, TheLastFreeRoundEndsOnceItsScoreStateHasRunTwoSecondsOrSixInAutoPlay) {
    for (const bool autoPlay : {false, true}) {
        SCOPED_TRACE(autoPlay ? "auto play" : "no auto play");
        Deal("free-games-x1");
        Stake();
        PlayUntil("the last free round's score", [] {
            return Round().FreeGameRoundTotal > 0 && Round().FreeGameRound == Round().FreeGameRoundTotal &&
                   Slot()._S->Is<Slot_State_ScoreAnimation>();
        });
        if (autoPlay) UserInterfaceInfo().AutoStart_LOOP();
        const double start = Time::Now();
        double settled = -1;
        bool settling = false;
        WaitUntil("the round's end", [&] {
            settling = settling || Slot().banner->IsOpen();
            if (settling && settled < 0 && !Slot().banner->IsOpen()) settled = Time::Now() - start;
            return !Slot()._S->Is<Slot_State_ScoreAnimation>();
        });
        ASSERT_GT(settled, 0);
        const double hold = autoPlay ? 6 : 2;
        constexpr double kEndHold = 0.1;
        const double ended = Time::Now() - start;
        EXPECT_GE(ended, std::max(settled + 0.5, hold) + kEndHold - 0.01);
        EXPECT_LE(ended, std::max(settled + 1.5, hold) + kEndHold + 0.05);
        UserInterfaceInfo().AutoReset();
        PlayOut();
        ExpectCreditSettled();
    }
}

// In a free round too the all-of-a-kind ribbon shows what the round pays: the award, which the free games' multiplier
// leaves alone.
TEST_F(LotusLadRound, AFreeRoundsAllOfAKindRibbonShowsWhatTheRoundPays) {
    Deal("free-all-of-a-kind");
    Stake();
    PlayUntil("the ribbon", [] { return Slot().allOfKind->ActiveInHierarchy(); });
    ASSERT_TRUE(Slot().freeGame.bonusTime);
    EXPECT_EQ(Slot().allOfKindAmount->GetText(), ScoreText(GetWinCredit_OnlySlot()));
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::lotus_lad
