// ShinyChime's music through a free game.
#include "core/audio/SysAudioHelper.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "slot/kit/SlotGame.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh {
namespace {

const AudioTag kSong("ShinyChime_NormalGameBGM");

class ShinyChimeRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("ShinyChime");
    }
};

// The cells stand 204 apart.
TEST_F(ShinyChimeRound, TheReelsStand204Apart) {
    const ReelSet& reels = *Scenes::Find<SlotGame>()->reels;
    EXPECT_FLOAT_EQ(reels.CellPosition(3).x - reels.CellPosition(0).x, 204);
    EXPECT_FLOAT_EQ(reels.CellPosition(12).x, 408);
}

// The free spins leave the music as they find it, a big win's song say; the settlement brings the game's song back.
TEST_F(ShinyChimeRound, TheFreeSpinsLeaveTheMusicAsItIsUntilTheSettlement) {
    const SlotGame& game = *Scenes::Find<SlotGame>();
    Deal("free-games");
    Stake();
    PlayUntil("the free game", [&] { return game.freeGame.bonusTime; });
    GameAudio().StopSong(kSong);
    SoundPlays plays;
    PlayUntil("the last free spin", [] { return IsLastFreeSpin(); });
    EXPECT_EQ(plays.Of(kSong), 0) << "a free spin started the song";
    WaitUntil("the settlement's song", [&] { return plays.Of(kSong) > 0; });
    PlayOut();
    ExpectCreditSettled();
}

// A spin whose score comes while the free game's closing still runs, until its frame fades 11 s after the settlement
// opened, celebrates nothing of its own, a big win neither; once the closing is over a big win is celebrated again.
TEST_F(ShinyChimeRound, ABigWinWhileTheFreeGameClosesIsNotCelebrated) {
    constexpr double kClosing = 11;
    const SlotGame& game = *Scenes::Find<SlotGame>();
    const auto scoring = [&] { return game._S->Is<Slot_State_ScoreAnimation>(); };
    Deal("free-games");
    Stake();
    PlayUntil("the free game", [&] { return game.freeGame.bonusTime; });
    PlayUntil("the last free spin", [] { return IsLastFreeSpin(); });
    WaitUntil("its score", scoring, 30);
    const double settlementAt = Time::Now();
    PlayOut();
    for (const bool closing : {true, false}) {
        if (!closing) Wait(settlementAt + kClosing - Time::Now());
        Deal("big-win");
        Stake();
        WaitUntil("the score", scoring, 30);
        ASSERT_EQ(Time::Now() < settlementAt + kClosing, closing) << "the spin came too late to tell";
        bool celebrated = false;
        WaitUntil(
            "the round's end",
            [&] {
                celebrated = celebrated || game.winShow->AwardEnd;
                return !scoring();
            },
            60);
        EXPECT_EQ(celebrated, !closing);
        PlayOut();
    }
}

// Free spins cost nothing: a player whose credit is gone plays them all.
TEST_F(ShinyChimeRound, FreeSpinsNeedNoCredit) {
    const SlotGame& game = *Scenes::Find<SlotGame>();
    Deal("free-games");
    Stake();
    PlayUntil("the free game", [&] { return game.freeGame.bonusTime; });
    Server().account().balance = 0;
    MainUser().SetCurCredit(0);
    PlayUntil("the last free spin", [] { return IsLastFreeSpin(); });
    PlayOut();
    EXPECT_FALSE(Round().IgnoreBetCheck) << "the bet is checked again once the free game is over";
}

// The free game's board writes its multiplier as a bare number, 1 as well.
TEST_F(ShinyChimeRound, TheFreeGamesBoardWritesItsMultiplierWhateverItIs) {
    const SlotGame& game = *Scenes::Find<SlotGame>();
    for (const int multiplier : {1, 2}) {
        game.freeGamePanel->LocalUpdate({.bonusTime = true, .spins = 3, .mutiplier = multiplier});
        EXPECT_EQ(TextOf("FreeGameMultiplier"), std::to_string(multiplier));
    }
    game.freeGamePanel->LocalUpdate({});
}

