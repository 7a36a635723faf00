#include <map>
#include <set>
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "engine/motion/Animator.h"
#include "games/slots/JesterPrizeRiot/History.h"
#include "games/slots/JesterPrizeRiot/Manager.h"
#include "games/slots/JesterPrizeRiot/Sounds.h"
#include "net/SocketController.h"
#include "server/Dealer.h"
#include "slot/SlotStates.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/HistoryWindowTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::jester_prize_riot {
namespace {

class JesterPrizeRiotRound : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("JesterPrizeRiot");
    }

    static JesterPrizeRiot_QvGM& Slot() { return *Scenes::Find<JesterPrizeRiot_QvGM>(); }
    // The lit clowns, from the first.
    static std::vector<bool> Clowns() {
        std::vector<bool> lit;
        for (int clown = 0; clown < Slot().decor.clowns->Count(); ++clown) {
            lit.push_back(Slot().decor.clowns->Socket(clown).Child("On").ActiveSelf());
        }
        return lit;
    }
    double Balance() { return Server().account().balance; }

    double SecondsUntilTheLastStop(const std::string& scenario) {
        Deal(scenario);
        Stake();
        WaitUntil("the spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
        const double start = Time::Now();
        WaitUntil("the last stop", [] { return Slot().reels->getResult; });
        const double seconds = Time::Now() - start;
        PlayOut();
        return seconds;
    }
};

TEST_F(JesterPrizeRiotRound, TwoScattersHoldTheLaterReelsAtEverySpeed) {
    EXPECT_NEAR(SecondsUntilTheLastStop("anticipation"), 2 * 0.4 + 3 * 1.6, 0.2);
    for (int level = 1; level < kSpeedLevels; ++level) {
        Tap("TurboButton");
    }
    EXPECT_NEAR(SecondsUntilTheLastStop("anticipation"), 2 * 0.1 + 3 * 1.6, 0.2);
}

// A seat without a last round opens on random symbols, the scatter among them.
TEST_F(JesterPrizeRiotRound, TheOpeningBoardWithoutALastRoundMayShowTheScatter) {
    std::set<int> shown;
    for (int entry = 0; entry < 12 && !shown.contains(Scatter); ++entry) {
        if (entry > 0) {
            Leave();
            Enter("JesterPrizeRiot");
        }
        shown.insert(Slot().reels->mResult.begin(), Slot().reels->mResult.end());
    }
    EXPECT_TRUE(shown.contains(Scatter));
    EXPECT_GE(*shown.begin(), J);
    EXPECT_LE(*shown.rbegin(), Scatter);
}

// The scatters that land while later reels may bring more beat on after their landing, until the award starts, a
// tenth of a second into the score, whether the spin won or not.
TEST_F(JesterPrizeRiotRound, LandedScattersBeatWhileTheLaterReelsMayBringMore) {
    const auto beating = [](int cell) {
        const Animator* animator = Slot().reels->Cell(cell).face->Find<Animator>();
        return animator != nullptr && animator->IsIn("ScatterWait");
    };
    Deal("anticipation");
    Stake();
    WaitUntil("the second reel's stop", [] { return Slot().reels->ReelAt(1).IsToldToStop(); });
    WaitUntil("the second reel's rest", [] { return !Slot().reels->ReelAt(1).IsSpinning(); });
    Wait(0.5);
    EXPECT_TRUE(beating(0));
    EXPECT_TRUE(beating(5));
    EXPECT_TRUE(Slot().reels->ReelAt(4).IsSpinning());
    WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    EXPECT_TRUE(beating(0));
    Wait(0.15);
    EXPECT_FALSE(beating(0));
    EXPECT_FALSE(beating(5));
    PlayOut();
    Deal("lose");
    Stake();
    WaitUntil("the spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_FALSE(beating(0));
    EXPECT_FALSE(beating(5));
    PlayOut();
}

// A reel that brings a scatter lights its clown 0.2 s after it is told to stop, before it has come to rest.
TEST_F(JesterPrizeRiotRound, AScattersClownLightsAMomentAfterItsReelIsToldToStop) {
    Deal("anticipation");
    Stake();
    WaitUntil("the first reel's stop", [] { return Slot().reels->ReelAt(0).IsToldToStop(); });
    Wait(0.15);
    EXPECT_EQ(Slot().decor.clowns->Lit(), 0);
    Wait(0.1);
    EXPECT_EQ(Slot().decor.clowns->Lit(), 1);
    // The spin's first scatter has every clown bob once.
    for (int clown = 0; clown < Slot().decor.clowns->Count(); ++clown) {
        EXPECT_TRUE(Slot().decor.clowns->Socket(clown).Get<Animator>().IsIn(kClownGreets)) << clown;
    }
    EXPECT_TRUE(Slot().reels->ReelAt(0).IsSpinning());
    PlayOut();
}

// A quick stop starts every reel's follow-ups anew: the clown of a reel stopped just before the press counts a moment
// after the press, not after that reel's own stop.
TEST_F(JesterPrizeRiotRound, AQuickStopCountsTheClownsAMomentAfterThePress) {
    Deal("anticipation");
    Stake();
    WaitUntil("the first reel's stop", [] { return Slot().reels->ReelAt(0).IsToldToStop(); });
    Wait(0.1);
    Slot().點擊命令();
    Wait(0.15);
    EXPECT_EQ(Slot().decor.clowns->Lit(), 0);
    Wait(0.1);
    EXPECT_EQ(Slot().decor.clowns->Lit(), 2);
    PlayOut();
}

// The light above the reels flickers after each scatter, faster with the second, and glows again as the next spin
// closes the win show.
TEST_F(JesterPrizeRiotRound, TheTopLightCountsTheScattersUntilTheWinShowCloses) {
    const Animator& light = Slot().decor.topBgLight->Get<Animator>();
    EXPECT_TRUE(light.IsIn(kTopLightRests));
    Deal("anticipation");
    Stake();
    WaitUntil("the first scatter's clown", [] { return Slot().decor.clowns->Lit() == 1; });
    EXPECT_TRUE(light.IsIn("Hit1"));
    WaitUntil("the second's", [] { return Slot().decor.clowns->Lit() == 2; });
    EXPECT_TRUE(light.IsIn("Hit2"));
    PlayOut();
    Deal("lose");
    Stake();
    WaitUntil("the spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_TRUE(light.IsIn(kTopLightRests));
    PlayOut();
}

// In a free spin the light stands until a scatter lands, and then counts the scatters collected before the spin as
// well as those the spin has brought and one more.
TEST_F(JesterPrizeRiotRound, InAFreeSpinTheTopLightCountsTheCollectedScattersToo) {
    const Animator& light = Slot().decor.topBgLight->Get<Animator>();
    Deal("upgrade");
    Stake();
    PlayUntil("the start board's end", [] { return IsFreeSpin() && !Slot().banner->IsOpen(); });
    bool countedAlone = false;
    PlayUntil("the free spin's scatter", [&] {
        countedAlone = countedAlone || light.IsIn("Hit2");
        return light.IsIn(TopLightInFreeSpin(kScattersToStart, 2));
    });
    EXPECT_FALSE(countedAlone);
    PlayOut();
}

// A held reel's frame and light stay up a moment after it is told to stop, and go out together.
TEST_F(JesterPrizeRiotRound, TheAnticipationFrameAndLightGoOutTogetherAfterTheStop) {
    const int last = kGrid.Reels() - 1;
    const auto frame = [last] { return Scenes::FindNode(fmt::format("Reel{}Hint", last)) != nullptr; };
    const auto light = [last] { return Slot().decor.ScatterAwardWinning_BG[last]->ActiveSelf(); };
    Deal("anticipation");
    Stake();
    WaitUntil("the last reel's frame", frame);
    WaitUntil("the last stop", [] { return Slot().reels->getResult; });
    Wait(0.1);
    EXPECT_TRUE(frame());
    EXPECT_TRUE(light());
    Wait(0.15);
    EXPECT_FALSE(frame());
    EXPECT_FALSE(light());
    PlayOut();
}

TEST_F(JesterPrizeRiotRound, ScattersRaiseTheMultiplierAndTheEndBoardHasTheWholeWin) {
    const double before = Balance() - MainUser().TotalBet;
    Deal("upgrade");
    Stake();
    PlayUntil("the start board's end", [] { return IsFreeSpin() && !Slot().banner->IsOpen(); });
    SoundPlays plays;
    for (const char* headline : {"×3 → ×5", "×5 → ×10"}) {
        PlayUntil("a scatter's board", [] { return Slot().banner->IsOpen(); });
        EXPECT_EQ(TextOf("BannerHeadline"), headline);
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            EXPECT_EQ(Slot().reels->Front(cell).icon->GetNode().color, kWhite) << "one scatter dims nothing " << cell;
        }
        if (std::string_view(headline) == "×3 → ×5") {
            // The magicians' win with a prize is multiplied as the jester of ×3 shows it, though it pays ×5.
            EXPECT_EQ(plays.Of(JPR_snd_multi_2), 1);
            EXPECT_EQ(plays.Of(JPR_snd_multi_4), 0);
        }
        WaitUntil("its end", [] { return !Slot().banner->IsOpen(); });
    }
    EXPECT_EQ(Slot().decor.clowns->Lit(), kMostScatters);
    PlayUntil("the end board", [] { return Slot().banner->IsOpen(); });
    EXPECT_EQ(TextOf("BannerHeadline"), ScoreText(Balance() - before));
    EXPECT_EQ(TextOf("WinText"), ScoreText(Balance() - before));
}

// The free game's whole win is celebrated after its end board, in full; but a tap made while the last spin's score
// or the end board stood cuts it short as it comes.
TEST_F(JesterPrizeRiotRound, ATapDuringTheEndBoardCutsTheFreeGamesCelebrationShort) {
    const auto celebration = [] { return Slot().mBigWinArtController->IsOpen; };
    for (const bool tapped : {false, true}) {
        Deal("free-games");
        Stake();
        PlayUntil("the end board", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
        if (tapped) {
            Wait(1);
            Tap("SpinButton");
        }
        ASSERT_GE(GetAwardShowType(Round().FreeGameTotalWin), kFirstCelebratedType);
        WaitUntil("the end board's end", [] { return !Slot().banner->IsOpen(); });
        Wait(0.2);
        EXPECT_EQ(celebration(), !tapped) << "tapped " << tapped;
        PlayOut();
    }
}

// Every board writes the multiplier, and the end board the total with it; none counts the spins.
TEST_F(JesterPrizeRiotRound, TheBoardsWriteTheMultiplierButNoCountOfSpins) {
    const double before = Balance() - MainUser().TotalBet;
    Deal("upgrade");
    Stake();
    struct Board {
        std::string headline;
        std::string note;
    };
    std::vector<Board> boards;
    const auto note = [this] { return Scenes::FindNode("BannerNote") ? TextOf("BannerNote") : std::string("none"); };
    for (int board = 0; board < 4; ++board) {
        PlayUntil("a board", [] { return Slot().banner->IsOpen(); });
        boards.push_back({TextOf("BannerHeadline"), note()});
        WaitUntil("its end", [] { return !Slot().banner->IsOpen(); });
    }
    const std::vector<std::pair<std::string, std::string>> expected{
        {"×3", "none"}, {"×3 → ×5", "none"}, {"×5 → ×10", "none"}, {ScoreText(Balance() - before), "×10"}};
    ASSERT_EQ(boards.size(), expected.size());
    for (std::size_t board = 0; board < boards.size(); ++board) {
        EXPECT_EQ(boards[board].headline, expected[board].first) << board;
        EXPECT_EQ(boards[board].note, expected[board].second) << board;
    }
}

// The reels and the backdrop draw back as the start board comes in, and come forward again under it.
TEST_F(JesterPrizeRiotRound, TheReelsDrawBackAsTheStartBoardComesIn) {
    Deal("free-games");
    Stake();
    Node& stage = *Sight::Find("Stage");
    Node& backdrop = *Sight::Find("Backdrop");
    const float stageScale = stage.scale.x, backdropScale = backdrop.scale.x;
    PlayUntil("the start board", [] { return Slot().banner->IsOpen(); });
    Wait(0.4);
    EXPECT_LT(stage.scale.x, stageScale * 0.95f);
    EXPECT_GT(backdrop.scale.x, backdropScale * 1.04f);
    Wait(1);
    EXPECT_TRUE(Slot().banner->IsOpen());
    EXPECT_FLOAT_EQ(stage.scale.x, stageScale);
    EXPECT_FLOAT_EQ(backdrop.scale.x, backdropScale);
    PlayOut();
}

// A badge that a free spin's win raises writes one decimal as it rises ("X2.0"), and rests on the short form ("X2").
TEST_F(JesterPrizeRiotRound, ARisingBadgeKeepsOneDecimalAndRestsOnTheShortForm) {
    Deal("upgrade");
    Stake();
    PlayUntil("the start board's end", [] { return IsFreeSpin() && !Slot().banner->IsOpen(); });
    const auto badgeText = [](int cell) {
        return Slot().reels->Front(cell).face->Child("Badge/BadgeValue").Get<Text>().GetText();
    };
    bool roseWhole = false;
    PlayUntil("a scatter's board", [&] {
        for (int cell = kFirstStrongroomCell; cell < kGrid.CellCount(); ++cell) {
            roseWhole = roseWhole || badgeText(cell).ends_with(".0");
        }
        return Slot().banner->IsOpen();
    });
    EXPECT_TRUE(roseWhole);
    for (int cell = kFirstStrongroomCell; cell < kGrid.CellCount(); ++cell) {
        EXPECT_FALSE(badgeText(cell).ends_with(".0")) << "cell " << cell;
    }
}

// In a free spin the badges of a way's cells rise as they bounce; one that the way pays beyond the end of its run
// keeps its value. The board is put in the place of the dealt one, so the local win differs from the server's.
TEST_F(JesterPrizeRiotRound, OnlyTheBadgesOfAWaysRunRise) {
    const ExpectedErrors mismatch("伺服器分數有異");
    Deal("free-games");
    Stake();
    PlayUntil("a free spin's result",
              [] { return IsFreeSpin() && Flags().IsOpenGame && Slot()._S->Is<Slot_State_Reset>(); });
    // K on the first three reels and again on the fifth, after a reel without one.
    const Board board{K, J, Q, K, J, Q, K, Rabbit, Seal, Seal, Bear, Elephant, K, Bear, Elephant};
    Round().SlotInfo.clear();
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        Round().SlotInfo[cell] = board[cell];
    }
    // Cell 6 holds 2 and rises to 4; cell 12 holds 3, which would rise to 6.
    std::vector<int> tenths(2 * kStrongroomCells, 0);
    tenths[6 - kFirstStrongroomCell] = 20;
    tenths[12 - kFirstStrongroomCell] = 30;
    tenths[6 - kFirstStrongroomCell + kStrongroomCells] = 40;
    tenths[12 - kFirstStrongroomCell + kStrongroomCells] = 60;
    Round().RightWild_X = tenths;
    const auto badgeText = [](int cell) {
        return Slot().reels->Front(cell).face->Child("Badge/BadgeValue").Get<Text>().GetText();
    };
    PlayUntil("the jester", [] { return Slot().decor.allWinClown->ActiveSelf(); });
    std::set<std::string> far;
    PlayUntil("the payout", [&] {
        far.insert(badgeText(12));
        return !Slot().decor.allWinClown->ActiveSelf();
    });
    EXPECT_EQ(badgeText(6), "X4");
    EXPECT_EQ(far, std::set<std::string>{"X3"});
    PlayOut();
}

// As a free spin's win bounces, a burst goes off on every cell of the way's run, those without a badge too, and on
// none other; a badge that the spin leaves at its value writes it in one decimal through the bounce ("X2.0"), and a
// rising one keeps the look of its old value until it rests on the new.
TEST_F(JesterPrizeRiotRound, EveryBouncingCellBurstsAndABadgeKeepsOneDecimalAndItsLookAsItBounces) {
    const ExpectedErrors mismatch("伺服器分數有異");
    Deal("free-games");
    Stake();
    PlayUntil("a free spin's result",
              [] { return IsFreeSpin() && Flags().IsOpenGame && Slot()._S->Is<Slot_State_Reset>(); });
    // K on the first four reels.
    const Board board{K, J, Q, K, J, Q, K, Rabbit, Seal, K, Bear, Elephant, Seal, Bear, Elephant};
    Round().SlotInfo.clear();
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        Round().SlotInfo[cell] = board[cell];
    }
    // Cell 6 holds 2 and stays at 2, cell 9 rises from 8 to 12; cell 7, which does not win, holds 5.
    std::vector<int> tenths(2 * kStrongroomCells, 0);
    for (const auto& [cell, first, second] : {std::tuple{6, 20, 20}, {9, 80, 120}, {7, 50, 50}}) {
        tenths[cell - kFirstStrongroomCell] = first;
        tenths[cell - kFirstStrongroomCell + kStrongroomCells] = second;
    }
    Round().RightWild_X = tenths;
    const auto badge = [](int cell) -> Node& { return Slot().reels->Front(cell).face->Child("Badge"); };
    const auto written = [&](int cell) { return badge(cell).Child("BadgeValue").Get<Text>().GetText(); };
    const auto look = [&](int cell) {
        for (const char* name : {"Badge1", "Badge2", "Badge3", "Badge4"}) {
            if (badge(cell).Get<Image>().sprite == FindSprite(name)) return std::string(name);
        }
        return std::string("?");
    };
    PlayUntil("the jester", [] { return Slot().decor.allWinClown->ActiveSelf(); });
    std::set<int> burst;
    std::set<std::string> keeping, rising, looks;
    PlayUntil("the payout", [&] {
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            if (Slot().reels->Cell(cell).face->Child("Upgrade/UpgradeBurst").ActiveSelf()) burst.insert(cell);
        }
        keeping.insert(written(6));
        if (written(9) != "X12") {
            rising.insert(written(9));
            looks.insert(look(9));
        }
        return !Slot().decor.allWinClown->ActiveSelf();
    });
    EXPECT_EQ(burst, (std::set<int>{0, 3, 6, 9}));
    EXPECT_TRUE(keeping.contains("X2.0"));
    EXPECT_EQ(written(6), "X2");
    EXPECT_TRUE(rising.contains("X10.0")) << fmt::format("{}", fmt::join(rising, " "));
    EXPECT_EQ(looks, std::set<std::string>{"Badge1"});
    EXPECT_EQ(written(9), "X12");
    EXPECT_EQ(look(9), "Badge2");
    EXPECT_EQ(written(7), "X5");
    PlayOut();
}

// Outside a free game a winning cell's badge comes off for the win, but a magician's stays and pumps; the badge is
// back on its cell once the win is put away.
TEST_F(JesterPrizeRiotRound, OutsideAFreeGameOnlyAWinningMagicianKeepsItsBadge) {
    const ExpectedErrors mismatch("伺服器分數有異");
    Deal("win");
    Stake();
    PlayUntil("the result", [] { return Flags().IsOpenGame && Slot()._S->Is<Slot_State_Reset>(); });
    // Rabbits and magicians across the first three reels, each with a value on the third.
    const Board board{Rabbit, Magician, J, Rabbit, Magician, Q, Rabbit, Magician, K, J, Q, K, Q, J, K};
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        Round().SlotInfo[cell] = board[cell];
    }
    std::vector<int> tenths(kStrongroomCells, 0);
    tenths[6 - kFirstStrongroomCell] = 20;
    tenths[7 - kFirstStrongroomCell] = 50;
    Round().RightWild_X = tenths;
    const auto badge = [](int cell) -> Node& { return Slot().reels->Front(cell).face->Child("Badge"); };
    PlayUntil("the win show", [] {
        const auto& lit = Slot().winShow->Lit();
        return std::ranges::count(lit, 6) > 0 && std::ranges::count(lit, 7) > 0;
    });
    EXPECT_FALSE(badge(6).ActiveSelf()) << "the rabbit's";
    EXPECT_TRUE(badge(7).ActiveSelf()) << "the magician's";
    EXPECT_TRUE(badge(7).Get<Animator>().IsIn(kBadgePumps));
    PlayUntil("the show's end", [] { return Slot().winShow->Lit().empty(); });
    EXPECT_TRUE(badge(6).ActiveSelf());
    EXPECT_TRUE(badge(7).Get<Animator>().IsIn(kBadgeRests));
    PlayOut();
}

// The start board stands 5 s, the round ending under it after 3 s; the end board 6 s, the base game's backdrop coming
// back after 5 s. Through the free game only the clown of its multiplier is lit, and scatters win without a frame.
TEST_F(JesterPrizeRiotRound, TheFreeGamesBoardsStandTheirTimesOverTheReels) {
    Deal("free-games");
    Stake();
    PlayUntil("the scatters' show", [] { return !Slot().winShow->Lit().empty() && IsTriggerSpin(); });
    for (const int cell : Slot().outcome.scatters.cells) {
        EXPECT_FALSE(Slot().reels->Front(cell).GetNode().Child("Frame").ActiveSelf()) << "cell " << cell;
    }
    PlayUntil("the free game's box", [] { return Slot().freeGame.bonusTime; });
    EXPECT_TRUE(Slot().indepMgr->button->GetNode().ActiveSelf()) << "until the start board comes in";
    PlayUntil("the start board", [] { return Slot().banner->IsOpen(); });
    EXPECT_FALSE(Slot().indepMgr->button->GetNode().ActiveSelf());
    const double opened = Time::Now();
    EXPECT_EQ(Clowns(), (std::vector{false, false, true, false, false}));
    WaitUntil("the first free spin", [] { return IsFreeSpin(); });
    EXPECT_NEAR(Time::Now() - opened, 3.1, 0.2);
    EXPECT_TRUE(Slot().banner->IsOpen());
    WaitUntil("the start board's end", [] { return !Slot().banner->IsOpen(); });
    EXPECT_NEAR(Time::Now() - opened, 5, 0.1);
    EXPECT_EQ(Clowns(), (std::vector{false, false, true, false, false}));

    PlayUntil("the end board", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    const double ending = Time::Now();
    EXPECT_FALSE(Slot().freeGamePanel->GetNode().Child("FreeGameBox/FreeSpinsLeft").ActiveInHierarchy());
    WaitUntil("the base game's backdrop", [] { return !Slot().freeGame.bonusTime; });
    EXPECT_NEAR(Time::Now() - ending, 5, 0.1);
    EXPECT_TRUE(Slot().banner->IsOpen());
    EXPECT_FALSE(Slot().indepMgr->button->GetNode().ActiveSelf());
    WaitUntil("the end board's end", [] { return !Slot().banner->IsOpen(); });
    EXPECT_NEAR(Time::Now() - ending, 6, 0.1);
    EXPECT_TRUE(Slot().indepMgr->button->GetNode().ActiveSelf());
    PlayOut();
    EXPECT_EQ(Clowns(), std::vector<bool>(kMostScatters, false));
    EXPECT_TRUE(Slot().freeGamePanel->GetNode().Child("FreeGameBox/FreeSpinsLeft").ActiveSelf()) << "for the next";
}

// The box of a running free game writes the spins left and nothing else: no second win, and no multiplier beside the
// clowns' own.
TEST_F(JesterPrizeRiotRound, TheFreeGamesBoxCountsOnlyTheSpinsLeft) {
    Deal("free-games");
    Stake();
    PlayUntil("a free spin's win", [] { return IsFreeSpin() && MainUser().ArtWinCredit() > 0; });
    const Node& box = Slot().freeGamePanel->GetNode().Child("FreeGameBox");
    ASSERT_TRUE(box.ActiveInHierarchy());
    EXPECT_TRUE(box.Child("FreeSpinsLeft").ActiveInHierarchy());
    EXPECT_FALSE(box.Child("FreeGameWin").ActiveInHierarchy());
    EXPECT_FALSE(box.Child("FreeGameWinCaption").ActiveInHierarchy());
    EXPECT_EQ(box.Child("FreeGameMultiplier").Get<Text>().GetText(), "");
    PlayUntil("the end board", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    EXPECT_FALSE(box.Child("FreeGameWin").ActiveInHierarchy());
    EXPECT_EQ(box.Child("FreeGameMultiplier").Get<Text>().GetText(), "");
}

// The clown of the free game's multiplier jumps up as the jester multiplies a free spin's win, and dances until the
// win show closes; the others keep still.
TEST_F(JesterPrizeRiotRound, TheMultipliersClownDancesThroughTheAllWinShow) {
    const auto dance = [](int clown) -> const Animator& { return Slot().decor.clowns->Socket(clown).Get<Animator>(); };
    Deal("free-games");
    Stake();
    PlayUntil("a free spin's jester", [] { return Slot().decor.allWinClown->ActiveSelf(); });
    const int top = Slot().curScatterTimes - 1;
    ASSERT_GE(top, kScattersToStart - 1);
    for (int clown = 0; clown < Slot().decor.clowns->Count(); ++clown) {
        EXPECT_EQ(dance(clown).IsIn(kClownAllWinIn), clown == top) << "clown " << clown;
    }
    Wait(0.6);
    EXPECT_TRUE(dance(top).IsIn(kClownAllWinLoop));
    PlayUntil("the next spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    for (int clown = 0; clown < Slot().decor.clowns->Count(); ++clown) {
        EXPECT_TRUE(dance(clown).IsIn(kClownRests)) << "clown " << clown;
    }
    PlayOut();
}

// Every cell of every way bounces once the jester has come in, and only then; the other cells keep still.
TEST_F(JesterPrizeRiotRound, TheWinningCellsBounceAsTheJesterHasComeIn) {
    // Those that move over so many seconds.
    const auto bouncing = [this](double seconds) {
        std::set<int> cells;
        for (const double end = Time::Now() + seconds; Time::Now() < end;) {
            Wait(0.02);
            for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
                if (Slot().reels->Cell(cell).GetNode().scale.x != 1) cells.insert(cell);
            }
        }
        return cells;
    };
    Deal("free-games");
    Stake();
    PlayUntil("a free spin's jester", [] { return Slot().decor.allWinClown->ActiveSelf(); });
    std::set<int> ways;
    for (const Win& win : Slot().outcome.wins) {
        ways.insert(win.cells.begin(), win.cells.end());
    }
    ASSERT_FALSE(ways.empty());
    EXPECT_TRUE(bouncing(0.55).empty()) << "not while the jester comes in";
    EXPECT_EQ(bouncing(0.5), ways);
    EXPECT_TRUE(bouncing(0.3).empty());
    PlayOut();
}

// The jester comes in with his light; as he has come in, it goes out and the dark comes with his multiplier. The dark
// goes once the win is multiplied, before the payout; he and his multiplier stay until it is over.
TEST_F(JesterPrizeRiotRound, TheJestersLightGivesWayToTheDarkOfHisMultiplier) {
    const Decor& decor = Slot().decor;
    const auto shown = [&decor] {
        return std::array{decor.allWinLight->ActiveSelf(), decor.allWinBlackBG->ActiveSelf(),
                          decor.allWinMultiplier->GetNode().ActiveSelf()};
    };
    Deal("free-games");
    Stake();
    PlayUntil("a free spin's jester", [&decor] { return decor.allWinClown->ActiveSelf(); });
    EXPECT_EQ(shown(), (std::array{true, false, false})) << "as he comes in";
    Wait(0.65);
    EXPECT_EQ(shown(), (std::array{false, true, true})) << "once he has come in";
    const double multiplied = Time::Now();
    WaitUntil("the dark's end", [&decor] { return !decor.allWinBlackBG->ActiveSelf(); });
    EXPECT_NEAR(Time::Now() - multiplied, 1.2, 0.1);
    EXPECT_TRUE(decor.allWinClown->ActiveSelf());
    EXPECT_TRUE(decor.allWinMultiplier->GetNode().ActiveSelf());
    PlayOut();
}

// The win show closes with the celebration: the cells brighten, and the round's win stays up until the reels start.
TEST_F(JesterPrizeRiotRound, ACelebrationClosesTheWinShowButLeavesTheRoundsWin) {
    Deal("big-win");
    Stake();
    PlayUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; });
    EXPECT_FALSE(Slot().winShow->Lit().empty());
    PlayOut();
    EXPECT_TRUE(Slot().winShow->Lit().empty());
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        EXPECT_FALSE(Slot().reels->Front(cell).GetNode().Child("Frame").ActiveSelf()) << "cell " << cell;
    }
    EXPECT_EQ(TextOf("WinShow/RoundWinText"), ScoreText(GetWinCredit_OnlySlot()));
    Deal("lose");
    Stake();
    WaitUntil("the spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    Wait(0.3);
    EXPECT_FALSE(Slot().reels->GetNode().Child("WinShow/RoundWinText").ActiveSelf());
    PlayOut();
}

