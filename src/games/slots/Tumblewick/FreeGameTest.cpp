#include "core/Stores.h"
#include "core/audio/SysAudioHelper.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/widgets/Text.h"
#include "games/slots/Tumblewick/Manager.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"

namespace gh::tumblewick {
namespace {

using TumblewickFreeGame = ClientTest;

TEST_F(TumblewickFreeGame, IsResumedAndPlayedOutWithoutCredit) {
    SignIn();
    Enter("Tumblewick3");
    Deal("two-free-symbols");
    Stake();
    PlayUntil("the first free spin", [] { return Round().FreeGameRound == 1; });
    KillClient();
    Server().account().balance = 0;

    SignIn();
    TakeSeat("Tumblewick3");
    Wait(1);
    EXPECT_EQ(TextOf("Award203/Value"), "1") << "one of the green clown's two spins is left";
    PlayUntil("the last free spin", [] { return Round().FreeGameRound == 3; });
}

// In a free game the symbols it won count down in red; the others stand in white, their pictures gone, as the symbols
// do whose spins are played. After it every symbol stands in red with its pictures.
TEST_F(TumblewickFreeGame, CountsTheSymbolsItWonInRed) {
    const auto red = [](std::string_view row) {
        return Scenes::FindNode(fmt::format("{}/Value", row))->Get<Text>().style.color == Rgb(0xFF0000);
    };
    const auto pictured = [](std::string_view row) {
        return Scenes::FindNode(fmt::format("{}/Symbol", row), true)->ActiveInHierarchy();
    };
    SignIn();
    Enter("Tumblewick3");
    Deal("two-free-symbols");
    Stake();
    PlayUntil("the first free spin", [] { return Round().FreeGameRound == 1; });
    EXPECT_TRUE(red("Award203") && pictured("Award203")) << "the green clown, being played";
    EXPECT_TRUE(red("Award204") && pictured("Award204")) << "the hat, still to come";
    EXPECT_FALSE(red("Award200") || pictured("Award200")) << "the tent, not won";
    PlayUntil("the hat's spin", [] { return Round().FreeGameRound == 3; });
    EXPECT_FALSE(red("Award203") || pictured("Award203")) << "the green clown's spins are played";
    EXPECT_EQ(TextOf("Award203/Value"), "2");
    PlayOut();
    Wait(1);
    EXPECT_TRUE(red("Award200") && pictured("Award200"));
    EXPECT_EQ(Scenes::FindNode("FreeSymbols/Award204/Light"), nullptr) << "the hat, played last, is no longer marked";
    ExpectCreditSettled();
}

// The free game's total is celebrated after its last spin, and a tap at once ends that celebration and the show.
TEST_F(TumblewickFreeGame, ATapEndsTheCelebrationOfItsTotalAtOnce) {
    SignIn();
    Enter("Tumblewick3");
    Deal("free-games");
    Stake();
    const auto game = [] { return Scenes::Find<Tumblewick_QvGM_Test>(); };
    PlayUntil("the celebration of the total", [&] { return IsLastFreeSpin() && game()->winShow->AwardEnd; });
    Wait(0.05);
    game()->mBetController->BetClick();
    const double tapped = Time::Now();
    WaitUntil("the show's end", [&] { return !game()->_S->Is<Slot_State_ScoreAnimation>(); });
    EXPECT_LT(Time::Now() - tapped, 0.15);
    PlayOut();
    ExpectCreditSettled();
}

// The last free spin goes to rest without waiting for the celebration of the free game's total, and the idle after it
// ends the free game with the normal song while that celebration still runs.
TEST_F(TumblewickFreeGame, EndsAtTheIdleAfterItsLastSpinWhileItsTotalIsCelebrated) {
    SignIn();
    Enter("Tumblewick3");
    Deal("free-games");
    Stake();
    const auto game = [] { return Scenes::Find<Tumblewick_QvGM_Test>(); };
    PlayUntil("the celebration of the total", [&] { return IsLastFreeSpin() && game()->winShow->AwardEnd; });
    WaitUntil("the idle", [&] { return game()->_S->Is<Slot_State_Reset>(); });
    EXPECT_TRUE(game()->winShow->AwardEnd) << "the celebration still runs";
    Wait(0.1);
    EXPECT_FALSE(game()->freeGame.bonusTime);
    Wait(1.1);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(Tumblewick_Song::TU_NormalGameBGM));
    PlayOut();
    ExpectCreditSettled();
}

// The free game's song is asked for as the free game opens and again at the idle after, while the normal song still
// fades out and it waits for the music channel: it starts once, and plays on until the free game's last spin.
TEST_F(TumblewickFreeGame, ItsSongStartsOnceAndPlaysOn) {
    SignIn();
    Enter("Tumblewick3");
    Wait(3);
    ASSERT_TRUE(GameAudio().IsSpecialSongPlaying(Tumblewick_Song::TU_NormalGameBGM));
    Deal("free-games");
    Stake();
    const std::string song = AudioTag(Tumblewick_Song::TU_FreeGameBGM).name;
    int starts = 0;
    bool sounding = false;
    bool fadedOut = false;
    PlayUntil("the last free spin", [&] {
        bool now = false;
        for (const auto& playing : GameAudio().Player().SoundingNow(AudioInfo::AudioType::music)) {
            if (playing.name != song) continue;
            now = true;
            fadedOut = fadedOut || playing.fadingOut;
        }
        starts += now && !sounding ? 1 : 0;
        sounding = now;
        return IsLastFreeSpin();
    });
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(fadedOut);
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::tumblewick
