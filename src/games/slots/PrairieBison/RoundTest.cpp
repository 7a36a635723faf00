// PrairieBison's opening: a stampede of 45 buffalos under the opening's song, which gives way to the game's when the
// opening has faded; and the free game's title shakes the screen.
#include <map>
#include <set>

#include "core/audio/SysAudioHelper.h"
#include "core/notices/Marquees.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "games/slots/PrairieBison/Manager.h"
#include "games/slots/PrairieBison/Sounds.h"
#include "slot/RoundChecks.h"
#include "tests/support/SlotRoundTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::prairie_bison {
namespace {

class PrairieBisonRound : public SlotRoundTest<PrairieBison_QvGM> {
protected:
    void SetUp() override {
        SignIn();
        Enter("PrairieBison");
    }

    static bool Playing(PrairieBison_Song song) { return GameAudio().IsSpecialSongPlaying(song); }
};

TEST_F(PrairieBisonRound, TheOpeningsStampedeRunsUnderItsOwnSongUntilItHasFaded) {
    ASSERT_TRUE(Slot().OpeningPlays());
    int figures = 0;
    for (int layer = 0; layer < Slot().OPAniPool->ChildCount(); ++layer) {
        figures += Slot().OPAniPool->Child(layer).ChildCount();
    }
    EXPECT_EQ(figures, 45);
    // One ground line for all; the far ones run their own way, and turn back in the near ones' run as it fades.
    for (int layer = 0; layer < Slot().OPAniPool->ChildCount(); ++layer) {
        const Node& figures = Slot().OPAniPool->Child(layer);
        for (int i = 0; i < figures.ChildCount(); ++i) {
            EXPECT_EQ(figures.Child(i).position.y, -80);
            EXPECT_TRUE(figures.Child(i).Get<Animator>().IsIn(layer == 0 ? "buffalo_Distant" : "buffalo_Normal"));
        }
    }
    WaitUntil("the fade", [] {
        return Slot().OPAniPool->Child(0).ChildCount() == 0 ||
               Slot().OPAniPool->Child(0).Child(0).Get<Animator>().speed < 0;
    });
    if (Slot().OPAniPool->Child(0).ChildCount() > 0) {
        EXPECT_TRUE(Slot().OPAniPool->Child(0).Child(0).Get<Animator>().IsIn("buffalo_Normal"));
    }
    EXPECT_TRUE(Playing(PrairieBison_Song::PB_NormalGameBGMOP));
    EXPECT_FALSE(Playing(PrairieBison_Song::PB_NormalGameBGM));
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    EXPECT_FALSE(Scenes::FindNode("Opening", true)) << "gone with its buffalos";
    Wait(1.5);  // the game's song follows the opening's fading one
    EXPECT_TRUE(Playing(PrairieBison_Song::PB_NormalGameBGM));

    Deal("free-games");
    Stake();
    WaitUntil("the free game's title", [] { return Slot().freeGame.bonusTime; });
    EXPECT_FALSE(Slot().x1Frame->ActiveSelf()) << "the title's buffalo has not smashed into the reels yet";
    const Vec3 home = Slot().stage->position;
    WaitUntil("the smash", [] { return Slot().x1Frame->ActiveSelf(); });
    EXPECT_TRUE(Slot().breaks[kMiddleReel]->ActiveSelf()) << "the middle reel breaks under it";
    EXPECT_FALSE(Slot().breaks[0]->ActiveSelf());
    EXPECT_TRUE(Slot().backGround->Get<Animator>().IsIn("BG_FreeGameAnim"));
    WaitUntil("the shake", [&home] { return Slot().stage->position != home; }, 0.1);
    const double shaken = Time::Now();
    WaitUntil("the shake's end", [&home] { return Slot().stage->position == home; });
    EXPECT_NEAR(Time::Now() - shaken, 0.5, 0.05);
    PlayOut();
    ExpectCreditSettled();
    EXPECT_TRUE(Slot().backGround->Get<Animator>().IsIn("Idle")) << "back with the normal game";
}

// Entering the game, the opening's song is the first to play; the base game's comes only after the opening.
TEST_F(PrairieBisonRound, TheOpeningsSongIsTheFirstThatPlays) {
    Leave();
    const SoundPlays plays;
    Enter("PrairieBison");
    ASSERT_TRUE(Slot().OpeningPlays());
    EXPECT_EQ(plays.Of(PrairieBison_Song::PB_NormalGameBGM), 0);
    WaitUntil("the opening's song", [] { return Playing(PrairieBison_Song::PB_NormalGameBGMOP); });
    EXPECT_EQ(plays.Of(PrairieBison_Song::PB_NormalGameBGM), 0) << "none before it, to fade as it comes";
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    EXPECT_EQ(plays.Of(PrairieBison_Song::PB_NormalGameBGM), 1) << "after the opening, once";
}

// As the opening fades, its pictures go and its herd, turned back, stays as it is until the opening goes. Its song
// gives way to the game's whenever the song is checked, as at an idle.
TEST_F(PrairieBisonRound, TheOpeningFadesItsPicturesButNotItsHerd) {
    ASSERT_TRUE(Slot().OpeningPlays());
    WaitUntil("the opening's song", [] { return Playing(PrairieBison_Song::PB_NormalGameBGMOP); });
    EXPECT_TRUE(static_cast<SlotGame&>(Slot()).CheckBGM());
    // Once the opening's song has faded out.
    WaitUntil("the game's song", [] { return Playing(PrairieBison_Song::PB_NormalGameBGM); }, 3);
    EXPECT_TRUE(Slot().OpeningPlays());
    WaitUntil("the fade", [] { return Slot().OPAniPool->Child(2).Child(0).Get<Animator>().speed < 0; });
    Wait(1.5);
    const Node& opening = *Slot().gameOPAni;
    EXPECT_EQ(opening.alpha, 1);
    EXPECT_EQ(Slot().OPAniPool->alpha, 1) << "the herd";
    // Half way through its 3 s the pictures stand at half: the fade falls evenly.
    EXPECT_NEAR(opening.Child("OpeningScenery").alpha, 0.5f, 0.05f);
    EXPECT_NEAR(opening.Child("OpeningLogo").alpha, 0.5f, 0.05f);
}

// The free game's counters come up only as its title closes, 5 s after it began.
TEST_F(PrairieBisonRound, TheFreeGamesCountersComeUpAsItsTitleCloses) {
    Deal("free-games");
    Stake();
    WaitUntil("the free game's title", [] { return Slot().freeGame.bonusTime; });
    const double title = Time::Now();
    const Node& box = Slot().freeGamePanel->GetNode().Child("FreeGameBox");
    EXPECT_FALSE(box.ActiveSelf()) << "under the title";
    WaitUntil("the counters", [&box] { return box.ActiveSelf(); }, 6);
    EXPECT_NEAR(Time::Now() - title, 5, 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// The free game's title goes out as its settlement closes, 3 s after it opens; its look stays 6 s more.
TEST_F(PrairieBisonRound, TheFreeGamesTitleGoesOutWithItsSettlement) {
    Deal("free-games");
    Stake();
    const Node& box = Slot().freeGamePanel->GetNode().Child("FreeGameBox");
    PlayUntil("the settlement",
              [] { return Slot().freeGame.bonusTime && Slot().banner->IsOpen() && IsLastFreeSpin(); });
    EXPECT_TRUE(box.ActiveSelf()) << "with the settlement";
    const double open = Time::Now();
    WaitUntil("the settlement closed", [] { return !Slot().banner->IsOpen(); }, 4);
    EXPECT_NEAR(Time::Now() - open, 3, 0.1);
    EXPECT_FALSE(box.ActiveSelf()) << "the title goes out with it";
    EXPECT_TRUE(Slot().freeGame.bonusTime) << "the free game's look stays";
    WaitUntil("the free game's end", [] { return !Slot().freeGame.bonusTime; }, 7);
    EXPECT_NEAR(Time::Now() - open, 9, 0.1);
    EXPECT_FALSE(box.ActiveSelf());
    EXPECT_TRUE(Slot().x1Frame->ActiveSelf()) << "the middle reel's buffalo stays until the next idle";
    PlayOut();
    EXPECT_FALSE(Slot().x1Frame->ActiveSelf());
    ExpectCreditSettled();
}

// The free game's song plays on from its settlement through the count-up and celebration of its total, until a big
// win's fanfare silences it; the base game's comes back at the next idle, not as the free game's look goes.
TEST_F(PrairieBisonRound, TheBaseGamesSongComesBackAtTheIdleAfterTheSettlement) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    Deal("free-games");
    Stake();
    PlayUntil("the settlement",
              [] { return Slot().freeGame.bonusTime && Slot().banner->IsOpen() && IsLastFreeSpin(); });
    EXPECT_TRUE(Playing(PrairieBison_Song::PB_FreeGameBGM));
    const SoundPlays plays;
    WaitUntil("the free game's end", [] { return !Slot().freeGame.bonusTime; }, 10);
    int started = 0;  // the base game's song, as long as the score runs
    WaitUntil("the score's end", [&plays, &started] {
        if (!Slot()._S->Is<Slot_State_ScoreAnimation>()) return true;
        started = plays.Of(PrairieBison_Song::PB_NormalGameBGM);
        return false;
    });
    EXPECT_EQ(started, 0) << "the base game's song waits for the idle";
    // It is asked for once, comes in as the free game's song has faded out, and plays on.
    bool faded = false;
    WaitUntil("a second after it has come in", [&faded, came = std::optional<double>()]() mutable {
        for (const auto& song : GameAudio().Player().SoundingNow(AudioInfo::AudioType::music)) {
            if (song.name != AudioTag(PrairieBison_Song::PB_NormalGameBGM).name) continue;
            faded = faded || song.fadingOut;
            if (!came) came = Time::Now();
        }
        return came && Time::Now() - *came > 1;
    });
    EXPECT_FALSE(faded);
    EXPECT_EQ(plays.Of(PrairieBison_Song::PB_NormalGameBGM), 1);
    EXPECT_TRUE(Playing(PrairieBison_Song::PB_NormalGameBGM));
    PlayOut();
    ExpectCreditSettled();
}

// In the test mode the free game opens without its song; the base game's still gives way to its title.
TEST_F(PrairieBisonRound, InTheTestModeTheFreeGameOpensWithoutItsSong) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    Deal("free-games");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    Slot().TsetStaticVar = true;
    WaitUntil("the free game's title", [] { return Slot().freeGame.bonusTime; }, kRoundTimeout);
    Wait(1.2);  // the game's song fades out
    EXPECT_FALSE(Playing(PrairieBison_Song::PB_FreeGameBGM));
    EXPECT_FALSE(Playing(PrairieBison_Song::PB_NormalGameBGM));
    Slot().TsetStaticVar = false;
    PlayOut();
    ExpectCreditSettled();
}

// The free game's title comes up with its buffalo's smash and counts the spins left until the settlement closes; it
// stands clear of the reels, the grand jackpot and the free game's box, flat or upright.
TEST_F(PrairieBisonRound, TheFreeGamesTitleCountsItsSpinsUntilTheSettlementCloses) {
    const Node& title = *Slot().freeTitle;
    const auto spinsLeft = [] { return Slot().freeTitleSpins->GetText(); };
    Deal("free-games");
    Stake();
    WaitUntil("the free game", [] { return Slot().freeGame.bonusTime; }, kRoundTimeout);
    EXPECT_FALSE(title.ActiveSelf()) << "before the smash";
    WaitUntil("the smash", [] { return Slot().x1Frame->ActiveSelf(); });
    EXPECT_TRUE(title.ActiveSelf());
    EXPECT_EQ(spinsLeft(), "10");
    const Node& box = Slot().freeGamePanel->GetNode().Child("FreeGameBox");
    WaitUntil("the counters", [&box] { return box.ActiveSelf(); }, 6);
    for (const Orientation orientation : {Orientation::Horizontal, Orientation::Vertical}) {
        UserInterfaceInfo().GameOientation = orientation;
        Frame();
        const Rect place = title.WorldRect();
        for (const char* other : {"ReelsWindow", "GrandBox", "FreeGameBox", "Logo"}) {
            const Node* node = Scenes::FindNode(other, true);
            if (node && node->ActiveInHierarchy()) {
                EXPECT_FALSE(place.Overlaps(node->WorldRect())) << other << (orientation == Orientation::Vertical);
            }
        }
    }
    UserInterfaceInfo().GameOientation = Orientation::Horizontal;
    PlayUntil("the second free spin", [] { return Slot().freeGame.spins == 8; });
    EXPECT_EQ(spinsLeft(), "8");
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    EXPECT_TRUE(title.ActiveSelf()) << "with the settlement";
    EXPECT_EQ(spinsLeft(), "0");
    WaitUntil("the settlement closed", [] { return !Slot().banner->IsOpen(); }, 4);
    EXPECT_FALSE(title.ActiveSelf());
    PlayOut();
    ExpectCreditSettled();
}

// The big-win and the carousel marquees stand at (5, 240) in the game; the system's stays at the hall's place for it.
TEST_F(PrairieBisonRound, TheMarqueesStandOverTheReelsFrame) {
    Frame();
    EXPECT_EQ(MarqueeManager::Instance()->GetNode().position, Vec3(5, 240, 0));
    EXPECT_EQ(CarouselMarqueeManager::Instance()->GetNode().position, Vec3(5, 240, 0));
    EXPECT_EQ(SystemMarqueeManager::Instance()->GetNode().position, Vec3(10, 240, 0));
}

// Each round of the respin game writes its win at once, with no count-up.
TEST_F(PrairieBisonRound, ARespinGamesRoundsWriteTheirWinsAtOnce) {
    Deal("respin-buffalo-b");
    Stake();
    for (const bool respin : {false, true}) {
        SCOPED_TRACE(respin ? "its respin" : "the respin game's start");
        if (respin) {
            PlayUntil("the respin", [] { return MainUser().ArtWinCredit() == 0; });
        }
        PlayUntil("the win", [] { return MainUser().ArtWinCredit() > 0; });
        EXPECT_TRUE(Slot().MiniGame().respinTime);
        EXPECT_DOUBLE_EQ(MainUser().ArtWinCredit(), MainUser().GameWinCredit());
    }
    PlayOut();
    ExpectCreditSettled();
}

// The round that opens the respin game settles its win and starts its celebration at its title's event, 1 s in, as
// the rope frame lights; the celebration's time counts from the score's start, and the round ends once that time and
// the 2 s title are both over. In the free game with auto play the round ends with its title.
TEST_F(PrairieBisonRound, TheRespinGamesOpeningCelebratesFromItsTitlesEvent) {
    constexpr double kTitle = 2;
    constexpr double kEvent = 1;
    const auto scoring = [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); };
    const auto winloop = [] {
        return Slot().ropeFrame->ActiveSelf() && Slot().ropeFrame->Get<Animator>().StateName().ends_with("Winloop");
    };
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    {
        SCOPED_TRACE("base game");
        Deal("respin-buffalo-b");
        Stake();
        PlayUntil("the score", scoring);
        const double start = Time::Now();
        const float hold = GetAwardShowTime(GetAwardShowType(MainUser().GameWinCredit()));
        ASSERT_GT(hold, 0);
        WaitUntil("the title's event", winloop);
        EXPECT_NEAR(Time::Now() - start, kEvent, 0.05);
        EXPECT_DOUBLE_EQ(MainUser().ArtWinCredit(), MainUser().GameWinCredit());
        WaitUntil("the round's end", [&] { return !scoring(); }, kRoundTimeout);
        constexpr double kEndHold = 0.1;
        EXPECT_NEAR(Time::Now() - start, std::max<double>(kTitle, hold) + kEndHold, 0.1);
        PlayOut();
    }
    {
        SCOPED_TRACE("free game with auto play");
        Deal("respin-in-free-game");
        Stake();
        PlayUntil("the respin game's opening", [&] {
            return scoring() && Slot().freeGame.bonusTime && Slot().banner->IsOpen() && !Slot().MiniGame().respinTime;
        });
        ASSERT_GT(GetAwardShowTime(GetAwardShowType(MainUser().GameWinCredit())), 0);
        UserInterfaceInfo().AutoStart_LOOP();
        const double start = Time::Now();
        WaitUntil("the round's end", [&] { return !scoring(); }, kRoundTimeout);
        constexpr double kEndHoldInAuto = 1;
        EXPECT_NEAR(Time::Now() - start, kTitle + kEndHoldInAuto, 0.1);
        UserInterfaceInfo().AutoReset();
        PlayOut();
    }
    ExpectCreditSettled();
}

