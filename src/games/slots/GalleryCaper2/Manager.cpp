#include "games/slots/GalleryCaper2/Manager.h"

#include "games/slots/GalleryCaper2/Sounds.h"

namespace gh::gallery_caper2 {
namespace {

constexpr float kStopGap = 0.2f;
constexpr float kDelayLead = 0.3f;
constexpr float kDelay = 1.5f;
constexpr float kBigStealBets = 10;
// Seconds of the free game's opening title and of its closing.
constexpr float kFreeGameOpening = 4.5f;
constexpr float kFreeGameClosing = 4;

int SpinSymbol(int) {
    return Random::Range(J, Strongroom + 1);
}

}  // namespace

GalleryCaper2_QvGM::GalleryCaper2_QvGM()
    : idleSong_(GalleryCaper2_Song::bgm_nospin, GalleryCaper2_Song::bgm_normal_reel) {
    using enum GalleryCaper2_Sound;
    cues = {.normalSong = GalleryCaper2_Song::bgm_normal_reel,
            .freeSong = GalleryCaper2_Song::bgm_bonus,
            .reelStart = snd_reel_spin_1,
            .reelStop = snd_reel_stop,
            .anticipation = snd_reel_delay_1,
            .scatterLand = snd_scatter_appear_3,
            .win = snd_payout_1,
            .scatterWin = snd_scatter_hit,
            .celebration = snd_coin_loop,
            .freeGameStart = snd_bonus_opening,
            .retrigger = snd_bonus_opening,
            .settlement = snd_bonus_ending};
    heistCues = {.respinSong = GalleryCaper2_Song::bgm_respin,
                 .steal = snd_thief_appear,
                 .valueFlight = snd_money_move,
                 .valueLanded = snd_money_collect_1,
                 .laugh = snd_thief_hit_nobig,
                 .bigSteal = snd_bigwin_hit,
                 .respinStart = snd_respin_opening,
                 .respinCollect = snd_thief_hit,
                 .climb = snd_thief_jump,
                 .respinEnd = snd_respin_ending};
    heistTimes = {.stealEntry = 0.5f,
                  .respinLines = 0,
                  .respinEntry = 2,
                  .respinPanel = 3,
                  .climb = 1,
                  .respinEnd = 3,
                  .respinExit = 7};
    heistTimes.bigStealBets = kBigStealBets;
    rhythm = {.gap = kStopGap, .holdLead = kDelayLead, .hold = kDelay};
    times.opening = kFreeGameOpening;
    times.message = kFreeGameClosing;
    // A thief collects the harder the more it takes: from 3 and from 10 total bets; the red one comes up out of its
    // jump and waits with its bag.
    thiefPoses = {.idle = "loop",
                  .stolen = {"collect", "collect2a", "collect3a"},
                  .redJump = "1up",
                  .redCollected = {"collect", "collect2a", "collect3a"},
                  .redLook = "loop_a"};
    tick = Tick::FixedStep;
}

void GalleryCaper2_QvGM::OnStart() {
    reels->spinSymbol = SpinSymbol;
    HeistGame::OnStart();
    GameAudio().PlaySound(GalleryCaper2_Sound::snd_welcome);
}

void GalleryCaper2_QvGM::OnIdle() {
    HeistGame::OnIdle();
    idleSong_.Idle(*this);
}

void GalleryCaper2_QvGM::StartRound() {
    idleSong_.Spin();
    HeistGame::StartRound();
}

HeistAward GalleryCaper2_QvGM::Judge(const Board& board, const std::vector<double>& values) const {
    const Stake judged{.totalBet = stake.totalBet,
                       .lines = stake.lines,
                       .multiplier = static_cast<double>(Round().FreeGameMultiplier)};
    return GalleryCaper2_WinCalculate(Room().MagnificationForm)
        .AwardCal(board, values, judged, Place(), Round().FreeGameAction, Round().Bonus);
}

}  // namespace gh::gallery_caper2
