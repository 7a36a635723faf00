#include "games/slots/corsair_line/CorsairLineGame.h"

#include "engine/Time.h"
#include "slot/kit/LineScores.h"

namespace gh {
namespace {

constexpr int kFirstLingeringType = 2;
constexpr float kCelebrationTail = 0.1f;

}  // namespace

void CorsairLineGame::OnStart() {
    winShow->dims = true;
    if (frameAfterSettlement > 0) {
        // While the box is held past the free game, the frame keeps a time of its own.
        freeGamePanel->sceneryUp = [this](const FreeGameTracker& shown) {
            return frameHeld_ || (shown.bonusTime && !HoldsBox());
        };
    }
    if (winStaysUntilSpin) {
        winShow->clearsAmount = false;
    }
    SlotGame::OnStart();
    CheckBGM();
}

void CorsairLineGame::ReelRoll() {
    if (winStaysUntilSpin) {
        winShow->HideAmount();
    }
    SlotGame::ReelRoll();
}

// The song is checked as a round starts, not as the game comes to rest.
void CorsairLineGame::OnIdle() {
    ReleaseHeldBox();
    WaiveBetCheck();
}

void CorsairLineGame::StartRound() {
    CheckBGM();
    SlotGame::StartRound();
}

int CorsairLineGame::隨機_針對海豚(int firstCell) {
    constexpr int kRows = 3;
    const int reel = firstCell / kRows;
    if (reel == 1 || reel == 3) {
        return Random::Range(1, 13);
    }
    return (Random::Range(0, 11) + 11) % 12 + 1;
}

Routine CorsairLineGame::ReelStop() {
    co_await SlotGame::ReelStop();
    ReelEndSetAnim(endDelay);
}

void CorsairLineGame::QuickResult() {
    SlotGame::QuickResult();
    ReelEndSetAnim(0);
}

void CorsairLineGame::ReelEndSetAnim(float seconds) {
    reelsEndAt_ = Time::Now() + (outcome.Total() > 0 || outcome.scatters.isWin ? seconds : 0);
}

Routine CorsairLineGame::ShowScore() {
    ShowWins();
    // The free game's running win grows by what the spin pays: a run across all five reels, found from either end,
    // adds once, as it is paid once, so that the box and the settlement never read more than was won.
    freeGame.BonusWinAdd(outcome.Total());
    Flags().跳過滾動紀錄 = false;
    // The settlement of a free game's last spin shows its win whole as it opens.
    if (countsUp && !IsLastFreeSpin()) {
        winShow->bingoAnimPlay = true;
        co_await CountUp();
    } else {
        SettleWin();
    }
    co_await ShowFeatures();
    co_await Celebrate();
    co_await HoldEnd();
}

void CorsairLineGame::ShowWins() {
    Cells tagged;
    if (eachLineOwnScore) {
        ShowLinesWithOwnScores(*winShow, outcome.wins, tagged);
    } else {
        ShowLinesWithScores(*winShow, outcome.wins);
    }
    if (outcome.scatters.isWin) {
        winShow->ShowCells(outcome.scatters.cells);
        if (eachLineOwnScore) {
            ShowScoreOnOwnCell(*winShow, tagged, outcome.scatters.cells, outcome.scatters.amount);
        } else {
            winShow->ShowTag(outcome.scatters.cells.front(), ScoreText(outcome.scatters.amount));
        }
    }
    winShow->ShowAmount(LocalTotalWin);
    PlayWinSounds();
}

void CorsairLineGame::PlayWinSounds() {
    if (outcome.HasWildWin()) {
        PlayOnce(cues.wildWin);
    }
    if (!outcome.wins.empty() && !GameAudio().IsSoundPlaying(cues.wildWin)) {
        GameAudio().PlaySound(cues.win);
    }
    if (outcome.scatters.isWin) {
        GameAudio().PlaySound(cues.scatterWin);
    }
}

// Free spins are celebrated only together, after the last, unless the game celebrates each. The round that opens the
// free game is celebrated as any other: the free game begins after it.
Routine CorsairLineGame::Celebrate() {
    EndStep();
    const bool inFreeGame = freeGame.bonusTime || IsFreeSpin();
    if (inFreeGame && (!CelebratesEachFreeSpin() || IsLastFreeSpin())) {
        co_await SlotGame::Celebrate();
    } else if (!(quietUntilFrameFades && frameHeld_)) {
        co_await CelebrateOwnWin();
    }
}

Routine CorsairLineGame::CelebrateOwnWin() {
    if (GetAwardShowType() >= kFirstLingeringType || UserInterfaceInfo().IsAuto) {
        co_await CelebrateWin(GetWinCredit_OnlySlot());
        co_await StateSecondsOrSkip(kCelebrationTail);
    }
}

void CorsairLineGame::CelebratAnim_Start(int type, float seconds, double win) {
    if (type >= kFirstCelebratedType) {
        mBigWinArtController->PlayAward(static_cast<WinKind>(type - 1), win, CelebratesWildly());
        GameAudio().PlaySong(megaWinSong);
        GameAudio().PlaySound(cues.celebration);
    }
    winShow->CelebrateFor(seconds);
}

Routine CorsairLineGame::OpenFreeGame() {
    opening_ = true;
    // Also when the opening is cut short.
    struct Opening {
        bool& on;
        ~Opening() { on = false; }
    } opening{opening_};
    co_await SlotGame::OpenFreeGame();
    opening_ = false;
    LocalUpdate();
}

Routine CorsairLineGame::ShowRetrigger() {
    if (!recountsAfterRetrigger) {
        co_await SlotGame::ShowRetrigger();
        co_return;
    }
    GameAudio().PlaySound(cues.retrigger);
    banner->Open(MoreFreeSpinsText(freeGame.NewSpins()));
    co_await Seconds(times.retrigger >= 0 ? times.retrigger : times.message);
    banner->Close();
    co_await Seconds(times.afterRetrigger >= 0 ? times.afterRetrigger : times.afterMessage);
    freeGame.Recount();
    LocalUpdate();
}

Routine CorsairLineGame::ShowSettlement() {
    if (boxHeldAfterSettlement > 0) {
        boxHeld_ = true;
        boxRelease_.Stop();
        boxRelease_ = After(boxHeldAfterSettlement, [this] { ReleaseHeldBox(); });
    }
    if (frameAfterSettlement > 0) {
        frameHeld_ = true;
        frameRelease_.Stop();
        frameRelease_ = After(frameAfterSettlement, [this] {
            frameHeld_ = false;
            LocalUpdate();
        });
    }
    co_await SlotGame::ShowSettlement();
    if (songAgainAsSettlementCloses) {
        GameAudio().PlaySong(cues.normalSong);
    }
}

void CorsairLineGame::ReleaseHeldBox() {
    boxRelease_.Stop();
    if (std::exchange(boxHeld_, false)) {
        LocalUpdate();
    }
}

void CorsairLineGame::LocalUpdate() {
    FreeGameTracker shown = freeGame;
    shown.bonusTime = boxHeld_ || (shown.bonusTime && !opening_);
    freeGamePanel->LocalUpdate(shown);
}

Routine CorsairLineGame::HoldEnd() {
    Flags().準備完成 = true;
    co_await Until([this] { return Time::Now() >= reelsEndAt_ || Flags().跳過滾動紀錄; });
}

}  // namespace gh
