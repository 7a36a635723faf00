/*
 * Starts spins and brings the game back to rest when one is refused: the listener only notes the
 * refusal and the server's credit, and End acts on them after the wait.
 */
#include "games/slots/level_ways/UncheckedSpins.h"

#include "net/SocketController.h"
#include "slot/SlotStates.h"

namespace gh {

void UncheckedSpins::Listen(Slot_QvGM_Base& game) {
    SocketController::Get().GameProcessBroadcastCompleted.Subscribe(game, [this](const GameData& round) {
        if (round.errorCode != ErrorCode::Ok && Flags().WaitServerLock) {
            refused_ = true;
            if (round.userData) MainUser().SetCurCredit(round.userData->Balnce);
        }
    });
}

bool UncheckedSpins::Tap(Slot_QvGM_Base& game) {
    if (!game._S || !game._S->Is<Slot_State_Reset>()) return false;
    // With a game already open the tap is still used up, but no second start is signalled.
    if (!Flags().IsOpenGame) {
        Flags().準備完成 = false;
        game.發出開始訊號();
    }
    return true;
}

void UncheckedSpins::End() {
    // Clearing the flag as it is read handles each refusal once.
    if (!std::exchange(refused_, false)) return;
    // Nothing was taken: the reset state waits on for the next tap.
    LogWarning("The bet was refused");
    Flags().IsOpenGame = false;
    Flags().準備完成 = true;
    MainUser().SetArtCredit(MainUser().CurCredit());
}

}  // namespace gh
