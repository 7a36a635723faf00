#include <set>

#include "engine/Assets.h"
#include "engine/Scenes.h"
#include "engine/draw/Canvas.h"
#include "games/slots/FrontierGulchMultiPath/CellLook.h"
#include "games/slots/FrontierGulchMultiPath/Manager.h"
#include "games/slots/FrontierGulchMultiPath/Sounds.h"
#include "lobby/MachineNumberShow.h"
#include "lobby/MainPlaneManager.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "slot/kit/SlotGameStates.h"
#include "slot/panel/BetSettingController.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::frontier_gulch_multi_path {
namespace {

class FrontierGulchMultiPathRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("FrontierGulchMultiPath");
    }

    static FrontierGulchMultiPath_QvGM& Slot() { return *Scenes::Find<FrontierGulchMultiPath_QvGM>(); }
    static bool BoxShown() { return Scenes::FindNode("FreeGameBox", true)->ActiveInHierarchy(); }
    // On screen, which a banner may still be after it has been closed.
    static const Node& BannerShown() { return Slot().banner->GetNode().Child("BannerRoot"); }

    // Lets time pass to `seconds` after `start`, without a tap.
    void WaitTill(double start, double seconds) { Wait(start + seconds - Time::Now()); }
};

using enum FrontierGulchMultiPath_Sound;
using enum FrontierGulchMultiPath_Song;

// The ways start from nothing with each spin and multiply up, as the reels land, to the product of the heights.
// The ways take the free game's multiplier whenever the round holds a free game, on the spin that wins it too; in the
// developer's test mode three scatters set up a free game of 3 spins at 1.
TEST_F(FrontierGulchMultiPathRound, WaysTakeTheMultiplierOfAFreeGameInTheRoundAndTheTestModeDealsOne) {
    // Kings on the first three reels, two cells a reel; with scatters on the last three.
    const auto board = [](bool scatters) {
        Board cells(kGrid.CellCount(), 0);
        for (int reel = 0; reel < kReels; ++reel) {
            cells[kGrid.Cell(reel, 0)] = reel < 3 ? K : Q;
            cells[kGrid.Cell(reel, 1)] = reel >= 3 && scatters ? Scatter : A;
        }
        return cells;
    };
    const struct {
        bool freeGameAction;
        int round;
        bool testMode;
        bool scatters;
        double kings;  // at 1 a line
        int testSpins;
    } cases[] = {{false, 0, false, false, 1, 0},
                 {true, 0, false, false, 3, 0},
                 {true, 2, false, false, 3, 0},
                 {false, 0, true, true, 1, 3},
                 {false, 0, false, true, 1, 0}};
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.freeGameAction << " " << test.round << " " << test.testMode);
        Round().FreeGameAction = test.freeGameAction;
        Round().FreeGameRound = test.round;
        Round().FreeGameRoundTotal = test.freeGameAction ? 8 : 0;
        Round().FreeGameMultiplier = 3;
        Slot().stake = {.totalBet = 50, .lines = 50};
        Slot().TsetStaticVar = test.testMode;
        const Outcome outcome = Slot().Evaluate(board(test.scatters));
        Slot().TsetStaticVar = false;
        ASSERT_FALSE(outcome.wins.empty());
        EXPECT_EQ(outcome.wins.front().symbol, K);
        EXPECT_DOUBLE_EQ(outcome.wins.front().amount, test.kings);
        EXPECT_EQ(Round().FreeGameRoundTotal, test.freeGameAction ? 8 : test.testSpins);
        if (test.testSpins > 0) EXPECT_EQ(Round().FreeGameMultiplier, 1);
    }
    Round().FreeGameAction = false;
    Round().FreeGameRound = Round().FreeGameRoundTotal = 0;
}

