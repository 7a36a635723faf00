#include <set>
#include <sstream>

#include "core/SysManager.h"
#include "core/audio/SysAudio.h"
#include "core/store/PLGameData.h"
#include "devtools/drive/Hearing.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "engine/motion/Animator.h"
#include "games/slots/ThornChampionZ/Figures.h"
#include "games/slots/ThornChampionZ/Manager.h"
#include "games/slots/ThornChampionZ/Sounds.h"
#include "platform/Device.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"
#include "tests/support/ExpectedErrors.h"

namespace gh::thorn_champion {
namespace {

class ThornChampionZRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("ThornChampionZ");
    }
};

// The sounds asked for, with the moment of each.
class Heard : public Object {
public:
    Heard() {
        SysAudio::onPlay.Subscribe(*this,
                                   [this](const AudioInfo& info) { at_.emplace_back(info.clip.name, Time::Now()); });
    }
    // Every sound whose name begins so.
    std::vector<std::string> Named(std::string_view start) const {
        std::vector<std::string> names;
        for (const auto& [name, when] : at_) {
            if (name.starts_with(start)) names.push_back(name);
        }
        return names;
    }
    // When each sound of that name was asked for.
    std::vector<double> Times(std::string_view name) const {
        std::vector<double> times;
        for (const auto& [each, when] : at_) {
            if (each == name) times.push_back(when);
        }
        return times;
    }
    std::optional<double> First(std::string_view start) const {
        for (const auto& [name, when] : at_) {
            if (name.starts_with(start)) return when;
        }
        return std::nullopt;
    }

private:
    std::vector<std::pair<std::string, double>> at_;
};

// A bought series wears its mark from the confirm to the end board's close, through the pauses between its rounds.
TEST_F(ThornChampionZRound, ABoughtSeriesWearsItsMarkThroughout) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    Heard heard;
    int frames = 0;
    int unmarked = 0;
    WaitUntil(
        "the end board",
        [&] {
            ++frames;
            unmarked += game.boughtMark->ActiveSelf() ? 0 : 1;
            return heard.First("TCZ_board_free_exit_open").has_value();
        },
        kRoundTimeout);
    EXPECT_EQ(unmarked, 0) << "of " << frames << " frames";
    PlayOut();
    EXPECT_FALSE(game.boughtMark->ActiveSelf());
    ExpectCreditSettled();
}

// The pool writes the server's counts as they stand, none left included; a colour that runs out as its roses land
// shows nothing. A landing rose's colour plays at once and its count drops a third of a second later; two roses of a
// colour landing that far apart each take one off.
TEST_F(ThornChampionZRound, TheRosePoolWritesTheCountsAndEmptiesAColourThatRunsOut) {
    ThornChampionZ_RoseLeftCtrl& pool = *Scenes::Find<ThornChampionZ_QvGM>()->roseLeftCtrl;
    const auto texts = [&] {
        std::vector<std::string> shown;
        for (const Ref<Text>& text : pool.leftText) shown.push_back(text->GetText());
        return shown;
    };
    pool.ResetDefaultPrizePool({3, 0, 1, 2});
    EXPECT_THAT(texts(), testing::ElementsAre("X3", "X0", "X1", "X2"));
    pool.AmountMinus(TCZ_RoseType::OrangeRose);
    pool.AmountMinus(TCZ_RoseType::GoldenRose);
    EXPECT_TRUE(pool.icon[2]->IsIn("show_sj_3"));
    EXPECT_FALSE(pool.icon[0]->IsIn("show_sj_3"));
    Wait(0.3);
    EXPECT_THAT(texts(), testing::ElementsAre("X3", "X0", "X1", "X2"));
    Wait(0.05);
    EXPECT_THAT(texts(), testing::ElementsAre("X3", "X0", "", "X1"));
    pool.AmountMinus(TCZ_RoseType::BlueRose);
    Wait(0.33);
    pool.AmountMinus(TCZ_RoseType::BlueRose);
    Wait(0.35);
    EXPECT_EQ(texts().front(), "X1");
    Wait(1);
    EXPECT_TRUE(pool.icon[0]->IsIn("idle_sj"));
}

// The game greets the player with one of its voices, and the phone pulses once, each time it opens.
TEST_F(ThornChampionZRound, OpeningTheGameGreetsAndPulsesOnce) {
    Leave();
    Heard heard;
    const int vibrations = VibrationRequests();
    Enter("ThornChampionZ");
    EXPECT_EQ(VibrationRequests(), vibrations + 1);
    EXPECT_THAT(heard.Named("TCZ_welcome"), testing::SizeIs(2));
    EXPECT_THAT(heard.Named("TCZ_welcome_vo"), testing::SizeIs(1));
    Wait(0.1);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(TCZ_bgm_base)) << "the base game's song plays from the opening";
}

// The songs change only as the free game begins and ends. Back at a seat whose free game waits for its first round, the
// scene opens on the base song and keeps it through the rounds taken up; one whose rounds have begun opens on the free
// game's song. A free game played through sounds its own song from its start board until it ends.
TEST_F(ThornChampionZRound, TheSongIsChosenAsTheSceneOpensAndChangesOnlyWithTheFreeGame) {
    const auto game = []() -> ThornChampionZ_QvGM& { return *Scenes::Find<ThornChampionZ_QvGM>(); };
    const auto playing = [](const AudioTag& song) { return GameAudio().IsSpecialSongPlaying(song); };
    Deal("free-games");
    Stake();
    PlayUntil("the start board", [&] { return game().freeGame.bonusTime; });
    ASSERT_EQ(Round().FreeGameRound, 0);
    KillClient();
    SignIn();
    TakeSeat("ThornChampionZ");
    Wait(0.1);
    EXPECT_TRUE(playing(TCZ_bgm_base)) << "a free game none of whose rounds has been played opens on the base song";
    EXPECT_FALSE(playing(TCZ_bgm_free));
    PlayUntil("a free round played", [] { return Round().FreeGameRound == 2; });
    EXPECT_TRUE(playing(TCZ_bgm_base)) << "the song stays through the rounds taken up";
    EXPECT_FALSE(playing(TCZ_bgm_free));

    KillClient();
    SignIn();
    TakeSeat("ThornChampionZ");
    Wait(0.1);
    EXPECT_TRUE(playing(TCZ_bgm_free)) << "a free game under way opens on its own song";
    EXPECT_FALSE(playing(TCZ_bgm_base));
    PlayUntil("the free game closed", [&] { return !game().freeGame.bonusTime && game().IsAtRest(); });
    Wait(1);
    EXPECT_TRUE(playing(TCZ_bgm_base));
    EXPECT_FALSE(playing(TCZ_bgm_free));

    Deal("free-games");
    Stake();
    PlayUntil("the free rounds", [] { return Round().FreeGameRound == 2; });
    EXPECT_TRUE(playing(TCZ_bgm_free)) << "the start board brings the free game's song in";
    EXPECT_FALSE(playing(TCZ_bgm_base));
    PlayOut();
    ExpectCreditSettled();
}

// A rose that wins a jackpot lights its level over the reels, Grand in its own way and the others alike, and the
// board counts the jackpot up from nothing to what it is worth at the round's bet. The board's background takes the
// level's colour, its sparks start in that colour and its stars in the level's own, each level apart; it is gone 3.5 s
// after it opened.
TEST_F(ThornChampionZRound, AJackpotLightsItsLevelAndCountsUp) {
    std::vector<Color> tints;
    struct Case {
        const char* scenario;
        const char* level;
        const char* clip;
        TCZ_Jackpot jackpot;
    };
    for (const Case each : {Case{"rose-jackpot-5", "GameJackpots/GrandJackpotBox", "Grand", TCZ_Jackpot::Grand},
                            Case{"rose-jackpot-3", "GameJackpots/MajorJackpotBox", "Mini", TCZ_Jackpot::Major}}) {
        SCOPED_TRACE(each.scenario);
        Deal(each.scenario);
        Stake();
        PlayUntil("the jackpot", [] { return Sight::Find("BannerHeadline") != nullptr; });
        const double opened = Time::Now();
        ASSERT_NE(Sight::Find("JackpotCanvas/JackpotTint"), nullptr);
        const ThornChampionZ_QvGM& game = *Scenes::Find<ThornChampionZ_QvGM>();
        const Color tint = game.jackpotTint->GetNode().color;
        EXPECT_EQ(game.jackpotSparks->style.color, tint);
        EXPECT_NE(game.jackpotStars->style.color, tint);
        tints.push_back(tint);
        Wait(0.5);
        EXPECT_GT(game.jackpotSparks->Count(), 0);
        EXPECT_GT(game.jackpotStars->Count(), 0);
        const Node* level = Sight::Find(each.level);
        ASSERT_NE(level, nullptr);
        EXPECT_TRUE(level->Get<Animator>().IsIn(each.clip));
        const std::string worth = CreditText(ThornChampionZ_QvGM::JackpotOf(each.jackpot, MainUser().TotalBet));
        EXPECT_NE(TextOf("BannerHeadline"), worth) << "the jackpot shows whole at once";
        Wait(1.5);
        EXPECT_EQ(TextOf("BannerHeadline"), worth);
        WaitUntil("the board gone", [] { return Sight::Find("JackpotCanvas") == nullptr; });
        EXPECT_NEAR(Time::Now() - opened, 3.5, 0.1);
        PlayOut();
        ExpectCreditSettled();
    }
    EXPECT_NE(tints.front(), tints.back());
}

