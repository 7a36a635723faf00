#include "games/slots/SunnyShoreFiesta/Decor.h"

#include <cmath>

#include "engine/Time.h"

namespace gh::sunny_shore_fiesta {

void SunnyShoreFiestaSimpleAnimation::OnStart() {
    timer_ = 0;
    index_ = 0;
    timePerFrame_ = 1.f / std::max(FramePerSecond, 1);
    if (Image* image = GetNode().Find<Image>()) img_ = *image;
    if (img_ && !LogoAni.empty()) img_->SetSprite(LogoAni.front());
}

void SunnyShoreFiestaSimpleAnimation::OnEnable() {
    timer_ = 0;
    index_ = 0;
}

// At most one frame a call, however long the frame.
void SunnyShoreFiestaSimpleAnimation::OnFrame() {
    timer_ += Time::Delta();
    if (timer_ <= timePerFrame_ || LogoAni.empty()) {
        return;
    }
    timer_ -= timePerFrame_;
    index_ = (index_ + 1) % static_cast<int>(LogoAni.size());
    if (img_) img_->SetSprite(LogoAni[index_]);
}

void SunnyShoreFiesta_AutoChangeAlpha::OnCreate() {
    if (Image* image = GetNode().Find<Image>()) img_ = *image;
}

void SunnyShoreFiesta_AutoChangeAlpha::OnFrame() {
    timer_ += Time::Delta();
    if (period > 0) timer_ = std::fmod(timer_, period);
    GetNode().color = kWhite;
    GetNode().alpha = alphaCurve.Evaluate(timer_);
}

}  // namespace gh::sunny_shore_fiesta
