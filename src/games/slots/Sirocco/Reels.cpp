#include "games/slots/Sirocco/Manager.h"
#include "games/slots/Sirocco/Sounds.h"
#include "slot/kit/SlotScene.h"

namespace gh::sirocco {
namespace {

using enum Sirocco_Sound;

constexpr float kStopGap = 0.25f;
constexpr float kTurboWait = 0.5f;
// Before the last reel, when two ring scatters are in: 0.5 s and 1.9 s more.
constexpr float kSuspense = 2.4f;
// A trail takes 35 steps of 1/60 s, and 7 more for each row further down.
constexpr float kTrailStep = 1.f / 60;
constexpr int kTrailSteps = 35;
constexpr int kTrailStepsPerRow = 7;

}  // namespace

// The server's board is the one that wins, also when the reels show the board as it landed.
Outcome Sirocco_QvGM::Evaluate(const Board&) {
    const Board board = SymbolsOf(Round().SlotInfo);
    const int multiplierBefore = SiroccoGM_FreeGameInfo.ExOdds;
    const Evaluation evaluation = sirocco::Evaluate(board, stake, Round().LeftRollActor, SiroccoGM_FreeGameInfo);
    scatterInfo = evaluation.scatter;
    SiroccoGM_ReSpinInfo = evaluation.respin;
    Round().BankerPlayer = SiroccoGM_ReSpinInfo.ReSpinLeft;
    stake.multiplier = SiroccoGM_FreeGameInfo.ExOdds;
    risesToCome_ = SiroccoGM_FreeGameInfo.ExOdds - multiplierBefore;
    return evaluation.outcome;
}

void Sirocco_QvGM::JudgeBoard(const Board& board) {
    const Evaluation evaluation = sirocco::Evaluate(board, stake, 0, SiroccoGM_FreeGameInfo);
    scatterInfo = evaluation.scatter;
    SiroccoGM_ReSpinInfo = evaluation.respin;
    outcome = evaluation.outcome;
    LocalTotalWin += outcome.Total();
}

void Sirocco_QvGM::SetRandomResult() {
    constexpr float kLampWildKept = 0.33f;
    Board board(kGrid.CellCount());
    for (int& symbol : board) {
        symbol = Random::Range(Sirocco, RingScatter + 1);
        if (symbol == LampWild && Random::Between(0, 1) > kLampWildKept) {
            symbol = Random::Range(Sirocco, Wild + 1);
        }
    }
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        if (board[cell] == LampWild) {
            for (const int other : kGrid.CellsOf(kGrid.ReelOf(cell))) {
                board[other] = Wild;
            }
            board[cell] = LampWild;
        }
    }
    for (const int reel : SiroccoGM_ReSpinInfo.LampSprite_Position) {
        if (reel > 0) {
            for (const int cell : kGrid.CellsOf(reel - 1)) {
                board[cell] = LampWild;
            }
        }
    }
    reels->mResult = std::move(board);
}

void Sirocco_QvGM::ReelRoll() {
    quickPending_ = false;
    stopping_ = false;
    reels->ReelRoll(RollFirst(freeRunning_));
}