// The board over the reels writes each level's multiple at the bet unit as a credit, in thousands from 10^8.
TEST_F(ThornChampionZRound, TheJackpotBoardWritesCreditsAtTheBetUnit) {
    Round().JackpotBoard = {10, 20, 50, 100, 1e9};
    Wait(0.1);
    constexpr std::array kNames{"Mini", "Minor", "Major", "Mega", "Grand"};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        const std::string shown = TextOf(fmt::format("GameJackpots/{0}JackpotBox/{0}Jackpot", kNames[i]));
        EXPECT_EQ(shown, ThornChampionZ_QvGM::JackpotText(Round().JackpotBoard[i] * Room().GetBetUnitValue()));
    }
    EXPECT_THAT(TextOf("GameJackpots/GrandJackpotBox/GrandJackpot"), testing::EndsWith("k"));
}

// Each held reel sounds the notice for the scatters before it: the first for two (or five and more), the second for
// three, the third for four. Here scatters lie on the first three reels at least.
TEST_F(ThornChampionZRound, AHeldReelsNoticeRisesWithTheScattersBeforeIt) {
    Deal("anticipation-three");
    Stake();
    WaitUntil("the reels", [] { return Scenes::Find<ThornChampionZ_QvGM>()->reels->ReelAt(0).IsSpinning(); });
    constexpr std::array kNotices{"", "", "TCZ_reel_notify1", "TCZ_reel_notify2", "TCZ_reel_notify3"};
    std::set<std::string> expected;
    const std::vector<int>& upToReel = Scenes::Find<ThornChampionZ_QvGM>()->outcome.scatters.upToReel;
    for (int reel = 1; reel < kGrid.Reels(); ++reel) {
        if (upToReel.at(reel - 1) >= 2)
            expected.insert(upToReel[reel - 1] <= 4 ? kNotices.at(upToReel[reel - 1]) : kNotices[2]);
    }
    ASSERT_TRUE(expected.contains("TCZ_reel_notify2"));
    std::set<std::string> heard;
    WaitUntil("the reels to rest", [&] {
        for (const ThornChampionZ_Sound notice : {TCZ_reel_notify1, TCZ_reel_notify2, TCZ_reel_notify3}) {
            if (GameAudio().IsSoundPlaying(notice)) heard.insert(AudioTag(notice).name);
        }
        return Scenes::Find<ThornChampionZ_QvGM>()->reels->AtRest();
    });
    EXPECT_EQ(heard, expected);
    PlayOut();
    ExpectCreditSettled();
}

// Scatters on the first two reels only. Each reel is told to stop a fifth of the speed level's stop time after the one
// before, in turbo too; the last three are held, 0.1 s and then 1.5 s under their notice. The scatters land with the
// sounds for one and two, and the last stop sounds one near miss.
TEST_F(ThornChampionZRound, TheReelsStopInTheSpeedLevelsRhythmAndTwoScattersSoundANearMiss) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    for (const int level : {0, 3}) {
        SCOPED_TRACE(level);
        UserInterfaceInfo().QuickSpeedLevel = level;
        UserInterfaceInfo().IsQuick = level > 0;
        Deal("anticipation");
        Heard heard;
        Stake();
        WaitUntil("the reels", [&] { return game.reels->ReelAt(0).IsSpinning(); });
        const double start = Time::Now();
        std::vector<double> told(kGrid.Reels(), -1);
        WaitUntil("every reel told to stop", [&] {
            for (int reel = 0; reel < kGrid.Reels(); ++reel) {
                if (told[reel] < 0 && game.reels->ReelAt(reel).IsToldToStop()) told[reel] = Time::Now() - start;
            }
            return std::ranges::none_of(told, [](double t) { return t < 0; });
        });
        const double gap = PLGameData::RollStopTimeUnite.at(level) / 5;
        const std::vector<double> expected{gap, 2 * gap, 2 * gap + 1.6, 2 * gap + 3.2, 2 * gap + 4.8};
        for (int reel = 0; reel < kGrid.Reels(); ++reel) EXPECT_NEAR(told[reel], expected[reel], 0.05) << reel;
        // Each reel sounds its stop as it is told to stop, not as it comes to rest.
        const std::vector<double> stops = heard.Times("TCZ_reel_stop");
        ASSERT_EQ(stops.size(), told.size());
        for (std::size_t reel = 0; reel < told.size(); ++reel)
            EXPECT_NEAR(stops[reel] - start, told[reel], 0.02) << reel;
        EXPECT_THAT(heard.Named("TCZ_nearmiss"), testing::SizeIs(1));
        EXPECT_GE(heard.First("TCZ_nearmiss").value_or(0) - start, expected.back() - 0.03);
        EXPECT_THAT(heard.Named("TCZ_scatter_appear"),
                    testing::ElementsAre("TCZ_scatter_appear1", "TCZ_scatter_appear2"));
        PlayOut();
        ExpectCreditSettled();
    }
}

// Both scatters on the second reel: it is held already, as the two come with it, and so is every reel after it; with
// no scatter before it, it sounds no notice.
TEST_F(ThornChampionZRound, TwoScattersOnOneReelHoldThatReelToo) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    Deal("two-scatters-on-one-reel");
    Heard heard;
    Stake();
    WaitUntil("the reels", [&] { return game.reels->ReelAt(0).IsSpinning(); });
    ASSERT_EQ(game.outcome.scatters.upToReel, (std::vector{0, 2, 2, 2, 2}));
    const double start = Time::Now();
    std::vector<double> told(kGrid.Reels(), -1);
    WaitUntil("every reel told to stop", [&] {
        for (int reel = 0; reel < kGrid.Reels(); ++reel) {
            if (told[reel] < 0 && game.reels->ReelAt(reel).IsToldToStop()) told[reel] = Time::Now() - start;
        }
        return std::ranges::none_of(told, [](double t) { return t < 0; });
    });
    const double gap = PLGameData::RollStopTimeUnite.at(SpeedLevel()) / 5;
    for (int reel = 0; reel < kGrid.Reels(); ++reel) EXPECT_NEAR(told[reel], gap + 1.6 * reel, 0.05) << reel;
    EXPECT_THAT(heard.Named("TCZ_reel_notify"),
                testing::ElementsAre("TCZ_reel_notify1", "TCZ_reel_notify1", "TCZ_reel_notify1"));
    PlayOut();
    EXPECT_THAT(heard.Named("TCZ_nearmiss"), testing::SizeIs(1));
    ExpectCreditSettled();
}

// Without the server, a round whose scatters win the free game (here: the store says rounds were added) sets the free
// game going itself.
TEST_F(ThornChampionZRound, OfflineScattersThatWinStartTheFreeGame) {
    auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    Sys().IsRealResult = false;
    game.TsetStaticVar = true;
    Round().FreeGameAction = false;
    Round().FreeGameRoundAdd = 1;
    Stake();
    WaitUntil("the reels", [&] { return game.reels->ReelAt(0).IsSpinning(); });
    EXPECT_TRUE(game.outcome.scatters.isWin);
    EXPECT_TRUE(Round().FreeGameAction);
    Round().FreeGameRoundAdd = 0;
    PlayOut();
    Sys().IsRealResult = true;
    game.TsetStaticVar = false;
}

// From 3 s into the start board the counter shows the rounds, beside the buy button that stays until the board has
// gone: neither covers the other.
TEST_F(ThornChampionZRound, TheCounterStandsClearOfTheBuyButtonUnderTheStartBoard) {
    Deal("free-games");
    Heard heard;
    Stake();
    WaitUntil("the night on the start board", [&] { return heard.First("TCZ_guodu").has_value(); }, kRoundTimeout);
    Wait(0.1);
    const Node& box = *Sight::Find("FreeGameBox");
    const Node& buy = *Sight::Find("BuyButton");
    ASSERT_TRUE(box.ActiveInHierarchy());
    ASSERT_TRUE(buy.ActiveInHierarchy());
    const Rect boxAt = box.WorldRect();
    const Rect buyAt = buy.WorldRect();
    EXPECT_TRUE(boxAt.min.y >= buyAt.max.y || buyAt.min.y >= boxAt.max.y || boxAt.min.x >= buyAt.max.x ||
                buyAt.min.x >= boxAt.max.x);
    PlayOut();
    ExpectCreditSettled();
}

// The free game's backdrop stands at once as the night falls on the start board, and goes at once with the counter,
// 1.33 s into the end board.
TEST_F(ThornChampionZRound, TheFreeGamesBackdropComesAndGoesAtOnce) {
    const Node& backdrop = *Scenes::Find<ThornChampionZ_QvGM>()->freeGamePanel->scenery;
    Deal("free-games");
    Heard heard;
    Stake();
    WaitUntil("the night on the start board", [&] { return heard.First("TCZ_guodu").has_value(); }, kRoundTimeout);
    EXPECT_TRUE(backdrop.ActiveSelf());
    EXPECT_FLOAT_EQ(backdrop.alpha, 1);
    PlayUntil("the end board", [&] { return heard.First("TCZ_board_free_exit_open").has_value(); });
    Wait(1.2);
    EXPECT_TRUE(backdrop.ActiveSelf());
    Wait(0.2);
    EXPECT_FALSE(backdrop.ActiveSelf());
    PlayOut();
    ExpectCreditSettled();
}

