#include "base/Strings.h"
#include "core/SysManager.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "games/slots/Sirocco/Amounts.h"
#include "games/slots/Sirocco/History.h"
#include "games/slots/Sirocco/Manager.h"
#include "games/slots/Sirocco/Scenery.h"
#include "games/slots/Sirocco/Sounds.h"
#include "lobby/MachineNumberShow.h"
#include "rooms/GameDescriptor.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh {
GameDescriptor DescribeSirocco();
}

namespace gh::sirocco {
namespace {

// The help has its four pages: the pays, the wilds and lamps, the ring scatters' free game and its purchase, the lines.
TEST(SiroccoHelp, HasFourPages) {
    EXPECT_EQ(DescribeSirocco().help.size(), 4u);
}

class SiroccoRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("Sirrocco");
    }

    void TearDown() override {
        Sirocco_QvGM::TesterIgnoreFGAuto = false;
        Sys().IsRealResult = true;
        ClientTest::TearDown();
    }

    static Sirocco_QvGM& Slot() { return *Scenes::Find<Sirocco_QvGM>(); }

    double Staked() {
        double staked = 0;
        for (const auto& row : Server().account().history[GameKind::Sirrocco]) staked += row.TotalBet;
        return staked;
    }
    // A respin is due and the spin button is live.
    static bool RespinWaits() {
        return Round().LeftRollActor == 1 && Slot()._S->Is<Slot_State_Reset>() && Flags().準備完成;
    }
    int Rounds() { return static_cast<int>(Server().account().history[GameKind::Sirrocco].size()); }
};

// Upright the side column is beyond the screen, so the buy button stands above the reels' left end; lying again, back
// in its column.
TEST_F(SiroccoRound, TheBuyButtonStaysInSightUpright) {
    Node& button = *Scenes::FindNode("BuyButton");
    for (const bool upright : {true, false}) {
        SCOPED_TRACE(upright ? "upright" : "lying");
        Sys().SetGameOrientation(upright ? Orientation::Vertical : Orientation::Horizontal);
        PlayFor(0.1);
        EXPECT_EQ(button.position.x, upright ? -270 : -594);
        EXPECT_EQ(button.position.y, upright ? 250 : -90);
        EXPECT_TRUE(button.ActiveInHierarchy());
    }
}

// The lamp wild lands on reel 3: its sprite walks to reels 2, 1 and 0, a free respin each time, and the player stays.
// The round is one row of the history, its respins the steps of that row.
TEST_F(SiroccoRound, ALampWildWalksLeftWithARespinAtEveryReel) {
    const double bet = MainUser().TotalBet;
    Deal("lamp-respin");
    Stake();
    PlayUntil("the respin", [] { return RespinWaits(); });
    EXPECT_EQ(Slot().SiroccoGM_ReSpinInfo.ReSpinLeft, 3);
    EXPECT_EQ(Round().SCWild_X, 1);
    EXPECT_EQ(Sight::FindTappable("ExitButton"), nullptr) << "a respin is due";
    EXPECT_EQ(Sight::FindTappable("BuyButton"), nullptr);
    EXPECT_EQ(Rounds(), 0) << "the round's row waits for its respins";
    PlayOut();
    ASSERT_EQ(Rounds(), 1);
    EXPECT_NEAR(Staked(), bet, 1e-6) << "the respins cost nothing";
    const UserGameAccountData& row = Server().account().history[GameKind::Sirrocco].back();
    const std::vector<std::string> fields = Split(row.Result, ';');
    ASSERT_EQ(fields.size(), 4u) << row.Result;
    const std::vector<std::string> steps = Split(fields[2], '~');
    ASSERT_EQ(steps.size(), 4u) << "the spin and its three respins";
    EXPECT_EQ(Split(steps[0], '|').at(0), fields[0]) << "the row's board is the spin that brought the lamp";
    EXPECT_NEAR(row.EndBalance - row.startBalance, row.TotalWin - row.TotalBet, 1e-6);
    const HistoryRound shown = ReadRecord({.result = row.Result});
    EXPECT_EQ(shown.listNote, "Respin");
    EXPECT_EQ(shown.steps.size(), 4u);
    EXPECT_EQ(Slot().SiroccoGM_ReSpinInfo.ReSpinLeft, 0);
    EXPECT_EQ(Round().SCWild_X, 0);
    ExpectCreditSettled();
    Wait(1);
    EXPECT_NE(Sight::FindTappable("ExitButton"), nullptr);
}

// A counted auto run whose count is spent goes on through the respins a lamp wild brings, and stops after them. The
// panel shows auto play off as soon as the count is spent.
TEST_F(SiroccoRound, RespinsCarryASpentAutoRunOn) {
    UserInterfaceInfo().AutoStart_Times(1);
    Deal("lamp-respin");
    Slot().點擊命令();
    // Waiting only: the driver's own play would stop auto play.
    WaitUntil("a respin rolling", [] { return Round().LeftRollActor == 1 && Slot()._S->Is<Slot_State_RollRun>(); });
    WaitUntil("the next respin",
              [] { return Slot()._S->Is<Slot_State_RollRun>() && Slot().SiroccoGM_ReSpinInfo.ReSpinLeft < 3; });
    WaitUntil("rest", [this] { return Rounds() == 1 && Slot().IsAtRest(); }, 120);
    EXPECT_FALSE(UserInterfaceInfo().CheckAuto());
    EXPECT_EQ(Rounds(), 1);
    EXPECT_NEAR(Staked(), MainUser().TotalBet, 1e-6) << "the respins cost nothing";
    ExpectCreditSettled();
}

