#include "core/SysManager.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "games/slots/BambooCubFortune/Manager.h"
#include "games/slots/BambooCubFortune/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "slot/RoundChecks.h"
#include "tests/support/SlotRoundTest.h"

namespace gh::bamboo_cub {
namespace {

using FT = BambooCubFortune_FreeType;

class BambooCubRound : public SlotRoundTest<BambooCub_QvGM> {
protected:
    void SetUp() override {
        SignIn();
        Enter("BambooCubFortune");
    }

    void WaitForThePick() {
        WaitUntil("the bamboos", [] { return Slot().bamboos->WaitingItem() != nullptr; });
    }
};

// Each bamboo puts its wild on the centre for every free game, and the pick goes on with the bets after it. The wild
// counts there, but the reels show the symbol that the server sent for the cell. A free game that the seat did not take
// up shows no coin, on its box or on its settlement.
TEST_F(BambooCubRound, EachBambooPutsItsWildOnTheCentreAndStaysWithTheBets) {
    for (const int bamboo : {0, 1, 2}) {
        SCOPED_TRACE(bamboo);
        Deal("free-games");
        Stake();
        WaitForThePick();
        Tap(fmt::format("Pick{}", bamboo));
        PlayUntil("the first free spin", [] { return IsFreeSpin(); });
        EXPECT_EQ(Slot().FreeType(), FreeTypeOfPick(bamboo));
        PlayUntil("the reels at rest", [] { return Slot().reels->AtRest(); });
        EXPECT_EQ(Slot().reels->Front(kCentreCell).Symbol(), Slot().reels->mResult.at(kCentreCell));
        EXPECT_FALSE(IsFreeWild(Slot().reels->Front(kCentreCell).Symbol())) << "the server sent no wild there";
        PlayUntil("the settlement",
                  [] { return Slot().banner->IsOpen() && Scenes::FindNode("BannerValue") != nullptr; });
        const Node* emblem = Scenes::FindNode("BannerCard")->FindChild("Emblem");
        ASSERT_NE(emblem, nullptr);
        EXPECT_FALSE(emblem->Get<Image>().sprite == FindSprite(fmt::format("Symbol{}", WildOf(FreeTypeOfPick(bamboo)))))
            << "no coin on the settlement";
        EXPECT_FALSE(Slot().coin->GetNode().ActiveSelf());
        PlayOut();
        EXPECT_FALSE(Round().FreeGameAction);
        EXPECT_EQ(Slot().FreeType(), FreeTypeOfPick(bamboo)) << "the last pick is kept";
        ExpectCreditSettled();
    }
}

// A cub that lands sends its coin to the bowl, to come down at a whole height of its own, from 5 below the bowl to 4
// above it.
TEST_F(BambooCubRound, EachCoinComesDownAtItsOwnHeightAboutTheBowl) {
    std::set<const Node*> seen;
    const auto landings = [&seen] {
        for (const Node* landing : Slot().bowl->GetNode().Children()) {
            if (landing->name != "CoinLanding" || !seen.insert(landing).second) continue;
            EXPECT_EQ(landing->position.x, 0);
            EXPECT_EQ(landing->position.y, std::round(landing->position.y));
            EXPECT_GE(landing->position.y, -5);
            EXPECT_LE(landing->position.y, 4);
        }
        return seen.size();
    };
    Deal("anticipation");
    Stake();
    PlayUntil("the coin", [&] { return landings() > 0; });
    PlayOut();
}

// The reels run the cub, the Tai-Chi, the jackpot symbols and the four highest symbols past as they spin, every one of
// them in time; the board first shows the crap to the jack.
TEST_F(BambooCubRound, TheReelsRunTheCubTaiChiJackpotsAndHighSymbolsPast) {
    for (const int symbol : Slot().reels->mResult) {
        EXPECT_THAT(symbol, testing::AllOf(testing::Ge(Crap), testing::Le(Jack))) << "on the first board";
    }
    std::set<int> passed;
    for (int round = 0; round < 3; ++round) {
        Deal("lose");
        Stake();
        PlayUntil("the reels' rest", [&] {
            for (int index = 0; index < Slot().reels->ReelCount(); ++index) {
                const Reel& reel = Slot().reels->ReelAt(index);
                for (int passer = 0; reel.IsSpinning() && passer < reel.PasserCount(); ++passer) {
                    const Image& picture = reel.PasserAt(passer);
                    for (int symbol = BambooCub; picture.GetNode().ActiveInHierarchy() && symbol <= WILDx5; ++symbol) {
                        if (picture.sprite == BlurredSymbolSprite(symbol)) passed.insert(symbol);
                    }
                }
            }
            return Game().IsAtRest();
        });
        PlayOut();
    }
    EXPECT_THAT(passed, testing::Each(testing::AllOf(testing::Ge(BambooCub), testing::Le(Peony))));
    EXPECT_TRUE(passed.contains(BambooCub) && passed.contains(Tai_Chi) && passed.contains(JP3)) << "of nine";
}

// In the test mode the round starts a tenth of a second after the press, on a board of symbols from the cub to the
// jack drawn by the game itself, and the game pays what its lines win, though jackpot symbols find a jackpot score
// left in the store; the room is the test room.
TEST_F(BambooCubRound, InTestModeItPlaysItsOwnBoardsInItsOwnRoom) {
    Sys().IsRealResult = false;
    Slot().TsetStaticVar = true;
    Round().Bonus = 5;
    const int dealt = RoundsDealt();
    std::set<int> seen;
    for (int spin = 0; spin < 6; ++spin) {
        const double before = MainUser().CurCredit();
        Stake();
        const double pressed = Time::Now();
        WaitUntil("the round", [] { return Flags().IsOpenGame; });
        EXPECT_NEAR(Time::Now() - pressed, 0.1, 0.03);
        PlayOut();
        const Board& board = Slot().reels->mResult;
        seen.insert(board.begin(), board.end());
        EXPECT_NEAR(Slot().LocalWin(), Slot().ServerWin(), 1e-6);
        double lines = 0;
        for (const Win& win : Slot().outcome.wins) {
            lines += win.amount;
        }
        EXPECT_NEAR(MainUser().WinCredit(), lines, 1e-6) << spin;
        EXPECT_NEAR(MainUser().CurCredit() - before, lines, 1e-6) << spin;
    }
    Round().Bonus = 0;
    EXPECT_GT(seen.size(), 3u) << "the test boards are the fixed filler";
    EXPECT_TRUE(std::ranges::all_of(seen, [](int symbol) { return symbol >= BambooCub && symbol <= Jack; }));
    EXPECT_EQ(RoundsDealt(), dealt);
    Sys().IsRealResult = true;
    Slot().TsetStaticVar = false;

    UseTestRoom();
    EXPECT_EQ(Room().BetUnit.size(), 40u);
    EXPECT_EQ(Room().LineMinLimit(), 20);
    EXPECT_EQ(Room().LineMaxLimit, 20);
    EXPECT_EQ(UserInterfaceInfo().Rate, 100);
    EXPECT_DOUBLE_EQ(MainUser().CurCredit(), 20'000);
}

// Free spins wait for a press, as paid ones do.
TEST_F(BambooCubRound, AFreeSpinWaitsForAPress) {
    Deal("free-games");
    Stake();
    WaitForThePick();
    Tap("Pick0");
    Wait(10);
    EXPECT_EQ(Round().FreeGameRound, 0);
    EXPECT_TRUE(Slot()._S->Is<Slot_State_Reset>());
    Tap("SpinButton");
    WaitUntil("the first free spin", [] { return IsFreeSpin(); }, 1);
    PlayOut();
}

// After a jackpot of five units or more the round holds its win's celebration time, counted from the end of the
// jackpot's settlement; a press during the count-up lets the round go on as soon as the settlement is over.
TEST_F(BambooCubRound, AfterABigJackpotTheRoundHoldsItsCelebrationTimeUnlessPressed) {
    for (const bool press : {false, true}) {
        Deal("jackpot-5-units");
        Stake();
        WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        if (press) {
            Tap("SpinButton");
        }
        const double hold = GetAwardShowTime(GetAwardShowType(GetWinCredit_OnlySlot()));
        ASSERT_GT(hold, 1) << press;
        WaitUntil("the settlement", [] { return GameAudio().IsSpecialSongPlaying(BambooCub_Song::BC_MegaWin); });
        // The state's clock starts again as the settlement ends.
        WaitUntil(
            "its end", [last = 0.f]() mutable { return Slot().AnimRunTime < std::exchange(last, Slot().AnimRunTime); },
            20);
        const double settled = Time::Now();
        WaitUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); }, 40);
        constexpr double kGameEndAfter = 0.5;
        EXPECT_NEAR(Time::Now() - settled, (press ? 0 : hold) + kGameEndAfter, 0.15) << press;
        PlayOut();
    }
}

