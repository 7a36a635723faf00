#include "core/text/CreditDisplay.h"
#include "devtools/drive/Sight.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "engine/motion/Animator.h"
#include "games/slots/DuchessBloom/Manager.h"
#include "games/slots/DuchessBloom/Sounds.h"
#include "net/protocol/GameKind.h"
#include "platform/Device.h"
#include "slot/RoundChecks.h"
#include "slot/jackpot/State_JPAward.h"
#include "slot/kit/SlotGame.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::duchess_bloom {
namespace {

// The landing sound of the n-th reel with a rose, from 1.
DuchessBloom_Sound NthRoseAppear(int n) {
    return static_cast<DuchessBloom_Sound>(ToInt(DuchessBloom_Sound::snd_rose_appear_1) + std::min(n, 5) - 1);
}

// The free-game fields of a round that a test sends.
struct SentFreeGame {
    int action = 0;
    int total = 0;
    int played = 0;
    int multiplier = 0;
};

class DuchessBloomRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("DuchessBloom");
    }

    // Spins, and answers the bet with a round of one screen that the test gives, every cell of one multiplier.
    void SpinOnto(const Board& board, int multiplier, SentFreeGame free = {}) {
        SendRound(board, std::vector<int>(kCellsPerScreen, multiplier), free);
        WaitUntil("the round's end", [] { return Scenes::Find<DuchessBloom_QvGM>()->IsAtRest(); }, kRoundTimeout);
    }

    // Spins, and answers the bet with a round of the screens and multipliers that the test gives.
    void SendRound(const Board& cells, const std::vector<int>& multipliers, SentFreeGame free = {}) {
        Server().Fail(OperationCode::RoomActorActionUpdate, {.kind = server::Failure::Silence});
        Tap("SpinButton");
        WaitUntil("the bet", [] { return Flags().WaitServerLock; });
        GameData round(OperationCode::GameProcessBroadcast);
        round.gameServerCode = GameServerCodeOf(GameKind::DuchessBloom);
        round.userData = Server().account().ToUserData();
        round.gameInfo = GameInfo{.SlotIcon = cells,
                                  .WildMultiplier = multipliers,
                                  .FreeGameAction = free.action,
                                  .FreeGameTotalRound = free.total,
                                  .FreeGameRound = free.played,
                                  .FreeGameMultiplier = free.multiplier,
                                  .LeftWild_X = std::vector<int>(kPoolCount + 1, 10),
                                  .ExtData2 = std::vector{0.0, 0.0}};
        Server().account().gameLink->Send(round);
    }
};

TEST_F(DuchessBloomRound, TheGoldRoseAwardIsWrittenInTheShownUnit) {
    UserInterfaceInfo().IsRate = !UserInterfaceInfo().IsRate;
    Deal("gold-rose");
    Stake();
    PlayUntil("the gold-rose award", [] { return Sight::Find("GoldFlowerScore") != nullptr; });
    EXPECT_EQ(TextOf("GoldFlowerScore"), ScoreText(Round().RBonus));
    PlayOut();
    ExpectCreditSettled();
}

// A line win lights its line and plays its symbols over the filter; no cell is framed.
TEST_F(DuchessBloomRound, ALineWinShowsItsLineAndNoFrames) {
    Deal("win");
    Stake();
    const SlotGame& game = *Scenes::Find<SlotGame>();
    const auto& paths = Scenes::FindNode("Lines")->Get<LineArt>().paths;
    PlayUntil("the line", [&] { return !paths.empty(); });
    for (int cell = 0; cell < game.reels->grid().CellCount(); ++cell) {
        EXPECT_FALSE(game.reels->FrontCell(cell).GetNode().Child("Frame").ActiveSelf()) << "cell " << cell;
    }
    PlayOut();
}

// A round of a free game that the server prices at a multiplier of 0 shows its lines at nothing: they light, and the
// payout cue of lines stays silent.
TEST_F(DuchessBloomRound, AFreeGameMultiplierOfZeroPricesTheLinesAtNothing) {
    const auto& game = *Scenes::Find<DuchessBloom_QvGM>();
    const SoundPlays plays;
    SpinOnto(BoardFromRows({{Beauty, Beauty, Beauty, Q, K}, {Q, K, A, K, Q}, {K, A, Q, A, K}}), 2,
             {.action = 1, .total = 5, .played = 5, .multiplier = 0});
    ASSERT_FALSE(game.outcome.wins.empty()) << "the top row's Beauty x3 wins";
    EXPECT_EQ(game.outcome.Total(), 0);
    EXPECT_EQ(plays.Of(DuchessBloom_Sound::snd_payout_1), 0);
}

