// What the twins do beyond the kit's round: the suspense on the fourth reel, and QuiverCub's closing press.
#include <set>

#include "core/SysManager.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Text.h"
#include "games/slots/streak_line/StreakGame.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/SlotRoundTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::streak_line {
namespace {

// Each twin's tests are made only where that twin is built.
class StreakLineRound : public SlotRoundTest<StreakGame>, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        Enter(EnumName(GetParam()));
    }
};
class PorpoiseLagoonRound : public StreakLineRound {};
class QuiverCubRound : public StreakLineRound {};

// The server's win of the round that has just arrived becomes half a credit more than the one worked out here.
double SendOtherWin(Slot_QvGM_Base& game) {
    MainUser().SetWinCredit(MainUser().WinCredit() + 0.5);
    return game.SeverTotalWin = MainUser().GameWinCredit();
}

bool Playing(const char* sound) {
    return GameAudio().IsSoundPlaying(AudioTag(sound));
}

TEST_P(PorpoiseLagoonRound, TheWildOnReelTwoHoldsReelFourFiveSecondsExceptInTurbo) {
    const double plain = SecondsOfRoll("lose");
    EXPECT_NEAR(plain, 5 * 0.5 + 0.4, 0.2) << "half a second a reel, and the last one's landing";
    EXPECT_NEAR(SecondsOfRoll("warning") - plain, 5, 0.1);
    Tap("TurboButton");
    EXPECT_LT(SecondsOfRoll("warning"), 1.2);
}

TEST_P(PorpoiseLagoonRound, FeatureSpinsStandTheStreakReelsWildAndChargeNothing) {
    Deal("free-games");
    Stake();
    PlayUntil("the first feature spin",
              [] { return Round().FreeGameRound == 1 && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    const double balance = Server().account().balance;
    EXPECT_EQ(Slot().reels->Front(4).Symbol(), Wild);
    for (const int cell : kStreakCells) EXPECT_EQ(Slot().reels->mResult.at(cell), Wild) << cell;
    PlayOut();
    EXPECT_EQ(RoundsDealt(), 1 + Round().FreeGameRoundTotal);
    EXPECT_GE(Server().account().balance, balance);
    EXPECT_FALSE(Scenes::FindNode("FeatureScreen", true)->ActiveInHierarchy());
    ExpectCreditSettled();
}

// What blurs past: the wild only on reels 2 and 4, the chest and the plain symbols on every reel.
TEST_P(PorpoiseLagoonRound, TheWildBlursPastOnlyOnTheStreakReels) {
    for (const int reel : {0, 1}) {
        std::set<int> seen;
        for (int pass = 0; pass < 400; ++pass) seen.insert(Slot().reels->spinSymbol(reel));
        std::set<int> expected;
        for (int symbol = kFirstSymbol; symbol <= kLastPlainSymbol; ++symbol) expected.insert(symbol);
        expected.insert(reel == 1 ? Wild : Chest);
        EXPECT_EQ(seen, expected) << "reel " << reel + 1;
    }
}

// The window opens on what runs past each reel: the wild only on the streak reels, the chest on the others.
TEST_P(PorpoiseLagoonRound, TheWindowOpensOnWhatRunsPastEachReel) {
    std::vector<std::set<int>> seen(kReels);
    for (int pass = 0; pass < 200; ++pass) {
        Slot().reels->ShowRandom();
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            seen[kGrid.ReelOf(cell)].insert(Slot().reels->mResult.at(cell));
        }
    }
    for (int reel = 0; reel < kReels; ++reel) {
        std::set<int> expected;
        for (int symbol = kFirstSymbol; symbol <= kLastPlainSymbol; ++symbol) expected.insert(symbol);
        expected.insert(reel == 1 || reel == 3 ? Wild : Chest);
        EXPECT_EQ(seen[reel], expected) << "reel " << reel + 1;
    }
}

// The suspense frame round the fourth reel stays up through the reel's stop, until the reel has landed.
TEST_P(StreakLineRound, TheSuspenseFrameStaysUntilTheFourthReelHasLanded) {
    constexpr int kHeld = 3;
    Deal("warning");
    Stake();
    bool told = false;
    bool landed = false;
    Slot().reels->onToldToStop.Subscribe(Slot(), [&told](int reel) { told = told || reel == kHeld; });
    Slot().reels->onLanded.Subscribe(Slot(), [&landed](int reel) { landed = landed || reel == kHeld; });
    WaitUntil("the fourth reel is told to stop", [&told] { return told; });
    const Node& frame = *Scenes::FindNode("Reel3Hint", true);
    EXPECT_TRUE(frame.ActiveInHierarchy()) << "told to stop, the reel still runs in suspense";
    Wait(0.1);
    EXPECT_TRUE(frame.ActiveInHierarchy());
    WaitUntil("the fourth reel lands", [&landed] { return landed; });
    EXPECT_FALSE(frame.ActiveSelf());
    PlayOut();
}

// With the fourth reel's suspense, QuiverCub's target comes over the reel and shakes through the hold, faded by its
// end; PorpoiseLagoon's suspense is its frame alone.
TEST_P(StreakLineRound, TheSuspenseBringsQuiverCubsTargetOverTheFourthReel) {
    Deal("warning");
    Stake();
    const Node* piece = Scenes::FindNode("SuspensePiece", true);
    if (GetParam() != GameKind::QuiverCub) {
        EXPECT_EQ(piece, nullptr);
        PlayOut();
        return;
    }
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->Parent(), &Slot().reels->ReelAt(3).GetNode());
    EXPECT_FALSE(piece->ActiveSelf()) << "before the suspense";
    WaitUntil("the suspense", [] { return Scenes::FindNode("Reel3Hint", true)->ActiveSelf(); });
    const Node& target = piece->Child("Target");
    EXPECT_TRUE(piece->ActiveSelf());
    Wait(2);
    EXPECT_TRUE(target.ActiveInHierarchy()) << "through the hold";
    Wait(3.2);
    EXPECT_FALSE(target.ActiveInHierarchy()) << "played out by the hold's end";
    PlayOut();
}