// A tap that spins turns the spin button to its stop face; it shows the spin face again once the reels have stopped
// and their show begins.
TEST_F(FrontierGulchMultiPathRound, TheSpinButtonShowsStopFromTheTapUntilTheReelsHaveStopped) {
    const auto face = [] { return Slot().mBetController->GetNode().Get<Image>().sprite; };
    EXPECT_EQ(face(), FindSprite("Bet_Spin"));
    Deal("win");
    Stake();
    WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_EQ(face(), FindSprite("Bet_Stop"));
    WaitUntil("the show", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    Wait(0.1);
    EXPECT_NE(face(), FindSprite("Bet_Stop"));
    PlayOut();
    EXPECT_EQ(face(), FindSprite("Bet_Spin"));
}

TEST_F(FrontierGulchMultiPathRound, TheWaysMultiplyUpAsTheReelsLand) {
    Deal("heights");
    Stake();
    PlayUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_EQ(TextOf("MultiPaths"), "0");
    PlayOut();
    EXPECT_EQ(TextOf("MultiPaths"), "74088") << "7 x 6 x 7 x 6 x 7 x 6";
}

// A reel of 2 to 7 cells has cells 249, 166, 125, 100, 83 or 71 tall, stacked from its top, and a free game's badge
// slides to the middle of the cell it goes to.
TEST_F(FrontierGulchMultiPathRound, EachReelsCellsAreAsTallAsItsHeightHasThem) {
    constexpr std::array kHeight{249.f, 166.f, 125.f, 100.f, 83.f, 71.f};
    std::set<int> seen;
    for (int round = 0; round < 8; ++round) {
        Deal("win");
        Stake();
        PlayOut();
        const Board& board = Slot().reels->mResult;
        for (int reel = 0; reel < kReels; ++reel) {
            const int height = HeightOf(board, reel);
            seen.insert(height);
            const Node& shown = Slot().reels->ReelAt(reel).GetNode();
            for (int row = 0; row < height; ++row) {
                SCOPED_TRACE(fmt::format("reel {} of {}, row {}", reel, height, row));
                const Node& cell = Slot().reels->Cell(kGrid.Cell(reel, row)).GetNode();
                EXPECT_FLOAT_EQ(cell.size.y, kHeight.at(height - kLowest));
                EXPECT_FLOAT_EQ(cell.size.x, 155);
                EXPECT_FLOAT_EQ(shown.size.y / 2 - cell.position.y, (row + 0.5f) * cell.size.y);
            }
        }
    }
    EXPECT_GE(seen.size(), 3U) << "heights enough to tell";
}

// A rolling reel runs past at a height drawn afresh, not at the height it had at rest.
TEST_F(FrontierGulchMultiPathRound, TheReelsRollAtHeightsOfTheirOwn) {
    int differ = 0;
    for (int round = 0; round < 3; ++round) {
        std::vector<float> resting;
        for (int reel = 0; reel < kReels; ++reel) {
            resting.push_back(Slot().reels->ReelAt(reel).PasserAt(0).GetNode().size.y);
        }
        Deal("lose");
        Stake();
        PlayUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
        Wait(0.45);
        for (int reel = 3; reel < kReels; ++reel) {
            const Reel& rolling = Slot().reels->ReelAt(reel);
            ASSERT_TRUE(rolling.IsSpinning() && !rolling.IsToldToStop());
            differ += rolling.PasserAt(0).GetNode().size.y != resting[reel];
        }
        PlayOut();
    }
    EXPECT_GT(differ, 3) << "of 9 reels";
}

// The pictures that run past are dressed as cells of the height they run at: on the cell's background, a framed
// figure in its frame of that height.
TEST_F(FrontierGulchMultiPathRound, TheRollingPicturesAreDressedAsCellsOfTheirHeight) {
    Deal("lose");
    Stake();
    PlayUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    Wait(0.45);
    int dressed = 0;
    for (int reel = 3; reel < kReels; ++reel) {
        const Reel& rolling = Slot().reels->ReelAt(reel);
        ASSERT_TRUE(rolling.IsSpinning() && !rolling.IsToldToStop());
        const int height = rolling.ShownRows();
        for (int index = 0; index < rolling.PasserCount(); ++index) {
            const Image& passer = rolling.PasserAt(index);
            if (!passer.GetNode().ActiveSelf() || passer.GetNode().FindChild("PassSymbol") == nullptr) {
                continue;
            }
            const Node& frame = passer.GetNode().Child("PassFrame");
            const bool plain = passer.sprite == FindSprite(fmt::format("CellBack{}", height));
            bool figure = false;
            for (int each = 0; each < 4; ++each) {
                figure |= passer.sprite == FindSprite(fmt::format("FigureBack{}", each));
            }
            EXPECT_TRUE(plain || figure) << "reel " << reel << " picture " << index;
            EXPECT_EQ(frame.ActiveSelf(), figure) << "reel " << reel << " picture " << index;
            ++dressed;
        }
    }
    EXPECT_GT(dressed, 3);
    PlayOut();
}

// Outside turbo the reels roll with their sound, which a quick stop silences; a way of letters or dynamite rings its
// win.
TEST_F(FrontierGulchMultiPathRound, TheReelsRollWithTheirSoundAndALettersWayRings) {
    for (const bool turbo : {false, true}) {
        SCOPED_TRACE(turbo ? "turbo" : "normal");
        UserInterfaceInfo().IsQuick = turbo;
        SoundPlays plays;
        Deal("win");
        Stake();
        PlayUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
        EXPECT_EQ(plays.Of(TFI_reelroll), turbo ? 0 : 1);
        if (!turbo) {
            EXPECT_TRUE(GameAudio().IsSoundPlaying(TFI_reelroll));
            Tap("SpinButton");
            EXPECT_FALSE(GameAudio().IsSoundPlaying(TFI_reelroll)) << "stopped with the reels";
        }
        PlayOut();
        EXPECT_EQ(plays.Of(TFI_reelroll), turbo ? 0 : 1);
        const auto letters = [](const Win& win) { return BaseOf(win.symbol) <= Exploder; };
        EXPECT_EQ(plays.Of(FGMP_bingo), std::ranges::any_of(Slot().outcome.wins, letters) ? 1 : 0);
        ExpectCreditSettled();
    }
    UserInterfaceInfo().IsQuick = false;
}

// A cell is dressed by its symbol and its reel's height: a framed figure stands in the frame of that height, in a
// window of the height's size raised 6 above the middle, drawn at the height's scale of a 140 picture; the other
// symbols lie on the height's background, the base game's or the free game's, their pictures the height's share of
// 140 within the room it leaves. At a win the sheriff's window widens to 491, and the purse's picture grows to 170
// and the pistol's to 330, at the height's scale, each moved down from the cell's middle by its height's drop.
TEST_F(FrontierGulchMultiPathRound, EachCellIsDressedForItsSymbolAndItsReelsHeight) {
    struct Case {
        int symbol, height;
        bool freeGame;
        const char* back;
        const char* frame;  // none for a symbol without one
        Vec2 window;
        float picture;
    };
    const Case cases[] = {
        {Sheriff, 5, false, "FigureBack3", "FrameS5", {143, 135}, 126},
        {CowboyH, 2, false, "FigureBack1", "FrameH2", {143, 269}, 140},
        {ScatterCowboyO, 7, true, "FigureBack2", "FrameO7", {143, 85}, 98},
        {CowboyF, 4, true, "FigureBack0", "FrameF4", {143, 150}, 140},
        {J, 7, false, "CellBack7", nullptr, {}, 69.75f},  // 70 is a little more than the room
        {Q, 3, true, "CellBackFree3", nullptr, {}, 126},
        {Purse, 3, false, "CellBack3", nullptr, {}, 150.65f},  // 154 is more than the room, 144.65 and 4 x 1.5
        {Exploder, 2, false, "CellBack2", nullptr, {}, 168},
    };
    CellView& view = Slot().reels->Cell(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "symbol " << c.symbol << " at height " << c.height);
        view.Show(c.symbol);
        DressCell(view, c.symbol, c.height, c.freeGame);
        EXPECT_EQ(view.GetNode().Child("CellBack").Get<Image>().sprite, FindSprite(c.back));
        const Node& frame = view.face->Child("FigureFrame");
        const Node& window = view.face->Child("FigureWindow");
        EXPECT_EQ(frame.ActiveSelf(), c.frame != nullptr);
        EXPECT_EQ(view.icon->GetNode().ActiveSelf(), c.frame == nullptr);
        if (c.frame == nullptr) {
            EXPECT_NEAR(view.icon->GetNode().size.y, c.picture, 0.01);
            continue;
        }
        EXPECT_EQ(frame.Get<Image>().sprite, FindSprite(c.frame));
        EXPECT_EQ(window.size, c.window);
        EXPECT_EQ(window.position.XY(), Vec2(0, 6));
        EXPECT_NEAR(window.Child("Figure").size.y, c.picture, 0.01);
        EXPECT_EQ(window.Child("FigureMark").ActiveSelf(), c.symbol > 20);
    }
    // A winning cell is drawn over its neighbours.
    const auto raised = [&view] {
        const Canvas* canvas = view.face->Find<Canvas>();
        return canvas != nullptr && canvas->overrideSorting && canvas->order > 0;
    };
    view.Show(Sheriff);
    DressCell(view, Sheriff, 3, false);
    EXPECT_FALSE(raised());
    OpenForWin(view, Sheriff, 3);
    EXPECT_EQ(view.face->Child("FigureWindow").size.x, 491);
    EXPECT_TRUE(raised());
    DressCell(view, Sheriff, 3, false);
    EXPECT_EQ(view.face->Child("FigureWindow").size.x, 143) << "until it is dressed again";
    EXPECT_FALSE(raised()) << "until it is dressed again";
    view.Show(J);
    DressCell(view, J, 4, false);
    OpenForWin(view, J, 4);
    EXPECT_TRUE(raised());
    // At the height's scale (1 at two, 0.9 at three, 0.6 at six, 0.5 at seven, and 0.2 more for the purse), and as
    // far down as the height has it.
    struct Win {
        int symbol, height;
        float side, drop;
    };
    const Win wins[] = {
        {Purse, 6, 136, 116.54f}, {Pistol, 6, 198, 231.4f},     {ScatterPurse, 6, 136, 116.54f},
        {Purse, 2, 204, 65},      {Pistol, 3, 297, 198.2f},     {Pistol, 7, 165, 236},
        {Purse, 7, 119, 119.08f}, {ScatterPistol, 2, 330, 165},
    };
    for (const Win& win : wins) {
        SCOPED_TRACE(testing::Message() << "symbol " << win.symbol << " at height " << win.height);
        view.Show(win.symbol);
        DressCell(view, win.symbol, win.height, false);
        const float idle = view.icon->GetNode().size.x;
        OpenForWin(view, win.symbol, win.height);
        EXPECT_NEAR(view.icon->GetNode().size.x, win.side, 0.01);
        EXPECT_NEAR(view.icon->GetNode().size.y, win.side, 0.01);
        EXPECT_NEAR(view.icon->GetNode().position.x, 0, 0.01);
        EXPECT_NEAR(view.icon->GetNode().position.y, -win.drop, 0.01);
        DressCell(view, win.symbol, win.height, false);
        EXPECT_EQ(view.icon->GetNode().size.x, idle) << "until it is dressed again";
        EXPECT_EQ(view.icon->GetNode().position.XY(), Vec2()) << "until it is dressed again";
    }
}

