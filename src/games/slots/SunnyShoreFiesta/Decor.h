// Two small decorations of the scene: a picture that flips through its frames at a steady rate, and one whose
// opacity follows a curve. Nothing of the round calls them.
#pragma once

#include "engine/Build.h"
#include "engine/motion/Ease.h"
#include "slot/kit/FlipBook.h"

namespace gh::sunny_shore_fiesta {

using SunnyShoreFiestaSimpleAnimation = FlipBook;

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
