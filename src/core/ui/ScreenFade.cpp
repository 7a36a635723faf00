/*
 * FadeIn and FadeOut choose a speed and a direction, and Update then moves the value by that speed
 * until it passes an end, where the fade stops.
 */
#include "core/ui/ScreenFade.h"

#include "base/Math.h"

namespace gh {

void ScreenFade::FadeIn(float seconds) {
    SetFadWuJingeed(seconds);
    status_ = FadeStatus::FadeIn;
}

void ScreenFade::FadeOut(float seconds) {
    SetFadWuJingeed(seconds);
    status_ = FadeStatus::FadeOut;
}

void ScreenFade::SetFadWuJingeed(float seconds) {
    // The change per second: 4 seconds give 0.25, while 0.5 would give 2 and is held at 1. Zero is
    // caught first because it can't be divided by.
    speed_ = seconds == 0 ? 1 : Clamp01(1 / seconds);
}

void ScreenFade::SetAlpha(float alpha) {
    alpha_ = Clamp01(alpha);
}

void ScreenFade::Stop(float alpha) {
    SetAlpha(alpha);
    Stop();
}

void ScreenFade::Pause() {
    if (status_ == FadeStatus::FadeIn || status_ == FadeStatus::FadeOut) {
        // Kept for Proceed. A second Pause doesn't get here, so it can't overwrite the saved
        // direction with FadePause.
        pausedStatus_ = status_;
        status_ = FadeStatus::FadePause;
    }
}

void ScreenFade::Proceed() {
    if (status_ == FadeStatus::FadePause) {
        status_ = pausedStatus_;
    }
}

void ScreenFade::Update(float deltaTime) {
    if (status_ == FadeStatus::FadeIn) {
        alpha_ += speed_ * deltaTime;
    } else if (status_ == FadeStatus::FadeOut) {
        alpha_ -= speed_ * deltaTime;
    }
    // Landing exactly on 0 or 1 doesn't end the fade; the next step goes past, and Stop clamps the
    // value back.
    if (alpha_ < 0 || alpha_ > 1) {
        Stop(alpha_);
    }
}

}  // namespace gh
