/*
 * Runs a clock from frame to frame and sets the node's opacity from the curve at that time.
 */
#include "games/slots/SunnyShoreFiesta/Decor.h"

#include <cmath>

#include "engine/Time.h"

namespace gh::sunny_shore_fiesta {

void SunnyShoreFiesta_AutoChangeAlpha::OnCreate() {
    if (Image* image = GetNode().Find<Image>()) img_ = *image;
}

void SunnyShoreFiesta_AutoChangeAlpha::OnFrame() {
    timer_ += Time::Delta();
    // At period 2, a clock of 2.5 wraps to 0.5.
    if (period > 0) timer_ = std::fmod(timer_, period);
    GetNode().color = kWhite;
    GetNode().alpha = alphaCurve.Evaluate(timer_);
}

}  // namespace gh::sunny_shore_fiesta