// Auto play that the player stops during a spin with a lamp wild leaves its respin waiting for a tap.
TEST_F(SiroccoRound, AStoppedAutoRunLeavesItsRespinToATap) {
    UserInterfaceInfo().AutoStart_Times(5);
    Deal("lamp-respin");
    Slot().點擊命令();
    WaitUntil("the spin rolling", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    Slot().mBetController->IndepGameAutoReset();
    WaitUntil("the respin", [] { return RespinWaits(); });
    Wait(2);
    EXPECT_TRUE(RespinWaits()) << "the respin waits";
    EXPECT_EQ(Rounds(), 0) << "the round's row waits for its respins";
    PlayOut();
    ExpectCreditSettled();
}

// The price is the total bet times the room's multiple, on the button and taken once; the bought game starts with
// three lamps and runs until they are spent and no sprite gives a respin.
TEST_F(SiroccoRound, ABoughtFreeGameCostsThePriceShownAndRunsOnItsLamps) {
    const double price = MainUser().TotalBet * Room().IndepGameBetMulti;
    EXPECT_EQ(TextOf("BuyPrice"), UserInterfaceInfo().CreditConvertRatioForText_Symbol(price, false, true, 100000));
    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    PlayUntil("the lamps", [] { return Slot().LampCount() == kLampsBought; });
    EXPECT_NEAR(Staked(), 0, 1e-6) << "nothing is sent before the spin";
    PlayUntil("the free game", [] { return Slot().InFreeGame(); });
    EXPECT_NEAR(Staked(), price, 1e-6);
    EXPECT_EQ(Slot().SiroccoGM_FreeGameInfo.Mode, 3);
    PlayUntil("the end of the free game", [] { return !Slot().InFreeGame(); });
    EXPECT_EQ(Slot().LampCount(), 0);
    EXPECT_EQ(Slot().SiroccoGM_ReSpinInfo.ReSpinLeft, 0);
    PlayOut();
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_NEAR(Staked(), price, 1e-6) << "free spins cost nothing";
    ExpectCreditSettled();
    Wait(1);
    EXPECT_NE(Sight::FindTappable("ExitButton"), nullptr) << "the end of the free game frees the exit";
}

// Whatever multiple of the total bet the room writes on the button, the request asks for a hundred bets on every
// played line, and the spin takes as much from the shown credit as the server does.
TEST_F(SiroccoRound, ABoughtSpinAsksForAHundredBetsOnEveryPlayedLine) {
    Room().IndepGameBetMulti = 50;
    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    PlayUntil("the free game", [] { return Slot().InFreeGame(); });
    const auto requests = Server().Requests(OperationCode::RoomActorActionUpdate);
    const auto bet = std::ranges::find_if(
        requests, [](const GameData& request) { return request.actorUpdataCode == ActorUpdataCode::UpdateBetInfo; });
    ASSERT_NE(bet, requests.end());
    EXPECT_EQ(bet->betInfo->GameMode, 1);
    EXPECT_NEAR(bet->betInfo->IndepPlayInfo, Room().GetBetUnitValue() * 100 * MainUser().LineCount, 1e-6);
    PlayOut();
    ExpectCreditSettled();
}

// A free game puts on its own frame and title in the logo's place and writes its multiplier "1X" and up, a bought one
// another frame, a resumed one the frame of its kind; the base game's come back with the summary.
TEST_F(SiroccoRound, AFreeGameWearsTheFrameOfItsKindAndItsTitle) {
    // The base game's logo is any of its running frames.
    const auto wears = [](const char* frame, const char* logo) {
        const std::vector<std::string>& frames = Slot().logoAnimation->LogoAni;
        const bool logoShown =
            std::string_view(logo) == "Logo"
                ? std::ranges::any_of(
                      frames, [](const std::string& each) { return Slot().logo->sprite == TryFindSprite(each); })
                : Slot().logo->sprite == TryFindSprite(logo);
        return Slot().freeGameInterface->sprite == TryFindSprite(frame) && logoShown;
    };
    ASSERT_TRUE(wears("ReelFrame", "Logo"));
    Deal("free-games");
    Stake();
    PlayUntil("the free game", [] { return Slot().InFreeGame(); });
    EXPECT_TRUE(wears("FreeReelFrame", "FreeTitle"));
    EXPECT_EQ(TextOf("FreeGameMultiplier"), fmt::format("{}X", Slot().SiroccoGM_FreeGameInfo.ExOdds));
    // Its running win and multiplier; no count of spins or lamps beside them.
    EXPECT_NE(Sight::Find("FreeGameWin"), nullptr);
    EXPECT_EQ(Sight::Find("FreeSpinsLeft"), nullptr);
    EXPECT_EQ(Sight::Find("FreeSpinsLeftCaption"), nullptr);
    PlayUntil("the summary", [] { return !Slot().InFreeGame(); });
    EXPECT_TRUE(wears("ReelFrame", "Logo"));
    PlayOut();

    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    PlayUntil("the bought free game", [] { return Slot().LampCount() == kLampsBought; });
    EXPECT_TRUE(wears("BuyFreeReelFrame", "FreeTitle"));
    EXPECT_EQ(TextOf("BuyPrice"), "") << "the button stands in, without its price";
    EXPECT_EQ(Sight::FindTappable("BuyButton"), nullptr);
    PlayUntil("its first spin", [] { return Slot().InFreeGame() && Slot()._S->Is<Slot_State_RollRun>(); });
    KillClient();
    SignIn();
    TakeSeat("Sirrocco");
    EXPECT_TRUE(Slot().InFreeGame());
    EXPECT_TRUE(wears("BuyFreeReelFrame", "FreeTitle"));
    PlayOut();
    EXPECT_TRUE(wears("ReelFrame", "Logo"));
    EXPECT_NE(TextOf("BuyPrice"), "");
    ExpectCreditSettled();
}

// A won free game opens on its own song in place of the normal one, in test mode too.
TEST_F(SiroccoRound, AWonFreeGameOpensOnItsOwnSong) {
    constexpr double kFade = 1.2;  // a song gives way to the next over a second
    for (const bool testMode : {false, true}) {
        SCOPED_TRACE(testMode ? "test mode" : "play");
        Slot().TsetStaticVar = testMode;
        SoundPlays plays;
        Deal("free-games");
        Stake();
        PlayUntil("the free game", [] { return Slot().InFreeGame(); });
        Wait(kFade);
        EXPECT_EQ(plays.Of(Sirocco_Song::Sirocco_FreeGameBGM), 1);
        EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(Sirocco_Song::Sirocco_FreeGameBGM));
        PlayOut();
    }
    Slot().TsetStaticVar = false;
}