// A game opened without stored cells, or on stored cells that are all jacks, shows a picture of its own, from the jack
// to the scatter, each cell a figure, and keeps it as the board.
TEST_F(ThornChampionZRound, AGameOpenedWithoutABoardShowsARandomPicture) {
    std::set<int> shown;
    for (int entry = 0; entry < 4; ++entry) {
        Leave();
        Enter("ThornChampionZ");
        ASSERT_TRUE(Round().SlotInfo.empty());
        const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
        ASSERT_EQ(std::ssize(game.reels->mResult), kGrid.CellCount());
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            shown.insert(game.reels->mResult.at(cell));
            const Skeleton* figure = game.reels->Cell(cell).Figure();
            ASSERT_NE(figure, nullptr) << cell;
        }
    }
    EXPECT_EQ(*shown.begin(), J);
    EXPECT_EQ(*shown.rbegin(), Scatter);
    EXPECT_GT(shown.size(), 5U) << "not all jacks";
}

// A press while the reels run stops them all at once, and two scatters still sound their near miss, once.
TEST_F(ThornChampionZRound, AStopAllAtOnceSoundsTheNearMissOnce) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    Deal("anticipation");
    Heard heard;
    Stake();
    WaitUntil("the reels", [&] { return game.reels->ReelAt(0).IsSpinning(); });
    Tap("SpinButton");
    WaitUntil("the reels to rest", [&] { return game.reels->AtRest(); });
    EXPECT_THAT(heard.Named("TCZ_nearmiss"), testing::SizeIs(1));
    PlayOut();
    ExpectCreditSettled();
}

// A press after the last reel was told to stop, while it still runs to rest, sounds the near miss and the stop again.
TEST_F(ThornChampionZRound, APressAsTheLastReelComesToRestSoundsTheNearMissAgain) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    Deal("anticipation");
    Heard heard;
    Stake();
    WaitUntil("the last reel told to stop", [&] { return game.reels->ReelAt(kGrid.Reels() - 1).IsToldToStop(); });
    ASSERT_FALSE(game.reels->AtRest());
    ASSERT_THAT(heard.Named("TCZ_nearmiss"), testing::SizeIs(1));
    Tap("SpinButton");
    WaitUntil("the reels to rest", [&] { return game.reels->AtRest(); });
    EXPECT_THAT(heard.Named("TCZ_nearmiss"), testing::SizeIs(2));
    EXPECT_THAT(heard.Named("TCZ_reel_stop"), testing::SizeIs(kGrid.Reels() + 1));
    PlayOut();
    ExpectCreditSettled();
}

// The award show starts 0.1 s after the reels come to rest, and 0.25 s after reels that a tap stopped at once.
TEST_F(ThornChampionZRound, TheAwardShowWaitsLongerAfterATap) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    for (const auto& [tap, wait] : {std::pair{false, 0.1}, std::pair{true, 0.25}}) {
        SCOPED_TRACE(tap);
        Deal("ways");
        Stake();
        WaitUntil("the reels", [&] { return game.reels->ReelAt(0).IsSpinning(); });
        if (tap) Tap("SpinButton");
        WaitUntil("the reels to rest", [&] { return game.reels->AtRest(); });
        const double rest = Time::Now();
        const int cell = game.outcome.wins.at(0).cells.at(0);
        const auto shows = [&] {
            const Skeleton* figure = game.reels->Cell(cell).Figure();
            return figure && figure->AnimationName(0) == "show" && figure->timeScale > 0;
        };
        EXPECT_FALSE(shows());
        WaitUntil("the award show", shows);
        // The states move on fixed steps, so the show may come a step later.
        EXPECT_GE(Time::Now() - rest, wait);
        EXPECT_LE(Time::Now() - rest, wait + 0.06);
        PlayOut();
        ExpectCreditSettled();
    }
}

// A spin that wins the free game shows its win over the reels as its ways have lit, without waiting for the meter's
// rose to finish its step.
TEST_F(ThornChampionZRound, TheSpinThatWinsAFreeGameDoesNotWaitForTheMeter) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    Deal("meter-full-free-games");
    Stake();
    PlayUntil("the ways' wins", [&] {
        return !game.outcome.wins.empty() && std::ranges::any_of(game.outcome.wins.front().cells, [&](int cell) {
            const Skeleton* figure = game.reels->Cell(cell).Figure();
            return figure && figure->AnimationName(0) == "show" && figure->timeScale > 0;
        });
    });
    const double lit = Time::Now();
    ASSERT_FALSE(game.energyRoseController->AnimOver()) << "the meter's rose still plays its step";
    PlayUntil("the round's win", [&] { return game.winShow->ShowsAmount(); });
    EXPECT_LE(Time::Now() - lit, 0.06);
    PlayOut();
    ExpectCreditSettled();
}

// The round ends 0.1 s after its win's figure has held, and at once after a tap while the reels spun; a win too small
// to be celebrated holds it no longer.
TEST_F(ThornChampionZRound, ATappedRoundEndsAtOnce) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    const auto ends = [this] {
        return std::ranges::count(Server().Requests(OperationCode::RoomActorActionUpdate),
                                  ActorUpdataCode::UpdateGameState, &GameData::actorUpdataCode);
    };
    for (const auto& [tap, wait] : {std::pair{false, 0.1}, std::pair{true, 0.0}}) {
        SCOPED_TRACE(tap);
        Deal("ways");
        Heard heard;
        const std::ptrdiff_t before = ends();
        Stake();
        WaitUntil("the reels", [&] { return game.reels->ReelAt(0).IsSpinning(); });
        if (tap) Tap("SpinButton");
        WaitUntil("the win sound's ending", [&] { return !heard.Times("TCZ_win_base_end").empty(); });
        const double held = heard.Times("TCZ_win_base_end").front();
        WaitUntil("the game end", [&] { return ends() > before; });
        EXPECT_GE(Time::Now() - held, wait - 0.001);
        EXPECT_LE(Time::Now() - held, wait + 0.06);
        PlayOut();
        ExpectCreditSettled();
    }
}

// Every symbol rests in the first pose of its idle, the horse in that of its win with its hand.
TEST_F(ThornChampionZRound, TheHorseRestsInTheFirstPoseOfItsWin) {
    auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    Board board(kGrid.CellCount(), J);
    board.at(0) = Horse;
    game.reels->Show(board);
    for (const auto& [cell, track0, track1] : {std::tuple{0, "show", "show_hand"}, std::tuple{1, "idle", ""}}) {
        const Skeleton* figure = game.reels->Cell(cell).Figure();
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->AnimationName(0), track0);
        EXPECT_EQ(figure->AnimationName(1), track1);
        EXPECT_EQ(figure->timeScale, 0) << "held in its first pose";
    }
}

// A rose made ready for its prize plays its colour's clip once and holds, until it opens.
TEST_F(ThornChampionZRound, ARoseMadeReadyPlaysItsClipOnceAndHolds) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    Deal("rose-credit");
    Stake();
    const Skeleton* figure = nullptr;
    PlayUntil("the rose made ready", [&] {
        for (const TCZ_RoseInfo& rose : game.roseInfos) {
            const Skeleton* each = game.reels->Cell(rose.pos).Figure();
            if (each && each->AnimationName(0) == "queren_blue") figure = each;
        }
        return figure != nullptr;
    });
    EXPECT_FALSE(figure->Current(0)->Loops());
    Wait(0.8);
    EXPECT_EQ(figure->AnimationName(0), "queren_blue") << "nothing follows it";
    PlayOut();
    ExpectCreditSettled();
}

// A step lands on the charging rose as its stage's "res", grows by what the server added if that stays below the full
// rose, and rests in the stage it reached; the score waits while it grows.
TEST_F(ThornChampionZRound, TheChargingRosePlaysTheStepsTheServerAdded) {
    ThornChampionZ_EnergyRoseController& views = *Scenes::Find<ThornChampionZ_QvGM>()->energyRoseController;
    struct Case {
        int stage, energy;
        std::vector<std::string> clips;
        bool growing;  // half a second in
    };
    for (const Case& each :
         {Case{0, 1, {"res1", "up1_up2", "idle2"}, true}, Case{0, 2, {"res1", "up1_up2", "up2_up3", "idle3"}, true},
          Case{1, 0, {"res2", "idle2"}, false}, Case{2, 1, {"res3"}, false}, Case{0, -1, {"res1"}, false},
          Case{0, 4, {"res1"}, false}}) {
        SCOPED_TRACE(fmt::format("{} {}", each.stage, each.energy));
        views.WildHit(each.stage, each.energy);
        const double start = Time::Now();
        std::vector<std::string> played;
        std::optional<bool> growing;
        WaitUntil("the charging", [&] {
            const std::string name(views.roseCharging->AnimationName(0));
            if (played.empty() || played.back() != name) played.push_back(name);
            if (!growing && Time::Now() - start >= 0.5) growing = !views.AnimOver();
            return Time::Now() - start > 1.45;
        });
        EXPECT_EQ(played, each.clips);
        EXPECT_EQ(growing, each.growing);
        Wait(0.1);
        EXPECT_TRUE(views.AnimOver());
        EXPECT_FALSE(views.roseCharging->GetNode().ActiveSelf()) << "it goes 1.5 s after the step";
    }
}

