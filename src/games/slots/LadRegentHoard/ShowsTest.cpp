// The win celebration and the jackpot show, played on this game.
#include "core/SysManager.h"
#include "core/text/LocalizationManager.h"
#include "core/ui/MoneyController.h"
#include "engine/Scenes.h"
#include "engine/motion/Animator.h"
#include "net/SocketController.h"
#include "slot/Slot_QvGM_Base.h"
#include "slot/jackpot/JackpotPage.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

// Each test starts signed in and seated in LadRegentHoard. It then deals a named scenario, stakes,
// and checks what the screen shows against the test server's account.
class SharedShows : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("LadRegentHoard");
    }

    static PickGame& Pick() { return JackpotPage::Get().Pick(); }

    // Returns only when the page waits for a pick, so a test may tap a prize, or start timing the
    // wait, straight away.
    void WinJackpot(const std::string& scenario) {
        Deal(scenario);
        Stake();
        WaitUntil("the pick", [] { return Pick().WaitsForPick(); });
    }
    // Allows as long as kRoundTimeout, because a whole show can run within one call.
    double SecondsUntil(const std::function<bool()>& done) {
        const double start = Time::Now();
        WaitUntil("the show", done, kRoundTimeout);
        return Time::Now() - start;
    }
    // Counts over the whole test, not since the last call, so a test with several rounds expects
    // their sum.
    std::size_t Sent(OperationCode operation) { return Server().Requests(operation).size(); }
};

TEST_F(SharedShows, EachTierCountsUpToTheWinWithItsOwnEffects) {
    struct Tier {
        const char* scenario;
        bool fountain, rain, fireWorks;
    };
    // Super-win expects the same effects as mega-win, so only the scenario name in the trace tells
    // the two apart in a failure.
    for (const Tier& tier : {Tier{"golden-win", true, false, false}, Tier{"big-win", false, false, true},
                             Tier{"mega-win", false, true, true}, Tier{"super-win", false, true, true}}) {
        SCOPED_TRACE(tier.scenario);
        Deal(tier.scenario);
        Stake();
        WaitFor("BigWinText");
        Wait(2);
        // The bet is raised at the end of each pass, so the expected amount is read from the
        // server and not written out.
        EXPECT_EQ(TextOf("BigWinText"), ScoreText(Server().account().lastWin));
        EXPECT_EQ(Sight::Find("CoinFountain") != nullptr, tier.fountain);
        EXPECT_EQ(Sight::Find("CoinRain") != nullptr, tier.rain);
        EXPECT_EQ(Sight::Find("FireWork") != nullptr, tier.fireWorks);
        PlayOut();
        // Raising the bet must remove the celebration. This also keeps the next pass from finding
        // this tier's text and effects.
        Tap("BetButton");
        Tap("LineBetPlus");
        EXPECT_EQ(Sight::Find("Celebration"), nullptr) << "a change of bet ends it";
    }
}

// The bar counts the win up; the celebration that follows writes it whole.
TEST_F(SharedShows, TheCelebrationWritesTheWinWholeFromItsFirstFrame) {
    Deal("super-win");
    Stake();
    WaitFor("BigWinText");
    // Compared with no pause after the text appears; a wait here would let an amount that is still
    // counting up pass.
    EXPECT_EQ(TextOf("BigWinText"), ScoreText(Server().account().lastWin));
    PlayOut();
}

