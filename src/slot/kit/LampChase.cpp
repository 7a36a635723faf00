/*
 * Moves a light round a ring through a chain of phases until it rests on a given lamp. Start
 * resets the clocks and enters the chain. Each Update lets Advance change the step time and phase
 * first, then moves the light if a step is due.
 */
#include "slot/kit/LampChase.h"

#include <algorithm>

namespace gh {

void LampChase::Start(int end) {
    end_ = end;
    // The second modulo brings a negative remainder back into the ring: with 8 lamps, end 2 and
    // slowBefore 6, -4 becomes 4.
    slowAt_ = ((end - rhythm_.slowBefore) % lamps_ + lamps_) % lamps_;
    step_ = rhythm_.slowest;
    sinceStep_ = 0;
    inPhase_ = 0;
    sinceChange_ = 0;
    landed_ = false;
    phase_ = Phase::SpeedUp;
}

// The step time changes on its own clock, and the light moves whenever a step's time is up.
void LampChase::Advance(float dt) {
    inPhase_ += dt;
    switch (phase_) {
        case Phase::SpeedUp:
        case Phase::SlowDown: {
            const bool up = phase_ == Phase::SpeedUp;
            // A long frame can hold several changes, and what is left over carries on; `every`
            // must be above zero for the loop to end.
            for (sinceChange_ += dt; sinceChange_ >= rhythm_.every; sinceChange_ -= rhythm_.every) {
                step_ = up ? std::max(step_ - rhythm_.change, rhythm_.fastest)
                           : std::min(step_ + rhythm_.change, rhythm_.slowest);
            }
            if (up ? step_ <= rhythm_.fastest : step_ >= rhythm_.slowest) {
                phase_ = up ? Phase::Run : Phase::Settle;
                inPhase_ = 0;
                sinceChange_ = 0;
            }
            break;
        }
        case Phase::Run:
            if (inPhase_ >= rhythm_.run) {
                // Already on the lamp it watches for: the slow-down begins at once.
                phase_ = lit_ == slowAt_ ? Phase::SlowDown : Phase::Watch;
                inPhase_ = 0;
                sinceChange_ = 0;
            }
            break;
        case Phase::Settle:
            if (inPhase_ >= rhythm_.settle) {
                phase_ = Phase::Land;
            }
            break;
        default: break;
    }
}

bool LampChase::Update(float dt) {
    if (phase_ == Phase::Resting) {
        return false;
    }
    Advance(dt);
    sinceStep_ += dt;
    if (sinceStep_ < step_) {
        return false;
    }
    // Time beyond the step is dropped, so a call moves one lamp at most and cannot jump over the
    // lamp that Watch or Land waits for.
    sinceStep_ = 0;
    lit_ = (lit_ + 1) % lamps_;
    if (phase_ == Phase::Watch && lit_ == slowAt_) {
        phase_ = Phase::SlowDown;
        inPhase_ = 0;
        sinceChange_ = 0;
    } else if (phase_ == Phase::Land && lit_ == end_) {
        phase_ = Phase::Resting;
        landed_ = true;
    }
    return true;
}

}  // namespace gh
