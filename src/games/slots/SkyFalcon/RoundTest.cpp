// The bought series as the player meets it: it takes the price once, goes on by itself after the client was lost,
// and buying again stops, instead of waiting on a refusal, when the credit no longer covers the price. And the
// credit, drawn the larger the shorter it is.
#include "base/Strings.h"
#include "core/UIManager.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "games/slots/SkyFalcon/Sounds.h"
#include "games/slots/line_four/BoughtLineGame.h"
#include "lobby/MainPlaneManager.h"
#include "slot/RoundFlags.h"
#include "slot/SlotStates.h"
#include "slot/Slot_QvGM_Base.h"
#include "slot/kit/SlotGame.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh {
namespace {

constexpr double kSeriesTimeout = 900;

class SkyFalconRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("SkyFalcon");
    }
    void TearDown() override {
        UserInterfaceInfo().IsBuyIndepGame = false;
        ClientTest::TearDown();
    }

    void Buy() {
        Tap("BuyButton");
        Tap("BuyConfirm");
    }
    static bool InSeries() { return Round().IndepGameMode == 1; }
    static bool AtRound(int round) { return InSeries() && Round().IndepGameThisRound == round; }
    static bool BackToNormal() { return !InSeries() && !MainPlaneManager::Instance()->ExitButton.IsLock; }
};

TEST_F(SkyFalconRound, ASeriesLeftHalfWayGoesOnByItselfToItsEnd) {
    const double before = Server().account().balance;
    Buy();
    WaitUntil("the first spin", [] { return AtRound(1); }, kSeriesTimeout);
    const double price = Room().GetBetUnitValue() * Room().LineMaxLimit * Room().IndepGameBetMulti;
    EXPECT_LE(Server().account().balance, before - price + Round().IndepGameWinAcc + 1e-6);
    WaitUntil("the third spin", [] { return AtRound(3); }, kSeriesTimeout);
    KillClient();
    SignIn();
    TakeSeat("SkyFalcon");
    WaitUntil("the last spin", [] { return AtRound(10); }, kSeriesTimeout);
    WaitUntil("the normal game", BackToNormal, kSeriesTimeout);
    ExpectCreditSettled();
}

// Taken up again, the series opens with its count so far on the button, and its next spin goes out as the purchase
// again, at the price shown, without taking the price off the credit a second time.
TEST_F(SkyFalconRound, ASeriesTakenUpAgainSendsItsNextSpinAsThePurchase) {
    Buy();
    WaitUntil("the third spin", [] { return AtRound(3); }, kSeriesTimeout);
    const double price = Room().GetBetUnitValue() * Room().LineMaxLimit * Room().IndepGameBetMulti;
    KillClient();
    SignIn();
    const std::size_t before = Server().requests().size();
    TakeSeat("SkyFalcon");
    EXPECT_EQ(TextOf("BuyPrice"), "3 / 10");
    const double credit = MainUser().ArtCredit();
    WaitUntil("the fourth spin", [] { return AtRound(4); }, kSeriesTimeout);
    std::optional<std::pair<int, double>> sent;
    for (std::size_t k = before; k < Server().requests().size() && !sent; ++k) {
        const GameData* request = std::get_if<GameData>(&Server().requests()[k]);
        if (request && request->betInfo) {
            sent = {request->betInfo->GameMode, request->betInfo->IndepPlayInfo};
        }
    }
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->first, 1);
    EXPECT_NEAR(sent->second, price, 1e-6);
    EXPECT_GE(MainUser().ArtCredit(), credit - 1e-6) << "the series is not paid for again";
    WaitUntil("the normal game", BackToNormal, kSeriesTimeout);
    ExpectCreditSettled();
}

// The series' total win is drawn at its own size up to 11 characters, and at 0.6 from 12, 4 to the right and 3.6
// lower.
TEST_F(SkyFalconRound, TheSeriesTotalIsDrawnSmallerFromTwelveCharacters) {
    std::optional<Vec3> shortAt;
    for (const std::optional<double> total : {std::optional<double>(), std::optional(1234567.89)}) {
        Buy();
        WaitUntil("the first spin", [] { return AtRound(1); }, kSeriesTimeout);
        WaitUntil("the last spin", [] { return AtRound(10); }, kSeriesTimeout);
        if (total) {
            Round().IndepGameWinAcc = *total;
        }
        WaitUntil("the settlement", [] { return Sight::Find("BannerHeadline") != nullptr; }, kSeriesTimeout);
        const Node& shown = *Sight::Find("BannerHeadline");
        const std::size_t length = DecodeUtf8(Sight::TextOf(shown)).size();
        EXPECT_EQ(length >= 12, total.has_value()) << Sight::TextOf(shown);
        EXPECT_FLOAT_EQ(shown.scale.x, total ? 0.6f : 1) << Sight::TextOf(shown);
        EXPECT_FLOAT_EQ(shown.scale.y, total ? 0.6f : 1) << Sight::TextOf(shown);
        if (!total) {
            shortAt = shown.position;
        } else if (shortAt) {
            EXPECT_NEAR(shown.position.x, shortAt->x + 4, 1e-4);
            EXPECT_NEAR(shown.position.y, shortAt->y - 3.6f, 1e-4);
        }
        WaitUntil("the normal game", BackToNormal, kSeriesTimeout);
    }
}

