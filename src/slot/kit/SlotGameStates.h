// The three states of a SlotGame. They keep the order of a round and leave each step to the game's hooks.
#pragma once

#include "slot/SlotStates.h"
#include "slot/kit/SlotGame.h"

namespace gh {

class SlotGame_State_Reset : public Slot_State_Reset {
public:
    SlotGame_State_Reset(StateManager& manager, SlotGame& game) : Slot_State_Reset(manager, game), game_(game) {}

    void Start() override;
    void Update(float dt) override;
    bool IsWaitingForTap() const { return step_ == ResetStep::StartWait && 狀態鎖; }
    // Until its first step has run, the state has not yet looked at whether a free game goes on.
    bool HasLookedAtTheFreeGame() const { return step_ != ResetStep::FreeAction; }
    void HoldTap() { heldTap_ = true; }

private:
    enum class ResetStep { FreeAction, AutoCheck, StartWait };

    SlotGame& game_;
    ResetStep step_ = ResetStep::FreeAction;
    bool heldTap_ = false;
    RoutineHandle beforeSpin_;
};

class SlotGame_State_RollRun : public Slot_State_RollRun {
public:
    SlotGame_State_RollRun(StateManager& manager, SlotGame& game) : Slot_State_RollRun(manager, game), game_(game) {}

    void Start() override;
    void Update(float dt) override;

private:
    SlotGame& game_;
    float reelTime_ = 0;
};

class SlotGame_State_ScoreAnimation : public Slot_State_ScoreAnimation {
public:
    SlotGame_State_ScoreAnimation(StateManager& manager, SlotGame& game)
        : Slot_State_ScoreAnimation(manager, game), game_(game) {}

    void Start() override;
    void Update(float dt) override;

private:
    SlotGame& game_;
    std::optional<RoutineHandle> show_;
};

}  // namespace gh