// A respin that is owed goes out with a tap even when the credit no longer covers the bet; a paid spin still needs it.
TEST_F(PrairieBisonRound, AnOwedRespinGoesOutWhateverTheCredit) {
    Deal("respin-buffalo-b");
    Stake();
    WaitUntil("the owed respin", [] { return Slot()._S->Is<Slot_State_Reset>() && Flags().準備完成; }, 600);
    ASSERT_TRUE(Slot().MiniGame().respinTime);
    MainUser().SetCurCredit(0);
    const int dealt = RoundsDealt();
    Tap("SpinButton");
    WaitUntil("the respin", [this, dealt] { return RoundsDealt() > dealt; });
    PlayUntil("the respin game's end", [this] { return Game().IsAtRest() && !Slot().MiniGame().respinTime; }, 600);
    MainUser().SetCurCredit(0);
    Wait(0.5);
    const int played = RoundsDealt();
    TryTap("SpinButton");
    Wait(0.5);
    EXPECT_EQ(RoundsDealt(), played) << "a paid spin needs its bet";
    MainUser().SetCurCredit(*ServerBalance());
    ExpectCreditSettled();
}

// A window of buffalos that fills no reel with one kind shows its jackpot for the celebration time of the round's win.
TEST_F(PrairieBisonRound, AWindowOfBuffalosShowsItsJackpotForItsWinsCelebrationTime) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    Deal("buffalo-jackpot");
    Stake();
    WaitUntil("the jackpot", [] { return Slot().banner->IsOpen(); }, kRoundTimeout);
    const double open = Time::Now();
    const float expected = GetAwardShowTime(GetAwardShowType(MainUser().GameWinCredit()));
    WaitUntil("its end", [] { return !Slot().banner->IsOpen(); }, expected + 1);
    EXPECT_NEAR(Time::Now() - open, expected, 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// A tap past the celebration's guard ends a plain round with its wins still lit, until the next spin.
TEST_F(PrairieBisonRound, ATapLeavesAPlainRoundsWinsLitUntilTheNextSpin) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    Deal("big-win");
    Stake();
    PlayUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; });
    Wait(1);  // past its guard
    ASSERT_TRUE(Slot().mBigWinArtController->IsOpen);
    ASSERT_FALSE(Slot().winShow->Lit().empty());
    Slot().mBetController->BetClick();
    Wait(0.2);
    EXPECT_FALSE(Slot().winShow->Lit().empty());
    PlayOut();
    EXPECT_FALSE(Slot().winShow->Lit().empty()) << "until the next spin";
    Deal("lose");
    Stake();
    WaitUntil("the next spin", [] { return !Slot().reels->AtRest(); });
    EXPECT_TRUE(Slot().winShow->Lit().empty());
    PlayOut();
    ExpectCreditSettled();
}

