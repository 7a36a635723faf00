// The round of TimberFiesta and HarborSkipper: the counters, the left and right settlements, the held reels, and the
// free game from its message to the celebration after its settlement, in each game's own times.
#include <set>

#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/draw/Screen.h"
#include "games/slots/side_bonus/SideBonusGame.h"
#include "lobby/MainPlaneManager.h"
#include "rooms/GameDescriptor.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/SlotRoundTest.h"

namespace gh::side_bonus {
namespace {

std::vector<GameKind> BuiltKinds() {
    return BuiltKindsAmong({GameKind::TimberFiesta, GameKind::HarborSkipper});
}

class SideBonusRound : public SlotRoundTest<SideBonusGame>, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        Enter(EnumName(GetParam()));
    }

    bool Harbor() const { return GetParam() == GameKind::HarborSkipper; }

    static bool Shown(const char* name) {
        const Ref<Node> node = Scenes::FindNode(name, true);
        return node && node->ActiveInHierarchy();
    }

    // A tap on the spin button, which passes it on only when the game lets it.
    static void TapSpin() { Slot().mBetController->BetClick(); }
};

// Idle, the counters flicker within the room's bounds; from the first reel's landing they show the server's values.
TEST_P(SideBonusRound, TheCountersFlickerUntilTheFirstReelLands) {
    Play();
    std::set<double> seen;
    for (int tick = 0; tick < 10; ++tick) {
        seen.insert(Slot().ShownLeft());
        EXPECT_GE(Slot().ShownLeft(), Round().LBonus_L);
        EXPECT_LE(Slot().ShownLeft(), Round().LBonus_U);
        Wait(0.1);
    }
    EXPECT_GT(seen.size(), 3u) << "flickering while idle";
    Deal("left-bonus");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    EXPECT_EQ(Slot().ShownLeft(), Round().LBonus);
    EXPECT_EQ(Slot().ShownRight(), Round().RBonus);
    PlayOut();
}

TEST_P(SideBonusRound, EachWinningSideHasItsPanelAndBothStackIntoOne) {
    struct Case {
        const char* scenario;
        bool left, right;
    };
    for (const Case& c :
         {Case{"left-bonus", true, false}, Case{"right-bonus", false, true}, Case{"both-bonuses", true, true}}) {
        SCOPED_TRACE(c.scenario);
        Deal(c.scenario);
        Stake();
        WaitForState<Slot_State_ScoreAnimation>();
        const double start = Time::Now();
        WaitUntil("a panel", [] { return Shown("LeftSettlement") || Shown("RightSettlement"); });
        EXPECT_NEAR(Time::Now() - start, 1, 0.15) << "a second after the show begins";
        TapSpin();  // not taken: the settlement runs its time
        EXPECT_EQ(Shown("LeftSettlement"), c.left);
        EXPECT_EQ(Shown("RightSettlement"), c.right);
        EXPECT_EQ(Slot().Settlements().Stacked(), c.left && c.right);
        if (c.left && c.right) {
            EXPECT_FALSE(Scenes::FindNode("RightSettlement", true)->Child("Picture").ActiveSelf())
                << "the right side stands on the left one's picture";
            EXPECT_GT(Scenes::FindNode("LeftSettlement", true)->Child("Caption").position.y,
                      Scenes::FindNode("RightSettlement", true)->Child("Value").position.y + 300);
        }
        EXPECT_EQ(Shown("LeftBonusScore"), c.left) << "the side's plate under its counter";
        EXPECT_EQ(Shown("RightBonusScore"), c.right);
        WaitUntil("the panels closed", [] { return !Shown("LeftSettlement") && !Shown("RightSettlement"); });
        EXPECT_NEAR(Time::Now() - start, 1 + 0.4 + 5 + 0.1, 0.2);
        EXPECT_EQ(MainUser().ArtWinCredit(), MainUser().GameWinCredit()) << "the win counted up meanwhile";
        WaitUntil("the show's end", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        EXPECT_GE(Time::Now() - start, 7.4 - 0.1);
        Deal("lose");
        Stake();
        WaitForState<Slot_State_RollRun>();
        EXPECT_FALSE(Shown("LeftBonusScore") || Shown("RightBonusScore")) << "the plates go when the next spin starts";
        PlayOut();
        ExpectCreditSettled();
    }
}

// Auto play as a side's settlement starts keeps it 3 s, though the player stops auto play as it opens; a second after
// it has closed the show ends.
TEST_P(SideBonusRound, ASettlementStartedInAutoPlayStaysItsThreeSeconds) {
    Deal("left-bonus");
    Stake();
    UserInterfaceInfo().AutoStart_LOOP();
    WaitForState<Slot_State_ScoreAnimation>();
    const double start = Time::Now();
    WaitUntil("the panel", [] { return Shown("LeftSettlement"); });
    UserInterfaceInfo().AutoReset();
    WaitUntil("the panel closed", [] { return !Shown("LeftSettlement"); });
    EXPECT_NEAR(Time::Now() - start, 1 + 0.4 + 3 + 0.1, 0.2);
    WaitUntil("the show's end", [] { return !Slot().winShow->bingoAnimPlay; });
    EXPECT_NEAR(Time::Now() - start, 1 + 0.4 + 3 + 1, 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// A tap late in the line show ends it and the count-up, but not the celebration, which drops taps in its first second;
// a later tap ends it. A big win's celebration silences the songs.
TEST_P(SideBonusRound, ATapEndsTheLineShowAndALaterOneTheCelebration) {
    Deal("big-win");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    Wait(1.2);
    ASSERT_LT(MainUser().ArtWinCredit(), MainUser().GameWinCredit()) << "still counting up";
    TapSpin();
    WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; });
    EXPECT_EQ(MainUser().ArtWinCredit(), MainUser().GameWinCredit());
    Wait(0.2);
    TapSpin();
    Wait(0.5);
    EXPECT_TRUE(Slot().winShow->AwardEnd) << "a tap in its first second is dropped";
    Wait(1.5);
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(Slot().cues.normalSong));
    TapSpin();
    WaitUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    PlayOut();
    ExpectCreditSettled();
}

