/*
 * Adds up frame time and, past one picture's share, puts up the next sprite, wrapping to the
 * first.
 */
#include "slot/kit/FlipBook.h"

#include "engine/Time.h"

namespace gh {

void FlipBook::OnStart() {
    timer_ = 0;
    index_ = 0;
    // A rate of 0 or less counts as 1, which keeps the division finite.
    timePerFrame_ = 1.f / std::max(FramePerSecond, 1);
    if (Image* image = GetNode().Find<Image>()) img_ = *image;
    if (img_ && !LogoAni.empty()) img_->SetSprite(LogoAni.front());
}

void FlipBook::OnEnable() {
    timer_ = 0;
    index_ = 0;
}

void FlipBook::OnFrame() {
    timer_ += Time::Delta();
    if (timer_ <= timePerFrame_ || LogoAni.empty()) {
        return;
    }
    timer_ -= timePerFrame_;
    index_ = (index_ + 1) % static_cast<int>(LogoAni.size());
    if (img_) img_->SetSprite(LogoAni[index_]);
}

}  // namespace gh