// In the free game a respin round has no celebration but holds for its win's celebration time before the next spin.
TEST_F(PrairieBisonRound, AFreeGamesRespinRoundHoldsForItsWinsCelebrationTime) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    Deal("respin-in-free-game");
    Stake();
    PlayUntil("a respin", [] {
        return Slot().freeGame.bonusTime && Slot().MiniGame().respinTime && Slot().MiniGame().respins == 0 &&
               !Slot().reels->AtRest();
    });
    WaitUntil("its reels at rest", [] { return Slot().reels->AtRest(); }, kRoundTimeout);
    const double rest = Time::Now();
    const float hold = GetAwardShowTime(GetAwardShowType(MainUser().GameWinCredit()));
    ASSERT_GT(hold, 0);
    WaitUntil("the next spin", [] { return !Slot().reels->AtRest(); }, kRoundTimeout);
    EXPECT_GE(Time::Now() - rest, 0.5 + hold) << "the reels' rest and the hold";
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    PlayOut();
    ExpectCreditSettled();
}

// A sweep of five reels shows its jackpot for 30 s, whatever is tapped, and then counts its win up from 0.
TEST_F(PrairieBisonRound, TheJackpotStandsItsTimeAndItsWinCountsUpAfterIt) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    Deal("five-full-reels");
    Stake();
    WaitUntil("the respin game's title", [] { return Slot().banner->IsOpen(); }, kRoundTimeout);
    WaitUntil("its end", [] { return !Slot().banner->IsOpen(); });
    WaitUntil("the jackpot", [] { return Slot().banner->IsOpen(); });
    const double open = Time::Now();
    EXPECT_EQ(MainUser().ArtWinCredit(), 0);
    Wait(1);
    Slot().mBetController->BetClick();
    Wait(1);
    EXPECT_TRUE(Slot().banner->IsOpen()) << "the tap was not taken";
    WaitUntil("its end", [] { return !Slot().banner->IsOpen(); }, 30);
    EXPECT_NEAR(Time::Now() - open, 30, 0.1);
    const double win = MainUser().GameWinCredit();
    std::set<double> shown;
    WaitUntil("the count-up", [&] {
        shown.insert(MainUser().ArtWinCredit());
        return MainUser().ArtWinCredit() >= win;
    });
    EXPECT_GT(std::ranges::count_if(shown, [win](double figure) { return figure > 0 && figure < win; }), 10);
    PlayOut();
    ExpectCreditSettled();
}

// A window of buffalos on the last free spin shows its jackpot once the free game has settled.
TEST_F(PrairieBisonRound, AJackpotOnTheLastFreeSpinFollowsTheSettlement) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    Deal("jackpot-on-last-free-spin");
    Stake();
    PlayUntil("the jackpot", [] { return Playing(PrairieBison_Song::PB_grandjpwin) && Slot().banner->IsOpen(); });
    EXPECT_FALSE(Slot().freeGame.bonusTime) << "the settlement has closed";
    EXPECT_GT(Round().Bonus, 0);
    PlayOut();
    ExpectCreditSettled();
}