// In TimberFiesta a tap that spins turns the spin button to its stop face until the reels have stopped.
TEST_P(SideBonusRound, ATapThatSpinsShowsTheStopFaceUntilTheReelsHaveStopped) {
    const auto face = [] { return Slot().mBetController->GetNode().Get<Image>().sprite; };
    const bool stops = GetParam() == GameKind::TimberFiesta;
    Deal("win");
    Stake();
    WaitForState<Slot_State_RollRun>();
    EXPECT_EQ(face() == FindSprite("Bet_Stop"), stops);
    WaitForState<Slot_State_ScoreAnimation>();
    Wait(0.1);
    EXPECT_NE(face(), FindSprite("Bet_Stop"));
    PlayOut();
    EXPECT_EQ(face(), FindSprite("Bet_Spin"));
}

// A win shows the marks of its lines alone; those of all lines in play come back once the round is over.
TEST_P(SideBonusRound, TheMarksOfAllLinesComeBackWhenTheRoundIsOver) {
    const auto marksShown = [] {
        const Ref<Node> marks = Scenes::FindNode("LineMarks", true);
        return std::ranges::count_if(marks->Children(), [](const Node* mark) { return mark->ActiveSelf(); });
    };
    EXPECT_EQ(marksShown(), MainUser().LineCount);
    Deal("win");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    Wait(0.1);
    const auto lit = static_cast<long>(Slot().outcome.wins.size());
    ASSERT_GT(lit, 0);
    EXPECT_LE(marksShown(), lit);
    PlayOut();
    EXPECT_EQ(marksShown(), MainUser().LineCount);
}

// A winning line's mark comes on as the show starts while its symbols go off, and every 0.2 s they take turns.
TEST_P(SideBonusRound, AWinningLinesMarkAndItsSymbolsBlinkInTurn) {
    Deal("win");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    const Outcome& outcome = Slot().outcome;
    ASSERT_FALSE(outcome.wins.empty());
    const int cell = outcome.wins.front().cells.front();
    ASSERT_NE(Slot().reels->mResult.at(cell), Wild);
    const auto markOn = [] {
        const Ref<Node> marks = Scenes::FindNode("LineMarks", true);
        return std::ranges::any_of(marks->Children(), [](const Node* mark) { return mark->ActiveSelf(); });
    };
    const auto symbolOn = [&] { return Slot().reels->Front(cell).icon->GetNode().ActiveSelf(); };
    const double start = Time::Now();
    Wait(0.05);
    EXPECT_TRUE(markOn()) << "the mark first";
    EXPECT_FALSE(symbolOn());
    for (int tick = 0; tick < 8; ++tick) {
        SCOPED_TRACE(Time::Now() - start);
        EXPECT_NE(markOn(), symbolOn());
        EXPECT_EQ(markOn(), std::fmod(Time::Now() - start, 0.4) < 0.2);
        Wait(0.1);
    }
    PlayOut();
}