// The last free spin's settlement opens with its win show, while the win still counts up, and the round ends with the
// free game's whole win.
TEST_F(BambooCubRound, TheLastFreeSpinsSettlementOpensWhileItsWinCountsUp) {
    Deal("free-games-won-on-last-spin");
    Stake();
    WaitForThePick();
    Tap("Pick0");
    PlayUntil("the last free spin's score",
              [] { return IsLastFreeSpin() && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    const double win = MainUser().WinCredit();
    ASSERT_GT(win, 0);
    WaitUntil("the settlement", [] { return Slot().banner->IsOpen(); });
    EXPECT_LT(MainUser().ArtWinCredit(), win - 1e-9) << "the settlement waited for the count-up";
    PlayOut();
    ExpectCreditSettled();
}

// A big jackpot on the last free spin opens its settlement as the count-up ends, while the free game's still stands.
TEST_F(BambooCubRound, ABigJackpotOnTheLastFreeSpinSettlesBesideTheFreeGame) {
    Deal("big-jackpot-on-last-free-spin");
    Stake();
    WaitForThePick();
    Tap("Pick0");
    PlayUntil("the last free spin's score",
              [] { return IsLastFreeSpin() && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    WaitUntil("the jackpot's settlement", [] { return Slot().gradeBanner->IsOpen(); });
    EXPECT_TRUE(Slot().banner->IsOpen()) << "the free game's settlement";
    PlayOut();
    ExpectCreditSettled();
}

// A new free game's wins start from the round that won it, whatever an earlier seat's record left in the store; its
// box writes the running total as each free spin's win show starts; and the free game is over as its settlement
// opens: the base game's song comes back under the settlement, which closes five seconds later.
TEST_F(BambooCubRound, AFreeGameCountsFromItsOwnTriggerShowsEachWinAtOnceAndEndsUnderItsSettlement) {
    Round().FeatureWin = 1234;  // as a seat taken up in a free game leaves them
    Round().FreeGameTotalWin = 5678;
    Deal("free-games");
    Stake();
    WaitForThePick();
    EXPECT_EQ(Slot().freeGame.FeatureWin, Slot().SeverTotalWin);
    EXPECT_EQ(Slot().freeGame.bonusWin, Slot().SeverTotalWin);
    Tap("Pick0");
    const Text& box = Scenes::FindNode("FreeGameWin")->Get<Text>();
    const Node& boxFrame = *Scenes::FindNode("FreeGameBox");
    PlayUntil("a free spin's win show", [] {
        return IsFreeSpin() && Slot().winShow->bingoAnimPlay && Slot().SeverTotalWin > 0 && !IsLastFreeSpin();
    });
    EXPECT_EQ(box.GetText(), ScoreText(Slot().freeGame.bonusWin)) << "the total with this spin's win";
    PlayUntil("the settlement", [] {
        return IsLastFreeSpin() && Slot()._S->Is<Slot_State_ScoreAnimation>() && Slot().banner->IsOpen() &&
               Scenes::FindNode("BannerValue") != nullptr;
    });
    Wait(1.5);  // the free game's song fades out first
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(BambooCub_Song::BC_NormalGameBGM));
    EXPECT_FALSE(boxFrame.ActiveInHierarchy()) << "the settlement takes the box's place";
    Wait(3.3);
    EXPECT_TRUE(Slot().banner->IsOpen());
    Wait(0.4);
    EXPECT_FALSE(Slot().banner->IsOpen());
    PlayOut();
    ExpectCreditSettled();
}

// A jackpot's settlement and the small game's write the grade as a bare number, the small game's 138 higher; the
// song of five units or more plays on after the settlement until the round is over; the board counts the picks left
// as bare numbers.
TEST_F(BambooCubRound, TheGradeSettlementsWriteTheGradeAloneAndTheBigOnesSongPlaysOn) {
    const auto card = [] {
        Node& cards = *Slot().gradeBanner->GetNode().FindDescendant("BannerRoot");
        return &cards.Child(cards.ChildCount() - 1);
    };
    Deal("jackpot-5-units");
    Stake();
    PlayUntil("the jackpot's settlement", [] { return Slot().gradeBanner->IsOpen(); });
    const float jackpotAt = card()->position.y;
    const std::string grade = card()->Child("BannerTitle").Get<Text>().GetText();
    EXPECT_TRUE(grade.size() == 1 && grade[0] >= '5' && grade[0] <= '9') << grade;
    Wait(4.6);
    ASSERT_TRUE(Slot()._S->Is<Slot_State_ScoreAnimation>());
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(BambooCub_Song::BC_MegaWin)) << "no music check after it";
    PlayOut();
    Wait(1);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(BambooCub_Song::BC_NormalGameBGM)) << "back at the next round";

    Deal("small-game-3");
    Stake();
    PlayUntil("the blessings", [] { return Slot().blessings->WaitingItem() != nullptr; });
    EXPECT_EQ(Slot().blessings->note->GetText(), "3");
    PlayUntil("the small game's settlement", [] { return Slot().gradeBanner->IsOpen(); });
    EXPECT_EQ(Slot().blessings->note->GetText(), "0");
    EXPECT_EQ(card()->Child("BannerTitle").Get<Text>().GetText(), "3");
    EXPECT_FLOAT_EQ(card()->position.y - jackpotAt, 138);
    PlayOut();
    ExpectCreditSettled();
}

// A small game in the round right after a free game, whose broadcast leaves the free game's counts as they were, is
// played, and the free game is not settled again.
TEST_F(BambooCubRound, ASmallGameRightAfterAFreeGameIsPlayedAndSettlesNothingAgain) {
    Deal("free-games");
    Stake();
    WaitForThePick();
    Tap("Pick1");
    PlayOut();
    ASSERT_FALSE(Slot().freeGame.bonusTime);
    const SoundPlays plays;
    Deal("small-game-3");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    ASSERT_TRUE(Round().SlotSmallGameAction);
    ASSERT_TRUE(IsLastFreeSpin()) << "the counts of the free game stand";
    PlayUntil("the blessings", [] { return Slot().blessings->WaitingItem() != nullptr; });
    PlayOut();
    EXPECT_EQ(plays.Of(BambooCub_Sound::BC_FreeGameTitle), 0) << "a settlement again";
    ExpectCreditSettled();
}

// The treasure bowl closes before the blessings open, and the hall's marquees stand down until they close again. With
// its settlement up, the board stands while the credit counts in, and then for the celebration time of the round's
// win.
TEST_F(BambooCubRound, TheSmallGameHoldsItsSettlementForTheRoundsCelebrationTime) {
    static std::optional<bool> marquees;
    static bool subscribed = false;
    if (!std::exchange(subscribed, true)) {
        Sys().OnMarquees.Subscribe([](bool on) { marquees = on; });
    }
    marquees.reset();
    const auto boardOpen = [] { return Slot().blessings->root->ActiveSelf(); };
    Deal("small-game-9");
    Stake();
    WaitUntil("the bowl to close", [] { return Slot().bowl->GetNode().Get<Animator>().IsIn("Close"); });
    EXPECT_FALSE(boardOpen());
    EXPECT_EQ(marquees, false);
    PlayUntil("the credit's count", [&] { return boardOpen() && Round().SubGameBonus == 0; });
    WaitUntil("the credit counted in", [] { return MainUser().ArtWinCredit() >= MainUser().GameWinCredit() - 1e-9; });
    const double start = Time::Now();
    const float hold = GetAwardShowTime(GetAwardShowType(MainUser().GameWinCredit()));
    ASSERT_GT(hold, 1);
    Wait(hold / 2);
    EXPECT_TRUE(boardOpen());
    EXPECT_TRUE(Slot().gradeBanner->IsOpen()) << "the settlement closed early";
    WaitUntil("the board to close", [&] { return !boardOpen(); });
    EXPECT_NEAR(Time::Now() - start, hold, 0.1);
    EXPECT_FALSE(Slot().gradeBanner->IsOpen());
    EXPECT_EQ(marquees, true);
    PlayOut();
    ExpectCreditSettled();
}

// A free spin's line that passes over the picked wild before its symbol lights as many cells as it counted, from the
// left: the wild's cell with them, and not the last one it counted.
TEST_F(BambooCubRound, ALineLightsAsManyCellsAsItCountedFromTheLeft) {
    Deal("wild-passed-over-in-free-game");
    Stake();
    WaitForThePick();
    Tap("Pick1");
    PlayUntil("the free spin's win show", [] { return IsFreeSpin() && Slot().winShow->bingoAnimPlay; });
    const auto middle = std::ranges::find_if(Slot().outcome.wins, [](const Win& win) { return win.line == 1; });
    ASSERT_NE(middle, Slot().outcome.wins.end());
    ASSERT_EQ(middle->symbol, Ace);
    ASSERT_EQ(middle->count, 4);
    EXPECT_EQ(middle->cells, (Cells{1, 4, kCentreCell, 10}));
    const Cells& lit = Slot().winShow->Lit();
    EXPECT_EQ(std::ranges::count(lit, kCentreCell), 1);
    EXPECT_EQ(std::ranges::count(lit, 13), 0) << "the line's fifth cell";
    PlayOut();
    ExpectCreditSettled();
}

// A free spin whose board holds five jackpot units, the picked WILDx1's three among them, holds the celebration time
// of its win without a celebration, though it won no jackpot.
TEST_F(BambooCubRound, AFreeSpinOfFiveUnitsHoldsItsCelebrationTimeWithoutAJackpot) {
    Deal("units-without-jackpot-in-free-game");
    Stake();
    WaitForThePick();
    Tap("Pick0");
    PlayUntil("the free spin's score", [] { return IsFreeSpin() && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    ASSERT_EQ(Slot().outcome.extra, 0) << "no jackpot";
    const double hold = GetAwardShowTime(GetAwardShowType(GetWinCredit_OnlySlot()));
    ASSERT_GT(hold, 0);
    WaitUntil("the count-up", [] { return MainUser().ArtWinCredit() >= MainUser().GameWinCredit() - 1e-9; });
    const double counted = Time::Now();
    WaitUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); }, 40);
    constexpr double kGameEndAfter = 0.5;
    EXPECT_NEAR(Time::Now() - counted, hold + kGameEndAfter, 0.15);
    EXPECT_FALSE(Slot().winShow->AwardEnd) << "no celebration";
    PlayOut();
    ExpectCreditSettled();
}