// The buffalo that holds a reel, the free game's middle one or one of the respin game's, is drawn at 1.3 times its
// size.
TEST_F(PrairieBisonRound, AHeldReelsBuffaloIsDrawnLarger) {
    constexpr float kScale = 1.3f;
    Deal("respin-buffalo-b");
    Stake();
    PlayUntil("the respin game", [] { return Slot().MiniGame().respinTime; });
    for (const int reel : Slot().MiniGame().Num_WildReelPos) {
        EXPECT_FLOAT_EQ(Slot().reels->Front(reel * kRows).icon->GetNode().scale.x, kScale) << reel;
    }
    PlayOut();
    Deal("free-games");
    Stake();
    PlayUntil("the free game's middle reel", [] { return Slot().freeGame.bonusTime && Slot().x1Frame->ActiveSelf(); });
    EXPECT_FLOAT_EQ(Slot().reels->Front(kMiddleReel * kRows).icon->GetNode().scale.y, kScale);
    PlayOut();
    ExpectCreditSettled();
}

// Five reels of buffalos light no line: a herd runs by as they are shown, and another as their respin game opens.
TEST_F(PrairieBisonRound, FiveFullReelsLightNoLine) {
    Deal("five-full-reels");
    Stake();
    WaitUntil("the win show", [] { return Slot().winShow->bingoAnimPlay; }, kRoundTimeout);
    EXPECT_FALSE(Slot().outcome.wins.empty());
    EXPECT_TRUE(Slot().winShow->Lit().empty());
    EXPECT_EQ(Slot().pool->ChildCount(), 15) << "the herd of the award";
    PlayUntil("the respin game", [] { return Slot().MiniGame().respinTime; });
    EXPECT_EQ(Slot().pool->ChildCount(), 30) << "and the respin game's";
    PlayOut();
    ExpectCreditSettled();
}

// The eagle waits 14 to 35 s between flights, and flies one of its four ways each time.
TEST_F(PrairieBisonRound, TheEagleFliesOverNowAndThen) {
    const Animator& flight = Slot().eagleFlight->Get<Animator>();
    // The first wait began with the scene, before this clock was read: only its upper bound holds.
    double landed = Time::Now();
    for (int flights = 0; flights < 3; ++flights) {
        WaitUntil("a flight", [&flight] { return !flight.IsIn("Idle"); }, 40);
        if (flights > 0) EXPECT_GE(Time::Now() - landed, 14 - 0.1);
        EXPECT_LE(Time::Now() - landed, 35 + 0.1);
        const std::string way{flight.StateName()};
        EXPECT_TRUE(way == "0" || way == "1" || way == "2" || way == "3") << way;
        WaitUntil("its end", [&flight] { return flight.IsIn("Idle"); });
        landed = Time::Now();
    }
}

// The respin game's title sounds as its buffalos break into the reels, and the buffalo jackpot's title brings a
// song of its own, which gives way to the game's with the next spin.
TEST_F(PrairieBisonRound, TheRespinTitleSoundsItsBreakAndTheJackpotHasItsOwnSong) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    Deal("respin-buffalo-b");
    Stake();
    WaitUntil(
        "the break",
        [] { return std::ranges::any_of(Slot().breaks, [](const Ref<Node>& crack) { return crack->ActiveSelf(); }); },
        kRoundTimeout);
    EXPECT_TRUE(GameAudio().IsSoundPlaying(PrairieBison_Sound::PB_Respin_breakwall));
    WaitUntil("the rope frame", [] { return Slot().ropeFrame->ActiveSelf(); }, kRoundTimeout);
    EXPECT_TRUE(Slot().ropeFrame->Child("WildMark").ActiveSelf()) << "held reels of Buffalo_B carry the wild mark";
    PlayOut();

    Deal("buffalo-jackpot");
    Stake();
    WaitUntil(
        "the jackpot's title", [] { return GameAudio().IsSoundPlaying(PrairieBison_Sound::PB_grandjptitle); },
        kRoundTimeout);
    Wait(1.2);  // the game's song fades out first
    ASSERT_TRUE(Slot().banner->IsOpen());
    EXPECT_TRUE(Playing(PrairieBison_Song::PB_grandjpwin));
    EXPECT_FALSE(Playing(PrairieBison_Song::PB_NormalGameBGM));
    PlayOut();
    Deal("lose");
    Stake();
    PlayOut();
    EXPECT_TRUE(Playing(PrairieBison_Song::PB_NormalGameBGM));
    ExpectCreditSettled();
}

// The free game and the respin game start their songs as they open; checking the song in them starts none, not even
// their own when it has stopped.
TEST_F(PrairieBisonRound, TheSongCheckLeavesTheFeaturesSongsAlone) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    Deal("free-games");
    Stake();
    WaitUntil("the free game", [] { return Slot().freeGame.bonusTime; }, kRoundTimeout);
    Wait(1.2);  // the game's song fades out
    EXPECT_TRUE(Playing(PrairieBison_Song::PB_FreeGameBGM));
    EXPECT_FALSE(Playing(PrairieBison_Song::PB_NormalGameBGM));
    GameAudio().StopSong(PrairieBison_Song::PB_FreeGameBGM, false);
    EXPECT_FALSE(static_cast<SlotGame&>(Slot()).CheckBGM());
    EXPECT_FALSE(Playing(PrairieBison_Song::PB_FreeGameBGM));
    EXPECT_FALSE(Playing(PrairieBison_Song::PB_NormalGameBGM));
    PlayOut();
    EXPECT_TRUE(Playing(PrairieBison_Song::PB_NormalGameBGM)) << "back in the base game";

    Deal("respin-buffalo-b");
    Stake();
    WaitUntil("the respin game", [] { return Slot().MiniGame().respinTime; }, kRoundTimeout);
    WaitUntil("its song", [] { return Playing(PrairieBison_Song::PB_SmallGameBGM); }, kRoundTimeout);
    GameAudio().StopSong(PrairieBison_Song::PB_SmallGameBGM, false);
    EXPECT_FALSE(static_cast<SlotGame&>(Slot()).CheckBGM());
    EXPECT_FALSE(Playing(PrairieBison_Song::PB_SmallGameBGM));
    EXPECT_FALSE(Playing(PrairieBison_Song::PB_NormalGameBGM));
    PlayOut();
    ExpectCreditSettled();
}

// A bonus symbol's landing sound is not started again while it still rings from the reel before.
TEST_F(PrairieBisonRound, ABonusLandingDoesNotCutTheOneBefore) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    Deal("free-games");
    Stake();
    const auto landings = StartsUntilTheReelsRest(PrairieBison_Sound::PB_symbolstop_scatter);
    EXPECT_GT(landings.heard, 0);
    EXPECT_FALSE(landings.cut);
    PlayOut();
    ExpectCreditSettled();
}

// A round with lines through a buffalo and lines without one rings both win sounds.
TEST_F(PrairieBisonRound, BuffaloLinesAndPlainLinesRingTheirOwnSounds) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    Deal("buffalo-and-plain-lines");
    Stake();
    WaitUntil("the wins", [] { return GameAudio().IsSoundPlaying(PrairieBison_Sound::PB_symbol_wild); }, kRoundTimeout);
    EXPECT_TRUE(GameAudio().IsSoundPlaying(PrairieBison_Sound::PB_symbol_normal));
    PlayOut();
    ExpectCreditSettled();
}

