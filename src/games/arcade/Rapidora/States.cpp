/*
 * Plays the lamp show of a round as a chain of states, which the score board ends by calling
 * ShowResult. State_OpenAward runs the lamps; an ordinary prize goes from there straight to
 * State_ScoardBoard, a bonus prize through State_OpenBonus and any other through State_OASub. The
 * states read the prize from game_ and drive its lamp, board and effect controllers. Update polls
 * those controllers for the end of a run or an animation, while After schedules calls that lapse
 * once the state is left, so such a delay has to be shorter than the state's own stay.
 */
#include "games/arcade/Rapidora/States.h"

#include "engine/Time.h"
#include "games/arcade/Rapidora/Manager.h"
#include "games/arcade/Rapidora/MusicMessage.h"

namespace gh::rapidora {
namespace {

// Seconds.
constexpr float kStartWaitTime = 1.15f;
// Both waits count from the moment the main run stops: the lamp and its voice come at 2.2 seconds
// and the state is left at 3.5, which gives the voice 1.3 seconds. Were this one the longer, the
// lamp would not light.
constexpr float kNormalAwardWaitTime = 2.2f;
constexpr float kNormalAwardVocalWaitTime = 3.5f;
// Shoot number n, from 0, goes at 2 + 1.5 * n seconds.
constexpr float kFirstShoot = 2;
constexpr float kShootGap = 1.5f;
// Has to stay below the shortest BigShowTime, 4, or the state would close before its effect began.
constexpr float kBigShowAfter = 2;
constexpr float kBonusTime = 2;
constexpr float kPerBoard = 3;
constexpr int kStartLamps = 5;
// A shoot goes anticlockwise above this, of 0 to 99.
constexpr int kAnticlockwiseAbove = 50;

// How long the second phase of a big prize lasts.
float BigShowTime(GameType kind) {
    // Counted from the state's start and so including kBigShowAfter: the effects themselves get 2,
    // 4 and 8 seconds. Any kind but the first two gets the 10.
    return kind == GameType::BigThree ? 4 : kind == GameType::BigFour ? 6 : 10;
}

}  // namespace

// --- The main run ---

void State_OpenAward::Start() {
    LogDebug("State_OpenAward");
    MusicMessage::LampBGM();
    game_.AwardObject->SetActive(true);
    MusicMessage::LightRun_Start();
    std::vector<int> lamps;
    // Consecutive lamps from the start lamp on; the remainder carries the row past the ring's last
    // lamp back to lamp 0.
    for (int lamp = 0; lamp < kStartLamps; ++lamp)
        lamps.push_back((game_.mLampControl.StartLamp() + lamp) % kRingLamps);
    game_.mLampEffectController->StartRun(lamps);
}

void State_OpenAward::Update(float dt) {
    waitTime_ += dt;
    LampControl& lamps = game_.mLampControl;
    switch (step_) {
        case Step::Start:
            if (waitTime_ < kStartWaitTime) return;
            // The same timer serves the last step, so it is set back on leaving this one and again
            // when the main run stops.
            waitTime_ = 0;
            if (game_.AwardKind == GameType::Normal) {
                lamps.FirstLampTime();
                step_ = Step::NormalAward;
            } else {
                lamps.SpecialLampTime();
                lamps.board->ResetLamp();
                step_ = Step::SpecialAward;
            }
            return;
        case Step::SpecialAward: return SpecialAward();
        case Step::NormalAward:
            lamps.FirstRunContinue();
            if (!lamps.MainRunHasStopped()) return;
            MusicMessage::LightUp_Main();
            waitTime_ = 0;
            // Runs once, since the step changes in this same frame.
            After(kNormalAwardWaitTime, [this] {
                game_.ShowWinLamp();
                MusicMessage::MainLightVocal(game_.result.MainLight());
            });
            step_ = Step::End;
            return;
        case Step::End:
            if (waitTime_ >= kNormalAwardVocalWaitTime) Manager.Enter<State_ScoardBoard>(game_);
            return;
    }
}

// The board opens once the special run has stopped; the main run starts as it begins to spin, and the board stops
// when that run has.
void State_OpenAward::SpecialAward() {
    LampControl& lamps = game_.mLampControl;
    SpinAwardBoard& board = *game_.mSpinAwardBoardController;
    if (!mainRunStarted_) {
        // boardOpened_ keeps the board from being opened again in each frame that the run stays
        // ended.
        if (!boardOpened_ && lamps.board->run->ReturnStatus() >= LampState::End) {
            MusicMessage::LightUp_Special();
            board.ControllerOpen(game_.AwardKind);
            boardOpened_ = true;
        }
        if (boardOpened_ && board.startSpin) {
            lamps.FirstLampTime();
            lamps.FirstRunContinue();
            mainRunStarted_ = true;
        }
        return;
    }
    if (!lamps.MainRunHasStopped()) return;
    // Reached in one frame only, as both branches below leave the state.
    board.SpinAwardEnd();
    if (IsBonusPrize(game_.AwardKind)) {
        Manager.Enter<State_OpenBonus>(game_);
    } else {
        Manager.Enter<State_OASub>(game_);
    }
}

// --- The second phase ---

void State_OASub::Start() {
    LogDebug("State_OASub");
    const GameType kind = game_.AwardKind;
    if (kind == GameType::ShootLight) {
        // With 3 shoots they go at 2, 3.5 and 5 seconds, and firstRunTime_ becomes 6.5, one gap
        // after the last. The direction is drawn when a shoot goes, not when it is scheduled.
        const int shoots = game_.mLampControl.SubLampCount();
        for (int shoot = 0; shoot < shoots; ++shoot) {
            After(kFirstShoot + kShootGap * shoot,
                  [this] { game_.mLampControl.ShootLampTime(Random::Range(0, 100) <= kAnticlockwiseAbove); });
        }
        firstRunTime_ = kFirstShoot + kShootGap * shoots;
        return;
    }
    firstRunTime_ = BigShowTime(kind);
    // The lamps are queued at once, ahead of the effect that starts two seconds later.
    game_.mLampControl.QueueWinLamps({game_.plan.sub.begin(), game_.plan.sub.end()});
    After(kBigShowAfter, [this, kind] {
        LampEffectController& effects = *game_.mLampEffectController;
        if (kind == GameType::BigThree) effects.BigThreeAward(game_.WinLampsOfTheShow());
        if (kind == GameType::BigFour) effects.BigFourAward(game_.WinLampsOfTheShow());
        if (kind == GameType::Grand) effects.GrandAward();
    });
}

void State_OASub::Update(float dt) {
    timer += dt;
    if (!closing_ && timer >= firstRunTime_) {
        game_.ShowWinLamp();
        game_.mSpinAwardBoardController->CloseSpinBoard();
        MusicMessage::SpinSpecialAward_Close();
        closing_ = true;
    }
    // Also read in the frame that starts the closing, so CloseSpinBoard has to leave the flag
    // false until its animation is over.
    if (closing_ && game_.mSpinAwardBoardController->IsCloseAnimEnd) Manager.Enter<State_ScoardBoard>(game_);
}

// --- The bonus boards ---

void State_OpenBonus::Update(float dt) {
    const RtBaseGame& result = game_.result;
    BonusBoard& bonus = *game_.mBonusBoardController;
    switch (step_) {
        case Step::Bonus:
            timer += dt;
            if (timer < kBonusTime) return;
            game_.ShowWinLamp();
            game_.mSpinAwardBoardController->CloseSpinBoard();
            MusicMessage::SpinSpecialAward_Close();
            step_ = Step::CloseSpinBoard;
            return;
        case Step::CloseSpinBoard:
            if (!game_.mSpinAwardBoardController->IsCloseAnimEnd) return;
            // The three kinds share one path and differ in where they leave it: Bonus here, Bingo
            // after the bingo board, and any other kind after the lottery board.
            if (game_.AwardKind == GameType::Bonus) {
                Manager.Enter<State_ScoardBoard>(game_);
                return;
            }
            // A board is given the seats of the stage before it as well as its own winners: bonus
            // then bingo here, bingo then lottery below.
            bonus.ControllerOpen(GameType::Bingo, result.bonus.seats, result.bingo.seats, result.bingo.amount);
            step_ = Step::Bingo;
            return;
        case Step::Bingo:
            if (!bonus.IsCloseAnimEnd) return;
            if (game_.AwardKind == GameType::Bingo) {
                Manager.Enter<State_ScoardBoard>(game_);
                return;
            }
            bonus.ControllerOpen(GameType::Lottery, result.bingo.seats, result.lottery.seats, result.lottery.amount);
            step_ = Step::Lottery;
            return;
        case Step::Lottery:
            if (bonus.IsCloseAnimEnd) Manager.Enter<State_ScoardBoard>(game_);
            return;
    }
}

// --- The score board ---

void State_ScoardBoard::Start() {
    LogDebug("State_ScoreBoard");
    ScoreBoard& board = *game_.mScoreBoardController;
    MusicMessage::ScoreBoard(game_.AwardKind);
    board.OpenScoreBoard();
    // Worked out once: with 2 boards it is 6 seconds, so the board closes at 7 and the result
    // follows at 8.
    const float shown = kPerBoard * board.BoardCount;
    After(shown + 1, [&board] { board.CloseScoreBoard(); });
    After(shown + 2, [this] { game_.ShowResult(); });
}

}  // namespace gh::rapidora