// Two wilds off the first reel each send a mote to the meter; the step lands in a burst, and the step that fills it
// plays the full rose, which stands until the next spin. That spin blooms over the meter, with no notice over the
// reels, bursts a second in and again as it takes the meter back to its first stage.
TEST_F(ThornChampionZRound, AFullMeterStandsUntilTheNextSpinBloomsIt) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    const ThornChampionZ_EnergyRoseController& views = *game.energyRoseController;
    Deal("meter-full");
    Heard heard;
    Stake();
    PlayUntil("the step", [&] { return views.roseCharging->GetNode().ActiveSelf(); });
    EXPECT_THAT(heard.Named("TCZ_meter_fly"), testing::SizeIs(2));
    EXPECT_EQ(views.roseCharging->AnimationName(0), "res1");
    EXPECT_FALSE(views.hitParticle->IsStopped()) << "the step's burst";
    EXPECT_EQ(views.completeBase->AnimationName(0), "up1_up4");
    EXPECT_EQ(views.completeUp->AnimationName(0), "up1_up4_up");
    EXPECT_FALSE(views.AnimOver());
    PlayOut();
    EXPECT_EQ(views.completeBase->AnimationName(0), "idle4");
    EXPECT_TRUE(views.completeBase->GetNode().Parent()->ActiveSelf());

    Deal("lose");
    Stake();
    WaitUntil("the reels", [&] { return game.reels->ReelAt(0).IsSpinning(); });
    EXPECT_FALSE(views.completeBase->GetNode().Parent()->ActiveSelf());
    EXPECT_EQ(views.bloomFinal->AnimationName(0), "show4");
    EXPECT_EQ(views.bloomBase->AnimationName(0), "show4");
    EXPECT_FALSE(game.banner->IsOpen());
    const double blooms = Time::Now();
    WaitUntil("the bloom's burst", [&] { return !views.bloomParticles->IsStopped(); });
    EXPECT_NEAR(Time::Now() - blooms, 1, 0.05);
    EXPECT_EQ(views.bloomSkeleton->AnimationName(0), "animation2");
    EXPECT_TRUE(views.fourToOne->IsStopped());
    WaitUntil("the way back", [&] { return views.bloomFinal->AnimationName(0) == "up4to1_up"; });
    EXPECT_FALSE(views.fourToOne->IsStopped()) << "the burst as it turns back";
    EXPECT_EQ(views.bloomBase->AnimationName(0), "up4to1");
    PlayOut();
    EXPECT_FALSE(views.bloomBase->GetNode().Parent()->ActiveSelf());
    ExpectCreditSettled();
}

// The meter tells its stage by its rose alone: once a step has played, and again once a full rose has bloomed, the
// rose is all it shows between rounds.
TEST_F(ThornChampionZRound, BetweenRoundsTheMeterShowsItsRoseAlone) {
    const auto shown = [] {
        std::vector<std::string> names;
        for (const Image* image : Scenes::FindNode("EnergyMeter")->FindAllInChildren<Image>()) {
            names.push_back(image->GetNode().name);
        }
        return names;
    };
    for (const char* scenario : {"wild-ways", "meter-full", "lose"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayOut();
        Wait(1.6);
        if (std::string_view(scenario) == "meter-full") {
            EXPECT_THAT(shown(), testing::Contains("MeterRose"));
        } else {
            EXPECT_THAT(shown(), testing::ElementsAre("MeterRose"));
        }
        EXPECT_EQ(Scenes::FindNode("MeterLamps"), nullptr);
    }
}

// Turbo and auto play are off through the free rounds, which stop at the slowest level's pace, and come back once the
// free game has closed, auto play with the count it had as the free game was won.
TEST_F(ThornChampionZRound, FreeRoundsPlayWithoutTurboOrAutoUntilTheFreeGameCloses) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    Tap("TurboButton");
    ASSERT_TRUE(UserInterfaceInfo().IsQuick);
    const int level = UserInterfaceInfo().QuickSpeedLevel;
    Deal("free-games");
    Tap("AutoButton");
    Stake();
    ASSERT_TRUE(UserInterfaceInfo().CheckAuto());
    PlayUntil("the spin that wins", [&] {
        return Round().FreeGameAction && Round().FreeGameRound == 0 && game.reels->ReelAt(0).IsSpinning();
    });
    const int left = UserInterfaceInfo().AutoTime;
    PlayUntil("a free round", [&] {
        return Round().FreeGameAction && Round().FreeGameRound > 0 && game.reels->ReelAt(0).IsSpinning();
    });
    EXPECT_FALSE(UserInterfaceInfo().IsQuick);
    EXPECT_EQ(SpeedLevel(), 0);
    EXPECT_FALSE(UserInterfaceInfo().CheckAuto());
    PlayUntil("the free game closed", [&] { return !game.freeGame.bonusTime && UserInterfaceInfo().CheckAuto(); });
    EXPECT_TRUE(UserInterfaceInfo().IsQuick);
    EXPECT_EQ(UserInterfaceInfo().QuickSpeedLevel, level);
    EXPECT_EQ(UserInterfaceInfo().AutoTime, left);
    Tap("AutoButton");
    PlayOut();
    ExpectCreditSettled();
}

// The round that wins free games, or adds some, ends with the server once its board has played: the start board's
// 10 s, the extra board's 3 s.
TEST_F(ThornChampionZRound, TheFreeGamesBoardsPlayBeforeTheirRoundEnds) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    const auto ends = [this] {
        return std::ranges::count(Server().Requests(OperationCode::RoomActorActionUpdate),
                                  ActorUpdataCode::UpdateGameState, &GameData::actorUpdataCode);
    };
    Deal("extra-games");
    Stake();
    for (const auto& [board, extra] : {std::pair{"the start board", false}, std::pair{"the extra board", true}}) {
        SCOPED_TRACE(board);
        std::ptrdiff_t before = 0;
        PlayUntil(board, [&] {
            if (!game.reels->AtRest()) before = ends();
            const Text* headline = game.banner->IsOpen() ? game.banner->Headline() : nullptr;
            return headline && headline->GetText().starts_with('+') == extra;
        });
        EXPECT_EQ(ends(), before) << "the round ended before its board";
        PlayUntil("the next round", [&] { return !game.reels->AtRest(); });
        EXPECT_EQ(ends(), before + 1);
    }
    PlayOut();
    ExpectCreditSettled();
}

// Now and then, while a free game is being won, the champion crosses the spinning reels: face, hair and hat each play
// their own clip for 3 s, a tap doesn't stop the reels meanwhile, and then the reels stop.
TEST_F(ThornChampionZRound, TheTeaserCrossesInThreePartsBeforeTheReelsStop) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    for (int attempt = 0; attempt < 12 && !game.previewNode->ActiveSelf(); ++attempt) {
        Deal("free-games");
        Heard heard;
        Stake();
        PlayUntil("the teaser or the reels' stop",
                  [&] { return game.previewNode->ActiveSelf() || !heard.Named("TCZ_reel_stop").empty(); });
        if (!game.previewNode->ActiveSelf()) {
            PlayOut();
            continue;
        }
        const double shown = Time::Now();
        EXPECT_THAT(heard.Named("TCZ_dianchang"), testing::SizeIs(1));
        for (const auto& [part, clip] :
             {std::pair{PreviewPart::Face, "dianchang"}, std::pair{PreviewPart::Hair, "dianchang_up1"},
              std::pair{PreviewPart::Hat, "dianchang_up2"}}) {
            const TrackEntry* entry = game.preview.at(static_cast<std::size_t>(part))->Current(0);
            ASSERT_NE(entry, nullptr) << clip;
            EXPECT_EQ(entry->Name(), clip);
            EXPECT_FALSE(entry->Loops()) << clip;
        }
        Tap("SpinButton");
        PlayUntil("the reels' stop", [&] { return !heard.Named("TCZ_reel_stop").empty(); });
        EXPECT_GE(Time::Now() - shown, 3 - 0.05);
        EXPECT_FALSE(game.previewNode->ActiveSelf());
        PlayOut();
        ExpectCreditSettled();
        return;
    }
    FAIL() << "the teaser never crossed the reels";
}

// A bloomed rose's effects grow in as its bloom particle bursts; as it opens its award particle bursts, they follow its
// colour and its overlay plays the colour's state, then the prize's loop, through which its show particle sparkles in
// the bloom's colours. They go as the next spin starts.
TEST_F(ThornChampionZRound, ARosesEffectsFollowItsColourAsItOpens) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    struct Case {
        const char* scenario;
        const char* opens;
        const char* effects;
    };
    std::vector<Color> showTones;
    for (const Case& each : {Case{"rose-credit", "Blue", "Scale0to1"}, Case{"rose-jackpot-3", "Red", "DelayR"}}) {
        SCOPED_TRACE(each.scenario);
        Deal(each.scenario);
        Stake();
        PlayUntil("the bloom's burst", [&] {
            return std::ranges::any_of(game.roseInfos, [&](const TCZ_RoseInfo& rose) {
                const Node* node = game.reels->Cell(rose.pos).GetNode().FindChild("RoseFX");
                const Node* burst = node ? node->FindChild("BloomParticle") : nullptr;
                return burst && burst->Get<Particles>().Count() > 0;
            });
        });
        const Node* effects = nullptr;
        PlayUntil("the rose opens", [&] {
            for (const TCZ_RoseInfo& rose : game.roseInfos) {
                const Node* node = game.reels->Cell(rose.pos).GetNode().FindChild("RoseFX");
                if (node && node->ActiveSelf() && node->Get<Animator>().IsIn(each.opens)) effects = node;
            }
            return effects != nullptr;
        });
        for (const char* image : {"FX0", "FX1"}) {
            EXPECT_TRUE(effects->Child(image).ActiveSelf());
            EXPECT_TRUE(effects->Child(image).Get<Animator>().IsIn(each.effects)) << image;
        }
        PlayUntil("the award particle bursts as the rose opens", [&] {
            const Node* award = effects->FindChild("AwardParticle");
            return award && (award->Get<Particles>().IsEmitting() || award->Get<Particles>().Count() > 0);
        });
        PlayUntil("the prize's loop", [&] { return effects->Get<Animator>().IsIn("ShowLoop"); });
        const Particles& sparkle = effects->Child("ShowParticle").Get<Particles>();
        EXPECT_TRUE(sparkle.IsEmitting());
        EXPECT_FALSE(effects->Parent()->Child("Frame").ActiveSelf()) << "a rose's prize loop draws no frame round it";
        showTones.push_back(sparkle.style.color);
        Settle();
        Deal("lose");
        Stake();
        WaitUntil("the reels", [&] { return game.reels->ReelAt(0).IsSpinning(); });
        EXPECT_FALSE(effects->ActiveSelf());
        PlayOut();
        ExpectCreditSettled();
    }
    ASSERT_EQ(showTones.size(), 2U);
    EXPECT_NE(showTones[0], showTones[1]) << "a blue rose's sparkle and a red one's";
}