// In the free game every line runs through the middle reel's buffalo, yet one that no Buffalo_B stands on still
// rings the normal win's sound.
TEST_F(PrairieBisonRound, AFreeSpinsLineWithoutABuffaloRingsTheNormalWin) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    Deal("plain-line-in-free-game");
    Stake();
    WaitUntil("the free game", [] { return Slot().freeGame.bonusTime; }, kRoundTimeout);
    const SoundPlays plays;
    WaitUntil(
        "the first free spin's wins", [&plays] { return plays.Of(PrairieBison_Sound::PB_symbol_wild) > 0; },
        kRoundTimeout);
    EXPECT_EQ(plays.Of(PrairieBison_Sound::PB_symbol_normal), 1);
    PlayOut();
    ExpectCreditSettled();
}

// A big win's fanfare silences the game's song, which comes back at the next spin.
TEST_F(PrairieBisonRound, ABigWinsFanfareSilencesTheSong) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    Deal("big-win");
    Stake();
    WaitUntil("the fanfare", [] { return GameAudio().IsSoundPlaying(PrairieBison_Sound::PB_megawin); }, kRoundTimeout);
    Wait(1.2);  // the song fades out
    EXPECT_FALSE(Playing(PrairieBison_Song::PB_NormalGameBGM));
    PlayOut();
    Deal("lose");
    Stake();
    PlayOut();
    EXPECT_FALSE(GameAudio().IsSoundPlaying(PrairieBison_Sound::PB_megawin));
    EXPECT_TRUE(Playing(PrairieBison_Song::PB_NormalGameBGM));
    ExpectCreditSettled();
}

// Bonus symbols on three reels light three cells, the first reel by reel, however many more they show.
TEST_F(PrairieBisonRound, TheBonusAwardLightsACellForEachOfItsReels) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    Deal("two-bonus-on-a-reel");
    Stake();
    WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kRoundTimeout);
    Wait(0.2);
    std::vector<int> lit;
    for (const int cell : {1, 2, 5, 9}) {
        ASSERT_EQ(Slot().reels->mResult.at(cell), Bonus);
        if (std::ranges::count(Slot().winShow->Lit(), cell) > 0) {
            lit.push_back(cell);
        }
    }
    EXPECT_EQ(lit, (std::vector<int>{1, 2, 5}));
    PlayOut();
    ExpectCreditSettled();
}

// In the test mode a big win's celebration plays without its loop, and the base game's song plays on under it.
TEST_F(PrairieBisonRound, InTheTestModeABigWinPlaysNoLoop) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    const SoundPlays plays;
    Slot().TsetStaticVar = true;
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; }, kRoundTimeout);
    Wait(1.5);  // longer than a song's fade
    EXPECT_TRUE(Playing(PrairieBison_Song::PB_NormalGameBGM));
    Slot().TsetStaticVar = false;
    PlayOut();
    EXPECT_EQ(plays.Of(PrairieBison_Sound::PB_megawin), 0);
}

// The frame around the held reels lights up as it takes them and flares while the respin game's awards are shown;
// the free game's frame flares with a winning free spin; both settle back to their glow as the next spin starts.
TEST_F(PrairieBisonRound, TheFramesFlareWhileAWinIsShownInThem) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    Deal("respin-buffalo-a");
    Stake();
    const Animator& rope = Slot().ropeFrame->Get<Animator>();
    WaitUntil("the rope frame", [] { return Slot().ropeFrame->ActiveSelf(); }, kRoundTimeout);
    EXPECT_TRUE(rope.IsIn("frame_x2RopeLight"));
    EXPECT_FALSE(Slot().ropeFrame->Child("WildMark").ActiveSelf()) << "held reels of Buffalo_A carry no wild mark";
    WaitUntil("the title's end", [&rope] { return rope.IsIn("frame_x2Winloop"); }, kRoundTimeout);
    PlayUntil("the respin", [&rope] { return rope.IsIn("frame_x2loop"); }, kRoundTimeout);
    PlayUntil("its award show", [&rope] { return rope.IsIn("frame_x2Winloop"); }, kRoundTimeout);
    PlayOut();

    Deal("free-games");
    Stake();
    const Animator& x1 = Slot().x1Frame->Get<Animator>();
    WaitUntil("the smash", [] { return Slot().x1Frame->ActiveSelf(); }, kRoundTimeout);
    EXPECT_TRUE(x1.IsIn("frame_x1RopeLight"));
    PlayUntil("a winning free spin", [&x1] { return x1.IsIn("frame_x1Winloop"); }, kRoundTimeout);
    EXPECT_GT(Slot().outcome.Total(), 0);
    PlayUntil("the next free spin", [&x1] { return x1.IsIn("frame_x1loop"); }, kRoundTimeout);
    PlayOut();
    ExpectCreditSettled();
}

// When a respin game inside the free game ends, the free game's buffalo lands back on the middle reel and its frame
// closes round it again, then glows as before.
TEST_F(PrairieBisonRound, TheFreeGamesFrameComesBackRoundItsReelWhenARespinGameInItEnds) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    Deal("respin-in-free-game");
    Stake();
    PlayUntil("the respin game", [] { return Slot().MiniGame().respinTime; });
    EXPECT_FALSE(Slot().x1Frame->ActiveSelf()) << "the rope frame holds the middle reel with the others";
    PlayUntil("its end", [] { return !Slot().MiniGame().respinTime; });
    ASSERT_TRUE(Slot().freeGame.bonusTime);
    const Animator& x1 = Slot().x1Frame->Get<Animator>();
    EXPECT_TRUE(Slot().x1Frame->ActiveSelf());
    EXPECT_TRUE(x1.IsIn("frame_x1miniSwitch"));
    WaitUntil("its glow", [&x1] { return !x1.IsIn("frame_x1miniSwitch"); });
    EXPECT_TRUE(x1.IsIn("frame_x1loop") || x1.IsIn("frame_x1Winloop"));
    PlayOut();
    ExpectCreditSettled();
}

// Full reels beside the held middle reel on the last free spin: the free game settles on that spin, and the respin
// game that the run opens is owed after it, played with the next tap at no cost. A seat taken up before that respin
// shows the settlement at once, from the server's totals, and holds the reels for the respin.
TEST_F(PrairieBisonRound, ARespinOwedAfterTheLastFreeSpinFollowsItsSettlement) {
    const auto& records = Server().account().history[GameKind::PrairieBison];
    const auto settling = [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); };
    const std::vector<int> run{0, 1, kMiddleReel};
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    for (const bool seatTakenUp : {false, true}) {
        SCOPED_TRACE(seatTakenUp ? "the seat taken up again" : "played on");
        Deal("respin-after-last-free-spin");
        Stake();
        PlayUntil("the settlement", settling);
        EXPECT_FALSE(Slot().MiniGame().respinTime) << "the free game ends first";
        const std::string total = TextOf("BannerHeadline");
        EXPECT_EQ(total, ScoreText(Slot().freeGame.bonusWin));
        if (seatTakenUp) {
            KillClient();
            SignIn();
            TakeSeat("PrairieBison");
            WaitUntil("the settlement", [] { return Slot().banner->IsOpen(); }, 30);
            EXPECT_TRUE(Slot().OpeningPlays()) << "at once, over the opening";
            EXPECT_EQ(TextOf("BannerHeadline"), total);
            EXPECT_FALSE(Slot().freeGame.bonusTime);
            EXPECT_TRUE(Slot().MiniGame().respinTime);
            EXPECT_EQ(Slot().MiniGame().Num_WildReelPos, run);
            WaitUntil("its end", [] { return !Slot().banner->IsOpen(); }, 30);
        } else {
            PlayOut();
            EXPECT_FALSE(Slot().freeGame.bonusTime);
        }
        const std::size_t before = records.size();
        Tap("SpinButton");
        if (!seatTakenUp) {
            PlayUntil("the respin game's title",
                      [] { return Slot().MiniGame().respinTime && Slot().banner->IsOpen(); });
            EXPECT_EQ(Slot().MiniGame().Num_WildReelPos, run);
        }
        PlayOut();
        ASSERT_EQ(records.size(), before + 1);
        EXPECT_EQ(records.back().TotalBet, 0) << "the respin is owed";
        EXPECT_FALSE(Slot().MiniGame().respinTime);
        ExpectCreditSettled();
    }
}

