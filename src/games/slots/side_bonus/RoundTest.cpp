// The left and right settlements of TimberFiesta and HarborSkipper: a panel for each side that won, stacked into one
// when both did, and their times.
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "games/slots/side_bonus/SideBonusGame.h"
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
                return;
            }
        }
        GTEST_SKIP() << "neither game is built";
    }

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

}  // namespace
}  // namespace gh::side_bonus