// The free game opens on its banner, which stands for four seconds: as it goes come its box, its song and the banner's
// closing sound, and a second after that the first free spin.
TEST_F(FrontierGulchMultiPathRound, TheFreeGameOpensOverFiveSeconds) {
    SoundPlays plays;
    Deal("free-games-x5");
    Stake();
    PlayUntil("the banner", [&] { return plays.Of(FGMP_feergame_start) > 0; });
    const double start = Time::Now();
    const int dealt = RoundsDealt();
    EXPECT_EQ(plays.Of(FGMP_freegame), 1) << "the banner's horn";
    const Button& buy = *Slot().indepGameManager->button;
    WaitTill(start, 3.8);
    EXPECT_TRUE(Slot().banner->IsOpen()) << "until the box comes";
    EXPECT_FALSE(buy.interactable);
    EXPECT_TRUE(buy.dimsWhenLocked) << "covered until the free game runs";
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(FGMP_bgm_normal)) << "stopped for the horn";
    EXPECT_EQ(plays.Of(FGMP_freegame2), 1) << "the banner's gallop";
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(plays.Of(FGMP_bgm_freegame), 0);
    EXPECT_EQ(plays.Of(FGMP_feergame_end), 0);
    WaitTill(start, 4.05);
    EXPECT_FALSE(BannerShown().ActiveSelf()) << "gone at once with its box and song";
    WaitTill(start, 4.2);
    EXPECT_FALSE(buy.interactable);
    EXPECT_FALSE(buy.dimsWhenLocked);
    EXPECT_FALSE(Slot().banner->IsOpen());
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(plays.Of(FGMP_bgm_freegame), 1);
    EXPECT_EQ(plays.Of(FGMP_feergame_end), 1);
    EXPECT_EQ(RoundsDealt(), dealt);
    WaitTill(start, 5.3);
    EXPECT_EQ(RoundsDealt(), dealt + 1) << "the first free spin";
    PlayOut();
    ExpectCreditSettled();
}

// Under the banner that opens a free game the board is still the base game's: the cells that the scatters' show
// draws again after the ways keep the base game's backs, and the free game runs only as the banner gives way.
TEST_F(FrontierGulchMultiPathRound, TheBaseBoardKeepsItsDressUnderTheFreeGamesBanner) {
    SoundPlays plays;
    Deal("free-games-after-ways");
    Stake();
    PlayUntil("the banner", [&] { return plays.Of(FGMP_feergame_start) > 0; });
    PlayUntil("the scatters after the ways", [&] { return plays.Of(FGMP_scatter) > 0; });
    EXPECT_TRUE(Slot().banner->IsOpen());
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    const Board& board = Slot().reels->mResult;
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        const int height = HeightOf(board, kGrid.ReelOf(cell));
        if (kGrid.RowOf(cell) >= height) continue;
        EXPECT_NE(Slot().reels->Cell(cell).GetNode().Child("CellBack").Get<Image>().sprite,
                  FindSprite(fmt::format("CellBackFree{}", height)))
            << "cell " << cell;
    }
    PlayUntil("the box", [] { return BoxShown(); });
    EXPECT_TRUE(Slot().freeGame.bonusTime);
    PlayOut();
    ExpectCreditSettled();
}

// More free games: the banner's count is taken up 2 s in, with its sound, the banner closes at 4 s, and half a second
// later the closing sound and the song come with the next spin.
TEST_F(FrontierGulchMultiPathRound, MoreFreeGamesStandForFourSecondsAndAHalf) {
    SoundPlays plays;
    Deal("more-free-games");
    Stake();
    PlayUntil("the second banner", [&] { return plays.Of(FGMP_feergame_start) > 1; });
    const double start = Time::Now();
    const int dealt = RoundsDealt();
    const int songs = plays.Of(FGMP_bgm_freegame);
    const int ends = plays.Of(FGMP_feergame_end);
    const std::string before = TextOf("FreeSpinsLeft");
    EXPECT_EQ(TextOf("BannerNote"), fmt::format("{} SCATTERS", Slot().outcome.scatters.Count()))
        << "the banner of the count of scatters";
    WaitTill(start, 1.8);
    EXPECT_EQ(TextOf("FreeSpinsLeft"), before);
    EXPECT_EQ(plays.Of(TFI_FreeGame_getfree), 0);
    WaitTill(start, 2.2);
    EXPECT_NE(TextOf("FreeSpinsLeft"), before);
    EXPECT_EQ(plays.Of(TFI_FreeGame_getfree), 1);
    WaitTill(start, 3.8);
    EXPECT_TRUE(Slot().banner->IsOpen());
    WaitTill(start, 4.05);
    EXPECT_FALSE(BannerShown().ActiveSelf()) << "gone at once";
    WaitTill(start, 4.3);
    EXPECT_FALSE(Slot().banner->IsOpen());
    EXPECT_EQ(plays.Of(FGMP_feergame_end), ends);
    EXPECT_EQ(RoundsDealt(), dealt);
    WaitTill(start, 4.8);
    EXPECT_EQ(plays.Of(FGMP_feergame_end), ends + 1);
    EXPECT_EQ(plays.Of(FGMP_bgm_freegame), songs + 1);
    EXPECT_EQ(RoundsDealt(), dealt + 1) << "the next free spin";
    PlayOut();
    ExpectCreditSettled();
}