// With Tai-Chi on reels 0, 2 and 4, the landing of reel 2 brings up reel 3's hint frame and the axis sound, which
// stand through its slow stop; reel 3's landing hands them on to reel 4, and reel 4's lights the bowl.
TEST_F(BambooCubRound, TheTaiChiHintFollowsTheLandings) {
    const auto hinted = [] {
        std::vector<int> reels;
        for (int reel = 0; reel < kReels; ++reel) {
            if (Scenes::FindNode(fmt::format("Reel{}Hint", reel)) != nullptr) {
                reels.push_back(reel);
            }
        }
        return reels;
    };
    const SoundPlays plays;
    Deal("anticipation");
    Stake();
    WaitUntil("reel 2's landing", [] { return Slot().reels->rollEnd == 3; });
    EXPECT_EQ(hinted(), std::vector{3});
    EXPECT_EQ(plays.Of(BambooCub_Sound::BC_Axis), 1);
    Wait(1.2);
    EXPECT_EQ(hinted(), std::vector{3}) << "through the slow stop";
    WaitUntil("reel 3's landing", [] { return Slot().reels->rollEnd == 4; });
    EXPECT_EQ(hinted(), std::vector{4});
    EXPECT_EQ(plays.Of(BambooCub_Sound::BC_Axis), 2);
    EXPECT_FALSE(Slot().bowl->GetNode().Get<Animator>().IsIn("Light"));
    WaitUntil("reel 4's landing", [] { return Slot().reels->rollEnd == 5; });
    EXPECT_TRUE(hinted().empty());
    EXPECT_TRUE(Slot().bowl->GetNode().Get<Animator>().IsIn("Light"));
    PlayOut();
}