// The free-game backdrop comes and goes over 0.5 s, at the opening of a won free game and under its summary; a free
// game taken up again stands on it at once.
TEST_F(SiroccoRound, TheFreeBackdropFadesInHalfASecond) {
    const Node& backdrop = *Scenes::Current().FindChild("FreeBackdrop");
    Deal("free-games");
    Stake();
    PlayUntil("the opening", [] { return Slot().openingArt->ActiveSelf(); });
    const double opened = Time::Now();
    Wait(0.25);
    EXPECT_NEAR(backdrop.alpha, 0.5f, 0.08f);
    Wait(opened + 0.55 - Time::Now());
    EXPECT_TRUE(backdrop.ActiveSelf());
    EXPECT_FLOAT_EQ(backdrop.alpha, 1);
    PlayUntil("the summary", [] { return !Slot().InFreeGame(); });
    const double ended = Time::Now();
    Wait(0.25);
    EXPECT_NEAR(backdrop.alpha, 0.5f, 0.08f);
    Wait(ended + 0.55 - Time::Now());
    EXPECT_FALSE(backdrop.ActiveSelf());
    PlayOut();

    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    PlayUntil("its first spin", [] { return Slot().InFreeGame() && Slot()._S->Is<Slot_State_RollRun>(); });
    KillClient();
    SignIn();
    TakeSeat("Sirrocco");
    const Node& resumed = *Scenes::Current().FindChild("FreeBackdrop");
    EXPECT_TRUE(resumed.ActiveSelf());
    EXPECT_FLOAT_EQ(resumed.alpha, 1) << "no fade";
    PlayOut();
    ExpectCreditSettled();
}

// Auto play that goes on after a won free game holds the exit, as it does between any two auto spins.
TEST_F(SiroccoRound, AutoPlayHoldsTheExitAfterAFreeGame) {
    UserInterfaceInfo().AutoStart_Times(5);
    Deal("free-games");
    Slot().點擊命令();
    WaitUntil("the free game", [] { return Slot().InFreeGame(); }, 120);
    WaitUntil("the spin after it", [] { return !Slot().InFreeGame() && Slot()._S->Is<Slot_State_RollRun>(); }, 120);
    EXPECT_TRUE(UserInterfaceInfo().CheckAuto());
    EXPECT_EQ(Sight::FindTappable("ExitButton"), nullptr);
    UserInterfaceInfo().AutoReset();
    PlayOut();
    ExpectCreditSettled();
}

// A tap that skips the show of a round with a jackpot leads to the jackpot's show, and the next spin waits for a tap.
TEST_F(SiroccoRound, ASkippedJackpotRoundWaitsForTheNextTap) {
    Deal("jackpot");
    Stake();
    PlayUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    ASSERT_NE(MainUser().JPKind, JpAward::None);
    const int rounds = Rounds();
    Wait(0.04);  // the show has begun
    Slot().點擊命令();
    PlayUntil("the idle state", [] { return Slot()._S->Is<Slot_State_Reset>() && Flags().準備完成; });
    Wait(3);
    EXPECT_EQ(Rounds(), rounds) << "nothing is asked for without a tap";
    EXPECT_FALSE(Slot().NextGame);
    ExpectCreditSettled();
}

