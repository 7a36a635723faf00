#include <gmock/gmock.h>

#include <set>

#include "core/audio/SysAudio.h"
#include "core/audio/SysAudioHelper.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "games/slots/LeYunDaHao3/Manager.h"
#include "games/slots/LeYunDaHao3/Sounds.h"
#include "rooms/GameDescriptor.h"
#include "slot/RoundChecks.h"
#include "slot/RoundFlags.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::le_yun {
namespace {

class LeYunDaHao3Round : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("LeYunDaHao3");
    }

    static LeYunDaHao3_QvGM& Slot() { return *Scenes::Find<LeYunDaHao3_QvGM>(); }
    static bool TopRowLocked() { return Slot().topLock->ActiveSelf(); }
    // The rounds that the client has told the server it has shown.
    int GameEnds() {
        return static_cast<int>(std::ranges::count(Server().Requests(OperationCode::RoomActorActionUpdate),
                                                   ActorUpdataCode::UpdateGameState, &GameData::actorUpdataCode));
    }
};

// How each free game comes: its spins, the marks the broadcast gives it, and its top row.
struct FreeGameCase {
    const char* what;
    bool extraBet;
    bool bought;
    int spins;
    int subGame;
    int indepMode;
};
constexpr FreeGameCase kFreeGames[] = {
    {"six coins", false, false, 6, 0, 0},
    {"six coins with the extra bet", true, false, 8, 1, 0},
    {"the bought game of six spins", false, true, 6, 0, 1},
    {"the bought game of eight spins, with the extra bet on", true, true, 8, 0, 2},
};

// The curtain falls in 0.7 s and sounds its opening as it has closed; it starts to rise 2 s after it started to fall.
constexpr double kCurtainFall = 0.7;
constexpr double kCurtainReopens = 2;

void Start(const FreeGameCase& game, ClientTest& test) {
    UserInterfaceInfo().IsExtraBet = game.extraBet;
    test.Frame();  // the offer for sale takes its place
    if (game.bought) {
        test.Tap("BuyButton");
        test.Tap("BuyConfirm");
    } else {
        test.Deal("free-games");
        test.Tap("SpinButton");
    }
}

// A base spin that wins on its ways and opens the free game plays the ways' cue beside the trigger's; the free spins
// pay their coins alone, with neither that cue nor the ways lit.
// A base spin that wins celebrates as soon as its win has counted up, for its rank's time, 0.5 s for a small win; a
// spin that wins nothing ends at once.
TEST_F(LeYunDaHao3Round, ABaseSpinCelebratesAsItsWinHasCountedUp) {
    for (const auto& [scenario, heldFor] : {std::pair{"lose", 0.0}, std::pair{"ways", 0.5}}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the show", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        const double shown = Time::Now();
        double counted = shown;
        PlayUntil("the end", [&] {
            if (MainUser().ArtWinCredit() < GetWinCredit_OnlySlot()) counted = Time::Now();
            return !Slot()._S->Is<Slot_State_ScoreAnimation>();
        });
        EXPECT_NEAR(Time::Now() - counted, heldFor + 0.1, 0.1) << "the celebration and the end's 0.1 s";
        if (heldFor > 0) {
            EXPECT_GT(counted - shown, 0.2) << "the win counts up";
            EXPECT_LT(counted - shown, 1.9) << "within the ways' two seconds";
        }
        PlayOut();
        ExpectCreditSettled();
    }
}

// A big win's song plays over the base game's for the celebration's time. The celebration that runs its time out
// leaves its art up: the game comes to rest under it with the base game's song back, and the next spin closes it.
TEST_F(LeYunDaHao3Round, ACelebrationThatRunsItsTimeLeavesItsArtUpAtRestWithTheBaseSongBack) {
    using enum LeYunDaHao3_Song;
    const auto artOpen = [] { return Slot().mBigWinArtController->IsOpen; };
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", artOpen, kRoundTimeout);
    ASSERT_GE(GetAwardShowType(), kFirstCelebratedType);
    Wait(1.5);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(LYDH3_YouWin_BGM));
    EXPECT_FALSE(GameAudio().IsSongPlayingOnOrWaiting(LYDH3_MainGame_BGM));
    WaitUntil("the rest", [this] { return Game().IsAtRest(); }, kRoundTimeout);
    Wait(1.5);  // the win's song fades out as the base game's is asked for
    EXPECT_TRUE(artOpen()) << "the art stays up at rest";
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(LYDH3_MainGame_BGM));
    EXPECT_FALSE(GameAudio().IsSongPlayingOnOrWaiting(LYDH3_YouWin_BGM));
    Stake();
    WaitUntil("the next spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_FALSE(artOpen()) << "the next spin closes the win show";
    EXPECT_TRUE(GameAudio().IsSongPlayingOnOrWaiting(LYDH3_MainGame_BGM));
    PlayOut();
    ExpectCreditSettled();
}

// A tap in a celebration ends the round at once, in its first second too, and leaves its art up until the next spin.
// A tap that ended the ways' show starts the celebration at once, which then answers no tap for a second.
TEST_F(LeYunDaHao3Round, ATapInACelebrationEndsTheRoundAndOneBeforeItIsHeldOffASecond) {
    const auto artOpen = [] { return Slot().mBigWinArtController->IsOpen; };
    const auto scoring = [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); };
    for (const bool tappedShow : {false, true}) {
        SCOPED_TRACE(tappedShow ? "the ways' show tapped" : "the celebration tapped alone");
        Deal("big-win");
        Stake();
        WaitUntil("the show", scoring, kRoundTimeout);
        if (tappedShow) {
            Wait(0.3);
            ASSERT_FALSE(artOpen());
            Tap("SpinButton");
            Wait(0.1);
            EXPECT_TRUE(artOpen()) << "the celebration starts as the show ends";
            Tap("SpinButton");
            Wait(0.5);
            EXPECT_TRUE(scoring()) << "a tap in its first second is not answered";
            Wait(0.5);
        } else {
            WaitUntil("the celebration", artOpen);
            Wait(0.3);
        }
        ASSERT_GE(GetAwardShowType(), kFirstCelebratedType);
        ASSERT_TRUE(scoring());
        Tap("SpinButton");
        const double tapped = Time::Now();
        WaitUntil("the score's end", [&] { return !scoring(); }, kRoundTimeout);
        EXPECT_LT(Time::Now() - tapped, 0.2) << "the tap and the end's 0.1 s";
        WaitUntil("the rest", [this] { return Game().IsAtRest(); }, kRoundTimeout);
        EXPECT_TRUE(artOpen()) << "the tap leaves the art up";
        Stake();
        WaitUntil("the next spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
        EXPECT_FALSE(artOpen()) << "the next spin closes it";
        PlayOut();
        ExpectCreditSettled();
    }
}

// A spin-again of the spin that opens the free game comes onto the free reel with its badge, which stays to the end.
TEST_F(LeYunDaHao3Round, ASpinAgainOfTheOpeningSpinKeepsItsBadgeThroughTheFreeGame) {
    constexpr int kServerCell = 2;
    const int kit = static_cast<int>(std::ranges::find(stepReelDict, kServerCell) - stepReelDict.begin());
    const auto pinned = [kit] { return &Slot().freeReels->Front(kit) != &Slot().freeReels->Cell(kit); };
    Deal("trigger-spin-again");
    Stake();
    PlayUntil("the free reel", [] { return Slot().StepByStepTime(); });
    Wait(1);
    ASSERT_TRUE(pinned()) << "on the free reel";
    EXPECT_NEAR(Slot().freeReels->Front(kit).GetNode().scale.x, 1, 0.01) << "the badge has come in";
    PlayUntil("the free spin", [] { return Slot().freeReels->ReelAt(0).IsSpinning(); });
    PlayUntil("the free spin's end", [] { return !Slot().freeReels->ReelAt(0).IsSpinning(); });
    EXPECT_TRUE(pinned()) << "through the free spins";
    PlayOut();
    ExpectCreditSettled();
    EXPECT_FALSE(pinned()) << "after the free game";
}

TEST_F(LeYunDaHao3Round, TheTriggerSpinSoundsItsWaysAndTheFreeSpinsNeither) {
    using testing::HasSubstr;
    Do("sounds");
    Deal("free-games-win");
    Stake();
    WaitUntil("the free spins", [] { return Slot().StepByStepTime(); }, kRoundTimeout);
    const std::string trigger = Do("sounds");
    EXPECT_THAT(trigger, HasSubstr(" LYDH3_Normal_Win"));
    EXPECT_THAT(trigger, HasSubstr(" LYDH3_Freegame_Trigger"));
    bool lit = false;
    PlayUntil("the base game", [&] {
        lit = lit || (Slot()._S->Is<Slot_State_ScoreAnimation>() && !Slot().outcome.wins.empty());
        return !Slot().StepByStepTime();
    });
    EXPECT_THAT(Do("sounds"), testing::Not(HasSubstr(" LYDH3_Normal_Win")));
    EXPECT_FALSE(lit);
    ExpectCreditSettled();
}

// The round that opens the free game celebrates its own win for the time of its kind as its win has counted up, and
// holds the score 2 s from then when that is shorter; a tap in its coins' show ends the round with the show.
TEST_F(LeYunDaHao3Round, TheRoundThatOpensTheFreeGameHoldsItsWinTwoSecondsAtLeast) {
    const auto scoring = [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); };
    for (const bool tapped : {false, true}) {
        SCOPED_TRACE(tapped ? "tapped" : "untapped");
        Deal("free-games-win");
        Stake();
        WaitUntil("the opening round's show", scoring, kRoundTimeout);
        const float seconds = GetAwardShowTime(GetAwardShowType());
        ASSERT_GT(seconds, 0) << "the opening round wins";
        ASSERT_LT(GetAwardShowType(), kFirstCelebratedType);
        double counted = Time::Now();
        if (tapped) {
            Wait(0.3);
            Tap("SpinButton");
            counted = Time::Now();
        }
        WaitUntil("the score's end", [&] {
            if (MainUser().ArtWinCredit() < GetWinCredit_OnlySlot()) counted = Time::Now();
            return !scoring();
        });
        const double held = tapped ? 0 : std::max(seconds, 2.0f) + 0.1;
        EXPECT_NEAR(Time::Now() - counted, held, 0.12) << "and the end's 0.1 s, which a tap cuts short";
        EXPECT_FALSE(IsFreeSpin());
        PlayOut();
        ExpectCreditSettled();
    }
}

