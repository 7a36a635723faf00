// Opens, starts and closes a small game by the flags "IsopenRoll" and "IsCloseRoll" of its node's animator.
#pragma once

#include "base/Enum.h"
#include "engine/Component.h"

namespace gh {

GH_ENUM(SmallGameKind, None, Roll);
GH_ENUM(SmallGameState, None, Start, Open, Run, ResultOpen);

class SmallGAME_Roll : public Component {
public:
    void Test() { ++TestData; }

    int TestData = 0;
};

class QvSmallGameManager : public Component {
public:
    void OpenGame(SmallGameKind kind);
    void StartGame();
    void CloseGame();

    Ref<SmallGAME_Roll> InsRollGame;
    bool IsOpen = false;
    SmallGameKind mSmallGameKind = SmallGameKind::None;
    SmallGameState mSGMState = SmallGameState::None;

private:
    void ShowRoll(bool open);
};

}  // namespace gh