// The feature's totals hold the server's wins: the trigger's, and each feature spin's, even where the win worked out
// here differs.
TEST_P(StreakLineRound, TheFeatureTotalsTheServersWinsOfItsTriggerAndItsSpins) {
    const ExpectedErrors differs("伺服器分數有異");
    Deal("free-games");
    Stake();
    PlayUntil("the trigger's roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    const double trigger = SendOtherWin(Slot());
    int round = 0;
    double spins = 0;
    PlayUntil("the last feature spin's end", [&] {
        if (Slot().FeatureSpins() && Slot()._S->Is<Slot_State_RollRun>() && Round().FreeGameRound != round) {
            round = Round().FreeGameRound;
            spins += SendOtherWin(Slot());
        }
        return round > 0 && round == Round().FreeGameRoundTotal && Slot()._S->Is<Slot_State_Reset>() &&
               Slot().banner->IsOpen();
    });
    EXPECT_NEAR(Slot().freeGame.FeatureWin, trigger, 1e-9);
    EXPECT_NEAR(Slot().freeGame.GameWin(), spins, 1e-9);
    PlayOut();
}

// Without auto play a celebration runs 0.4 s short of its time.
TEST_P(PorpoiseLagoonRound, ACelebrationWithoutAutoPlayIsCutShort) {
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().mBigWinArtController->_WinKind != WinKind::None; });
    const double start = Time::Now();
    const int type = GetAwardShowType(GetWinCredit_OnlySlot());
    ASSERT_GE(type, kFirstCelebratedType);
    WaitForState<Slot_State_Reset>();
    // The celebration's time counts from its own start, after the count-up; the round's end holds 0.1 s after.
    EXPECT_NEAR(Time::Now() - start, GetAwardShowTime(type) - 0.4 + 0.1, 0.1);
    PlayOut();
}

// QuiverCub counts the player as no longer playing from the start of the win show; PorpoiseLagoon only once the
// round is over.
TEST_P(StreakLineRound, QuiverCubsPlayerStopsPlayingAsTheWinShowStarts) {
    Deal("win");
    Stake();
    WaitUntil("the win", [] { return !Slot().winShow->Lit().empty(); });
    EXPECT_EQ(UserInterfaceInfo().IsPlaying, GetParam() == GameKind::PorpoiseLagoon);
    PlayOut();
    EXPECT_FALSE(UserInterfaceInfo().IsPlaying);
}

// A tap on the wins before the celebration is kept by QuiverCub, and ends the celebration once its first second has
// passed; PorpoiseLagoon forgets it, and celebrates for the whole time.
TEST_P(StreakLineRound, ATapBeforeTheCelebrationEndsItAfterItsFirstSecondOnlyInQuiverCub) {
    Deal("big-win");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    Tap("SpinButton");
    WaitUntil("the celebration", [] { return Slot().mBigWinArtController->_WinKind != WinKind::None; });
    const double start = Time::Now();
    const int type = GetAwardShowType(GetWinCredit_OnlySlot());
    ASSERT_GE(type, kFirstCelebratedType);
    WaitUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); }, 40);
    const double whole = GetAwardShowTime(type) - 0.4;
    EXPECT_NEAR(Time::Now() - start, GetParam() == GameKind::QuiverCub ? 1 : whole, 0.25);
    PlayOut();
    ExpectCreditSettled();
}

// The spin button is dead through a celebration's first second: a press then neither ends the celebration nor is
// kept for later.
TEST_P(StreakLineRound, APressInTheCelebrationsFirstSecondIsLost) {
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().mBigWinArtController->_WinKind != WinKind::None; });
    const double start = Time::Now();
    const int type = GetAwardShowType(GetWinCredit_OnlySlot());
    ASSERT_GE(type, kFirstCelebratedType);
    Wait(0.5);
    EXPECT_FALSE(Flags().準備完成);
    Tap("SpinButton");
    WaitUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); }, 40);
    EXPECT_NEAR(Time::Now() - start, GetAwardShowTime(type) - 0.4, 0.25);
    PlayOut();
    ExpectCreditSettled();
}

// The feature's result panel is a size smaller on a lying screen, its title keeping its own size, and whole on an
// upright one under a title a fifth larger that stands 139 further left and 179 higher, and 265 lower, where it pops up
// over the bet bar; it is sized and placed again as the screen turns.
TEST_P(StreakLineRound, TheResultPanelIsLaidOutForTheWayTheScreenIsTurned) {
    Deal("free-games");
    Stake();
    PlayUntil("the feature's result", [] { return Slot().banner->IsOpen(); });
    Wait(0.5);
    const Node& card = *Scenes::FindNode("BannerCard");
    const Node& title = card.Child("BannerTitle");
    const Vec3 titleLying = title.position;
    EXPECT_FLOAT_EQ(card.scale.x, 0.8f);
    EXPECT_FLOAT_EQ(title.scale.x, 1.25f);
    EXPECT_EQ(card.position, Vec3(0, 0, 0));
    Sys().SetGameOrientation(Orientation::Vertical);
    Wait(0.1);
    EXPECT_FLOAT_EQ(card.scale.x, 1);
    EXPECT_FLOAT_EQ(title.scale.y, 1.2f);
    EXPECT_EQ(title.position, titleLying + Vec3(-139, 179, 0));
    EXPECT_EQ(card.position, Vec3(0, -265, 0));
    EXPECT_EQ(card.Get<Canvas>().layer, SortingLayer::Interact);
    Sys().SetGameOrientation(Orientation::Horizontal);
    Wait(0.1);
    EXPECT_FLOAT_EQ(card.scale.y, 0.8f);
    EXPECT_EQ(title.position, titleLying);
    EXPECT_EQ(card.position, Vec3(0, 0, 0));
    PlayOut();
}