// A free spin's award show is its collection: as it ends, the spin's win is written whole, however short it was.
TEST_F(LeYunDaHao3Round, AFreeSpinWritesItsWinWholeAsItsCollectionEnds) {
    for (const char* scenario : {"free-games", "collect"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        std::vector<double> shown;  // the first free spin's win, each time it changes in its show
        PlayUntil("the first free spin's end", [&] {
            if (Round().FreeGameRound == 1 && Slot().StepByStepTime() && Slot()._S->Is<Slot_State_ScoreAnimation>()) {
                const double win = MainUser().ArtWinCredit();
                if (win > 0 && (shown.empty() || shown.back() != win)) shown.push_back(win);
            }
            return Round().FreeGameRound == 2 || (!shown.empty() && !Slot()._S->Is<Slot_State_ScoreAnimation>());
        });
        ASSERT_FALSE(shown.empty()) << "the first free spin pays the trigger's coins";
        EXPECT_EQ(shown, std::vector{shown.back()}) << "no count-up";
        PlayOut();
        ExpectCreditSettled();
    }
}

// The free game's total is celebrated once the free game has ended, and the game doesn't wait for it: it comes to
// rest with the celebration on.
TEST_F(LeYunDaHao3Round, TheFreeGamesTotalIsCelebratedAsTheGameComesToRest) {
    Deal("free-games");
    Stake();
    PlayUntil("the free game's end", [this] { return !CheckFreeGame() && Game().IsAtRest(); });
    ASSERT_GT(GetAwardShowTime(GetAwardShowType(Slot().freeGame.GameWin())), 0) << "the free rounds won";
    EXPECT_TRUE(Slot().winShow->AwardEnd);
    ExpectCreditSettled();
}

// The last free round ends, and tells the server so, before the settlement: the settlement and the curtain come in
// the idle game, which waits for them. The free game's box goes 4 s on, as the panel closes.
TEST_F(LeYunDaHao3Round, TheSettlementFollowsTheLastFreeRoundsEnd) {
    Deal("free-games");
    Stake();
    PlayUntil("the last free round's score",
              [] { return IsLastFreeSpin() && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    const int ends = GameEnds();
    const int dealt = RoundsDealt();
    const Ref<Node> box = Slot().freeGamePanel->GetNode().Child("FreeGameBox");
    EXPECT_TRUE(box->ActiveInHierarchy()) << "the free spins left and the free game's win";
    WaitUntil("the settlement", [] { return Slot().banner->IsOpen(); }, kRoundTimeout);
    const double settles = Time::Now();
    EXPECT_TRUE(box->ActiveInHierarchy()) << "up as the settlement starts";
    WaitUntil("the box to go", [&box] { return !box->ActiveInHierarchy(); });
    EXPECT_NEAR(Time::Now() - settles, 4, 0.05) << "gone as the interface fades, with the panel";
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(LeYunDaHao3_Song::LYDH3_Settlement_BGM));
    EXPECT_TRUE(Slot()._S->Is<Slot_State_Reset>());
    EXPECT_EQ(GameEnds(), ends + 1);
    EXPECT_FALSE(Game().IsAtRest());
    PlayUntil("rest", [this] { return Game().IsAtRest(); });
    EXPECT_EQ(RoundsDealt(), dealt) << "no round during the settlement";
    ExpectCreditSettled();
    // The settlement's song goes with the curtain and none follows it; the base game's comes back with the next spin.
    EXPECT_FALSE(GameAudio().IsSongPlayingOnOrWaiting(LeYunDaHao3_Song::LYDH3_MainGame_BGM));
    Deal("lose");
    Stake();
    PlayUntil("the reels to turn", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_TRUE(GameAudio().IsSongPlayingOnOrWaiting(LeYunDaHao3_Song::LYDH3_MainGame_BGM));
    PlayOut();
}

// After a free game's settlement no song plays until the next spin, but any closing of the win show brings the mode's
// song back, and the mode is still the free game's: opening the buy dialog at rest plays the free game's song.
TEST_F(LeYunDaHao3Round, ClosingTheWinShowAfterASettlementBringsBackTheFreeGamesSong) {
    using enum LeYunDaHao3_Song;
    Deal("free-games");
    Stake();
    PlayUntil("the last free round's score",
              [] { return IsLastFreeSpin() && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    WaitUntil("the settlement", [] { return Slot().banner->IsOpen(); }, kRoundTimeout);
    PlayUntil("rest", [this] { return Game().IsAtRest(); });
    Wait(1.5);
    ASSERT_FALSE(GameAudio().IsSongPlayingOnOrWaiting(LYDH3_FreeGame_BGM));
    ASSERT_FALSE(GameAudio().IsSongPlayingOnOrWaiting(LYDH3_MainGame_BGM));
    Tap("BuyButton");
    ASSERT_TRUE(Slot().buyPanel->IsOpen());
    EXPECT_TRUE(GameAudio().IsSongPlayingOnOrWaiting(LYDH3_FreeGame_BGM));
    EXPECT_FALSE(GameAudio().IsSongPlayingOnOrWaiting(LYDH3_MainGame_BGM));
    Tap("BuyCancel");
    Deal("lose");
    Stake();
    PlayUntil("the reels to turn", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    Wait(1.5);
    EXPECT_TRUE(GameAudio().IsSongPlayingOnOrWaiting(LYDH3_MainGame_BGM));
    EXPECT_FALSE(GameAudio().IsSongPlayingOnOrWaiting(LYDH3_FreeGame_BGM));
    PlayOut();
}

// A free game's celebrated total gives way, as its show is closed, to the free game's song, the mode's song of the
// free game that has just ended; the base game's comes back as the next spin starts.
TEST_F(LeYunDaHao3Round, ClosingAFreeGamesCelebratedTotalBringsBackTheFreeGamesSong) {
    using enum LeYunDaHao3_Song;
    Deal("free-games");
    Stake();
    PlayUntil("the last free round's score",
              [] { return IsLastFreeSpin() && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    WaitUntil("the settlement", [] { return Slot().banner->IsOpen(); }, kRoundTimeout);
    // The free spins won 50 times the total bet.
    Slot().freeGame.bonusWin = Slot().freeGame.FeatureWin + 220;
    ASSERT_GE(GetAwardShowType(Slot().freeGame.GameWin()), kFirstCelebratedType);
    WaitUntil(
        "the total's celebration", [] { return GameAudio().IsSpecialSongPlaying(LYDH3_YouWin_BGM); }, kRoundTimeout);
    EXPECT_FALSE(Slot().StepByStepTime()) << "on the base board";
    Slot().關閉中獎動畫();
    Wait(1.5);  // the win's song fades out
    EXPECT_TRUE(GameAudio().IsSongPlayingOnOrWaiting(LYDH3_FreeGame_BGM));
    EXPECT_FALSE(GameAudio().IsSongPlayingOnOrWaiting(LYDH3_MainGame_BGM));
    EXPECT_FALSE(GameAudio().IsSongPlayingOnOrWaiting(LYDH3_YouWin_BGM));
    PlayUntil("rest", [this] { return Game().IsAtRest(); });
    Deal("lose");
    Stake();
    PlayUntil("the reels to turn", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    Wait(1.5);
    EXPECT_TRUE(GameAudio().IsSongPlayingOnOrWaiting(LYDH3_MainGame_BGM));
    EXPECT_FALSE(GameAudio().IsSongPlayingOnOrWaiting(LYDH3_FreeGame_BGM));
    PlayOut();
}

// A scene opened on a free game whose spins have all been played takes it up on the free board and settles it: the
// panel with the free spins' win and the trigger's, the curtain, and the celebration of the whole.
TEST_F(LeYunDaHao3Round, AFreeGameTakenUpAfterItsLastSpinIsSettled) {
    Deal("free-games-win");
    Stake();
    PlayUntil("the last free round's score",
              [] { return IsLastFreeSpin() && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    ASSERT_TRUE(CheckFreeGame());
    // The wins so far, as a seat's reply gives them.
    constexpr double total = 221.4;
    constexpr double feature = 1.4;
    Round().FreeGameTotalWin = total;
    Round().FeatureWin = feature;
    Round().JpGamePoint = 0;
    const std::string scene = Scenes::CurrentName();
    Scenes::Load(scene);
    WaitUntil("the scene again", [] { return !Scenes::IsLoading() && Scenes::Find<LeYunDaHao3_QvGM>(); });
    Frame();
    EXPECT_TRUE(Slot().StepByStepTime()) << "on the free board";
    WaitUntil("the settlement", [] { return Slot().banner->IsOpen(); });
    std::string shown;
    for (const std::string& text : Sight::AllTexts()) shown += text + " | ";
    EXPECT_THAT(shown, testing::HasSubstr(ScoreText(total - feature))) << shown;
    EXPECT_THAT(shown, testing::HasSubstr(ScoreText(feature))) << shown;
    EXPECT_THAT(shown, testing::HasSubstr(ScoreText(total))) << shown;
    WaitUntil("the base board", [] { return !Slot().StepByStepTime(); }, kRoundTimeout);
    EXPECT_FALSE(CheckFreeGame());
    ASSERT_EQ(GetAwardShowType(total - feature), kFirstCelebratedType) << "50 times the total bet";
    WaitUntil("the whole celebrated", [] { return Slot().winShow->AwardEnd; });
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(LeYunDaHao3Round, EachFreeGameHasItsSpinsAndItsTopRowAndIsChargedAsTheServerCharges) {
    for (const FreeGameCase& game : kFreeGames) {
        SCOPED_TRACE(game.what);
        Start(game, *this);
        Frame();
        EXPECT_FALSE(Slot().buyPanel->button->interactable) << "nothing more is for sale until the spin is over";
        PlayUntil("the first free spin", [] { return Round().FreeGameAction && Round().FreeGameRound == 1; });
        EXPECT_EQ(Round().FreeGameRoundTotal, game.spins);
        // A bought game keeps the extra bet's mark of an earlier free game, as the broadcast leaves it.
        if (!game.bought) EXPECT_EQ(Round().SubGameInfo, game.subGame);
        EXPECT_EQ(Round().IndepGameMode, game.indepMode);
        EXPECT_EQ(TopRowLocked(), game.spins == kFreeSpins) << "the top row opens with the two more spins";
        EXPECT_TRUE(UserInterfaceInfo().IsExtraBetLock) << "the extra bet stays as it was through the free game";
        const bool boughtBack = Slot().freeWindow->Child("Back").Get<Image>().sprite == FindSprite("BoughtReelBack");
        const bool boughtLock = Slot().topLock->Get<Image>().sprite == FindSprite("BoughtTopLock");
        EXPECT_EQ(boughtBack, game.bought) << "a bought game's free board has its own back";
        EXPECT_EQ(boughtLock, game.bought) << "and its own lock";
        PlayOut();
        ExpectCreditSettled();
        EXPECT_FALSE(Slot().StepByStepTime()) << "the base board is back";
        EXPECT_FALSE(UserInterfaceInfo().IsExtraBetLock);
    }
}

// A bought game ends with its purchase, its auto play and the extra bet's lock gone; with the developer's setting that
// buys again, all three stand, and the next spin buys the same game at the same price.
TEST_F(LeYunDaHao3Round, TheSettingThatBuysAgainKeepsABoughtGamesPurchaseForTheNextSpin) {
    // The game mode and the price of each spin that went out.
    const auto bets = [this] {
        std::vector<std::pair<int, double>> sent;
        for (const GameData& request : Server().Requests(OperationCode::RoomActorActionUpdate)) {
            if (request.actorUpdataCode == ActorUpdataCode::UpdateBetInfo) {
                sent.emplace_back(request.betInfo->GameMode, request.betInfo->IndepPlayInfo);
            }
        }
        return sent;
    };
    for (const bool again : {false, true}) {
        for (const FreeGameCase& game : kFreeGames) {
            if (!game.bought) continue;
            SCOPED_TRACE(std::string(game.what) + (again ? ", buying again" : ""));
            UserInterfaceInfo().IsBuyIndepGame = again;
            UserInterfaceInfo().IsExtraBet = game.extraBet;
            Frame();
            Tap("BuyButton");
            Tap("BuyConfirm");
            Tap("AutoButton");
            Tap("SpinButton");
            PlayUntil("the first free spin", [] { return Round().FreeGameAction && Round().FreeGameRound == 1; });
            const std::size_t bought = bets().size() - 2;  // before the first free spin's
            const auto [mode, price] = bets().at(bought);
            EXPECT_EQ(mode, game.indepMode);
            EXPECT_GT(price, 0);
            PlayUntil("the free game's end", [] { return !Slot().StepByStepTime() && !Slot().curtain->ActiveSelf(); });
            EXPECT_EQ(UserInterfaceInfo().CheckAuto(), again) << "auto play of a bought game";
            EXPECT_EQ(UserInterfaceInfo().IsExtraBetLock, again);
            EXPECT_EQ(Slot().IsBuy6Spin || Slot().IsBuy8Spin, again);
            EXPECT_FALSE(Slot().boughtLogo->ActiveSelf());
            UserInterfaceInfo().IsBuyIndepGame = false;
            const std::size_t before = bets().size();
            PlayUntil("the next spin's bet", [&] { return bets().size() > before || Slot().IsAtRest(); });
            if (!again) Tap("SpinButton");
            PlayUntil("the next spin's bet", [&] { return bets().size() > before; });
            EXPECT_EQ(bets().at(before).first, again ? game.indepMode : 0);
            EXPECT_EQ(bets().at(before).second, again ? price : 0);
            UserInterfaceInfo().AutoReset();
            PlayOut();
            ExpectCreditSettled();
        }
    }
}

// The extra bet's spin spark moves steadily across to the counter, rising to 1.1 times the counter's height half way
// and coming down to it; the lock's spark moves straight to the lock.
TEST_F(LeYunDaHao3Round, TheExtraBetsSparksMoveAsTheyAreTold) {
    Start(kFreeGames[1], *this);
    struct Seen {
        double at;
        Vec3 where;
    };
    std::vector<std::vector<Seen>> sparks;  // each spark's flight
    const Node* flying = nullptr;
    PlayUntil("the first free spin", [&] {
        const Node* spark = Scenes::Current().FindChild("BonusSpark");
        if (spark != nullptr) {
            if (spark != flying) sparks.emplace_back();
            sparks.back().push_back({Time::Now(), spark->WorldPosition()});
        }
        flying = spark;
        return Round().FreeGameAction && Round().FreeGameRound == 1;
    });
    ASSERT_EQ(sparks.size(), 2u);
    const std::vector<Seen>& spin = sparks[0];
    const Vec3 start = spin.front().where;
    const Vec3 counter = Slot().spinCounter->WorldPosition();
    const double begun = spin.front().at;
    float highest = start.y;
    for (const Seen& seen : spin) {
        const auto share = static_cast<float>((seen.at - begun) / 2.5);
        EXPECT_NEAR(seen.where.x, start.x + (counter.x - start.x) * share, 10) << "at " << seen.at - begun;  // a frame
        highest = std::max(highest, seen.where.y);
        if (std::abs(seen.at - begun - 1.25) < 0.02) EXPECT_NEAR(seen.where.y, 1.1f * counter.y, 2);
    }
    EXPECT_NEAR(highest, std::max(start.y, 1.1f * counter.y), 2);

    const std::vector<Seen>& lock = sparks[1];
    const Vec3 from = lock.front().where;
    const Vec3 to = Slot().topLock->WorldPosition();
    for (const Seen& seen : lock) {
        // Off the straight way by the cross product's share of its length.
        const Vec3 way = to - from;
        const Vec3 off = seen.where - from;
        const float cross = way.x * off.y - way.y * off.x;
        EXPECT_NEAR(cross / std::hypot(way.x, way.y), 0, 1) << "at " << seen.at - lock.front().at;
    }
    PlayOut();
    ExpectCreditSettled();
}

// The free game's song, or the bought game's, comes as the curtain starts to fall, and its opening sounds as it has
// fallen. Where the top row opens, the extra bet's logo stands 4 s and goes out in 0.3 s, a spark flies to the counter
// in 2.5 s, and the counter has its two more spins a second later;
// 2.5 s on, a second spark reaches the lock in 0.6 s and the row unlocks. Otherwise the spins begin with the curtain
// up.
TEST_F(LeYunDaHao3Round, TheOpeningsSongFallsWithTheCurtainAndTheExtraBetsBonusKeepsItsTimes) {
    for (const FreeGameCase& game : kFreeGames) {
        SCOPED_TRACE(game.what);
        // Heard from the purchase or the spin on: the taps that start them close the last game's show, and with it
        // its celebration's song gives way to the mode's song of that game.
        Start(game, *this);
        std::map<std::string, double> first;
        const Object listener;
        SysAudio::onPlay.Subscribe(listener,
                                   [&](const AudioInfo& info) { first.try_emplace(info.clip.name, Time::Now()); });
        double eight = 0;
        bool counterUnderCurtain = false;
        bool logoShown = false;
        double offersGone = 0;
        PlayUntil("the first free spin", [&] {
            logoShown |= Slot().extraBetBonusLogo->ActiveSelf();
            if (offersGone == 0 && !Slot().buyPanel->button->GetNode().ActiveSelf()) offersGone = Time::Now();
            if (eight == 0 && Slot().freeGame.spins == kFreeSpins + kExtraBetSpins) eight = Time::Now();
            counterUnderCurtain |=
                Slot().curtain->ActiveSelf() && Slot().freeGamePanel->GetNode().Child("FreeGameBox").ActiveSelf();
            return Round().FreeGameAction && Round().FreeGameRound == 1;
        });
        const char* song = game.bought ? "LYDH3_IndepGame_BGM" : "LYDH3_FreeGame_BGM";
        ASSERT_TRUE(first.contains(song) && first.contains("LYDH3_CloseCurtain"));
        EXPECT_NEAR(first[song], first["LYDH3_CloseCurtain"], 0.05);
        EXPECT_NEAR(offersGone, first["LYDH3_CloseCurtain"], 0.05) << "the offers go as the curtain falls";
        EXPECT_NEAR(first["LYDH3_OpenCurtain"] - first["LYDH3_CloseCurtain"], kCurtainFall, 0.05)
            << "the opening sounds as the curtain has closed";
        EXPECT_FALSE(counterUnderCurtain) << "the counter comes with the curtain up";
        const bool opens = game.spins > kFreeSpins;
        EXPECT_EQ(first.contains("LYDH3_ExtarBet_Trigger"), opens);
        if (opens) {
            const double trigger = first["LYDH3_ExtarBet_Trigger"];
            const double spark = first["LYDH3_Freegame_Increase_Spin"];
            const double landed = first["LYDH3_Freegame_Collect_SpinPlus"];
            EXPECT_NEAR(spark - trigger, 4 + 0.3, 0.1) << "the logo stands 4 s and goes out";
            EXPECT_TRUE(logoShown) << "the extra bet's logo";
            EXPECT_NEAR(landed - spark, 2.5, 0.1);
            EXPECT_NEAR(eight - landed, 1, 0.1) << "the counter's two more spins";
            EXPECT_NEAR(first["LYDH3_Unlock"] - landed, 1 + 2 + 0.5 + 0.6, 0.1);
        }
        PlayOut();
        ExpectCreditSettled();
    }
}

// The free game's backdrop takes the base game's place at once as the curtain starts to rise over the free board, and
// gives it back at once as the curtain rises over the base board again; each time it rises 2 s after it began to fall.
TEST_F(LeYunDaHao3Round, EachBackdropTakesTheOthersPlaceAtOnceAsTheCurtainRises) {
    std::vector<double> rises;
    const Object listener;
    SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) {
        if (info.clip.name != "LYDH3_OpenCurtain") return;
        rises.push_back(Time::Now() + kCurtainReopens - kCurtainFall);
    });
    std::vector<std::pair<double, bool>> changes;
    bool half = false;
    const auto watch = [&] {
        const Node& scenery = *Slot().freeGamePanel->scenery;
        const bool up = scenery.ActiveSelf();
        if (changes.empty() ? up : changes.back().second != up) changes.emplace_back(Time::Now(), up);
        half |= up && scenery.alpha < 1;
    };
    Deal("free-games");
    Stake();
    PlayUntil("the free game", [&] {
        watch();
        return Slot().StepByStepTime();
    });
    PlayUntil("the free game's end", [&] {
        watch();
        return !Slot().StepByStepTime() && Game().IsAtRest();
    });
    ASSERT_EQ(rises.size(), 2u);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_TRUE(changes[0].second);
    EXPECT_NEAR(changes[0].first, rises[0], 0.05);
    EXPECT_FALSE(changes[1].second);
    EXPECT_NEAR(changes[1].first, rises[1], 0.05);
    EXPECT_FALSE(half) << "no fade";
}

// Both offers stand beside the reels, each in its place with its price: the one the extra bet's setting allows is for
// sale, the other masked; neither shows in a free game. A price is drawn narrower the longer it is.
TEST_F(LeYunDaHao3Round, BothOffersStandBesideTheReelsTheOneNotForSaleMasked) {
    for (const bool extra : {false, true}) {
        SCOPED_TRACE(extra ? "extra bet" : "no extra bet");
        UserInterfaceInfo().IsExtraBet = extra;
        Wait(0.1);
        const Node& sold = Slot().buyPanel->button->GetNode();
        const Node& other = Slot().otherOffer->GetNode();
        EXPECT_TRUE(Slot().buyPanel->button->interactable);
        EXPECT_TRUE(other.ActiveSelf());
        EXPECT_FALSE(Slot().otherOffer->interactable);
        EXPECT_EQ(sold.position.y, extra ? kEightSpinOfferY : kSixSpinOfferY);
        EXPECT_EQ(other.position.y, extra ? kSixSpinOfferY : kEightSpinOfferY);
        const double six = MainUser().TotalBet * Room().IndepGameBetMulti;
        EXPECT_EQ(Slot().otherOfferPrice->GetText(),
                  UserInterfaceInfo().CreditConvertRatioForText_Symbol(extra ? six : 1.5 * six, false, true, 100'000));
    }
    for (const auto& [length, width] : {std::pair{7, 0.58f}, {6, 0.65f}, {5, 0.7f}, {4, 0.8f}, {3, 0.8f}}) {
        EXPECT_EQ(OfferPriceScale(length), Vec2(width, 0.8f)) << length << " characters";
    }
    UserInterfaceInfo().IsExtraBet = false;
    Deal("free-games");
    Stake();
    PlayUntil("the first free spin", [] { return Round().FreeGameAction && Round().FreeGameRound == 1; });
    EXPECT_FALSE(Slot().otherOffer->GetNode().ActiveSelf());
    PlayOut();
    EXPECT_TRUE(Slot().otherOffer->GetNode().ActiveSelf());
    ExpectCreditSettled();
}

// A confirmed purchase keeps its offer unmasked, though it opens no second plane, until its spin starts and masks it.
TEST_F(LeYunDaHao3Round, AConfirmedOfferStaysUnmaskedUntilItsSpinStarts) {
    const Button& offer = *Slot().buyPanel->button;
    const auto masked = [&offer] { return !offer.interactable && offer.dimsWhenLocked; };
    Tap("BuyButton");
    Tap("BuyConfirm");
    Frame();
    EXPECT_FALSE(masked());
    Slot().buyPanel->Open();
    EXPECT_FALSE(Slot().buyPanel->IsOpen());
    PlayUntil("the bought spin", [] { return !Slot().CanBuyGame; });
    Frame();
    EXPECT_TRUE(masked());
    PlayOut();
    ExpectCreditSettled();
}

// A purchase confirmed after the credit has fallen below its price is confirmed all the same, with its logo, and its
// spin goes out plain; the purchase stands, no second plane opens, and the next spin that the credit covers buys.
TEST_F(LeYunDaHao3Round, APurchaseTheCreditFallsShortOfSpinsPlainAndBuysOnceCovered) {
    const auto modes = [this] {
        std::vector<int> sent;
        for (const GameData& request : Server().Requests(OperationCode::RoomActorActionUpdate)) {
            if (request.actorUpdataCode == ActorUpdataCode::UpdateBetInfo) sent.push_back(request.betInfo->GameMode);
        }
        return sent;
    };
    const double credit = MainUser().CurCredit();
    Tap("BuyButton");
    ASSERT_TRUE(Slot().buyPanel->IsOpen());
    const double price = Slot().buyPanel->Price();
    ASSERT_GT(price - 1, 2 * MainUser().TotalBet);
    MainUser().SetCurCredit(price - 1);
    MainUser().SetArtCredit(price - 1);
    Tap("BuyConfirm");
    EXPECT_FALSE(Slot().buyPanel->IsOpen());
    EXPECT_TRUE(Slot().boughtLogo->ActiveSelf()) << "confirmed, as the credit went unchecked";
    PlayUntil("the spin's bet", [&] { return !modes().empty(); });
    EXPECT_THAT(modes(), testing::ElementsAre(0)) << "a plain spin";
    PlayOut();
    EXPECT_TRUE(Slot().boughtLogo->ActiveSelf());
    Slot().buyPanel->Open();
    EXPECT_FALSE(Slot().buyPanel->IsOpen()) << "the purchase stands";
    MainUser().SetCurCredit(credit);
    MainUser().SetArtCredit(credit);
    Tap("SpinButton");
    PlayUntil("the next spin's bet", [&] { return modes().size() > 1; });
    EXPECT_THAT(modes(), testing::ElementsAre(0, 1));
    PlayOut();
    ExpectCreditSettled();
}

// Between spins the jackpot figure is drawn from the base game's range for the bet; once a purchase is confirmed, from
// the bought game's, though its spin has not yet gone out.
TEST_F(LeYunDaHao3Round, AConfirmedPurchaseDrawsTheJackpotFigureFromTheBoughtRange) {
    const GameInfoGlobal& round = Round();
    const auto bounds = [](double bonus, double lower, double upper) {
        const double bet = MainUser().TotalBet;
        return std::pair{RoundHalfEven(bet * bonus * lower, 0), RoundHalfEven(bet * bonus * upper, 0)};
    };
    const auto [baseLow, baseHigh] = bounds(round.LBonus, round.LBonus_L, round.LBonus_U);
    const auto [boughtLow, boughtHigh] = bounds(round.RBonus, round.RBonus_L, round.RBonus_U);
    ASSERT_LT(baseLow, boughtLow) << "the practice room's ranges tell one from the other";
    const auto drawsWithin = [this](double low, double high, const char* what) {
        for (int frame = 0; frame < 20; ++frame) {
            Frame();
            EXPECT_GE(Slot().JpScore, low) << what;
            EXPECT_LT(Slot().JpScore, high) << what;
        }
    };
    drawsWithin(baseLow, baseHigh, "between spins");
    Tap("BuyButton");
    Tap("BuyConfirm");
    ASSERT_FALSE(Flags().WaitServerLock) << "the bought spin is yet to go out";
    drawsWithin(boughtLow, boughtHigh, "with the purchase confirmed");
    PlayOut();
    ExpectCreditSettled();
}

// A confirmed purchase brings the bought game's logo and the shine round the reels at once; the shine goes under the
// falling curtain, and the logo and the bought game's mark stay until the closing curtain starts to rise. A free game
// that was not bought shows none of them.
TEST_F(LeYunDaHao3Round, APurchasesLogoAndShineComeWithItsConfirmation) {
    for (const FreeGameCase& game : kFreeGames) {
        SCOPED_TRACE(game.what);
        std::vector<double> rises;
        const Object listener;
        SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) {
            if (info.clip.name == "LYDH3_OpenCurtain") rises.push_back(Time::Now() + kCurtainReopens - kCurtainFall);
        });
        Start(game, *this);
        const Node& logo = *Slot().boughtLogo;
        const Node& shine = *Slot().indepTransitional;
        EXPECT_EQ(logo.ActiveSelf(), game.bought);
        EXPECT_EQ(shine.ActiveSelf() && shine.alpha > 0.3f, game.bought);
        Frame();
        EXPECT_EQ(Slot().extraLogo->position.y < 0, game.bought && game.spins > kFreeSpins)
            << "the extra bet's logo makes room for the bought game's";
        PlayUntil("the first free spin", [] { return Round().FreeGameAction && Round().FreeGameRound == 1; });
        EXPECT_EQ(logo.ActiveSelf(), game.bought);
        EXPECT_EQ(Slot().boughtMark->ActiveSelf(), game.bought);
        EXPECT_TRUE(!shine.ActiveInHierarchy() || shine.alpha == 0) << "the shine has gone under the curtain";
        double gone = 0;
        PlayUntil("the free game's end", [&] {
            if (gone == 0 && !logo.ActiveSelf()) gone = Time::Now();
            return !Slot().StepByStepTime() && !Slot().curtain->ActiveSelf();
        });
        if (game.bought) {
            ASSERT_EQ(rises.size(), 2u);
            EXPECT_NEAR(gone, rises.back(), 0.05);
        }
        EXPECT_FALSE(shine.ActiveSelf());
        EXPECT_FALSE(Slot().boughtMark->ActiveSelf());
        PlayOut();
        ExpectCreditSettled();
    }
}

// Auto play runs on through a free game; a bought game's ends with it, as the curtain rises on the base game.
TEST_F(LeYunDaHao3Round, AutoPlayEndsWithABoughtGameOnly) {
    for (const FreeGameCase& game : kFreeGames) {
        SCOPED_TRACE(game.what);
        UserInterfaceInfo().IsExtraBet = game.extraBet;
        Frame();
        if (game.bought) {
            Tap("BuyButton");
            Tap("BuyConfirm");
        } else {
            Deal("free-games");
        }
        Tap("AutoButton");
        Tap("SpinButton");
        PlayUntil("the first free spin", [] { return Round().FreeGameAction && Round().FreeGameRound == 1; });
        EXPECT_TRUE(UserInterfaceInfo().CheckAuto());
        PlayUntil("the free game's end", [] { return !Slot().StepByStepTime() && !Slot().curtain->ActiveSelf(); });
        EXPECT_EQ(UserInterfaceInfo().CheckAuto(), !game.bought);
        UserInterfaceInfo().AutoReset();
        PlayOut();
        ExpectCreditSettled();
    }
}

// With fourteen coins held before a free spin, each reel is held 2 s with the lightning's sound, a frame lit on every
// coin of its column until it lands, and none on the locked top row.
TEST_F(LeYunDaHao3Round, WithFourteenCoinsHeldEachFreeReelLightsItsCoinsAndWaits) {
    Deal("lightning");
    SoundPlays plays;  // the free game's first spin holds no reel
    Stake();
    PlayUntil("the second free spin",
              [] { return Round().FreeGameRound == 2 && Slot().reels->ReelAt(0).IsSpinning(); });
    const ReelSet& reels = *Slot().freeReels;
    std::set<int> framed;
    std::array<double, 5> told{-1, -1, -1, -1, -1};
    WaitUntil("the reels to rest", [&] {
        for (int cell = 0; cell < kFreeCells; ++cell) {
            if (reels.Front(cell).GetNode().Child("Frame").ActiveSelf()) framed.insert(stepReelDict.at(cell));
        }
        for (int reel = 0; reel < 5; ++reel) {
            if (told[reel] < 0 && reels.ReelAt(reel).IsToldToStop()) told[reel] = Time::Now();
        }
        return reels.AtRest();
    });
    EXPECT_EQ(framed, (std::set{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14})) << "the coins of rows 1 to 3";
    for (int reel = 1; reel < 5; ++reel) EXPECT_NEAR(told[reel] - told[reel - 1], 2, 0.05) << "reel " << reel;
    EXPECT_EQ(plays.Of(LeYunDaHao3_Sound::LYDH3_Jackpot_LightningFramePrewin), 5);
    for (int cell = 0; cell < kFreeCells; ++cell) {
        EXPECT_FALSE(reels.Front(cell).GetNode().Child("Frame").ActiveSelf()) << "cell " << cell << " once landed";
    }
    PlayOut();
    ExpectCreditSettled();
}

// Taken up again half way, the game opens on the free board with every coin it holds and the top row as it was: the
// next spin's coins then hold what the server says they hold.
TEST_F(LeYunDaHao3Round, AFreeGameIsTakenUpAgainWithItsCoinsInEachMode) {
    for (const FreeGameCase& game : kFreeGames) {
        SCOPED_TRACE(game.what);
        Start(game, *this);
        PlayUntil("the second free spin", [] { return Round().FreeGameAction && Round().FreeGameRound == 2; });
        const Board trigger = Slot().baseReels->mResult;
        KillClient();
        SignIn();
        TakeSeat("LeYunDaHao3");
        EXPECT_TRUE(Slot().StepByStepTime());
        EXPECT_EQ(Slot().baseReels->mResult, trigger) << "under the free board, the board that won it";
        EXPECT_EQ(TopRowLocked(), game.spins == kFreeSpins);
        PlayUntil("the third free spin's show", [] { return Round().FreeGameRound == 3 && Slot().reels->AtRest(); });
        const ScatterRecord& record = Slot().ScatterAwardInfo;
        EXPECT_GE(record.count_Scatter, kScattersToStart);
        for (const int cell : record.pos_Scatter) {
            EXPECT_EQ(record.ScatterValue.at(cell), Round().PlayerFightMove.at(cell)) << "cell " << cell;
        }
        PlayOut();
        ExpectCreditSettled();
        EXPECT_FALSE(Slot().StepByStepTime());
    }
}

// Taken up again after a spin that won the jackpot, the free game's win so far is the jackpot and the free game's
// total.
TEST_F(LeYunDaHao3Round, AFreeGameTakenUpAfterItsJackpotCountsTheJackpotInItsWin) {
    Deal("free-jackpot");
    Stake();
    PlayUntil("the jackpot's spin", [] { return Round().FreeGameRound == 1 && Round().JpGamePoint > 0; });
    const double jackpot = Round().JpGamePoint;
    const double feature = Round().FeatureWin;
    KillClient();
    SignIn();
    TakeSeat("LeYunDaHao3");
    ASSERT_TRUE(Slot().StepByStepTime());
    EXPECT_NEAR(Slot().freeGame.bonusWin, jackpot + Round().FreeGameTotalWin, 1e-9);
    EXPECT_GT(Round().FreeGameTotalWin, 0) << "the seat reply's total, less the jackpot";
    EXPECT_DOUBLE_EQ(Slot().freeGame.FeatureWin, feature);
    PlayOut();
    ExpectCreditSettled();
}

// A collector taken up again writes what it holds.
TEST_F(LeYunDaHao3Round, ACollectorTakenUpAgainWritesWhatItHolds) {
    Deal("collect");
    Stake();
    PlayUntil("the second free spin", [] { return Round().FreeGameAction && Round().FreeGameRound == 2; });
    KillClient();
    SignIn();
    TakeSeat("LeYunDaHao3");
    // The next free spin may be under way: its new coins are not yet on the board.
    const ScatterRecord& record = Slot().ScatterAwardInfo;
    int collectors = 0;
    for (const int cell : record.pos_Scatter) {
        const int name = record.ScatterName.at(cell);
        if ((name != Green_Scatter && name != Gold_Scatter) || std::ranges::count(record.pos_newScatter, cell) > 0) {
            continue;
        }
        ++collectors;
        const int kit = static_cast<int>(std::ranges::find(stepReelDict, cell) - stepReelDict.begin());
        EXPECT_EQ(Slot().freeReels->Front(kit).label->GetText(), std::to_string(record.ScatterValue.at(cell)))
            << "cell " << cell;
    }
    EXPECT_GT(collectors, 1);
    PlayOut();
    ExpectCreditSettled();
}

// A free spin's coins are in the free game's win as its collection show starts, all but a jackpot, which comes in as
// the jackpot's board adds it.
TEST_F(LeYunDaHao3Round, AFreeSpinsCoinsAreInTheFreeGamesWinAsItsShowStarts) {
    for (const char* scenario : {"collect", "free-jackpot"}) {
        SCOPED_TRACE(scenario);
        const Object listener;
        std::map<std::string, std::string> shown;  // the win as each sound of the first free spin's show plays
        std::map<std::string, std::string> expected;
        SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) {
            const std::string& name = info.clip.name;
            if (!Slot().StepByStepTime() || Round().FreeGameRound != 1 || shown.contains(name)) return;
            if (name != "LYDH3_Scatter_Show" && name != "LYDH3_Jackpot_Trigger" &&
                name != "LYDH3_Jackpot_BoardTrigger") {
                return;
            }
            const double win = Slot().freeGame.bonusWin;
            shown[name] = Slot().freeGamePanel->GetNode().Child("FreeGameBox/FreeGameWin").Get<Text>().GetText();
            expected[name] = ScoreText(win - Slot().ScatterAwardInfo.JPScore);
        });
        Deal(scenario);
        Stake();
        PlayUntil("the first free spin's show", [&] { return shown.size() >= (scenario[0] == 'c' ? 1u : 3u); });
        for (const auto& [sound, text] : shown) EXPECT_EQ(text, expected.at(sound)) << sound;
        if (scenario[0] == 'f') {
            EXPECT_GT(Slot().ScatterAwardInfo.JPScore, 0);
            PlayUntil("the board's addition", [] {
                return Round().FreeGameRound != 1 || !Slot().reels->AtRest() ||
                       Slot().freeGamePanel->GetNode().Child("FreeGameBox/FreeGameWin").Get<Text>().GetText() ==
                           ScoreText(Slot().freeGame.bonusWin);
            });
            EXPECT_EQ(Round().FreeGameRound, 1) << "within the jackpot's show";
        }
        PlayOut();
        ExpectCreditSettled();
    }
}

// Of the coins that open the free game only the red ones play their animation.
TEST_F(LeYunDaHao3Round, OnlyTheRedCoinsOfATriggerPlayTheirAnimation) {
    Deal("collect");
    Stake();
    PlayUntil("the opening round's show", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    const Board& board = Slot().baseReels->mResult;
    const Cells& lit = Slot().outcome.scatters.cells;
    EXPECT_TRUE(Slot().outcome.scatters.isWin);
    EXPECT_EQ(std::ssize(lit), std::ranges::count_if(board, [](int symbol) { return IsRed(symbol); }));
    for (const int cell : lit) EXPECT_TRUE(IsRed(board.at(cell))) << "cell " << cell;
    EXPECT_GT(std::ranges::count(board, Green_Scatter), 0);
    PlayOut();
    ExpectCreditSettled();
}

// A winning way's cells play their animation within their borders; the coins that open the free game play theirs
// with none.
TEST_F(LeYunDaHao3Round, AWaysCellsPlayWithinTheirBordersAndACoinsWithNone) {
    const auto framed = [](int cell) { return Slot().baseReels->Front(cell).GetNode().Child("Frame").ActiveSelf(); };
    Deal("ways");
    Stake();
    PlayUntil("the show", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    Frame();
    ASSERT_FALSE(Slot().outcome.wins.empty());
    std::set<int> ways;
    for (const Win& win : Slot().outcome.wins) ways.insert(win.cells.begin(), win.cells.end());
    for (int cell = 0; cell < kBaseCells; ++cell) EXPECT_EQ(framed(cell), ways.contains(cell)) << "cell " << cell;
    PlayOut();
    Deal("collect");
    Stake();
    PlayUntil("the opening round's show", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    Frame();
    ASSERT_FALSE(Slot().outcome.scatters.cells.empty());
    for (const int cell : Slot().outcome.scatters.cells) {
        EXPECT_GT(std::ranges::count(Slot().winShow->Lit(), cell), 0) << "cell " << cell << " plays";
        EXPECT_FALSE(framed(cell)) << "cell " << cell;
    }
    PlayOut();
    ExpectCreditSettled();
}

// A bought free game's settlement stands on a panel of its own; the others on the game's.
TEST_F(LeYunDaHao3Round, ABoughtGamesSettlementHasItsOwnPanel) {
    for (const bool bought : {true, false}) {
        SCOPED_TRACE(bought ? "bought" : "won");
        Start({"", false, bought, kFreeSpins, 0, 0}, *this);
        PlayUntil("the settlement", [] {
            const Text* headline = Slot().banner->Headline();
            return headline && Slot().StepByStepTime() && headline->GetText() == ScoreText(Slot().freeGame.bonusWin) &&
                   headline->GetNode().Parent()->FindChild("BannerCaption");
        });
        const Image& panel = Slot().banner->Headline()->GetNode().Parent()->Child("Panel").Get<Image>();
        EXPECT_EQ(panel.sprite == FindSprite("BoughtSettlementPanel"), bought);
        PlayOut();
        ExpectCreditSettled();
    }
}

// The collection show keeps its times, each sound measured from the step's first: a spin-again's badge lands on the
// counter at 2.5 s of its 3 s sequence, eased out-back as a whole, so 0.77 s after it swells; the jackpot lights the
// coins 3 s after its alarm and opens its board 1 s of rows and 1.1 s of its frame later, and the collection goes on 13
// s after the alarm; the mirror changes for 3.5 s before its trail flies, and a collector's value takes 0.3 s to land.
TEST_F(LeYunDaHao3Round, TheCollectionShowKeepsItsTimes) {
    struct Gap {
        const char* from;
        const char* to;
        double seconds;
    };
    struct Case {
        const char* scenario;
        std::vector<Gap> gaps;
    };
    const Case cases[] = {
        {"spin-again", {{"LYDH3_Freegame_Increase_Spin", "LYDH3_Freegame_Collect_SpinPlus", 0.77}}},
        {"free-jackpot",
         {{"LYDH3_Jackpot_Trigger", "LYDH3_Jackpot_Scatter15", 3},
          {"LYDH3_Jackpot_Trigger", "LYDH3_Jackpot_BoardTrigger", 3 + 1 + 1.1}}},
        {"mirror-bonus",
         {{"LYDH3_EightTrigramsMirror_Change", "LYDH3_Freegame_Increase_Scatterprice", 3.5},
          {"LYDH3_Scatter_Show", "LYDH3_Scatter_Hit", 0.5}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.scenario);
        std::map<std::string, double> first;
        const Object listener;
        SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) {
            if (Slot().StepByStepTime()) first.try_emplace(info.clip.name, Time::Now());
        });
        Deal(test.scenario);
        Stake();
        double jackpotShowEnd = 0;
        double frameUp = 0, frameDown = 0;  // the jackpot's frame
        double boardGone = 0;               // the jackpot's board
        bool boardUp = false;
        PlayUntil("the base game", [&] {
            const bool framed = Slot().jackpotFrame->ActiveSelf();
            if (framed && frameUp == 0) frameUp = Time::Now();
            if (!framed && frameUp > 0 && frameDown == 0) frameDown = Time::Now();
            const bool board = frameDown > 0 && Slot().banner->GetNode().Child("BannerRoot").ActiveInHierarchy();
            if (board) boardUp = true;
            if (boardUp && !board && boardGone == 0) boardGone = Time::Now();
            if (first.contains("LYDH3_Jackpot_Trigger") && jackpotShowEnd == 0 &&
                !Slot()._S->Is<Slot_State_ScoreAnimation>()) {
                jackpotShowEnd = Time::Now();
            }
            return !Slot().StepByStepTime() && Game().IsAtRest();
        });
        for (const Gap& gap : test.gaps) {
            ASSERT_TRUE(first.contains(gap.from) && first.contains(gap.to)) << gap.from << " " << gap.to;
            EXPECT_NEAR(first[gap.to] - first[gap.from], gap.seconds, 0.1) << gap.from << " to " << gap.to;
        }
        if (jackpotShowEnd > 0) EXPECT_GE(jackpotShowEnd - first["LYDH3_Jackpot_Trigger"], 13);
        const bool jackpot = first.contains("LYDH3_Jackpot_Trigger");
        EXPECT_EQ(frameUp > 0, jackpot);
        if (jackpot) {
            EXPECT_NEAR(frameUp - first["LYDH3_Jackpot_Trigger"], 3 + 1, 0.1) << "the frame after the rows";
            EXPECT_NEAR(frameDown, first["LYDH3_Jackpot_BoardTrigger"], 0.05) << "and up to the board";
            EXPECT_NEAR(boardGone - frameDown, 0.5 + 2.5 + 5 + 1, 0.1) << "the board is gone a second after its end";
        }
        ExpectCreditSettled();
    }
}

// A value that a collector takes in flies as its number, white, from just over its coin: it comes up as the coin's
// glow has come in, 0.15 s after the flight's sound, and flies straight to the collector in 0.2 s, fading to nothing
// as it lands. No picture flies in its place.
TEST_F(LeYunDaHao3Round, ACollectedValueFliesAsItsNumber) {
    double sounded = 0;
    const Object listener;
    SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) {
        if (info.clip.name == "LYDH3_Scatter_Show" && sounded == 0) sounded = Time::Now();
    });
    const auto find = [](std::string_view name) -> Node* {
        for (Node* node : Scenes::Current().Children()) {
            if (node->name == name && !node->IsBeingDestroyed()) return node;
        }
        return nullptr;
    };
    Deal("collect");
    Stake();
    PlayUntil("the first value's flight", [&] { return sounded > 0 && find("FlyingValue"); });
    EXPECT_NEAR(Time::Now() - sounded, 0.15, 0.05);
    Node& value = *find("FlyingValue");
    const std::string number = value.Child("Value").Get<Text>().GetText();
    EXPECT_THAT(number, ::testing::MatchesRegex("[1-9][0-9]*"));
    EXPECT_EQ(value.Child("Value").color, kWhite);
    const Vec2 from = value.WorldPosition().XY();
    std::vector<Vec2> path;
    float alpha = 1;
    PlayUntil("its landing", [&] {
        if (find("Flier") != nullptr) ADD_FAILURE() << "a picture flew with the value";
        if (Node* flying = find("FlyingValue")) {
            path.push_back(flying->WorldPosition().XY());
            EXPECT_LE(flying->alpha, alpha) << "fading as it goes";
            alpha = flying->alpha;
            return false;
        }
        return true;
    });
    ASSERT_GE(path.size(), 3u);
    // Straight: every point lies on the way from where it set out to where it came.
    const Vec2 way = path.back() - from;
    for (const Vec2& point : path) {
        const Vec2 off = point - from;
        EXPECT_NEAR(off.x * way.y - off.y * way.x, 0, way.Length() * 2) << "off the straight way";
    }
    PlayOut();
    ExpectCreditSettled();
}

// The mirror's trail flies straight to each collector it names, in 0.3 s, from its hit sound's start to its end.
TEST_F(LeYunDaHao3Round, TheMirrorsTrailFliesStraightToTheCollector) {
    const auto find = [](std::string_view name) -> Node* {
        for (Node* node : Scenes::Current().Children()) {
            if (node->name == name && !node->IsBeingDestroyed()) return node;
        }
        return nullptr;
    };
    Deal("mirror-bonus");
    Stake();
    PlayUntil("the mirror's trail", [&] { return find("MirrorTrail") != nullptr; });
    const double started = Time::Now();
    const Vec2 from = find("MirrorTrail")->WorldPosition().XY();
    std::vector<Vec2> path;
    PlayUntil("its landing", [&] {
        if (find("Flier") != nullptr) ADD_FAILURE() << "a trail flew in an arc";
        if (Node* trail = find("MirrorTrail")) {
            path.push_back(trail->WorldPosition().XY());
            return false;
        }
        return true;
    });
    EXPECT_NEAR(Time::Now() - started, 0.3, 0.05);
    ASSERT_GE(path.size(), 3u);
    const Vec2 way = path.back() - from;
    ASSERT_GT(way.Length(), 50);
    for (const Vec2& point : path) {
        const Vec2 off = point - from;
        EXPECT_NEAR(off.x * way.y - off.y * way.x, 0, way.Length() * 2) << "off the straight way";
    }
    PlayOut();
    ExpectCreditSettled();
}

// The mirror turns to the colour of each collector it names, from its own for the first and from the colour of the one
// before for the next, idles in that colour while the collector takes in, and turns back to its own at the end. Each
// collector flinches 0.2 s after the mirror's trail has hit it, smallest 0.25 s later.
TEST_F(LeYunDaHao3Round, TheMirrorTurnsToTheColourOfEachCollectorItNames) {
    const auto kitCell = [](int cell) {
        return static_cast<int>(std::ranges::find(stepReelDict, cell) - stepReelDict.begin());
    };
    const Object listener;
    std::vector<double> hits;
    SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) {
        if (info.clip.name == "LYDH3_EightTrigramsMirror_Hit") hits.push_back(Time::Now());
    });
    Deal("mirror-bonus");
    Stake();
    std::vector<std::string> looks;
    // Each free round's collectors, by its show, in the order the mirror names them, with their colours.
    std::map<int, std::vector<std::pair<int, bool>>> named;
    std::map<std::pair<int, int>, std::pair<float, double>> smallest;  // by show and collector: least scale, when
    int shows = 0;                                                     // the score states of the free rounds so far
    bool scoring = false;
    PlayUntil("the base game", [&] {
        const ScatterRecord& record = Slot().ScatterAwardInfo;
        const bool score = Slot().StepByStepTime() && Slot()._S->Is<Slot_State_ScoreAnimation>();
        if (score && !std::exchange(scoring, true)) ++shows;
        scoring = score;
        if (score && !record.pos_BonusScatter.empty() && record.EightTrigramsPos >= 0) {
            const int round = shows;
            auto& collectors = named[round];
            if (collectors.empty()) {
                for (const int cell : record.pos_BonusScatter) {
                    collectors.emplace_back(cell, record.ScatterName.at(cell) == Green_Scatter);
                }
            }
            const Node& picture = Slot().freeReels->Front(kitCell(record.EightTrigramsPos)).icon->GetNode();
            if (const Animator* animator = picture.Find<Animator>()) {
                const std::string state(animator->StateName());
                if (looks.empty() || looks.back() != state) looks.push_back(state);
            }
            for (const auto& [cell, green] : collectors) {
                const float scale = Slot().freeReels->Front(kitCell(cell)).GetNode().scale.x;
                auto& [least, at] = smallest.try_emplace({round, cell}, 1.f, 0.0).first->second;
                if (scale < least) std::tie(least, at) = std::pair{scale, Time::Now()};
            }
        }
        return !Slot().StepByStepTime() && Game().IsAtRest();
    });
    ASSERT_FALSE(named.empty());
    std::vector<std::string> expected;
    std::vector<std::pair<int, int>> hitCollectors;
    for (const auto& [round, collectors] : named) {
        std::string was = "Double";
        for (const auto& [cell, green] : collectors) {
            const std::string colour = green ? "Green" : "Golden";
            expected.push_back(was + "_To_" + colour);
            expected.push_back(colour + "_idle");
            was = colour;
            hitCollectors.emplace_back(round, cell);
        }
        expected.push_back(was + "_To_Double_NEW");
        expected.push_back("Double_idle");
    }
    // The looks recorded begin at the mirror's first change.
    if (!looks.empty() && looks.front() == "Double_idle") looks.erase(looks.begin());
    EXPECT_EQ(looks, expected);
    ASSERT_EQ(hits.size(), hitCollectors.size());
    for (std::size_t i = 0; i < hits.size(); ++i) {
        const auto& [least, at] = smallest[hitCollectors[i]];
        EXPECT_NEAR(least, 0.9f, 0.02f);
        EXPECT_NEAR(at - hits[i], 0.2 + 0.25, 0.05) << "collector " << hitCollectors[i].second;
    }
    ExpectCreditSettled();
}

// A mirror that lands on a free spin comes in as its overlay opens, and then idles.
TEST_F(LeYunDaHao3Round, AMirrorThatLandsOnAFreeSpinComesInThenIdles) {
    Deal("mirror-lands");
    Stake();
    std::vector<std::string> looks;
    int mirror = -1;
    PlayUntil("the base game", [&] {
        const ScatterRecord& record = Slot().ScatterAwardInfo;
        if (Slot().StepByStepTime() && record.EightTrigramsPos >= 0) {
            mirror = record.EightTrigramsPos;
            const int kit = static_cast<int>(std::ranges::find(stepReelDict, mirror) - stepReelDict.begin());
            if (const Animator* animator = Slot().freeReels->Front(kit).icon->GetNode().Find<Animator>()) {
                const std::string state(animator->StateName());
                if (looks.empty() || looks.back() != state) looks.push_back(state);
            }
        }
        return !Slot().StepByStepTime() && Game().IsAtRest();
    });
    ASSERT_GE(mirror, 0) << "no mirror landed";
    // Later spins may have the mirror name collectors; it comes in once, first.
    ASSERT_GE(looks.size(), 2u);
    EXPECT_EQ(looks[0], "In");
    EXPECT_EQ(looks[1], "Double_idle");
    EXPECT_EQ(std::ranges::count(looks, "In"), 1);
    ExpectCreditSettled();
}

// A spin-again's badge swells for 1.5 s and comes back as long, its trail flying from the top of the swell, as one
// sequence eased out-back as a whole; its glow comes up to 0.35 as it comes back.
TEST_F(LeYunDaHao3Round, ASpinAgainsSequenceIsEasedOutBackAsAWhole) {
    const Object listener;
    double sounded = 0;
    SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) {
        if (info.clip.name == "LYDH3_Freegame_Increase_Spin" && sounded == 0) sounded = Time::Now();
    });
    Deal("spin-again");
    Stake();
    float most = 1;
    double mostAt = 0, back = 0;
    PlayUntil("the first spin-again's badge has come back", [&] {
        const ScatterRecord& record = Slot().ScatterAwardInfo;
        if (sounded == 0 || record.pos_SpinAgain.empty()) return false;
        const int cell = record.pos_SpinAgain.front();
        const int kit = static_cast<int>(std::ranges::find(stepReelDict, cell) - stepReelDict.begin());
        const float scale = Slot().freeReels->Front(kit).GetNode().scale.x;
        if (scale > most) std::tie(most, mostAt) = std::pair{scale, Time::Now()};
        if (most > 1.2f && scale <= 1.0001f) back = Time::Now();
        return back > 0;
    });
    // Out-back over the whole 3 s: the swell's 1.5 s are over at 0.38 s, and its return's end comes at 1.11 s.
    EXPECT_NEAR(most, 1.25f, 0.02f);
    EXPECT_NEAR(mostAt - sounded, 0.38, 0.05);
    EXPECT_NEAR(back - sounded, 1.11, 0.05);
    Wait(sounded + 2.5 - Time::Now());
    const int cell = Slot().ScatterAwardInfo.pos_SpinAgain.front();
    const int kit = static_cast<int>(std::ranges::find(stepReelDict, cell) - stepReelDict.begin());
    EXPECT_NEAR(Slot().freeReels->Front(kit).face->Child("SpinGlow").alpha, 0.35f, 0.01f);
    PlayOut();
    ExpectCreditSettled();
}

// The spin-again's landing writes the spins and the free game's win as they now stand, this spin's whole included,
// while the collectors are still to take in.
TEST_F(LeYunDaHao3Round, ASpinAgainsLandingWritesTheFreeGamesWinWithThisSpins) {
    const Object listener;
    bool landed = false;
    SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) {
        if (info.clip.name == "LYDH3_Freegame_Collect_SpinPlus" && Slot().StepByStepTime()) landed = true;
    });
    Deal("spin-again");
    Stake();
    PlayUntil("the first spin-again has landed", [&] { return landed; });
    Frame();
    const Text& win = Slot().freeGamePanel->GetNode().Child("FreeGameBox/FreeGameWin").Get<Text>();
    EXPECT_GT(Slot().outcome.Total(), 0) << "the spin pays";
    EXPECT_EQ(win.GetText(), ScoreText(Slot().freeGame.bonusWin));
    PlayOut();
    ExpectCreditSettled();
}

// In a value flight the coin swells to 1.2 in 0.3 s and comes back as its value flies, its glow lit over the first
// 0.15 s and then growing to 1.8 as it fades; as the value lands, 0.5 s after the flight began, the collector's halo
// comes on at 0.4 of its size and grows for 0.15 s, and its figure swells to 1.5 in 0.15 s and comes back.
TEST_F(LeYunDaHao3Round, AValueFlightSwellsTheCoinAndThenTheCollectorsFigure) {
    const Object listener;
    double began = 0;
    SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) {
        if (info.clip.name == "LYDH3_Scatter_Show" && began == 0 && Slot().StepByStepTime()) began = Time::Now();
    });
    Deal("collect");
    Stake();
    std::pair<float, double> coin{1, 0}, figure{1, 0};  // the largest scale in the first flight, and when
    std::pair<float, double> glowLit{0, 0}, glowGrown{1, 0};
    double haloOn = 0, haloOff = 0;
    float haloFirst = 0;
    PlayUntil("the first flight's end", [&] {
        if (began == 0) return false;
        for (int cell = 0; cell < kFreeCells; ++cell) {
            const CellView& view = Slot().freeReels->Front(cell);
            if (view.GetNode().scale.x > coin.first) coin = {view.GetNode().scale.x, Time::Now()};
            if (view.label->GetNode().scale.x > figure.first) figure = {view.label->GetNode().scale.x, Time::Now()};
            if (const Node* glow = view.face->FindChild("ScatterLight")) {
                if (glow->alpha > glowLit.first) glowLit = {glow->alpha, Time::Now()};
                if (glow->scale.x > glowGrown.first) glowGrown = {glow->scale.x, Time::Now()};
            }
            if (const Node* halo = view.face->FindChild("Halo")) {
                if (halo->ActiveSelf() && halo->alpha > 0 && haloOn == 0) {
                    haloOn = Time::Now();
                    haloFirst = halo->scale.x;
                }
                if (!halo->ActiveSelf() && haloOn > 0 && haloOff == 0) haloOff = Time::Now();
            }
        }
        return Time::Now() - began > 0.9;
    });
    EXPECT_NEAR(glowLit.first, 1, 0.01f);
    EXPECT_NEAR(glowLit.second - began, 0.15, 0.05);
    EXPECT_NEAR(glowGrown.first, 1.8f, 0.02f);
    EXPECT_NEAR(glowGrown.second - began, 0.6, 0.05);
    EXPECT_NEAR(haloOn - began, 0.5, 0.05);
    EXPECT_NEAR(haloFirst, 0.4f, 0.1f) << "a frame into its growth";
    EXPECT_NEAR(haloOff - haloOn, 0.15, 0.05);
    EXPECT_NEAR(coin.first, 1.2f, 0.02f);
    EXPECT_NEAR(coin.second - began, 0.3, 0.05);
    EXPECT_NEAR(figure.first, 1.5f, 0.03f);
    EXPECT_NEAR(figure.second - began, 0.5 + 0.15, 0.05);
    PlayOut();
    ExpectCreditSettled();
}