// A scatter lands in its appearance and rests in its idle; in a round of two to five scatters it shakes from its
// landing on, and its appearance is not seen.
TEST_F(ThornChampionZRound, ALandingScatterShakesAtOnceInARoundOfTwoToFive) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    for (const auto& [scenario, first, then] :
         {std::tuple{"rose-credit", "appear", "idle"}, std::tuple{"anticipation", "jili", "jili"}}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        WaitUntil("the reels", [&] { return game.reels->ReelAt(0).IsSpinning(); });
        ASSERT_FALSE(game.outcome.scatters.cells.empty());
        const int cell = game.outcome.scatters.cells.front();
        const Reel& reel = game.reels->ReelAt(kGrid.ReelOf(cell));
        WaitUntil("the scatter's reel at rest", [&] { return !reel.IsSpinning(); });
        // Only its figure moves: the cell itself stays where it is.
        const Animator* moves = game.reels->Cell(cell).face->Find<Animator>();
        EXPECT_TRUE(moves == nullptr || !moves->IsIn("Land"));
        const Skeleton* figure = game.reels->Cell(cell).Figure();
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->AnimationName(0), first);
        Wait(figure->Duration("appear") + 0.1);
        EXPECT_EQ(figure->AnimationName(0), then);
        EXPECT_TRUE(figure->Current(0)->Loops());
        PlayOut();
        ExpectCreditSettled();
    }
}

// Winning scatters play their show once and hold it; nothing follows it.
TEST_F(ThornChampionZRound, WinningScattersShowOnceAndHold) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    Deal("free-games");
    Stake();
    const Skeleton* figure = nullptr;
    PlayUntil("the scatters' show", [&] {
        for (int cell : game.outcome.scatters.cells) {
            const Skeleton* each = game.reels->Cell(cell).Figure();
            // A horse spinning past rests in its win's first pose: only the scatter's own figure counts.
            if (game.outcome.scatters.isWin && each && each->Data() == IconFigure(Scatter) &&
                each->AnimationName(0) == "show") {
                figure = each;
            }
        }
        return figure != nullptr;
    });
    EXPECT_FALSE(figure->Current(0)->Loops());
    Wait(figure->Duration("show") + 0.2);
    EXPECT_EQ(figure->AnimationName(0), "show");
    PlayOut();
    ExpectCreditSettled();
}

// In the round that wins a free game the scatters stand in their landing until their own show, after the roses'.
TEST_F(ThornChampionZRound, TheScattersWaitForTheirOwnShow) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    Deal("scatters-and-rose");
    Heard heard;
    Stake();
    bool early = false;
    bool spun = false;
    PlayUntil("the scatter show", [&] {
        if (heard.First("TCZ_free_jiesuan_res_free")) return true;
        spun = spun || !game.reels->AtRest();
        for (int cell : game.outcome.scatters.cells) {
            const Skeleton* each = game.reels->Cell(cell).Figure();
            early = early || (spun && game.reels->AtRest() && each && each->AnimationName(0) == "show");
        }
        return false;
    });
    EXPECT_FALSE(early);
    ASSERT_TRUE(game.outcome.scatters.isWin);
    EXPECT_TRUE(heard.First("TCZ_flower_pre").has_value());
    for (int cell : game.outcome.scatters.cells) {
        EXPECT_EQ(game.reels->Cell(cell).Figure()->AnimationName(0), "show") << cell;
    }
    PlayOut();
    ExpectCreditSettled();
}

// A bought round's price leaves the shown credit as its request goes out, before the server has answered, and the
// round takes no bet on top of it.
TEST_F(ThornChampionZRound, TheBoughtRoundsPriceLeavesTheCreditAsItsRequestGoesOut) {
    const double shown = Sight::ShownCredit();
    const double price = Room().GetBetUnitValue() * Room().IndepGameBetMulti;
    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    WaitUntil("the request", [] { return Flags().WaitServerLock; });
    EXPECT_NEAR(MainUser().ArtCredit(), shown - price, 1e-6);
    EXPECT_FALSE(Flags().IsOpenGame);
    WaitUntil("the reels", [] { return Scenes::Find<ThornChampionZ_QvGM>()->reels->ReelAt(0).IsSpinning(); });
    EXPECT_NEAR(MainUser().ArtCredit(), shown - price, 1e-6);
    PlayOut();
    ExpectCreditSettled();
}

// A purchase that the credit no longer covers as it is confirmed goes out as an ordinary spin.
TEST_F(ThornChampionZRound, AConfirmTheCreditNoLongerCoversSpinsPlain) {
    const double price = Room().GetBetUnitValue() * Room().IndepGameBetMulti;
    const std::size_t before = Server().requests().size();
    Deal("lose");
    Tap("BuyButton");
    MainUser().SetCurCredit(price - 0.01);
    Tap("BuyConfirm");
    WaitUntil("the reels", [] { return Scenes::Find<ThornChampionZ_QvGM>()->reels->ReelAt(0).IsSpinning(); });
    std::vector<std::pair<int, double>> bets;
    for (std::size_t k = before; k < Server().requests().size(); ++k) {
        const GameData* request = std::get_if<GameData>(&Server().requests()[k]);
        if (request && request->betInfo) {
            bets.emplace_back(request->betInfo->GameMode, request->betInfo->IndepPlayInfo);
        }
    }
    EXPECT_THAT(bets, testing::ElementsAre(testing::Pair(0, 0.0)));
    PlayOut();
    ExpectCreditSettled();
}

// The round's win stands over the reels only in a round this client found a win in.
TEST_F(ThornChampionZRound, TheRoundsWinShowsOnlyWhereTheClientFoundOne) {
    auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    Deal("ways");
    Stake();
    WaitUntil("the reels", [&] { return game.reels->ReelAt(0).IsSpinning(); });
    ASSERT_GT(game.LocalTotalWin, 0);
    game.LocalTotalWin = 0;
    const ExpectedErrors mismatch("伺服器分數有異");
    bool shown = false;
    PlayUntil("the round's end", [&] {
        shown = shown || game.winShow->ShowsAmount();
        return game.IsAtRest();
    });
    EXPECT_FALSE(shown);
}

// Through the scatter show the base board goes grey around the lit scatters and the roses; where a rose has won the
// free games, the base board stays bright and only the lit scatters go under the grey.
TEST_F(ThornChampionZRound, TheScatterShowGreysTheBoardOrItsScatters) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    for (const std::string scenario : {"free-games", "rose-free-games"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Heard heard;
        Stake();
        PlayUntil("the scatter show", [&] { return heard.First("TCZ_free_jiesuan_res_free").has_value(); });
        std::set<int> greyed;
        std::istringstream layers(Sight::Layers());
        for (std::string line; std::getline(layers, line);) {
            const std::size_t at = line.find("/Result/Cell");
            if (line.starts_with("dimmed ") && at != std::string::npos) {
                greyed.insert(std::stoi(line.substr(at + std::string_view("/Result/Cell").size())));
            }
        }
        const Scatters& scatters = game.outcome.scatters;
        const bool roseOfFreeGames =
            std::ranges::any_of(game.roseInfos, [](const TCZ_RoseInfo& rose) { return rose.freeGame_Amount >= 1; });
        std::set<int> expected;
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            const bool litScatter = scatters.Count() > 2 && std::ranges::count(scatters.cells, cell) > 0;
            const bool rose =
                std::ranges::any_of(game.roseInfos, [cell](const TCZ_RoseInfo& each) { return each.pos == cell; });
            if (roseOfFreeGames ? litScatter : !litScatter && !rose) {
                expected.insert(cell);
            }
        }
        EXPECT_EQ(roseOfFreeGames, scenario == "rose-free-games");
        EXPECT_EQ(greyed, expected);
        PlayOut();
        ExpectCreditSettled();
    }
}

// A rose that opens on free games writes their number as it stands, no sign before it.
TEST_F(ThornChampionZRound, ARoseOfFreeGamesWritesTheirNumber) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    Deal("rose-free-games");
    Stake();
    std::string written;
    PlayUntil("the rose opens", [&] {
        for (const TCZ_RoseInfo& rose : game.roseInfos) {
            const Text& label = *game.reels->Cell(rose.pos).label;
            if (rose.freeGame_Amount > 0 && label.GetNode().ActiveSelf()) {
                written = label.GetText();
                EXPECT_TRUE(written.starts_with(std::to_string(rose.freeGame_Amount) + " ")) << written;
            }
        }
        return !written.empty();
    });
    PlayOut();
    ExpectCreditSettled();
}