// Opening the offer leaves the auto settings; cancelling it gives the spin button back.
TEST_F(SkyFalconRound, OpeningTheOfferLeavesTheAutoSettings) {
    UserInterfaceInfo().IsAutoSetting = true;
    Tap("BuyButton");
    EXPECT_FALSE(UserInterfaceInfo().IsAutoSetting);
    EXPECT_FALSE(Flags().準備完成);
    Tap("BuyCancel");
    EXPECT_TRUE(Flags().準備完成);
}

// The settlement puts the last spin's win away. Once it is over, and through the total's celebration, the button
// shows its price again, no more jets fly, the player may leave and the bet is checked again; the series' backdrop
// stays until the next round starts.
TEST_F(SkyFalconRound, TheSeriesEndsAsItsSettlementCloses) {
    const auto badge = [] { return Sight::Find("RoundWinText"); };
    const auto settlement = [] { return Sight::Find("BannerHeadline") != nullptr; };
    const auto backdrop = [] { return Scenes::FindNode("FreeBackdrop", true)->ActiveSelf(); };
    const auto jet = [] { return Scenes::FindNode("Planes")->FindChild("Jet") != nullptr; };
    const Node& button = *Scenes::FindNode("BuyButton");
    const std::string price = button.Child("BuyPrice").Get<Text>().GetText();
    for (int series = 0; series < 20; ++series) {
        Buy();
        WaitUntil("the first spin", [] { return AtRound(1); }, kSeriesTimeout);
        WaitUntil("the last spin", [] { return AtRound(10); }, kSeriesTimeout);
        Round().IndepGameWinAcc = 100 * MainUser().TotalBet;  // a total celebrated for a while
        WaitUntil("the spin before's win put away", [&] { return badge() == nullptr; }, kSeriesTimeout);
        WaitUntil("the last spin's win", [&] { return badge() != nullptr || settlement(); }, kSeriesTimeout);
        if (badge() == nullptr) {
            WaitUntil("the normal game", BackToNormal, kSeriesTimeout);
            continue;
        }
        WaitUntil("the settlement", settlement, kSeriesTimeout);
        EXPECT_EQ(badge(), nullptr) << "the last spin's win";
        EXPECT_TRUE(MainPlaneManager::Instance()->ExitButton.IsLock);
        EXPECT_EQ(button.Child("BuyPrice").Get<Text>().GetText(), "10 / 10");

        WaitUntil("the settlement's end", [&] { return !settlement(); }, kSeriesTimeout);
        Wait(0.1);
        EXPECT_EQ(button.Child("BuyPrice").Get<Text>().GetText(), price);
        EXPECT_TRUE(button.Child("BuyCaption").ActiveSelf());
        EXPECT_FALSE(MainPlaneManager::Instance()->ExitButton.IsLock);
        EXPECT_FALSE(Round().IgnoreBetCheck);
        EXPECT_TRUE(backdrop());
        Wait(4.5);
        EXPECT_FALSE(jet());
        EXPECT_FALSE(Scenes::Find<Slot_QvGM_Base>()->IsAtRest()) << "the total's celebration";

        WaitUntil("the normal game", BackToNormal, kSeriesTimeout);
        Wait(1);
        EXPECT_TRUE(backdrop()) << "until the next round starts";
        Deal("lose");
        Play();
        EXPECT_FALSE(backdrop());
        return;
    }
    FAIL() << "no series whose last spin won";
}