// A round whose respin rose lies on a run of three rose reels, but which brings no second screen, ends without a
// respin.
TEST_F(DuchessBloomRound, ARespinRoseWithoutAScreenToRespinOntoEndsTheRound) {
    SpinOnto(BoardFromRows({{Respin, Q, K, A, K}, {Hight, Hight, Hight, A, K}, {K, A, Q, K, A}}), 2);
    EXPECT_EQ(Scenes::Find<DuchessBloom_QvGM>()->mResult.size(), std::size_t{kCellsPerScreen});
}

// The respin's award lights its roses with no frame, and the reels roll onto the next screen to a spin sound as any
// roll does.
TEST_F(DuchessBloomRound, TheRespinFramesNoRoseAndRollsToASpinSound) {
    const auto& game = *Scenes::Find<DuchessBloom_QvGM>();
    const SoundPlays plays;
    const auto spinSounds = [&] {
        return plays.Of(DuchessBloom_Sound::snd_reel_fast_1) + plays.Of(DuchessBloom_Sound::snd_reel_spin_2) +
               plays.Of(DuchessBloom_Sound::snd_reel_spin_3);
    };
    Deal("respin");
    Stake();
    PlayUntil("the respin", [&] { return game.Respin; });
    for (const float wait : {0.5f, 3.0f}) {  // as the roses rise, and as they loop
        Wait(wait);
        for (int cell = 0; cell < kCellsPerScreen; ++cell) {
            EXPECT_FALSE(game.reels->FrontCell(cell).GetNode().Child("Frame").ActiveSelf()) << "cell " << cell;
        }
    }
    EXPECT_EQ(spinSounds(), 1);
    PlayOut();
    EXPECT_EQ(spinSounds(), 2) << "the respin rolls to a spin sound";
    ExpectCreditSettled();
}

// A tap through the respin's award does nothing; a tap through its roll stops every reel at once, as in any roll.
TEST_F(DuchessBloomRound, ATapStopsTheRespinsRollButNotItsAward) {
    auto& game = *Scenes::Find<DuchessBloom_QvGM>();
    Deal("respin");
    Stake();
    PlayUntil("the respin's award", [&] { return game.Respin && game.reels->AtRest(); });
    Flags().準備完成 = true;
    Tap("SpinButton");
    Wait(0.1f);
    EXPECT_TRUE(game.reels->AtRest()) << "the award goes on";
    EXPECT_FALSE(Flags().跳過滾動紀錄);
    PlayUntil("the respin's roll", [&] { return game.Respin && !game.reels->AtRest(); });
    Wait(0.05f);
    Tap("SpinButton");
    const double tapped = Time::Now();
    WaitUntil("the respin's landing", [&] { return game.reels->AtRest(); });
    // In their turn the reels land a second after the roll began.
    EXPECT_LT(Time::Now() - tapped, 0.6) << "the tap stops every reel at once";
    EXPECT_TRUE(Flags().跳過滾動紀錄);
    PlayOut();
    ExpectCreditSettled();
}

// Up to the score, a tap in the respin's roll stops its reels as the base roll does, once they have landed too: the
// stop and the landings of the roses sound again.
TEST_F(DuchessBloomRound, ATapAfterTheRespinsReelsHaveLandedSoundsTheirStop) {
    const auto& game = *Scenes::Find<DuchessBloom_QvGM>();
    Deal("respin");
    Stake();
    PlayUntil("the respin's roll", [&] { return game.Respin && !game.reels->AtRest(); });
    WaitUntil("the respin's landing", [&] { return game.reels->AtRest(); });
    const SoundPlays plays;
    Tap("SpinButton");
    Wait(0.05f);
    EXPECT_EQ(plays.Of(DuchessBloom_Sound::snd_reel_stop), 1);
    const auto roseReels = std::ranges::count(game.FlowerAwardInfo.bools, true);
    ASSERT_GE(roseReels, 3);
    EXPECT_EQ(plays.Of(NthRoseAppear(static_cast<int>(roseReels))), 1);
    EXPECT_TRUE(Flags().跳過滾動紀錄);
    PlayOut();
    ExpectCreditSettled();
}