// Bonus symbols on three reels hold the round 3 s longer before it ends.
TEST_F(PrairieBisonRound, ThreeBonusReelsHoldTheRoundThreeSecondsLonger) {
    const auto scoreTime = [this](const std::string& scenario) {
        Deal(scenario);
        Stake();
        WaitForState<Slot_State_ScoreAnimation>();
        const double start = Time::Now();
        WaitUntil("the round's end", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kRoundTimeout);
        const double seconds = Time::Now() - start;
        PlayOut();
        return seconds;
    };
    const double plain = scoreTime("lose");
    EXPECT_NEAR(scoreTime("free-games") - plain, 3, 0.35);
}

// The 3 s of three bonus reels are the celebration's: on the last free spin, the show of the free game's total stands
// them too.
TEST_F(PrairieBisonRound, ThreeBonusReelsHoldTheCelebrationThreeSecondsLonger) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    Deal("bonus-on-last-free-spin");
    Stake();
    PlayUntil(
        "the last free spin", [] { return Slot().freeGame.bonusTime && Round().FreeGameRound == 10; },
        kRoundTimeout * 12);
    PlayUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; }, kRoundTimeout);
    ASSERT_EQ(Slot().outcome.scatters.Reels(), kBonusReelsToStart);
    const double from = Time::Now();
    const float seconds = GetAwardShowTime(static_cast<int>(Slot().mBigWinArtController->_WinKind) + 1);
    Wait(seconds + 1);
    EXPECT_TRUE(Slot().winShow->AwardEnd) << "the celebration's timer stands the 3 s";
    PlayUntil("its end", [] { return !Slot().mBigWinArtController->IsOpen; }, 8);
    EXPECT_NEAR(Time::Now() - from, seconds + 3, 0.15);
    PlayOut();
    ExpectCreditSettled();
}

// A big win's show closes as its time runs out, its wins still lit until the next spin.
TEST_F(PrairieBisonRound, ABigWinsShowClosesAsItsTimeIsUp) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    Deal("big-win");
    Stake();
    PlayUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; }, kRoundTimeout);
    const double from = Time::Now();
    const float seconds = GetAwardShowTime(GetAwardShowType());
    ASSERT_GT(seconds, 1);
    PlayUntil("its end", [] { return !Slot().mBigWinArtController->IsOpen; }, seconds + 5);
    EXPECT_NEAR(Time::Now() - from, seconds, 0.15);
    PlayOut();
    EXPECT_FALSE(Slot().winShow->Lit().empty());
    ExpectCreditSettled();
}

// Beside the reels the title fills its column, nearly as tall as a reel's row, and stands clear of the grand jackpot
// under it.
TEST_F(PrairieBisonRound, TheTitleBesideTheReelsIsLargeAndClearOfTheGrandJackpot) {
    constexpr float kRowHeight = 120;
    const Rect title = Scenes::FindNode("Logo", true)->WorldRect();
    EXPECT_GE(title.max.y - title.min.y, 0.8f * kRowHeight);
    EXPECT_FALSE(title.Overlaps(Scenes::FindNode("GrandBox", true)->WorldRect()));
}

// Upright the title is down, in the base game and after a free game alike; turned flat it is up again.
TEST_F(PrairieBisonRound, UprightTheTitleStaysDown) {
    const Node& title = *Scenes::FindNode("Logo", true);
    UserInterfaceInfo().GameOientation = Orientation::Vertical;
    Frame();
    EXPECT_FALSE(title.ActiveSelf());
    Deal("free-games");
    Play();
    EXPECT_FALSE(title.ActiveSelf()) << "after the free game";
    UserInterfaceInfo().GameOientation = Orientation::Horizontal;
    Frame();
    EXPECT_TRUE(title.ActiveSelf());
}

// Behind a big buffalo over two reels or more the reels stay bright; other line wins fade the reels behind them.
TEST_F(PrairieBisonRound, ABigBuffaloLeavesTheReelsBright) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    Deal("respin-buffalo-b");
    Stake();
    PlayUntil("a line win beside the held reels", [] { return !Slot().winShow->Lit().empty(); });
    ASSERT_TRUE(Slot().Buffalos().StartsRespins());
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        EXPECT_EQ(Slot().reels->Front(cell).icon->GetNode().color, kWhite) << "cell " << cell;
    }
    PlayOut();
    ExpectCreditSettled();
}

// The symbols' and the respin title's animations ring their sounds: a Buffalo_B's landing the wild's, the bonus symbols
// that start a free game theirs, and the respin title its words and its buffalos' calls.
TEST_F(PrairieBisonRound, TheSymbolsAndTheRespinTitleRingTheirAnimationsSounds) {
    using enum PrairieBison_Sound;
    const struct {
        const char* scenario;
        std::set<PrairieBison_Sound> heard;
    } kCases[] = {
        {"anticipation", {PB_symbolstop_wild}},
        {"free-games", {PB_symbol_scatter}},
        {"respin-buffalo-b", {PB_Respin_textWild}},
    };
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.scenario);
        const SoundPlays plays;
        Deal(each.scenario);
        Stake();
        PlayOut();
        for (const PrairieBison_Sound sound : each.heard) {
            EXPECT_GT(plays.Of(sound), 0) << AudioTag(sound).name;
        }
        const bool title = each.heard.contains(PB_Respin_textWild);
        EXPECT_EQ(plays.Of(PB_Respin_textWild) > 0, title);
        EXPECT_EQ(plays.Of(PB_Respin_buffalo02) + plays.Of(PB_Respin_buffalo03) > 0, title) << "the buffalos' calls";
        ExpectCreditSettled();
    }
}

// A held reel rings the reel-roll sound, but not in the test mode.
TEST_F(PrairieBisonRound, TheAnticipationIsSilentInTheTestMode) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    for (const bool testMode : {false, true}) {
        SCOPED_TRACE(testMode);
        Slot().TsetStaticVar = testMode;
        const SoundPlays plays;
        Deal("anticipation");
        Stake();
        WaitForState<Slot_State_ScoreAnimation>();
        EXPECT_EQ(plays.Of(PrairieBison_Sound::PB_reelroll) > 0, !testMode);
        PlayOut();
        Slot().TsetStaticVar = false;
        if (!testMode) {
            ExpectCreditSettled();  // the test mode keeps a credit of its own
        }
    }
}