// In TimberFiesta a base spin's line show blinks on through its celebration, past its first 2 s; a tap that ends the
// show stops the blinking, marks and symbols lit, while the celebration still runs.
TEST_P(SideBonusRound, TimberFiestasBlinkingStopsLitWhenATapEndsTheShow) {
    if (GetParam() != GameKind::TimberFiesta) {
        GTEST_SKIP();
    }
    for (const bool tap : {false, true}) {
        SCOPED_TRACE(tap);
        Deal("big-win");
        Stake();
        WaitForState<Slot_State_ScoreAnimation>();
        const int cell = Slot().outcome.wins.front().cells.front();
        ASSERT_NE(Slot().reels->mResult.at(cell), Wild);
        const int line = Slot().outcome.wins.front().line;
        const auto markOn = [line] { return Scenes::FindNode("LineMarks", true)->Child(line - 1).ActiveSelf(); };
        const auto symbolOn = [&] { return Slot().reels->Front(cell).icon->GetNode().ActiveSelf(); };
        const double start = Time::Now();
        Wait(1.2);
        if (tap) {
            TapSpin();
        }
        WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; });
        Wait(std::max(0.0, start + 2.2 - Time::Now()));  // past the line show's first 2 s
        int marksOff = 0;
        int symbolsOff = 0;
        for (int tick = 0; tick < 8; ++tick) {
            marksOff += markOn() ? 0 : 1;
            symbolsOff += symbolOn() ? 0 : 1;
            Wait(0.1);
        }
        ASSERT_TRUE(Slot()._S->Is<Slot_State_ScoreAnimation>()) << "the celebration still runs";
        EXPECT_EQ(marksOff == 0 && symbolsOff == 0, tap);
        PlayOut();
    }
}

// Once a side's settlement has closed and its show ended, what the celebration after it leaves of the score finds the
// winning line's mark and its symbols lit, blinking no more.
TEST_P(SideBonusRound, TheBlinkingStopsLitAsASidesSettlementEndsItsShow) {
    Deal("bonus-and-line");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    ASSERT_FALSE(Slot().outcome.wins.empty());
    const int line = Slot().outcome.wins.front().line;
    const int cell = Slot().outcome.wins.front().cells.front();
    ASSERT_NE(Slot().reels->mResult.at(cell), Wild);
    const auto markOn = [line] { return Scenes::FindNode("LineMarks", true)->Child(line - 1).ActiveSelf(); };
    const auto symbolOn = [&] { return Slot().reels->Front(cell).icon->GetNode().ActiveSelf(); };
    WaitUntil("a settlement", [] { return Slot().BonusSettleShow(); });
    WaitUntil("the show's end", [] { return !Slot().winShow->bingoAnimPlay; });
    Wait(0.05);  // the frame after
    int off = 0;
    int ticks = 0;
    for (; ticks < 6 && Slot()._S->Is<Slot_State_ScoreAnimation>(); ++ticks) {
        off += markOn() && symbolOn() ? 0 : 1;
        Wait(0.1);
    }
    EXPECT_GE(ticks, 4) << "the score goes on after the show";
    EXPECT_EQ(off, 0);
    PlayOut();
    ExpectCreditSettled();
}

// A winning line shows by its cells, its blinking mark and an amount of its own, with no path along it.
TEST_P(SideBonusRound, ALineWinShowsEveryLinesOwnAmountAndNoPath) {
    Deal("wild-double");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    Wait(0.1);
    const Outcome& outcome = Slot().outcome;
    ASSERT_FALSE(outcome.wins.empty());
    EXPECT_TRUE(Slot().reels->GetNode().Child("Lines").Get<LineArt>().paths.empty());
    std::vector<std::string> tags;
    for (const Node* tag : Sight::FindAll("Tag")) tags.push_back(Sight::TextOf(*tag));
    EXPECT_EQ(tags.size(), outcome.wins.size() + (outcome.scatters.isWin ? 1 : 0));
    for (const Win& win : outcome.wins) EXPECT_THAT(tags, testing::Contains(ScoreText(win.amount)));
    PlayOut();
    ExpectCreditSettled();
}