// A tap while the new lamp sprite still falls ends the show at once: the sprite lands, but the won line is not lit and
// no win sound is played.
TEST_F(SiroccoRound, ATapWhileTheLampSpriteFallsEndsTheShowUnlit) {
    Deal("lamp-win");
    Stake();
    PlayUntil("the lamp sprite's fall", [] { return Slot().LampSpritePool->CheckAnyCoroutine(); });
    ASSERT_TRUE(Slot()._S->Is<Slot_State_ScoreAnimation>());
    ASSERT_FALSE(Slot().outcome.wins.empty());
    SoundPlays plays;
    Slot().點擊命令();
    PlayUntil("the respin's wait", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    EXPECT_FALSE(Slot().LampSpritePool->CheckAnyCoroutine());
    EXPECT_TRUE(Slot().winShow->Lit().empty());
    for (const Sirocco_Sound sound : {Sirocco_Sound::Sirocco_symbol_sirocco, Sirocco_Sound::Sirocco_symbol_princess,
                                      Sirocco_Sound::Sirocco_symbol_big, Sirocco_Sound::Sirocco_symbol_middle,
                                      Sirocco_Sound::Sirocco_symbol_normal}) {
        EXPECT_EQ(plays.Of(sound), 0) << "a win sound after the tap";
    }
    Slot().LampSpritePool->SetFaster();
    PlayOut();
    ExpectCreditSettled();
}

// The cloud crosses the sky at 60 a second; past an edge it is put on the edge and turns back.
TEST_F(SiroccoRound, TheCloudDriftsAndTurnsBackAtTheEdge) {
    CloudMove& cloud = *Scenes::Find<CloudMove>();
    Node& node = cloud.GetNode();
    const float from = node.position.x;
    Wait(1);
    EXPECT_NEAR(node.position.x, from + 60, 2);
    node.position = {CloudMove::RightLimit - 1, 40, 0};
    Wait(0.1);
    EXPECT_EQ(cloud.CloudSpeed, Vec2(-60, 0));
    EXPECT_NEAR(node.position.x, CloudMove::RightLimit, 6);
    EXPECT_EQ(node.position.y, 0);
    Wait(1);
    EXPECT_NEAR(node.position.x, CloudMove::RightLimit - 60, 8);
}

// The logo shows its frames in turn at its rate, round and round; a free game's title stands still in its place, and
// after it the frames begin again with the first.
TEST_F(SiroccoRound, TheLogoRunsItsFramesAndBeginsAgainAfterTheFreeTitle) {
    LogoAnimation& animation = *Slot().logoAnimation;
    const std::vector<std::string>& frames = animation.LogoAni;
    ASSERT_GE(frames.size(), 2u);
    const float perFrame = 1.f / static_cast<float>(animation.FramePerSecond);
    const auto shows = [](const std::string& frame) { return Slot().logo->sprite == TryFindSprite(frame); };
    const int from = animation.Index();
    ASSERT_TRUE(shows(frames[from]));
    std::vector<int> seen;
    for (std::size_t step = 0; step < frames.size(); ++step) {
        Wait(perFrame);
        seen.push_back(animation.Index());
        EXPECT_TRUE(shows(frames[animation.Index()]));
    }
    std::vector<int> expected;
    for (std::size_t step = 1; step <= frames.size(); ++step) {
        expected.push_back(static_cast<int>((from + step) % frames.size()));
    }
    EXPECT_EQ(seen, expected) << "one frame a period, wrapping to the first after the last";

    Deal("free-games");
    Stake();
    PlayUntil("the free game", [] { return Slot().InFreeGame(); });
    Wait(3 * perFrame);
    EXPECT_TRUE(shows("FreeTitle"));
    PlayUntil("the summary", [] { return !Slot().InFreeGame(); });
    EXPECT_EQ(animation.Index(), 0);
    EXPECT_TRUE(shows(frames[0]));
    PlayOut();
    ExpectCreditSettled();
}

// With auto-buy on, the end of a bought free game buys the next one, in silence, and the next spin waits 3.6 s for it.
// The player's own confirmation is heard.
TEST_F(SiroccoRound, AutoBuyBuysTheNextFreeGameAtTheEndOfOne) {
    UserInterfaceInfo().IsBuyIndepGame = true;
    SoundPlays plays;
    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    EXPECT_EQ(plays.Of(Sirocco_Sound::Sirocco_BuyFreeButtonYes), 1);
    PlayUntil("the free game", [] { return Slot().InFreeGame(); });
    PlayUntil("the end of the free game", [] { return !Slot().InFreeGame() && Slot().AutoDelay; });
    EXPECT_EQ(plays.Of(Sirocco_Sound::Sirocco_BuyFreeButtonYes), 1) << "the automatic purchase says nothing";
    EXPECT_TRUE(Slot().IsBuySpin()) << "the next purchase is armed";
    EXPECT_TRUE(Slot().BuyFreeGame);
    EXPECT_EQ(Round().SCWild_X, 0) << "the bet is free while the purchase waits";
    EXPECT_FALSE(Round().FreeGameAction) << "no free game runs until the bought one starts";
    // A bet changed meanwhile is the one the purchase goes out at.
    const double bet = MainUser().TotalBet;
    MainUser().TotalBet = 2 * bet;
    Slot().押注變更();
    EXPECT_TRUE(Slot().PurchaseStands());
    MainUser().TotalBet = bet;
    Slot().押注變更();
    Wait(4);
    EXPECT_FALSE(Slot().AutoDelay);
    UserInterfaceInfo().IsBuyIndepGame = false;
    const double staked = Staked();
    Deal("buy");
    PlayOut();
    EXPECT_NEAR(Staked() - staked, MainUser().TotalBet * Room().IndepGameBetMulti, 1e-6) << "the purchase it made";
    ExpectCreditSettled();
}

// Each collected lamp turns into a new lamp wild that raises the multiplier by 1, and the lines pay at it.
TEST_F(SiroccoRound, EveryLampSpentRaisesTheMultiplier) {
    Deal("free-lamps");
    Stake();
    PlayUntil("the free game", [] { return Slot().InFreeGame(); });
    int spent = 0;
    int lamps = Slot().LampCount();
    PlayUntil("the end of the free game", [&] {
        if (Slot().LampCount() < lamps) spent += lamps - Slot().LampCount();
        lamps = Slot().LampCount();
        if (Slot()._S->Is<Slot_State_Reset>() && !Flags().WaitServerLock && !Flags().IsOpenGame) {
            EXPECT_EQ(Slot().SiroccoGM_FreeGameInfo.ExOdds, Round().FreeGameMultiplier) << "as the server counts it";
        }
        return !Slot().InFreeGame();
    });
    EXPECT_GE(spent, kLampsWon + 2) << "the two lamps won and the two collected";
    PlayOut();
    ExpectCreditSettled();
}

// A lamp collected in a free spin shrinks away in 15 frames, never growing, and its cell stays empty.
TEST_F(SiroccoRound, ACollectedLampShrinksAwayAndLeavesItsCellEmpty) {
    Deal("free-lamps");
    Stake();
    PlayUntil("the free game", [] { return Slot().InFreeGame(); });
    const CellView& cell = Slot().reels->Cell(0);
    const Node& icon = cell.icon->GetNode();
    PlayUntil("a lamp collected", [&] { return cell.Symbol() == Lamp && icon.scale.x < 1; });
    int frames = 1;
    for (float last = icon.scale.x; cell.Symbol() == Lamp && frames < 30; ++frames) {
        Wait(Time::kFrame);
        if (cell.Symbol() == Lamp) {
            EXPECT_LT(icon.scale.x, last) << "frame " << frames;
            last = icon.scale.x;
        }
    }
    EXPECT_NEAR(frames, 15, 1);
    EXPECT_EQ(cell.Symbol(), None);
    Wait(1);
    EXPECT_EQ(cell.Symbol(), None) << "the zipped lamp stays hidden";
    PlayOut();
    ExpectCreditSettled();
}

// The free game's summary fades in over 1.3 s, stands whole, fades out from 6.3 s to 7.4 s and is gone at 7.5 s. Its
// shade darkens at the same pace to 0.8 only, and clears first; later banners have the stock shade again.
TEST_F(SiroccoRound, TheSummaryFadesInAndOutInItsOwnTime) {
    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    PlayUntil("the free game", [] { return Slot().InFreeGame(); });
    PlayUntil("the summary", [] { return !Slot().InFreeGame(); });
    const Node& summary = Slot().banner->GetNode().Child("BannerRoot");
    const Node& shade = summary.Child("BannerShade");
    const Color stockShade{0, 0, 0, 0.65f};
    std::vector<std::string> pictures;
    for (const Image* image : summary.FindAllInChildren<Image>()) pictures.push_back(image->GetNode().name);
    EXPECT_THAT(pictures, testing::UnorderedElementsAre("BannerShade", "Panel")) << "two pictures under the words";
    const double opened = Time::Now();
    const struct {
        double at;
        float card, shade;
    } kSeen[] = {{0.05, 0.04f, 0.04f}, {0.65, 0.5f, 0.5f}, {1.1, 0.85f, 0.8f}, {1.4, 1, 0.8f},
                 {6.2, 1, 0.8f},       {6.85, 0.5f, 0.3f}, {7.25, 0.1f, 0},    {7.45, 0, 0}};
    for (const auto& seen : kSeen) {
        Wait(opened + seen.at - Time::Now());
        EXPECT_TRUE(summary.ActiveSelf()) << seen.at;
        EXPECT_NEAR(summary.alpha, 1, 1e-6) << seen.at;
        EXPECT_NEAR(summary.Child("BannerCard").alpha, seen.card, 0.06) << seen.at;
        EXPECT_NEAR(shade.alpha * shade.color.a, seen.shade, 0.06) << seen.at;
    }
    PlayOut();
    Wait(1);
    EXPECT_NEAR(shade.alpha * shade.color.a, stockShade.a, 1e-6) << "the stock shade is back";
    ExpectCreditSettled();
}

// The summary narrows its own amounts, not those of the banner before it.
TEST_F(SiroccoRound, TheSummaryNarrowsItsLongAmounts) {
    Tap("BetButton");
    for (int step = 0; step < 6; ++step) Tap("LineBetPlus");
    Tap("BetButton");
    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    PlayUntil("the free game", [] { return Slot().InFreeGame(); });
    PlayUntil("the summary", [] { return !Slot().InFreeGame(); });
    const Node& card = Slot().banner->GetNode().Child("BannerRoot").Child("BannerCard");
    bool sawLong = false;
    for (int child = 0; child < card.ChildCount(); ++child) {
        const Node& value = card.Child(child);
        if (value.name != "BannerValue") continue;
        const std::size_t length = DecodeUtf8(value.Get<Text>().GetText()).size();
        sawLong = sawLong || length >= 7;
        const Vec2 scale = AmountScale(AmountPlace::SummaryPart, length);
        EXPECT_NEAR(value.scale.x, scale.x, 1e-5) << value.Get<Text>().GetText();
        EXPECT_NEAR(value.scale.y, scale.y, 1e-5) << value.Get<Text>().GetText();
    }
    EXPECT_TRUE(sawLong) << "a part of seven characters or more";
    PlayOut();
    ExpectCreditSettled();
}

// A long amount is drawn narrower, and flatter in the summary's parts, within the same room.
TEST_F(SiroccoRound, ALongAmountIsDrawnNarrowerInItsPlace) {
    const struct {
        AmountPlace place;
        const char* text;
        Vec2 scale;
    } kCases[] = {
        {AmountPlace::RunningWin, "1,234.56", {1, 1}},
        {AmountPlace::RunningWin, "12,345.67", {0.9f, 1}},
        {AmountPlace::SummaryTotal, "123,456.78", {1, 1}},
        {AmountPlace::SummaryTotal, "1,234,567.8", {0.9f, 1}},
        {AmountPlace::SummaryPart, "234.56", {1, 1}},
        {AmountPlace::SummaryPart, "1,234.5", {0.8125f, 0.875f}},
        {AmountPlace::SummaryPart, "1,234.56", {0.8125f, 0.875f}},
        {AmountPlace::SummaryPart, "12,345.67", {0.625f, 0.75f}},
    };
    Text& amount = AddText(Scenes::Current(), "Amount", "", {}, {220, 54}, {});
    for (const auto& each : kCases) {
        amount.SetText(each.text);
        NarrowAmount(amount, each.place);
        const Node& node = amount.GetNode();
        EXPECT_NEAR(node.scale.x, each.scale.x, 1e-5) << each.text;
        EXPECT_NEAR(node.scale.y, each.scale.y, 1e-5) << each.text;
        EXPECT_NEAR(node.size.x * node.scale.x, 220, 1e-3) << "the same room for " << each.text;
        EXPECT_NEAR(node.size.y * node.scale.y, 54, 1e-3) << each.text;
    }
}

// Opening the buy panel after a win leaves the winning cells lit behind it.
TEST_F(SiroccoRound, TheWinsStayLitBehindTheBuyPanel) {
    Deal("win");
    Play();
    const Cells lit = Slot().winShow->Lit();
    ASSERT_FALSE(lit.empty());
    Tap("BuyButton");
    WaitFor("BuyConfirm");
    EXPECT_EQ(Slot().winShow->Lit(), lit);
    Tap("BuyCancel");
    ExpectCreditSettled();
}

// Left with a respin due, the player comes back to the sprite standing and a respin that waits for a tap.
TEST_F(SiroccoRound, ARespinOwedAtAReconnectIsFreeAndWaitsForATap) {
    const double bet = MainUser().TotalBet;
    Deal("lamp-respin");
    Stake();
    PlayUntil("the respin", [] { return RespinWaits(); });
    KillClient();
    const int rounds = Rounds();
    SignIn();
    TakeSeat("Sirrocco");
    Wait(5);
    EXPECT_EQ(Rounds(), rounds) << "nothing is asked for without a tap";
    EXPECT_EQ(Slot().SiroccoGM_ReSpinInfo.ReSpinLeft, 3);
    EXPECT_EQ(Round().SCWild_X, 1);
    PlayOut();
    EXPECT_EQ(Rounds(), rounds + 1) << "the round's row, with its respins";
    EXPECT_NEAR(Staked(), bet, 1e-6);
    ExpectCreditSettled();
}

// A free game left by a closed client is taken up again; one that has ended is not, though the store still holds the
// game mode of its last spin.
TEST_F(SiroccoRound, OnlyAFreeGameStillRunningIsTakenUpOnReturn) {
    Deal("free-games");
    Stake();
    PlayUntil("the first free spin", [] { return Slot().InFreeGame() && Round().FreeGameRound > 0; });
    KillClient();
    SignIn();
    TakeSeat("Sirrocco");
    EXPECT_TRUE(Slot().InFreeGame());
    PlayUntil("the end of the free game", [] { return !Slot().InFreeGame() && Slot().IsAtRest(); });
    EXPECT_EQ(Round().LeftRollActor, static_cast<int>(Mode::FreeGame));

    Leave();
    Enter("Sirrocco");
    const double credit = MainUser().ArtCredit();
    Wait(10);
    EXPECT_FALSE(Slot().InFreeGame());
    EXPECT_FALSE(Slot().banner->IsOpen()) << "no second summary";
    EXPECT_EQ(MainUser().ArtCredit(), credit);
    EXPECT_EQ(Round().SCWild_X, 0);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(Sirocco_Song::Sirocco_NormalGameBGM));
    ExpectCreditSettled();
}

