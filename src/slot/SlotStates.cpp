/*
 * Moves the round flags along with the states. Constructing one of the first three states
 * withdraws 準備完成 and forgets a recorded tap, and its Start grants 準備完成; the small game withdraws
 * it in Start instead.
 */
#include "slot/SlotStates.h"

namespace gh {
namespace {

void IgnoreTaps() {
    Flags().準備完成 = false;
    Flags().按鈕點擊紀錄 = false;
}

}  // namespace

Slot_State_Reset::Slot_State_Reset(StateManager& manager, Slot_QvGM_Base& game) : SlotState(manager, game) {
    Flags().IsOpenGame = false;
    IgnoreTaps();
    單局初始化();
}

void Slot_State_Reset::Start() {
    狀態鎖 = true;
    Flags().準備完成 = true;
    Flags().跳過滾動紀錄 = false;
}

// Undoes the manager's HoldIdleState, which clears 狀態鎖 and 準備完成, and drops a tap recorded
// meanwhile.
void Slot_State_Reset::NextStep() {
    狀態鎖 = true;
    Flags().準備完成 = true;
    Flags().按鈕點擊紀錄 = false;
}

Slot_State_RollRun::Slot_State_RollRun(StateManager& manager, Slot_QvGM_Base& game) : SlotState(manager, game) {
    Flags().IsOpenGame = false;
    Flags().跳過滾動紀錄 = false;
    IgnoreTaps();
}

void Slot_State_RollRun::Start() {
    Flags().準備完成 = true;
}

Slot_State_ScoreAnimation::Slot_State_ScoreAnimation(StateManager& manager, Slot_QvGM_Base& game)
    : SlotState(manager, game) {
    IgnoreTaps();
}

void Slot_State_ScoreAnimation::Start() {
    Flags().準備完成 = true;
}

void Slot_State_SmallGame::Start() {
    LogInfo("{}", ReadableTypeName(typeid(*this).name()));
    Flags().準備完成 = false;
}

}  // namespace gh
