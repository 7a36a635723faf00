// The four kinds of state of a slot round. Each sets the round flags as its kind must; the steps themselves are the
// manager's. A subclass that overrides Start calls it too.
#pragma once

#include "slot/Slot_QvGM_Base.h"

namespace gh {

class SlotState : public State {
public:
    SlotState(StateManager& manager, Slot_QvGM_Base& game) : State(manager), mQvGM(game) {}

    Slot_QvGM_Base& mQvGM;
};

// Idle, until a spin's result is in.
class Slot_State_Reset : public SlotState {
public:
    Slot_State_Reset(StateManager& manager, Slot_QvGM_Base& game);

    void Start() override;
    void NextStep() override;

    bool 狀態鎖 = false;  // the state's steps run only while this is set
};

// The reels turn; a tap stops them.
class Slot_State_RollRun : public SlotState {
public:
    Slot_State_RollRun(StateManager& manager, Slot_QvGM_Base& game);

    void Start() override;
};

// The win is shown; a tap cuts it short. It ends with the manager's EndRound.
class Slot_State_ScoreAnimation : public SlotState {
public:
    Slot_State_ScoreAnimation(StateManager& manager, Slot_QvGM_Base& game);

    void Start() override;
};

// A small game has the screen, and the spin button is dead. It too ends with EndRound.
class Slot_State_SmallGame : public SlotState {
public:
    using SlotState::SlotState;

    void Start() override;
};

}  // namespace gh