// The testers' switch, there only with the machine-number display, ends a free game on its summary: no celebration,
// and the round store keeps the free game's flag until the next round comes (which holds the exit until then).
TEST_F(SiroccoRound, TheTestersSwitchEndsAFreeGameOnItsSummary) {
    EXPECT_EQ(Sight::Find("Tester1"), nullptr);
    MachineNumberShow::Create();
    Leave();
    Enter("Sirrocco");
    EXPECT_EQ(TextOf("Tester1"), "FreeGame\nAutoReset");
    Tap("Tester1");
    EXPECT_TRUE(Sirocco_QvGM::TesterIgnoreFGAuto);
    EXPECT_EQ(TextOf("Tester1"), "FreeGame\nAutoKeep");
    EXPECT_EQ(Slot().Tester1->GetNode().color, (Color{0, 1, 0, 1}));

    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    PlayUntil("the free game", [] { return Slot().InFreeGame(); });
    PlayUntil("the end of the free game", [] { return !Slot().InFreeGame() && Slot().IsAtRest(); });
    EXPECT_TRUE(Round().FreeGameAction);
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    EXPECT_EQ(Slot().LampCount(), 0);

    Tap("Tester1");
    EXPECT_FALSE(Sirocco_QvGM::TesterIgnoreFGAuto);
    EXPECT_EQ(TextOf("Tester1"), "FreeGame\nAutoReset");
    Play();
    EXPECT_FALSE(Round().FreeGameAction) << "the next round's own";
    ExpectCreditSettled();
    Wait(1);
    EXPECT_NE(Sight::FindTappable("ExitButton"), nullptr);
}