// Two Tai-Chi open nothing, but each lands with its hit, and brings up no hint frame.
TEST_F(BambooCubRound, ALoneTaiChiLandsWithItsHit) {
    Deal("two-tai-chi");
    Stake();
    WaitUntil("reel 0's landing", [] { return Slot().reels->rollEnd == 1; });
    const Animator* clips = Slot().reels->Cell(0).face->Find<Animator>();
    ASSERT_NE(clips, nullptr);
    EXPECT_TRUE(clips->IsIn("Land"));
    WaitUntil("the reels to rest", [] { return Slot().reels->rollEnd == kReels; });
    for (int reel = 0; reel < kReels; ++reel) {
        EXPECT_EQ(Scenes::FindNode(fmt::format("Reel{}Hint", reel)), nullptr) << reel;
    }
    PlayOut();
}

// The hall's marquees stand down while the free game opens and its bamboo is picked, and come back with the first
// free spin's win show.
TEST_F(BambooCubRound, TheMarqueesStandDownUntilTheFirstFreeSpinsWinShow) {
    static std::optional<bool> marquees;
    static bool subscribed = false;
    if (!std::exchange(subscribed, true)) {
        Sys().OnMarquees.Subscribe([](bool on) { marquees = on; });
    }
    marquees.reset();
    Deal("free-games");
    Stake();
    WaitForThePick();
    EXPECT_EQ(marquees, false);
    Tap("Pick0");
    PlayUntil("the first free spin", [] { return IsFreeSpin(); });
    EXPECT_EQ(marquees, false) << "still down while the first free spin rolls";
    WaitUntil("its win show", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    Wait(0.1);
    EXPECT_EQ(marquees, true);
    PlayOut();
}

// No pick within the count-down, which runs from 30 to 0 unseen: a bamboo is picked for the player a second later.
TEST_F(BambooCubRound, TheCountDownPicksABambooAfterThirtyOneSecondsOrElevenInCountedAutoPlay) {
    for (const int autoRounds : {0, 3}) {
        SCOPED_TRACE(autoRounds);
        Deal("free-games");
        Stake();
        PlayUntil("the intro", [] { return Slot().banner->IsOpen(); });
        UserInterfaceInfo().AutoTime = autoRounds;
        WaitForThePick();
        const Text& countDown = Slot().bamboos->root->FindDescendant("PickCountDown")->Get<Text>();
        const double pickedAfter = autoRounds > 0 ? 11 : 31;
        for (const double step : {1.0, pickedAfter / 2 - 0.5, pickedAfter / 2 - 0.7}) {
            Wait(step);
            EXPECT_EQ(countDown.GetText(), "") << "the count-down is never shown";
        }
        EXPECT_NE(Slot().bamboos->WaitingItem(), nullptr) << "not yet picked";
        Wait(0.4);
        EXPECT_EQ(Slot().bamboos->WaitingItem(), nullptr) << "picked";
        EXPECT_NE(Slot().FreeType(), FT::None);
        UserInterfaceInfo().AutoTime = 0;
        PlayOut();
        ExpectCreditSettled();
    }
}

// The free game's box, its spins and its total, comes up only once the bamboo is picked: not under the intro, nor
// under the pick.
TEST_F(BambooCubRound, TheFreeGamesBoxComesUpWithTheBambooPicked) {
    const auto boxUp = [] { return Scenes::FindNode("FreeGameBox", true)->ActiveInHierarchy(); };
    Deal("free-games");
    Stake();
    PlayUntil("the intro", [] { return Slot().banner->IsOpen(); });
    EXPECT_FALSE(boxUp()) << "under the intro";
    WaitForThePick();
    EXPECT_FALSE(boxUp()) << "under the pick";
    Tap("Pick1");
    Frame();
    EXPECT_TRUE(boxUp()) << "with the bamboo picked";
    EXPECT_EQ(TextOf("FreeSpinsLeft"), std::to_string(Round().FreeGameRoundTotal));
    PlayOut();
    ExpectCreditSettled();
}

// Taken up with all eight spins left, the free game opens again with its pick; with fewer, it goes on with the
// bamboo picked before.
TEST_F(BambooCubRound, AResumedFreeGamePicksAgainOnlyWithEightSpinsLeft) {
    Deal("free-games");
    Stake();
    WaitForThePick();
    KillClient();
    SignIn();
    TakeSeat("BambooCubFortune");
    WaitForThePick();
    Tap("Pick2");
    PlayUntil("three free spins", [] { return Round().FreeGameRound >= 3 && Slot()._S->Is<Slot_State_Reset>(); });
    const int played = Round().FreeGameRound;
    KillClient();
    SignIn();
    TakeSeat("BambooCubFortune");
    PlayUntil("the next free spin", [played] { return Round().FreeGameRound > played; });
    EXPECT_EQ(Slot().bamboos->WaitingItem(), nullptr) << "no second pick";
    EXPECT_EQ(Slot().FreeType(), FT::WILDx5);
    const auto isCoin = [](const Image& image) {
        return image.sprite == FindSprite(fmt::format("Symbol{}", int{WILDx5}));
    };
    EXPECT_TRUE(Slot().coin->GetNode().ActiveInHierarchy() && isCoin(*Slot().coin)) << "the stored pick's coin";
    PlayUntil("the settlement", [] { return Slot().banner->IsOpen() && Scenes::FindNode("BannerValue") != nullptr; });
    const Node* emblem = Scenes::FindNode("BannerCard")->FindChild("Emblem");
    ASSERT_NE(emblem, nullptr);
    EXPECT_TRUE(isCoin(emblem->Get<Image>())) << "the settlement wears it too";
    PlayOut();
    EXPECT_FALSE(Slot().coin->GetNode().ActiveInHierarchy()) << "gone with the box";
    EXPECT_FALSE(Round().FreeGameAction);
    ExpectCreditSettled();
}

// The seat's record names the pick of an earlier free game. A free game taken up at its pick wears the coin of the
// bamboo picked again on its settlement, not the record's; and the free game after it, not taken up, wears none.
TEST_F(BambooCubRound, TheSeatsCoinIsThePickOfTheFreeGameTakenUpAndOfNoOther) {
    const auto settlementCoin = [this] {
        PlayUntil("the settlement",
                  [] { return Slot().banner->IsOpen() && Scenes::FindNode("BannerValue") != nullptr; });
        const Node* emblem = Scenes::FindNode("BannerCard")->FindChild("Emblem");
        for (const FT type : {FT::WILDx1, FT::WILDx3, FT::WILDx5}) {
            if (emblem && emblem->Get<Image>().sprite == FindSprite(fmt::format("Symbol{}", WildOf(type)))) return type;
        }
        return FT::None;
    };
    Deal("free-games");
    Stake();
    WaitForThePick();
    Tap("Pick0");
    PlayOut();

    Deal("free-games");
    Stake();
    WaitForThePick();
    KillClient();
    SignIn();
    TakeSeat("BambooCubFortune");
    EXPECT_EQ(Round().FreeGameMultiplier, static_cast<int>(FT::WILDx1)) << "the record's pick";
    WaitForThePick();
    Tap("Pick2");
    EXPECT_EQ(settlementCoin(), FT::WILDx5);
    PlayOut();

    Deal("free-games");
    Stake();
    WaitForThePick();
    Tap("Pick1");
    EXPECT_EQ(settlementCoin(), FT::None);
    PlayOut();
    ExpectCreditSettled();
}

// Only a free game that opens in play locks the exit. One taken up with the seat, at its pick or with spins left,
// leaves it open between its spins.
TEST_F(BambooCubRound, AFreeGameTakenUpWithTheSeatLeavesTheExitOpen) {
    const auto exitLocked = [] { return MainPlaneManager::Instance()->ExitButton.IsLock; };
    Deal("free-games");
    Stake();
    WaitForThePick();
    EXPECT_TRUE(exitLocked()) << "opened in play";
    KillClient();
    SignIn();
    TakeSeat("BambooCubFortune");
    WaitForThePick();
    EXPECT_FALSE(exitLocked()) << "taken up at its pick";
    Tap("Pick0");
    PlayUntil("a free spin", [] { return Round().FreeGameRound >= 1 && Slot()._S->Is<Slot_State_Reset>(); });
    EXPECT_FALSE(exitLocked()) << "after a spin of it";
    const int played = Round().FreeGameRound;
    KillClient();
    SignIn();
    TakeSeat("BambooCubFortune");
    EXPECT_FALSE(exitLocked()) << "taken up with spins left";
    PlayUntil("the next free spin",
              [played] { return Round().FreeGameRound > played && Slot()._S->Is<Slot_State_Reset>(); });
    EXPECT_FALSE(exitLocked()) << "after a spin of it";
}

// Taken up before its first spin, the free game's song plays from the seat on, and the base game's never starts.
TEST_F(BambooCubRound, AFreeGameTakenUpBeforeItsFirstSpinHasItsSongFromTheSeat) {
    Deal("free-games");
    Stake();
    WaitForThePick();
    KillClient();
    SignIn();
    SoundPlays plays;
    TakeSeat("BambooCubFortune");
    WaitForThePick();
    EXPECT_EQ(plays.Of(BambooCub_Song::BC_NormalGameBGM), 0);
    EXPECT_EQ(plays.Of(BambooCub_Song::BC_FreeGameBGM), 1);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(BambooCub_Song::BC_FreeGameBGM));
}