// A free game taken up with spins left rings its title again, and plays on under its own song.
TEST_F(PrairieBisonRound, AFreeGameTakenUpRingsItsTitleAndShowsItWithItsSpinsLeft) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    Deal("free-games");
    Stake();
    PlayUntil("a free spin", [] { return IsFreeSpin() && Round().FreeGameRound > 0; });
    KillClient();
    const SoundPlays plays;
    SignIn();
    TakeSeat("PrairieBison");
    WaitUntil("the free game", [] { return Slot().freeGame.bonusTime; }, 30);
    EXPECT_EQ(plays.Of(PrairieBison_Sound::PB_FreeGame_title), 1);
    EXPECT_TRUE(Playing(PrairieBison_Song::PB_FreeGameBGM)) << "the free game's song, until the opening's";
    EXPECT_FALSE(Slot().x1Frame->ActiveSelf()) << "the buffalo holds the middle reel without the title's frame";
    EXPECT_TRUE(Slot().freeTitle->ActiveSelf()) << "the title, with the spins left";
    EXPECT_EQ(Slot().freeTitleSpins->GetText(), std::to_string(Round().FreeGameRoundTotal - Round().FreeGameRound));
    // Its counters come up as its message closes, 5 s after the seat was taken up.
    const Node& box = Slot().freeGamePanel->GetNode().Child("FreeGameBox");
    const double seen = Time::Now();
    EXPECT_FALSE(box.ActiveSelf());
    WaitUntil("the counters", [&box] { return box.ActiveSelf(); }, 6);
    EXPECT_LT(Time::Now() - seen, 5.1);
    // The opening's end brings the game's song, the free game's taken up or not.
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    Wait(1.5);
    EXPECT_TRUE(Playing(PrairieBison_Song::PB_NormalGameBGM));
    EXPECT_FALSE(Playing(PrairieBison_Song::PB_FreeGameBGM));
    PlayOut();
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    ExpectCreditSettled();
}

// Without a stored result the reels open on any symbol but the bonus.
TEST_F(PrairieBisonRound, TheReelsOpenWithoutABonus) {
    for (int entry = 0; entry < 6; ++entry) {
        SCOPED_TRACE(entry);
        ASSERT_EQ(std::ssize(Slot().reels->mResult), kGrid.CellCount());
        EXPECT_EQ(std::ranges::count(Slot().reels->mResult, Bonus), 0);
        Leave();
        Round().SlotInfo.clear();
        Enter("PrairieBison");
    }
}

// A Buffalo_B stands larger than the other symbols, a bonus symbol twice as large: running past, and in its cell.
TEST_F(PrairieBisonRound, BuffaloBAndBonusStandLargerThanTheOtherSymbols) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    const auto scaleOf = [](int symbol) { return symbol == Buffalo_B ? 1.3f : symbol == Bonus ? 2.f : 1.f; };
    for (const auto& [scenario, symbol] : {std::pair{"anticipation", Buffalo_B}, std::pair{"free-games", Bonus}}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        std::set<int> passed;
        WaitUntil("the reels at rest", [&] {
            for (int index = 0; index < kAllReels; ++index) {
                const Reel& reel = Slot().reels->ReelAt(index);
                for (int passer = 0; passer < reel.PasserCount(); ++passer) {
                    const Image& picture = reel.PasserAt(passer);
                    if (!reel.IsSpinning() || !picture.GetNode().ActiveInHierarchy() || !picture.sprite) continue;
                    for (int each = Ten; each <= Buffalo_Wild; ++each) {
                        if (picture.sprite == BlurredSymbolSprite(each) || picture.sprite == SymbolSprite(each)) {
                            passed.insert(each);
                            EXPECT_FLOAT_EQ(picture.GetNode().scale.x, scaleOf(each)) << each;
                        }
                    }
                }
            }
            return Slot()._S->Is<Slot_State_ScoreAnimation>();
        });
        EXPECT_TRUE(passed.contains(Buffalo_B)) << "a Buffalo_B runs past";
        int large = 0;
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            const CellView& view = Slot().reels->Cell(cell);
            EXPECT_FLOAT_EQ(view.icon->GetNode().scale.x, scaleOf(view.Symbol())) << cell;
            large += view.Symbol() == symbol ? 1 : 0;
        }
        EXPECT_GE(large, 3);
        PlayOut();
        ExpectCreditSettled();
    }
}

// Every Buffalo_B that lands stamps on its cell.
TEST_F(PrairieBisonRound, ALandingBuffaloBStamps) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    const std::set<int>& stamped = WatchLandings(Buffalo_B);
    Deal("anticipation");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    const std::set<int> buffalos = CellsHolding(Buffalo_B);
    ASSERT_GE(buffalos.size(), 4u);
    EXPECT_EQ(stamped, buffalos);
    PlayOut();
    ExpectCreditSettled();
}

// A respin game that grows sends another herd of fifteen running by, and spreads out the one already there.
TEST_F(PrairieBisonRound, AGrowingRespinGameSendsAnotherHerd) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    Deal("growing-respins");
    Stake();
    PlayUntil("the respin game", [] { return Slot().MiniGame().respinTime; });
    const int first = Slot().pool->ChildCount();
    EXPECT_EQ(first, 15);
    const Animator& backdrop = Slot().backGround->Get<Animator>();
    EXPECT_TRUE(backdrop.IsIn("BG_RespinGameAnim"));
    PlayUntil("it grows", [] { return Slot().MiniGame().count_WildReel == 3; });
    EXPECT_EQ(Slot().pool->ChildCount(), first + 15);
    // All on one ground line; the distant ones run their own way behind the others.
    bool behind = true;
    for (int i = 0; i < Slot().pool->ChildCount(); ++i) {
        const Node& figure = Slot().pool->Child(i);
        const bool distant = figure.scale.x < 0.5f;
        EXPECT_EQ(figure.position.y, -80);
        EXPECT_TRUE(figure.Get<Animator>().IsIn(distant ? "buffalo_Distant" : "buffalo_Normal"));
        EXPECT_TRUE(behind || !distant) << "a distant buffalo in front of a nearer one";
        behind = behind && distant;
    }
    PlayOut();
    EXPECT_EQ(Slot().pool->ChildCount(), 0) << "gone with the respin game";
    EXPECT_TRUE(backdrop.IsIn("Idle"));
    ExpectCreditSettled();
}

// The sibling indices from the root down to a node: a node whose path sorts after another's is drawn over it.
std::vector<int> TreePath(const Node& node) {
    std::vector<int> path;
    for (const Node* at = &node; at->Parent() != nullptr; at = at->Parent()) {
        path.insert(path.begin(), at->SiblingIndex());
    }
    return path;
}

// The free game's herd runs over its scenery, and the eagle flies over it, as they do over the base game's.
TEST_F(PrairieBisonRound, TheFreeGamesHerdAndTheEagleRunOverItsScenery) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    Deal("free-games");
    Stake();
    const Node* scenery = Scenes::FindNode("FreeBackdrop", true);
    ASSERT_NE(scenery, nullptr);
    PlayUntil("the free game's herd", [scenery] {
        return Slot().pool->ChildCount() == 15 && scenery->ActiveInHierarchy() && scenery->alpha == 1;
    });
    EXPECT_GT(TreePath(*Slot().pool), TreePath(*scenery));
    EXPECT_GT(TreePath(*Slot().eagleFlight), TreePath(*scenery));
    PlayOut();
    ExpectCreditSettled();
}