// What a roll showed, in seconds of the app's clock: when each reel was told to stop and when it landed, when the last
// reel's frame was up and when the hint sound ran, and whether any other reel's frame came up.
struct RollSeen {
    std::array<double, 5> told{-1, -1, -1, -1, -1};
    std::array<double, 5> landed{-1, -1, -1, -1, -1};
    double frameFrom = -1, frameTo = -1;
    double hintFrom = -1, hintTo = -1;
    bool otherFrames = false;
    std::array<int, 6> scatterAxis{};  // ring scatters on the reels up to each
    int hintsAsked = 0;                // plays of the hint sound
    bool cellsMoved = false;           // a cell played a landing of its own
};

class SiroccoReels : public SiroccoRound {
protected:
    void TearDown() override {
        UserInterfaceInfo().IsQuick = false;
        SiroccoRound::TearDown();
    }

    // Stakes the scenario and watches its roll frame by frame until the reels are at rest.
    RollSeen WatchRoll(const std::string& scenario) {
        Deal(scenario);
        Stake();
        WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
        RollSeen seen;
        seen.scatterAxis = Slot().scatterInfo.Scat_Axis;
        hearing.Report();
        WaitUntil("the reels to rest", [&] {
            const double now = Time::Now();
            for (int reel = 0; reel < kGrid.Reels(); ++reel) {
                const Reel& shown = Slot().reels->ReelAt(reel);
                if (shown.IsToldToStop() && seen.told[reel] < 0) seen.told[reel] = now;
                if (seen.told[reel] >= 0 && !shown.IsSpinning() && seen.landed[reel] < 0) seen.landed[reel] = now;
                const bool frame = Scenes::FindNode(fmt::format("Reel{}Hint", reel)) != nullptr;
                if (reel < kGrid.Reels() - 1) seen.otherFrames = seen.otherFrames || frame;
                if (reel == kGrid.Reels() - 1 && frame && seen.frameFrom < 0) seen.frameFrom = now;
                if (reel == kGrid.Reels() - 1 && !frame && seen.frameFrom >= 0 && seen.frameTo < 0) seen.frameTo = now;
            }
            for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
                const Animator* clip = Slot().reels->Cell(cell).face->Find<Animator>();
                seen.cellsMoved = seen.cellsMoved || (clip != nullptr && clip->IsIn("Land"));
            }
            const bool hint = GameAudio().IsSoundPlaying(Sirocco_Sound::Sirocco_reelroll);
            if (hint && seen.hintFrom < 0) seen.hintFrom = now;
            if (!hint && seen.hintFrom >= 0 && seen.hintTo < 0) seen.hintTo = now;
            return Slot()._S->Is<Slot_State_ScoreAnimation>();
        });
        const std::string heard = hearing.Report();
        for (std::size_t at = heard.find("Sirocco_reelroll"); at != std::string::npos;
             at = heard.find("Sirocco_reelroll", at + 1)) {
            ++seen.hintsAsked;
        }
        PlayOut();
        ExpectCreditSettled();
        return seen;
    }
};