// Two scatters on the first two reels hold the other three 2 s each; HarborSkipper's fire frame stays a second after
// each is released, before the next reel's turn.
// In a free game one scatter shows: its win, 0 when it pays nothing, and the mark of the spin it may bring.
TEST_P(SideBonusRound, AScatterInAFreeGameShowsItsWinAndItsMark) {
    Deal("more-spins");
    Stake();
    PlayUntil("the free spin's scatter", [] {
        return Slot().freeGame.bonusTime && Slot()._S->Is<Slot_State_ScoreAnimation>() &&
               Slot().outcome.scatters.Count() == 1 && Sight::Find("Tag") != nullptr;
    });
    std::vector<std::string> tags;
    for (const Node* tag : Sight::FindAll("Tag")) tags.push_back(Sight::TextOf(*tag));
    EXPECT_THAT(tags, testing::Contains(ScoreText(Slot().outcome.scatters.amount)));
    EXPECT_EQ(std::ranges::count(tags, "+1"), 1);
    EXPECT_TRUE(GameAudio().IsSoundPlaying(Slot().cues.retrigger));
    PlayOut();
    ExpectCreditSettled();
}

TEST_P(SideBonusRound, TheReelsAfterTwoScattersAreHeld) {
    const double plain = SecondsOfRoll("lose");
    EXPECT_NEAR(SecondsOfRoll("tension") - plain, Harbor() ? 3 * 2 + 2 : 3 * 2, 0.15);
}

// The spin that wins the free game is celebrated by its win. The free game's message stays 4 s, and its box and song
// come 3 s (HarborSkipper: 2 s) after it closes. After a settlement too small to be closed, the next tap spins.
TEST_P(SideBonusRound, AFreeGameOpensAfterItsMessageAndASmallSettlementLetsTheNextTapSpin) {
    Deal("small-settlement");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    WaitUntil("the trigger's celebration", [] { return Slot().winShow->AwardEnd; });
    const double celebrated = Time::Now();
    WaitUntil("its end", [] { return !Slot().winShow->AwardEnd; });
    EXPECT_GE(Time::Now() - celebrated, 0.45);

    WaitUntil("the message", [] { return Slot().banner->IsOpen(); });
    const double opened = Time::Now();
    EXPECT_FALSE(Shown("FreeGameBox"));
    WaitUntil("the message closed", [] { return !Slot().banner->IsOpen(); });
    EXPECT_NEAR(Time::Now() - opened, 4, 0.1);
    WaitUntil("the box", [] { return Shown("FreeGameBox"); });
    EXPECT_NEAR(Time::Now() - opened, Harbor() ? 6 : 7, 0.1);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(Slot().cues.freeSong));
    ASSERT_GT(Round().FreeGameMultiplier, 1);
    EXPECT_EQ(Scenes::FindNode("FreeGameMultiplier", true)->Get<Text>().GetText(), "") << "the box holds no multiplier";

    PlayUntil("the settlement", [] { return Slot().chk_FGSettlement; });
    const double settled = Time::Now();
    // The box stays through the settlement's 4 s (HarborSkipper: 6 s) and 2 s (5 s) more, until the decoration has
    // faded in 1 s.
    EXPECT_TRUE(Shown("FreeGameBox"));
    WaitUntil("the title back", [] { return !Shown("FreeGameBox"); });
    EXPECT_NEAR(Time::Now() - settled, Harbor() ? 6 + 5 + 1 : 4 + 2 + 1, 0.15);
    WaitUntil("the state re-armed", [] { return !Slot().chk_FGSettlement; });
    EXPECT_FALSE(Slot().YouWinState);
    Wait(0.2);
    const int dealt = RoundsDealt();
    Deal("lose");
    TapSpin();
    WaitUntil("the spin", [&] { return RoundsDealt() > dealt; });
    PlayOut();
    ExpectCreditSettled();
}