// A tap that spins turns the spin button to its stop face until the reels have stopped; the free spins, which start by
// themselves, leave it as it is.
TEST_F(LeYunDaHao3Round, TheSpinButtonShowsStopFromTheTapUntilTheReelsHaveStopped) {
    const auto stops = [] { return Slot().mBetController->GetNode().Get<Image>().sprite == FindSprite("Bet_Stop"); };
    EXPECT_FALSE(stops());
    Deal("free-games");
    Stake();
    PlayUntil("the reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_TRUE(stops());
    PlayUntil("the show", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    Wait(0.1);
    EXPECT_FALSE(stops());
    bool freeSpinStops = false;
    PlayUntil("the base game", [&] {
        freeSpinStops |= Slot().StepByStepTime() && Slot()._S->Is<Slot_State_RollRun>() && stops();
        return !Slot().StepByStepTime() && Game().IsAtRest();
    });
    EXPECT_FALSE(freeSpinStops);
    EXPECT_FALSE(stops());
}

// Each reel that brings a coin plays the coin's landing, over the last reel's if that still sounds.
TEST_F(LeYunDaHao3Round, EachReelWithACoinSoundsItsLanding) {
    int landings = 0;
    const Object listener;
    SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) {
        const std::string& name = info.clip.name;
        if (name == "LYDH3_Scatter_Stop" || name == "LYDH3_GreenScatter_Stop" || name == "LYDH3_GoldScatter_Stop") {
            ++landings;
        }
    });
    Deal("collect");
    Stake();
    WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kRoundTimeout);
    std::set<int> reels;
    for (const int cell : Slot().ScatterAwardInfo.pos_Scatter) reels.insert(cell / 3);
    EXPECT_EQ(landings, std::ssize(reels));
    PlayOut();
    ExpectCreditSettled();
}