// A rose of free games stays as it opened while the roses' prizes end, shows its prize through the scatter show, and
// rests in its idle as the free game's board comes. The reels' frame greys from the scatter show to the next spin.
TEST_F(ThornChampionZRound, ARoseOfFreeGamesShowsItsPrizeThroughTheScatterShow) {
    auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    Deal("rose-free-games");
    Heard heard;
    Stake();
    PlayUntil("the scatter show", [&] { return heard.First("TCZ_free_jiesuan_res_free").has_value(); });
    const TCZ_RoseInfo& rose = game.roseInfos.at(0);
    ASSERT_GT(rose.freeGame_Amount, 0);
    const Skeleton* figure = game.reels->Cell(rose.pos).Figure();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->AnimationName(0), "show");
    Animator& overlay = game.reels->Cell(rose.pos).GetNode().Child("RoseFX").Get<Animator>();
    EXPECT_TRUE(overlay.IsIn("ShowLoop"));
    const Particles& sparkle = overlay.GetNode().Child("ShowParticle").Get<Particles>();
    EXPECT_TRUE(sparkle.IsEmitting());
    EXPECT_EQ(game.reelFrame->color, Gray(0.5f)) << "the reels' frame greys through the scatter show";
    EXPECT_FALSE(game.reels->Cell(rose.pos).GetNode().Child("Frame").ActiveSelf()) << "only the scatters are lit";
    PlayUntil("the start board", [&] { return heard.First("TCZ_board_free_enter_open").has_value(); });
    EXPECT_EQ(figure->AnimationName(0), "idle");
    EXPECT_TRUE(overlay.IsIn("IdleLoop"));
    EXPECT_FALSE(sparkle.IsEmitting()) << "its idle puts the sparkle out";
    EXPECT_EQ(game.reelFrame->color, Gray(0.5f)) << "until the reels spin again";
    PlayUntil("a free round", [&] { return Round().FreeGameRound > 0 && game.reels->ReelAt(0).IsSpinning(); });
    EXPECT_EQ(game.reelFrame->color, kWhite);
    PlayOut();
    ExpectCreditSettled();
}

// The buy button's price is white at rest and grey through a round; a bet the credit can't buy at greys it on a
// button that can't be pressed.
TEST_F(ThornChampionZRound, TheBuyButtonsPriceIsWhiteAtRestAndGreyThroughARound) {
    auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    const Node& price = game.indepPrice->GetNode();
    EXPECT_EQ(price.color, kWhite);
    EXPECT_TRUE(game.indepMgr->button->interactable);
    Deal("lose");
    Stake();
    WaitUntil("the reels", [&] { return game.reels->ReelAt(0).IsSpinning(); });
    EXPECT_EQ(price.color, Gray(0.5f));
    PlayOut();
    EXPECT_EQ(price.color, kWhite);
    const double credit = MainUser().CurCredit();
    MainUser().SetCurCredit(Room().GetBetUnitValue() * Room().IndepGameBetMulti - 0.01);
    static_cast<QvGM_Base&>(game).押注變更();
    EXPECT_EQ(price.color, Gray(0.5f));
    Wait(0.1);
    EXPECT_FALSE(game.indepMgr->button->interactable);
    MainUser().SetCurCredit(credit);
    static_cast<QvGM_Base&>(game).押注變更();
    EXPECT_EQ(price.color, kWhite);
}

// A golden rose sparkles from its opening until the reels spin again.
TEST_F(ThornChampionZRound, AGoldenRoseSparklesFromItsOpeningUntilTheNextSpin) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    const Node& sparkle = game.goldenParticle->GetNode();
    Deal("golden-rose");
    Heard heard;
    Stake();
    PlayUntil("the rose prepared", [&] { return heard.First("TCZ_flower_pre").has_value(); });
    EXPECT_FALSE(sparkle.ActiveSelf());
    PlayUntil("the rose opens", [&] { return heard.First("TCZ_bud_").has_value() && sparkle.ActiveSelf(); });
    const int cell = game.roseInfos.at(0).pos;
    EXPECT_EQ(game.roseInfos.at(0).type, TCZ_RoseType::GoldenRose);
    EXPECT_EQ(sparkle.WorldPosition(), game.reels->Cell(cell).GetNode().WorldPosition());
    PlayOut();
    EXPECT_TRUE(sparkle.ActiveSelf());
    Deal("lose");
    Stake();
    WaitUntil("the reels", [&] { return game.reels->ReelAt(0).IsSpinning(); });
    EXPECT_FALSE(sparkle.ActiveSelf());
    PlayOut();
    ExpectCreditSettled();
}

// A golden rose, once every rose has bloomed, brings its show: the rose opens and rests as the stars rise; 2 s later
// it opens once more as the panel takes the server's counts; half a second after that it goes, with stars and
// petals, and the prizes follow a second later. No board covers it.
TEST_F(ThornChampionZRound, AGoldenRoseShowsItsRoseStarsAndPetalsAsThePoolFillsAgain) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    const Node& rose = game.findGoldenRose->GetNode();
    Deal("golden-rose");
    Heard heard;
    Stake();
    PlayUntil("the show", [&] { return game.findGolden->ActiveSelf(); });
    const double start = Time::Now();
    EXPECT_TRUE(rose.ActiveSelf());
    EXPECT_TRUE(game.findGoldenRose->IsIn(kGoldenOpen));
    EXPECT_THAT(heard.Times("TCZ_board_goldenrose"), testing::SizeIs(1));
    EXPECT_TRUE(game.findGoldenStar->IsEmitting());
    EXPECT_FALSE(game.banner->IsOpen());
    PlayUntil("the rose rests", [&] { return game.findGoldenRose->IsIn(kGoldenIdle); });
    PlayUntil("the panel's reset", [&] { return !heard.Times("TCZ_board_roseleft").empty(); });
    EXPECT_NEAR(Time::Now() - start, 2, 0.05);
    EXPECT_TRUE(game.findGoldenRose->IsIn(kGoldenOpenOnce));
    PlayUntil("the rose goes", [&] { return !rose.ActiveSelf(); });
    EXPECT_NEAR(Time::Now() - start, 2.5, 0.05);
    EXPECT_TRUE(game.findGoldenStar->IsEmitting());
    EXPECT_TRUE(game.findGoldenPetals->IsEmitting());
    EXPECT_FALSE(game.banner->IsOpen());
    PlayUntil("the prizes", [&] { return heard.First("TCZ_flower_pre").has_value(); });
    EXPECT_NEAR(Time::Now() - start, 3.5, 0.05);
    PlayOut();
    ExpectCreditSettled();
}

// Under the reels stands the server's win of every round the client found a win in, an amount of 0 too.
TEST_F(ThornChampionZRound, TheRoundsWinWritesTheServersWinEvenWhenItIsNone) {
    auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    Deal("ways");
    Stake();
    PlayUntil("the score", [&] { return game._S->Is<Slot_State_ScoreAnimation>(); });
    ASSERT_GT(game.LocalTotalWin, 0);
    ASSERT_FALSE(game.winShow->ShowsAmount());
    // The server paid nothing for the round, which the client finds differs.
    const ExpectedErrors mismatch("伺服器分數有異");
    MainUser().SetWinCredit(0);
    game.SeverTotalWin = 0;
    PlayUntil("the round's win", [&] { return game.winShow->ShowsAmount(); }, 3);
    EXPECT_EQ(TextOf("RoundWinText"), ScoreText(0));
}

// The round's win stands under the reels, its middle below the window's lower edge, rather than over the bottom row.
TEST_F(ThornChampionZRound, TheRoundsWinStandsUnderTheReels) {
    auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    Deal("win");
    Stake();
    PlayUntil("the round's win", [&] { return game.winShow->ShowsAmount(); });
    const Rect window = game.reels->GetNode().WorldRect();
    const Rect figure = game.winShow->GetNode().Child("RoundWinText").WorldRect();
    EXPECT_LT(figure.Centre().y, window.min.y);
    EXPECT_GT(figure.Centre().y, window.min.y - window.Height() / 10) << "too far below the reels";
}

// The order a node is drawn in among the reels: that of the nearest canvas above that gives one.
int DrawingOrder(const Node& node) {
    for (const Node* at = &node; at != nullptr; at = at->Parent()) {
        if (const Canvas* canvas = at->Find<Canvas>(); canvas != nullptr && canvas->overrideSorting) {
            return canvas->order;
        }
    }
    return 0;
}

// A rose brings its cell forward, and its reel with it: the round's win still stands in front of every cell, the
// rose's and the others of its reel alike.
TEST_F(ThornChampionZRound, TheRoundsWinStandsInFrontOfEveryCellAfterARose) {
    auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    Deal("rose-credit");
    Stake();
    PlayUntil("the round's win", [&] { return game.winShow->ShowsAmount(); });
    const int text = DrawingOrder(game.winShow->GetNode().Child("RoundWinText"));
    bool raised = false;
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        const int order = DrawingOrder(game.reels->Cell(cell).GetNode());
        raised = raised || order > 0;
        EXPECT_GT(text, order) << "cell " << cell;
    }
    EXPECT_TRUE(raised) << "the rose's cell was not brought forward";
}

// The buy dialog opens over the round's win as it stands; closing it brings the spin button back.
TEST_F(ThornChampionZRound, TheBuyDialogOpensOverTheRoundsWin) {
    auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    Deal("ways");
    Stake();
    PlayOut();
    ASSERT_TRUE(game.winShow->ShowsAmount());
    Tap("BuyButton");
    EXPECT_TRUE(game.indepMgr->IsOpen());
    EXPECT_TRUE(game.winShow->ShowsAmount());
    EXPECT_FALSE(Flags().準備完成);
    Tap("BuyCancel");
    EXPECT_TRUE(Flags().準備完成);
}

// The reels shake as a big win comes up, and stand still again as it closes.
TEST_F(ThornChampionZRound, TheReelsShakeThroughABigWin) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    Deal("big-win");
    Heard heard;
    Stake();
    PlayUntil("the big win", [&] { return heard.First("TCZ_bigwin").has_value(); });
    EXPECT_TRUE(game.bigWinShake->IsIn("BigWinShake"));
    PlayOut();
    EXPECT_TRUE(game.bigWinShake->IsIn("New State"));
    ExpectCreditSettled();
}