// A free round costs nothing, so a credit fallen short of the bet neither holds back its tap nor ends auto play in
// the free game; once the free game is over the bet is checked again.
TEST_P(SideBonusRound, FreeRoundsArePlayedThoughTheCreditIsShortOfTheBet) {
    const auto shortenTheCredit = [this] {
        const double credit = MainUser().TotalBet / 2;
        Server().account().balance = credit;
        MainUser().SetCurCredit(credit);
    };
    Deal("free-games");
    Stake();
    PlayUntil("the first free round waiting for its tap", [] {
        return Slot().freeGame.bonusTime && Slot()._S->Is<Slot_State_Reset>() && Flags().準備完成 &&
               !Flags().WaitServerLock && !Flags().IsOpenGame;
    });
    shortenTheCredit();
    Frame();
    int dealt = RoundsDealt();
    TapSpin();
    WaitUntil("the tapped free round", [&] { return RoundsDealt() > dealt; });
    ASSERT_FALSE(IsLastFreeSpin());

    WaitForState<Slot_State_ScoreAnimation>();
    shortenTheCredit();
    UserInterfaceInfo().AutoStart_LOOP();
    dealt = RoundsDealt();
    WaitUntil("a free round of auto play's", [&] { return RoundsDealt() > dealt; }, 30);
    EXPECT_TRUE(UserInterfaceInfo().CheckAuto()) << "auto play goes on";
    UserInterfaceInfo().AutoReset();

    PlayOut();
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    EXPECT_FALSE(Round().IgnoreBetCheck) << "the bet is checked again after the free game";
    ExpectCreditSettled();
}

// A free game that the player left comes back with the seat: the exit locked, the box with the spins left and the
// server's win so far, the decoration and the free game's song at once, and the nets still normal.
TEST_P(SideBonusRound, AFreeGameComesBackWithTheSeat) {
    Deal("free-games");
    Stake();
    PlayUntil("the second free round", [] { return Round().FreeGameRound == 2; }, 120);
    KillClient();
    SignIn();
    TakeSeat(EnumName(GetParam()));
    Frame();
    ASSERT_TRUE(Slot().freeGame.bonusTime);
    EXPECT_TRUE(MainPlaneManager::Instance()->ExitButton.IsLock);
    EXPECT_TRUE(Shown("FreeGameBox"));
    EXPECT_EQ(Sight::TextOf(*Sight::Find("FreeSpinsLeft")),
              std::to_string(Round().FreeGameRoundTotal - Round().FreeGameRound));
    EXPECT_EQ(Sight::TextOf(*Sight::Find("FreeGameWin")), ScoreText(Round().FreeGameTotalWin));
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(Slot().cues.freeSong));
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(Slot().cues.normalSong));
    EXPECT_TRUE(Scenes::FindNode("FreeBackdrop", true)->ActiveSelf());
    if (const Ref<Node> nets = Scenes::FindNode("Nets", true)) {
        for (const Node* net : nets->Children()) EXPECT_EQ(net->Get<Image>().sprite, FindSprite("Net"));
    }
    PlayUntil("the free game's end", [] { return !Slot().freeGame.bonusTime; }, 300);
    PlayOut();
    ExpectCreditSettled();
}

// The base song stops at once as a free game's message opens, and as a big win's show starts; neither fades out.
TEST_P(SideBonusRound, TheSongsStopAtOnceWithoutFading) {
    const auto sounding = [](const AudioTag& song) {
        for (const auto& clip : GameAudio().Player().SoundingNow(AudioInfo::AudioType::music)) {
            if (clip.name == song.name) return clip.fadingOut ? "fading" : "playing";
        }
        return "silent";
    };
    const AudioTag normal = Slot().cues.normalSong;
    for (const char* scenario : {"big-win", "small-settlement"}) {
        SCOPED_TRACE(scenario);
        WaitForState<Slot_State_Reset>();
        ASSERT_STREQ(sounding(normal), "playing");
        Deal(scenario);
        Stake();
        if (std::string_view(scenario) == "big-win") {
            WaitUntil("the big win's show", [] { return Slot().winShow->AwardEnd; });
        } else {
            WaitUntil("the message", [] { return Slot().banner->IsOpen(); });
        }
        EXPECT_STREQ(sounding(normal), "silent");
        EXPECT_STREQ(sounding(Slot().cues.freeSong), "silent");
        PlayOut();
        ExpectCreditSettled();
    }
}