// A plain winning cell is framed in the twin's own colour: yellow in PorpoiseLagoon, magenta in QuiverCub. It moves
// only in QuiverCub.
TEST_P(StreakLineRound, EachLineWinsAmountStandsOnItsCellsAndItsCellsAreFramedInTheTwinsColour) {
    const Color plain = GetParam() == GameKind::QuiverCub ? Color{1, 0, 1, 1} : Color{1, 235 / 255.f, 4 / 255.f, 1};
    Deal("win");
    Stake();
    const WinShow& show = *Slot().winShow;
    WaitUntil("the win", [&] { return !show.Lit().empty(); });
    ASSERT_FALSE(Slot().outcome.wins.empty());
    const Outcome& outcome = Slot().outcome;
    EXPECT_EQ(Slot().reels->GetNode().Child("WinShow/Tags").ChildCount(),
              std::ssize(outcome.wins) + (outcome.scatters.isWin ? 1 : 0));
    for (const int cell : show.Lit()) {
        if (Slot().reels->mResult.at(cell) > kLastPlainSymbol) continue;
        const Node& frame = Slot().reels->Front(cell).GetNode().Child("Frame");
        EXPECT_TRUE(frame.ActiveSelf()) << cell;
        EXPECT_EQ(frame.color, plain) << cell;
        const Animator* animator = Slot().reels->Front(cell).face->Find<Animator>();
        EXPECT_EQ(animator && animator->IsIn("Win"), GetParam() == GameKind::QuiverCub) << cell;
    }
    PlayOut();
}

// The chest lights as many of its cells as it has reels, the first ones: of four chests on three reels, the last
// stays dark.
TEST_P(StreakLineRound, TheChestLightsAsManyOfItsCellsAsItHasReels) {
    Deal("chests-stacked");
    Stake();
    const WinShow& show = *Slot().winShow;
    WaitUntil("the chest's win", [&] { return !show.Lit().empty(); });
    const Outcome& outcome = Slot().outcome;
    const Cells& chests = outcome.scatters.cells;
    const int reels = outcome.scatters.Reels();
    ASSERT_GT(std::ssize(chests), reels);
    const auto lit = [&](int cell) { return std::ranges::count(show.Lit(), cell) > 0; };
    for (int index = 0; index < std::ssize(chests); ++index) {
        const bool onLine = std::ranges::any_of(
            outcome.wins, [&](const Win& win) { return std::ranges::count(win.cells, chests[index]) > 0; });
        EXPECT_EQ(lit(chests[index]), index < reels || onLine) << chests[index];
    }
    PlayOut();
}

