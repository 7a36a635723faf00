// Nova97's celebration takes a tap once the score state's clock has passed a second, however long the count-up ran
// before it: the tap that ends an early count-up leaves the celebration sounding, and one after that second ends it.
#include <set>

#include "core/audio/SysAudioHelper.h"
#include "engine/Scenes.h"
#include "engine/draw/Screen.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "games/slots/Nova97/Manager.h"
#include "games/slots/Nova97/Sounds.h"
#include "slot/RoundChecks.h"
#include "slot/jackpot/State_JPAward.h"
#include "slot/panel/BetController.h"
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

class Nova97SpecialTitle : public SlotRoundTest<Nova97_QvGM> {};

// All bars, all fruit and all sevens write the round's jackpot amount on their title; nine alike write the win under
// the symbol's picture. Either is written in the form of the game's amounts.
TEST_F(Nova97SpecialTitle, TheTitleWritesTheJackpotOrTheWin) {
    SignIn();
    Enter("Nova97");
    for (const auto& [scenario, jackpot] : {std::pair("all-bars", true), std::pair("all-fruit", true),
                                            std::pair("all-sevens", true), std::pair("nine-alike", false)}) {
        Deal(scenario);
        Stake();
        WaitUntil("the title", [] { return Slot().banner->IsOpen(); });
        const Text* headline = Slot().banner->Headline();
        ASSERT_NE(headline, nullptr) << scenario;
        const double amount = jackpot ? Round().Bonus : MainUser().WinCredit();
        if (jackpot) EXPECT_GT(amount, 0) << scenario;
        EXPECT_EQ(headline->GetText(), ScoreText(amount)) << scenario;
        PlayOut();
        ExpectCreditSettled();
    }
}

// A won jackpot's display shows the round's amount through the spin; all fruit's passes through single precision,
// which a large amount shows.
TEST_F(Nova97SpecialTitle, AWonJackpotsDisplayShowsTheRoundsAmount) {
    constexpr double kAmount = 1234567.89;
    SignIn();
    Enter("Nova97");
    for (const auto& [scenario, jackpot] : {std::pair("all-fruit", kAllFruit), std::pair("all-bars", kAllBars)}) {
        Deal(scenario);
        Stake();
        WaitUntil("the title", [] { return Slot().banner->IsOpen(); });
        Round().Bonus = kAmount;
        Wait(0.4);
        const double shown = jackpot == kAllFruit ? static_cast<float>(kAmount) : kAmount;
        EXPECT_EQ(Slot().jackpotTexts[jackpot]->GetText(), ScoreText(shown)) << scenario;
        PlayOut();
    }
    EXPECT_NE(ScoreText(static_cast<float>(kAmount)), ScoreText(kAmount));
}

// Once the game end has gone out the spin is over: through a hall jackpot's show that follows, the jackpots show
// figures drawn anew at each refresh, not the factors the spin kept.
TEST_F(Nova97SpecialTitle, TheJackpotsMoveAgainThroughAHallJackpotsShow) {
    SignIn();
    Enter("Nova97");
    Deal("jackpot");
    Stake();
    WaitForState<State_JPAward>();
    std::set<std::string> shown;
    for (int refresh = 0; refresh < 6 && Slot()._S->Is<State_JPAward>(); ++refresh) {
        shown.insert(Slot().jackpotTexts[kAllSevens]->GetText());
        Wait(0.35);
    }
    EXPECT_GT(shown.size(), 1u) << "the figures stood still";
    PlayOut();
}

