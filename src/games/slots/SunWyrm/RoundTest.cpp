#include "core/SceneNames.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "games/slots/SunWyrm/Manager.h"
#include "games/slots/SunWyrm/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "platform/Device.h"
#include "slot/RoundChecks.h"
#include "slot/RoundFlags.h"
#include "slot/SlotStates.h"
#include "slot/kit/CellView.h"
#include "slot/kit/Reel.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::sun_wyrm {
namespace {

class SunWyrmRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("SunWyrm");
    }

    static SunWyrm_QvGM& Slot() { return *Scenes::Find<SunWyrm_QvGM>(); }
};

// The golden ingot, carp, ship and the sun wyrm each stand on a golden back of their own, 12 on the first, 14 on the
// second, 13 on the third and 15 on the fourth; any other symbol on none, and the back goes as the cell changes.
TEST_F(SunWyrmRound, TheGoldenSymbolsStandOnTheirOwnGoldenBacks) {
    Board board(kGrid.CellCount(), Nine);
    const std::pair<int, const char*> backs[] = {{GoldenIngot, "GoldenBack0"},
                                                 {GoldenCarp, "GoldenBack2"},
                                                 {GoldenShip, "GoldenBack1"},
                                                 {SunWyrm, "GoldenBack3"}};
    for (int index = 0; index < std::ssize(backs); ++index) board.at(index) = backs[index].first;
    Slot().reels->Show(board);
    const auto backOf = [](int cell) { return Slot().reels->Cell(cell).GetNode().FindChild("GoldenBack"); };
    for (int index = 0; index < std::ssize(backs); ++index) {
        const Node* back = backOf(index);
        ASSERT_NE(back, nullptr) << backs[index].first;
        EXPECT_TRUE(back->ActiveSelf());
        EXPECT_EQ(back->Get<Image>().sprite, FindSprite(backs[index].second)) << backs[index].second;
        EXPECT_EQ(back->SiblingIndex(), 0) << "behind the symbol";
    }
    const Node* plain = backOf(kGrid.CellCount() - 1);
    EXPECT_TRUE(plain == nullptr || !plain->ActiveSelf());
    Slot().reels->Show(Board(kGrid.CellCount(), Nine));
    EXPECT_FALSE(backOf(0)->ActiveSelf());
}

// A golden symbol runs past on its golden back too, the symbol over it as it runs, blurred; a plain one runs past on
// none.
TEST_F(SunWyrmRound, TheGoldenSymbolsRunPastOnTheirGoldenBacks) {
    const struct {
        int symbol;
        const char* back;
    } cases[] = {{GoldenShip, "GoldenBack1"}, {GoldenIngot, "GoldenBack0"}, {Nine, nullptr}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.symbol);
        Slot().reels->spinSymbol = [symbol = each.symbol](int) { return symbol; };
        Stake();
        PlayFor(0.3);
        const Reel& reel = Slot().reels->ReelAt(0);
        int shown = 0;
        for (int index = 0; index < reel.PasserCount(); ++index) {
            const Image& picture = reel.PasserAt(index);
            if (!picture.GetNode().ActiveSelf()) continue;
            ++shown;
            const Node* back = picture.GetNode().FindChild("GoldenBack");
            if (!each.back) {
                EXPECT_TRUE(back == nullptr || !back->ActiveSelf());
                EXPECT_EQ(picture.sprite, BlurredSymbolSprite(each.symbol));
                continue;
            }
            ASSERT_NE(back, nullptr);
            EXPECT_TRUE(back->ActiveSelf());
            EXPECT_EQ(back->Get<Image>().sprite, FindSprite(each.back));
            const Node& front = picture.GetNode().Child("GoldenSymbol");
            EXPECT_TRUE(front.ActiveSelf());
            EXPECT_EQ(front.Get<Image>().sprite, BlurredSymbolSprite(each.symbol)) << "over the back";
        }
        EXPECT_GT(shown, 0);
        PlayOut();
    }
    ExpectCreditSettled();
}

// The tap sends the bet without looking at the credit; the server's refusal leaves the game idle and usable, on the
// server's credit.
TEST_F(SunWyrmRound, ARefusedSpinLeavesTheGameIdleOnTheServersCredit) {
    const int played = Server().account().roundsPlayed;
    Server().account().balance = 0.01;
    Tap("SpinButton");
    Wait(1);
    EXPECT_EQ(Game().PaidRounds(), 1) << "the spin went out";
    EXPECT_EQ(Server().account().roundsPlayed, played);
    EXPECT_TRUE(Slot()._S->Is<Slot_State_Reset>()) << "the refused spin is not played";
    EXPECT_FALSE(Flags().WaitServerLock) << "nothing is awaited after the refusal";
    EXPECT_FALSE(Flags().IsOpenGame);
    EXPECT_TRUE(Flags().準備完成) << "the button answers again";
    EXPECT_NEAR(MainUser().CurCredit(), 0.01, 1e-9) << "the credit is the server's";
    ExpectCreditSettled();

    // Once the credit covers the bet again, the next tap plays.
    Server().account().balance = 1000;
    MainUser().SetCurCredit(1000);
    MainUser().SetArtCredit(1000);
    Tap("SpinButton");
    WaitUntil("the round", [&] { return Server().account().roundsPlayed == played + 1; });
    Settle();
    ExpectCreditSettled();
}

