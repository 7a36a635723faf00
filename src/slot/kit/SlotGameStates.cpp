#include "slot/kit/SlotGameStates.h"

#include <utility>

#include "net/SocketController.h"

namespace gh {

void SlotGame_State_Reset::Start() {
    game_.AnimRunTime = 0;
    game_.SetBetController();
    Slot_State_Reset::Start();
    game_.OnIdle();
}

void SlotGame_State_Reset::Update(float) {
    if (!狀態鎖 || beforeSpin_.IsRunning()) {
        return;
    }
    switch (step_) {
        case ResetStep::FreeAction:
            step_ = ResetStep::AutoCheck;
            beforeSpin_ = game_.StartRoutine(game_.BeforeSpin());
            if (std::exchange(heldTap_, false)) {
                game_.點擊命令();
            }
            break;
        case ResetStep::AutoCheck: {
            step_ = ResetStep::StartWait;
            const bool next = game_.spinsByItselfBeforeAutoCheck ? game_.SpinsByItself() || game_.CheckAutoContinue()
                                                                 : game_.CheckAutoContinue() || game_.SpinsByItself();
            if (next) {
                game_.發出開始訊號();
            } else {
                // Auto play may just have run out of credit, with the button still showing it.
                if (game_.redrawsAutoAtIdle) {
                    game_.mBetController->SettingAutoStatus();
                }
                if (game_.NextSpinIsFree()) {
                    // A free spin that waits for a tap is still played at the bet that won it.
                    game_.mBetController->ControlPanelButton(true);
                }
            }
            break;
        }
        case ResetStep::StartWait:
            if (Flags().IsOpenGame) {
                Guarded("StartRound", [this] { game_.StartRound(); });
                Manager.Enter<SlotGame_State_RollRun>(game_);
            }
            break;
    }
}

void SlotGame_State_RollRun::Start() {
    game_.AnimRunTime = 0;
    game_.StartRoll();
    Slot_State_RollRun::Start();
}

void SlotGame_State_RollRun::Update(float dt) {
    if (game_.ReelsAtRest() && (reelTime_ += dt) > game_.SettleTime()) {
        game_.OnRollEnded();
        Manager.Enter<SlotGame_State_ScoreAnimation>(game_);
    }
}

void SlotGame_State_ScoreAnimation::Start() {
    game_.AnimRunTime = 0;
    Slot_State_ScoreAnimation::Start();
}

// A show that fails ends the round like one that finishes, so the player is never left stuck with a paid spin.
void SlotGame_State_ScoreAnimation::Update(float) {
    if (!show_) {
        show_ = game_.StartRoutine(game_.ShowScore());
    } else if (!show_->IsRunning()) {
        if (const std::optional<bool> gameEnd = game_.GameEndAfterScore()) {
            SocketController::SendActorGameEnd(*gameEnd);
        }
        Flags().準備完成 = false;
        game_.EndRound();
    }
}

}  // namespace gh