// On a feature spin a winning line of two cells or more frames the second reel, of four or more the fourth as well,
// in the feature's colour, until the win show closes. PorpoiseLagoon's panel writes its multiplier, 1, and its title
// gives way to the feature's until the feature is over.
TEST_P(StreakLineRound, AFeatureSpinsLinesFrameTheWildReelsTheyReach) {
    const bool porpoise = GetParam() == GameKind::PorpoiseLagoon;
    const Image& logo = Scenes::FindNode("Logo")->Get<Image>();
    Deal("free-games");
    Stake();
    const Node& second = *Scenes::FindNode("Reel1WinFrame", true);
    const Node& fourth = *Scenes::FindNode("Reel3WinFrame", true);
    EXPECT_EQ(second.Child("Frame").color, Slot().twin().featureFrame);
    const auto reached = [](int cells) {
        return std::ranges::any_of(Slot().outcome.wins, [cells](const Win& win) { return win.count >= cells; });
    };
    bool framed = false;
    for (int spin = 1; !framed && spin <= 5; ++spin) {
        PlayUntil("a feature spin's win show",
                  [spin] { return Round().FreeGameRound == spin && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        Wait(0.2);
        EXPECT_EQ(second.ActiveInHierarchy(), reached(2)) << "spin " << spin;
        EXPECT_EQ(fourth.ActiveInHierarchy(), reached(4)) << "spin " << spin;
        framed = reached(2);
    }
    ASSERT_TRUE(framed);
    EXPECT_EQ(Scenes::FindNode("FreeGameMultiplier")->Get<Text>().GetText(), porpoise ? "1" : "");
    EXPECT_EQ(logo.sprite, TryFindSprite(porpoise ? "FreeLogo" : "Logo"));
    Slot().關閉中獎動畫();
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_FALSE(fourth.ActiveSelf());
    PlayOut();
    EXPECT_EQ(logo.sprite, TryFindSprite("Logo"));
}

// A feature spin's win show: QuiverCub closes it as the round ends, PorpoiseLagoon keeps it until the next spin.
TEST_P(StreakLineRound, AFeatureSpinsWinShowStaysForTheNextSpinOnlyInPorpoiseLagoon) {
    const bool porpoise = GetParam() == GameKind::PorpoiseLagoon;
    Deal("free-games");
    Stake();
    const Node& second = *Scenes::FindNode("Reel1WinFrame", true);
    bool framed = false;
    for (int spin = 1; !framed && spin <= 5; ++spin) {
        PlayUntil("a feature spin's win show",
                  [spin] { return Round().FreeGameRound == spin && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        Wait(0.2);
        framed = second.ActiveInHierarchy();
    }
    ASSERT_TRUE(framed);
    ASSERT_FALSE(FreeGameEnd()) << "a feature spin with one more to come";
    PlayUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    Wait(0.1);
    EXPECT_EQ(second.ActiveSelf(), porpoise);
    EXPECT_EQ(Slot().winShow->Lit().empty(), !porpoise) << "the winning cells";
    PlayOut();
    ExpectCreditSettled();
}

// QuiverCub's close of a win show silences the arrow's landing; PorpoiseLagoon's lets the porpoise's ring out.
TEST_P(StreakLineRound, ClosingTheWinShowSilencesTheWildsLandingOnlyInQuiverCub) {
    const AudioTag& wildLand = Slot().twin().sounds.wildLand;
    GameAudio().PlaySound(wildLand);
    ASSERT_TRUE(GameAudio().IsSoundPlaying(wildLand));
    Slot().關閉中獎動畫();
    EXPECT_EQ(GameAudio().IsSoundPlaying(wildLand), GetParam() == GameKind::PorpoiseLagoon);
}

// PorpoiseLagoon's reels stand 192 apart; QuiverCub's share its narrower window.
TEST_P(StreakLineRound, ThePorpoisesReelsStandTheirOwnWayApart) {
    const float gap = GetParam() == GameKind::PorpoiseLagoon ? 192 : 186;
    for (int reel = 0; reel < kReels; ++reel) {
        EXPECT_FLOAT_EQ(Slot().reels->ReelAt(reel).GetNode().position.x, gap * (reel - 2)) << reel;
    }
}

// As the screen turns upright, PorpoiseLagoon's reels stand 1.25 times as large, 240 apart and 130 higher, on a bed
// that keeps the frame's top where it stands lying; the win lines, the line numbers and the lines' amounts are 1.2
// times as wide and 1.25 times as tall and 127 higher, the numbers half a point right, and the feature screen is 1.25
// times as large, a point right and 127 higher. Lying again, all are back. QuiverCub keeps its lying reels.
TEST_P(StreakLineRound, UprightThePorpoisesReelsStandLargerAndHigher) {
    const bool porpoise = GetParam() == GameKind::PorpoiseLagoon;
    const Node& set = Slot().reels->GetNode();
    const Node& stage = *Scenes::FindNode("Stage", true);
    const Node& frame = set.Parent()->Child("Frame");
    const Node& screen = *Scenes::FindNode("FeatureScreen", true);
    // Where a node stands on the stage, and its size there, against the stage's own scale.
    const auto at = [&](const Node& node) { return stage.ToLocal(node.ToWorld({})); };
    const auto scaleOf = [&](const Node& node) {
        return Vec2{node.WorldScale().x / stage.WorldScale().x, node.WorldScale().y / stage.WorldScale().y};
    };
    const auto frameTop = [&] { return stage.ToLocal(frame.ToWorld({0, frame.size.y / 2})).y; };
    std::vector<Vec2> reelsLying;
    for (int reel = 0; reel < kReels; ++reel) reelsLying.push_back(at(Slot().reels->ReelAt(reel).GetNode()));
    const Node& lines = set.Child("Lines");
    const Node& numbers = set.Child("LineMarks");
    const Node& amounts = set.Child("WinShow").Child("Tags");
    const Vec2 linesLying = at(lines);
    const Vec2 numbersLying = at(numbers);
    const Vec2 screenLying = at(screen);
    const float topLying = frameTop();

    Sys().SetGameOrientation(Orientation::Vertical);
    Wait(0.1);
    const float rise = porpoise ? 130 : 0;
    const float linesRise = porpoise ? 127 : 0;
    const Vec2 reelScale = porpoise ? Vec2{1.25f, 1.25f} : Vec2{1, 1};
    const Vec2 linesScale = porpoise ? Vec2{1.2f, 1.25f} : Vec2{1, 1};
    const Node* bedNode = Scenes::FindNode("ReelBed", true);
    ASSERT_EQ(bedNode != nullptr, porpoise) << "the reels' bed";
    const float bed = bedNode ? at(*bedNode).y : 0;
    EXPECT_NEAR(frameTop(), topLying, 0.01) << "the frame's top";
    for (int reel = 0; reel < kReels; ++reel) {
        const Node& node = Slot().reels->ReelAt(reel).GetNode();
        const float x = porpoise ? 240.f * (reel - 2) : reelsLying[reel].x;
        EXPECT_NEAR(at(node).x, x, 0.01) << "reel " << reel + 1;
        EXPECT_NEAR(at(node).y - bed, reelsLying[reel].y + rise, 0.01) << "reel " << reel + 1;
        EXPECT_NEAR(scaleOf(node).x, reelScale.x, 1e-4) << "reel " << reel + 1;
    }
    for (const Node* each : {&lines, &numbers, &amounts}) {
        EXPECT_NEAR(scaleOf(*each).x, linesScale.x, 1e-4) << each->name;
        EXPECT_NEAR(scaleOf(*each).y, linesScale.y, 1e-4) << each->name;
    }
    EXPECT_NEAR(at(lines).y - bed, linesLying.y + linesRise, 0.01);
    EXPECT_NEAR(at(lines).x, linesLying.x, 0.01);
    EXPECT_NEAR(at(numbers).x, numbersLying.x + (porpoise ? 0.5f : 0), 0.01);
    EXPECT_NEAR(at(numbers).y - bed, numbersLying.y + linesRise, 0.01);
    EXPECT_NEAR(at(screen).x, screenLying.x + (porpoise ? 1 : 0), 0.01);
    EXPECT_NEAR(at(screen).y - bed, screenLying.y + linesRise, 0.01);
    EXPECT_NEAR(scaleOf(screen).x, reelScale.x, 1e-4);

    Sys().SetGameOrientation(Orientation::Horizontal);
    Wait(0.1);
    for (int reel = 0; reel < kReels; ++reel) {
        EXPECT_NEAR((at(Slot().reels->ReelAt(reel).GetNode()) - reelsLying[reel]).Length(), 0, 0.01) << reel + 1;
    }
    EXPECT_NEAR((at(lines) - linesLying).Length(), 0, 0.01);
    EXPECT_NEAR(scaleOf(lines).x, 1, 1e-4);
    EXPECT_NEAR((at(screen) - screenLying).Length(), 0, 0.01);
    EXPECT_NEAR(frameTop(), topLying, 0.01);
}

// PorpoiseLagoon's song plays on through the feature; its opening and its closing each sound the scatter win and the
// porpoise's leap, and the closing is over 2 s after its 5 s wait, the result panel going only then.
TEST_P(PorpoiseLagoonRound, TheFeaturesTransitionsSoundOnlyTheLeapUnderTheGamesSong) {
    Deal("free-games");
    Stake();
    PlayUntil("the opening", [] { return Playing("ScatterWin"); });
    EXPECT_TRUE(Playing("ExpandingReelExit"));
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(Slot().cues.normalSong));
    SoundPlays plays;
    PlayUntil("the closing", [] { return Slot().banner->IsOpen(); });
    const double start = Time::Now();
    WaitUntil("the leap back", [] { return Playing("ScatterWin"); }, 6);
    EXPECT_NEAR(Time::Now() - start, 5, 0.1);
    EXPECT_TRUE(Playing("ExpandingReelExit"));
    // The result panel comes up silently: the leap back is the closing's first sound.
    EXPECT_EQ(plays.Of(AudioTag("Settlement")), 0);
    Wait(1.8);
    EXPECT_TRUE(Slot().banner->IsOpen()) << "through the leap back";
    WaitUntil("the closing's end", [] { return !Scenes::FindNode("FeatureScreen", true)->ActiveSelf(); }, 4);
    EXPECT_NEAR(Time::Now() - start, 7, 0.1);
    EXPECT_FALSE(Slot().banner->IsOpen());
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(Slot().cues.normalSong));
    PlayOut();
    ExpectCreditSettled();
}

// PorpoiseLagoon's feature panel and title come with the feature screen as the leap ends, not as it starts.
TEST_P(PorpoiseLagoonRound, TheFeaturePanelAndTitleComeAsTheOpeningEnds) {
    const Image& logo = Scenes::FindNode("Logo")->Get<Image>();
    const Node& box = *Scenes::FindNode("FreeGameBox", true);
    Deal("free-games");
    Stake();
    PlayUntil("the opening", [] { return Playing("ScatterWin"); });
    EXPECT_FALSE(box.ActiveInHierarchy());
    EXPECT_EQ(logo.sprite, TryFindSprite("Logo"));
    WaitUntil("the feature screen", [] { return Scenes::FindNode("FeatureScreen", true)->ActiveSelf(); }, 3);
    EXPECT_TRUE(box.ActiveInHierarchy());
    EXPECT_EQ(logo.sprite, TryFindSprite("FreeLogo"));
    PlayOut();
    ExpectCreditSettled();
}

// PorpoiseLagoon's closing is its opening played back from the end: the leap's last pulse first, then the way back
// down, the title fading over the opening's second 1.2 s and the veil over its first 0.6 s, each at the other end.
TEST_P(PorpoiseLagoonRound, TheClosingPlaysTheLeapBackFromItsEnd) {
    Deal("free-games");
    Stake();
    PlayUntil("the closing", [] { return Slot().banner->IsOpen(); });
    WaitUntil("the leap back", [] { return Playing("ScatterWin"); }, 6);
    const Node& transition = *Scenes::FindNode("TransitionRoot", true);
    const Node& hero = *transition.FindChild("Hero");
    const Node& title = *transition.FindChild("Title");
    const Node& veil = *transition.FindChild("Veil");
    const Vec3 leapEnd = hero.position;
    Wait(0.3);
    EXPECT_NEAR(hero.position.x, leapEnd.x, 1) << "the pulse, where the leap ended";
    EXPECT_NEAR(hero.position.y, leapEnd.y, 1);
    Wait(0.3);
    EXPECT_GT(title.alpha, 0.4f) << "half through the title's fade";
    EXPECT_GT(veil.alpha, 0.6f);
    Wait(1.3);
    EXPECT_LT(hero.position.y, -250) << "back down where the leap began";
    EXPECT_EQ(title.alpha, 0);
    EXPECT_LT(veil.alpha, 0.15f);
    PlayOut();
    ExpectCreditSettled();
}

// QuiverCub's opening stops the base game's song and sounds the change; its closing, which comes once the server's
// free game has ended, lets the target fall 5 s after the result panel without the change, and keeps the feature's
// song until the closing show, which brings the base game's and takes the feature screen away.
TEST_P(QuiverCubRound, TheFeaturesSongPlaysOnUntilTheClosingShow) {
    Deal("free-games");
    Stake();
    PlayUntil("the opening", [] { return Playing("QuivreCub_FreeGameChange"); });
    EXPECT_TRUE(Playing("QuiverCub_FreeGame_Opening"));
    PlayUntil("the first feature spin", [] { return Round().FreeGameRound == 1; });
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(Slot().cues.normalSong));
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(Slot().cues.freeSong));
    PlayUntil("the closing", [] { return Slot().banner->IsOpen(); });
    const double start = Time::Now();
    Animator& transition = Scenes::FindNode("TransitionRoot", true)->Get<Animator>();
    bool changed = false;
    WaitUntil(
        "the target's fall",
        [&] {
            changed = changed || Playing("QuivreCub_FreeGameChange");
            return transition.IsIn("Close");
        },
        6);
    EXPECT_NEAR(Time::Now() - start, 5, 0.1);
    EXPECT_FALSE(changed || Playing("QuivreCub_FreeGameChange")) << "the closing falls silently";
    Wait(0.5);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(Slot().cues.freeSong)) << "into the closing";
    WaitUntil("the closing show", [] { return Playing("QuivreCub_FreeGameEnd"); }, 45);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(Slot().cues.normalSong));
    EXPECT_FALSE(Scenes::FindNode("FeatureScreen", true)->ActiveInHierarchy()) << "it goes as the closing show starts";
    PlayOut();
    ExpectCreditSettled();
}

// Back at a seat inside a running feature, PorpoiseLagoon's opening plays over an idle that takes the next spin at
// once.
TEST_P(PorpoiseLagoonRound, AResumedFeaturesOpeningLetsTheNextSpinGoAtOnce) {
    Deal("free-games");
    Stake();
    WaitUntil("the feature", [] { return Slot().FeatureSpins(); });
    KillClient();
    SignIn();
    TakeSeat("PorpoiseLagoon");
    const Node& opening = *Scenes::FindNode("TransitionRoot", true);
    ASSERT_TRUE(opening.ActiveInHierarchy());
    const int dealt = RoundsDealt();
    Tap("SpinButton");
    WaitUntil("the spin", [this, dealt] { return RoundsDealt() > dealt; });
    EXPECT_TRUE(opening.ActiveInHierarchy()) << "the spin goes while the opening plays";
    PlayOut();
    ExpectCreditSettled();
}

// A scene that opens on a feature whose spins were all played, as a server that keeps the feature until it is closed
// tells it, plays no opening, and closes the feature with its totals.
TEST_P(StreakLineRound, AFeatureResumedAfterItsLastSpinClosesWithItsTotals) {
    constexpr double kTrigger = 2, kTotal = 7.5;
    Round().FreeGameAction = true;
    Round().FreeGameRoundTotal = Round().FreeGameRound = 5;
    Round().FeatureWin = kTrigger;
    Round().FreeGameTotalWin = kTotal;
    const std::string scene = Scenes::CurrentName();
    Scenes::Load(scene);
    WaitUntil("the scene again", [] { return !Scenes::IsLoading() && Scenes::Find<StreakGame>() != nullptr; });
    WaitUntil("the result panel", [] { return Slot().banner->IsOpen(); });
    EXPECT_FALSE(Scenes::FindNode("TransitionRoot", true)->ActiveInHierarchy()) << "no opening";
    ASSERT_NE(Slot().banner->Headline(), nullptr);
    EXPECT_EQ(Slot().banner->Headline()->GetText(), ScoreText(kTotal));
    EXPECT_NEAR(Slot().freeGame.FeatureWin, kTrigger, 1e-9);
    WaitUntil("the closing's end", [] { return !Slot().freeGame.bonusTime && !Slot().banner->IsOpen(); }, 30);
    EXPECT_FALSE(Round().FreeGameAction);
}

// A scene opened while the server's free game runs shows the stored result in PorpoiseLagoon; QuiverCub keeps the
// faces its reels drew. Outside a free game both show it.
TEST_P(StreakLineRound, AtTheSceneStartTheStoredResultShowsOutsideQuiverCubsFreeGame) {
    constexpr int kStoredSymbol = 7;
    const std::string scene = Scenes::CurrentName();
    for (const bool freeGame : {false, true}) {
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) Round().SlotInfo[cell] = kStoredSymbol;
        Round().FreeGameAction = freeGame;
        Round().FreeGameRoundTotal = freeGame ? 5 : 0;
        Round().FreeGameRound = freeGame ? 2 : 0;
        Scenes::Load(scene);
        WaitUntil("the scene again", [] { return !Scenes::IsLoading() && Scenes::Find<StreakGame>() != nullptr; });
        int stored = 0;
        for (const int reel : {0, 2, 4}) {
            for (const int cell : kGrid.CellsOf(reel))
                stored += Slot().reels->Front(cell).Symbol() == kStoredSymbol ? 1 : 0;
        }
        const bool kept = freeGame && GetParam() == GameKind::QuiverCub;
        if (kept) {
            EXPECT_LT(stored, 9) << "the stored result in the free game";
        } else {
            EXPECT_EQ(stored, 9) << (freeGame ? "in the free game" : "outside a free game");
        }
    }
}

// Once the feature has closed, QuiverCub's streak reels stay wild; PorpoiseLagoon's show what the last feature spin
// dealt there.
TEST_P(StreakLineRound, AfterTheClosingTheStreakReelsShowWhatEachTwinLeavesThere) {
    Deal("free-games");
    Stake();
    PlayUntil("the feature's close", [] { return Slot().FeatureSpins() && Round().FreeGameRound > 0; });
    PlayUntil("the feature's close", [] { return !Slot().FeatureSpins() && Slot().IsAtRest(); });
    const Board dealt = SymbolsOf(Round().SlotInfo);
    ASSERT_EQ(std::ssize(dealt), kGrid.CellCount());
    bool anyPlain = false;
    for (const int cell : kStreakCells) {
        const int shown = Slot().reels->Front(cell).Symbol();
        EXPECT_EQ(shown, GetParam() == GameKind::QuiverCub ? Wild : dealt[cell]) << cell;
        anyPlain = anyPlain || dealt[cell] != Wild;
    }
    EXPECT_TRUE(anyPlain) << "the last feature spin dealt some plain symbol on the streak reels";
    ExpectCreditSettled();
}

// Back at a seat inside a running feature, QuiverCub plays no song until the opening's strike brings the feature's.
TEST_P(QuiverCubRound, AResumedFeatureIsSilentUntilTheStrikeBringsItsSong) {
    Deal("free-games");
    Stake();
    WaitUntil("the feature", [] { return Slot().FeatureSpins(); });
    KillClient();
    SignIn();
    TakeSeat("QuiverCub");
    const auto silent = [] {
        return !GameAudio().IsSpecialSongPlaying(Slot().cues.freeSong) &&
               !GameAudio().IsSpecialSongPlaying(Slot().cues.normalSong);
    };
    EXPECT_TRUE(silent());
    WaitUntil("the strike", [&] {
        if (Playing("QuiverCub_ReelStop_01")) return true;
        EXPECT_TRUE(silent());
        return false;
    });
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(Slot().cues.freeSong));
    PlayOut();
    ExpectCreditSettled();
}

