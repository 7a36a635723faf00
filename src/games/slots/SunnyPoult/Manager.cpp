#include "games/slots/SunnyPoult/Manager.h"

#include "core/ui/Look.h"
#include "engine/motion/Tween.h"
#include "games/slots/SunnyPoult/Sounds.h"
#include "net/SocketController.h"
#include "slot/SlotStates.h"
#include "slot/kit/SlotScene.h"

namespace gh::sunny_poult {
namespace {

using enum SunnyPoult_Sound;

constexpr float kStopGap = 0.25f;
constexpr float kScatterShow = 1.5f;
constexpr float kLockedAlpha = 0.25f;
constexpr float kFigures = 0.8f;
constexpr float kFiguresInAutoPlay = 0.5f;
constexpr double kLeastWin = 0.01;
constexpr float kLongerHold = 0.5f;
constexpr float kBeforeEggs = 0.5f;
constexpr float kAnnouncement = 4;
constexpr float kAfterAnnouncement = 1.4f;

LocalJackpotStyle EggStyle() {
    return {.names = {Tr("sp.normal"), Tr("sp.second"), Tr("sp.first"), Tr("sp.super")},
            .tones = {look::Tone::Green, look::Tone::Blue, look::Tone::Purple, look::Tone::Red},
            .amounts = {[] { return Round().JPGameMiniShow; }, [] { return Round().JPGameMinorShow; },
                        [] { return Round().JPGameMajorShow; }, [] { return Round().JPGameGrandShow; }},
            .title = Tr("sp.eggs"),
            .coin = "Egg",
            .prize = "EggPrize",
            .vessel = "Treasurebox",
            .levelUp = JP_open,
            .topLevel = JP_open,
            .jump = LTUjpStart,
            .release = wild_coin01,
            .pick = JP_choose,
            .threeAlike = JP_END,
            .won = JP_award,
            .coins = 9,
            .columns = 3,
            .mostPicks = 9,
            .idleSeconds = 5,
            .autoOpenSeconds = 9,
            .autoInOrder = false};
}

}  // namespace

SunnyPoult_QvGM::SunnyPoult_QvGM() : LevelWaysGame(EggStyle()) {
    cues = {.reelStart = SlotStart,
            .reelStop = SlotMid,
            .scatterLand = scatter,
            .win = WinBGM_01,
            .scatterWin = scatter,
            .freeGameStart = FG_begining,
            .retrigger = FG_begining,
            .settlement = big_win_01};
    tick = Tick::FixedStep;
    rhythm = {.gap = kStopGap, .turboWait = kStopGap};
    celebratesEachRound = true;
    celebrationSongs = {SunnyPoult_Song::BGM_02, SunnyPoult_Song::BGM_03};
    celebratesUnderAnnouncement = true;
}

void SunnyPoult_QvGM::OnStart() {
    reels->spinSymbol = [this](int) { return PoolSymbol(); };
    LevelWaysGame::OnStart();
    GameAudio().PlaySong(SunnyPoult_Song::BGM_01);
    LightGoldIcons();
}

void SunnyPoult_QvGM::OnIdle() {
    LevelWaysGame::OnIdle();
    LightGoldIcons();
}

int SunnyPoult_QvGM::PoolSymbol() const {
    return Random::Source().Pick(SymbolsAt(MainUser().LineCount));
}

// Each level from 2 on turns one more of the four symbols golden.
void SunnyPoult_QvGM::LightGoldIcons() {
    const int level = MainUser().LineCount;
    if (level == goldLevel_ || level < 1 || level > kTopLevel) return;
    goldLevel_ = level;
    for (int slot = 0; slot < std::ssize(goldIcons); ++slot) {
        if (goldIcons[slot]) goldIcons[slot]->alpha = level >= slot + 2 ? 1 : kLockedAlpha;
    }
}

void SunnyPoult_QvGM::Resume() {
    LevelWaysGame::Resume();
    resumedWaiting_ = freeGame.bonusTime;
}

// The base song comes back with the round after a celebration.
void SunnyPoult_QvGM::StartRound() {
    resumedWaiting_ = false;
    LevelWaysGame::StartRound();
    if (!GameAudio().IsSpecialSongPlaying(SunnyPoult_Song::BGM_01)) {
        GameAudio().PlaySong(SunnyPoult_Song::BGM_01);
    }
}

bool SunnyPoult_QvGM::SpinsByItself() const {
    return LevelWaysGame::SpinsByItself() && !resumedWaiting_;
}

std::optional<bool> SunnyPoult_QvGM::GameEndAfterScore() const {
    if (HasLocalJackpot() || MainUser().GameWinCredit() <= 0) return std::nullopt;
    return true;
}

Outcome SunnyPoult_QvGM::Evaluate(const Board& board) {
    const ServerPays& server = Room().MagnificationForm;
    const std::map<int, double> pays =
        server.empty() ? gameRateDict : std::map<int, double>(server.begin(), server.end());
    Outcome result = CalAll(board, stake, pays).outcome;
    result.extra = LocalJackpotPrize();
    return result;
}

Routine SunnyPoult_QvGM::ShowScore() {
    if (!freeGame.bonusTime && WonFreeSpins()) {
        announcement_ = StartRoutine(Announce(freeGame.NewSpins()));
    }
    if (outcome.scatters.isWin) {
        GameAudio().PlaySound(scatter);
        co_await StateSecondsOrSkip(kScatterShow);
    }
    co_await LevelWaysGame::ShowScore();
    if ((HasLocalJackpot() || CheckJackPocket()) && RoundOwnWin() > 0) {
        co_await StateSeconds(kBeforeEggs);
    }
}

Routine SunnyPoult_QvGM::CountUp() {
    figuresAtOnce_ = UserInterfaceInfo().IsQuick || RoundOwnWin() < kLeastWin;
    if (!figuresAtOnce_) {
        co_await StateSecondsOrSkip(UserInterfaceInfo().CheckAuto() ? kFiguresInAutoPlay : kFigures);
    }
    SettleWin();
}

float SunnyPoult_QvGM::RoundCelebrationHold() const {
    return LevelWaysGame::RoundCelebrationHold() + (figuresAtOnce_ ? kLongerHold : 0);
}

Routine SunnyPoult_QvGM::Announce(int spins) {
    GameAudio().PlaySound(cues.freeGameStart);
    co_await banner->Show(FreeSpinsWonText(spins), kAnnouncement);
    co_await Seconds(kAfterAnnouncement);
}

Routine SunnyPoult_QvGM::OpenFreeGame() {
    freeGame.Begin(LocalTotalWin, LocalTotalWin);
    LocalUpdate();
    co_await Until([this] { return !announcement_.IsRunning(); });
}

// The eggs' round ends when their prize has been added, once the room is at rest.
Routine SunnyPoult_QvGM::PlayLocalJackpot(int tier, double prize) {
    GameAudio().PlaySong(SunnyPoult_Song::BGM_jp);
    co_await LevelWaysGame::PlayLocalJackpot(tier, prize);
    SocketController::SendActorGameEnd(true);
    GameAudio().PlaySong(SunnyPoult_Song::BGM_01);
    co_await Until([] { return Room().state == GameStateCode::None; });
}

}  // namespace gh::sunny_poult
