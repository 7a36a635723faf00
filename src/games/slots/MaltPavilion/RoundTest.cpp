// MaltPavilion's own round: the free game's boards, the mugs and the counted auto play.
#include <set>

#include "core/notices/Marquees.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "games/slots/MaltPavilion/Manager.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "slot/kit/Reel.h"
#include "tests/support/ClientTest.h"
#include "tests/support/ExpectedErrors.h"

namespace gh::malt_pavilion {
namespace {

class MaltPavilionRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("MaltPavilion");
    }

    static MaltPavilion_QvGM& Slot() { return *Scenes::Find<MaltPavilion_QvGM>(); }
};

// The server's win of the round that has just arrived becomes half a credit more than the one worked out here.
double SendOtherWin(Slot_QvGM_Base& game) {
    MainUser().SetWinCredit(MainUser().WinCredit() + 0.5);
    return game.SeverTotalWin = MainUser().GameWinCredit();
}

// Without a stored result the window opens on any of the paying symbols and the wild.
TEST_F(MaltPavilionRound, TheWindowOpensOnThePayingSymbolsAndTheWild) {
    std::set<int> seen;
    for (int pass = 0; pass < 40; ++pass) {
        Slot().reels->ShowRandom();
        seen.insert(Slot().reels->mResult.begin(), Slot().reels->mResult.end());
    }
    std::set<int> expected;
    for (int symbol = Ham; symbol <= Wild; ++symbol) expected.insert(symbol);
    EXPECT_EQ(seen, expected);
}