// The roses that the respin's award lit stay in place, looping, while the reels roll again and as they land on the
// next screen; the plain symbols that run past look switched off.
TEST_F(DuchessBloomRound, TheRespinsRosesKeepLoopingThroughItsLanding) {
    const auto& game = *Scenes::Find<DuchessBloom_QvGM>();
    const ReelSet& reels = *game.reels;
    Deal("respin");
    Stake();
    PlayUntil("the respin", [&] { return game.Respin; });
    std::vector<int> lit;
    for (const auto& [cell, multiplier] : game.FlowerAwardInfo.positionRate) {
        lit.push_back(cell);
    }
    ASSERT_FALSE(lit.empty());
    PlayUntil("the respin's roll", [&] { return !reels.AtRest(); });
    const Node& reelFront = *reels.FrontCell(lit[0]).GetNode().Parent()->Parent();
    const Rect rest = reels.FrontCell(lit[0]).GetNode().WorldRect();
    const Node* held = reelFront.FindChild(fmt::format("Held{}", lit[0]));
    ASSERT_NE(held, nullptr) << "the rose stays while its reel turns";
    EXPECT_NEAR(held->WorldRect().min.y, rest.min.y, 1);
    Wait(0.3);
    int plain = 0;
    for (int reel = 0; reel < reels.ReelCount(); ++reel) {
        const Reel& turning = reels.ReelAt(reel);
        for (int passer = 0; passer < turning.PasserCount(); ++passer) {
            const Node& picture = turning.PasserAt(passer).GetNode();
            if (picture.ActiveSelf() && turning.FrontPasserAt(passer).Symbol() == 0) {
                ++plain;
                EXPECT_EQ(picture.color, CellDimming{}.picture) << "a plain symbol runs past lit on reel " << reel;
            }
        }
    }
    EXPECT_GT(plain, 0);
    PlayUntil("the respin's landing", [&] { return reels.AtRest(); });
    for (int cell : lit) {
        EXPECT_TRUE(reels.FrontCell(cell).face->Get<Animator>().IsIn("Win")) << "cell " << cell;
    }
    EXPECT_EQ(reelFront.FindChild(fmt::format("Held{}", lit[0])), nullptr);
    PlayOut();
    ExpectCreditSettled();
}

// The payout cue of the score follows the line wins alone: the rose award has its own, as it is shown.
TEST_F(DuchessBloomRound, ThePayoutCueOfTheScoreIsTheLinesAlone) {
    const auto& game = *Scenes::Find<DuchessBloom_QvGM>();
    for (const char* scenario : {"rose-award", "multiplier-5", "multiplier-30", "win"}) {
        SCOPED_TRACE(scenario);
        const SoundPlays plays;
        Deal(scenario);
        Stake();
        PlayUntil("the roll", [&] { return !game.reels->AtRest(); });
        PlayUntil("the landing", [&] { return game.reels->AtRest(); });
        const bool lines = !game.outcome.wins.empty();
        const bool roses = game.FlowerAwardInfo.Awards();
        PlayOut();
        EXPECT_EQ(plays.Of(DuchessBloom_Sound::snd_payout_1), (lines ? 1 : 0) + (roses ? 1 : 0));
        ExpectCreditSettled();
    }
}

// The respin's flash stays up, faded, until the next spin, so a respin that follows another flashes no more.
TEST_F(DuchessBloomRound, AChainedRespinFlashesOnce) {
    const SoundPlays plays;
    Deal("respin-chain");
    Stake();
    PlayUntil("the second respin", [&] { return plays.Of(DuchessBloom_Sound::snd_respin_hit) == 2; });
    Wait(0.1);
    const Node& flash = *Scenes::FindNode("Transition0", true);
    EXPECT_TRUE(flash.ActiveSelf());
    EXPECT_GT(flash.Get<Animator>().NormalizedTime(), 1) << "the flash started again";
    PlayOut();
    ExpectCreditSettled();
    Deal("lose");
    Stake();
    WaitUntil("the roll", [] { return !Scenes::FindNode("Transition0", true)->ActiveSelf(); });
    PlayOut();
}

