// What both editions show and play around the lines: the lines' wins join the shown win as they light, a bat hangs
// over every reel through the free game, the last free spin stops the free game's song and opens the exit as its
// settlement opens, more lions in a free spin don't hold the next one back, a tap cuts the lions' coming out short,
// each purple Fa sounds its split and is cut along its shape before its halves fly, the split playing on after a
// quick stop, a skipped celebration leaves the lines lit, an all-over last free spin has no big-win show, the all-over
// label counts up a step a frame, an all-over board of lions shows its award alone, the backdrop follows the clock as
// a spin starts, and the purple Fa runs past on the reels. RichesSage2's winning symbol's sound is not started again
// while it plays. RichesSage5's lions bring up the suspense from the second lion's reel on, and their dance runs out
// over stilled cells unless a tap ends it.
#include <array>
#include <set>

#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "games/slots/riches_sage/SageRound.h"
#include "lobby/MainPlaneManager.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "slot/kit/CellView.h"
#include "slot/kit/SlotGame.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh {
namespace {

struct Edition {
    const char* game;
    GameKind kind;
    bool normalSongAtSettlementsClose;
};

void PrintTo(const Edition& edition, std::ostream* out) {
    *out << edition.game;
}

class SageShows : public ClientTest, public testing::WithParamInterface<Edition> {
protected:
    void SetUp() override {
        if (!Server().Describe(GetParam().kind)) GTEST_SKIP() << GetParam().game << " is not built";
        SignIn();
        Enter(GetParam().game);
    }
    static SlotGame& Game() { return *Scenes::Find<SlotGame>(); }
    // Playing, and not on its way out.
    static bool Sounding(std::string_view song) {
        return std::ranges::any_of(GameAudio().Player().SoundingNow(AudioInfo::AudioType::music),
                                   [song](const auto& playing) { return playing.name == song && !playing.fadingOut; });
    }
};

TEST_P(SageShows, TheLinesWinsJoinTheShownWinAsTheyLight) {
    Deal("win");
    Stake();
    WaitUntil("the lines", [] { return !Game().winShow->Lit().empty(); });
    double lines = 0;
    for (const Win& win : Game().outcome.wins) lines += win.amount;
    ASSERT_GT(lines, 0);
    EXPECT_GE(MainUser().ArtWinCredit(), lines - 1e-9);
    PlayOut();
    ExpectCreditSettled();
}

// The number's mark of each winning path lights with its lines, and of no other; the next spin puts them out.
TEST_P(SageShows, TheWinningPathsMarksLightWithTheirLines) {
    const auto lit = [] {
        std::set<int> paths;
        const Node& marks = *Scenes::FindNode("LineMarks");
        for (int path = 0; path < std::ssize(marks.ChildList()); ++path) {
            if (marks.Child(path).Child("Lit").ActiveSelf()) paths.insert(path + 1);
        }
        return paths;
    };
    Deal("win");
    Stake();
    WaitUntil("the lines", [] { return !Game().winShow->Lit().empty(); });
    std::set<int> winning;
    for (const Win& win : Game().outcome.wins) winning.insert(riches_sage::PathOf(win.line));
    ASSERT_FALSE(winning.empty());
    EXPECT_EQ(lit(), winning);
    PlayOut();
    Deal("lose");
    Stake();
    Wait(0.2);
    EXPECT_TRUE(lit().empty());
    PlayOut();
}

// A bat hangs over every reel through the free game; those of the spin's bat reels flap while it rolls.
TEST_P(SageShows, ABatHangsOverEveryReelThroughTheFreeGame) {
    const auto bat = [](int reel) { return Scenes::FindNode(fmt::format("Bat{}", reel), true); };
    Deal("free-games");
    Stake();
    int flapped = 0;
    for (int spin = 1; spin <= 3; ++spin) {
        SCOPED_TRACE(spin);
        PlayUntil("a free spin", [spin] { return Round().FreeGameRound >= spin && !Game().reels->AtRest(); });
        const std::vector<int>& bats = riches_sage::Broadcast().BatChangePosition;
        ASSERT_EQ(std::ssize(bats), 5);
        for (int reel = 0; reel < 5; ++reel) {
            SCOPED_TRACE(reel);
            EXPECT_TRUE(bat(reel)->ActiveSelf());
            EXPECT_EQ(bat(reel)->Get<Animator>().IsIn("Flap"), bats[reel] == 1);
            flapped += bats[reel] == 1 ? 1 : 0;
        }
        PlayUntil("the spin's show", [] { return Game().reels->AtRest(); });
    }
    EXPECT_GT(flapped, 0);
    PlayOut();
    for (int reel = 0; reel < 5; ++reel) EXPECT_FALSE(bat(reel)->ActiveSelf()) << reel;
    ExpectCreditSettled();
}

TEST_P(SageShows, TheLastFreeSpinStopsTheFreeSongAsItsSettlementOpens) {
    Deal("free-games");
    Stake();
    PlayUntil("the settlement", [] { return GameAudio().IsSoundPlaying("FreeGame_End"); });
    EXPECT_FALSE(Sounding("FreeGame"));
    EXPECT_TRUE(Game().banner->IsOpen());
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_FALSE(MainPlaneManager::Instance()->ExitButton.IsLock) << "the player may leave from the settlement";
    SoundPlays plays;
    PlayUntil("the settlement's close", [] { return !Game().banner->IsOpen(); });
    EXPECT_EQ(plays.Of("NormalGame"), 0) << "not before the settlement has faded out";
    // RichesSage5's base song comes once it has, and takes over from the total's celebration.
    Wait(0.2);
    EXPECT_EQ(plays.Of("NormalGame"), 0);
    Wait(0.4);
    EXPECT_EQ(plays.Of("NormalGame"), GetParam().normalSongAtSettlementsClose ? 1 : 0);
    if (GetParam().normalSongAtSettlementsClose && Game().mBigWinArtController->IsOpen) {
        Wait(1.5);
        EXPECT_TRUE(Sounding("NormalGame")) << "over the celebration";
        EXPECT_FALSE(Sounding("Back_YouWin"));
    }
    PlayOut();
    Wait(1);
    EXPECT_TRUE(Sounding("NormalGame")) << "at the idle after it";
    ExpectCreditSettled();
}

// The round's last hold runs on the score's clock as the award left it: the round ends as the free game's total has
// been celebrated its time, not a hold later.
TEST_P(SageShows, TheRoundEndsAsTheTotalsCelebrationIsOver) {
    Deal("free-games");
    Stake();
    PlayUntil("the settlement's close", [] { return IsLastFreeSpin() && !Game().freeGame.bonusTime; });
    const float seconds = GetAwardShowTime(GetAwardShowType(Game().freeGame.bonusWin));
    ASSERT_GT(seconds, 0) << "a total that is celebrated";
    WaitUntil("the celebration", [] { return Game().mBigWinArtController->IsOpen; }, 1);
    const double started = Time::Now();
    WaitUntil("the round's end", [] { return Game()._S->Is<Slot_State_Reset>(); }, seconds + 2);
    EXPECT_GE(Time::Now() - started, seconds - 0.05);
    EXPECT_LT(Time::Now() - started, seconds + 0.06);
    PlayOut();
    ExpectCreditSettled();
}

// An award that held past its guard leaves the spin button live while the three lions' dance runs out: a base spin's
// that wins with its lions, and a free spin's second of award when three lions add spins.
TEST_P(SageShows, TheSpinButtonStaysLiveAfterAnAwardPastItsGuard) {
    const auto threeLions = [] {
        return std::ranges::count_if(Round().SlotInfo_Frist, [](const auto& cell) { return cell.second == 11; }) >= 3;
    };
    struct Case {
        const char* deal;
        bool freeSpin;
    };
    for (const Case& test : {Case{"lion-under-golden", false}, Case{"retrigger", true}}) {
        Deal(test.deal);
        Stake();
        PlayUntil("the score of a spin with three lions", [&] {
            return Game()._S->Is<Slot_State_ScoreAnimation>() && threeLions() &&
                   Game().freeGame.bonusTime == test.freeSpin;
        });
        bool liveAtTheEnd = false;
        WaitUntil(
            "the round's end",
            [&] {
                if (Game()._S->Is<Slot_State_ScoreAnimation>()) liveAtTheEnd = Flags().準備完成;
                return Game()._S->Is<Slot_State_Reset>();
            },
            20);
        EXPECT_TRUE(liveAtTheEnd) << test.deal;
        PlayOut();
        ExpectCreditSettled();
    }
}

// A board of lions and Fa is all over: every cell dances with the award, and the lions are neither framed nor heard.
TEST_P(SageShows, AnAllOverBoardOfLionsShowsTheAwardAlone) {
    Deal("all-over-lions");
    Stake();
    SoundPlays plays;
    PlayUntil("the all-over award", [] { return Scenes::FindNode("OverAll", true)->ActiveSelf(); });
    Wait(0.2);
    EXPECT_EQ(plays.Of("Lion_3hit"), 0);
    for (int cell = 0; cell < 15; ++cell) {
        EXPECT_FALSE(Game().reels->Front(cell).GetNode().Child("Frame").ActiveSelf()) << "cell " << cell;
    }
    PlayOut();
    ExpectCreditSettled();
}

// An all-over last free spin celebrates the free game's total with no big-win show and no win song. RichesSage2's
// all-over spins add nothing to that total; RichesSage5's add theirs, enough for a big win.
TEST_P(SageShows, AnAllOverLastFreeSpinCelebratesWithNoBigWinShow) {
    Deal("all-over-free-game");
    Stake();
    SoundPlays plays;
    PlayUntil("the settlement's close", [] { return IsLastFreeSpin() && !Game().freeGame.bonusTime; });
    const FreeGameTracker& free = Game().freeGame;
    if (GetParam().kind == GameKind::RichesSage2) {
        EXPECT_DOUBLE_EQ(free.bonusWin, free.FeatureWin);
    } else {
        ASSERT_GE(GetAwardShowType(free.bonusWin), kFirstCelebratedType);
    }
    PlayOut();
    EXPECT_EQ(plays.Of("Back_YouWin"), 0);
    ExpectCreditSettled();
}

// The show of the spins added tells the count of the lions that won them, not the spins.
TEST_P(SageShows, MoreLionsInAFreeSpinDontHoldTheNextOneBack) {
    Deal("retrigger");
    Stake();
    SoundPlays plays;
    PlayUntil("the spins added", [&] { return plays.Of("FreeGame_Add") > 0; });
    const double added = Time::Now();
    const Text* headline = Game().banner->Headline();
    ASSERT_NE(headline, nullptr);
    EXPECT_EQ(headline->GetText(), "3") << "three lions";
    PlayUntil("the next free spin", [] { return !Game().reels->AtRest(); });
    EXPECT_LT(Time::Now() - added, 0.5);
    EXPECT_TRUE(Game().banner->IsOpen()) << "the spins added show over it";
    PlayOut();
    ExpectCreditSettled();
}

// A tap in the score cuts short the lions' coming out from under a golden reel, and RichesSage5's golden reels'
// filling; RichesSage2's filling runs its time.
TEST_P(SageShows, ATapCutsTheLionsComingOutShortAndRichesSage5sGoldenReels) {
    constexpr int kGoldenFa = 9, kLion = 11, kHiddenLion = 7;
    const auto filled = [] {
        for (const int cell : {0, 1, 2, 9, 10, 11}) {
            if (Game().reels->Cell(cell).Symbol() != kGoldenFa) return false;
        }
        return true;
    };
    struct Stage {
        const char* scenario;
        std::function<bool(const SoundPlays&)> begun;
        std::function<bool()> over;
        float seconds;
        bool cut;
    };
    const bool sage5 = GetParam().kind == GameKind::RichesSage5;
    const Stage stages[] = {
        {"golden-expansion", [](const SoundPlays& plays) { return plays.Of("GoldenFA_Change") > 0; }, filled, 1.5f,
         sage5},
        {"lion-under-golden",
         [](const SoundPlays&) {
             return Game().reels->Cell(kHiddenLion).Symbol() == kGoldenFa &&
                    Game().reels->mResult.at(kHiddenLion) == kLion;
         },
         [] { return Game().reels->Front(0).GetNode().Child("Frame").ActiveSelf(); }, 1.2f, true},
    };
    for (const Stage& stage : stages) {
        for (const bool tap : {false, true}) {
            SCOPED_TRACE(testing::Message() << stage.scenario << (tap ? ", tapped" : ""));
            Deal(stage.scenario);
            Stake();
            SoundPlays plays;
            PlayUntil("the stage", [&] { return stage.begun(plays); });
            const double start = Time::Now();
            if (tap) Tap("SpinButton");
            PlayUntil("its end", stage.over);
            if (tap && stage.cut) {
                EXPECT_LT(Time::Now() - start, 0.3);
            } else {
                EXPECT_GT(Time::Now() - start, stage.seconds - 0.2);
            }
            PlayOut();
        }
    }
    ExpectCreditSettled();
}

// Two purple Fa split side by side, each with its own sound.
TEST_P(SageShows, EachPurpleFaSoundsItsSplit) {
    Deal("purple-twice");
    Stake();
    SoundPlays plays;
    PlayUntil("the score", [] { return Game()._S->Is<Slot_State_ScoreAnimation>(); });
    Wait(0.1);
    EXPECT_EQ(plays.Of("PurpleFA_Change"), 2);
    PlayOut();
    ExpectCreditSettled();
}

// The purple Fa on cell 7 splits over two waits of 1.8 s before the board shows its halves. The tap that stopped the
// reels leaves that to play; a tap in the score goes on at once, and the split plays on to its end: its halves still
// fly as its first 1.8 s are out.
TEST_P(SageShows, OnlyATapInTheScoreCutsThePurpleSplitShort) {
    constexpr int kPurpleCell = 7, kSilverFa = 10;
    const auto split = [] { return Game().reels->Cell(kPurpleCell).Symbol() == kSilverFa; };
    const auto stakeAndStopTheReels = [this] {
        Stake();
        PlayUntil("the reels", [] { return Game()._S->Is<Slot_State_RollRun>(); });
        Tap("SpinButton");
        PlayUntil("the score", [] { return Game()._S->Is<Slot_State_ScoreAnimation>(); });
    };
    Deal("purple-horizontal");
    stakeAndStopTheReels();
    const double score = Time::Now();
    PlayUntil("the split", split);
    EXPECT_GT(Time::Now() - score, 2 * 1.8 - 0.1);
    PlayOut();

    Deal("purple-horizontal");
    stakeAndStopTheReels();
    Wait(0.3);
    ASSERT_FALSE(split());
    Tap("SpinButton");
    Wait(0.1);
    EXPECT_TRUE(split());
    EXPECT_EQ(Scenes::FindNode("Flier"), nullptr);
    PlayUntil("the halves", [] { return Scenes::FindNode("Flier") != nullptr; });
    PlayOut();
    ExpectCreditSettled();
}

// A purple Fa is cut along its shape before its halves fly: for 1.8 s the golden half comes out towards the cell it
// will take and the silver one towards its own, and the halves go as they fly on.
TEST_P(SageShows, APurpleFaIsCutAlongItsShapeBeforeItsHalvesFly) {
    constexpr int kGoldenFa = 9;
    const auto halves = [] {
        std::vector<const Node*> found;
        for (const Node* node : Scenes::Current().Children()) {
            if (node->name == "PurpleHalf") found.push_back(node);
        }
        return found;
    };
    for (const char* scenario : {"purple-horizontal", "purple-diagonal", "purple-anti-diagonal"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the cut", [&] { return !halves().empty(); });
        const riches_sage::PurpleSplit split = riches_sage::Broadcast().purpleFaChangeInformation.at(0);
        const std::optional<riches_sage::SplitTargets> targets = riches_sage::TargetsOf(split);
        ASSERT_TRUE(targets.has_value());
        Wait(1.6);
        EXPECT_EQ(Scenes::FindNode("Flier"), nullptr) << "the halves flew before the cut was out";
        const auto at = [](int cell) { return Game().reels->Cell(cell).GetNode().WorldPosition().XY(); };
        ASSERT_EQ(halves().size(), 2u);
        for (const Node* half : halves()) {
            const bool golden = half->Child(0).Get<Image>().sprite == SymbolSprite(kGoldenFa);
            const Vec2 target = at(golden ? targets->golden : targets->silver);
            const Vec2 moved = half->WorldPosition().XY() - at(split.cell);
            EXPECT_GT(Dot(moved, target - at(split.cell)), 0) << (golden ? "golden" : "silver");
            EXPECT_LT(moved.Length(), (target - at(split.cell)).Length() / 2);
        }
        PlayUntil("the halves", [] { return Scenes::FindNode("Flier") != nullptr; });
        EXPECT_TRUE(halves().empty());
        PlayOut();
    }
    ExpectCreditSettled();
}

// A tap past the first second of a big win's celebration stops the big-win show alone: the lines stay lit.
TEST_P(SageShows, ASkippedCelebrationLeavesTheLinesLit) {
    Deal("big-win");
    Stake();
    PlayUntil("the celebration", [] { return Game().mBigWinArtController->IsOpen; });
    Wait(1.2);
    Tap("SpinButton");
    Wait(0.1);
    EXPECT_FALSE(Game().mBigWinArtController->IsOpen);
    EXPECT_FALSE(Game().winShow->Lit().empty());
    PlayOut();
    ExpectCreditSettled();
}

// The label takes one step a frame and writes each, the step past the win too; the next frame writes the win.
TEST_P(SageShows, TheAllOverLabelCountsUpAStepAFrame) {
    const auto number = [](std::string text) {
        std::erase(text, ',');
        return std::stod(text);
    };
    Deal("all-over");
    Stake();
    const Node& label = *Scenes::FindNode("OverAll", true)->FindChild("Score");
    PlayUntil("the award", [&] { return label.ActiveInHierarchy(); });
    std::vector<std::string> shown{label.Get<Text>().GetText()};
    const double win = MainUser().GameWinCredit();
    ASSERT_GT(win, 0);
    PlayUntil("the win", [&] {
        if (shown.back() != label.Get<Text>().GetText()) shown.push_back(label.Get<Text>().GetText());
        return number(shown.back()) == number(ScoreText(win)) && shown.size() > 2;
    });
    EXPECT_GT(number(shown.front()), 0) << "the first frame already took a step";
    EXPECT_GE(number(shown[shown.size() - 2]), number(ScoreText(win))) << "the step past the win is written";
    PlayOut();
    ExpectCreditSettled();
}

// The backdrop changes with the clock as a spin starts, not at the idle after a round.
TEST_P(SageShows, TheBackdropFollowsTheClockAsASpinStarts) {
    const Node& evening = *Scenes::FindNode("EveningBackdrop", true);
    World::Clocks& clocks = World::Current().clocks;
    const auto setClock = [&clocks](DateTime now) { clocks.startDate = now.AddSeconds(-clocks.real); };
    setClock({2026, 6, 15, 17, 59, 0});
    Deal("lose");
    Stake();
    PlayUntil("the spin", [] { return !Game().reels->AtRest(); });
    ASSERT_FALSE(evening.ActiveSelf());
    setClock({2026, 6, 15, 18, 0, 5});
    PlayOut();
    EXPECT_FALSE(evening.ActiveSelf()) << "at the idle";
    Deal("lose");
    Stake();
    PlayUntil("the spin", [] { return !Game().reels->AtRest(); });
    EXPECT_TRUE(evening.ActiveSelf());
    PlayOut();
}

// The reels run past every symbol, the purple Fa included, though none lands on the first board of a losing spin.
TEST_P(SageShows, ThePurpleFaRunsPastOnTheReels) {
    constexpr int kPurpleFa = 12;
    std::set<int> passed;
    Game().reels->dressPasser = [&passed](int, int, int symbol) { passed.insert(symbol); };
    Deal("lose");
    Stake();
    PlayOut();
    EXPECT_TRUE(passed.contains(kPurpleFa));
    ExpectCreditSettled();
}

INSTANTIATE_TEST_SUITE_P(Games, SageShows,
                         testing::Values(Edition{"RichesSage2", GameKind::RichesSage2, false},
                                         Edition{"RichesSage5", GameKind::RichesSage5, true}),
                         [](const auto& info) { return std::string(info.param.game); });

// RichesSage2's winning symbol is heard as its cells begin to dance, unless its sound still plays: that one runs on.
using RichesSage2SymbolSound = ClientTest;

TEST_F(RichesSage2SymbolSound, IsNotStartedAgainWhileItPlays) {
    if (!Server().Describe(GameKind::RichesSage2)) GTEST_SKIP() << "RichesSage2 is not built";
    SignIn();
    Enter("RichesSage2");
    const SlotGame& game = *Scenes::Find<SlotGame>();
    constexpr std::array kSymbolSounds{"Symbol_Fu",   "Symbol_Sage", "Symbol_Boy",         "Symbol_Girl",
                                       "Symbol_Drum", "Symbol_Jade", "Symbol_Firecracker", "Symbol_Coins"};
    const auto lines = [&game] { return !game.winShow->Lit().empty(); };
    SoundPlays plays;
    Deal("win");
    Stake();
    PlayUntil("the lines", lines);
    std::string heard;
    for (const char* sound : kSymbolSounds) {
        if (plays.Of(sound) > 0) heard = sound;
    }
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(plays.Of(heard), 1);
    PlayOut();

    Deal("win");
    Stake();
    PlayUntil("the spin", [&game] { return !game.reels->AtRest(); });
    PlayUntil("the landing", [&game] { return game.reels->AtRest(); });
    GameAudio().PlaySound_Loop(heard);
    plays.Clear();
    PlayUntil("the lines", lines);
    Wait(0.2);
    EXPECT_EQ(plays.Of(heard), 0) << "started again over itself";
    GameAudio().StopSound(heard);
    PlayOut();
    ExpectCreditSettled();
}

// Two lions on reels 0 and 1 hold no reel back, but each reel that lands from the second lion's on sounds the suspense
// and frames the next, up to the last.
using RichesSage5Suspense = ClientTest;

TEST_F(RichesSage5Suspense, FollowsTheSecondLionsReel) {
    if (!Server().Describe(GameKind::RichesSage5)) GTEST_SKIP() << "RichesSage5 is not built";
    SignIn();
    Enter("RichesSage5");
    Deal("two-lions");
    SoundPlays plays;
    Stake();
    std::set<int> framed;
    const ReelSet& reels = *Scenes::Find<SlotGame>()->reels;
    WaitUntil("the spin", [&] { return !reels.AtRest(); });
    const double start = Time::Now();
    WaitUntil("the landing", [&] {
        for (int reel = 0; reel < 5; ++reel) {
            if (reels.GetNode().Child(fmt::format("Reel{}Hint", reel)).ActiveSelf()) framed.insert(reel);
        }
        return reels.AtRest();
    });
    EXPECT_EQ(framed, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(plays.Of("Lion_Axis"), 3);
    EXPECT_LT(Time::Now() - start, 2.5) << "no reel is held";
    PlayOut();
    ExpectCreditSettled();
}

// Three lions dance from their highlight for a while after a short award. RichesSage5 stills every cell before it
// waits for the dance to end, and a tap after an award that held past its first second ends the wait.
TEST_F(RichesSage5Suspense, StillsTheCellsAndATapEndsTheLionsDance) {
    if (!Server().Describe(GameKind::RichesSage5)) GTEST_SKIP() << "RichesSage5 is not built";
    SignIn();
    Enter("RichesSage5");
    const SlotGame& game = *Scenes::Find<SlotGame>();
    const auto dancing = [&game] {
        for (int cell = 0; cell < 15; ++cell) {
            const Animator* animator = game.reels->Cell(cell).face->Find<Animator>();
            if (animator && animator->IsIn("Win")) return true;
        }
        return false;
    };
    const auto danceAfterTheAward = [&](bool tap) {
        Deal("free-games");
        Stake();
        PlayUntil("the award", [&] { return game.winShow->AwardEnd; });
        PlayUntil("its end", [&] { return !game.winShow->AwardEnd; });
        Wait(0.1);
        EXPECT_FALSE(dancing()) << "the cells are still while the dance runs out";
        const double start = Time::Now();
        if (tap) Tap("SpinButton");
        PlayUntil("the round's end", [&game] { return game._S->Is<Slot_State_Reset>(); });
        const double length = Time::Now() - start;
        PlayOut();
        return length;
    };
    EXPECT_GT(danceAfterTheAward(false), 0.5);
    EXPECT_LT(danceAfterTheAward(true), 0.3);
    ExpectCreditSettled();
}

// A bag opens on its two cells with its label and their award animation, unframed; the animation ends four seconds
// later and the bag stays.
using RichesSage5Bags = ClientTest;

TEST_F(RichesSage5Bags, OpenWithTheirCellsAnimationForFourSecondsAndNoFrame) {
    if (!Server().Describe(GameKind::RichesSage5)) GTEST_SKIP() << "RichesSage5 is not built";
    SignIn();
    Enter("RichesSage5");
    Deal("bag-multiplier");
    SoundPlays plays;
    Stake();
    WaitUntil("the bags", [&] { return plays.Of("LuckyBag") > 0; });
    const riches_sage::LuckyBag bag = riches_sage::Broadcast().luckyBags.bags.at(0);
    const CellView& shown = Scenes::Find<SlotGame>()->reels->Front(bag.cell);
    const auto animated = [&shown] {
        const Animator* animator = shown.face->Find<Animator>();
        return animator && animator->IsIn("Win");
    };
    EXPECT_EQ(shown.label->GetText(), fmt::format("*{}", bag.value));
    EXPECT_TRUE(animated());
    EXPECT_FALSE(shown.GetNode().Child("Frame").ActiveSelf());
    const double opened = Time::Now();
    WaitUntil("the cells' animation ends", [&] { return !animated(); });
    EXPECT_NEAR(Time::Now() - opened, 4, 0.1);
    EXPECT_TRUE(shown.GetNode().ActiveInHierarchy());
    EXPECT_EQ(shown.label->GetText(), fmt::format("*{}", bag.value));
    EXPECT_FALSE(shown.GetNode().Child("Frame").ActiveSelf());
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh
