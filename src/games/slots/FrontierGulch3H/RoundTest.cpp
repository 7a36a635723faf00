#include "engine/Scenes.h"
#include "engine/Time.h"
#include "games/slots/FrontierGulch3H/Sounds.h"
#include "games/slots/duel_line/DuelLineGame.h"
#include "net/SocketController.h"
#include "resources/LoadingPanel.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::duel_line {
namespace {

class FrontierGulch3HRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("FrontierGulch3H");
    }

    std::string FreeTime() { return TextOf("FreeTimeText"); }
};

// The welcome waits for the loading screen to go; heard over it, it would greet the player before the game shows.
class FrontierGulch3HStart : public ClientTest {};

TEST_F(FrontierGulch3HStart, TheWelcomeIsHeardOnceTheLoadingScreenHasGone) {
    SignIn();
    Object listener;
    std::vector<bool> overLoading;
    SysAudio::onPlay.Subscribe(listener, [&overLoading](const AudioInfo& info) {
        if (info.clip.name == "FG3H_welcome") {
            const Ref<LoadingPanel> loading = LoadingPanel::Instance();
            overLoading.push_back(loading && loading->IsOpen());
        }
    });
    Enter("FrontierGulch3H");
    EXPECT_THAT(overLoading, testing::ElementsAre(false));
}

// The series length is taken when the player taps for a spin, 0 without one: the free spins start by themselves, so a
// series shows at the tap after it.
TEST_F(FrontierGulch3HRound, TheFreeTimeTextTakesTheSeriesLengthAtThePlayersTap) {
    EXPECT_EQ(FreeTime(), "");
    Deal("free-games");
    Stake();
    PlayOut();
    const int series = Round().FreeGameRoundTotal;
    ASSERT_GT(series, 0);
    EXPECT_EQ(FreeTime(), "0") << "no series when the player tapped";

    Deal("lose");
    Stake();
    EXPECT_EQ(FreeTime(), std::to_string(series));
    PlayOut();
}

// The guns cross the reels as the spins-won panel gives way, a second and a half after it opens, and go again.
TEST_F(FrontierGulch3HRound, TheGunsCutInAsTheSpinsWonPanelGivesWay) {
    DuelLineGame& slot = *Scenes::Find<DuelLineGame>();
    Node& guns = slot.guns->GetNode();
    Deal("free-games");
    Stake();
    PlayUntil("the spins-won panel", [&slot] { return slot.banner->IsOpen(); }, 60);
    EXPECT_FALSE(guns.ActiveSelf());
    const double opened = Time::Now();
    Wait(0.1);
    EXPECT_TRUE(slot.freeGame.bonusTime) << "the free-game look comes in with the panel";
    EXPECT_EQ(Sight::Find("FreeSpinsLeft"), nullptr) << "the spins left are written with the guns";
    WaitUntil("the guns", [&guns] { return guns.ActiveSelf(); }, 5);
    EXPECT_NEAR(Time::Now() - opened, 1.5, 0.1);
    EXPECT_FALSE(slot.banner->IsOpen());
    EXPECT_NE(Sight::Find("FreeSpinsLeft"), nullptr);
    WaitUntil("the guns to go", [&guns] { return !guns.ActiveSelf(); }, 3);
    PlayOut();
}

// The normal song comes back once, as the settlement opens, and plays on when the settlement closes.
TEST_F(FrontierGulch3HRound, TheNormalSongReturnsOnceWithTheSettlement) {
    using frontier_gulch3h::FrontierGulch3H_Song;
    const auto settling = [] { return Scenes::Find<DuelLineGame>()->banner->IsOpen() && !Round().FreeGameAction; };
    SoundPlays plays;
    Deal("free-games");
    Stake();
    PlayUntil("the settlement", settling, 300);
    EXPECT_EQ(plays.Of(FrontierGulch3H_Song::FG3H_NormalGameBGM), 1);
    plays.Clear();
    WaitUntil("the settlement's close", [&] { return !settling(); }, 10);
    Wait(0.5);
    EXPECT_EQ(plays.Of(FrontierGulch3H_Song::FG3H_NormalGameBGM), 0) << "the song started over";
    PlayOut();
}

// The settlement's amounts follow a switch between money and scores while the panel shows, at the sizes they opened
// with.
TEST_F(FrontierGulch3HRound, TheSettlementFollowsASwitchOfMoneyAndScores) {
    DuelLineGame& slot = *Scenes::Find<DuelLineGame>();
    Deal("free-games");
    Stake();
    PlayUntil("the settlement", [&] { return slot.banner->IsOpen() && !Round().FreeGameAction; }, 300);
    Wait(0.5);
    const double total = Round().FreeGameTotalWin, feature = Round().FeatureWin;
    const std::string before = slot.banner->Headline()->GetText();
    const float width = Scenes::FindNode("BannerValue")->scale.x;
    Tap("CreditText");
    Wait(0.1);
    ASSERT_TRUE(slot.banner->IsOpen());
    EXPECT_NE(slot.banner->Headline()->GetText(), before) << "a switch that changes nothing proves nothing";
    EXPECT_EQ(slot.banner->Headline()->GetText(), ScoreText(total));
    std::vector<std::string> values;
    for (Node* child : slot.banner->Headline()->GetNode().Parent()->Children()) {
        if (child->name == "BannerValue") values.push_back(child->Get<Text>().GetText());
    }
    EXPECT_THAT(values, testing::ElementsAre(ScoreText(total - feature), ScoreText(feature)));
    EXPECT_FLOAT_EQ(Scenes::FindNode("BannerValue")->scale.x, width);
    Tap("CreditText");
    PlayOut();
}

// The free game's total beside the reels follows a switch between money and scores at once, through the settlement
// and while it stays on view after it.
TEST_F(FrontierGulch3HRound, TheFreeGamesTotalFollowsASwitchOfMoneyAndScores) {
    DuelLineGame& slot = *Scenes::Find<DuelLineGame>();
    Deal("free-games");
    Stake();
    PlayUntil("the settlement", [&] { return slot.banner->IsOpen() && !Round().FreeGameAction; }, 300);
    Wait(0.5);
    const double total = Round().FreeGameTotalWin;
    const std::string before = TextOf("FreeGameWin");
    ASSERT_EQ(before, ScoreText(total));
    Tap("CreditText");
    Wait(0.1);
    EXPECT_NE(TextOf("FreeGameWin"), before) << "a switch that changes nothing proves nothing";
    EXPECT_EQ(TextOf("FreeGameWin"), ScoreText(total));

    PlayOut();
    ASSERT_NE(Sight::Find("FreeGameBox"), nullptr) << "the total stays on view until the next spin";
    Tap("CreditText");
    Wait(0.1);
    EXPECT_EQ(TextOf("FreeGameWin"), before);
}

// A free spin's win is counted into the free game's total over half a second, from the total shown before it.
TEST_F(FrontierGulch3HRound, TheFreeGameTotalCountsUpToTheSeriesWin) {
    DuelLineGame& slot = *Scenes::Find<DuelLineGame>();
    const auto shownTotal = [this] { return TextOf("FreeGameWin"); };
    Deal("free-duels");
    Stake();
    PlayUntil("a free spin's count-up", [&] {
        return IsFreeSpin() && slot.winShow->bingoAnimPlay && shownTotal() != ScoreText(Round().FreeGameTotalWin);
    });
    const std::string counting = shownTotal();
    Wait(0.2);
    EXPECT_NE(shownTotal(), counting) << "the total stood still";
    Wait(0.4);
    EXPECT_EQ(shownTotal(), ScoreText(Round().FreeGameTotalWin));
    PlayOut();
}

// The trigger's presentation brings up the free game's total, counting up from 0 to the series' win so far; the spins
// left come only after the free game's look, with the guns.
TEST_F(FrontierGulch3HRound, TheTriggersPresentationBringsUpTheTotalAheadOfTheSpins) {
    DuelLineGame& slot = *Scenes::Find<DuelLineGame>();
    const auto shown = [](const char* name) {
        const Node* node = Sight::Find(name);
        return node && node->ActiveInHierarchy();
    };
    Deal("free-games");
    Stake();
    PlayUntil("the trigger's presentation", [&] { return IsTriggerSpin() && slot.winShow->bingoAnimPlay; });
    Wait(0.1);
    ASSERT_GT(Round().FreeGameTotalWin, 0);
    EXPECT_TRUE(shown("FreeGameBox"));
    EXPECT_TRUE(shown("FreeGameWin"));
    EXPECT_FALSE(shown("FreeSpinsLeft"));
    EXPECT_NE(TextOf("FreeGameWin"), ScoreText(Round().FreeGameTotalWin)) << "still counting";
    Wait(0.5);
    EXPECT_EQ(TextOf("FreeGameWin"), ScoreText(Round().FreeGameTotalWin));
    EXPECT_FALSE(shown("FreeSpinsLeft"));
    PlayUntil("the free game's look", [&] { return slot.freeGame.bonusTime; });
    EXPECT_FALSE(shown("FreeSpinsLeft"));
    PlayUntil("the guns", [&] { return slot.guns->GetNode().ActiveSelf(); }, 2);
    EXPECT_TRUE(shown("FreeSpinsLeft"));
    PlayOut();
}