// Each landing cub has its hit; in turbo the cubs that land while one rings are heard as that one.
TEST_F(BambooCubRound, InTurboCubsLandingTogetherAreHeardOnce) {
    for (const bool turbo : {false, true}) {
        SCOPED_TRACE(turbo ? "turbo" : "normal speed");
        UserInterfaceInfo().IsQuick = turbo;
        SoundPlays plays;
        Deal("cubs-on-one-reel");
        Stake();
        WaitForState<Slot_State_ScoreAnimation>();
        const int cubs = std::ssize(CellsHolding(BambooCub));
        ASSERT_GE(cubs, 3);
        EXPECT_EQ(plays.Of(BambooCub_Sound::BC_BambooCubHit), turbo ? 1 : cubs);
        PlayOut();
    }
    UserInterfaceInfo().IsQuick = false;
}

// A jackpot of three or four units lights its grade, which shows the server's credit until the round's end.
TEST_F(BambooCubRound, AWonGradeShowsTheServersCreditWhileLit) {
    const auto lit = [] {
        for (int grade = kLowestGrade; grade <= kHighestGrade; ++grade) {
            if (Slot().jackpots->Child(fmt::format("Grade{}Box", grade)).Child("Lit").ActiveSelf()) {
                return grade;
            }
        }
        return 0;
    };
    Deal("jackpot-3-units");
    Stake();
    WaitUntil("a grade lit", [&] { return lit() != 0; });
    const int grade = lit();
    ASSERT_GT(Round().Bonus, 0);
    Wait(1);
    EXPECT_EQ(Slot().JackpotText(grade), Round().Bonus);
    PlayOut();
    EXPECT_EQ(lit(), 0);
    EXPECT_NE(Slot().JackpotText(grade), Round().Bonus);
    ExpectCreditSettled();
}