// The reels stop 0.25 s apart, 0.5 s while the round's free-game flag is up: on the bought spin and on the spin that
// opens a free game too. Two ring scatters on the first four reels hold the last one 2.4 s. Turbo stops them all
// together, except under the free-game flag.
TEST_F(SiroccoReels, TheReelsStopInTheRhythmOfTheRoundsFreeGameFlag) {
    struct Case {
        const char* scenario;
        bool turbo;
        std::array<double, 4> gaps;  // before reels 1 to 4
    };
    for (const Case& each :
         {Case{"lose", false, {0.25, 0.25, 0.25, 0.25}}, Case{"anticipation", false, {0.25, 0.25, 0.25, 2.4}},
          Case{"free-games", false, {0.5, 0.5, 0.5, 0.5}}, Case{"buy", false, {0.5, 0.5, 0.5, 0.5}},
          Case{"anticipation", true, {0, 0, 0, 0}}, Case{"buy", true, {0.5, 0.5, 0.5, 0.5}}}) {
        SCOPED_TRACE(fmt::format("{}{}", each.scenario, each.turbo ? " in turbo" : ""));
        UserInterfaceInfo().IsQuick = each.turbo;
        const RollSeen seen = WatchRoll(each.scenario);
        for (int reel = 1; reel < kGrid.Reels(); ++reel) {
            EXPECT_NEAR(seen.told[reel] - seen.told[reel - 1], each.gaps[reel - 1], 0.03) << "reel " << reel;
        }
    }
}

// The last reel's frame comes up as a reel lands with the ring scatters at two so far, and stays until the last reel
// lands, also when a third lands before it; no other reel has one, and turbo shows none. The hint sound starts as the
// third reel lands with two ring scatters on the first three, and is over by the last one's landing.
TEST_F(SiroccoReels, TheLastReelsFrameFollowsTheLandings) {
    // Ring scatters on reels 0 and 1 (held), and on reels 0, 1 and 3 (the third before the last reel).
    for (const char* scenario : {"anticipation", "free-games"}) {
        SCOPED_TRACE(scenario);
        const RollSeen seen = WatchRoll(scenario);
        const auto two = std::ranges::find(seen.scatterAxis, 2);
        ASSERT_LT(two - seen.scatterAxis.begin(), 4) << "two ring scatters before the last reel";
        EXPECT_NEAR(seen.frameFrom, seen.landed[two - seen.scatterAxis.begin()], 0.03);
        EXPECT_NEAR(seen.frameTo, seen.landed[4], 0.03);
        EXPECT_FALSE(seen.otherFrames);
        EXPECT_FALSE(seen.cellsMoved) << "the ring scatters land with their reel, without a move of their own";
        EXPECT_EQ(seen.hintsAsked, seen.scatterAxis[2] == 2 ? 1 : 0) << "not again as the last reel is held";
        if (seen.scatterAxis[2] == 2) {
            EXPECT_NEAR(seen.hintFrom, seen.landed[2], 0.03);
            EXPECT_LE(seen.hintTo, seen.landed[4] + 0.03);
        } else {
            EXPECT_LT(seen.hintFrom, 0);
        }
    }
    UserInterfaceInfo().IsQuick = true;
    const RollSeen turbo = WatchRoll("anticipation");
    EXPECT_LT(turbo.frameFrom, 0) << "no frame in turbo";
    EXPECT_FALSE(turbo.otherFrames);
}