// A spin of the series whose reply no longer reports the series (its mode not 1) is neither checked nor celebrated,
// however much it wins.
TEST_F(SkyFalconRound, ASeriesSpinTheServerNoLongerReportsAsBoughtIsNotCelebrated) {
    const auto& game = *Scenes::Find<Slot_QvGM_Base>();
    Buy();
    WaitUntil(
        "the second spin's reels", [&] { return AtRound(2) && game._S->Is<Slot_State_RollRun>(); }, kSeriesTimeout);
    Round().IndepGameMode = 0;
    MainUser().SetWinCredit(100 * MainUser().TotalBet);
    const double checked = game.SeverTotalWin;
    WaitUntil("the score", [&] { return game._S->Is<Slot_State_ScoreAnimation>(); }, kSeriesTimeout);
    ASSERT_NE(Scenes::Find<BoughtLineGame>()->Step(), BoughtLineGame::IndepGameStep::None);
    WaitUntil("the round's end", [&] {
        EXPECT_FALSE(game.mBigWinArtController->IsOpen);
        return !game._S->Is<Slot_State_ScoreAnimation>();
    });
    EXPECT_EQ(game.SeverTotalWin, checked) << "nothing checked against the server";
}

// Up to 8 characters the credit is drawn at 1.3, at 9 at 1.15, from 10 at its own size; it follows a credit that
// grows and one that shrinks again.
TEST_F(SkyFalconRound, TheCreditIsDrawnTheLargerTheShorterItsText) {
    struct Case {
        double credit;
        size_t length;
        float scale;
    };
    for (const Case& c : {Case{1234.5, 8, 1.3f}, Case{12345.6, 9, 1.15f}, Case{123456.7, 10, 1}, Case{1, 4, 1.3f}}) {
        MainUser().SetArtCredit(c.credit);
        Wait(0.2);
        const Text& credit = *Players().mUIManager->NumberText.at(0);
        ASSERT_EQ(DecodeUtf8(credit.GetText()).size(), c.length) << credit.GetText();
        EXPECT_FLOAT_EQ(credit.GetNode().scale.x, c.scale) << credit.GetText();
        EXPECT_FLOAT_EQ(credit.GetNode().scale.y, c.scale) << credit.GetText();
    }
}

// Through the series the buy button counts its spins, "played / of the series", and no free-game box comes up;
// after it the button shows its price again.
TEST_F(SkyFalconRound, TheBuyButtonCountsTheSeriesSpins) {
    const Node& button = *Scenes::FindNode("BuyButton");
    const Text& shown = button.Child("BuyPrice").Get<Text>();
    const std::string price = shown.GetText();
    Buy();
    EXPECT_EQ(shown.GetText(), "0 / 10");
    EXPECT_TRUE(button.ActiveSelf());
    EXPECT_NEAR(shown.GetNode().scale.x, 1, 1e-4) << "the size of the price, \"50\"";
    WaitUntil("the second spin", [] { return AtRound(2); }, kSeriesTimeout);
    EXPECT_EQ(shown.GetText(), "2 / 10");
    EXPECT_FALSE(Scenes::FindNode("FreeGameBox", true)->ActiveInHierarchy());
    WaitUntil("the normal game", BackToNormal, kSeriesTimeout);
    Wait(0.1);
    EXPECT_EQ(shown.GetText(), price);
    EXPECT_NEAR(shown.GetNode().scale.x, 1, 1e-4);
    Room().IndepGameBetMulti *= 200;  // a price of five characters
    Wait(0.1);
    ASSERT_EQ(DecodeUtf8(shown.GetText()).size(), 5u) << shown.GetText();
    EXPECT_NEAR(shown.GetNode().scale.x, 55.f / 60, 1e-4);
}

// The buy button greys only while its price is out of reach. Through a paid spin and through the series it can't be
// pressed, but keeps the colour its price gave it.
TEST_F(SkyFalconRound, TheBuyButtonGreysOnlyWhileItsPriceIsOutOfReach) {
    const Node& node = *Scenes::FindNode("BuyButton");
    const Button& button = node.Get<Button>();
    const auto lit = [&node] { return node.color.r > 0.99f && node.Child("BuyCaption").color.r > 0.99f; };
    Deal("lose");
    Tap("SpinButton");
    WaitUntil("the spin", [&] { return !Game().IsAtRest(); });
    Wait(0.5);
    EXPECT_FALSE(button.interactable);
    EXPECT_TRUE(lit()) << "through a paid spin";
    WaitUntil("the rest", [&] { return Game().IsAtRest(); }, 30);
    Wait(0.1);
    EXPECT_TRUE(button.interactable);
    EXPECT_TRUE(lit());
    Buy();
    WaitUntil("the second spin", [] { return AtRound(2); }, kSeriesTimeout);
    EXPECT_FALSE(button.interactable);
    EXPECT_TRUE(lit()) << "through the series";
    WaitUntil("the normal game", BackToNormal, kSeriesTimeout);
    Wait(0.1);
    Room().IndepGameBetMulti *= 1e6;  // beyond the credit
    Wait(0.1);
    EXPECT_FALSE(button.interactable);
    EXPECT_FALSE(lit()) << "a price out of reach";
}

