/*
 * Passes taps, frames and step signals to the current state, if any, and parks a replaced state,
 * which may still be running the call that replaced it.
 */
#include "slot/State.h"

namespace gh {

void StateManager::點擊命令() {
    if (state_) {
        state_->點擊命令();
    }
}

void StateManager::SetState(std::unique_ptr<State> next) {
    replaced_.push_back(std::exchange(state_, std::move(next)));
    if (state_) {
        state_->Start();
    }
}

void StateManager::Update(float dt) {
    replaced_.clear();
    if (state_) {
        state_->Update(dt);
    }
}

void StateManager::NextStep() {
    if (state_) {
        state_->NextStep();
    }
}

}  // namespace gh
