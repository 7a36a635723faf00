// Two small decorations of the scene: a picture that flips through its frames at a steady rate, and one whose
// opacity follows a curve. Nothing of the round calls them.
#pragma once

#include "engine/Build.h"
#include "engine/motion/Ease.h"

namespace gh::sunny_shore_fiesta {

class SunnyShoreFiestaSimpleAnimation : public Component {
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

class SunnyShoreFiesta_AutoChangeAlpha : public Component {
public:
    Curve alphaCurve;
    // Above 0, the curve starts over after so many seconds.
    float period = 0;

    void OnCreate() override;
    void OnEnable() override { timer_ = 0; }
    void OnFrame() override;

private:
    Ref<Image> img_;
    float timer_ = 0;
};

}  // namespace gh::sunny_shore_fiesta
