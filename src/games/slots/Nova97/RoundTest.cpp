// Nova97's celebration takes a tap once the score state's clock has passed a second, however long the count-up ran
// before it: the tap that ends an early count-up leaves the celebration sounding, and one after that second ends it.
#include "core/audio/SysAudioHelper.h"
#include "games/slots/Nova97/Manager.h"
#include "tests/support/SlotRoundTest.h"

namespace gh::nova97 {
namespace {

class Nova97Round : public SlotRoundTest<Nova97_QvGM> {
protected:
    void SetUp() override {
        SignIn();
        Enter("Nova97");
        Deal("big-win");
        Stake();
    }

    // A tap on the spin button, which passes it on only when the game lets it.
    static void TapSpin() { Slot().mBetController->BetClick(); }
    static bool Celebrating() { return GameAudio().IsSoundPlaying(Slot().cues.celebration); }
    void WaitForTheCelebration() {
        WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; });
    }
};

TEST_F(Nova97Round, ATapJustAfterTheCelebrationStartsEndsItOnceTheShowHasRunASecond) {
    WaitForTheCelebration();
    ASSERT_GT(Slot().AnimRunTime, 1) << "the count-up ran past the guard";
    ASSERT_TRUE(Celebrating());
    Wait(0.05);
    TapSpin();
    Wait(0.1);
    EXPECT_FALSE(Celebrating());
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(Nova97Round, TheTapThatEndsTheCountUpInTheShowsFirstSecondLeavesTheCelebrationSounding) {
    WaitForState<Slot_State_ScoreAnimation>();
    Wait(0.1);  // the state's clock runs at double speed
    TapSpin();
    WaitForTheCelebration();
    ASSERT_LT(Slot().AnimRunTime, 1);
    Wait(0.6);
    EXPECT_TRUE(Celebrating()) << "the tap before the guard is dropped";
    TapSpin();
    Wait(0.1);
    EXPECT_FALSE(Celebrating());
    PlayOut();
    ExpectCreditSettled();
}

class Nova97FreeGame : public SlotRoundTest<Nova97_QvGM> {
protected:
    void SetUp() override {
        SignIn();
        Enter("Nova97");
    }
    static bool SongPlaying() { return GameAudio().IsSpecialSongPlaying(Slot().cues.freeSong); }
};

// The free game's song is the game's only one: it plays on after the free game, until a big win's show stops it.
TEST_F(Nova97FreeGame, ItsSongPlaysOnAfterItUntilABigWin) {
    Deal("free-games-quiet");
    Stake();
    PlayUntil("the free game", [] { return Slot().freeGame.bonusTime; });
    PlayOut();
    EXPECT_TRUE(SongPlaying());
    Deal("lose");
    Play();
    EXPECT_TRUE(SongPlaying());
    Deal("big-win");
    Stake();
    PlayUntil("the celebration", [] { return Slot().winShow->AwardEnd; });
    WaitUntil("the song's end", [] { return !SongPlaying(); });
    PlayOut();
    ExpectCreditSettled();
}

// The box shows the free rounds and the multiplier, not the running win; as the settlement turns back after its first
// 3 s, the multiplier and the free game's backdrop fade, while the box with its count waits for the closing's end.
TEST_F(Nova97FreeGame, TheMultiplierAndBackdropFadeAsTheSettlementTurnsBack) {
    Deal("free-games-quiet");
    Stake();
    PlayUntil("the settlement", [] { return GameAudio().IsSoundPlaying(Slot().cues.settlement); });
    const Node& box = Slot().freeGamePanel->GetNode().Child("FreeGameBox");
    EXPECT_FALSE(box.Child("FreeGameWin").ActiveSelf());
    EXPECT_FALSE(box.Child("FreeGameWinCaption").ActiveSelf());
    EXPECT_EQ(Sight::TextOf(box.Child("FreeGameMultiplier")), fmt::format("*{}", Round().FreeGameMultiplier));
    EXPECT_EQ(Slot().freeGamePanel->scenery->alpha, 1);
    Wait(3.5);
    EXPECT_TRUE(box.ActiveSelf());
    EXPECT_EQ(Sight::TextOf(box.Child("FreeGameMultiplier")), "");
    EXPECT_LT(Slot().freeGamePanel->scenery->alpha, 1);
    PlayOut();
    ExpectCreditSettled();
}

// The jackpots are multiplied from the multiplier board's end while the free game lasts, the celebration of its total
// included, and no longer once the next round has begun.
TEST_F(Nova97FreeGame, TheJackpotsStayMultipliedThroughTheClosing) {
    const auto factor = [] {  // of the all-sevens jackpot's odds and the total bet; 0.9 to 1.1 unmultiplied
        std::string text = Slot().jackpotTexts[kAllSevens]->GetText();
        std::erase(text, ',');
        const double odds = ReadJackpots(Round().JPGameInfo)[kAllSevens].odds;
        return ParseDouble(text).value_or(0) / (odds * MainUser().TotalBet);
    };
    Deal("free-games-jackpot");
    Stake();
    PlayUntil("the multiplier board", [] { return Sight::Find("MultiplierBoard") != nullptr; });
    Wait(0.4);
    EXPECT_LE(factor(), 1.1) << "multiplied during the board";
    PlayUntil("the free game", [] { return Slot().freeGame.bonusTime; });
    const int multiplier = Round().FreeGameMultiplier;
    Wait(0.4);
    EXPECT_GE(factor(), 0.9 * multiplier);
    PlayUntil("the total's celebration", [] { return !Slot().freeGame.bonusTime && Slot().winShow->AwardEnd; });
    Wait(0.4);
    EXPECT_GE(factor(), 0.9 * multiplier) << "the total's celebration";
    PlayOut();
    Deal("lose");
    Stake();
    WaitForState<Slot_State_RollRun>();
    Wait(0.4);
    EXPECT_LE(factor(), 1.1);
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::nova97