// The ways' payout sounds a tenth of a second for each reel of the longest way, and ends on its own end; but the end
// of a celebration cuts the show short, and a small win in manual play has a celebration of no time: its payout rings
// out without its end.
TEST_F(FrontierGulchMultiPathRound, ThePayoutSoundsForTheLongestWayAndEndsOnItsEnd) {
    for (const auto& [scenario, ends] : {std::pair{"big-win", true}, {"win", false}}) {
        SCOPED_TRACE(scenario);
        SoundPlays plays;
        Deal(scenario);
        Stake();
        PlayUntil("the payout", [&] { return plays.Of(FGMP_bingo_payout_1) > 0; });
        const double start = Time::Now();
        int longest = 0;
        for (const Win& win : Slot().outcome.wins) longest = std::max(longest, win.count);
        ASSERT_GE(longest, 3);
        WaitTill(start, 0.1 * longest - 0.05);
        EXPECT_EQ(plays.Of(FGMP_bingo_payout_1_end), 0);
        EXPECT_TRUE(GameAudio().IsSoundPlaying(FGMP_bingo_payout_1));
        WaitTill(start, 0.1 * longest + 0.05);
        EXPECT_EQ(plays.Of(FGMP_bingo_payout_1_end), ends ? 1 : 0);
        EXPECT_EQ(GameAudio().IsSoundPlaying(FGMP_bingo_payout_1), !ends) << "rings out";
        EXPECT_EQ(plays.Of(FGMP_bingo_payout_1), 1);
        PlayOut();
        EXPECT_EQ(plays.Of(FGMP_bingo_payout_1_end), ends ? 1 : 0);
        ExpectCreditSettled();
    }
}

// A small win is celebrated for its time only in auto play, counted or endless; in manual play the round ends at once,
// whatever the auto plane's switch says.
TEST_F(FrontierGulchMultiPathRound, ASmallWinIsCelebratedOnlyInAutoPlay) {
    for (const bool autoPlay : {false, true}) {
        SCOPED_TRACE(autoPlay ? "auto" : "manual");
        Deal("win");
        Stake();
        if (autoPlay) {
            UserInterfaceInfo().AutoStart_Times(5);
        }
        PlayUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
        // The switch of the auto plane, turned the other way.
        UserInterfaceInfo().IsAuto = !autoPlay;
        PlayUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        const double start = Time::Now();
        const int type = GetAwardShowType(MainUser().GameWinCredit());
        ASSERT_GE(type, 1);
        ASSERT_LE(type, 2);
        PlayUntil("the score's end", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        const double seconds = autoPlay ? GetAwardShowTime(type) : 0;
        EXPECT_NEAR(Time::Now() - start, seconds + 0.1, 0.1);
        UserInterfaceInfo().AutoReset();
        UserInterfaceInfo().IsAuto = false;
        PlayOut();
        ExpectCreditSettled();
    }
}

// The buy dialog opens on the reels' start sound and is cancelled on their stop sound; a confirmed purchase waits for
// the spin button, after a flash, with the free games' box standing yet empty; through the series the button stands
// uncovered.
TEST_F(FrontierGulchMultiPathRound, TheBoughtSpinWaitsForTheSpinButton) {
    SoundPlays plays;
    Tap("BuyButton");
    EXPECT_EQ(plays.Of(FGMP_ReelStart), 1);
    Tap("BuyCancel");
    EXPECT_EQ(plays.Of(FGMP_ReelStop), 1);
    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    EXPECT_TRUE(Slot().indepTransitional->ActiveSelf());
    const int dealt = RoundsDealt();
    Wait(2);
    EXPECT_FALSE(Slot().indepTransitional->ActiveSelf());
    EXPECT_EQ(RoundsDealt(), dealt);
    EXPECT_TRUE(Slot().IsBuySpin());
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(TextOf("FreeSpinsLeft"), "");
    Tap("SpinButton");
    PlayUntil("the bought spin", [dealt, this] { return RoundsDealt() > dealt; });
    EXPECT_GT(Slot().purchase, 0) << "it went out bought";
    PlayUntil("the free games' banner", [] { return Slot().banner->IsOpen(); });
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(TextOf("FreeSpinsLeft"), std::to_string(Slot().freeGame.spins)) << "from the banner on";
    EXPECT_FALSE(Slot().indepGameManager->button->interactable);
    EXPECT_FALSE(Slot().indepGameManager->button->dimsWhenLocked) << "uncovered, though it does nothing";
    PlayOut();
    ExpectCreditSettled();
}

// Every spin of a bought series goes out with the game mode and the price, its free spins too; a won series' spins go
// out plain.
TEST_F(FrontierGulchMultiPathRound, EverySpinOfABoughtSeriesGoesOutBought) {
    const double price = MainUser().TotalBet * Room().IndepGameBetMulti;
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "bought" : "won");
        const std::size_t before = Server().requests().size();
        Deal(bought ? "buy" : "free-games-x5");
        if (bought) {
            Tap("BuyButton");
            Tap("BuyConfirm");
            Tap("SpinButton");
        } else {
            Stake();
        }
        PlayUntil("the free games", [] { return Slot().freeGame.bonusTime; });
        PlayOut();
        std::vector<std::pair<int, double>> bets;
        for (std::size_t k = before; k < Server().requests().size(); ++k) {
            const GameData* request = std::get_if<GameData>(&Server().requests()[k]);
            if (request && request->betInfo)
                bets.emplace_back(request->betInfo->GameMode, request->betInfo->IndepPlayInfo);
        }
        ASSERT_GT(bets.size(), 2U);
        const double paid = bought ? price : 0;
        EXPECT_THAT(bets, testing::Each(testing::Pair(bought ? 1 : 0, testing::DoubleEq(paid))));
        ExpectCreditSettled();
    }
}