// From the purchase on, a jet crosses the sky every 4 s.
TEST_F(SkyFalconRound, AJetCrossesEveryFourSecondsFromThePurchase) {
    const auto jet = [] { return Scenes::FindNode("Planes")->FindChild("Jet") != nullptr; };
    Buy();
    Wait(3.9);
    EXPECT_FALSE(jet());
    Wait(0.2);
    EXPECT_TRUE(jet());
}

// The opening raises the series' backdrop first; its sound is heard after that.
TEST_F(SkyFalconRound, TheOpeningRaisesTheBackdropBeforeItsSound) {
    const auto backdrop = [] { return Scenes::FindNode("FreeBackdrop", true)->ActiveSelf(); };
    const SoundPlays plays;
    Buy();
    WaitUntil("the series' sound", [&] { return plays.Of(sky_falcon::SkyFalcon_Sound::BonusGame_Start) > 0; });
    EXPECT_TRUE(backdrop());
    PlayOut();
}

TEST_F(SkyFalconRound, BuyingAgainThatTheCreditNoLongerCoversEndsTheSeries) {
    UserInterfaceInfo().IsBuyIndepGame = true;
    Buy();
    WaitUntil("the first spin", [] { return AtRound(1); }, kSeriesTimeout);
    const double price = Room().GetBetUnitValue() * Room().LineMaxLimit * Room().IndepGameBetMulti;
    Server().account().balance = price / 2;
    WaitUntil("the normal game", BackToNormal, kSeriesTimeout);
    EXPECT_FALSE(UserInterfaceInfo().IsBuyIndepGame);
    Wait(3);
    EXPECT_FALSE(InSeries());
    EXPECT_FALSE(Flags().WaitServerLock) << "no purchase is left waiting";
    ExpectCreditSettled();
}

// Every airplane of a strike drops a bomb over each reel it passes: the first four reels each with their own sound,
// the fifth without one.
TEST_F(SkyFalconRound, EachAirplaneBombsEveryReelItPasses) {
    using Sound = sky_falcon::SkyFalcon_Sound;
    const AudioTag bombs[] = {Sound::AirBomb_1, Sound::AirBomb_2, Sound::AirBomb_3, Sound::AirBomb_4};
    for (const auto& [scenario, planes] : {std::pair{"strike-1-row", 1}, std::pair{"strike-3-rows", 3}}) {
        SoundPlays plays;
        Deal(scenario);
        Play();
        for (int reel = 0; reel < 4; ++reel) {
            EXPECT_EQ(plays.Of(bombs[reel]), planes) << scenario << ", reel " << reel;
        }
    }
}

// Each cell of a strike turns as its airplane passes over it: as the bomb of a reel sounds, every airplane stands over
// that reel.
TEST_F(SkyFalconRound, TheAirplanesPassEachReelAsItsCellsTurn) {
    using Sound = sky_falcon::SkyFalcon_Sound;
    const AudioTag bombs[] = {Sound::AirBomb_1, Sound::AirBomb_2, Sound::AirBomb_3, Sound::AirBomb_4};
    const ReelSet& reels = *Scenes::Find<SlotGame>()->reels;
    const float reelGap = reels.CellPosition(reels.grid().Cell(1, 0)).x - reels.CellPosition(reels.grid().Cell(0, 0)).x;
    int heard = 0;
    Object listener;
    SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) {
        for (int reel = 0; reel < std::ssize(bombs); ++reel) {
            if (info.clip.name != bombs[reel].name) {
                continue;
            }
            ++heard;
            const float x = reels.CellPosition(reels.grid().Cell(reel, 0)).x;
            for (const Node* plane : Scenes::FindNode("Planes")->Children()) {
                if (plane->name == "Plane") {
                    EXPECT_NEAR(plane->position.x, x, reelGap / 4) << "reel " << reel;
                }
            }
        }
    });
    Deal("strike-3-rows");
    Play();
    EXPECT_EQ(heard, 3 * 4);
}

// The help writes what a way pays by the reels it runs over: the helicopter's card starts at three, as the table's
// entry for no reels only picks a sound.
TEST_F(SkyFalconRound, TheHelpListsNoPayForNoHelicopters) {
    Tap("MenuButton");
    WaitFor("HelpButton");
    Tap("HelpButton");
    WaitFor("Pays2");
    std::vector<std::string> counts;
    for (const Node* count : Sight::FindAll("Pays2/Count")) counts.push_back(Sight::TextOf(*count));
    EXPECT_EQ(counts, (std::vector<std::string>{"3×", "4×", "5×"}));
}

}  // namespace
}  // namespace gh
