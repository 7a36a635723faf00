#include "games/slots/line_four/LineFourGame.h"

#include "engine/Time.h"

namespace gh {
namespace {

// The highlight lasts until the count is done; this only bounds it.
constexpr float kLongestCount = 60;
constexpr int kFirstTimedLevel = 2;

}  // namespace

LineFourGame::LineFourGame() {
    tick = Tick::Both;
    times.settle = PLGameData::StepTimeUnite[2];
    times.endHold = 0.5f;
    times.skipGuard = 1;
    times.highlight = kLongestCount;
    times.opening = 0;
    // The award's guard counts on the state's clock: a timed celebration has just started it again, and Wendimere's
    // hold of a spin that opens a feature starts none of its own.
    times.guardOnStateClock = true;
    // The clock runs on past a celebration's hold, so the round then ends at once (HoldEnd); Wendimere starts it again.
    times.clockRunsOnAfterHold = true;
    // The song is checked as the game starts and as each spin starts, never at idle.
    songAtIdle = false;
}

AudioTag LineFourGame::BackgroundSong() const {
    return freeGame.bonusTime && !cues.freeSong.name.empty() ? cues.freeSong : cues.normalSong;
}

bool LineFourGame::CheckBGM() {
    const AudioTag song = BackgroundSong();
    if (song.name.empty() || GameAudio().IsSpecialSongPlaying(song)) {
        return false;
    }
    GameAudio().PlaySong(song);
    return true;
}

void LineFourGame::OnStart() {
    SlotGame::OnStart();
    if (winBadge) {
        winShow->clearsAmount = false;  // the badge outlasts the lines' show
    }
}

// The request's own steps run as it is asked for, as the base's do; the flag follows the wait.
Routine LineFourGame::WaitServer() {
    return RaiseQuickStop(SlotGame::WaitServer());
}

Routine LineFourGame::RaiseQuickStop(Routine wait) {
    co_await wait;
    Flags().CanQuickClick = true;
}

void LineFourGame::OnRollEnded() {
    Flags().CanQuickClick = false;
}

void LineFourGame::StartRound() {
    CheckBGM();
    HideWinBadge();
    SlotGame::StartRound();
}

void LineFourGame::ShowWinBadge(double win) {
    if (winBadge && win > 0) {
        winShow->ShowAmount(win);
    }
}

void LineFourGame::HideWinBadge() {
    if (winBadge) {
        winShow->HideAmount();
    }
}

Routine LineFourGame::ReelStop() {
    if (CheckQuick()) {
        co_await Seconds(0.5f * pace.seconds);
        reels->StopAll();
        co_return;
    }
    for (int reel = 0; reel < reels->ReelCount(); ++reel) {
        const float factor = WaitsLonger(reel) ? 2 : reel == 0 ? pace.first : pace.each;
        co_await Seconds(factor * pace.seconds);
        reels->Stop(reel);
    }
}

void LineFourGame::ArmGlow(Cells triggers) {
    triggers_ = std::move(triggers);
    triggersLanded_ = 0;
}

bool LineFourGame::TriggersHoldBack(int reel) const {
    return std::ssize(triggers_) >= 3 && reel > reels->grid().ReelOf(triggers_[1]);
}

bool LineFourGame::RunGlow(int reel, AudioTag sound) {
    const bool counting = std::ssize(triggers_) >= 2 && triggersLanded_ < 2 && !Flags().按鈕點擊紀錄 && !CheckQuick();
    if (counting && reels->grid().ReelOf(triggers_[triggersLanded_]) == reel) {
        ++triggersLanded_;
    }
    if (triggersLanded_ < 2) {
        return false;
    }
    reels->ShowHint(reel, false);
    if (reel + 1 < reels->ReelCount()) {
        GameAudio().PlaySound(sound);
        reels->ShowHint(reel + 1, true);
    }
    return true;
}

bool LineFourGame::SymbolsAnimEnd() const {
    return winShow->Lit().empty() || Time::Now() - winShow->LitAt() >= CellView::kWinPass;
}

// The round ends once the lit symbols have played their win animation through, or the spin button was tapped, and the
// state's clock has passed the end hold. The clock starts with the score state and again with a timed celebration, so
// only a round that was shown in less than that waits for the rest.
Routine LineFourGame::HoldEnd() {
    if (endWaitsForSymbols) {
        co_await Until([this] { return SymbolsAnimEnd() || Flags().按鈕點擊紀錄; });
    }
    co_await Until([this] { return AnimRunTime > times.endHold; });
}

Routine LineFourGame::CountUpTo(double target) {
    const double stride = CountUpStride(times.countUpSlow);
    co_await EachTick([this, target, stride] {
        return !winShow->bingoAnimPlay || CountUpStep(false, target, stride, CreditBeforeShows());
    });
    CountUpStep(true, target, stride, CreditBeforeShows());
}

Routine LineFourGame::CelebrateLevel(int level, double win) {
    const float seconds = level >= kFirstTimedLevel ? GetAwardShowTime(level) : 0;
    CelebratAnim_Start(level, seconds, win);
    co_await HoldAward(seconds);
}

Routine LineFourGame::HoldAward(float seconds) {
    if (seconds <= 0 && endWaitsForSymbols) {
        co_return;
    }
    if (seconds > 0) {
        EndStep();
    }
    co_await HoldCelebration(seconds);
}

void LineFourGame::CelebratAnim_Start(int type, float seconds, double win) {
    if (type >= kFirstCelebratedType) {
        mBigWinArtController->PlayAward(static_cast<WinKind>(type - 1), win);
        if (!winSong.name.empty() && !TsetStaticVar) {
            GameAudio().PlaySong(winSong);
        }
    }
    winShow->CelebrateFor(seconds);
}

void LineFourGame::關閉中獎動畫() {
    Slot_QvGM_Base::關閉中獎動畫();
    winShow->Clear();
    winShow->EndAnimState();
}

}  // namespace gh