// The board holds its multiplier beside its spins and win, not beyond its edge.
TEST_F(ShinyChimeRound, TheFreeGamesBoardHoldsItsMultiplier) {
    Deal("free-games");
    Stake();
    PlayUntil("the free game's board", [] {
        const Node* board = Scenes::FindNode("FreeGameBox");
        return board != nullptr && board->ActiveInHierarchy();
    });
    const Rect board = Scenes::FindNode("FreeGameBox")->WorldRect();
    const Rect figure = Scenes::FindNode("FreeGameMultiplier")->WorldRect();
    EXPECT_TRUE(board.Contains(figure.min) && board.Contains(figure.max)) << "the multiplier stands off the board";
    EXPECT_EQ(TextOf("FreeGameMultiplier"), std::to_string(Round().FreeGameMultiplier));
    PlayOut();
}

// As the win shows, a line that a wild doubles rings the wild's sound and the lines' own gives way to it; without a
// wild the lines ring their own; a chain rings its own beside either.
TEST_F(ShinyChimeRound, AWildLineRingsTheWildsSoundInPlaceOfTheLines) {
    const SlotGame& game = *Scenes::Find<SlotGame>();
    const AudioTag normal("ShinyChime_symbol_normal"), wild("ShinyChime_symbol_wild"),
        scatter("ShinyChime_symbol_scatter");
    struct Case {
        const char* deal;
        int normal, wild, scatter;  // below 0: as the board has it
    };
    for (const Case& round : {Case{"wild", 0, 1, 0}, Case{"both-ways", 1, 0, 0}, Case{"chain-with-wild", -1, -1, 1}}) {
        SCOPED_TRACE(round.deal);
        Deal(round.deal);
        Stake();
        SoundPlays plays;
        PlayUntil("the spin", [&] { return !game.reels->AtRest(); });
        PlayUntil("the win show", [&] { return !game.winShow->Lit().empty(); });
        const bool wildLine =
            std::ranges::any_of(game.outcome.wins, [](const Win& win) { return win.multiplier >= 2; });
        const bool lines = !game.outcome.wins.empty();
        EXPECT_EQ(plays.Of(wild), round.wild < 0 ? int{wildLine} : round.wild);
        EXPECT_EQ(plays.Of(normal), round.normal < 0 ? int{lines && !wildLine} : round.normal);
        EXPECT_EQ(plays.Of(scatter), round.scatter);
        PlayOut();
    }
}

// The win shows 0.8 s after the last cell is let go, the cells' landing included in it; a quick stop lets them all go
// at once, and the win shows as long after that.
TEST_F(ShinyChimeRound, TheWinShowsSoLongAfterTheLastCellIsLetGo) {
    const SlotGame& game = *Scenes::Find<SlotGame>();
    for (const bool quick : {false, true}) {
        SCOPED_TRACE(quick ? "quick stop" : "in turn");
        Deal("wild");
        Stake();
        PlayUntil("the spin", [&] { return !game.reels->AtRest(); });
        if (quick) {
            Wait(0.6);
            Tap("SpinButton");
        }
        PlayUntil("the last cell let go", [&] { return game.reels->getResult; });
        const double letGo = Time::Now();
        PlayUntil("the win show", [&] { return !game.winShow->Lit().empty(); });
        EXPECT_NEAR(Time::Now() - letGo, 0.8, 0.05);
        PlayOut();
    }
}

class ShinyChimeOffline : public ClientTest {
protected:
    void SetUp() override { EnterInTestMode("ShinyChime"); }
};

// Without the server the game plays in a room of its own: twenty bet units, nine lines and no fewer, a rate of 100 and
// a credit of 20000; and its wins are silent.
TEST_F(ShinyChimeOffline, ItPlaysInARoomOfItsOwnOfNineLinesAndItsWinsAreSilent) {
    EXPECT_EQ(Room().BetUnit.size(), 20U);
    EXPECT_EQ(Room().LineMinLimit(), 9);
    EXPECT_EQ(Room().LineMaxLimit, 9);
    EXPECT_EQ(UserInterfaceInfo().Rate, 100);
    EXPECT_EQ(MainUser().CurCredit(), 20000);
    const SoundPlays plays;
    Deal("wild");
    Stake();
    PlayOut();
    EXPECT_GT(MainUser().GameWinCredit(), 0) << "the round won";
    for (const char* sound : {"ShinyChime_symbol_normal", "ShinyChime_symbol_wild"}) {
        EXPECT_EQ(plays.Of(sound), 0) << sound;
    }
}

}  // namespace
}  // namespace gh
