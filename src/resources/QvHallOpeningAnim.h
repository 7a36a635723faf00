// The flourish between loading and the hall: the brand's logo bursts in over turning rays.
#pragma once

#include "engine/Node.h"
#include "engine/widgets/Image.h"

namespace gh {

class QvHallOpeningAnim : public Component {
public:
    // Hidden until it plays.
    static QvHallOpeningAnim& Build(Node& parent);

    // Returns its length in seconds.
    float PlayAnim();
    void FadeOut(float seconds);

private:
    Ref<Image> background_;
    Ref<Image> logo_;
};

}  // namespace gh