// A lamp spent in a free spin flies to its cell first: the multiplier shown rises only as the trails are in, some
// 0.6 s or more after the lamp has left.
TEST_F(SiroccoReels, TheMultiplierRisesAsTheLampsTrailLands) {
    Deal("free-lamps");
    Stake();
    PlayUntil("the free game", [] { return Slot().InFreeGame(); });
    int lamps = Slot().LampCount();
    int shown = Slot().freeGame.mutiplier;
    double left = -1;
    int rises = 0;
    PlayUntil("the end of the free game", [&] {
        if (Slot().LampCount() < lamps && Slot()._S->Is<Slot_State_RollRun>()) {
            EXPECT_EQ(Slot().freeGame.mutiplier, shown) << "the lamp has only just left";
            left = Time::Now();
        }
        if (Slot().freeGame.mutiplier > shown && left >= 0) {
            EXPECT_GT(Time::Now() - left, 0.55) << "the trail is still flying";
            ++rises;
        }
        lamps = Slot().LampCount();
        shown = Slot().freeGame.mutiplier;
        return !Slot().InFreeGame();
    });
    EXPECT_GE(rises, 1);
    PlayOut();
    ExpectCreditSettled();
}

// In turbo the trail of a spent lamp flies three times as fast: the multiplier rises well within 0.55 s.
TEST_F(SiroccoReels, InTurboASpentLampsTrailFliesFaster) {
    UserInterfaceInfo().IsQuick = true;
    Deal("free-lamps");
    Stake();
    PlayUntil("the free game", [] { return Slot().InFreeGame(); });
    int lamps = Slot().LampCount();
    int shown = Slot().freeGame.mutiplier;
    double left = -1;
    std::vector<double> flights;
    PlayUntil("the end of the free game", [&] {
        if (Slot().LampCount() < lamps && Slot()._S->Is<Slot_State_RollRun>()) left = Time::Now();
        if (Slot().freeGame.mutiplier > shown && left >= 0) flights.push_back(Time::Now() - left);
        lamps = Slot().LampCount();
        shown = Slot().freeGame.mutiplier;
        return !Slot().InFreeGame();
    });
    ASSERT_FALSE(flights.empty());
    for (const double flight : flights) EXPECT_LT(flight, 0.35);
    PlayOut();
    ExpectCreditSettled();
}

// A tap while a free spin collects its lamps doesn't cut the collection short, but its trails fly the rest of the way
// three times as fast.
TEST_F(SiroccoReels, ATapSpeedsTheLampsTrailsUp) {
    Deal("free-lamps");
    Stake();
    PlayUntil("the collection's trails", [] {
        return Slot()._S->Is<Slot_State_ScoreAnimation>() && GameAudio().IsSoundPlaying("Sirocco_LampTransforVFX");
    });
    const double start = Time::Now();
    const int lamps = Slot().LampCount();
    Tap("SpinButton");
    PlayUntil("the lamps collected", [] { return GameAudio().IsSoundPlaying("Sirocco_LampGet"); });
    EXPECT_LT(Time::Now() - start, 0.58 / 3 + 0.15) << "a trail takes 0.58 s or more at its own pace";
    EXPECT_GT(Slot().LampCount(), lamps);
    PlayOut();
    ExpectCreditSettled();
}

// Without the server the reels draw their own boards, which take the game modes the server would give them: plain
// rounds, respins and free games play through, and a bought spin opens the bought free game.
// The test room seats the player, with its bet units, lines and credit.
TEST_F(SiroccoRound, TheTestRoomSeatsThePlayer) {
    MainUser().InGameServer = Place::Hall;
    Slot().UseTestRoom();
    EXPECT_EQ(MainUser().InGameServer, Place::Seated);
    EXPECT_EQ(Room().LineMaxLimit, 15);
    EXPECT_DOUBLE_EQ(MainUser().CurCredit(), 20000);
    EXPECT_EQ(UserInterfaceInfo().Rate, 100);
}

TEST_F(SiroccoRound, OfflineItDrawsItsOwnBoardsWithTheirGameModes) {
    Sys().IsRealResult = false;
    Slot().TsetStaticVar = true;
    const int dealt = RoundsDealt();
    for (int round = 0; round < 12; ++round) {
        Play();
        EXPECT_NEAR(Slot().LocalWin(), Slot().ServerWin(), 1e-6);
    }
    Tap("BuyButton");
    Tap("BuyConfirm");
    PlayUntil("the free game", [] { return Slot().InFreeGame(); });
    EXPECT_EQ(Slot().SiroccoGM_FreeGameInfo.Mode, 3);
    PlayUntil("the end of the free game", [] { return !Slot().InFreeGame() && Slot().IsAtRest(); });
    EXPECT_EQ(RoundsDealt(), dealt) << "the server dealt nothing";
}

}  // namespace
}  // namespace gh::sirocco