// A free game's settlement stays 6 s in HarborSkipper and 4 s in TimberFiesta, and its celebration comes 6 s or 3 s
// after it has closed, with the base song back from the settlement on. A tap closes a celebration of type 2 or more
// without spinning; the next one asks for the spin, which rolls at once in HarborSkipper and in TimberFiesta when the
// celebration's time is up.
TEST_P(SideBonusRound, AFreeGamesCelebrationFollowsItsSettlementInTheGamesOwnTime) {
    Deal("big-settlement");
    Stake();
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    const double settled = Time::Now();
    WaitUntil("the settlement closed", [] { return !Slot().banner->IsOpen(); });
    EXPECT_NEAR(Time::Now() - settled, Harbor() ? 6 : 4, 0.15);
    WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; });
    const double celebrated = Time::Now();
    const double gameWin = Slot().freeGame.GameWin();
    EXPECT_NEAR(Time::Now() - settled, Harbor() ? 6 + 6 : 4 + 3, 0.2);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(Slot().cues.normalSong)) << "in place of the free game's song";
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(Slot().cues.freeSong));
    ASSERT_TRUE(Slot().YouWinState);

    Wait(0.1);
    const int dealt = RoundsDealt();
    TapSpin();
    Wait(0.1);
    EXPECT_FALSE(Slot().winShow->AwardEnd) << "closed";
    EXPECT_FALSE(Slot().chk_FGSettlement);
    EXPECT_EQ(RoundsDealt(), dealt) << "and no spin";
    Deal("lose");
    const double tapped = Time::Now();
    TapSpin();
    WaitUntil("the spin", [&] { return RoundsDealt() > dealt; });
    if (!Harbor()) {
        EXPECT_TRUE(Slot()._S->Is<Slot_State_Reset>()) << "asked for, but held while the celebration's time runs";
    }
    WaitForState<Slot_State_RollRun>();
    if (Harbor()) {
        EXPECT_LT(Time::Now() - tapped, 0.2) << "the spin rolls as it comes";
        EXPECT_LT(Time::Now() - celebrated, GetAwardShowTime(GetAwardShowType(gameWin)) - 0.15) << "before its time";
    } else {
        EXPECT_NEAR(Time::Now() - celebrated, GetAwardShowTime(GetAwardShowType(gameWin)), 0.1);
    }
    PlayOut();
    ExpectCreditSettled();
}

// Played without the server, the game deals itself: TimberFiesta draws its boards, and both pay what they work out.
TEST_P(SideBonusRound, WithoutTheServerTheGamePaysWhatItWorksOut) {
    Sys().IsRealResult = false;
    Slot().TsetStaticVar = true;
    const int dealt = RoundsDealt();
    for (int round = 0; round < 3; ++round) {
        Stake();
        PlayOut();
        EXPECT_NEAR(Slot().LocalWin(), Slot().ServerWin(), 1e-6);
    }
    EXPECT_EQ(RoundsDealt(), dealt);
    Slot().TsetStaticVar = false;
    Sys().IsRealResult = true;
}

TEST_P(SideBonusRound, ABoardDrawnWithoutTheServerHoldsOneScatterAReelAndTheWildOnlyOnTheSecondAndFourth) {
    for (const bool free : {false, true}) {
        for (int draw = 0; draw < 200; ++draw) {
            const Board board = TestBoard(free);
            for (int reel = 0; reel < kGrid.Reels(); ++reel) {
                int scatters = 0;
                for (int row = 0; row < kGrid.Rows(reel); ++row) {
                    const int symbol = board[kGrid.Cell(reel, row)];
                    scatters += symbol == Scatter;
                    EXPECT_TRUE(symbol != Wild || reel % 2 == 1) << reel;
                    EXPECT_LE(symbol, free ? Scatter : R_Bonus);
                    EXPECT_GE(symbol, kFirstLineSymbol);
                }
                EXPECT_LE(scatters, 1);
            }
        }
    }
}