// A held reel shows its frame half a second after the reel before it has stopped, and sounds its charge 0.3 s later.
TEST_F(FrontierGulch3HRound, AHeldReelChargesAMomentAfterItsFrame) {
    using enum frontier_gulch3h::FrontierGulch3H_Sound;
    struct Heard : Object {
        std::vector<std::pair<std::string, double>> sounds;
    } heard;
    SysAudio::onPlay.Subscribe(heard,
                               [&](const AudioInfo& info) { heard.sounds.emplace_back(info.clip.name, Time::Now()); });
    Deal("anticipation");
    Play();
    const auto at = [&](const AudioTag& sound, int nth) {
        for (const auto& [name, time] : heard.sounds) {
            if (name == sound.name && nth-- == 0) return time;
        }
        ADD_FAILURE() << sound.name << " not heard";
        return 0.0;
    };
    EXPECT_NEAR(at(FG3H_Charge, 0) - at(FG3H_RollStop, 1), 0.8, 0.05);
}

// Two scatters that pay, with no line, still sound the round's symbol.
TEST_F(FrontierGulch3HRound, TwoPayingScattersSoundTheSymbol) {
    DuelLineGame& slot = *Scenes::Find<DuelLineGame>();
    SoundPlays plays;
    Deal("two-scatters");
    Play();
    ASSERT_TRUE(slot.outcome.wins.empty());
    ASSERT_GT(slot.outcome.scatters.amount, 0);
    EXPECT_EQ(plays.Of(frontier_gulch3h::FrontierGulch3H_Sound::FG3H_symbol_normal), 1);
}

// Once the free game's look has gone, its total stays on view in its box, without the spins, and as the win until the
// next spin.
TEST_F(FrontierGulch3HRound, TheFreeGamesTotalStaysAsTheWinUntilTheNextSpin) {
    DuelLineGame& slot = *Scenes::Find<DuelLineGame>();
    const auto shown = [](const char* name) {
        const Node* node = Sight::Find(name);
        return node && node->ActiveInHierarchy();
    };
    Deal("free-games");
    Play();
    const double total = Round().FreeGameTotalWin;
    ASSERT_GT(total, GetWinCredit_OnlySlot()) << "the last free spin's own win would show anyway";
    EXPECT_EQ(TextOf("WinText"), ScoreText(total));
    EXPECT_FALSE(slot.freeGame.bonusTime);
    EXPECT_TRUE(shown("FreeGameBox"));
    EXPECT_FALSE(shown("FreeSpinsLeft"));
    EXPECT_EQ(TextOf("FreeGameWin"), ScoreText(total));
    ExpectCreditSettled();

    Deal("lose");
    Stake();
    WaitUntil("the next spin", [&] { return !slot.reels->AtRest(); });
    EXPECT_EQ(TextOf("WinText"), ScoreText(0));
    EXPECT_FALSE(shown("FreeGameBox"));
    PlayOut();
}

// A big win whose reels were stopped early ends its round at once: the celebration runs on over the idle, with its
// song, until its time is up or the next spin closes it and brings the normal song back.
TEST_F(FrontierGulch3HRound, ACelebrationAfterAnEarlyStopOutlastsItsRound) {
    using frontier_gulch3h::FrontierGulch3H_Song;
    DuelLineGame& slot = *Scenes::Find<DuelLineGame>();
    Deal("big-win");
    Stake();
    WaitUntil("the spin", [&] { return !slot.reels->AtRest(); });
    Tap("SpinButton");
    WaitUntil("the celebration", [&] { return slot.winShow->AwardEnd; }, 10);
    WaitUntil("the round's end", [&] { return slot._S->Is<Slot_State_Reset>(); }, 0.5);
    EXPECT_TRUE(slot.winShow->AwardEnd);
    EXPECT_TRUE(slot.mBigWinArtController->IsOpen);
    Wait(1.5);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(FrontierGulch3H_Song::FG3H_Megawin01));
    ExpectCreditSettled();

    Deal("lose");
    Stake();
    WaitUntil("the next spin", [&] { return !slot.reels->AtRest(); });
    EXPECT_FALSE(slot.mBigWinArtController->IsOpen);
    Wait(1.2);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(FrontierGulch3H_Song::FG3H_NormalGameBGM));
    EXPECT_FALSE(slot._S->Is<Slot_State_Reset>());
    PlayOut();
}