// The last free spin's lines and the veil behind them stay up through the free games' end, until the next spin.
TEST_F(DuchessBloomRound, TheLastFreeSpinsShowStaysThroughTheEnd) {
    const auto& game = *Scenes::Find<DuchessBloom_QvGM>();
    const auto veiled = [] { return Scenes::FindNode("Filter", true)->ActiveSelf(); };
    const auto& paths = Scenes::FindNode("Lines")->Get<LineArt>().paths;
    Deal("free-games-last-win");
    Stake();
    PlayUntil("the last free spin", [&] { return IsLastFreeSpin() && !paths.empty(); });
    PlayUntil("the free games' total", [] {
        const Node* total = Sight::Find("Transition18");
        return total != nullptr && total->ActiveInHierarchy();
    });
    EXPECT_TRUE(veiled());
    EXPECT_FALSE(paths.empty());
    WaitUntil("the end of the free games", [&] { return !game.freeGame.bonusTime && game.IsAtRest(); }, kRoundTimeout);
    EXPECT_TRUE(veiled()) << "the show stays until the next spin";
    EXPECT_FALSE(paths.empty());
    ExpectCreditSettled();
    Deal("lose");
    Play();
    EXPECT_FALSE(veiled());
    EXPECT_TRUE(paths.empty());
}

// A jackpot of the last free spin has had its show before the free games close: the kind that its reply leaves in the
// player's data brings no second show, and no second claim.
TEST_F(DuchessBloomRound, TheFreeGamesCloseWithoutShowingTheLastSpinsJackpotAgain) {
    auto& game = *Scenes::Find<DuchessBloom_QvGM>();
    Deal("free-games-last-win");
    Stake();
    PlayUntil("the free games' total", [] {
        const Node* total = Sight::Find("Transition18");
        return total != nullptr && total->ActiveInHierarchy();
    });
    MainUser().JPKind = JpAward::MINOR;
    bool shownAgain = false;
    WaitUntil(
        "the end of the free games",
        [&] {
            shownAgain = shownAgain || game._S->Is<State_JPAward>();
            return !game.freeGame.bonusTime && game.IsAtRest();
        },
        kRoundTimeout);
    EXPECT_FALSE(shownAgain);
    MainUser().JPKind = JpAward::None;
}

// The base game's song plays on through the free games, which have their own opening, payout and ending sounds but no
// song of their own.
TEST_F(DuchessBloomRound, TheFreeGamesKeepTheBaseSong) {
    const SoundPlays plays;
    Deal("free-games");
    Stake();
    PlayOut();
    EXPECT_EQ(plays.Of(DuchessBloom_Song::bgm_bonus), 0);
    EXPECT_EQ(plays.Of(DuchessBloom_Song::bgm_normal_reel), 0) << "the song started again";
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(DuchessBloom_Song::bgm_normal_reel));
    for (const DuchessBloom_Sound sound :
         {DuchessBloom_Sound::snd_bonus_opening_1, DuchessBloom_Sound::bgm_bonus_payout,
          DuchessBloom_Sound::snd_bonus_ending_1}) {
        EXPECT_EQ(plays.Of(sound), 1) << EnumName(sound);
    }
    ExpectCreditSettled();
}

// A counted rose of multiplier 1 shows a point at its heart through the rose award, never a number.
TEST_F(DuchessBloomRound, ARoseOfMultiplierOneShowsAPointInTheRoseAward) {
    const auto& game = *Scenes::Find<DuchessBloom_QvGM>();
    Deal("multiplier-1");
    Stake();
    PlayUntil("the rose award's banner", [] {
        const Node* banner = Sight::Find("Transition19");
        return banner != nullptr && banner->ActiveInHierarchy();
    });
    const Roses& roses = game.FlowerAwardInfo;
    int points = 0;
    for (const auto& [cell, multiplier] : roses.positionRate) {
        const std::string& caption = game.reels->FrontCell(cell).label->GetText();
        if (roses.Counts(cell) && multiplier == 1) {
            ++points;
            EXPECT_EQ(caption, "•") << "cell " << cell;
        } else if (!roses.Counts(cell)) {
            EXPECT_EQ(caption, "") << "cell " << cell;
        }
    }
    EXPECT_GT(points, 0);
    PlayOut();
    ExpectCreditSettled();
}