TEST_F(SharedShows, ThePickedPrizeIsTheAwardedOneAndIsCountedIntoTheCredit) {
    const std::pair<const char*, JP> jackpots[] = {
        {"jackpot", JP::Minor}, {"jackpot-major", JP::Major}, {"jackpot-mega", JP::Mega}, {"jackpot-super", JP::Super}};
    // Every prize is played with both looks of the page, the cards and the red envelopes.
    for (const bool envelopes : {false, true}) {
        Sys().mainPlaneManagerSetting.IsRedEnvelopeTypeJP = envelopes;
        for (const auto& [scenario, prize] : jackpots) {
            SCOPED_TRACE(scenario);
            WinJackpot(scenario);
            // Read before the pick, so that the balance's later rise is the jackpot alone.
            const double before = Server().account().balance;
            WaitFor(envelopes ? "RedEnvelopeGame" : "CardGame");
            Tap("Prize7");
            // A second tap must change nothing: three seconds on, prize 2 is still closed, and it
            // opens with the rest later.
            Tap("Prize2");
            Wait(3);
            EXPECT_FALSE(Pick().Prize(2).IsOpen());
            Wait(4);
            for (int index = 0; index < kPrizeCount; ++index) {
                EXPECT_TRUE(Pick().Prize(index).IsOpen());
                // Holds in both directions: prize 7 shows the awarded level, and no other prize
                // may show it.
                EXPECT_EQ(Pick().Prize(index).Face() == prize, index == 7);
            }

            WaitFor("JackpotResult");
            Wait(4.5);
            EXPECT_EQ(TextOf("JPWinMoney"), ScoreText(Server().account().balance - before));
            // The result already names the win while the credit still stands at its old value; the
            // count into the credit comes after.
            EXPECT_EQ(TextOf("JackpotCredit"), CreditText(before));
            // In a room that counts in cents the count-up is slow: the larger jackpots take minutes.
            SecondsUntil([] { return Sight::Find("JackpotResult") == nullptr; });
            ExpectCreditSettled();
        }
    }
    // Four jackpots in two looks, each reported as ended exactly once.
    EXPECT_EQ(Sent(OperationCode::GetUserPLayJPEnd), 8u);
}

// The awarded level's light stands at its start while the picked card is alone and plays once the others turn; at the
// end the cards turn back over rather than show their backs at once.
TEST_F(SharedShows, TheLevelLightsUpAsTheOthersTurnAndTheCardsTurnBackAtTheEnd) {
    // Set before the win, as the page must open with cards for their backs to be checked.
    Sys().mainPlaneManagerSetting.IsRedEnvelopeTypeJP = false;
    WinJackpot("jackpot");
    Tap("Prize4");
    Wait(3);
    const Animator& light = Sight::Find("JPFX")->Get<Animator>();
    constexpr float kAFrameOrSo = 0.05f;
    // The light is read 3, 4 and 4.6 seconds after the tap. The first two readings must stay under
    // 0.05 of its length and the last must be past 0.1, which places its start between them.
    EXPECT_LT(light.NormalizedTime(), kAFrameOrSo);
    Wait(1);
    EXPECT_LT(light.NormalizedTime(), kAFrameOrSo);
    Wait(0.6);
    EXPECT_GT(light.NormalizedTime(), 2 * kAFrameOrSo);
    WaitUntil("the end of the pick", [] { return Pick().IsEnd; });
    EXPECT_EQ(Sight::Find("Prize4/Card/CardBack"), nullptr) << "still turning";
    Wait(0.5);
    // Half a second later the turn is over and every card shows its back again.
    EXPECT_EQ(Sight::FindAll("CardBack").size(), std::size_t{kPrizeCount});
    PlayOut();
}

TEST_F(SharedShows, TheJackpotPageNamesItsLevelsInThePlayersLanguage) {
    // Switched before the jackpot is won, so that the page opens in the new language.
    Localization().SwitchLanguage(TargetLanguage::Chinese_Simple);
    WinJackpot("jackpot");
    // The boxes go from the highest level down to the lowest, so checking both ends catches a
    // reversed order.
    EXPECT_EQ(TextOf("JPWord0Box/Caption"), "超级奖");
    EXPECT_EQ(TextOf("JPWord3Box/Caption"), "小奖");
    PlayOut();
}

// An amount that is no money prize leaves the picked card a prize of the pool, lights no jackpot, and is still counted
// in whole.
TEST_F(SharedShows, ABonusIsNotAskedForAndAnUnknownAmountIsCountedWithoutAHighlight) {
    WinJackpot("jackpot-bonus");
    // The amount is already known before the pick, which is why no GetJP request is needed for a
    // bonus.
    const double amount = MainUser().JPWinCredit;
    Tap("Prize0");
    EXPECT_EQ(MoneyOf(Pick().Prize(0).Face()), amount);
    PlayOut();

    // The server now pays 154 while the client's list holds 8, 6, 4 and 2, so the amount matches
    // no money prize.
    Server().jackpots.smallPrizes = {154, 154, 154, 154};
    SpRank().JpMoneyList = {8, 6, 4, 2};
    WinJackpot("jackpot-bonus");
    Tap("Prize0");
    Wait(3);
    EXPECT_NE(Pick().Prize(0).Face(), JP::None);
    EXPECT_EQ(Sight::Find("JPFX"), nullptr);
    PlayOut();
    ExpectCreditSettled();
    // Covers both rounds, the matching amount and the unknown one.
    EXPECT_EQ(Sent(OperationCode::GetJP), 0u);
}