// A tap in the second that a duel leaves before the score ends the round at once.
TEST_F(FrontierGulch3HRound, ATapAfterADuelEndsTheRoundAtOnce) {
    DuelLineGame& slot = *Scenes::Find<DuelLineGame>();
    Deal("duel");
    Stake();
    WaitUntil("the presentation", [&] { return slot.winShow->bingoAnimPlay; }, 60);
    Wait(0.1);
    Tap("SpinButton");
    WaitUntil("the round's end", [&] { return slot._S->Is<Slot_State_Reset>(); }, 0.4);
    ExpectCreditSettled();
}

// In a series the big-win song gives way to the base game's song when the song is checked; any other song plays on.
TEST_F(FrontierGulch3HRound, InASeriesTheBigWinSongGivesWayToTheNormalSong) {
    using enum frontier_gulch3h::FrontierGulch3H_Song;
    DuelLineGame& slot = *Scenes::Find<DuelLineGame>();
    Round().FreeGameAction = true;
    GameAudio().PlaySong(FG3H_Megawin01);
    Wait(1.2);
    EXPECT_FALSE(slot.CheckBGM());
    Wait(1.2);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(FG3H_NormalGameBGM));
    GameAudio().PlaySong(FG3H_FreeGameBGM);
    Wait(1.2);
    EXPECT_FALSE(slot.CheckBGM());
    Wait(1.2);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(FG3H_FreeGameBGM));
    Round().FreeGameAction = false;
}

// A big win after a duel celebrates for its rank's time and the second that the duel's presentation holds.
TEST_F(FrontierGulch3HRound, ABigWinAfterADuelCelebratesASecondLonger) {
    DuelLineGame& slot = *Scenes::Find<DuelLineGame>();
    Deal("duel-five");
    Stake();
    PlayUntil("the celebration", [&] { return slot.winShow->AwardEnd; });
    const int rank = GetAwardShowType(slot.ServerWin());
    ASSERT_GE(rank, kFirstCelebratedType);
    const double start = Time::Now();
    PlayUntil("the celebration's end", [&] { return !slot.winShow->AwardEnd; });
    EXPECT_NEAR(Time::Now() - start, GetAwardShowTime(rank) + 1, 0.2);
    PlayOut();
}

// The presentation ends a second after it starts by clearing the celebration's flag, so a big win that started within
// that second is closed by the award step's half second, and the normal song comes back with the close. After a duel
// the celebration starts once the presentation has ended, and runs its time.
TEST_F(FrontierGulch3HRound, ABigWinWithoutADuelClosesWithThePresentationsSecond) {
    using frontier_gulch3h::FrontierGulch3H_Song;
    DuelLineGame& slot = *Scenes::Find<DuelLineGame>();
    Deal("big-win");
    Stake();
    PlayUntil("the presentation", [&] { return slot.winShow->bingoAnimPlay; });
    const double start = Time::Now();
    PlayUntil("the celebration", [&] { return slot.mBigWinArtController->IsOpen; }, 1);
    ASSERT_FALSE(slot.DuelGameThisRound);
    PlayUntil("the celebration's close", [&] { return !slot.mBigWinArtController->IsOpen; }, 3);
    EXPECT_NEAR(Time::Now() - start, 1, 0.1);
    WaitUntil("the round's end", [&] { return slot._S->Is<Slot_State_Reset>(); }, 0.2);
    Wait(1.2);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(FrontierGulch3H_Song::FG3H_NormalGameBGM));
    ExpectCreditSettled();
}

// After the settlement the award step waits out four seconds whatever the celebration's own time: a small series win
// has no celebration and still holds the round.
TEST_F(FrontierGulch3HRound, TheSeriesEndHoldsFourSecondsAfterItsSettlement) {
    DuelLineGame& slot = *Scenes::Find<DuelLineGame>();
    Deal("free-games");
    Stake();
    PlayUntil("the settlement", [&] { return slot.banner->IsOpen() && !Round().FreeGameAction; }, 300);
    const double start = Time::Now();
    ASSERT_LT(GetAwardShowType(Round().FreeGameTotalWin - Round().FeatureWin), kFirstCelebratedType);
    PlayUntil("the round's end", [&] { return slot._S->Is<Slot_State_Reset>(); }, 15);
    // The settlement's 4 s, then the award step's 4 s.
    EXPECT_NEAR(Time::Now() - start, 8, 0.15);
    PlayOut();
}

}  // namespace
}  // namespace gh::duel_line
