#include "engine/Scenes.h"
#include "games/slots/FairwayRally/Manager.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"

namespace gh::fairway {
namespace {

class FairwayRallyRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("FairwayRally");
    }
    static FairwayRally_QvGM_NewG& Slot() { return *Scenes::Find<FairwayRally_QvGM_NewG>(); }
};

// Each winning line writes its own win beside its drawing, from its L or its R end.
TEST_F(FairwayRallyRound, EachWinningLineWritesItsWin) {
    for (const char* scenario : {"l-line", "r-line", "double-ball"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); }, kRoundTimeout);
        WaitUntil("the win", [] { return !Slot().winShow->Lit().empty(); }, kRoundTimeout);
        const Node& tags = Slot().reels->GetNode().Child("WinShow/Tags");
        std::multiset<std::string> written, wins;
        for (int i = 0; i < tags.ChildCount(); ++i) written.insert(tags.Child(i).Get<Text>().GetText());
        for (const Win& win : Slot().outcome.wins) wins.insert(ScoreText(win.amount));
        EXPECT_FALSE(wins.empty());
        EXPECT_EQ(written, wins);
        PlayOut();
        ExpectCreditSettled();
    }
}

// Without auto play a win under 50 times the bet celebrates 0.1 s, 0.4 s less than the half second it has in auto
// play.
TEST_F(FairwayRallyRound, ASmallWinsCelebrationIsShorterWithoutAutoPlay) {
    Deal("win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; }, kRoundTimeout);
    const double start = Time::Now();
    WaitUntil("its end", [] { return !Slot().winShow->AwardEnd; });
    EXPECT_NEAR(Time::Now() - start, 0.1, 0.05);
    PlayOut();
    ExpectCreditSettled();
}

// A tap that ends a celebration brings the small game at once, with no wait of 3.1 s before it.
TEST_F(FairwayRallyRound, ATapThatEndsTheCelebrationBringsTheSmallGameAtOnce) {
    Deal("small-game-big-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; }, kRoundTimeout);
    Wait(1.2);  // past the first second, in which no tap is taken
    Tap("SpinButton");
    const double tapped = Time::Now();
    WaitUntil("the small game", [] { return Slot().clubs[0]->root->ActiveSelf(); });
    EXPECT_LT(Time::Now() - tapped, 0.5);
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::fairway