TEST_F(SharedShows, APickIsMadeForAPlayerWhoWaitsAndAutoPlayGoesOn) {
    WinJackpot("jackpot");
    // Timed from the moment the page waits for a pick: 45 seconds by hand, and 10 below with turbo
    // and auto play on.
    EXPECT_NEAR(SecondsUntil([] { return !Pick().WaitsForPick(); }), 45, 0.1);
    PlayOut();

    Tap("TurboButton");
    Tap("AutoButton");
    WinJackpot("jackpot");
    EXPECT_NEAR(SecondsUntil([] { return !Pick().WaitsForPick(); }), 10, 0.1);
    // The two jackpots account for two rounds, so a third shows that play went on after the show.
    WaitUntil("the next spin", [&] { return Server().account().roundsPlayed > 2; });
}

TEST_F(SharedShows, ARefusedOrUnansweredAmountKeepsTheCreditAndTheGameGoesOn) {
    for (const auto failure : {server::Failure::ErrorReply, server::Failure::Silence}) {
        Server().Fail(OperationCode::GetJP, {.kind = failure});
        WinJackpot("jackpot");
        const double credit = MainUser().CurCredit();
        Tap("Prize0");
        Wait(15);
        // An error reply lets the page go by itself, but without any reply the player has to close
        // it.
        if (failure == server::Failure::Silence) Tap("JackpotCloseButton");
        WaitUntilGone("JPGamePage");
        // The allowance is half a cent, so even one cent credited by mistake would fail.
        EXPECT_NEAR(Game().ShownCredit(), credit, 0.005);
    }
}

TEST_F(SharedShows, AnAmountThatComesAfterTheShowIsStillCredited) {
    Server().Fail(OperationCode::GetJP, {.kind = server::Failure::Silence});
    WinJackpot("jackpot");
    // No amount has arrived by now, so a later rise can only come from the reply made below.
    const double before = MainUser().CurCredit();
    PlayOut();
    SocketController::GetJPPoint(JpAward::MINOR);  // stands in for the slow reply
    Wait(1);
    EXPECT_GT(Game().ShownCredit(), before);
    ExpectCreditSettled();
}

TEST_F(SharedShows, ALostLinkClosesTheJackpotPage) {
    WinJackpot("jackpot");
    Server().CloseLinks(server::LinkKind::Game);
    Wait(0.5);
    EXPECT_EQ(Sight::Find("JPGamePage"), nullptr);
    // The flag has to fall along with the page, or the player would still count as being in a
    // jackpot.
    EXPECT_FALSE(MainUser().isInJP);
}

TEST_F(SharedShows, FlyingCoinsComeFromAFixedPoolAndGoBack) {
    auto& coins = Scenes::Current().AddChild("Coins").Add<MoneyController>();
    // Smaller than the number of coins launched at once, so each launch asks for more than the
    // pool size.
    coins.poolSize = 2;
    const auto launch = [&] {
        for (int coin = 0; coin < 3; ++coin) coins.Buid({}, {300, 0}, 0, 1.2f, 1.8f);
        coins.BuidFlash({}, {300, 0}, 0, 1.2f, 1.8f);
        EXPECT_EQ(coins.CoinsInFlight(), 3);
    };
    launch();
    EXPECT_NEAR(SecondsUntil([&] { return coins.CoinsInFlight() == 0; }), 1, 0.05);
    // Three in flight again shows that landed coins can be used anew; the launch after
    // DestroyAllCoin checks the same for coins cleared in mid-flight.
    launch();
    coins.DestroyAllCoin();
    launch();
}

TEST_F(SharedShows, AnUprightGameIsTurnedForTheJackpotAndBack) {
    Deal("jackpot");
    Stake();
    Sys().mGameKind = GameKind::PayoutTorrent;
    // Turned upright after the stake, with the round under way, so the jackpot has to turn the
    // game itself and put it back when the show ends.
    Sys().SetGameOrientation(Orientation::Vertical);
    WaitFor("Prize0");
    EXPECT_EQ(UserInterfaceInfo().GameOientation, Orientation::Horizontal);
    PlayOut();
    EXPECT_EQ(UserInterfaceInfo().GameOientation, Orientation::Vertical);
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh
