#include "engine/Scenes.h"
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