// The last free spin is shown, counted up and ended as any other; its settlement stands in the idle after it, on the
// bought panel for a bought series, and the next round may start as the celebration goes on.
TEST_F(FrontierGulchMultiPathRound, TheFreeGameSettlesAfterItsLastSpin) {
    const auto settling = [] {
        return Slot().banner->IsOpen() && Slot().freeGame.bonusTime && !Round().FreeGameAction;
    };
    const auto panel = [] { return Scenes::FindNode("BannerCard", true)->Child("Panel").Get<Image>().sprite; };
    for (const bool bought : {false, true}) {
        Deal(bought ? "buy" : "free-games-x5");
        if (bought) {
            Tap("BuyButton");
            Tap("BuyConfirm");
            Tap("SpinButton");
        } else {
            Stake();
        }
        PlayUntil("the settlement", settling);
        EXPECT_TRUE(Slot()._S->Is<Slot_State_Reset>()) << "the last spin has ended";
        EXPECT_DOUBLE_EQ(MainUser().ArtWinCredit(), Round().FreeGameTotalWin);
        EXPECT_EQ(panel(), FindSprite(bought ? "BannerPanelBought" : "BannerPanel")) << bought;
        PlayOut();
        ExpectCreditSettled();
    }
}

// A free game that was won holds the bet while free spins remain (the bet panel's own lock), and no longer: at its
// settlement the level may be changed. A bought one holds the level until it has been settled.
TEST_F(FrontierGulchMultiPathRound, AWonFreeGameHoldsTheLevelOnlyWhileFreeSpinsRemain) {
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "bought" : "won");
        Deal(bought ? "buy" : "free-games");
        if (bought) {
            Tap("BuyButton");
            Tap("BuyConfirm");
            Tap("SpinButton");
        } else {
            Stake();
        }
        PlayUntil("the settlement", [] { return Slot().banner->IsOpen() && !Round().FreeGameAction; });
        EXPECT_EQ(BetLocks::Now(false).higherBet, bought);
        PlayOut();
        ExpectCreditSettled();
    }
}

// The settlement stands five seconds over the box, which goes with it, or a second later for a bought series, as the
// free game ends; it closes backwards in a sixth of a second; half a second after that the round goes on with the free
// game's celebration.
TEST_F(FrontierGulchMultiPathRound, TheBoxGoesAsTheSettlementCloses) {
    const auto settling = [] {
        return Slot().banner->IsOpen() && Slot().freeGame.bonusTime && !Round().FreeGameAction;
    };
    const auto goesOn = [] { return Slot()._S->As<SlotGame_State_Reset>()->IsWaitingForTap(); };
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "bought" : "won");
        Deal(bought ? "buy" : "free-games-x5");
        if (bought) {
            Tap("BuyButton");
            Tap("BuyConfirm");
            Tap("SpinButton");
        } else {
            Stake();
        }
        PlayUntil("the settlement", settling);
        const double start = Time::Now();
        WaitTill(start, 4.9);
        EXPECT_TRUE(BoxShown());
        // It closes as it opened, backwards and two and a half times as fast: its card shrinks, nothing fades.
        WaitTill(start, 5.12);
        EXPECT_FALSE(Slot().banner->IsOpen());
        EXPECT_EQ(BoxShown(), bought);
        ASSERT_TRUE(BannerShown().ActiveSelf());
        EXPECT_FLOAT_EQ(BannerShown().alpha, 1);
        EXPECT_LT(BannerShown().Child("BannerCard").scale.x, 0.9f);
        WaitTill(start, 5.3);
        EXPECT_FALSE(BannerShown().ActiveSelf());
        const Button& buy = *Slot().indepGameManager->button;
        WaitTill(start, 5.9);
        EXPECT_TRUE(Slot().freeGame.bonusTime);
        EXPECT_FALSE(buy.interactable);
        EXPECT_FALSE(buy.dimsWhenLocked);
        WaitTill(start, 6.1);
        EXPECT_FALSE(Slot().freeGame.bonusTime);
        EXPECT_FALSE(BoxShown());
        EXPECT_TRUE(buy.interactable) << "offered again as the free game is over";
        EXPECT_FALSE(goesOn());
        WaitTill(start, 6.6);
        EXPECT_TRUE(goesOn());
        PlayOut();
        ExpectCreditSettled();
    }
}

// A settlement's win of seven characters or more is squeezed across by a tenth for each one beyond six, and its total
// from ten characters on for each one beyond nine, in a box as much wider.
TEST_F(FrontierGulchMultiPathRound, LongSettlementFiguresAreSqueezed) {
    Deal("free-games-x5");
    Stake();
    PlayUntil("the last free spin", [] {
        return Slot().freeGame.bonusTime && Round().FreeGameRound == Round().FreeGameRoundTotal &&
               Slot()._S->Is<Slot_State_ScoreAnimation>();
    });
    Round().FeatureWin = 2.5;
    Round().FreeGameTotalWin = 1234567.5;
    PlayUntil("the settlement", [] { return Slot().banner->IsOpen() && !Round().FreeGameAction; });
    const Text& total = *Slot().banner->Headline();
    EXPECT_EQ(total.GetText(), "1,234,567.50");
    EXPECT_NEAR(total.GetNode().scale.x, 0.729, 1e-4);
    std::vector<std::pair<std::string, float>> rows;
    for (const Node* row : total.GetNode().Parent()->Children()) {
        if (row->name == "BannerValue") rows.emplace_back(row->Get<Text>().GetText(), row->scale.x);
    }
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].first, "1,234,565.00");
    EXPECT_NEAR(rows[0].second, 0.531441, 1e-4);
    EXPECT_EQ(rows[1].first, "2.50");
    EXPECT_FLOAT_EQ(rows[1].second, 1);
}

// A bought series played in auto play ends it a second after its settlement has closed, the spin button back to its
// own face at once; with auto-buy on, auto play goes on.
TEST_F(FrontierGulchMultiPathRound, ABoughtSeriesEndsAutoPlayAsItIsOver) {
    const auto settling = [] {
        return Slot().banner->IsOpen() && Slot().freeGame.bonusTime && !Round().FreeGameAction;
    };
    for (const bool autoBuy : {false, true}) {
        SCOPED_TRACE(autoBuy ? "auto-buy" : "once");
        UserInterfaceInfo().IsBuyIndepGame = autoBuy;
        Deal("buy");
        Tap("BuyButton");
        Tap("BuyConfirm");
        Tap("SpinButton");
        UserInterfaceInfo().AutoStart_Times(50);
        BetController& panel = *Slot().mBetController;
        panel.SetMode(BetButtonMode::AutoStop);
        PlayUntil("the settlement", settling);
        const double start = Time::Now();
        WaitTill(start, 5.9);
        EXPECT_EQ(panel.NowMode, BetButtonMode::AutoStop);
        WaitTill(start, 6.1);
        EXPECT_EQ(UserInterfaceInfo().CheckAuto(), autoBuy);
        EXPECT_EQ(panel.NowMode, autoBuy ? BetButtonMode::AutoStop : BetButtonMode::Nomal);
        UserInterfaceInfo().IsBuyIndepGame = false;
        panel.IndepGameAutoReset();
        PlayOut();
        ExpectCreditSettled();
    }
}

// With auto-buy on, a bought series leaves the next spin bought too: its box stands with no spins left, and the spin
// goes out at the buy price.
TEST_F(FrontierGulchMultiPathRound, WithAutoBuyTheNextSpinIsBoughtAgain) {
    UserInterfaceInfo().IsBuyIndepGame = true;
    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    Tap("SpinButton");
    PlayUntil("the free games", [] { return Slot().freeGame.bonusTime; });
    PlayUntil("the idle after them",
              [] { return !Slot().freeGame.bonusTime && Slot()._S->Is<Slot_State_Reset>() && Flags().準備完成; });
    EXPECT_TRUE(Slot().IsBuySpin());
    EXPECT_EQ(Round().SCWild_X, 1);
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(TextOf("FreeSpinsLeft"), "0");
    UserInterfaceInfo().IsBuyIndepGame = false;
    const double balance = *ServerBalance();
    const int dealt = RoundsDealt();
    Deal("lose");
    Tap("SpinButton");
    PlayUntil("the next spin", [dealt, this] { return RoundsDealt() > dealt; });
    EXPECT_GT(Slot().purchase, 0) << "it went out as an ordinary spin";
    PlayOut();
    EXPECT_NEAR(*ServerBalance(), balance - MainUser().TotalBet * Room().IndepGameBetMulti + MainUser().GameWinCredit(),
                1e-6);
    ExpectCreditSettled();
}

// The free game's celebration, its time over, stays up as a base spin's does, until the next spin closes it.
TEST_F(FrontierGulchMultiPathRound, TheFreeGamesCelebrationStaysUntilTheNextSpin) {
    SoundPlays plays;
    Deal("free-games-x5");
    Stake();
    PlayUntil("the last free spin", [] {
        return Slot().freeGame.bonusTime && Round().FreeGameRound == Round().FreeGameRoundTotal &&
               Slot()._S->Is<Slot_State_ScoreAnimation>();
    });
    Round().FreeGameTotalWin = Round().FeatureWin + 200 * MainUser().TotalBet;  // a super win: 30 s
    PlayUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; });
    Wait(31);
    EXPECT_TRUE(Slot().mBigWinArtController->IsOpen);
    EXPECT_TRUE(GameAudio().IsSoundPlaying(FGMP_bigwin));
    Stake();
    PlayUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    EXPECT_FALSE(GameAudio().IsSoundPlaying(FGMP_bigwin));
}

// In a free game the box writes each spin's own win, from its show until the next spin starts.
TEST_F(FrontierGulchMultiPathRound, TheFreeGamesBoxWritesTheSpinsOwnWin) {
    Deal("free-games-x5");
    Stake();
    PlayUntil("a free spin's win", [] {
        return Slot().freeGame.bonusTime && Slot()._S->Is<Slot_State_ScoreAnimation>() && Slot().LocalTotalWin > 0;
    });
    Wait(0.1);
    const Node& win = *Scenes::FindNode("FreeGameWin", true);
    EXPECT_TRUE(win.ActiveInHierarchy());
    EXPECT_EQ(win.Get<Text>().GetText(), ScoreText(Slot().LocalTotalWin));
    EXPECT_EQ(TextOf("FreeGameWinCaption"), "WIN");
    EXPECT_EQ(Scenes::FindNode("FreeGameMultiplier", true)->Get<Text>().GetText(), "") << "no multiplier, at x5";
    PlayUntil("the next spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_FALSE(win.ActiveInHierarchy());
    EXPECT_FALSE(Scenes::FindNode("FreeGameWinCaption", true)->ActiveInHierarchy()) << "its caption with it";
    PlayOut();
    ExpectCreditSettled();
}

// A free spin's count-up ends, at the latest, with its show: its payout, the longest clip of its ways' cells (0.7 s)
// and half a second more.
TEST_F(FrontierGulchMultiPathRound, AFreeSpinsCountUpEndsWithItsShow) {
    SoundPlays plays;
    Deal("free-games-x5");
    Stake();
    PlayUntil("a free spin with ways", [] {
        return Slot().freeGame.bonusTime && Slot()._S->Is<Slot_State_RollRun>() && !Slot().outcome.wins.empty() &&
               Slot().outcome.scatters.Count() < kScattersToExtend;
    });
    Round().FreeGameTotalWin += 1000;  // more than the count-up can reach in its time
    const int payouts = plays.Of(FGMP_bingo_payout_1);
    PlayUntil("its payout", [&] { return plays.Of(FGMP_bingo_payout_1) > payouts; });
    const double start = Time::Now();
    int longest = 0;
    for (const Win& win : Slot().outcome.wins) longest = std::max(longest, win.count);
    PlayUntil("the count-up's end", [] { return MainUser().ArtWinCredit() == Round().FreeGameTotalWin; });
    EXPECT_NEAR(Time::Now() - start, 0.1 * longest + 0.7 + 0.5, 0.05);
}

// A free spin whose count-up is over before its payout starts the next spin at once; the payout is silenced with the
// start, and its closing sound still comes at its time, in the next spin.
TEST_F(FrontierGulchMultiPathRound, AFreeSpinsPayoutEndsOnTimeAfterTheNextSpinHasStarted) {
    SoundPlays plays;
    Deal("free-games-x5");
    Stake();
    PlayUntil("a free spin with ways", [] {
        return Slot().freeGame.bonusTime && Slot()._S->Is<Slot_State_RollRun>() && !Slot().outcome.wins.empty() &&
               Slot().outcome.scatters.Count() < kScattersToExtend && !FreeGameEnd();
    });
    Round().FreeGameTotalWin = MainUser().ArtWinCredit();  // nothing left to count up
    const int payouts = plays.Of(FGMP_bingo_payout_1);
    const int ends = plays.Of(FGMP_bingo_payout_1_end);
    PlayUntil("its payout", [&] { return plays.Of(FGMP_bingo_payout_1) > payouts; });
    const double start = Time::Now();
    int longest = 0;
    for (const Win& win : Slot().outcome.wins) longest = std::max(longest, win.count);
    PlayUntil("the next spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    ASSERT_LT(Time::Now() - start, 0.1 * longest - 0.05);
    EXPECT_FALSE(GameAudio().IsSoundPlaying(FGMP_bingo_payout_1));
    EXPECT_EQ(plays.Of(FGMP_bingo_payout_1_end), ends);
    WaitTill(start, 0.1 * longest + 0.05);
    EXPECT_EQ(plays.Of(FGMP_bingo_payout_1_end), ends + 1);
    PlayOut();
}

// A base game's win that starts no free game is written at once, not counted up, and the round goes on as its show
// plays.
TEST_F(FrontierGulchMultiPathRound, ABaseGamesWinIsWrittenAtOnce) {
    Deal("big-win");
    Stake();
    PlayUntil("the win", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>() && MainUser().ArtWinCredit() > 0; });
    ASSERT_LT(Slot().outcome.scatters.Count(), kScattersToStart);
    EXPECT_DOUBLE_EQ(MainUser().ArtWinCredit(), MainUser().GameWinCredit());
    PlayOut();
    ExpectCreditSettled();
}

// A held reel sounds its long hint once, and its effect stays a fifth of a second after the reel is told to stop; a
// scatter that lands rings nothing of its own.
TEST_F(FrontierGulchMultiPathRound, AHeldReelSoundsOnceAndItsEffectLingers) {
    SoundPlays plays;
    Object listener;
    std::vector<double> stops;
    Slot().reels->onToldToStop.Subscribe(listener, [&](int) { stops.push_back(Time::Now()); });
    Deal("anticipation");
    Stake();
    PlayUntil("the first hold", [&] { return plays.Of(FGMP_longbingo) > 0; });
    EXPECT_EQ(plays.Of(FGMP_longbingo), 1);
    const Node& hint = *Scenes::FindNode("Reel2Hint", true);
    EXPECT_TRUE(hint.ActiveSelf());
    PlayUntil("the held reel's stop", [&] { return std::ssize(stops) > 2; });
    Wait(0.1);
    EXPECT_TRUE(hint.ActiveSelf()) << "a moment longer";
    Wait(0.15);
    EXPECT_FALSE(hint.ActiveSelf());
    PlayOut();
    int held = 0;
    for (int reel = 1; reel < kReels; ++reel) held += Slot().outcome.scatters.UpTo(reel - 1) >= 2 ? 1 : 0;
    EXPECT_EQ(plays.Of(FGMP_longbingo), held);
    EXPECT_EQ(plays.Of(FGMP_longbingo_Start), held);
    EXPECT_EQ(plays.Of(FGMP_mscatter), 0);
    ExpectCreditSettled();

    // A quick stop in a hold silences it and takes every effect away at once.
    Deal("anticipation");
    Stake();
    PlayUntil("the next hold", [&] { return GameAudio().IsSoundPlaying(FGMP_longbingo); });
    Tap("SpinButton");
    Wait(0.05);
    EXPECT_FALSE(GameAudio().IsSoundPlaying(FGMP_longbingo));
    for (int reel = 0; reel < kReels; ++reel) {
        EXPECT_FALSE(Scenes::FindNode(fmt::format("Reel{}Hint", reel), true)->ActiveSelf()) << reel;
    }
    PlayOut();
    ExpectCreditSettled();
}

// The buy button is offered again as soon as a spin's show begins, through its celebration.
TEST_F(FrontierGulchMultiPathRound, TheBuyGameIsOfferedFromTheShowOn) {
    Deal("big-win");
    Stake();
    PlayUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    Wait(0.1);
    EXPECT_FALSE(Slot().indepGameManager->button->interactable);
    PlayUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; });
    EXPECT_TRUE(Slot()._S->Is<Slot_State_ScoreAnimation>());
    EXPECT_TRUE(Slot().indepGameManager->button->interactable);
    PlayOut();
    ExpectCreditSettled();
}

// Opening the buy dialog takes the last spin's win out of the box that a purchase brings; a second dialog cancelled
// keeps the purchase and the held bet.
TEST_F(FrontierGulchMultiPathRound, APurchaseShowsTheBoxWithoutTheLastWin) {
    Deal("win");
    Stake();
    PlayOut();
    ASSERT_GT(Slot().LocalTotalWin, 0);
    Tap("BuyButton");
    Tap("BuyConfirm");
    EXPECT_TRUE(BoxShown());
    EXPECT_FALSE(Scenes::FindNode("FreeGameWin", true)->ActiveInHierarchy());
    Tap("BuyButton");
    Tap("BuyCancel");
    EXPECT_TRUE(Slot().IsBuySpin());
    EXPECT_EQ(Round().SCWild_X, 1);
    EXPECT_TRUE(BoxShown());
}

// In a free game the scatters that win more free games rest, and only the marks of the marked symbols among them
// play, until the cell is dressed again.
TEST_F(FrontierGulchMultiPathRound, InAFreeGameOnlyTheScatterMarksPlay) {
    SoundPlays plays;
    Deal("more-free-games");
    Stake();
    PlayUntil("the scatters of a free spin", [&] { return plays.Of(FGMP_mscatter) > 0; });
    ASSERT_GE(Slot().outcome.scatters.Count(), kScattersToExtend);
    ASSERT_FALSE(Slot().outcome.wins.empty()) << "after the ways";
    for (int cell : Slot().outcome.scatters.cells) {
        EXPECT_EQ(std::ranges::count(Slot().winShow->Lit(), cell), 0) << cell;
    }
    PlayOut();
    ExpectCreditSettled();

    CellView& view = Slot().reels->Cell(0);
    for (const int symbol : {ScatterK, ScatterSheriff}) {
        SCOPED_TRACE(symbol);
        view.Show(symbol);
        DressCell(view, symbol, 4, true);
        PlayMark(view, symbol, true);
        const Node& mark =
            symbol == ScatterK ? view.face->Child("PlayingMark") : view.face->Child("FigureWindow").Child("FigureMark");
        EXPECT_TRUE(mark.ActiveInHierarchy());
        EXPECT_TRUE(mark.Get<Animator>().IsIn("Win"));
        DressCell(view, symbol, 4, true);
        EXPECT_FALSE(mark.Get<Animator>().IsIn("Win"));
    }
}

