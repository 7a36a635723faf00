#include <set>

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

// The markers of exactly the winning lines show with the presentation; the next spin puts them out.
TEST_F(ShadowBladeRound, TheWinningLinesMarkersShowWithThePresentation) {
    const Node& markers = Slot().reels->GetNode().Child("ScoreObj");
    ASSERT_EQ(markers.ChildCount(), 25);
    const auto shown = [&] {
        std::set<int> lines;
        for (int index = 0; index < markers.ChildCount(); ++index) {
            if (markers.Child(index).ActiveSelf()) lines.insert(index + 1);
        }
        return lines;
    };
    EXPECT_TRUE(shown().empty());

    Deal("big-win");
    Stake();
    PlayUntil("the presentation", [] { return Slot().winShow->bingoAnimPlay; });
    Wait(0.1);
    std::set<int> won;
    for (const Win& win : Slot().outcome.wins) won.insert(win.line);
    ASSERT_GE(won.size(), 2u);
    EXPECT_EQ(shown(), won);
    PlayOut();

    Deal("lose");
    Stake();
    EXPECT_TRUE(shown().empty());
    PlayOut();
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