// Each game's reels stand at their own places, flat and upright, each with its lane, hint frame and net. Flat, both
// games have their outer reels half a unit beyond an even spread; upright, TimberFiesta's spread evenly as the screen
// turns, and HarborSkipper's stand at -480, -235, 0, 235 and 480 in a window 1.25 times as large and 100 higher, from
// the panel's next refresh on.
TEST_P(SideBonusRound, TheReelsStandAtTheirPlacesWithTheirLanesAndHintFrames) {
    constexpr std::array kEven{-384.f, -192.f, 0.f, 192.f, 384.f};
    constexpr std::array kFlat{-384.5f, -192.f, 0.f, 192.f, 384.5f};
    constexpr std::array kHarborUpright{-480.f, -235.f, 0.f, 235.f, 480.f};
    ReelSet& reels = *Slot().reels;
    const Node& window = *reels.GetNode().Parent();
    const Node& lanes = window.Child("Lanes");
    const auto turn = [this](bool upright) {
        UserInterfaceInfo().GameOientation = upright ? Orientation::Vertical : Orientation::Horizontal;
        Screen::SetPortrait(upright);
        Frame();
        Frame();
    };
    // Each reel's middle, from the middle of the window lying, and its scale there.
    const auto expectAt = [&](const std::array<float, 5>& reelX, float y, float scale) {
        const Node& stage = *window.Parent();
        const Node& frame = window.Child("Frame");
        for (int reel = 0; reel < reels.ReelCount(); ++reel) {
            const Node& node = reels.ReelAt(reel).GetNode();
            const Vec2 at =
                stage.ToLocal(node.ToWorld({})) - stage.ToLocal(window.ToWorld({})) + Vec2(0, window.position.y);
            EXPECT_NEAR(at.x, reelX.at(reel), 1e-3) << reel;
            EXPECT_NEAR(at.y, y, 1e-3) << reel;
            EXPECT_NEAR(node.WorldScale().x / stage.WorldScale().x, scale, 1e-4) << reel;
            EXPECT_EQ(reels.GetNode().Child(node.name + "Hint").position.x, node.position.x) << reel;
            EXPECT_EQ(lanes.Child(reel).position.x, node.position.x) << reel;
            if (const Node* nets = window.FindChild("Nets")) {
                EXPECT_EQ(nets->Child(reel).position.x, node.position.x) << reel;
            }
        }
        // The screen holds the frame.
        EXPECT_GE(frame.ToWorld({-frame.size.x / 2, 0}).x, -Screen::Size().x / 2 - 0.01f);
        EXPECT_LE(frame.ToWorld({frame.size.x / 2, 0}).x, Screen::Size().x / 2 + 0.01f);
    };
    // HarborSkipper's title goes with its reels.
    const Node& title = *Scenes::FindNode("Logo", true);
    const Vec3 lyingTitle = title.position;
    expectAt(kFlat, 0, 1);
    turn(true);
    if (Harbor()) {
        SCOPED_TRACE("upright, until the panel is refreshed");
        expectAt(kFlat, 0, 1);
        EXPECT_EQ(title.position, lyingTitle);
        // The spin button stands beyond the upright screen.
        Deal("win");
        TapSpin();
        PlayOut();
        expectAt(kHarborUpright, 100, 1.25f);
        EXPECT_EQ(title.position.x, 0) << "over the reels";
    } else {
        expectAt(kEven, 0, 1);
    }
    const Vec3 uprightTitle = title.position;
    turn(false);
    if (Harbor()) {
        SCOPED_TRACE("lying, until the panel is refreshed");
        expectAt(kHarborUpright, 100, 1.25f);
        EXPECT_EQ(title.position, uprightTitle);
        Deal("win");
        Stake();
        PlayOut();
    }
    expectAt(kFlat, 0, 1);
    EXPECT_EQ(title.position, lyingTitle);
}

// Upright, HarborSkipper's free-game box takes the place of the title's lettering and stands on its rays, which it
// takes flat; TimberFiesta's takes the whole title upright, and flat its rays alone.
TEST_P(SideBonusRound, UprightTheFreeGamesBoxTakesTheTitlesPlace) {
    Deal("free-games");
    Stake();
    WaitUntil("the box", [] { return Shown("FreeGameBox"); });
    for (const bool upright : {true, false}) {
        SCOPED_TRACE(upright);
        UserInterfaceInfo().GameOientation = upright ? Orientation::Vertical : Orientation::Horizontal;
        Frame();
        Frame();
        if (Harbor()) {
            EXPECT_TRUE(Shown("Logo"));
            EXPECT_EQ(Shown("Logo/Lettering"), !upright);
            EXPECT_EQ(Shown("Logo/Back"), upright);
        } else if (upright) {
            EXPECT_FALSE(Shown("Logo"));
        } else {
            EXPECT_TRUE(Shown("Logo/Lettering"));
            EXPECT_FALSE(Shown("Logo/Back"));
        }
    }
    PlayOut();
    Frame();
    EXPECT_TRUE(Shown("Logo/Lettering"));
    EXPECT_TRUE(Shown("Logo/Back"));
}

INSTANTIATE_TEST_SUITE_P(Built, SideBonusRound, testing::ValuesIn(BuiltKinds()),
                         [](const auto& kind) { return EnumName(kind.param); });

}  // namespace
}  // namespace gh::side_bonus