// A tap ends a celebration and its art; the ways stay lit and the win stays over the reels until the next spin.
TEST_F(ThornChampionZRound, ATapEndsTheCelebrationAndLeavesTheWaysLit) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    Deal("big-win");
    Stake();
    PlayUntil("the celebration", [&] { return game.mBigWinArtController->IsOpen; });
    const Cells lit = game.winShow->Lit();
    ASSERT_FALSE(lit.empty());
    Tap("SpinButton");
    PlayUntil("the celebration's end", [&] { return !game.mBigWinArtController->IsOpen; }, 1);
    EXPECT_EQ(game.winShow->Lit(), lit);
    EXPECT_TRUE(game.winShow->ShowsAmount());
    PlayUntil("the round's end", [&] { return game._S->Is<Slot_State_Reset>(); });
    EXPECT_EQ(game.winShow->Lit(), lit);
    ExpectCreditSettled();
}

// A celebration runs its type's whole time from its own start, however long the rose show before it took; a press
// made earlier in the round's show ends it at once.
TEST_F(ThornChampionZRound, ACelebrationRunsItsWholeTimeUnlessThePlayerPressedInTheShow) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    // A rose that opens on the Major jackpot, 50 bets, shows some 9 s first.
    for (const auto& [scenario, press] :
         {std::pair{"rose-jackpot-3", false}, std::pair{"big-win", false}, std::pair{"rose-jackpot-3", true}}) {
        SCOPED_TRACE(scenario);
        SCOPED_TRACE(press);
        Deal(scenario);
        Heard heard;
        Stake();
        if (press) {
            WaitUntil("the rose show", [&] { return heard.First("TCZ_bud_change").has_value(); });
            Tap("SpinButton");
        }
        WaitUntil("the score", [&] { return game._S->Is<Slot_State_ScoreAnimation>(); });
        // From the first frame it shows to the first that it has gone, through to the round's end.
        std::optional<double> opened;
        std::optional<double> closed;
        WaitUntil(
            "the round's end",
            [&] {
                const bool open = game.mBigWinArtController->IsOpen;
                if (open && !opened) opened = Time::Now();
                if (!open && opened && !closed) closed = Time::Now();
                return game._S->Is<Slot_State_Reset>();
            },
            60);
        ASSERT_GE(GetAwardShowType(), kFirstCelebratedType);
        const double shown = opened ? closed.value_or(Time::Now()) - *opened : 0;
        if (press) {
            EXPECT_LE(shown, 0.1);
        } else {
            EXPECT_NEAR(shown, GetAwardShowTime(GetAwardShowType()), 0.1);
        }
        PlayOut();
        ExpectCreditSettled();
    }
}

// Through a free game its box counts the rounds left, and writes no win.
TEST_F(ThornChampionZRound, TheFreeGamesBoxCountsOnlyTheRoundsLeft) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    Deal("free-games");
    Stake();
    PlayUntil("a free round", [&] { return Round().FreeGameAction && Round().FreeGameRound > 0; });
    const Node& box = game.freeGamePanel->GetNode().Child("FreeGameBox");
    EXPECT_TRUE(box.ActiveSelf());
    EXPECT_FALSE(box.Child("FreeGameWin").ActiveSelf());
    EXPECT_FALSE(box.Child("FreeGameWinCaption").ActiveSelf());
    PlayOut();
    ExpectCreditSettled();
}

// The reels spin past every symbol, the roses included; in a free round past the fan and the higher symbols only.
TEST_F(ThornChampionZRound, FreeRoundsSpinPastTheHigherSymbolsOnly) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    const auto range = [&] {
        std::pair<int, int> seen{GoldenRose, J};
        for (int draw = 0; draw < 400; ++draw) {
            const int symbol = game.reels->spinSymbol(0);
            seen = {std::min(seen.first, symbol), std::max(seen.second, symbol)};
        }
        return seen;
    };
    EXPECT_EQ(range(), std::pair(static_cast<int>(J), static_cast<int>(GoldenRose)));
    Deal("free-games");
    Stake();
    PlayUntil("a free round", [&] {
        return Round().FreeGameAction && Round().FreeGameRound > 0 && game.reels->ReelAt(2).IsSpinning();
    });
    EXPECT_EQ(range(), std::pair(static_cast<int>(Fan), static_cast<int>(GoldenRose)));
    PlayOut();
    ExpectCreditSettled();
}

// The voices: a big win's, the start and end boards' of a free game; a rose that opens on a credit or a jackpot sounds
// by its colour.
TEST_F(ThornChampionZRound, TheVoicesAndRoseSoundsComeWithTheirShows) {
    struct Case {
        const char* scenario;
        std::vector<const char*> heard;
    };
    for (const Case& each :
         {Case{"big-win", {"TCZ_bigwinvo"}}, Case{"free-games", {"TCZ_board_free_enter_vo", "TCZ_board_free_exit_vo"}},
          Case{"rose-credit", {"TCZ_bud_pot_blue"}}, Case{"rose-jackpot-3", {"TCZ_bud_jackpot_red"}}}) {
        SCOPED_TRACE(each.scenario);
        Deal(each.scenario);
        Heard heard;
        Play();
        for (const char* sound : each.heard) EXPECT_THAT(heard.Named(sound), testing::SizeIs(1)) << sound;
        ExpectCreditSettled();
    }
}

bool Has(const std::string& report, std::string_view line, std::string_view name) {
    for (const std::string& each : Split(report, '\n')) {
        if (each.starts_with(line) && std::ranges::count(Split(each, ' '), std::string(name)) > 0) return true;
    }
    return false;
}

// Ways play the base win and a rose alone the small one; ten total bets and more play the big win and light it over the
// reels in their place. The round's win stands over the reels as the show has lit the cells, and the win sound gives
// way to its ending.
TEST_F(ThornChampionZRound, TheWinSoundsAndFigureFollowTheWin) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    for (const char* scenario : {"ways", "big-win", "rose-credit"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        const int vibrations = VibrationRequests();
        Stake();
        Hearing hearing;
        WaitUntil("the reels", [&] { return game.reels->ReelAt(0).IsSpinning(); });
        EXPECT_FALSE(game.winShow->ShowsAmount()) << "the last round's win goes as the reels start";
        PlayUntil("the round's win", [&] { return game.winShow->ShowsAmount(); });
        const std::string report = hearing.Report();
        const bool big = game.outcome.Total() >= 10 * MainUser().TotalBet;
        const bool ways = !game.outcome.wins.empty();
        EXPECT_EQ(Has(report, "sounds", "TCZ_bigwin"), big) << report;
        EXPECT_EQ(Has(report, "sounds", "TCZ_win_base"), !big && ways) << report;
        EXPECT_EQ(Has(report, "sounds", "TCZ_win_small"), !big && !ways) << report;
        EXPECT_EQ(game.winShow->Lit().empty(), !ways) << "the ways stay lit under the figure";
        EXPECT_EQ(game.bigWinAnim->GetNode().ActiveSelf(), big) << "the big win's light";
        for (const Ref<Particles>& effect : game.bigWinEffects) {
            EXPECT_EQ(effect->IsEmitting() && effect->style.loops, big) << "the light, coins and roses loop";
        }
        if (!big) {
            Wait(0.6);
            EXPECT_TRUE(Has(hearing.Report(), "sounds", ways ? "TCZ_win_base_end" : "TCZ_win_small_end"));
        }
        PlayOut();
        EXPECT_EQ(VibrationRequests() > vibrations, big) << "the phone vibrates through a big win's celebration";
        for (const Ref<Particles>& effect : game.bigWinEffects) {
            EXPECT_FALSE(effect->style.loops) << "the effects play out as the light closes";
        }
        Wait(3.1);
        EXPECT_FALSE(game.bigWinAnim->GetNode().ActiveSelf()) << "the light goes out after the round";
        ExpectCreditSettled();
    }
}

// The start board sounds its opening, its night 3 s later, and the free game's song comes in 5.667 s after that. The
// win shown runs over the free game's rounds. The end board sounds its opening after the last round, and 6.33 s later
// its closing, as the base game's song returns.
TEST_F(ThornChampionZRound, TheFreeGamesBoardsKeepTheirSoundsAndSongs) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    Deal("free-games");
    Stake();
    Hearing hearing;
    PlayUntil("the start board", [&] { return game.freeGame.bonusTime && game.banner->IsOpen(); });
    std::string report = hearing.Report();
    EXPECT_TRUE(Has(report, "sounds", "TCZ_board_free_enter_open")) << report;
    EXPECT_FALSE(Has(report, "songs", "TCZ_bgm_base")) << report;
    Wait(2.8);
    EXPECT_FALSE(Has(hearing.Report(), "sounds", "TCZ_board_free_enter_close"));
    Wait(0.4);
    report = hearing.Report();
    EXPECT_TRUE(Has(report, "sounds", "TCZ_board_free_enter_close")) << report;
    EXPECT_TRUE(Has(report, "sounds", "TCZ_guodu")) << report;
    EXPECT_LT(game.freeGamePanel->GetNode().WorldPosition().x, game.reels->GetNode().WorldPosition().x)
        << "the free game's counter stands left of the reels, clear of the rose pool";
    Wait(5.3);
    EXPECT_FALSE(Has(hearing.Report(), "songs", "TCZ_bgm_free"));
    Wait(0.5);
    EXPECT_TRUE(Has(hearing.Report(), "songs", "TCZ_bgm_free"));

    PlayUntil("the end board", [&] { return Has(hearing.Report(), "sounds", "TCZ_board_free_exit_open"); });
    EXPECT_TRUE(game.banner->IsOpen());
    EXPECT_DOUBLE_EQ(MainUser().ArtWinCredit(), Round().FreeGameTotalWin) << "the win shows the free game's whole win";
    Wait(6);
    report = hearing.Report();
    EXPECT_FALSE(Has(report, "sounds", "TCZ_board_free_exit_close")) << report;
    EXPECT_FALSE(Has(report, "songs", "TCZ_bgm_base")) << report;
    Wait(0.6);
    report = hearing.Report();
    EXPECT_TRUE(Has(report, "sounds", "TCZ_board_free_exit_close")) << report;
    EXPECT_TRUE(Has(report, "songs", "TCZ_bgm_base")) << report;
    PlayOut();
    ExpectCreditSettled();
}