// The sprites walk left before the reels may stop. In a free game each new lamp wild first takes a collected lamp,
// which flies to its cell; once the trails are in, each raises the multiplier shown and reveals its sprite.
Routine Sirocco_QvGM::RollFirst(bool inFreeGame) {
    if (!inFreeGame) {
        risesToCome_ = 0;
    }
    LampSpritePool->ReelRoll();
    if (inFreeGame && CheckQuick()) {
        LampSpritePool->SetFaster();
    }
    if (inFreeGame && SiroccoGM_ReSpinInfo.IsLampSpriteExtend) {
        GameAudio().PlaySound(Sirocco_LampTransforVFX);
        GameAudio().PlaySound(Sirocco_LampUse);
        std::vector<Tween> trails;
        for (const int cell : SiroccoGM_ReSpinInfo.LampExtend_Position) {
            const int lamp = LampCount() - 1;
            if (lamp >= 0) {
                trails.push_back(LightTrail(CollectLampPool->Socket(lamp), reels->Cell(cell).GetNode(),
                                            (kTrailSteps + kTrailStepsPerRow * (cell % 4)) * kTrailStep, TrailScale()));
            }
            SetLampDeActive(1);
        }
        // In turbo, or after a tap, the trails fly three times as fast.
        co_await TrailsLanded(trails, [this] { return CheckQuick() || quickPending_; });
        for (const int cell : SiroccoGM_ReSpinInfo.LampExtend_Position) {
            risesToCome_ = std::max(risesToCome_ - 1, 0);
            LocalUpdate();
            LampSpritePool->ActiveLampSprite(kGrid.ReelOf(cell), kGrid.RowOf(cell));
        }
    }
    co_await Until([this] { return !LampSpritePool->CheckAnyCoroutine(); });
    stopping_ = true;
    if (std::exchange(quickPending_, false)) {
        reels->StopAll();
    } else {
        co_await ReelStop();
    }
}

// 0.25 s a reel, 0.5 s while the round's free-game flag is up (a free spin, the bought spin, the spin that opens a
// free game); turbo stops them all after 0.5 s, except under that flag. The held last reel only waits: its frame
// follows the landings.
Routine Sirocco_QvGM::ReelStop() {
    const bool freeFlag = Round().FreeGameAction;
    const float gap = freeFlag ? 2 * kStopGap : kStopGap;
    rhythm = {.gap = gap,
              .turboWait = freeFlag ? -1 : kTurboWait,
              .holdLead = gap,
              .hold = kSuspense - gap,
              .hintAtHold = false};
    if (CheckQuick() && !freeFlag) {
        LampSpritePool->SetFaster();
    }
    return SlotGame::ReelStop();
}

bool Sirocco_QvGM::Anticipates(int reel) const {
    return reel == kGrid.Reels() - 1 && scatterInfo.Scat_Axis.at(3) == 2;
}

// A tap in the base game stops the reels at once; in a free game only once the lamps have flown and the sprites
// stand, as the sprites themselves are never cut short.
void Sirocco_QvGM::QuickResult() {
    LampSpritePool->SetFaster();
    if (!stopping_) {
        quickPending_ = true;
        if (!freeRunning_) {
            reels->QuickResult();
        }
        return;
    }
    SlotGame::QuickResult();
}

// The hint sound runs from the third reel's landing to the last one's while two ring scatters lie on the first three.
// The last reel's frame comes up as a reel lands with the ring scatters at two so far, and goes as that reel lands.
void Sirocco_QvGM::OnReelLanded(int reel) {
    const bool hurried = CheckQuick() && Flags().跳過滾動紀錄;
    if (reel == 2 && scatterInfo.Scat_Axis.at(2) == 2 && !hurried) {
        GameAudio().PlaySound(Sirocco_reelroll);
    }
    if (reel == 4 && scatterInfo.Scat_Axis.at(2) == 2) {
        GameAudio().StopSound(Sirocco_reelroll, true);
    }
    if (SiroccoGM_ReSpinInfo.LampExtend_inRollCheck(reel)) {
        if (SiroccoGM_FreeGameInfo.Mode <= 1) {
            GameAudio().PlaySound(Sirocco_symbol_LampWild);
        }
    } else if (!(CheckQuick() || Flags().跳過滾動紀錄) || !GameAudio().IsSoundPlaying(Sirocco_reelstop)) {
        GameAudio().PlaySound(Sirocco_reelstop);
    }
    const int last = kGrid.Reels() - 1;
    if (reel < last && scatterInfo.Scat_Axis.at(reel) == 2 && !CheckQuick() && !Flags().跳過滾動紀錄 &&
        reels->ReelAt(last).IsSpinning()) {
        reels->ShowHint(last, true);
    }
}

bool Sirocco_QvGM::ReelsAtRest() const {
    return reels->AtRest() && !LampSpritePool->CheckAnyCoroutine();
}

}  // namespace gh::sirocco
