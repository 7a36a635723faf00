#include "engine/Scenes.h"
#include "games/slots/JesterPrizeRiot/History.h"
#include "games/slots/JesterPrizeRiot/Manager.h"
#include "net/SocketController.h"
#include "server/Dealer.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"

namespace gh::jester_prize_riot {
namespace {

class JesterPrizeRiotRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("JesterPrizeRiot");
    }

    static JesterPrizeRiot_QvGM& Slot() { return *Scenes::Find<JesterPrizeRiot_QvGM>(); }
    double Balance() { return Server().account().balance; }

    double SecondsUntilTheLastStop(const std::string& scenario) {
        Deal(scenario);
        Stake();
        WaitUntil("the spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
        const double start = Time::Now();
        WaitUntil("the last stop", [] { return Slot().reels->getResult; });
        const double seconds = Time::Now() - start;
        PlayOut();
        return seconds;
    }
};

TEST_F(JesterPrizeRiotRound, TwoScattersHoldTheLaterReelsAtEverySpeed) {
    EXPECT_NEAR(SecondsUntilTheLastStop("anticipation"), 2 * 0.4 + 3 * 1.6, 0.2);
    for (int level = 1; level < kSpeedLevels; ++level) {
        Tap("TurboButton");
    }
    EXPECT_NEAR(SecondsUntilTheLastStop("anticipation"), 2 * 0.1 + 3 * 1.6, 0.2);
}

TEST_F(JesterPrizeRiotRound, ScattersRaiseTheMultiplierAndTheEndBoardHasTheWholeWin) {
    const double before = Balance() - MainUser().TotalBet;
    Deal("upgrade");
    Stake();
    for (const char* headline : {"×3 → ×5", "×5 → ×10"}) {
        PlayUntil("a scatter's board", [] { return IsFreeSpin() && Slot().banner->IsOpen(); });
        EXPECT_EQ(TextOf("BannerHeadline"), headline);
        WaitUntil("its end", [] { return !Slot().banner->IsOpen(); });
    }
    EXPECT_EQ(Slot().decor.clowns->Lit(), kMostScatters);
    PlayUntil("the end board", [] { return Slot().banner->IsOpen(); });
    EXPECT_EQ(TextOf("BannerHeadline"), ScoreText(Balance() - before));
    EXPECT_EQ(TextOf("WinText"), ScoreText(Balance() - before));
}

TEST_F(JesterPrizeRiotRound, ABoughtGameIsPaidOnceAndResumesOnATapAtItsBet) {
    const double bet = MainUser().TotalBet;
    const double before = Balance() - bet * Room().IndepGameBetMulti;
    Deal("buy");
    Stake();
    Wait(1);
    EXPECT_NEAR(Game().ShownCredit(), before, 0.005);

    PlayUntil("the third free spin", [] { return Round().FreeGameRound == 3; });
    KillClient();
    const int dealt = Server().account().roundsPlayed;
    SignIn();
    TakeSeat("JesterPrizeRiot");
    Wait(3);
    EXPECT_EQ(Server().account().roundsPlayed, dealt);
    EXPECT_EQ(MainUser().TotalBet, bet);
    EXPECT_EQ(Slot().curScatterTimes, ScattersFor(Round().FreeGameMultiplier));
    PlayUntil("the end board", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    EXPECT_EQ(TextOf("BannerHeadline"), ScoreText(Balance() - before));
}

// The spin of a purchase goes out half a second after the confirmation. A bet changed in between drops the purchase,
// and nothing is staked for it.
TEST_F(JesterPrizeRiotRound, APurchaseWhoseBetChangesBeforeItGoesOutStakesNothing) {
    const double balance = Balance();
    const int dealt = Server().account().roundsPlayed;
    Tap("BuyButton");
    Tap("BuyConfirm");
    Tap("BetButton");
    Tap("Bet9");
    Wait(3);
    EXPECT_EQ(Server().account().roundsPlayed, dealt);
    EXPECT_EQ(Balance(), balance);
    EXPECT_FALSE(Slot().IsBuySpin());
    EXPECT_FALSE(Slot().decor.indepReelFX->ActiveSelf());
    EXPECT_TRUE(Slot()._S->Is<Slot_State_Reset>());
    Play();
    ExpectCreditSettled();
}

TEST_F(JesterPrizeRiotRound, StrongroomValuesAreCutToWholeNumbersAndSaturate) {
    GameData round = Server().account().dealer->Reply(*Server().account().dealer->players().front());
    round.gameInfo = GameInfo{.SlotIcon = std::vector(15, 1), .ExtData2 = std::vector{12.9, -3.7, 1e12}};
    SocketController::Get().GameProcessBroadcastCompleted.Raise(round);
    EXPECT_EQ(Round().RightWild_X, (std::vector{12, -3, std::numeric_limits<int>::max()}));
}

TEST_F(JesterPrizeRiotRound, TheHistoryHidesFreeSpinsThatAreStillToCome) {
    std::vector<HistoryRow> page(6, {.serialNO = "7"});
    page.back().serialNO = "6";
    Round().FreeGameAction = true;
    Round().FreeGameRoundTotal = 4;
    Round().FreeGameRound = 2;
    for (int index = 0; index < std::ssize(page); ++index) {
        EXPECT_EQ(IsUnplayedFreeSpin(page, index), index == 1 || index == 2) << index;
    }
}

}  // namespace
}  // namespace gh::jester_prize_riot
