// A picture that flips through its frames at a steady rate, for ever: a logo's shine, a sparkle. It changes at most
// one frame a frame, and carries the time beyond a change into the next.
#pragma once

#include "engine/Build.h"

namespace gh {

class FlipBook : public Component {
public:
    std::vector<Sprite> LogoAni;  // the frames
    int FramePerSecond = 1;

    int Index() const { return index_; }

    void OnStart() override;
    // Shown again, it starts over; the picture changes at the next frame change.
    void OnEnable() override;
    void OnFrame() override;

private:
    Ref<Image> img_;
    float timer_ = 0;
    float timePerFrame_ = 1;
    int index_ = 0;
};

}  // namespace gh
