/*
 * Animates the four jackpots towards the server's values and has the money texts redrawn when a
 * display may have changed. A setter hands a new value to its counter, which works out the pace;
 * RunTime then moves all the counters on each frame.
 */
#include "core/store/SpecialRank.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "core/store/SysPlayerController.h"

namespace gh {
namespace {

constexpr double kStepsPerCoin = 100;
constexpr double kStepAmount = 0.01f;

void SetAndRefresh(JackpotCounter& counter, double value) {
    if (counter.Set(value)) {
        Players().RefreshMoneyTexts();
    }
}

}  // namespace

bool JackpotCounter::Set(double serverValue) {
    if (!std::isfinite(serverValue) || serverValue < 0 || serverValue == serverValue_) {
        return false;
    }
    // A count that is still running is completed first; a new value between the display and the last one leaves the
    // display at the last one, until a value below it comes.
    const bool atOnce = serverValue < shown_ || shown_ <= 0;
    shown_ = atOnce ? serverValue : serverValue_;
    serverValue_ = serverValue;

    // A rise from 100 to 101 is 100 steps of 0.05 seconds, so a frame of 0.1 seconds adds about
    // 0.02.
    const double steps = (serverValue_ - shown_) * kStepsPerCoin;
    stepsLeft_ = steps > 0 ? RoundHalfEven(steps) : 0;
    // IsCounting reads stepsLeft_, which must therefore be set first; the test also keeps a zero
    // rise out of the division.
    stepDuration_ = IsCounting() ? RenewTime / steps : 0;
    return true;
}

void JackpotCounter::Advance(double seconds) {
    if (!IsCounting()) {
        return;
    }
    // The cap makes the display exactly equal to the server's value at the end, which the equality
    // test below relies on.
    shown_ = std::min(shown_ + kStepAmount / stepDuration_ * seconds, serverValue_);
    stepClock_ += seconds;
    if (stepClock_ >= stepDuration_) {
        stepClock_ = 0;
        --stepsLeft_;
    }
    if (shown_ == serverValue_) {
        stepClock_ = 0;
        stepsLeft_ = 0;
    }
}

void SpecialRank::SetCurSuper(double value) {
    SetAndRefresh(super_, value);
}

void SpecialRank::SetCurMega(double value) {
    SetAndRefresh(mega_, value);
}

void SpecialRank::SetCurMajor(double value) {
    SetAndRefresh(major_, value);
}

void SpecialRank::SetCurMinor(double value) {
    SetAndRefresh(minor_, value);
}

void SpecialRank::RunTime(double seconds) {
    bool counted = false;
    for (JackpotCounter* counter : {&super_, &mega_, &major_, &minor_}) {
        // Asked before Advance, or the frame that finishes a count would not be redrawn.
        counted = counted || counter->IsCounting();
        counter->Advance(seconds);
    }
    if (counted) {
        Players().RefreshMoneyTexts();
    }
}

}  // namespace gh