class Nova97FreeGame : public SlotRoundTest<Nova97_QvGM> {
protected:
    void SetUp() override {
        SignIn();
        Enter("Nova97");
    }
    static bool SongPlaying() { return GameAudio().IsSpecialSongPlaying(Slot().cues.freeSong); }
    static bool WearsFreeFace(const BetController& panel) {
        const Sprite& worn = panel.GetNode().Get<Image>().sprite;
        const Sprite face = FindSprite("Bet_FreeGame");
        return worn.texture == face.texture && worn.uvMin == face.uvMin && worn.uvMax == face.uvMax;
    }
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

// No box comes up: the multiplier shows alone, and the running win only at the settlement. As the settlement turns
// back after its first 3 s, the multiplier and the free game's backdrop fade.
TEST_F(Nova97FreeGame, TheMultiplierAndBackdropFadeAsTheSettlementTurnsBack) {
    Deal("free-games-quiet");
    Stake();
    PlayUntil("the settlement", [] { return GameAudio().IsSoundPlaying(Slot().cues.settlement); });
    const Node& multiplier = Slot().Text_Multi->GetNode();
    EXPECT_FALSE(Slot().freeGamePanel->GetNode().Child("FreeGameBox").ActiveSelf());
    EXPECT_TRUE(multiplier.ActiveInHierarchy());
    EXPECT_EQ(Sight::TextOf(multiplier), fmt::format("*{}", Round().FreeGameMultiplier));
    EXPECT_EQ(Slot().freeGamePanel->scenery->alpha, 1);
    Wait(3.5);
    EXPECT_TRUE(multiplier.Get<Animator>().IsIn("text_Multi_fadeout"));
    EXPECT_LT(Slot().freeGamePanel->scenery->alpha, 1);
    PlayOut();
    EXPECT_FALSE(multiplier.ActiveInHierarchy());
    ExpectCreditSettled();
}

// The free rounds run as auto play of as many spins: the spin button wears the free game's face, shows their number in
// gold and takes no tap. After the settlement, endless auto play that was on before goes on; counted auto play, or
// none, has ended; the button has its own face and count again.
TEST_F(Nova97FreeGame, ItsRoundsRunAsAutoPlayOnTheSpinButton) {
    const struct {
        const char* before;
        int autoTime;  // 0 none, -1 endless
        int typeAfter;
    } cases[] = {{"none", 0, 0}, {"counted", 5, 0}, {"endless", -1, kAutoEndless}};
    for (const auto& [before, autoTime, typeAfter] : cases) {
        SCOPED_TRACE(before);
        Deal("free-games-quiet");
        Stake();
        if (autoTime > 0) {
            UserInterfaceInfo().AutoStart_Times(autoTime);
        } else if (autoTime < 0) {
            UserInterfaceInfo().AutoStart_LOOP();
        }
        PlayUntil("a free round", [] { return IsFreeSpin() && Slot()._S->Is<Slot_State_RollRun>(); });
        const BetController& panel = *Slot().mBetController;
        const Button& spin = panel.GetNode().Get<Button>();
        EXPECT_EQ(panel.NowMode, BetButtonMode::AutoStop);
        EXPECT_TRUE(panel.mAutoPlayTime->GetNode().ActiveInHierarchy());
        EXPECT_EQ(panel.mAutoPlayTime->GetText(), std::to_string(Round().FreeGameRoundTotal - Round().FreeGameRound));
        EXPECT_FALSE(spin.interactable);
        EXPECT_EQ(UserInterfaceInfo().CheckAutoType(), kAutoCounted);
        EXPECT_TRUE(WearsFreeFace(panel));
        EXPECT_EQ(panel.mAutoPlayTime->style.color, look::kGoldValue.color);
        PlayUntil("the free game's end", [] { return !Slot().freeGame.bonusTime; });
        EXPECT_EQ(UserInterfaceInfo().CheckAutoType(), typeAfter);
        EXPECT_TRUE(spin.interactable);
        EXPECT_FALSE(WearsFreeFace(panel));
        EXPECT_NE(panel.mAutoPlayTime->style.color, look::kGoldValue.color);
        EXPECT_EQ(panel.NowMode, typeAfter == kAutoEndless ? BetButtonMode::AutoStop : BetButtonMode::Nomal);
        UserInterfaceInfo().AutoReset();
        PlayOut();
        ExpectCreditSettled();
    }
}

// Each free round takes one from the count as it starts, so that the button shows the rounds still to come; the last
// one ends the count, and the button keeps the free game's face without a figure.
TEST_F(Nova97FreeGame, TheSpinButtonCountsTheFreeRoundsDown) {
    Deal("free-games-quiet");
    Stake();
    const BetController* panel = nullptr;
    std::vector<std::string> counts;
    int seen = 0;
    PlayUntil("the settlement", [&] {
        panel = Slot().mBetController.Get();
        if (IsFreeSpin() && Slot()._S->Is<Slot_State_RollRun>() && Round().FreeGameRound > seen) {
            seen = Round().FreeGameRound;
            const bool shown = panel->mAutoPlayTime->GetNode().ActiveInHierarchy();
            counts.push_back(shown ? panel->mAutoPlayTime->GetText() : "-");
        }
        return GameAudio().IsSoundPlaying(Slot().cues.settlement);
    });
    std::vector<std::string> expected;
    for (int left = Round().FreeGameRoundTotal - 1; left > 0; --left) {
        expected.push_back(std::to_string(left));
    }
    expected.push_back("-");
    EXPECT_EQ(counts, expected);
    EXPECT_TRUE(WearsFreeFace(*panel));
    PlayOut();
    ExpectCreditSettled();
}

// The settlement sums the server's wins of the free rounds, even where the cells were reckoned here to pay otherwise.
TEST_F(Nova97FreeGame, TheSettlementSumsTheServersWins) {
    Deal("free-games");
    Stake();
    int skewed = 0;
    double servers = 0;
    PlayUntil("the settlement", [&] {
        if (IsFreeSpin() && Slot()._S->Is<Slot_State_RollRun>() && Round().FreeGameRound > skewed) {
            skewed = Round().FreeGameRound;
            servers += Slot().SeverTotalWin;
            Slot().outcome.extra += 1;  // a reckoning one credit off the server's
        }
        return GameAudio().IsSoundPlaying(Slot().cues.settlement);
    });
    ASSERT_GT(skewed, 1);
    ASSERT_GT(servers, 0);
    EXPECT_NEAR(Slot().freeGame.GameWin(), servers, 1e-9);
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

// A big win's show stops the free game's song at once, with no fade-out.
TEST_F(Nova97FreeGame, TheCelebrationCutsTheFreeGamesSong) {
    Deal("free-games");
    Stake();
    PlayUntil("the free game's song", [] { return GameAudio().IsSpecialSongPlaying(Nova97_Song::NV_FreeGame_BGM); });
    PlayUntil("a celebration", [] { return GameAudio().IsSoundPlaying(Slot().cues.celebration); });
    for (const auto& song : GameAudio().Player().SoundingNow(AudioInfo::AudioType::music)) {
        EXPECT_NE(song.name, AudioTag(Nova97_Song::NV_FreeGame_BGM).name) << "fading: " << song.fadingOut;
    }
    PlayOut();
    ExpectCreditSettled();
}

// A free game taken up at its seat shows the rounds left on the spin button and its multiplier; the win so far leaves
// out the feature win, which the settlement shows as 0.
TEST_F(Nova97FreeGame, ATakenUpFreeGameShowsItsRoundsLeftAndLeavesOutTheFeatureWin) {
    Deal("free-games");
    Stake();
    PlayUntil("two free rounds", [] { return Round().FreeGameRound >= 2 && Slot()._S->Is<Slot_State_Reset>(); });
    const int played = Round().FreeGameRound;
    KillClient();
    SignIn();
    TakeSeat("Nova97");
    const FreeGameTracker& game = Slot().freeGame;
    ASSERT_TRUE(game.bonusTime);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(Nova97_Song::NV_FreeGame_BGM));
    EXPECT_EQ(game.FeatureWin, 0);
    EXPECT_EQ(game.bonusWin, Round().FreeGameTotalWin - Round().FeatureWin);
    const BetController& panel = *Slot().mBetController;
    EXPECT_EQ(panel.NowMode, BetButtonMode::AutoStop);
    // The next free round may have started already, and taken its own from the count.
    EXPECT_GE(Round().FreeGameRound, played);
    EXPECT_EQ(panel.mAutoPlayTime->GetText(), std::to_string(Round().FreeGameRoundTotal - Round().FreeGameRound));
    EXPECT_EQ(Sight::TextOf(Slot().Text_Multi->GetNode()), fmt::format("*{}", Round().FreeGameMultiplier));
    PlayOut();
    ExpectCreditSettled();
}

// Lying and upright, the nine cells keep their three columns of three in the window, the whole frame stands on the
// screen, and so do the title, the three jackpots and the pay boards, none of them over the frame.
TEST_F(Nova97Round, LyingAndUprightTheBoardTheJackpotsAndThePaysAreAllInView) {
    const ReelSet& reels = *Slot().reels;
    std::vector<Vec2> cells;
    for (int cell = 0; cell < reels.ReelCount(); ++cell) {
        cells.push_back(reels.ReelAt(cell).GetNode().position.XY());
    }
    const auto turn = [this](bool upright) {
        UserInterfaceInfo().GameOientation = upright ? Orientation::Vertical : Orientation::Horizontal;
        Screen::SetPortrait(upright);
        Frame();
        Frame();
    };
    const auto inView = [](const Rect& rect) {
        const Vec2 half = Screen::Size() / 2 + Vec2(0.01f, 0.01f);
        return rect.min.x >= -half.x && rect.min.y >= -half.y && rect.max.x <= half.x && rect.max.y <= half.y;
    };
    const auto apart = [](const Rect& a, const Rect& b) {
        return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
    };
    for (const bool upright : {true, false}) {
        SCOPED_TRACE(upright ? "upright" : "lying");
        turn(upright);
        const Rect frame = reels.GetNode().Parent()->Child("Frame").WorldRect();
        EXPECT_TRUE(inView(frame));
        for (int cell = 0; cell < reels.ReelCount(); ++cell) {
            EXPECT_EQ(reels.ReelAt(cell).GetNode().position.XY(), cells[cell]) << cell;
        }
        std::vector<const Node*> beside{&Slot().reels->GetNode().Parent()->Parent()->Parent()->Child("Title")};
        for (const Ref<Text>& jackpot : Slot().jackpotTexts) {
            beside.push_back(jackpot->GetNode().Parent());
        }
        for (const Ref<classic::AwardBoard>& board : Slot().boards) {
            beside.push_back(&board->GetNode());
        }
        for (const Node* node : beside) {
            EXPECT_TRUE(inView(node->WorldRect())) << node->name;
            EXPECT_TRUE(apart(node->WorldRect(), frame)) << node->name;
        }
    }
}

}  // namespace
}  // namespace gh::nova97