// QuiverCub's spin button is dead through the closing's result panel and the target's fall. In the celebration of
// the feature's total a press shows the close at once and asks for one spin 3 s later, but the celebration's time
// and the closing's last 2 s run on, and the reels roll only after them.
TEST_P(QuiverCubRound, QuiverCubsClosingPressInTheCelebrationSendsOneSpinThreeSecondsLater) {
    Deal("streak");
    Stake();
    PlayUntil("the closing", [] { return Round().FreeGameRound == 5 && Slot().banner->IsOpen(); });
    const double opened = Time::Now();
    const int dealt = RoundsDealt();
    const AudioTag close = Slot().twin().sounds.featureClose;
    SoundPlays plays;
    Wait(1);
    Tap("SpinButton");
    Wait(0.1);
    EXPECT_EQ(plays.Of(close), 0) << "a press on the result panel";
    EXPECT_TRUE(Scenes::FindNode("FeatureScreen", true)->ActiveInHierarchy());
    WaitUntil("the celebration", [] { return Slot().mBigWinArtController->_WinKind != WinKind::None; });
    EXPECT_NEAR(Time::Now() - opened, 5 + 2, 0.15) << "after the result panel's 5 s and the target's 2 s fall";
    int type = 0;
    for (const double threshold : {0.01, 8.0, 50.0, 100.0, 200.0, 500.0}) type += Slot().freeGame.bonusWin >= threshold;
    const float celebration = GetAwardShowTime(type);
    ASSERT_GT(celebration, 1);
    Wait(0.5);
    Tap("SpinButton");
    const double pressed = Time::Now();
    Wait(0.1);
    EXPECT_EQ(plays.Of(close), 1);
    EXPECT_FALSE(Scenes::FindNode("FeatureScreen", true)->ActiveInHierarchy());
    WaitUntil("the spin asked for", [this, dealt] { return RoundsDealt() > dealt; });
    EXPECT_NEAR(Time::Now() - pressed, 3, 0.1);
    WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); }, 60);
    EXPECT_NEAR(Time::Now() - pressed, celebration - 0.5 + 2, 0.15) << "the closing runs to its end";
    PlayOut();
    EXPECT_EQ(RoundsDealt(), dealt + 1);
    ExpectCreditSettled();
}

// A closing press shows the close, and the next feature's opening makes the close due again: under auto play, whose
// feature spins send no press, that feature's closing still takes the feature screen away with its sound.
TEST_P(QuiverCubRound, AfterAClosingPressTheNextFeatureUnderAutoPlayStillClosesWithItsShow) {
    Deal("streak");
    Stake();
    PlayUntil("the celebration",
              [] { return Round().FreeGameRound == 5 && Slot().mBigWinArtController->_WinKind != WinKind::None; });
    Wait(0.5);
    Deal("free-games");
    Tap("SpinButton");
    UserInterfaceInfo().Auto = true;
    UserInterfaceInfo().AutoTime = 20;
    WaitUntil("the next feature", [] { return Round().FreeGameRound == 1; }, 60);
    WaitUntil("its closing", [] { return Round().FreeGameRound == 5 && Slot().banner->IsOpen(); }, 120);
    const SoundPlays plays;
    const AudioTag close = Slot().twin().sounds.featureClose;
    WaitUntil("the close", [&] { return plays.Of(close) > 0; }, 30);
    EXPECT_FALSE(Scenes::FindNode("FeatureScreen", true)->ActiveInHierarchy());
    UserInterfaceInfo().AutoReset();
    PlayOut();
    ExpectCreditSettled();
}

TEST_P(QuiverCubRound, AfterAQuietCloseQuiverCubsNextPressStillGoesThroughTheClose) {
    Deal("free-games");
    Play();
    const int dealt = RoundsDealt();
    Tap("SpinButton");
    Wait(1);
    EXPECT_EQ(RoundsDealt(), dealt) << "the press closes the feature first";
    PlayOut();
    EXPECT_EQ(RoundsDealt(), dealt + 1);
    EXPECT_EQ(Round().FreeGameRound, 0);
}

// QuiverCub's feature title is out of sight while the target comes in, and stands there as the arrow strikes.
TEST_P(QuiverCubRound, TheFeatureTitleComesWithTheStrike) {
    Deal("free-games");
    Stake();
    WaitUntil("the opening", [] { return Playing("QuivreCub_FreeGameChange"); });
    const Node& title = *Scenes::FindNode("TransitionRoot", true)->FindChild("Title");
    Wait(5.3);
    EXPECT_EQ(title.alpha, 0) << "at the opening's end";
    WaitUntil("the strike", [] { return Playing("QuiverCub_ReelStop_01"); }, 1);
    Wait(0.05);
    EXPECT_GT(title.alpha, 0.9f) << "as the strike begins";
    PlayOut();
    ExpectCreditSettled();
}

// QuiverCub's struck target keeps its arrow in sight, with the feature's title, through the feature spins and the
// closing, and the closing press plays the arrow out of there: it drops from where it struck, alone on the screen,
// and has gone 2 s later.
TEST_P(QuiverCubRound, TheStruckTargetKeepsItsArrowUntilTheClosingPressPlaysItOut) {
    Deal("free-games");
    Stake();
    WaitUntil("the strike", [] { return Playing("QuiverCub_ReelStop_01"); });
    Node& striker = *Scenes::FindNode("Striker", true);
    Node& transition = *Scenes::FindNode("TransitionRoot", true);
    const auto expectStruckInSight = [&](const char* when) {
        EXPECT_TRUE(striker.ActiveInHierarchy()) << when;
        EXPECT_GT(striker.alpha, 0.9f) << when;
        for (const char* shown : {"Hero", "Title"}) {
            EXPECT_GT(transition.FindChild(shown)->alpha, 0.9f) << shown << " " << when;
        }
    };
    Wait(1);
    expectStruckInSight("in the strike");
    Wait(3);
    expectStruckInSight("after the strike");
    EXPECT_LT(striker.scale.x, 0.6f) << "aside, beside the reels";
    PlayUntil("the closing", [] { return Slot().banner->IsOpen(); });
    Wait(5.5);
    expectStruckInSight("as the background closes");
    PlayOut();
    ASSERT_EQ(Round().FreeGameRound, 5);
    EXPECT_FALSE(striker.ActiveInHierarchy()) << "the closing took it out";
    Tap("SpinButton");
    Wait(0.1);
    ASSERT_TRUE(striker.ActiveInHierarchy()) << "the press plays it out";
    const float struckY = striker.position.y;
    for (const char* other : {"Veil", "Hero", "Title"}) {
        EXPECT_EQ(transition.FindChild(other)->alpha, 0) << other;
    }
    Wait(1);
    EXPECT_LT(striker.position.y, struckY) << "it drops";
    EXPECT_LT(striker.alpha, 0.5f) << "and fades";
    Wait(1.1);
    EXPECT_FALSE(striker.ActiveInHierarchy());
    EXPECT_FALSE(transition.ActiveSelf());
    PlayOut();
    ExpectCreditSettled();
}