// The background and the reels' frame change as the free-game counter comes and goes, without a fade.
TEST_F(DuchessBloomRound, TheFreeGamesSceneryChangesWithTheCounter) {
    const auto& panel = *Scenes::Find<DuchessBloom_PanelControl>();
    ASSERT_TRUE(panel.freeScenery);
    Deal("free-games");
    Stake();
    PlayUntil("the counter", [&] { return panel.free->ActiveSelf(); });
    EXPECT_TRUE(panel.freeScenery->ActiveSelf());
    EXPECT_EQ(panel.freeScenery->alpha, 1);
    PlayUntil("the counter's end", [&] { return !panel.free->ActiveSelf(); });
    EXPECT_FALSE(panel.freeScenery->ActiveSelf());
    PlayOut();
    ExpectCreditSettled();
}

// A rose's caption follows its multiplier's band; 1 hides it, and a multiplier above 100 leaves the one the cell had.
// Each step is painted as the reels paint a cell that lands.
TEST_F(DuchessBloomRound, ARoseAboveTheLargestMultiplierKeepsTheCaptionItHadAndARespinRoseShowsNone) {
    auto& game = *Scenes::Find<DuchessBloom_QvGM>();
    constexpr int kCell = 4;
    CellView& front = game.reels->FrontCell(kCell);
    struct Step {
        int symbol;
        int multiplier;
        std::string_view caption;
    };
    // A respin rose takes its own tag in the caption's place, above the largest multiplier too.
    const Step kSteps[] = {{Hight, 7, "x7"}, {Hight, 101, "x7"}, {Hight_s, 250, "x7"}, {Hight, 1, ""},
                           {Hight, 101, ""}, {Hight, 30, "x30"}, {Q, 5, ""},           {Hight, 101, ""},
                           {Hight, 2, "x2"}, {Respin, 2, ""},    {Hight, 11, "x11"},   {Respin, 101, ""},
                           {Hight, 101, ""}};
    for (const Step& step : kSteps) {
        game.reels->mResult.at(kCell) = step.symbol;
        game.fResult.at(kCell) = step.multiplier;
        game.reels->Repaint(kCell);
        SCOPED_TRACE(testing::Message() << "symbol " << step.symbol << " x" << step.multiplier);
        EXPECT_EQ(front.label->GetText(), step.caption);
        EXPECT_EQ(front.label->GetNode().ActiveSelf(), !step.caption.empty());
    }
}

// Landing, a rose above the largest multiplier keeps the caption its cell showed in the round before.
TEST_F(DuchessBloomRound, ARoseAboveTheLargestMultiplierLandsUnderTheCaptionBefore) {
    const auto& game = *Scenes::Find<DuchessBloom_QvGM>();
    Deal("multiplier-30");
    Stake();
    PlayOut();
    std::vector<int> thirties;
    for (int cell = 0; cell < kCellsPerScreen; ++cell) {
        if (game.reels->FrontCell(cell).label->GetText() == "x30") {
            thirties.push_back(cell);
        }
    }
    ASSERT_FALSE(thirties.empty());
    Deal("multiplier-101");
    Stake();
    PlayUntil("the roses of 101 at rest",
              [&] { return game.reels->AtRest() && std::ranges::find(game.fResult, 101) != game.fResult.end(); });
    for (int cell = 0; cell < kCellsPerScreen; ++cell) {
        const int symbol = game.reels->mResult.at(cell);
        const bool rose = IsRose(symbol) && symbol != Respin;
        const bool before = std::ranges::find(thirties, cell) != thirties.end();
        SCOPED_TRACE(testing::Message() << "cell " << cell);
        EXPECT_EQ(game.reels->FrontCell(cell).label->GetText(), rose && before ? "x30" : "");
    }
    PlayOut();
}

// In the rose award, a counted rose above the largest multiplier rises with no number, whatever its cell showed.
TEST_F(DuchessBloomRound, ARoseAboveTheLargestMultiplierShowsNoCaptionInTheRoseAward) {
    const auto& game = *Scenes::Find<DuchessBloom_QvGM>();
    Deal("multiplier-30");
    Stake();
    PlayOut();
    Deal("multiplier-101");
    Stake();
    PlayUntil("the rose award", [&] { return game.crl_Panel->GOskeletons.at(19)->ActiveSelf(); });
    int counted = 0;
    for (const auto& [cell, multiplier] : game.FlowerAwardInfo.positionRate) {
        if (multiplier > kLargestMultiplier && game.FlowerAwardInfo.Counts(cell)) {
            SCOPED_TRACE(testing::Message() << "cell " << cell);
            EXPECT_EQ(game.reels->FrontCell(cell).label->GetText(), "");
            ++counted;
        }
    }
    EXPECT_GT(counted, 0);
    PlayOut();
}

// Through the respin's award too: the roses of 101 rise under no number, though their cells showed x30 before.
TEST_F(DuchessBloomRound, ARoseAboveTheLargestMultiplierShowsNoCaptionInTheRespinAward) {
    const auto& game = *Scenes::Find<DuchessBloom_QvGM>();
    SpinOnto(BoardFromRows({{Q, K, A, Q, K}, {Hight, Hight, Hight, A, K}, {K, A, Q, K, A}}), 30);
    Board cells = BoardFromRows({{Respin, K, A, Q, K}, {Hight, Hight, Hight, A, K}, {K, A, Q, K, A}});
    const Board next = BoardFromRows({{Hight, K, A, Q, K}, {Hight, Hight, Hight, A, K}, {K, A, Q, K, A}});
    cells.insert(cells.end(), next.begin(), next.end());
    std::vector<int> multipliers(2 * kCellsPerScreen, 101);
    multipliers.at(0) = multipliers.at(kCellsPerScreen) = 2;
    SendRound(cells, multipliers);
    PlayUntil("the respin", [&] { return game.Respin; });
    Wait(0.5f);
    for (const int cell : {1, 4, 7}) {
        EXPECT_EQ(game.reels->FrontCell(cell).label->GetText(), "") << "cell " << cell;
    }
    WaitUntil("the round's end", [&] { return game.IsAtRest(); }, kRoundTimeout);
}

// A free spin after which the server calls the free games over, with no rounds counted, closes them at the next reset
// as their last round does: the total, the plain look, and no free spin more.
TEST_F(DuchessBloomRound, AFreeSpinThatTheServerCallsTheLastClosesTheFreeGames) {
    auto& game = *Scenes::Find<DuchessBloom_QvGM>();
    const DuchessBloom_PanelControl& panel = *game.crl_Panel;
    Deal("free-games");
    Stake();
    PlayUntil("the free games", [&] { return game.freeGame.bonusTime; });
    Server().Fail(OperationCode::RoomActorActionUpdate, {.kind = server::Failure::Silence});
    WaitUntil("the first free spin's bet", [] { return Flags().WaitServerLock; }, kRoundTimeout);
    GameData round(OperationCode::GameProcessBroadcast);
    round.gameServerCode = GameServerCodeOf(GameKind::DuchessBloom);
    round.userData = Server().account().ToUserData();
    round.gameInfo = GameInfo{.SlotIcon = BoardFromRows({{Q, K, Q, K, Q}, {Q, K, Q, K, Q}, {Q, K, Q, K, Q}}),
                              .WildMultiplier = std::vector<int>(kCellsPerScreen, 2),
                              .LeftWild_X = std::vector<int>(kPoolCount + 1, 10),
                              .ExtData2 = std::vector{0.0, 0.0}};
    const SoundPlays plays;
    Server().account().gameLink->Send(round);
    WaitUntil("the free games' end", [&] { return !game.freeGame.bonusTime && game.IsAtRest(); }, kRoundTimeout);
    EXPECT_EQ(plays.Of(DuchessBloom_Sound::snd_reel_fast_1) + plays.Of(DuchessBloom_Sound::snd_reel_spin_2) +
                  plays.Of(DuchessBloom_Sound::snd_reel_spin_3),
              1)
        << "no free spin after the last";
    EXPECT_EQ(plays.Of(DuchessBloom_Sound::bgm_bonus_payout), 1) << "the total counts up";
    EXPECT_FALSE(panel.free->ActiveSelf());
}

