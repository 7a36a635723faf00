#include "games/slots/SunnyShore/Manager.h"

#include "core/ui/Look.h"
#include "games/slots/SunnyShore/Sounds.h"
#include "slot/Offline.h"
#include "slot/RoundChecks.h"

namespace gh::sunny_shore {
namespace {

constexpr float kStopGap = 0.2f;
constexpr float kFreeStopGap = 0.25f;
constexpr float kTurboWait = 0.1f;
constexpr float kTeaserLead = 0.25f;
constexpr float kTeaserTime = 2;
constexpr float kCountUp = 1;
// The free games' banners: the start banner closes after 5 s and the first free spin follows 3.5 s later, with the
// free games' song; the banner for more free games closes after 2.9 s and the next spin follows 0.2 s later; the
// settlement closes after 5 s, the series is over 1 s later, and its celebration follows 1 s after that.
constexpr float kOpening = 5;
constexpr float kAfterOpening = 3.5f;
constexpr float kRetrigger = 2.9f;
constexpr float kAfterRetrigger = 0.2f;
constexpr float kSettlement = 5;
constexpr float kAfterSettlement = 1;
constexpr float kBeforeCelebration = 1;

// The reels blur every symbol, the wild and the starfish too.
int SpinSymbol(int) {
    return Random::Range(Cherry, Starfish + 1);
}

}  // namespace

SunnyShore_QvGM::SunnyShore_QvGM() {
    using enum SunnyShore_Song;
    using enum SunnyShore_Sound;
    cues = {.normalSong = PB_NormalGameBGM,
            .freeSong = PB_FreeGameBGM,
            .reelStart = PB_reelstart,
            .reelStop = PB_reelstop,
            .anticipation = PB_reelroll,
            .win = PB_symbol_normal,
            .wildWin = PB_symbol_wild,
            .scatterWin = PB_symbol_Scatter,
            .celebration = PB_megawin,
            .freeGameStart = PB_FreeGame_title,
            .retrigger = PB_FreeGame_title,
            .settlement = PB_FreeGame_settlement};
    tick = Tick::FixedStep;
    times.countUpSlow = kCountUp;
    times.opening = kOpening;
    times.retrigger = kRetrigger;
    times.afterRetrigger = kAfterRetrigger;
    times.message = kSettlement;
    times.afterMessage = kAfterSettlement;
    rhythm.holdLead = kTeaserLead;
    rhythm.hold = kTeaserTime;
}

void SunnyShore_QvGM::OnStart() {
    reels->spinSymbol = SpinSymbol;
    winShow->highlight = [this](CellView& view, int cell, bool on) { Highlight(view, cell, on); };
    SlotGame::OnStart();
}

Outcome SunnyShore_QvGM::Evaluate(const Board& board) {
    // The free game's multiplier counts from the spin that wins it, as the server's flag is up from then on.
    stake.multiplier = CheckFreeGame() ? std::max(Round().FreeGameMultiplier, 1) : 1;
    Outcome result = SunnyShore_WinCalculate(Room().MagnificationForm).AwardCal(board, stake);
    if (TsetStaticVar && result.scatters.isWin) {
        offline::GrantFreeSpins(FreeGamesFor(result.scatters.Count()));
    }
    return result;
}

// The base song stops for the title's sound, and the free games' song starts with the first free spin.
Routine SunnyShore_QvGM::OpenFreeGame() {
    freeGame.Begin(LocalTotalWin, LocalTotalWin);
    LocalUpdate();
    GameAudio().StopSong(cues.normalSong);
    GameAudio().PlaySound(cues.freeGameStart);
    co_await banner->Show(FreeSpinsWonText(freeGame.spins, freeGame.mutiplier), times.opening);
    co_await Seconds(kAfterOpening);
    CheckBGM();
}

// The title's sound lasts as long as the banner.
Routine SunnyShore_QvGM::ShowRetrigger() {
    GameAudio().PlaySound(cues.retrigger);
    banner->Open(MoreFreeSpinsText(freeGame.NewSpins()));
    co_await Seconds(kRetrigger);
    freeGame.Recount();
    LocalUpdate();
    banner->Close();
    GameAudio().StopSound(cues.retrigger);
    co_await Seconds(kAfterRetrigger);
}

Routine SunnyShore_QvGM::ShowSettlement() {
    co_await SlotGame::ShowSettlement();
    co_await Seconds(kBeforeCelebration);
}

// A finished series is celebrated by what its free spins won, and shows that with the spin that won them.
Routine SunnyShore_QvGM::Celebrate() {
    if (freeGame.bonusTime || !CheckFreeGame() || !IsLastFreeSpin()) {
        return SlotGame::Celebrate();
    }
    const int type = GetAwardShowType(freeGame.GameWin());
    const float seconds = GetAwardShowTime(type);
    CelebratAnim_Start(type, seconds, freeGame.bonusWin);
    return HoldCelebration(seconds);
}

// A big win brings the base song back once the free games are over.
void SunnyShore_QvGM::CelebratAnim_Start(int type, float seconds, double win) {
    SlotGame::CelebratAnim_Start(type, seconds, win);
    if (type >= kFirstCelebratedType && !freeGame.bonusTime) {
        CheckBGM();
    }
}

// Turbo stops the reels at once, except in free games.
Routine SunnyShore_QvGM::ReelStop() {
    rhythm.gap = freeGame.bonusTime ? kFreeStopGap : kStopGap;
    rhythm.turboWait = freeGame.bonusTime ? -1 : kTurboWait;
    return SlotGame::ReelStop();
}

// A reel is held when it completes three to five starfish and the reels before it already show two.
bool SunnyShore_QvGM::Anticipates(int reel) const {
    const int upTo = outcome.scatters.UpTo(reel);
    return reel >= 1 && FollowsScatters(reel) && upTo >= kStarfishToStart && upTo <= kGrid.Reels();
}

AudioTag SunnyShore_QvGM::WinSound() const {
    if (outcome.scatters.isWin) {
        return cues.scatterWin;
    }
    if (outcome.HasWildWin()) {
        return cues.wildWin;
    }
    return outcome.wins.empty() ? AudioTag() : cues.win;
}

void SunnyShore_QvGM::Highlight(CellView& view, int cell, bool on) const {
    const int symbol = reels->mResult.at(cell);
    view.Frame(on, symbol == Starfish ? look::kBad : symbol == Beauty ? look::kGood : kWhite);
    view.Pulse(on);
}

}  // namespace gh::sunny_shore