// Without the server the game plays fifteen symbols of its own at random, no dragon on the first reel, at a total bet
// of 0.88, pays them itself, and a scatter win there opens six free spins.
TEST_F(SunWyrmRound, WithoutTheServerTheGameDrawsAndPaysItsOwnBoards) {
    Sys().IsRealResult = false;
    Slot().TsetStaticVar = true;
    Slot().UseTestRoom();
    EXPECT_DOUBLE_EQ(MainUser().CurCredit(), 20000);
    EXPECT_EQ(Room().LineMaxLimit, 5);
    EXPECT_EQ(MainUser().LineCount, 1);
    bool freeGame = false;
    for (int spin = 0; spin < 400 && !freeGame; ++spin) {
        const double credit = MainUser().CurCredit();
        Stake();
        PlayUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        const Board& board = Slot().reels->mResult;
        for (int cell = 0; cell < 3; ++cell) EXPECT_NE(board[cell], Dragon) << "cell " << cell;
        const Outcome outcome = AwardCal(board, 0.88);
        EXPECT_NEAR(MainUser().WinCredit(), outcome.Total(), 1e-9);
        EXPECT_NEAR(MainUser().CurCredit(), credit + outcome.Total(), 1e-9);
        if (outcome.scatters.isWin) {
            freeGame = true;
            EXPECT_TRUE(Round().FreeGameAction);
            EXPECT_EQ(Round().FreeGameRoundTotal, 6);
        }
        PlayOut();
    }
    EXPECT_TRUE(freeGame);
    EXPECT_EQ(Server().account().roundsPlayed, 0);
}

