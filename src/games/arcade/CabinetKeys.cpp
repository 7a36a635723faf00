/*
 * Turns key states into bets, each key keeping its own timer so that keys held together repeat
 * independently.
 */
#include "games/arcade/CabinetKeys.h"

#include "engine/Input.h"

namespace gh {

bool Arcades_KeyBoardInput::PressKey(float time) {
    if (Input::KeyDown(key_)) {
        // A fresh press fills the timer, so it reaches the limit below and bets in this very call;
        // holding on then needs a further 0.18 s.
        pressTime_ = IntervalLimitTime;
    } else if (!Input::KeyHeld(key_)) {
        pressTime_ = 0;
        return false;
    }
    pressTime_ += time;
    if (pressTime_ < IntervalLimitTime) return false;
    pressTime_ = 0;
    return true;
}

void CabinetKeys::Poll(float time, const std::function<void(int field)>& bet) {
    if (Input::IsTyping()) return;
    int field = 0;
    for (Arcades_KeyBoardInput& input : inputs_) {
        ++field;
        if (input.PressKey(time)) bet(field);
    }
}

void CabinetKeys::Reset() {
    for (Arcades_KeyBoardInput& input : inputs_) input.Reset();
}

}  // namespace gh
