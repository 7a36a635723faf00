/*
 * Keeps the small game's kind and state, and mirrors opening and closing on the animator. OpenGame
 * has to come first, since it sets the kind that ShowRoll tests.
 */
#include "slot/QvSmallGameManager.h"

#include "engine/motion/Animator.h"

namespace gh {

void QvSmallGameManager::OpenGame(SmallGameKind kind) {
    LogInfo("CheckOpen");
    IsOpen = true;
    mSmallGameKind = kind;
    mSGMState = SmallGameState::Start;
    ShowRoll(true);
}

void QvSmallGameManager::StartGame() {
    LogInfo("StartGame");
    mSGMState = SmallGameState::Open;
    ShowRoll(true);
}

void QvSmallGameManager::CloseGame() {
    LogInfo("CloseGame");
    IsOpen = false;
    // The kind and the state stay as they were; IsOpen alone tells that the game is closed.
    ShowRoll(false);
}

void QvSmallGameManager::ShowRoll(bool open) {
    if (mSmallGameKind == SmallGameKind::Roll) {
        Animator& animator = GetNode().Get<Animator>();
        // Both flags are written every time, so they stay opposites.
        animator.SetBool("IsopenRoll", open);
        animator.SetBool("IsCloseRoll", !open);
    }
}

}  // namespace gh