// The money trees stand beside the reels at each free spin's presentation, and never in the base game.
TEST_F(SunWyrmRound, TheMoneyTreesShowAtFreeSpinsOnly) {
    const auto treesShown = [] {
        return std::ranges::all_of(Slot().moneyTrees, [](const Ref<Node>& tree) { return tree->ActiveSelf(); });
    };
    const auto anyTreeShown = [] {
        return std::ranges::any_of(Slot().moneyTrees, [](const Ref<Node>& tree) { return tree->ActiveSelf(); });
    };
    Deal("ways");
    Stake();
    PlayUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    EXPECT_FALSE(anyTreeShown());

    Deal("free-games");
    Stake();
    PlayUntil("a free spin's presentation", [&] { return IsFreeSpin() && treesShown(); });
    PlayUntil("the next free spin", [&] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_FALSE(anyTreeShown()) << "the next spin closes them";
    PlayOut();
}

// The score writes the win whole, not counting it up; a small win then holds for half a second before the round ends,
// and a free spin's win the same, without a celebration.
TEST_F(SunWyrmRound, AWinIsWrittenWholeAndHeldHalfASecond) {
    const auto heldFor = [this] {
        PlayUntil("the win", [] { return MainUser().ArtWinCredit() > 0; });
        EXPECT_DOUBLE_EQ(MainUser().ArtWinCredit(), GetWinCredit_OnlySlot()) << "written whole";
        EXPECT_DOUBLE_EQ(MainUser().ArtCredit(), MainUser().CurCredit());
        const double shown = Time::Now();
        PlayUntil("the round's end", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        return Time::Now() - shown;
    };
    Deal("ways");
    Stake();
    ASSERT_EQ(GetAwardShowType(Server().account().lastWin), 1) << "the scenario's win is small";
    EXPECT_NEAR(heldFor(), 0.5, 0.1);
    ExpectCreditSettled();

    Deal("retrigger");
    Stake();
    PlayUntil("the free spin that wins more", [] {
        return IsFreeSpin() && Slot().outcome.scatters.isWin && Slot()._S->Is<Slot_State_ScoreAnimation>();
    });
    EXPECT_NEAR(heldFor(), 0.5, 0.1) << "a free spin's win";
    PlayOut();
    ExpectCreditSettled();
}

// The prizes' panel hides as a spin starts and comes back only once the game is idle again outside a free game: not
// while the bowl plays, nor through the free spins, but right after the free game's end.
TEST_F(SunWyrmRound, ThePrizesPanelShowsOnlyBetweenBaseRounds) {
    const auto panelShown = [] { return Slot().jackpotPanel->bar->ActiveSelf(); };
    EXPECT_TRUE(panelShown());
    Deal("bowl-2");
    Stake();
    PlayUntil("the spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_FALSE(panelShown());
    PlayUntil("the bowl", [] { return Slot().vessel->ActiveSelf(); });
    EXPECT_FALSE(panelShown()) << "while the bowl plays";
    PlayOut();
    EXPECT_TRUE(panelShown());

    Deal("free-games");
    Stake();
    PlayUntil("a free spin", [] { return IsFreeSpin() && Slot()._S->Is<Slot_State_RollRun>(); });
    bool shownInFreeGame = false;
    PlayUntil("the free game's end", [&] {
        shownInFreeGame |= IsFreeSpin() && panelShown();
        return !Round().FreeGameAction && Slot()._S->Is<Slot_State_Reset>() && Flags().準備完成 && Game().IsAtRest();
    });
    EXPECT_FALSE(shownInFreeGame);
    EXPECT_TRUE(panelShown()) << "at the idle after the end board";
}

// Without a stored result the first window shows symbols of the pool of the level that the seat starts at, golden
// forms and all; what runs past a spinning reel is any symbol from Nine to GoldenShip, whatever the level.
TEST_F(SunWyrmRound, TheFirstWindowIsOfTheLevelsPoolAndTheSpinOfAnySymbolToTheGoldenShip) {
    ASSERT_EQ(MainUser().LineCount, kTopLevel);
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        const int shown = Slot().reels->Cell(cell).Symbol();
        EXPECT_TRUE(shown < Ingot || shown > Dragon) << "cell " << cell << " shows " << shown << ", not golden";
    }
    std::set<int> spun;
    for (int draw = 0; draw < 2000; ++draw) spun.insert(Slot().reels->spinSymbol(draw % 5));
    EXPECT_EQ(spun.size(), 14u);
    EXPECT_EQ(*spun.begin(), Nine);
    EXPECT_EQ(*spun.rbegin(), GoldenShip);
}

// A bat swings 200 out towards the middle and back, then flies to the nest: 0.3 s a leg, one finishing sound.
TEST_F(SunWyrmRound, ABatSwingsOutAndBackBeforeItFliesToTheNest) {
    using enum SunWyrm_Sound;
    Deal("bats");
    Stake();
    SoundPlays plays;
    PlayUntil("a bat", [] { return Sight::Find("Bat") != nullptr; });
    const Node& bat = *Sight::Find("Bat");
    const float home = bat.LocalPosition().x;
    const float dir = home > 0 ? -1.f : 1.f;
    Wait(0.3);
    EXPECT_NEAR(bat.LocalPosition().x, home + dir * 200, 15) << "out";
    Wait(0.3);
    EXPECT_NEAR(bat.LocalPosition().x, home, 15) << "and back";
    EXPECT_EQ(plays.Of(SPU_BatFinish), 0);
    Wait(0.35);
    EXPECT_EQ(Sight::Find("Bat"), nullptr) << "in the nest";
    EXPECT_EQ(plays.Of(SPU_BatFinish), 1);
    PlayOut();
}

// A tap while the bats fly is kept: once the win has been written the show closes and the round ends, without the
// half second's hold.
TEST_F(SunWyrmRound, ATapWhileTheBatsFlyEndsTheShowOnceTheWinIsWritten) {
    Deal("bats-win");
    Stake();
    PlayUntil("a bat", [] { return Sight::Find("Bat") != nullptr; });
    Tap("SpinButton");
    PlayUntil("the win", [] { return MainUser().ArtWinCredit() > 0; });
    const double written = Time::Now();
    PlayUntil("the round's end", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    EXPECT_LT(Time::Now() - written, 0.2);
    PlayOut();
    ExpectCreditSettled();
}

// The stop sound goes with the word to stop, not with the landing: one a reel every 0.3 s; in turbo one for all at
// 0.3 s; a tap, one for all at once.
TEST_F(SunWyrmRound, EachReelSoundsAsItIsToldToStop) {
    using enum SunWyrm_Sound;
    const auto stopsAt = [this](std::vector<double> times) {
        Deal("lose");
        SoundPlays plays;
        Tap("SpinButton");
        WaitUntil("the spin", [&] { return plays.Of(SPU_ReelStartSpin) > 0; });
        const double start = Time::Now();
        for (int stop = 0; stop < std::ssize(times); ++stop) {
            Wait(times[stop] - 0.03 - (Time::Now() - start));
            EXPECT_EQ(plays.Of(SPU_ReelStop), stop) << "before " << times[stop] << " s";
            Wait(0.06);
            EXPECT_EQ(plays.Of(SPU_ReelStop), stop + 1) << "after " << times[stop] << " s";
        }
        PlayOut();
        EXPECT_EQ(plays.Of(SPU_ReelStop), std::ssize(times)) << "none as they land";
    };
    stopsAt({0.3, 0.6, 0.9, 1.2, 1.5});
    UserInterfaceInfo().IsQuick = true;
    stopsAt({0.3});
    UserInterfaceInfo().IsQuick = false;

    Deal("lose");
    SoundPlays plays;
    Tap("SpinButton");
    WaitUntil("the spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    Wait(0.1);
    Tap("SpinButton");
    PlayOut();
    EXPECT_EQ(plays.Of(SPU_ReelStop), 1) << "the tap's";
}

// Each prize that the bet level unlocks wears a golden icon: none at level 1, one more for each level above it.
TEST_F(SunWyrmRound, EachUnlockedPrizeWearsAGoldenIcon) {
    const auto iconsShown = [] {
        std::vector<bool> shown;
        for (int prize = 0; prize < 4; ++prize) {
            const Node& pill = Slot().jackpotPanel->bar->Child(fmt::format("LocalJackpot{}Box", prize));
            shown.push_back(pill.Child("GoldenIcon").ActiveSelf());
        }
        return shown;
    };
    for (const auto& [level, shown] : {std::pair{1, std::vector{false, false, false, false}},
                                       {2, std::vector{true, false, false, false}},
                                       {4, std::vector{true, true, true, false}},
                                       {5, std::vector{true, true, true, true}}}) {
        MainUser().LineCount = level;
        Wait(0.05);
        EXPECT_EQ(iconsShown(), shown) << "level " << level;
    }
}

// A prize that the level unlocks only lights, and its golden icon glows; the glows rest once the panel has hidden for
// a spin, and only an icon that lights up later glows again.
TEST_F(SunWyrmRound, TheGoldenIconsGlowUntilThePanelFirstHides) {
    const auto pill = [](int prize) -> Node& {
        return Slot().jackpotPanel->bar->Child(fmt::format("LocalJackpot{}Box", prize));
    };
    const auto glows = [&](int prize) {
        const Node& icon = pill(prize).Child("GoldenIcon");
        bool swelled = false;
        for (int look = 0; look < 8; ++look) {
            Wait(0.1);
            swelled = swelled || icon.scale.x > 1.02f;
        }
        return swelled;
    };
    MainUser().LineCount = 2;
    Wait(0.05);
    MainUser().LineCount = 3;
    Wait(0.05);
    EXPECT_FALSE(Tweens::IsTweening(pill(1))) << "the unlocked prize does not jump";
    EXPECT_TRUE(glows(0));
    EXPECT_TRUE(glows(1));

    Deal("lose");
    Stake();
    PlayOut();
    ASSERT_TRUE(Slot().jackpotPanel->bar->ActiveSelf());
    EXPECT_FALSE(glows(0));
    EXPECT_FALSE(glows(1));
    MainUser().LineCount = 4;
    EXPECT_TRUE(glows(2)) << "lit up after the spin";
    EXPECT_FALSE(glows(1));
}

// A round's celebration drops taps only for its first hundredth of a second; a tap after that ends it at once.
TEST_F(SunWyrmRound, ATapJustAfterACelebrationStartsEndsIt) {
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; }, kRoundTimeout);
    Wait(0.1);
    Tap("SpinButton");
    Wait(0.1);
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    PlayOut();
    ExpectCreditSettled();
}

// The bowl's prize is celebrated for the time its size earns, unless the player taps while the game is idle: that
// ends the celebration at once and asks for the next spin.
TEST_F(SunWyrmRound, ATapWhileIdleEndsTheBowlsCelebrationAndSpins) {
    Deal("bowl-4");
    Stake();
    PlayUntil("the prize's celebration",
              [] { return Slot()._S->Is<Slot_State_Reset>() && Sight::Find("Celebration") != nullptr; });
    EXPECT_FALSE(Slot().SkipSpecialGameBigAward) << "cleared as the game went idle";
    const int paid = Game().PaidRounds();
    Wait(3);
    EXPECT_NE(Sight::Find("Celebration"), nullptr) << "it lasts without a tap";
    EXPECT_EQ(Game().PaidRounds(), paid);

    Tap("SpinButton");
    Wait(0.1);
    EXPECT_EQ(Sight::Find("Celebration"), nullptr);
    EXPECT_EQ(Game().PaidRounds(), paid + 1) << "the same tap spins";
    PlayOut();
    EXPECT_FALSE(Slot().SkipSpecialGameBigAward);
}

// Its time up, the bowl's celebration stays over the idle game, as a round's does, until the next spin closes it.
TEST_F(SunWyrmRound, TheBowlsCelebrationStaysUntilTheNextSpin) {
    Deal("bowl-3");
    Stake();
    PlayUntil("the prize's celebration",
              [] { return Slot()._S->Is<Slot_State_Reset>() && Sight::Find("Celebration") != nullptr; });
    const float seconds = GetAwardShowTime(GetAwardShowType(Round().JpGamePoint));
    ASSERT_GT(seconds, 1) << "a prize big enough for a show";
    Wait(seconds + 2);
    EXPECT_TRUE(Slot()._S->Is<Slot_State_Reset>());
    EXPECT_TRUE(Slot().mBigWinArtController->IsOpen);
    EXPECT_NE(Sight::Find("Celebration"), nullptr);

    Tap("SpinButton");
    Wait(0.1);
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    PlayOut();
    ExpectCreditSettled();
}

// The bowl's prize is celebrated by its own size, with the round's whole win written on the celebration.
TEST_F(SunWyrmRound, TheBowlsCelebrationWritesTheRoundsWholeWin) {
    Deal("bowl-win");
    Stake();
    PlayUntil("the prize's celebration",
              [] { return Slot()._S->Is<Slot_State_Reset>() && Sight::Find("Celebration") != nullptr; });
    ASSERT_GT(GetWinCredit_OnlySlot(), Round().JpGamePoint) << "the round won more than its prize";
    Wait(2);
    EXPECT_EQ(TextOf("BigWinText"), ScoreText(GetWinCredit_OnlySlot()));
    PlayOut();
    ExpectCreditSettled();
}

// The round's own win shows below the reels once it has counted up, and stays until the next spin.
TEST_F(SunWyrmRound, TheRoundsWinShowsUntilTheNextSpin) {
    Deal("win");
    Stake();
    PlayOut();
    ASSERT_GT(Slot().SeverTotalWin, 0);
    ASSERT_NE(Sight::Find("RoundWinText"), nullptr);
    EXPECT_EQ(TextOf("RoundWinText"), ScoreText(Slot().SeverTotalWin));

    Deal("lose");
    Tap("SpinButton");
    WaitUntil("the spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_EQ(Sight::Find("RoundWinText"), nullptr);
    PlayOut();
    EXPECT_EQ(Sight::Find("RoundWinText"), nullptr) << "a round without a win shows none";
}

// A scatter sounds as its win lights up, once for each, and again as the show closes, but not as it lands; the dragon
// shakes the device three times. Each of the free game's boards chimes as it ends; the start board also sounds as it
// starts closing.
TEST_F(SunWyrmRound, TheFreeGamesSounds) {
    using enum SunWyrm_Sound;
    const int vibrations = VibrationRequests();
    Deal("free-games");
    Stake();
    SoundPlays plays;
    PlayUntil("the trigger's win", [&] { return plays.Of(SPU_NormalWin) > 0; });
    const int scatters = static_cast<int>(std::ranges::count_if(
        Slot().outcome.scatters.cells, [](int cell) { return Slot().reels->mResult.at(cell) == Scatter; }));
    ASSERT_GE(scatters, 3);
    EXPECT_EQ(plays.Of(SPU_ScatterAppear), scatters) << "none as the reels landed";
    EXPECT_EQ(plays.Of(SPU_TriggerFreegame), 1);

    PlayUntil("the first free spin", [] { return IsFreeSpin() && Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_EQ(VibrationRequests() - vibrations, 3) << "with the dragon";
    EXPECT_EQ(plays.Of(SPU_ScatterAppear), 3 * scatters)
        << "again as the show closed for the free game's start, and as the first free spin closed it again";
    EXPECT_EQ(plays.Of(SPU_FreeGameEnter), 1);
    EXPECT_EQ(plays.Of(SPU_DisappearPanelFreegameEnter), 1);
    EXPECT_GE(plays.Of(SPU_CoinResult), 1) << "the dragon's board";

    PlayOut();
    EXPECT_EQ(plays.Of(SPU_FreegameLeave), 1);
    EXPECT_EQ(plays.Of(SPU_CoinResult), 1 + plays.Of(SPU_FreeGameEnter) + 1)
        << "the dragon's, the start and extension boards', the end board's";
}

// The start board has ended, with its sound, before the first free spin starts; the free game's spins are counted
// only from then on, while its win is up from the board's opening. The board writes the spins alone, even where the
// server names a multiplier.
TEST_F(SunWyrmRound, TheFirstFreeSpinWaitsForTheStartBoardToGo) {
    using enum SunWyrm_Sound;
    Deal("free-games");
    Stake();
    SoundPlays plays;
    PlayUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    Round().FreeGameMultiplier = 3;
    PlayUntil("the start board", [&] { return plays.Of(SPU_FreeGameEnter) > 0; });
    ASSERT_NE(Slot().banner->Headline(), nullptr);
    EXPECT_EQ(Slot().banner->Headline()->GetText(), std::to_string(Slot().freeGame.spins));
    EXPECT_EQ(Sight::Find("BannerNote"), nullptr) << "no multiplier under the spins";
    EXPECT_NE(Sight::Find("FreeGameWin"), nullptr) << "the free game's win is up with the board";
    EXPECT_EQ(Sight::Find("FreeSpinsLeft"), nullptr) << "its spins are not";
    const int spins = plays.Of(SPU_ReelStartSpin);
    const int ended = plays.Of(SPU_CoinResult);
    PlayUntil("the first free spin", [&] { return plays.Of(SPU_ReelStartSpin) > spins; });
    EXPECT_EQ(plays.Of(SPU_CoinResult), ended + 1) << "the start board's end";
    EXPECT_NE(Sight::Find("FreeSpinsLeft"), nullptr);
    ASSERT_NE(Slot().freeGamePanel->scenery, nullptr);
    EXPECT_TRUE(Slot().freeGamePanel->scenery->ActiveInHierarchy()) << "the backdrop with them";
    EXPECT_EQ(Slot().freeGamePanel->scenery->alpha, 1) << "at once";
    PlayOut();
    ExpectCreditSettled();
}

// The end board writes the free game's total alone; once it has faded out the free game's spins and backdrop go at
// once and its celebration opens. The box's win is the base game's: 0 at first, then that total until the next free
// game.
TEST_F(SunWyrmRound, TheEndBoardWritesTheTotalAloneAndTheFreeGameGoesWithIt) {
    using enum SunWyrm_Sound;
    EXPECT_EQ(TextOf("FreeGameWin"), ScoreText(0));
    EXPECT_EQ(Sight::Find("FreeSpinsLeft"), nullptr);
    Deal("free-games");
    Stake();
    SoundPlays plays;
    PlayUntil("the end board", [&] { return plays.Of(SPU_FreegameLeave) > 0; });
    ASSERT_NE(Slot().banner->Headline(), nullptr);
    EXPECT_EQ(Slot().banner->Headline()->GetText(), ScoreText(Slot().freeGame.bonusWin));
    EXPECT_EQ(Sight::Find("BannerCaption"), nullptr) << "no breakdown under the total";
    const int ended = plays.Of(SPU_CoinResult);
    PlayUntil("its end", [&] { return plays.Of(SPU_CoinResult) > ended; });
    Wait(0.1);
    EXPECT_EQ(Sight::Find("FreeSpinsLeft"), nullptr);
    EXPECT_FALSE(Slot().freeGamePanel->scenery->ActiveInHierarchy());
    EXPECT_TRUE(Slot().winShow->AwardEnd) << "the celebration is open";
    const std::string total = ScoreText(Slot().freeGame.bonusWin);
    EXPECT_EQ(TextOf("FreeGameWin"), total);
    PlayOut();
    ExpectCreditSettled();
    Deal("win");
    Play();
    EXPECT_EQ(TextOf("FreeGameWin"), total) << "through the base game's rounds";
}

// The exit is free again as the free game's end begins, before its end board: the player may leave while the board
// and the celebration play.
TEST_F(SunWyrmRound, TheExitIsFreeAgainAsTheFreeGameEnds) {
    using enum SunWyrm_Sound;
    Deal("free-games");
    Stake();
    SoundPlays plays;
    PlayUntil("a free spin", [] { return IsFreeSpin(); });
    EXPECT_TRUE(MainPlaneManager::Instance()->ExitButton.IsLock) << "locked through the free spins";
    PlayUntil("the end board", [&] { return plays.Of(SPU_FreegameLeave) > 0; });
    EXPECT_FALSE(MainPlaneManager::Instance()->ExitButton.IsLock) << "free under the end board";
    const int ended = plays.Of(SPU_CoinResult);
    PlayUntil("its end", [&] { return plays.Of(SPU_CoinResult) > ended; });
    Wait(0.1);
    ASSERT_TRUE(Slot().winShow->AwardEnd) << "the celebration is open";
    EXPECT_FALSE(MainPlaneManager::Instance()->ExitButton.IsLock);
    Leave();
    Enter("SunWyrm");
    Wait(1);
    EXPECT_EQ(plays.Of(SPU_FreegameLeave), 1) << "the free game that was left as it ended doesn't end again";
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    Play();
    ExpectCreditSettled();
}

// A tap under the free game's end board is taken: it asks for the next spin, and the celebration of the free game's
// win, which opens as the board goes, ends at once. The spin is shown after it, on the credit the free game left.
TEST_F(SunWyrmRound, ATapUnderTheEndBoardSpinsAndCutsTheCelebrationShort) {
    using enum SunWyrm_Sound;
    Deal("free-games");
    Stake();
    SoundPlays plays;
    PlayUntil("the end board", [&] { return plays.Of(SPU_FreegameLeave) > 0; });
    const double total = Slot().freeGame.bonusWin;
    const int paid = Game().PaidRounds();
    Deal("lose");
    Tap("SpinButton");
    Wait(0.1);
    EXPECT_EQ(Game().PaidRounds(), paid + 1) << "the tap spins";
    EXPECT_TRUE(Slot().SkipSpecialGameBigAward);
    WaitUntil("the next spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); }, kRoundTimeout);
    EXPECT_EQ(plays.Of(SPU_FreegameLeave), 1);
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen) << "the celebration was cut short";
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    EXPECT_EQ(Slot().freeGame.bonusWin, total);
    PlayOut();
    ExpectCreditSettled();
}

// Its time up, the celebration of the free game's total stays over the idle game, as a round's does, until the next
// spin closes it.
TEST_F(SunWyrmRound, TheFreeGamesCelebrationStaysUntilTheNextSpin) {
    using enum SunWyrm_Sound;
    Deal("free-bowl-4");
    Stake();
    SoundPlays plays;
    PlayUntil("the end board", [&] { return plays.Of(SPU_FreegameLeave) > 0; });
    const int ended = plays.Of(SPU_CoinResult);
    PlayUntil("its end", [&] { return plays.Of(SPU_CoinResult) > ended; });
    const float seconds = GetAwardShowTime(GetAwardShowType(Slot().freeGame.bonusWin));
    ASSERT_GT(seconds, 1) << "a total big enough for a show";
    Wait(seconds + 2);
    EXPECT_TRUE(Slot()._S->Is<Slot_State_Reset>());
    EXPECT_TRUE(Slot().mBigWinArtController->IsOpen);
    EXPECT_NE(Sight::Find("Celebration"), nullptr);

    Deal("lose");
    Tap("SpinButton");
    Wait(0.1);
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    PlayOut();
    ExpectCreditSettled();
}

// As the free game ends the last spin's symbols come to rest at once, while its win stays written for 2 s before the
// end board.
TEST_F(SunWyrmRound, TheFreeGamesEndPutsTheLastWinsSymbolsToRest) {
    using enum SunWyrm_Sound;
    Deal("free-games");
    Stake();
    PlayUntil("the last free spin's show",
              [] { return IsLastFreeSpin() && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    PlayUntil("the idle after it", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    SoundPlays plays;
    Wait(0.1);
    EXPECT_TRUE(Slot().winShow->Lit().empty());
    if (Slot().winShow->HoldsAmount()) {
        EXPECT_NE(Sight::Find("RoundWinText"), nullptr) << "the win stays written";
        Wait(1.8);
        EXPECT_EQ(plays.Of(SPU_FreegameLeave), 0) << "the end board waits 2 s";
    }
    PlayOut();
    ExpectCreditSettled();
}

// A wild that stands in for a scatter lights with the scatters' win but makes no scatter sound.
TEST_F(SunWyrmRound, OnlyTheScattersOfAScatterWinSound) {
    using enum SunWyrm_Sound;
    Deal("free-games-bat");
    Stake();
    SoundPlays plays;
    PlayUntil("the trigger's win", [&] { return plays.Of(SPU_NormalWin) > 0; });
    const Cells& run = Slot().outcome.scatters.cells;
    const auto scatters =
        std::ranges::count_if(run, [](int cell) { return Slot().reels->mResult.at(cell) == Scatter; });
    ASSERT_LT(scatters, std::ssize(run)) << "a wild in the run";
    EXPECT_EQ(plays.Of(SPU_ScatterAppear), scatters);
    PlayOut();
}

// The extension board says "10" whatever was added, and starts closing 2 s after it opened; once it has faded out the
// counter shows the server's spins left.
TEST_F(SunWyrmRound, TheExtensionBoardSaysTenAndClosesAfterTwoSeconds) {
    using enum SunWyrm_Sound;
    Deal("retrigger");
    Stake();
    SoundPlays plays;
    PlayUntil("the first free spin", [] { return IsFreeSpin() && Slot()._S->Is<Slot_State_RollRun>(); });
    const int entered = plays.Of(SPU_FreeGameEnter);
    PlayUntil("the extension board", [&] { return plays.Of(SPU_FreeGameEnter) > entered; });
    const double opened = Time::Now();
    ASSERT_NE(Slot().banner->Headline(), nullptr);
    EXPECT_EQ(Slot().banner->Headline()->GetText(), "10");
    const int closing = plays.Of(SPU_DisappearPanelFreegameEnter);
    PlayUntil("its closing", [&] { return plays.Of(SPU_DisappearPanelFreegameEnter) > closing; });
    EXPECT_NEAR(Time::Now() - opened, 2, 0.1);
    const auto left = [] { return Round().FreeGameRoundTotal - Round().FreeGameRound; };
    EXPECT_LT(Slot().freeGame.spins, left());  // the counter keeps its spins while the board fades out
    const int ended = plays.Of(SPU_CoinResult);
    PlayUntil("the counter's new spins", [&] { return Slot().freeGame.spins == left(); });
    EXPECT_GT(plays.Of(SPU_CoinResult), ended);  // the board had gone
    PlayUntil("the next free spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_EQ(Slot().freeGame.spins, left());
    PlayOut();
    ExpectCreditSettled();
}

// A free spin's bowl prize joins the free game's win once the bowl has found it, not with the spin's own win.
TEST_F(SunWyrmRound, AFreeSpinsBowlPrizeJoinsTheFreeGamesWinWhenFound) {
    Deal("free-bowl-2");
    Stake();
    PlayUntil("the free spin's bowl", [] { return IsFreeSpin() && Slot().vessel->ActiveSelf(); });
    const double before = Slot().freeGame.bonusWin;
    PlayUntil("the bowl's end", [] { return !Slot().vessel->ActiveSelf(); });
    EXPECT_DOUBLE_EQ(Slot().freeGame.bonusWin, before + Round().JpGamePoint);
    PlayOut();
    ExpectCreditSettled();
}

// The bowl jumps four times and closes over its coins, each with its sound; the round's win is put away first, and the
// shade behind the coins fades in as they come out.
TEST_F(SunWyrmRound, TheBowlsSounds) {
    using enum SunWyrm_Sound;
    Deal("bowl-4");
    Stake();
    SoundPlays plays;
    PlayUntil("the bowl", [] { return Slot().vessel->ActiveSelf(); });
    EXPECT_EQ(Sight::Find("RoundWinText"), nullptr);
    const Node& shade = Slot().jackpotPick->root->Child("PickShade");
    EXPECT_EQ(shade.alpha, 0) << "the shade comes with the coins";
    PlayUntil("the coins", [&] { return plays.Of(SPU_BowlReleaseCoin) > 0; });
    Wait(0.5);
    EXPECT_GT(shade.alpha, 0.2) << "fading in over a second";
    EXPECT_LT(shade.alpha, 1);
    Wait(0.6);
    EXPECT_EQ(shade.alpha, 1);
    PlayOut();
    EXPECT_EQ(plays.Of(SPU_BooRain), 1);
    EXPECT_EQ(plays.Of(SPU_Bowl_Jumping), 4);
    EXPECT_EQ(plays.Of(SPU_BowlClose), 1);
    EXPECT_EQ(plays.Of(SPU_BowlReleaseCoin), 1);
    EXPECT_EQ(plays.Of(SPU_CoinResult), 1) << "the prize board's end";
}

// The win sound is a symbol's: a round that wins only the bowl's prize is silent until the bowl opens.
TEST_F(SunWyrmRound, OnlyASymbolsWinSounds) {
    using enum SunWyrm_Sound;
    for (const auto& [scenario, sounded] : {std::pair{"bowl-alone", 0}, {"bowl-win", 1}}) {
        Deal(scenario);
        SoundPlays plays;
        Stake();
        PlayUntil("the bowl", [] { return Slot().vessel->ActiveSelf(); });
        EXPECT_EQ(plays.Of(SPU_NormalWin), sounded) << scenario;
        PlayOut();
        ExpectCreditSettled();
    }
}

// The device shakes with the bowl's first three jumps, 1.2 s apart; the prize is in the shown credit as soon as it
// has turned up three times.
TEST_F(SunWyrmRound, TheBowlShakesTheDeviceAndItsPrizeIsShownAsItIsFound) {
    using enum SunWyrm_Sound;
    Deal("bowl-2");
    SoundPlays plays;
    Stake();
    int before = VibrationRequests();
    PlayUntil("the bowl", [&] {
        if (Slot().vessel->ActiveSelf()) return true;
        before = VibrationRequests();  // the round's own shakes, if any
        return false;
    });
    std::vector<double> shakes(VibrationRequests() - before, 0);
    const double start = Time::Now();
    WaitUntil("the jumps", [&] {
        if (VibrationRequests() > before + std::ssize(shakes)) shakes.push_back(Time::Now() - start);
        return Time::Now() - start > 4;
    });
    ASSERT_EQ(std::ssize(shakes), 3);
    for (int shake = 0; shake < 3; ++shake) EXPECT_NEAR(shakes[shake], 1.2 * shake, 0.05);
    EXPECT_LT(MainUser().ArtCredit(), MainUser().CurCredit()) << "the prize is held back";
    PlayUntil("three alike", [&] { return plays.Of(SPU_JPGame3Same) > 0; });
    EXPECT_DOUBLE_EQ(MainUser().ArtCredit(), MainUser().CurCredit());
    Wait(0.5);
    for (int coin = 0; coin < Slot().style.coins; ++coin) {
        EXPECT_EQ(Slot().jackpotPick->Item(coin).GetNode().alpha, 1) << "coin " << coin << " is not dimmed";
    }
    PlayOut();
    ExpectCreditSettled();
}

// Once the prize has turned up three times its coins glow for 2 s; then the prize board comes up with the prize's
// coin, name and amount, and chimes as it has gone.
TEST_F(SunWyrmRound, ThePrizeBoardComesUpTwoSecondsAfterThreeAlike) {
    using enum SunWyrm_Sound;
    Deal("bowl-3");
    SoundPlays plays;
    Stake();
    PlayUntil("three alike", [&] { return plays.Of(SPU_JPGame3Same) > 0; });
    const double found = Time::Now();
    EXPECT_FALSE(Slot().banner->IsOpen());
    WaitUntil("the prize board", [] { return Slot().banner->IsOpen(); });
    EXPECT_NEAR(Time::Now() - found, 2, 0.05);
    EXPECT_EQ(plays.Of(SPU_CongratulationWinJP), 1);
    EXPECT_EQ(TextOf("BannerTitle"), Tr("sw.grand").Str());
    EXPECT_EQ(TextOf("BannerHeadline"), ScoreText(Round().JpGamePoint));
    ASSERT_NE(Sight::Find("BannerCard/Emblem"), nullptr);
    EXPECT_TRUE(Sight::Find("BannerCard/Emblem")->Get<Image>().sprite == FindSprite("BowlPrize2"));
    EXPECT_EQ(plays.Of(SPU_CoinResult), 0);
    WaitUntil("its end", [&] { return plays.Of(SPU_CoinResult) > 0; });
    EXPECT_FALSE(Slot().banner->IsOpen());
    PlayOut();
    ExpectCreditSettled();
}

// Left alone, the coins count down from 10 to 0, each figure the nearest to the seconds left; 1.2 s after it ends they
// open by themselves, one every 1.2 s, and a tap opens none.
TEST_F(SunWyrmRound, TheBowlsCountDownShowsTheNearestSecond) {
    Deal("bowl-2");
    Stake();
    PlayUntil("the coins", [] { return Slot().jackpotPick->WaitingItem() != nullptr; });
    const double start = Time::Now();
    for (const auto& [at, shown] : {std::pair{0.3, "10"}, {0.7, "9"}, {5.2, "5"}, {9.7, "0"}}) {
        Wait(at - (Time::Now() - start));
        EXPECT_EQ(TextOf("PickCountDown"), shown) << at << " s in";
    }
    const PickBoard& board = *Slot().jackpotPick;
    WaitUntil("the first coin to open by itself", [&] { return board.Left().size() < 12; });
    EXPECT_NEAR(Time::Now() - start, 10 + 1.2, 0.05) << "one interval after the count-down's end";
    const std::size_t left = board.Left().size();
    ASSERT_TRUE(TryTap(Slot().NextFeatureTap()));
    Wait(0.5);
    EXPECT_EQ(board.Left().size(), left) << "the tap opened nothing";
    Wait(0.8);
    EXPECT_EQ(board.Left().size(), left - 1) << "the next opened by itself";
    PlayOut();
    ExpectCreditSettled();
}

// Every prize that has turned up twice lights its mark beside the coins, several at once; the prize found sparkles
// until the bowl has closed, and the marks go with it.
TEST_F(SunWyrmRound, EachPrizeFoundTwiceLightsItsMarkAndTheOneFoundSparkles) {
    using enum SunWyrm_Sound;
    Deal("bowl-4");  // the deck holds two of every other prize, and the Jackpot's third comes last
    SoundPlays plays;
    Stake();
    PlayUntil("three alike", [&] { return plays.Of(SPU_JPGame3Same) > 0; });
    Wait(0.1);
    for (int prize = 0; prize < 4; ++prize) {
        const Node& mark = *Slot().prizeMarks[prize];
        EXPECT_TRUE(mark.ActiveInHierarchy()) << "prize " << prize;
        EXPECT_EQ(mark.Child("Spark").ActiveSelf(), prize == 3) << "prize " << prize;
    }
    EXPECT_EQ(TextOf("PickNote"), "") << "the marks name them";
    WaitUntil("the prize board", [] { return Slot().banner->IsOpen(); });
    EXPECT_TRUE(Slot().prizeMarks[3]->Child("Spark").ActiveInHierarchy()) << "under the board too";
    WaitUntil("the bowl's end", [] { return !Slot().jackpotPick->root->ActiveSelf(); }, kRoundTimeout);
    for (const Ref<Node>& mark : Slot().prizeMarks) EXPECT_FALSE(mark->ActiveSelf());
    PlayOut();
    ExpectCreditSettled();
}

// A free game whose last spin was played before the scene closed ends as it opens again: the end board writes the
// store's total, with the exit free again as the end begins.
TEST_F(SunWyrmRound, AFreeGameLeftAfterItsLastSpinEndsAsTheSceneOpensAgain) {
    using enum SunWyrm_Sound;
    GameInfoGlobal& round = Round();
    round.FreeGameAction = true;
    round.FreeGameRoundTotal = round.FreeGameRound = 10;
    round.FeatureWin = 2;
    round.FreeGameTotalWin = 12;
    const Object listener;
    bool loaded = false;
    Scenes::Loaded().Subscribe(listener, [&](const std::string&) { loaded = true; });
    SoundPlays plays;
    Scenes::Load(GameScense(GameKind::SunWyrm));
    WaitUntil("the scene", [&] { return loaded; });
    WaitUntil("the end board", [&] { return plays.Of(SPU_FreegameLeave) > 0; });
    EXPECT_EQ(TextOf("BannerHeadline"), ScoreText(12));
    EXPECT_FALSE(MainPlaneManager::Instance()->ExitButton.IsLock) << "the free game is over as its end begins";
    EXPECT_EQ(plays.Of(SPU_FreeGameEnter), 0) << "no start board";
    WaitUntil("rest", [this] { return Game().IsAtRest(); }, kRoundTimeout);
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    EXPECT_FALSE(MainPlaneManager::Instance()->ExitButton.IsLock);
    ExpectCreditSettled();
}

// A free game left by a closed client is not taken up again: the server plays its spins out, and the seat that is
// taken up again tells of it as an unfinished game, its whole win paid. The next spin is an ordinary one.
TEST_F(SunWyrmRound, AFreeGameLeftByAClosedClientIsPlayedOutAndToldOfAsUnfinished) {
    Deal("free-games");
    Stake();
    PlayUntil("a free spin", [] { return Slot().freeGame.bonusTime && Round().FreeGameRound > 1; });
    const double bet = MainUser().TotalBet;
    KillClient();
    SignIn();
    TakeSeat("SunWyrm");
    const auto& rows = Server().account().history[GameKind::SunWyrm];
    ASSERT_EQ(rows.size(), 1u + kFreeSpins) << "every free spin played and written";
    double won = 0;
    for (const auto& row : rows) won += row.TotalWin;
    EXPECT_TRUE(Round().PreGameUnFinished);
    EXPECT_NEAR(Round().PreGameWin, won, 1e-6);
    EXPECT_NEAR(Round().PreGameTotalBet, bet, 1e-6);
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_NEAR(MainUser().CurCredit(), Server().account().balance, 1e-6);

    const double balance = Server().account().balance;
    Stake();
    PlayOut();
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    EXPECT_EQ(rows.size(), 2u + kFreeSpins);
    EXPECT_NEAR(rows.back().TotalBet, bet, 1e-6) << "an ordinary spin, paid";
    EXPECT_NEAR(Server().account().balance, balance - bet + rows.back().TotalWin, 1e-6);
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::sun_wyrm