// The grand jackpot holds the round's figure while the round runs, and shimmers again every half second once it is
// over; below its bet limit it reads 0.
TEST_F(PrairieBisonRound, TheGrandJackpotShimmersBetweenRounds) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    const auto figures = [this](double seconds) {
        std::set<double> seen;
        const double end = Time::Now() + seconds;
        WaitUntil("the time", [&] {
            seen.insert(Slot().JpScore());
            return Time::Now() >= end;
        });
        return seen;
    };
    Round().JPGameInfo = {0, 100, 2, 1};
    Deal("lose");
    Stake();
    WaitForState<Slot_State_RollRun>();
    Wait(0.6);  // it is written every half second
    EXPECT_EQ(figures(1.2).size(), 1u) << "the round's";
    PlayOut();
    EXPECT_GE(figures(1.6).size(), 3u);
    Round().JPGameInfo = {1'000'000, 100, 2, 1};
    Wait(0.6);
    EXPECT_EQ(figures(0.6), std::set<double>{0});
}

// A respin game leaves the reels it held as reels of its buffalo, Buffalo_A or Buffalo_B; in a free game the middle
// reel keeps the free game's buffalo throughout.
TEST_F(PrairieBisonRound, ARespinGameLeavesItsReelsAsReelsOfItsBuffalo) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    for (const char* scenario : {"respin-buffalo-a", "respin-buffalo-b", "respin-in-free-game"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the respin game", [] { return Slot().MiniGame().respinTime; });
        const std::vector<int> held = Slot().MiniGame().Num_WildReelPos;
        const int art = Slot().MiniGame().type_WildSlot == Buffalo_A ? Buffalo_A : Buffalo_B;
        const bool inFreeGame = Slot().freeGame.bonusTime;
        if (inFreeGame) {
            ASSERT_TRUE(std::ranges::count(held, kMiddleReel) > 0);
            EXPECT_EQ(Slot().reels->Front(kMiddleReel * kRows).Symbol(), Buffalo_B);
        }
        PlayUntil("its end", [] { return !Slot().MiniGame().respinTime; });
        for (const int reel : held) {
            for (const int cell : Slot().reels->CellsOf(reel)) {
                EXPECT_EQ(Slot().reels->Front(cell).Symbol(), inFreeGame && reel == kMiddleReel ? Buffalo_B : art)
                    << cell;
            }
        }
        PlayOut();
    }
    ExpectCreditSettled();
}

// The reels stand at their own places, a little apart from an even spread; the rope frame stands round the reels it
// holds at the place given for their count and first reel.
TEST_F(PrairieBisonRound, TheReelsAndTheRopeFrameStandAtTheirPlaces) {
    const std::array<float, kAllReels> reelX{-373.6f, -182, 10.4f, 204, 396.6f};
    for (int reel = 0; reel < kAllReels; ++reel) {
        EXPECT_EQ(Slot().reels->ReelAt(reel).GetNode().position, Vec3(reelX.at(reel), -4, 0)) << reel;
        EXPECT_EQ(Slot().reels->ReelAt(reel).GetNode().scale, Vec3(1, 1, 1)) << reel;
    }
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    const struct {
        const char* scenario;
        int reels;
        float x;
    } cases[] = {{"respin-buffalo-a", 2, -285}, {"respin-buffalo-b", 2, -90}, {"growing-respins", 3, -185}};
    for (const auto& [scenario, reels, x] : cases) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the frame",
                  [reels] { return Slot().MiniGame().count_WildReel == reels && Slot().ropeFrame->ActiveSelf(); });
        EXPECT_EQ(Slot().ropeFrame->position, Vec3(x, -7, 0));
        PlayOut();
    }
    ExpectCreditSettled();
}

// A respin without a full buffalo reel stops its reels one after another, 0.15 s apart, the first 0.15 s after the
// start; in quick mode all stop 0.01 s after it.
TEST_F(PrairieBisonRound, ARespinWithoutAFullReelStopsItsReelsQuickly) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    for (const auto& [quick, seconds] : {std::pair{false, 0.75}, std::pair{true, 0.01}}) {
        SCOPED_TRACE(quick);
        UserInterfaceInfo().IsQuick = quick;
        Deal("bare-respin");
        Stake();
        PlayUntil("the respin game", [] { return Slot().MiniGame().respinTime; });
        PlayUntil("the respin", [] { return !Slot().reels->AtRest(); });
        const double start = Time::Now();
        WaitUntil("the last reel told to stop", [] { return Slot().reels->getResult; });
        EXPECT_NEAR(Time::Now() - start, seconds, 0.03);
        EXPECT_TRUE(Slot().Buffalos().wildAll.empty());
        UserInterfaceInfo().IsQuick = false;
        PlayOut();
    }
    ExpectCreditSettled();
}

// In a free spin the still middle reel takes its 0.3 s turn: reel 3 is told to stop two turns after reel 1, and 2 s
// later again when its frame holds it.
TEST_F(PrairieBisonRound, TheFreeGamesStillMiddleReelTakesItsTurn) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    Deal("free-games");
    Stake();
    PlayUntil("a free spin", [] { return IsFreeSpin() && !Slot().reels->AtRest(); });
    Object probe;
    std::map<int, double> told;
    std::set<int> held;
    Slot().reels->onToldToStop.Subscribe(probe, [&told](int reel) { told.emplace(reel, Time::Now()); });
    Slot().reels->onHoldBegins.Subscribe(probe, [&held](int reel) { held.insert(reel); });
    WaitUntil("the reels to rest", [] { return Slot().reels->AtRest(); }, 30);
    ASSERT_TRUE(told.contains(1) && told.contains(3));
    EXPECT_FALSE(told.contains(kMiddleReel));
    EXPECT_NEAR(told[3] - told[1], 0.6 + (held.contains(3) ? 2 : 0), 0.05);
    PlayOut();
    ExpectCreditSettled();
}

// Only bonus symbols on exactly three reels open the free game: on four or five reels, or inside a free game, the
// client opens none and rings no title, whatever free spins the round's figures give.
TEST_F(PrairieBisonRound, OnlyThreeBonusReelsOutsideAFreeGameOpenOne) {
    WaitUntil("the opening's end", [] { return !Slot().OpeningPlays(); });
    const struct {
        const char* name;
        std::string scenario;
        std::vector<int> bonusReels;
    } cases[] = {
        {"four reels", "lose", {0, 1, 2, 3}},
        {"five reels", "lose", {0, 1, 2, 3, 4}},
        {"three reels in a free game", "free-games", {0, 1, 3}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Deal(each.scenario);
        Stake();
        const bool inFreeGame = each.scenario == "free-games";
        if (inFreeGame) {
            WaitUntil("the free game", [] { return Slot().freeGame.bonusTime && IsFreeSpin(); }, 30);
        }
        WaitForState<Slot_State_ScoreAnimation>();
        // The round as a server that gave ten more free spins for it would write it.
        Board board(kGrid.CellCount(), Ten);
        for (const int reel : each.bonusReels) {
            board[reel * kRows] = Bonus;
        }
        Slot().outcome.scatters = CountScatters(board, kGrid, Bonus);
        const bool action = std::exchange(Round().FreeGameAction, true);
        Round().FreeGameRoundTotal += kFreeGames;
        const int total = Slot().freeGame.total;
        const SoundPlays plays;
        WaitForState<Slot_State_Reset>();
        Wait(1);
        EXPECT_EQ(Slot().freeGame.bonusTime, inFreeGame);
        EXPECT_EQ(Slot().freeGame.total, total);
        EXPECT_EQ(plays.Of(PrairieBison_Sound::PB_FreeGame_title), 0);
        if (!inFreeGame) {
            Round().FreeGameAction = action;
            Round().FreeGameRoundTotal -= kFreeGames;
        }
        PlayOut();
    }
}

}  // namespace
}  // namespace gh::prairie_bison