// A celebration runs its whole time from its own start, after the beer and the count-up, and the round ends as the
// state's clock, which runs on every frame and every physics step, passes 0.5 s. The spin button is dead until that
// clock passes 1 s, so a press before then is lost.
TEST_F(MaltPavilionRound, ACelebrationRunsItsWholeTimeAndTakesNoPressAtItsStart) {
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().mBigWinArtController->_WinKind != WinKind::None; });
    const double start = Time::Now();
    const int type = GetAwardShowType(GetWinCredit_OnlySlot());
    ASSERT_GE(type, kFirstCelebratedType);
    Wait(0.25);
    EXPECT_FALSE(Flags().準備完成);
    Tap("SpinButton");
    WaitUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); }, 40);
    EXPECT_NEAR(Time::Now() - start, GetAwardShowTime(type) + 0.25, 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// The settlement's free-spin win adds each free spin's win as the server sent it, also where the boards judged here
// win otherwise.
TEST_F(MaltPavilionRound, TheFreeSpinsWinAddsTheServersWinOfEachSpin) {
    const ExpectedErrors differs("伺服器分數有異");
    Deal("free-games");
    Stake();
    int round = 0;
    double spins = 0;
    PlayUntil("the last free spin's score", [&] {
        if (Slot().freeGame.bonusTime && Slot()._S->Is<Slot_State_RollRun>() && Round().FreeGameRound != round) {
            round = Round().FreeGameRound;
            spins += SendOtherWin(Slot());
        }
        return round > 0 && round == Round().FreeGameRoundTotal && Slot()._S->Is<Slot_State_ScoreAnimation>();
    });
    PlayUntil("the free game's close", [] { return !Slot().freeGame.bonusTime; });
    EXPECT_NEAR(Slot().freeGame.GameWin(), spins, 1e-9);
    PlayOut();
}

// The marquees stand higher through the free game, and back in their place after it.
TEST_F(MaltPavilionRound, TheFreeGamePlaysOnTheUnlockedBoardsAsCountedAutoPlay) {
    const auto marqueesAt = [](float y) {
        for (const Node* strip :
             {&MarqueeManager::Instance()->GetNode(), &CarouselMarqueeManager::Instance()->GetNode()})
            EXPECT_EQ(strip->position, (Vec3{0, y, 0})) << strip->name;
    };
    Deal("free-games");
    Stake();
    PlayUntil("the first free spin",
              [] { return Round().FreeGameRound == 1 && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    marqueesAt(263);
    EXPECT_EQ(Slot().FreeBoards().size(), 1u);
    EXPECT_EQ(UserInterfaceInfo().CheckAutoType(), 1);
    PlayUntil("the second free spin",
              [] { return Round().FreeGameRound == 2 && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    EXPECT_EQ(Slot().FreeBoards().size(), 2u) << "three golden scatters unlock the second board";
    EXPECT_TRUE(Slot().boards->AtRest());
    PlayOut();
    marqueesAt(210);
    EXPECT_EQ(RoundsDealt(), 1 + Round().FreeGameRoundTotal);
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_FALSE(UserInterfaceInfo().CheckAuto());
    ExpectCreditSettled();
}

// A free game taken up again on entering waits 1.5 s after its closing sound before it shows its totals; one played
// through shows them at once.
TEST_F(MaltPavilionRound, AFreeGameTakenUpAgainWaitsASecondAndAHalfBeforeItsTotals) {
    const auto settlementWait = [this] {
        PlayUntil("the free game's end", [] { return GameAudio().IsSoundPlaying(MaltPavilion_Sound::FreeGame_End); });
        const double heard = Time::Now();
        WaitFor("BannerRoot");
        return Time::Now() - heard;
    };
    Deal("free-games");
    Stake();
    PlayUntil("the second free spin", [] { return Round().FreeGameRound == 2; });
    KillClient();
    SignIn();
    TakeSeat("MaltPavilion");
    EXPECT_NEAR(settlementWait(), 1.5, 0.05);
    PlayOut();
    ExpectCreditSettled();

    Deal("free-games");
    Stake();
    EXPECT_LT(settlementWait(), 0.05);
    PlayOut();
    ExpectCreditSettled();
}

// A free game taken up again shows the boards that are still locked with their own symbols under the covers, not the
// cells of the last round.
TEST_F(MaltPavilionRound, AFreeGameTakenUpAgainKeepsTheLockedBoardsSymbols) {
    Deal("free-games");
    Stake();
    PlayUntil("the second free spin", [] { return Round().FreeGameRound == 2; });
    KillClient();
    SignIn();
    TakeSeat("MaltPavilion");
    ASSERT_TRUE(Slot().freeStage->ActiveSelf());
    const int unlocked = Malt().freeGameInfo.GroupUnlock;
    ASSERT_LT(unlocked, kBoards);
    for (int board = unlocked; board < kBoards; ++board) {
        EXPECT_EQ(Slot().boards->Reels(board).mResult, kLockedBoard) << "board " << board;
    }
    const Board stored = SymbolsOf(Round().SlotInfo);
    EXPECT_EQ(Slot().boards->Reels(0).mResult, Board(stored.begin(), stored.begin() + kCells));
    PlayOut();
    ExpectCreditSettled();
}

// A free game taken up again shows its opening once more, and sums the triggering spin's win with what the seat says
// its free spins have won: the settlement's total is the whole free game's, paid as the server paid it.
TEST_F(MaltPavilionRound, AFreeGameTakenUpAgainTotalsItsFreeSpinsAndTheSpinThatWonIt) {
    Deal("free-games-on-a-win");
    const double before = Server().account().balance;
    Stake();
    PlayUntil("the second free spin", [] { return Round().FreeGameRound == 2; });
    KillClient();
    SignIn();
    TakeSeat("MaltPavilion");
    // The opening shows the spins in all again, while the spins go on.
    ASSERT_TRUE(Slot().banner->IsOpen());
    EXPECT_EQ(Slot().banner->Headline()->GetText(), std::to_string(Round().FreeGameRoundTotal));
    WaitUntil("a spin under the opening", [] { return Slot()._S->Is<Slot_State_RollRun>(); }, 2);
    EXPECT_TRUE(Slot().banner->IsOpen());
    PlayUntil("the totals",
              [] { return Slot().banner->IsOpen() && Round().FreeGameRound == Round().FreeGameRoundTotal; });
    const double whole = Server().account().balance - before + Slot().stake.totalBet;
    ASSERT_GT(Round().FeatureWin, 0);
    ASSERT_NE(Slot().banner->Headline(), nullptr);
    EXPECT_EQ(Slot().banner->Headline()->GetText(), ScoreText(whole));
    EXPECT_NEAR(Slot().freeGame.GameWin(), whole - Round().FeatureWin, 1e-6);
    PlayOut();
    ExpectCreditSettled();
}

// Through the opening every locked cover stands, whatever the round unlocks; the first free spin sets them by the
// boards unlocked. No box beside the boards counts the spins: the spin button does.
TEST_F(MaltPavilionRound, TheOpeningShowsEveryCoverAndNoFreeGameBox) {
    Deal("free-games");
    Stake();
    PlayUntil("the opening", [] { return Slot().banner->IsOpen(); });
    Malt().freeGameInfo.GroupUnlock = 3;
    WaitUntil("the boards", [] { return Slot().freeStage->ActiveSelf(); }, 10);
    for (const Ref<Node>& cover : Slot().covers) EXPECT_TRUE(cover->ActiveSelf()) << cover->name;
    EXPECT_EQ(Sight::Find("FreeGameBox"), nullptr);
    PlayUntil("the first free spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_EQ(Slot().covers.at(0)->ActiveSelf(), Malt().freeGameInfo.GroupUnlock < 2);
    EXPECT_EQ(Sight::Find("FreeGameBox"), nullptr);
    PlayOut();
    ExpectCreditSettled();
}

// The covers follow the server's count of unlocked boards from 1 to 4; a count outside that leaves them as the last
// spin set them.
TEST_F(MaltPavilionRound, ACountOfUnlockedBoardsOutsideOneToFourLeavesTheCoversAsTheyAre) {
    const auto covered = [] {
        std::vector<bool> up;
        for (const Ref<Node>& cover : Slot().covers) up.push_back(cover->ActiveSelf());
        return up;
    };
    using Covers = std::vector<bool>;
    Deal("free-games");
    Stake();
    PlayUntil("the first free spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    for (const auto& [count, expected] : std::vector<std::pair<int, Covers>>{{2, {false, true, true}},
                                                                             {0, {false, true, true}},
                                                                             {3, {false, false, true}},
                                                                             {-1, {false, false, true}},
                                                                             {5, {false, false, true}},
                                                                             {4, {false, false, false}},
                                                                             {1, {true, true, true}}}) {
        SCOPED_TRACE(count);
        Malt().freeGameInfo.GroupUnlock = count;
        Slot().GroupUnlockUIController();
        EXPECT_EQ(covered(), expected);
    }
    PlayOut();
    ExpectCreditSettled();
}

// Through the free spins a tap on the spin button goes nowhere, and after them the button takes taps again.
TEST_F(MaltPavilionRound, TheSpinButtonTakesNoTapThroughTheFreeSpins) {
    Deal("free-games");
    Stake();
    PlayUntil("a free spin's roll", [] { return Slot().freeGame.bonusTime && Slot()._S->Is<Slot_State_RollRun>(); });
    const int left = UserInterfaceInfo().AutoTime;
    const Node& spin = Slot().mBetController->GetNode();
    Tap(Screen::TransformOf(spin).Apply(spin.LocalRect().At({0.5f, 0.5f})));
    EXPECT_FALSE(Flags().按鈕點擊紀錄);
    EXPECT_FALSE(Flags().跳過滾動紀錄) << "the tap hurries nothing";
    EXPECT_EQ(UserInterfaceInfo().AutoTime, left) << "nor stops the counted auto play";
    EXPECT_EQ(spin.Get<Button>().GetFeedback().brightness, 1) << "the button does not look locked";
    PlayOut();
    Deal("lose");
    Tap("SpinButton");
    EXPECT_TRUE(Flags().WaitServerLock || Flags().IsOpenGame) << "the next paid spin goes from a tap";
    PlayOut();
    ExpectCreditSettled();
}

// A tap on the base reels stops them as the spin button does; at rest it starts nothing, and through the free game the
// touch area is gone.
TEST_F(MaltPavilionRound, ATapOnTheReelsStopsThemAndTheTouchAreaGoesThroughTheFreeGame) {
    Tap("FingerTouchArea");
    EXPECT_FALSE(Flags().WaitServerLock || Flags().IsOpenGame) << "no spin from the reels";
    Deal("free-games");
    Stake();
    WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>() && Flags().準備完成; });
    Tap("FingerTouchArea");
    EXPECT_TRUE(Flags().跳過滾動紀錄);
    EXPECT_TRUE(Flags().按鈕點擊紀錄);
    PlayUntil("a free spin", [] { return Slot().freeGame.bonusTime && Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_FALSE(Slot().FingerTouchArea->ActiveSelf());
    PlayOut();
    EXPECT_TRUE(Slot().FingerTouchArea->ActiveInHierarchy());
    ExpectCreditSettled();
}

// The free spins run as counted auto play of as many spins: each spin button stops auto play and shows the count.
// After the free game, endless auto play that was on before goes on, and a tap on the spin button still stops it;
// counted auto play, or none, has ended.
TEST_F(MaltPavilionRound, EndlessAutoPlayComesBackAfterTheFreeGame) {
    const struct {
        const char* before;
        int autoTime;  // 0 none, -1 endless
        int typeAfter;
    } cases[] = {{"none", 0, 0}, {"counted", 5, 0}, {"endless", -1, kAutoEndless}};
    // Auto play started from a spin button: the buttons stop it at a tap.
    const auto startFromTheButton = [] {
        for (const Ref<BetController>& spin : Slot().mBetController->BetControllers_三組) {
            spin->NowMode = BetButtonMode::AutoStop;
        }
    };
    for (const auto& [before, autoTime, typeAfter] : cases) {
        SCOPED_TRACE(before);
        Deal("free-games");
        Stake();
        if (autoTime > 0) {
            UserInterfaceInfo().AutoStart_Times(autoTime);
            startFromTheButton();
        } else if (autoTime < 0) {
            UserInterfaceInfo().AutoStart_LOOP();
            startFromTheButton();
        }
        PlayUntil("a free spin", [] { return Slot().freeGame.bonusTime && Slot()._S->Is<Slot_State_RollRun>(); });
        for (const Ref<BetController>& spin : Slot().mBetController->BetControllers_三組) {
            EXPECT_EQ(spin->NowMode, BetButtonMode::AutoStop);
        }
        EXPECT_EQ(Slot().mBetController->mAutoPlayTime->GetText(),
                  std::to_string(Round().FreeGameRoundTotal - Round().FreeGameRound));
        PlayUntil("the free game's end", [] { return !Slot().freeGame.bonusTime; });
        EXPECT_EQ(UserInterfaceInfo().CheckAutoType(), typeAfter);
        for (const Ref<BetController>& spin : Slot().mBetController->BetControllers_三組) {
            EXPECT_EQ(spin->NowMode, typeAfter == kAutoEndless ? BetButtonMode::AutoStop : BetButtonMode::Nomal);
        }
        if (typeAfter == kAutoEndless) {
            Tap("SpinButton");
            EXPECT_FALSE(UserInterfaceInfo().CheckAuto()) << "a tap stops the endless auto play";
        }
        UserInterfaceInfo().AutoReset();
        PlayOut();
        ExpectCreditSettled();
    }
}

// From the free game's opening on, the spin button counts its spins as counted auto play.
TEST_F(MaltPavilionRound, TheSpinButtonCountsTheFreeSpinsFromTheOpeningOn) {
    Deal("free-games");
    Stake();
    PlayUntil("the opening", [] { return Slot().banner->IsOpen(); });
    EXPECT_EQ(UserInterfaceInfo().CheckAutoType(), 1);
    EXPECT_EQ(UserInterfaceInfo().AutoTime, Round().FreeGameRoundTotal);
    EXPECT_FALSE(Slot().freeStage->ActiveSelf()) << "the boards come in as the opening ends";
    PlayOut();
    ExpectCreditSettled();
}

// The base reels come back under the free game's totals; 3 s after the marquees have gone back down, the totals go,
// the bet panel is given back and the free game is over.
TEST_F(MaltPavilionRound, TheTotalsStandOverTheBaseReelsThreeSecondsAfterTheMarqueesGoBack) {
    const auto marqueesDown = [] { return MarqueeManager::Instance()->GetNode().position.y == 210; };
    Deal("free-games");
    Stake();
    PlayUntil("the totals", [] {
        return Round().FreeGameRoundTotal > 0 && Slot().banner->IsOpen() &&
               Round().FreeGameRound == Round().FreeGameRoundTotal;
    });
    EXPECT_TRUE(Slot().baseStage->ActiveSelf());
    EXPECT_FALSE(Slot().freeStage->ActiveSelf());
    WaitUntil("the marquees back", marqueesDown, 10);
    const double down = Time::Now();
    EXPECT_TRUE(Round().FreeGameAction);
    WaitUntil("the free game's close", [] { return !Round().FreeGameAction; }, 10);
    EXPECT_NEAR(Time::Now() - down, 3, 0.1);
    EXPECT_FALSE(UserInterfaceInfo().CheckAuto());
    EXPECT_FALSE(Slot().banner->IsOpen());
    PlayOut();
    ExpectCreditSettled();
}

// Each free spin's golden scatters send their stars to the counter, which shows the free game's total only when they
// land: until then it keeps the total before them.
TEST_F(MaltPavilionRound, TheGoldenCounterShowsTheFreeGamesTotalWhenTheSpinsStarsLand) {
    const auto goldens = [] {
        int count = 0;
        for (const Board& board : Slot().FreeBoards())
            count += static_cast<int>(std::ranges::count(board, GoldenScatter));
        return count;
    };
    const auto shown = [] { return Slot().goldenCount->GetText(); };
    Deal("four-boards");
    Stake();
    int total = 0;
    for (const int spin : {1, 2}) {
        SCOPED_TRACE(spin);
        PlayUntil("the spin's wins",
                  [spin] { return Round().FreeGameRound == spin && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        const int landed = goldens();
        ASSERT_GT(landed, 0);
        EXPECT_EQ(shown(), std::to_string(total)) << "before the stars land";
        total += landed;
        // Beer cups and the mugs they fill may hold the wins back by 1.5 s, the golden cells land for 0.45 s, and a
        // flight takes 64 frames.
        WaitUntil("the stars", [&] { return shown() == std::to_string(total); }, 4);
        EXPECT_TRUE(Slot().goldenCounter->Get<Animator>().IsIn("Hit"));
    }
    PlayOut();
    ExpectCreditSettled();
}

// The golden counter, where the stars end, stands right of the reels; upright, at the top in the middle.
TEST_F(MaltPavilionRound, TheGoldenCounterStandsRightOfTheReelsOrAtTheTopUpright) {
    Deal("four-boards");
    Stake();
    PlayUntil("the first free spin", [] { return Round().FreeGameRound == 1; });
    ASSERT_TRUE(Slot().goldenCounter->ActiveInHierarchy());
    for (const auto& [upright, place] : {std::pair{false, Vec2{685, -85.9f}}, std::pair{true, Vec2{0, 500}}}) {
        SCOPED_TRACE(upright ? "upright" : "lying");
        UserInterfaceInfo().GameOientation = upright ? Orientation::Vertical : Orientation::Horizontal;
        Screen::SetPortrait(upright);
        Wait(0.1);
        const Vec3 at = Slot().goldenCounter->WorldPosition();
        EXPECT_NEAR(at.x, place.x, 0.5);
        EXPECT_NEAR(at.y, place.y, 0.5);
    }
    UserInterfaceInfo().GameOientation = Orientation::Horizontal;
    Screen::SetPortrait(false);
    PlayOut();
}

// The songs change only as a round starts: a big win's song plays on after its round, and after the free game's
// closing sound no song plays until the next spin.
TEST_F(MaltPavilionRound, TheMusicChangesOnlyAsARoundStarts) {
    const auto playing = [](MaltPavilion_Song song) { return GameAudio().IsSpecialSongPlaying(song); };
    Wait(1);
    EXPECT_TRUE(playing(MaltPavilion_Song::NormalGame)) << "from the scene's start";
    Deal("big-win");
    Play();
    EXPECT_TRUE(playing(MaltPavilion_Song::NormalGame_YouWin));
    Wait(2);
    EXPECT_TRUE(playing(MaltPavilion_Song::NormalGame_YouWin)) << "at rest after the win";
    EXPECT_FALSE(playing(MaltPavilion_Song::NormalGame));
    Deal("lose");
    Stake();
    // The win's song fades out before the base game's comes in.
    WaitUntil("the base song", [&] { return playing(MaltPavilion_Song::NormalGame); }, 5);
    PlayOut();

    Deal("free-games");
    Stake();
    PlayUntil("the free game's end", [] { return GameAudio().IsSoundPlaying(MaltPavilion_Sound::FreeGame_End); });
    Wait(0.5);
    EXPECT_FALSE(playing(MaltPavilion_Song::FreeGame));
    PlayUntil("the rest after it", [] { return !Round().FreeGameAction && Slot()._S->Is<Slot_State_Reset>(); });
    Wait(2);
    EXPECT_FALSE(playing(MaltPavilion_Song::NormalGame));
    EXPECT_FALSE(playing(MaltPavilion_Song::FreeGame));
    ExpectCreditSettled();
}

// From the result's arrival until the reels have stopped the spin button offers a stop. With scatters on reels 0, 2
// and 4, the landing of reel 2 brings up reel 3's anticipation, which stays until reel 3 itself has landed.
TEST_F(MaltPavilionRound, TheAnticipationStaysOnAReelUntilItLandsAndTheButtonOffersAStopMeanwhile) {
    Deal("free-games");
    Stake();
    WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_TRUE(Flags().CanQuickClick);
    const Node& hint = Slot().reels->GetNode().Child("Reel3Hint");
    const Reel& reel = Slot().reels->ReelAt(3);
    WaitUntil("reel 2's landing", [] { return Slot().reels->rollEnd == 3; }, 5);
    EXPECT_TRUE(hint.ActiveSelf());
    WaitUntil("reel 3 told to stop", [&] { return reel.IsToldToStop(); }, 5);
    EXPECT_TRUE(reel.IsSpinning());
    EXPECT_TRUE(hint.ActiveSelf()) << "told to stop, not yet landed";
    WaitUntil("reel 3's landing", [&] { return !reel.IsSpinning(); }, 2);
    EXPECT_FALSE(hint.ActiveSelf());
    EXPECT_TRUE(Slot().reels->GetNode().Child("Reel4Hint").ActiveSelf());
    WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, 5);
    Wait(0.05);
    EXPECT_FALSE(Flags().CanQuickClick);
    PlayOut();
    ExpectCreditSettled();
}

// The scatters are counted in cell order, one a landing, and only while untapped; once two are, every landing
// watches on.
TEST(MaltPavilionScatterWatch, CountsOneScatterALandingInCellOrder) {
    struct Case {
        const char* name;
        Cells scatters;
        std::vector<bool> counts;  // by reel
        std::vector<bool> watches;
    };
    const Case cases[] = {
        {"reels 0 and 2", {1, 7}, {true, true, true, true, true}, {false, false, true, true, true}},
        {"two on reel 0 count as one", {0, 1, 10}, {true, true, true, true, true}, {false, false, false, false, false}},
        {"a tap after the second", {1, 4}, {true, true, false, false, false}, {false, true, true, true, true}},
        {"a tap before the second", {1, 7}, {true, false, false, false, false}, {false, false, false, false, false}},
        {"one scatter", {4}, {true, true, true, true, true}, {false, false, false, false, false}},
    };
    for (const Case& each : cases) {
        ScatterWatch watch;
        for (int reel = 0; reel < kReels; ++reel) {
            EXPECT_EQ(watch.Landed(reel, each.scatters, each.counts[reel]), each.watches[reel])
                << each.name << ", reel " << reel;
        }
    }
}

// A test scene plays a board of its own drawn from the paying symbols and the wild, leaves its mugs as they stand, and
// counts the board it judged as a free round.
TEST_F(MaltPavilionRound, ATestSceneDrawsItsOwnBoardOfPayingSymbols) {
    Deal("wild-prost");
    Play();
    const float fill = Slot().baseMugs->GetNode().Child("Mug3").Child("Beer").Get<Image>().fillAmount;
    Sys().IsRealResult = false;
    Slot().TsetStaticVar = true;
    const int dealt = RoundsDealt();
    Stake();
    WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_EQ(Round().FreeGameRound, 1);
    EXPECT_FALSE(Slot().baseMugs->Covers(2)) << "the mug filled, but no round of the server's started";
    EXPECT_EQ(Slot().baseMugs->GetNode().Child("Mug3").Child("Beer").Get<Image>().fillAmount, fill);
    const Board& shown = Slot().reels->mResult;
    ASSERT_EQ(std::ssize(shown), kCells);
    EXPECT_TRUE(std::ranges::all_of(shown, [](int symbol) { return symbol >= Ham && symbol <= Wild; }));
    EXPECT_FALSE(std::ranges::all_of(shown, [](int symbol) { return symbol == Hamburger; })) << "the store's board";
    EXPECT_EQ(RoundsDealt(), dealt);
}

TEST_F(MaltPavilionRound, AFullMugCoversItsReelWithAWildProstThatCountsDown) {
    Deal("beer");
    Play();
    for (const int reel : {0, 1, 4}) EXPECT_EQ(Malt().base.At(reel).level, kFullMug) << reel;
    Deal("lose");
    Stake();
    WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    for (const int reel : {0, 1, 4}) {
        EXPECT_TRUE(Slot().baseMugs->Covers(reel)) << reel;
        EXPECT_EQ(Slot().reels->mResult.at(reel * 3 + 1), WildProst) << reel;
    }
    EXPECT_FALSE(Slot().baseMugs->Covers(2));
    PlayOut();
    EXPECT_EQ(Malt().base.At(0), (Mug{1, 3}));
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::malt_pavilion