// Counted auto play goes down for a spin that wins nothing, and not for the spin that wins a free game.
TEST_F(ThornChampionZRound, TheSpinThatWinsAFreeGameLeavesTheAutoPlayCount) {
    std::vector<int> left;
    for (const char* scenario : {"lose", "free-games"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Tap("AutoButton");
        ASSERT_EQ(UserInterfaceInfo().CheckAutoType(), kAutoCounted);
        PlayUntil("the reels", [] { return Scenes::Find<ThornChampionZ_QvGM>()->reels->ReelAt(0).IsSpinning(); });
        left.push_back(UserInterfaceInfo().AutoTime);
        Settle();
    }
    EXPECT_EQ(left.at(1), left.at(0) + 1);
}

// Where a node comes in the drawing: by the order of the nearest canvas above that sets one, then by its place in the
// tree.
std::pair<int, int> DrawPlace(const Node& node) {
    int order = 0;
    for (const Node* at = &node; at != nullptr; at = at->Parent()) {
        if (const Canvas* canvas = at->Find<Canvas>(); canvas != nullptr && canvas->overrideSorting) {
            order = canvas->order;
            break;
        }
    }
    const Node* root = &node;
    while (root->Parent() != nullptr) root = root->Parent();
    int index = 0;
    int found = -1;
    std::function<void(const Node&)> visit = [&](const Node& each) {
        if (&each == &node) found = index;
        ++index;
        for (int i = 0; i < each.ChildCount(); ++i) visit(each.Child(i));
    };
    visit(*root);
    return {order, found};
}

// A winning wild is drawn over the cells beside and below it, and a rose over the other cells from its change on; both
// go back among the others as the reels spin again.
TEST_F(ThornChampionZRound, AWinningWildAndARoseInItsShowsAreDrawnAboveTheReels) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    const auto over = [&](int cell, int other) {
        return DrawPlace(game.reels->Cell(cell).GetNode()) > DrawPlace(game.reels->Cell(other).GetNode());
    };
    constexpr int kWildCell = 4;
    Deal("wild-ways");
    Stake();
    PlayUntil("the wild's win", [&] {
        const Skeleton* figure = game.reels->Cell(kWildCell).Figure();
        return figure && figure->AnimationName(0) == "show" && figure->timeScale > 0;
    });
    for (int other : {3, 5, 6, 7, 8, 13}) EXPECT_TRUE(over(kWildCell, other)) << other;
    PlayOut();

    Deal("rose-credit");
    Stake();
    WaitUntil("the reels", [&] { return game.reels->ReelAt(0).IsSpinning(); });
    EXPECT_FALSE(over(kWildCell, 7)) << "back in its reel";
    int rose = -1;
    PlayUntil("the rose's change", [&] {
        for (const TCZ_RoseInfo& each : game.roseInfos) {
            const Skeleton* figure = game.reels->Cell(each.pos).Figure();
            if (figure && figure->AnimationName(0).starts_with("change")) rose = each.pos;
        }
        return rose >= 0;
    });
    for (int other = 0; other < kGrid.CellCount(); ++other) {
        if (!IsRose(game.reels->mResult.at(other))) EXPECT_TRUE(over(rose, other)) << other;
    }
    PlayOut();
}

// A rose opens on its prize and holds it until the ways light: then it goes back to its symbol at rest, the prize and
// its effects gone. In the scatter show a rose that paid opens again in its idle, its prize written.
TEST_F(ThornChampionZRound, TheWaysPutAnOpenedRoseBackToItsSymbol) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    const auto opened = [&](int cell) {
        const Skeleton* figure = game.reels->Cell(cell).Figure();
        return figure && figure->Data() == BloomFigure() && game.reels->Cell(cell).label->GetNode().ActiveSelf();
    };
    const auto effects = [&](int cell) { return game.reels->Cell(cell).GetNode().Child("RoseFX").ActiveSelf(); };
    struct Case {
        std::string scenario;
        std::string_view until;  // the sound by which the ways, or the scatters, have lit
        bool openAgain;
    };
    for (const Case& test :
         {Case{"rose-and-ways", "TCZ_win_base", false}, Case{"scatters-and-rose", "TCZ_scatter_show", true}}) {
        Deal(test.scenario);
        Heard heard;
        Stake();
        int rose = -1;
        PlayUntil("the rose's prize", [&] {
            for (const TCZ_RoseInfo& each : game.roseInfos) {
                if (opened(each.pos)) rose = each.pos;
            }
            return rose >= 0;
        });
        EXPECT_TRUE(effects(rose)) << test.scenario;
        if (test.scenario == "rose-and-ways") {
            PlayUntil("the ways", [&] { return heard.First(test.until).has_value(); });
            EXPECT_FALSE(opened(rose)) << "the rose is back at its symbol";
            EXPECT_FALSE(effects(rose));
            const Skeleton* figure = game.reels->Cell(rose).Figure();
            ASSERT_NE(figure, nullptr);
            EXPECT_EQ(figure->Data(), IconFigure(game.reels->mResult.at(rose)));
            EXPECT_FALSE(game.reels->Cell(rose).label->GetNode().ActiveSelf()) << "its prize is gone";
        } else {
            PlayUntil("the scatter show", [&] { return heard.First(test.until).has_value(); });
            EXPECT_EQ(opened(rose), test.openAgain) << "the rose that paid opens again";
            EXPECT_TRUE(effects(rose));
            EXPECT_EQ(game.reels->Cell(rose).Figure()->AnimationName(0), "idle");
        }
        PlayOut();
        ExpectCreditSettled();
    }
}

// Scatters that shake from their landing rest in their first pose once the award show of a round with no way win and
// no rose begins, or, beside a rose, once the scatter show finds too few of them.
TEST_F(ThornChampionZRound, TheScattersRestAsTheAwardShowBegins) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    Deal("anticipation");
    Stake();
    WaitUntil("the reels", [&] { return game.reels->ReelAt(0).IsSpinning(); });
    ASSERT_GE(game.outcome.scatters.cells.size(), 2U);
    const int cell = game.outcome.scatters.cells.front();
    WaitUntil("the reels at rest", [&] { return game.reels->AtRest(); });
    const Skeleton* figure = game.reels->Cell(cell).Figure();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->AnimationName(0), "jili");
    Wait(0.3);
    EXPECT_EQ(figure->AnimationName(0), "idle");
    EXPECT_EQ(figure->timeScale, 0) << "held in the first pose of its idle";
    PlayOut();
    ExpectCreditSettled();

    // Beside a rose the scatters shake on through its show, and rest as the scatter show finds too few of them.
    Deal("rose-free-games-two-scatters");
    Heard heard;
    Stake();
    WaitUntil("the reels", [&] { return game.reels->ReelAt(0).IsSpinning(); });
    ASSERT_EQ(game.outcome.scatters.cells.size(), 2U);
    const int scatter = game.outcome.scatters.cells.front();
    PlayUntil("the rose's show", [&] { return heard.First("TCZ_flower_pre").has_value(); });
    EXPECT_EQ(game.reels->Cell(scatter).Figure()->AnimationName(0), "jili");
    PlayUntil("the scatter show", [&] { return heard.First("TCZ_free_jiesuan_res_free").has_value(); });
    EXPECT_EQ(game.reels->Cell(scatter).Figure()->AnimationName(0), "idle");
    EXPECT_EQ(game.reels->Cell(scatter).Figure()->timeScale, 0);
    PlayOut();
    ExpectCreditSettled();
}

// In the spin that wins a free game the ways play their wins until the scatter show, which puts every cell but the
// scatters and the roses back to rest.
TEST_F(ThornChampionZRound, TheScatterShowEndsTheWaysShows) {
    const auto& game = *Scenes::Find<ThornChampionZ_QvGM>();
    constexpr int kLady = 4;
    Deal("free-games-and-ways");
    Heard heard;
    Stake();
    PlayUntil("the ways", [&] { return heard.First("TCZ_win_base").has_value() || heard.First("TCZ_bigwin"); });
    const Skeleton* figure = game.reels->Cell(kLady).Figure();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->AnimationName(0), "show");
    EXPECT_GT(figure->timeScale, 0);
    PlayUntil("the scatter show", [&] { return heard.First("TCZ_free_jiesuan_res_free").has_value(); });
    figure = game.reels->Cell(kLady).Figure();
    EXPECT_EQ(figure->AnimationName(0), "idle");
    EXPECT_EQ(figure->timeScale, 0) << "at rest in the first pose of its idle";
    for (int cell : game.outcome.scatters.cells) {
        EXPECT_EQ(game.reels->Cell(cell).Figure()->AnimationName(0), "show") << cell;
    }
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::thorn_champion