// A jackpot of five units or more keeps its settlement up after the round, until the next spin closes the win show.
TEST_F(BambooCubRound, AJackpotsSettlementStandsUntilTheNextSpin) {
    Deal("jackpot-5-units");
    Stake();
    PlayOut();
    EXPECT_TRUE(Slot().gradeBanner->IsOpen());
    Deal("lose");
    Stake();
    WaitForState<Slot_State_RollRun>();
    EXPECT_FALSE(Slot().gradeBanner->IsOpen());
    PlayOut();
    ExpectCreditSettled();
}

// The cub bobs three times between its other idles, and goes back to bobbing after each.
TEST_F(BambooCubRound, TheCubsIdleTurnsToItsOtherVariantAfterThreeBobs) {
    const Animator& cub = Slot().mascot->Get<Animator>();
    WaitUntil("the bobbing", [&cub] { return cub.IsIn("Idle"); });
    WaitUntil("the other idle", [&cub] { return cub.IsIn("Round"); });
    const double rolled = Time::Now();
    WaitUntil("the bobbing again", [&cub] { return cub.IsIn("Idle"); });
    WaitUntil("the other idle again", [&cub] { return cub.IsIn("Round"); });
    EXPECT_NEAR(Time::Now() - rolled, 1.6 + 3 * 2.4, 0.1);
}