// The developer's key replays the end of the free games' banners; a second press starts a second run beside the
// first, which still hides the total when its own time is up.
TEST_F(DuchessBloomRound, EachPressOfTheTestKeyRunsItsOwnSequence) {
    const auto shown = [](const char* view) {
        const Node* node = Sight::Find(view);
        return node != nullptr && node->ActiveInHierarchy();
    };
    Input::InjectKey(Key::F9, true);
    Wait(0.1);
    Input::InjectKey(Key::F9, false);
    EXPECT_TRUE(shown("Transition17"));
    Wait(0.9);
    Input::InjectKey(Key::F9, true);
    Wait(0.1);
    Input::InjectKey(Key::F9, false);
    Wait(4.2);
    EXPECT_FALSE(shown("Transition17")) << "the first run hid it after five seconds";
}

// The phone gives a pulse as the free games open and as more are won during them.
TEST_F(DuchessBloomRound, TheFreeGamesOpeningAndRetriggerEachPulse) {
    auto& game = *Scenes::Find<DuchessBloom_QvGM>();
    Deal("retrigger");
    Stake();
    const int before = VibrationRequests();
    PlayUntil("the free games", [&] { return game.freeGame.bonusTime; });
    EXPECT_EQ(VibrationRequests(), before + 1);
    const int total = Round().FreeGameRoundTotal;
    PlayUntil("more free games", [&] { return game.freeGame.total > total; });
    EXPECT_EQ(VibrationRequests(), before + 2);
    PlayOut();
    ExpectCreditSettled();
}

// A free spin adds one to the round on the counter and keeps the total it shows: the rounds a retrigger wins appear
// with the notice of more free games, not as the spin that won them starts.
TEST_F(DuchessBloomRound, TheFreeCounterRaisesItsTotalWithTheRetriggerNotice) {
    auto& game = *Scenes::Find<DuchessBloom_QvGM>();
    Deal("retrigger");
    Stake();
    PlayUntil("the free games", [&] { return game.freeGame.bonusTime; });
    const int total = Round().FreeGameRoundTotal;
    const Text& counter = *game.crl_Panel->free_Text;
    PlayUntil("the retriggering spin's result", [&] { return Round().FreeGameRoundTotal > total; });
    const std::string before = counter.GetText();
    PlayUntil("the retriggering spin", [&] { return counter.GetText() != before; });
    EXPECT_TRUE(counter.GetText().ends_with(fmt::format("/{}", total))) << counter.GetText();
    PlayUntil("more free games", [&] { return game.freeGame.total > total; });
    EXPECT_TRUE(counter.GetText().ends_with(fmt::format("/{}", Round().FreeGameRoundTotal))) << counter.GetText();
    PlayOut();
}

// A respin rose off the run of rose reels rests as a plain rose with its multiplier in the respin tag's place.
TEST_F(DuchessBloomRound, ARespinRoseAtRestShowsItsMultiplierInPlaceOfItsTag) {
    SpinOnto(BoardFromRows({{Respin, K, A, Q, K}, {Q, K, A, K, Q}, {Q, K, A, Q, K}}), 4);
    const auto& game = *Scenes::Find<DuchessBloom_QvGM>();
    CellView& rose = game.reels->FrontCell(0);
    EXPECT_EQ(rose.Symbol(), Hight);
    EXPECT_EQ(rose.label->GetText(), "x4");
}

// Without the server the game makes a room of its own: bet units 1 to 20, ten lines and 20,000 credits.
class DuchessBloomOffline : public ClientTest {
protected:
    void SetUp() override { EnterInTestMode("DuchessBloom"); }
};

TEST_F(DuchessBloomOffline, ItPlaysInARoomOfItsOwn) {
    ASSERT_EQ(Room().BetUnit.size(), 20U);
    EXPECT_EQ(Room().BetUnit.front(), 1);
    EXPECT_EQ(Room().BetUnit.back(), 20);
    EXPECT_EQ(Room().LineMaxLimit, 10);
    EXPECT_EQ(Room().ConversionRaito, 100);
    EXPECT_EQ(MainUser().CurCredit(), 20'000);
}

}  // namespace
}  // namespace gh::duchess_bloom