// A feature spin's win joins the total that the feature's panel shows only once its count-up, and its celebration if
// it has one, are over.
TEST_P(StreakLineRound, TheFeaturesTotalTakesASpinsWinAfterItsShow) {
    const auto shown = [] { return Scenes::FindNode("FreeGameWin", true)->Get<Text>().GetText(); };
    Deal("streak");
    Stake();
    PlayUntil("the last feature spin's win",
              [] { return Round().FreeGameRound == 5 && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    ASSERT_GT(Slot().outcome.Total(), 0);
    const std::string before = shown();
    WaitUntil("the count-up", [] { return MainUser().ArtWinCredit() > 0; });
    EXPECT_EQ(shown(), before) << "while the win counts up";
    WaitUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); }, 40);
    Wait(0.1);
    EXPECT_NE(shown(), before);
    PlayOut();
    ExpectCreditSettled();
}

// A feature spin's win comes into the feature panel's total as its show ends in QuiverCub, and in PorpoiseLagoon only
// as the next spin starts.
TEST_P(StreakLineRound, TheFeaturesTotalTakesAWinAtTheNextSpinOnlyInPorpoiseLagoon) {
    const bool porpoise = GetParam() == GameKind::PorpoiseLagoon;
    const auto shown = [] { return Scenes::FindNode("FreeGameWin", true)->Get<Text>().GetText(); };
    Deal("free-games");
    Stake();
    bool won = false;
    for (int spin = 1; !won && spin < 5; ++spin) {
        PlayUntil("a feature spin's win show",
                  [spin] { return Round().FreeGameRound == spin && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        won = Slot().SeverTotalWin > 0 && !FreeGameEnd();
    }
    ASSERT_TRUE(won);
    const std::string before = shown();
    PlayUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    Wait(0.2);
    EXPECT_EQ(shown() == before, porpoise) << "at the round's end";
    PlayUntil("the next spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_NE(shown(), before);
    PlayOut();
    ExpectCreditSettled();
}

// QuiverCub's closing celebrates the feature's total by the thresholds 0, 0.01, 8, 50, 100, 200 and 500 that the
// total itself reaches, whatever the bet.
TEST_P(QuiverCubRound, TheClosingCelebratesTheFeaturesTotalByTheThresholdsItReaches) {
    Deal("streak");
    Stake();
    PlayUntil("the closing", [] { return Round().FreeGameRound == 5 && Slot().banner->IsOpen(); });
    const double total = Slot().freeGame.bonusWin;
    int reached = 0;
    for (const double threshold : {0.01, 8.0, 50.0, 100.0, 200.0, 500.0}) reached += total >= threshold ? 1 : 0;
    ASSERT_NE(reached, GetAwardShowType(total)) << "the total " << total << " and its ratio to the bet agree";
    WinKind shown = WinKind::None;
    WaitUntil(
        "the closing's end",
        [&shown] {
            shown = std::max(shown, Slot().mBigWinArtController->_WinKind);
            return Slot()._S->Is<Slot_State_Reset>() && !Slot().FeatureSpins() && Flags().準備完成;
        },
        60);
    EXPECT_EQ(shown, reached >= kFirstCelebratedType ? static_cast<WinKind>(reached - 1) : WinKind::None)
        << "total " << total;
    ExpectCreditSettled();
}

// A wild that the server deals lands with the wild sound, on a feature spin too; the wilds that a feature spin stands
// in front of the second and fourth reels are silent.
TEST_P(StreakLineRound, OnlyTheDealtWildsLandWithTheWildSound) {
    Deal("feature-wild");
    Stake();
    const AudioTag wildLand = Slot().twin().sounds.wildLand;
    SoundPlays plays;
    for (const int spin : {1, 2}) {
        PlayUntil("a feature spin's roll",
                  [spin] { return Round().FreeGameRound == spin && Slot()._S->Is<Slot_State_RollRun>(); });
        plays.Clear();
        WaitForState<Slot_State_ScoreAnimation>();
        const Board dealt = SymbolsOf(Round().SlotInfo);
        const bool wild = std::ranges::count(dealt, static_cast<int>(Wild)) > 0;
        if (spin == 1) ASSERT_TRUE(wild);
        EXPECT_EQ(plays.Of(wildLand) > 0, wild) << "spin " << spin;
    }
    PlayOut();
    ExpectCreditSettled();
}

// A build may hold one twin alone; the other's suite then has no test.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PorpoiseLagoonRound);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(QuiverCubRound);
const auto kKindName = [](const testing::TestParamInfo<GameKind>& kind) { return std::string(EnumName(kind.param)); };
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(StreakLineRound);
INSTANTIATE_TEST_SUITE_P(Built, StreakLineRound,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::PorpoiseLagoon, GameKind::QuiverCub})),
                         kKindName);
INSTANTIATE_TEST_SUITE_P(Built, PorpoiseLagoonRound, testing::ValuesIn(BuiltKindsAmong({GameKind::PorpoiseLagoon})),
                         kKindName);
INSTANTIATE_TEST_SUITE_P(Built, QuiverCubRound, testing::ValuesIn(BuiltKindsAmong({GameKind::QuiverCub})), kKindName);

}  // namespace
}  // namespace gh::streak_line