// A board that no round has filled yet shows the plain symbols alone, from the carp to the jack: no cub, Tai-Chi,
// jackpot symbol or ten.
TEST_F(BambooCubRound, TheFirstBoardShowsOnlyTheCarpToTheJack) {
    ASSERT_TRUE(Round().SlotInfo.empty());
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        const int symbol = Slot().reels->Front(cell).Symbol();
        EXPECT_GE(symbol, Crap) << cell;
        EXPECT_LE(symbol, Jack) << cell;
    }
}

// The seven grades' jackpots stand in a row clear of the title, with captions large enough to read.
TEST_F(BambooCubRound, TheJackpotRowStandsClearOfTheTitleWithReadableCaptions) {
    constexpr float kReadableCaption = 24;
    const Rect title = Scenes::FindNode("Logo")->WorldRect();
    for (int grade = kLowestGrade; grade <= kHighestGrade; ++grade) {
        const Node& box = *Scenes::FindNode(fmt::format("Grade{}Box", grade));
        EXPECT_FALSE(box.WorldRect().Overlaps(title)) << grade;
        const Rect caption = box.Child("Caption").WorldRect();
        EXPECT_GE(caption.max.y - caption.min.y, kReadableCaption) << grade;
    }
}

}  // namespace
}  // namespace gh::bamboo_cub