// Each reel sounds its stop, and its new coin's landing, as it is released, before it has landed; a free reel's
// lightning frames go with it.
TEST_F(LeYunDaHao3Round, AReelSoundsItsStopAndItsCoinAsItIsReleased) {
    for (const char* scenario : {"collect", "lightning"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        if (std::string_view(scenario) == "lightning") {
            PlayUntil("the second free spin",
                      [] { return Round().FreeGameRound == 2 && Slot().reels->ReelAt(0).IsSpinning(); });
        } else {
            PlayUntil("the reels turning", [] { return Slot().reels->ReelAt(0).IsSpinning(); });
        }
        const ReelSet& reels = *Slot().reels;
        std::vector<std::pair<std::string, int>> heard;  // the sound and the reels released by then
        const Object listener;
        const auto released = [&reels] {
            int told = 0;
            for (int reel = 0; reel < 5; ++reel) told += reels.ReelAt(reel).IsToldToStop() ? 1 : 0;
            return told;
        };
        SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) {
            if (info.clip.name == "LYDH3_Normal_Stop" || info.clip.name.ends_with("Scatter_Stop")) {
                heard.emplace_back(info.clip.name, released());
            }
        });
        bool framesUpAfterRelease = false;
        WaitUntil("the reels to rest", [&] {
            for (int reel = 0; reel < 5; ++reel) {
                if (!reels.ReelAt(reel).IsToldToStop()) continue;
                for (const int cell : reels.CellsOf(reel)) {
                    framesUpAfterRelease |= reels.Front(cell).GetNode().Child("Frame").ActiveSelf();
                }
            }
            return reels.AtRest();
        });
        SysAudio::onPlay.Unsubscribe(listener);
        ASSERT_FALSE(heard.empty());
        for (const auto& [name, count] : heard) {
            // Released and not yet landed: each reel's sounds come while the next is still turning, the last's before
            // it rests.
            EXPECT_GE(count, 1) << name;
        }
        int stops = 0;
        for (const auto& [name, count] : heard) {
            if (name != "LYDH3_Normal_Stop") continue;
            ++stops;
            EXPECT_EQ(count, stops) << "stop " << stops << " sounds as its reel is released";
        }
        EXPECT_FALSE(framesUpAfterRelease);
        PlayOut();
        ExpectCreditSettled();
    }
}

