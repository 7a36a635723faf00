// The left and right settlements of TimberFiesta and HarborSkipper: a panel for each side that won, stacked into one
// when both did, and their times.
#include "core/audio/SysAudioHelper.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "games/slots/side_bonus/SideBonusGame.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "tests/support/SlotRoundTest.h"

namespace gh::side_bonus {
namespace {

class SideBonusRound : public SlotRoundTest<SideBonusGame> {
protected:
    void SetUp() override {
        for (const auto& [game, kind] :
             {std::pair{"HarborSkipper", GameKind::HarborSkipper}, std::pair{"TimberFiesta", GameKind::TimberFiesta}}) {
            if (Server().Describe(kind)) {
                SignIn();
                Enter(game);
                harbor_ = kind == GameKind::HarborSkipper;
                return;
            }
        }
        GTEST_SKIP() << "neither game is built";
    }

    bool harbor_ = false;

    static bool Shown(const char* name) {
        const Ref<Node> node = Scenes::FindNode(name, true);
        return node && node->ActiveInHierarchy();
    }
};

TEST_F(SideBonusRound, EachWinningSideHasItsPanelAndBothStackIntoOne) {
    struct Case {
        const char* scenario;
        bool left, right;
    };
    for (const Case& c :
         {Case{"left-bonus", true, false}, Case{"right-bonus", false, true}, Case{"both-bonuses", true, true}}) {
        SCOPED_TRACE(c.scenario);
        Deal(c.scenario);
        Stake();
        WaitForState<Slot_State_ScoreAnimation>();
        const double start = Time::Now();
        WaitUntil("a panel", [] { return Shown("LeftSettlement") || Shown("RightSettlement"); });
        EXPECT_NEAR(Time::Now() - start, 1, 0.15) << "a second after the show begins";
        EXPECT_EQ(Shown("LeftSettlement"), c.left);
        EXPECT_EQ(Shown("RightSettlement"), c.right);
        EXPECT_EQ(Slot().Settlements().Stacked(), c.left && c.right);
        if (c.left && c.right) {
            EXPECT_FALSE(Scenes::FindNode("RightSettlement", true)->Child("Picture").ActiveSelf())
                << "the right side stands on the left one's picture";
            EXPECT_GT(Scenes::FindNode("LeftSettlement", true)->Child("Caption").position.y,
                      Scenes::FindNode("RightSettlement", true)->Child("Value").position.y + 300);
        }
        EXPECT_EQ(Shown("LeftBonusScore"), c.left) << "the side's plate under its counter";
        EXPECT_EQ(Shown("RightBonusScore"), c.right);
        WaitUntil("the panels closed", [] { return !Shown("LeftSettlement") && !Shown("RightSettlement"); });
        EXPECT_NEAR(Time::Now() - start, 1 + 0.4 + 5 + 0.1, 0.2);
        WaitUntil("the show's end", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        EXPECT_GE(Time::Now() - start, 7.4 - 0.1);
        Deal("lose");
        Stake();
        WaitForState<Slot_State_RollRun>();
        EXPECT_FALSE(Shown("LeftBonusScore") || Shown("RightBonusScore")) << "the plates go when the next spin starts";
        PlayOut();
        ExpectCreditSettled();
    }
}

// A free game's settlement stays 6 s in HarborSkipper and 4 s in TimberFiesta, and its celebration comes 6 s or 3 s
// after it has closed, with the base song back from the settlement on.
TEST_F(SideBonusRound, AFreeGamesCelebrationFollowsItsSettlementInTheGamesOwnTime) {
    Deal("big-settlement");
    Stake();
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    const double settled = Time::Now();
    WaitUntil("the settlement closed", [] { return !Slot().banner->IsOpen(); });
    EXPECT_NEAR(Time::Now() - settled, harbor_ ? 6 : 4, 0.15);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(Slot().cues.normalSong)) << "in place of the free game's song";
    WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; });
    EXPECT_NEAR(Time::Now() - settled, harbor_ ? 6 + 6 : 4 + 3, 0.2);
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::side_bonus