// The figure comes up with its show animation, and goes with its hide animation as the reels start again.
TEST_F(JesterPrizeRiotRound, TheRoundsWinComesUpAndGoesWithItsAnimations) {
    const auto figure = [] { return &Slot().reels->GetNode().Child("WinShow/RoundWinText"); };
    Deal("win");
    Stake();
    PlayUntil("the round's win", [&] { return figure()->ActiveSelf(); });
    EXPECT_TRUE(figure()->Get<Animator>().IsIn("Show"));
    EXPECT_LT(figure()->scale.x, 0.9f);
    PlayOut();
    EXPECT_TRUE(figure()->ActiveSelf());
    Deal("lose");
    Stake();
    WaitUntil("the spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_TRUE(figure()->ActiveSelf());
    EXPECT_TRUE(figure()->Get<Animator>().IsIn("Hide"));
    Wait(0.3);
    EXPECT_FALSE(figure()->ActiveSelf());
    PlayOut();
}

// A win of ten bets or more starts the coins once, unlooped as every sound, and its payout's end stops them with a pop.
TEST_F(JesterPrizeRiotRound, TheCoinsOfABigPayoutPlayOnceAndEndInAPop) {
    std::vector<bool> loops;
    Object listener;
    SysAudio::onPlay.Subscribe(listener, [&loops](const AudioInfo& info) {
        if (info.clip.name == AudioTag(JPR_snd_coin_loop).name) loops.push_back(info.loop);
    });
    SoundPlays plays;
    Deal("big-win");
    Stake();
    PlayUntil("the coins", [&] { return !loops.empty(); });
    PlayUntil("the payout's end", [&] { return plays.Of(JPR_snd_coin_pop) > 0; });
    EXPECT_FALSE(GameAudio().IsSoundPlaying(JPR_snd_coin_loop));
    PlayOut();
    EXPECT_EQ(loops, std::vector{false});
}

// The slot's win chooses the celebration, which writes the round's whole win, a jackpot in it as well.
TEST_F(JesterPrizeRiotRound, ACelebrationWritesTheRoundsWholeWin) {
    Deal("big-win");
    Stake();
    WaitUntil("the spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    constexpr double kJackpot = 5;
    MainUser().SetWinCredit(MainUser().WinCredit() + kJackpot);
    MainUser().JPWinCredit += kJackpot;
    PlayUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; });
    Wait(2);
    EXPECT_EQ(TextOf("BigWinText"), ScoreText(MainUser().WinCredit()));
    MainUser().JPWinCredit = 0;
    PlayOut();
}

TEST_F(JesterPrizeRiotRound, ABoughtGameIsPaidOnceAndResumesOnATapAtItsBet) {
    const double bet = MainUser().TotalBet;
    const double before = Balance() - bet * Room().IndepGameBetMulti;
    Deal("buy");
    Stake();
    Wait(1);
    EXPECT_NEAR(Game().ShownCredit(), before, 0.005);

    PlayUntil("the third free spin", [] { return Round().FreeGameRound == 3; });
    KillClient();
    const int dealt = Server().account().roundsPlayed;
    SignIn();
    TakeSeat("JesterPrizeRiot");
    Wait(3);
    EXPECT_EQ(Server().account().roundsPlayed, dealt);
    EXPECT_EQ(MainUser().TotalBet, bet);
    EXPECT_EQ(Slot().curScatterTimes, ScattersFor(Round().FreeGameMultiplier));
    PlayUntil("the end board", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    EXPECT_EQ(TextOf("BannerHeadline"), ScoreText(Balance() - before));
}

// The spin of a purchase goes out half a second after the confirmation, at the bet that was confirmed: the dialog
// stands over the game, its confirm locked, so that the bet can't change under it, plays its way out over the first
// half second and goes 1.25 s after the confirmation. The next opening shows it whole.
TEST_F(JesterPrizeRiotRound, TheBuyDialogStandsUntilThePurchasesSpinIsOut) {
    const double bet = MainUser().TotalBet;
    const double balance = Balance();
    const int dealt = Server().account().roundsPlayed;
    const BuyPanel& panel = *Slot().indepMgr;
    const Button& confirm = panel.dialog.panel->Child("BuyConfirm").Get<Button>();
    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    EXPECT_TRUE(panel.IsOpen());
    EXPECT_FALSE(confirm.interactable);
    EXPECT_TRUE(confirm.dimsWhenLocked);
    EXPECT_FALSE(TryTap("BetButton"));
    Wait(0.25);
    EXPECT_GT(panel.dialog.root->alpha, 0.f);
    EXPECT_LT(panel.dialog.root->alpha, 1.f);
    Wait(0.15);
    EXPECT_EQ(Server().account().roundsPlayed, dealt);
    Wait(0.3);
    EXPECT_EQ(Server().account().roundsPlayed, dealt + 1);
    EXPECT_FLOAT_EQ(panel.dialog.root->alpha, 0.f);
    EXPECT_NEAR(Balance(), balance - bet * Room().IndepGameBetMulti + GetWinCredit_OnlySlot(), 0.005);
    EXPECT_TRUE(panel.IsOpen());
    Wait(0.45);
    EXPECT_TRUE(panel.IsOpen());
    Wait(0.1);
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_TRUE(confirm.interactable);
    EXPECT_EQ(MainUser().TotalBet, bet);
    PlayOut();
    ExpectCreditSettled();
    Tap("BuyButton");
    EXPECT_FLOAT_EQ(panel.dialog.root->alpha, 1.f);
    Tap("BuyCancel");
}

// The side piece of the bet panel's side stands beside it, and both stand down while the buy dialog is up: through a
// cancel, and through a purchase until its dialog closes.
TEST_F(JesterPrizeRiotRound, TheSidePiecesStandDownWhileTheBuyDialogIsUp) {
    const JesterPrizeRiot_QvGM& game = Slot();
    const auto shown = [&game] { return std::pair{game.FTA_L->ActiveSelf(), game.FTA_R->ActiveSelf()}; };
    EXPECT_EQ(shown(), std::pair(false, true)) << "the bet panel is on the right";
    Tap("BuyButton");
    EXPECT_EQ(shown(), std::pair(false, false));
    UserInterfaceInfo().BetUIOientation = BetUIKind::Left;
    EXPECT_EQ(shown(), std::pair(false, false)) << "a change of side waits for the dialog to close";
    Tap("BuyCancel");
    EXPECT_EQ(shown(), std::pair(true, false));
    UserInterfaceInfo().BetUIOientation = BetUIKind::Right;

    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    Wait(1.2);
    EXPECT_EQ(shown(), std::pair(false, false)) << "the dialog still stands";
    Wait(0.1);
    EXPECT_EQ(shown(), std::pair(false, true));
    PlayOut();
    ExpectCreditSettled();
}

// A purchase that the credit no longer covers as its spin goes out is dropped for an ordinary spin at the bet, without
// the sound of a cancel.
TEST_F(JesterPrizeRiotRound, APurchaseTheCreditNoLongerCoversGoesOutAsAnOrdinarySpin) {
    const double bet = MainUser().TotalBet;
    const double balance = Balance();
    const int dealt = Server().account().roundsPlayed;
    Deal("lose");
    Tap("BuyButton");
    Tap("BuyConfirm");
    MainUser().SetCurCredit(Slot().indepMgr->Price() - 0.01);
    const SoundPlays plays;
    Wait(0.7);
    EXPECT_EQ(Server().account().roundsPlayed, dealt + 1);
    EXPECT_NEAR(Balance(), balance - bet + GetWinCredit_OnlySlot(), 0.005);
    EXPECT_FALSE(Slot().IsBuySpin());
    EXPECT_EQ(plays.Of(JPR_snd_buy_close), 0);
    PlayOut();
}

// Opening the dialog leaves the round's wins lit on the reels.
TEST_F(JesterPrizeRiotRound, TheBuyDialogOpensOverTheLitWins) {
    Play();
    Slot().winShow->ShowCells({0, 3, 6});
    Tap("BuyButton");
    EXPECT_TRUE(Slot().indepMgr->IsOpen());
    EXPECT_EQ(Slot().winShow->Lit(), Cells({0, 3, 6}));
    Tap("BuyCancel");
}

// The last credit of the price is enough, and a total bet beyond the room's range for buying locks the button
// whatever the credit. Locked, its picture and words are half grey and half clear, but not its price.
TEST_F(JesterPrizeRiotRound, ALockedBuyButtonIsGreyedButItsPriceIsNot) {
    const BuyPanel& panel = *Slot().indepMgr;
    Node& button = panel.button->GetNode();
    const double credit = MainUser().CurCredit();
    const Color price = button.Child("BuyPrice").color;
    MainUser().SetCurCredit(panel.Price());
    Frame();
    EXPECT_TRUE(panel.button->interactable);
    EXPECT_EQ(button.color, kWhite);

    MainUser().SetCurCredit(panel.Price() - 0.01);
    Frame();
    EXPECT_FALSE(panel.button->interactable);
    EXPECT_EQ(button.color, Gray(0.5f, 0.5f));
    EXPECT_EQ(button.Child("BuyCaption").color, Gray(0.5f, 0.5f));
    EXPECT_EQ(button.Child("BuyPrice").color, price);

    MainUser().SetCurCredit(credit);
    const double limit = std::exchange(Room().IndepMaxRateLimit, MainUser().TotalBet / 2);
    Frame();
    EXPECT_FALSE(panel.button->interactable);
    Room().IndepMaxRateLimit = limit;
}

// The buy button breathes while it can be bought and stands still while it can't: for want of credit, through a round.
// A press gives under the finger and goes back to breathing 0.183 s later.
TEST_F(JesterPrizeRiotRound, TheBuyButtonBreathesWhileItCanBeBoughtAndGivesUnderAPress) {
    const BuyPanel& panel = *Slot().indepMgr;
    const Animator& look = panel.button->GetNode().Get<Animator>();
    const double credit = MainUser().CurCredit();
    Frame();
    EXPECT_TRUE(look.IsIn("stay"));
    MainUser().SetCurCredit(panel.Price() - 0.01);
    Frame();
    EXPECT_TRUE(look.IsIn("off"));
    MainUser().SetCurCredit(credit);
    Frame();
    EXPECT_TRUE(look.IsIn("stay"));

    Tap("BuyButton");
    EXPECT_TRUE(look.IsIn("click"));
    Wait(0.1);
    EXPECT_TRUE(look.IsIn("click"));
    Wait(0.15);
    EXPECT_TRUE(look.IsIn("stay"));
    Tap("BuyCancel");

    Deal("lose");
    Stake();
    Frame();
    EXPECT_TRUE(look.IsIn("off"));
    PlayOut();
    Frame();
    EXPECT_TRUE(look.IsIn("stay"));
}

// The dialog does not grey the button under it, which stays lit through a confirmed purchase until its round starts.
TEST_F(JesterPrizeRiotRound, TheBuyButtonStaysLitUnderItsDialogUntilTheRoundStarts) {
    const Node& button = Slot().indepMgr->button->GetNode();
    Deal("buy");
    Tap("BuyButton");
    Frame();
    EXPECT_EQ(button.color, kWhite);
    Tap("BuyCancel");
    Frame();
    EXPECT_EQ(button.color, kWhite);
    Tap("BuyButton");
    Tap("BuyConfirm");
    Wait(0.25);
    EXPECT_EQ(button.color, kWhite);
    WaitUntil("the round", [] { return !Slot()._S->Is<Slot_State_Reset>(); });
    Frame();
    EXPECT_EQ(button.color, Gray(0.5f, 0.5f));
    PlayOut();
}

// While the reels spin, a row whose cell holds a strongroom value passes made-up values, a new one with each symbol;
// every picture of the strip carries them, the one beyond the rows those of the bottom row.
TEST_F(JesterPrizeRiotRound, TheSpinningStripCarriesChangingDecoyValues) {
    Deal("strongroom");
    Stake();
    WaitUntil("the spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    std::map<std::pair<int, int>, std::set<std::string>> seen;  // by cell and picture
    WaitUntil("the last stop", [&] {
        for (const Decor::Decoy& decoy : Slot().decor.decoys) {
            const Node& plate = decoy.badge->GetNode().Child("Badge");
            if (plate.ActiveSelf()) {
                seen[{decoy.cell, decoy.passer}].insert(plate.Child("BadgeValue").Get<Text>().GetText());
            }
        }
        return Slot().reels->getResult;
    });
    ASSERT_FALSE(seen.empty()) << "a cell with a value";
    for (const auto& [at, texts] : seen) {
        EXPECT_GT(texts.size(), 1u) << "cell " << at.first << ", picture " << at.second;
    }
    const int pictures = Slot().reels->ReelAt(kGrid.ReelOf(kFirstStrongroomCell)).PasserCount();
    const int bottomRow = kGrid.Rows(kGrid.Reels() - 1) - 1;
    for (int reel = kGrid.ReelOf(kFirstStrongroomCell); reel < kGrid.Reels(); ++reel) {
        for (int passer = 0; passer < pictures; ++passer) {
            const int cell = kGrid.Cell(reel, std::min(passer, bottomRow));
            EXPECT_EQ(std::ranges::count_if(
                          Slot().decor.decoys,
                          [&](const Decor::Decoy& decoy) { return decoy.cell == cell && decoy.passer == passer; }),
                      1)
                << "reel " << reel << ", picture " << passer;
        }
    }
    PlayOut();
}

TEST_F(JesterPrizeRiotRound, StrongroomValuesAreCutToWholeNumbersAndSaturate) {
    GameData round = Server().account().dealer->Reply(*Server().account().dealer->players().front());
    round.gameInfo =
        GameInfo{.SlotIcon = std::vector(15, 1), .LeftWild_X = kPresent, .ExtData2 = std::vector{12.9, -3.7, 1e12}};
    SocketController::Get().GameProcessBroadcastCompleted.Raise(round);
    EXPECT_EQ(Round().RightWild_X, (std::vector{12, -3, std::numeric_limits<int>::max()}));
}

TEST_F(JesterPrizeRiotRound, TheHistoryHidesFreeSpinsThatAreStillToCome) {
    std::vector<HistoryRow> page(6, {.serialNO = "7"});
    page.back().serialNO = "6";
    Round().FreeGameAction = true;
    NoteFreeGameAsked();
    Round().FreeGameRoundTotal = 4;
    Round().FreeGameRound = 2;
    for (int index = 0; index < std::ssize(page); ++index) {
        EXPECT_EQ(IsUnplayedFreeSpin(page, index), index == 1 || index == 2) << index;
    }
    // Whether a free game runs is that of the moment the page was asked for.
    Round().FreeGameAction = false;
    EXPECT_TRUE(IsUnplayedFreeSpin(page, 1)) << "the free game ended after the page was asked for";
    NoteFreeGameAsked();
    Round().FreeGameAction = true;
    EXPECT_FALSE(IsUnplayedFreeSpin(page, 1)) << "a free game began after the page was asked for";
}

// The record page's list says nothing of itself: before the first search, nor when a period has no rounds.
TEST_F(JesterPrizeRiotRound, TheRecordPagesEmptyListStandsWithoutAWord) {
    ExpectAnEmptyListStandsWithoutAWord(GameKind::JesterPrizeRiot);
}

// A round that won nothing has a detail without rows: no total, and no word that it won nothing.
TEST_F(JesterPrizeRiotRound, TheDetailOfARoundThatWonNothingHasNoRows) {
    Deal("lose");
    Play();
    Tap("MenuButton");
    Tap("HistoryButton");
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_GE(Scenes::Find<GameHistory>(true)->RowCount(), 1);
    Tap("HistoryRow0");
    EXPECT_NE(Sight::Find("HistoryLines"), nullptr);
    for (const char* row : {"HistoryLine0", "HistoryTotal", "NoWin"}) {
        EXPECT_EQ(Sight::Find(row), nullptr) << row;
    }
}

}  // namespace
}  // namespace gh::jester_prize_riot