// The base game opens on any symbol up to the wild; a turning reel shows any symbol up to the red coin of 88.
TEST_F(LeYunDaHao3Round, TheReelsTurnWithTheWildAndTheRedCoins) {
    std::set<int> opening, turning;
    for (int draw = 0; draw < 400; ++draw) {
        Slot().baseReels->ShowRandom();
        opening.insert(Slot().baseReels->mResult.begin(), Slot().baseReels->mResult.end());
        turning.insert(Slot().baseReels->spinSymbol(draw % 5));
        turning.insert(Slot().freeReels->spinSymbol(draw % 5));
    }
    EXPECT_EQ(opening, (std::set{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(turning, (std::set{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

// A reel that brings a coin sounds its landing as it stops. Tapped, the base reels sound the first coin of all at once
// and none as they land; in turbo they stop together and sound none.
TEST_F(LeYunDaHao3Round, ACoinSoundsItsLandingButOnceForATapAndNotAtAllInTurbo) {
    using enum LeYunDaHao3_Sound;
    struct Case {
        const char* what;
        bool turbo, tap;
        int landings;  // -1: one a reel with a coin
    };
    for (const Case& test :
         {Case{"reel by reel", false, false, -1}, Case{"tapped", false, true, 1}, Case{"turbo", true, false, 0}}) {
        SCOPED_TRACE(test.what);
        UserInterfaceInfo().IsQuick = test.turbo;
        Deal("free-games");
        SoundPlays plays;
        Stake();
        if (test.tap) {
            PlayUntil("the reels turning", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
            Tap("SpinButton");
        }
        WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kRoundTimeout);
        std::set<int> reels;
        for (const int cell : Slot().ScatterAwardInfo.pos_Scatter) reels.insert(cell / 3);
        const int landings = plays.Of(LYDH3_Scatter_Stop) + plays.Of(LYDH3_GreenScatter_Stop) +
                             plays.Of(LYDH3_GoldScatter_Stop) + plays.Of(LYDH3_EightTrigramsMirror_Stop);
        EXPECT_EQ(landings, test.landings < 0 ? std::ssize(reels) : test.landings);
        UserInterfaceInfo().IsQuick = false;
        PlayOut();
        ExpectCreditSettled();
    }
}

// A free round costs nothing, but in a free game won with the extra bet the shown credit drops by the half bet as each
// round starts, until its score shows the credit; a bought game's rounds take nothing.
TEST_F(LeYunDaHao3Round, AFreeRoundWonWithTheExtraBetTakesTheHalfBetFromTheShownCredit) {
    for (const FreeGameCase& game : kFreeGames) {
        SCOPED_TRACE(game.what);
        Start(game, *this);
        double before = 0;
        PlayUntil("the first free round's roll", [&before] {
            if (!Slot()._S->Is<Slot_State_RollRun>()) {
                before = MainUser().ArtCredit();
                return false;
            }
            return Round().FreeGameRound >= 1;
        });
        const double half = game.extraBet && !game.bought ? 0.5 * MainUser().TotalBet : 0;
        EXPECT_NEAR(before - MainUser().ArtCredit(), half, 1e-9);
        PlayOut();
        ExpectCreditSettled();
    }
}

// The player's extra bet goes out with every spin of the free game it won, or of the bought game of eight spins, and
// the game keeps it, with the top row in play, to the free game's end.
TEST_F(LeYunDaHao3Round, TheExtraBetGoesOutWithEveryFreeSpin) {
    const auto modes = [this] {
        std::vector<int> sent;
        for (const GameData& request : Server().Requests(OperationCode::RoomActorActionUpdate)) {
            if (request.actorUpdataCode == ActorUpdataCode::UpdateBetInfo) sent.push_back(request.betInfo->PlayMode);
        }
        return sent;
    };
    for (const FreeGameCase& game : kFreeGames) {
        SCOPED_TRACE(game.what);
        const std::size_t before = modes().size();
        Start(game, *this);
        PlayUntil("the third free spin's show", [] { return Round().FreeGameRound == 3 && Slot().reels->AtRest(); });
        EXPECT_EQ(Slot().IsExtraBet, game.extraBet);
        const std::vector<int> sent = modes();
        ASSERT_EQ(sent.size(), before + 4) << "the spin that won the game and three free spins";
        for (std::size_t spin = before; spin < sent.size(); ++spin) {
            EXPECT_EQ(sent[spin], game.extraBet ? 1 : 0) << "spin " << spin - before;
        }
        PlayOut();
        ExpectCreditSettled();
    }
}

// The spin goes out whatever the credit; refused by the server, it leaves the game idle with the server's credit.
TEST_F(LeYunDaHao3Round, ASpinTheServerRefusesLeavesTheGameIdle) {
    Server().account().balance = 0.01;
    const int dealt = Server().account().roundsPlayed;
    Tap("SpinButton");
    Wait(2);
    EXPECT_EQ(Game().PaidRounds(), 1) << "the spin went out";
    EXPECT_EQ(Server().account().roundsPlayed, dealt);
    EXPECT_FALSE(Flags().WaitServerLock) << "nothing is awaited after the refusal";
    EXPECT_TRUE(Flags().準備完成) << "the button answers again";
    EXPECT_FALSE(Flags().CanQuickClick) << "and shows its spin face";
    EXPECT_TRUE(Slot().CanBuyGame);
    EXPECT_NEAR(MainUser().CurCredit(), 0.01, 1e-9) << "the credit is the server's";
    ExpectCreditSettled();
}

// Between rounds the extra bet's logo follows the switch: it goes as soon as the switch is turned off after a spin
// that carried the extra bet, and comes back with it.
TEST_F(LeYunDaHao3Round, TheExtraBetsLogoFollowsTheSwitchBetweenRounds) {
    const auto logo = [] { return Slot().extraLogo->ActiveSelf(); };
    UserInterfaceInfo().IsExtraBet = true;
    Wait(0.1);
    EXPECT_TRUE(logo());
    Deal("lose");
    Play();
    EXPECT_TRUE(logo());
    UserInterfaceInfo().IsExtraBet = false;
    Wait(0.1);
    EXPECT_FALSE(Slot().IsExtraBet);
    EXPECT_FALSE(logo()) << "the spin's extra bet is over";
    UserInterfaceInfo().IsExtraBet = true;
    Wait(0.1);
    EXPECT_TRUE(logo());
    ExpectCreditSettled();
}

TEST_F(LeYunDaHao3Round, AnExtraBetTheCreditCannotCarryIsDroppedAndSwitchedOff) {
    Server().account().balance = 1.5 * MainUser().TotalBet;
    Leave();
    Enter("LeYunDaHao3");
    UserInterfaceInfo().IsExtraBet = true;
    Play();
    EXPECT_FALSE(UserInterfaceInfo().IsExtraBet);
    ExpectCreditSettled();
}

// The decoder of the round broadcast, on top of a bought free game that is under way.
TEST(LeYunDaHao3Decoder, MarksTheFreeGameByItsActionAndClearsAllOutsideOne) {
    const auto decode = [](GameInfo info) {
        for (const GameDescriptor& game : BuiltGames()) {
            if (std::ranges::count(game.kinds, GameKind::LeYunDaHao3) == 0) continue;
            GameData round;
            round.userData = UserData{};
            round.gameInfo = std::move(info);
            round.gameInfo->SlotIcon = std::vector(15, 1);
            game.room.decode(round);
        }
    };
    Round().IndepGameMode = 1;
    Round().SubGameInfo = 0;
    decode({.LeftRollActor = 1, .FreeGameAction = 2, .FreeGameTotalRound = 8, .FreeGameRound = 3});
    EXPECT_EQ(Round().IndepGameMode, 1) << "the extra bet's mark leaves the bought game's";
    EXPECT_EQ(Round().SubGameInfo, 1);
    EXPECT_TRUE(Round().IgnoreBetCheck);
    EXPECT_EQ(Round().FreeGameRoundAdd, 1);
    decode({.FreeGameAction = 4, .FreeGameTotalRound = 8, .FreeGameRound = 8});
    EXPECT_EQ(Round().IndepGameMode, 2);
    EXPECT_FALSE(Round().IgnoreBetCheck) << "no free round remains";
    decode({.FreeGameAction = -1, .LeftWild_X = std::vector{3}, .JpGamePoint = 7});
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_EQ(Round().IndepGameMode, 0);
    EXPECT_EQ(Round().SubGameInfo, 0);
    EXPECT_EQ(Round().FreeGameRoundTotal, 0);
    EXPECT_EQ(Round().LeftWild_X, std::vector{3});
    EXPECT_EQ(Round().JpGamePoint, 7);
}

// In test mode, without the server, the game plays its own boards and pays them; six coins give six free spins on
// boards with the mirror in the first cell.
TEST_F(LeYunDaHao3Round, InTestModeItPlaysItsOwnBoardsAndPaysThem) {
    Sys().IsRealResult = false;
    Slot().TsetStaticVar = true;
    UseTestRoom();
    const int dealt = RoundsDealt();
    const auto mirrorCell = std::ranges::find(stepReelDict, 0) - stepReelDict.begin();
    int freeSpins = 0;
    int lastChecked = -1;
    const auto checkFreeSpin = [&] {
        if (!Slot().StepByStepTime() || !Slot()._S->Is<Slot_State_ScoreAnimation>()) return;
        if (std::exchange(lastChecked, Round().FreeGameRound) == Round().FreeGameRound) return;
        ++freeSpins;
        const Board& board = Slot().reels->mResult;
        EXPECT_EQ(board.at(mirrorCell), EightTrigramsMirror38);
        EXPECT_EQ(std::ranges::count_if(board, IsRed), 0);
    };
    for (int spin = 0; spin < 30 && freeSpins == 0; ++spin) {
        SCOPED_TRACE(spin);
        Stake();
        Wait(0.1);
        EXPECT_LT(Slot().JpScore, 10'000) << "a figure drawn while the reels run";
        WaitUntil("the base spin's score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        const Board& board = Slot().reels->mResult;
        EXPECT_EQ(std::ranges::count(board.begin(), board.begin() + 3, static_cast<int>(Red_Scatter8)), 0);
        EXPECT_TRUE(std::ranges::all_of(board, [](int symbol) { return symbol >= Ace && symbol <= Red_Scatter888; }));
        EXPECT_NEAR(Slot().LocalWin(), Slot().ServerWin(), 1e-6);
        PlayUntil(
            "the spin at rest",
            [&] {
                checkFreeSpin();
                return Game().IsAtRest();
            },
            300);
        EXPECT_EQ(Slot().JpScore, 10'000) << "the figure rests at 10,000 once the reels have stopped";
    }
    EXPECT_EQ(freeSpins, 6) << "a free game of six spins came";
    EXPECT_EQ(RoundsDealt(), dealt) << "the server dealt nothing";
    Sys().IsRealResult = true;
}

}  // namespace
}  // namespace gh::le_yun