// The scatters that win a free game ring as a base game's, and are framed, though they follow the ways by so long
// that the free game's opening has begun.
TEST_F(FrontierGulchMultiPathRound, TheScattersThatWinAFreeGameRingAsTheBaseGames) {
    SoundPlays plays;
    Deal("free-games-after-ways");
    Stake();
    PlayUntil("the trigger's show", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    ASSERT_FALSE(Slot().outcome.wins.empty()) << "the scatters follow the ways";
    const Cells scatters = Slot().outcome.scatters.cells;
    PlayUntil("the scatters", [&] { return plays.Of(FGMP_scatter) + plays.Of(FGMP_mscatter) > 0; });
    EXPECT_TRUE(Slot().banner->IsOpen()) << "the opening has begun";
    EXPECT_EQ(plays.Of(FGMP_scatter), 1);
    EXPECT_EQ(plays.Of(FGMP_mscatter), 0);
    for (int cell : scatters) {
        EXPECT_EQ(std::ranges::count(Slot().winShow->Lit(), cell), 1) << cell;
    }
    PlayOut();
    ExpectCreditSettled();
}

// A free game's badges slide from the places they had on the spin before; one taken up again has played no spin here
// yet, so its first spin has nothing to slide, though the spin before it had badges where the new one has them.
TEST_F(FrontierGulchMultiPathRound, AResumedFreeGamesFirstSpinSlidesNoBadges) {
    const auto slidingBadges = [] {
        int shown = 0;
        for (const Node* node : Slot().badgeLayer->Children()) shown += node->ActiveInHierarchy();
        return shown;
    };
    Deal("free-games-x5");
    Stake();
    PlayUntil("a free spin", [] { return Round().FreeGameRound == 1; });
    PlayUntil("its show", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    ASSERT_GT(std::ranges::count_if(Round().SlotInfo, [](const auto& cell) { return IsBadge(cell.second); }), 0);
    KillClient();
    SignIn();
    TakeSeat("FrontierGulchMultiPath");
    PlayUntil("the first spin taken up again", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_EQ(slidingBadges(), 0);
    PlayOut();
    ExpectCreditSettled();
}

// The server keeps a free game's last spin until it has been shown. A seat taken before that takes the free game up
// with its song, its box and its win so far, settles it with what the server counted, and the game is then free to
// leave.
TEST_F(FrontierGulchMultiPathRound, ASeatTakenBeforeTheLastFreeSpinIsShownSettlesTheFreeGame) {
    Deal("free-games");
    Stake();
    PlayUntil("the last free spin", [] { return IsLastFreeSpin() && Slot()._S->Is<Slot_State_RollRun>(); });
    KillClient();
    SignIn();
    TakeSeat("FrontierGulchMultiPath");
    ASSERT_TRUE(Slot().freeGame.bonusTime);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(FGMP_bgm_freegame));
    EXPECT_TRUE(BoxShown());
    ASSERT_GT(Round().FreeGameTotalWin, 0);
    EXPECT_DOUBLE_EQ(Slot().LocalTotalWin, Round().FreeGameTotalWin) << "the round's win is the free game's so far";
    WaitUntil("the settlement", [] { return Slot().banner->IsOpen(); });
    EXPECT_EQ(TextOf("BannerHeadline"), ScoreText(Round().FreeGameTotalWin));
    EXPECT_DOUBLE_EQ(Slot().freeGame.FeatureWin, Round().FeatureWin);
    WaitUntil("the next spin to be open", [] { return Slot().IsAtRest(); });
    EXPECT_FALSE(CheckFreeGame());
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    EXPECT_FALSE(MainPlaneManager::Instance()->ExitButton.IsLock);
    ExpectCreditSettled();
    Play();
    EXPECT_EQ(Round().FreeGameRound, 0) << "the next spin is a paid one";
}

// The developer's display is there only when the testers' machine-number display was there as the game opened, 50 in
// from the screen's top left corner; the left Control key toggles it.
TEST_F(FrontierGulchMultiPathRound, TheDeveloperDisplayIsForTestersOnly) {
    Press(Key::LeftControl);
    Wait(0.1);
    EXPECT_EQ(Sight::Find("DebugText"), nullptr);
    MachineNumberShow::Create();
    Wait(0.1);
    EXPECT_EQ(Sight::Find("DebugText"), nullptr) << "made after the game opened";
    Press(Key::LeftControl);
    Leave();
    Enter("FrontierGulchMultiPath");
    Press(Key::LeftControl);
    Wait(0.1);
    const Node& box = *Scenes::FindNode("DebugOverlay");
    EXPECT_EQ(box.pivot, Vec2(0, 1));
    EXPECT_EQ(box.position.XY(), Vec2(50, -50));
    EXPECT_THAT(TextOf("DebugText"), testing::HasSubstr("_S.state：FrontierGulchMultiPath_State_Reset\r\n"));
    EXPECT_THAT(TextOf("DebugText"), testing::HasSubstr("CanBuyGame：True"));
    Press(Key::LeftControl);
    Wait(0.1);
    EXPECT_EQ(Sight::Find("DebugText"), nullptr);
}

// In the developer's test mode the game sits in the test room: twenty bet units from 1, no least bet, one to ten lines,
// a hundred to the coin and 20000 to play.
class FrontierGulchMultiPathTestMode : public FrontierGulchMultiPathRound {
protected:
    void SetUp() override {
        UseAsset("settings.json", R"({"TsetStaticVar": true})");
        FrontierGulchMultiPathRound::SetUp();
    }
};

TEST_F(FrontierGulchMultiPathTestMode, TheGameSitsInTheTestRoom) {
    ASSERT_TRUE(Slot().TsetStaticVar);
    EXPECT_EQ(Room().BetUnit.size(), 20u);
    EXPECT_EQ(Room().GetBetUnitValue(0), 1);
    EXPECT_EQ(Room().GetBetUnitValue(19), 20);
    EXPECT_EQ(Room().MinRateLimit, 0);
    EXPECT_EQ(Room().LineMinLimit(), 1);
    EXPECT_EQ(Room().LineMaxLimit, 10);
    EXPECT_EQ(UserInterfaceInfo().Rate, 100);
    EXPECT_EQ(Room().ConversionRaito, 100);
    EXPECT_DOUBLE_EQ(MainUser().CurCredit(), 20'000);
}

}  // namespace
}  // namespace gh::frontier_gulch_multi_path
