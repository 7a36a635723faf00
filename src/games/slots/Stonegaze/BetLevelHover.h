// The bet entries of the bet panel fade while the pointer rests on one, and come back as it leaves.
#pragma once

#include "engine/Component.h"

namespace gh::stonegaze {

class Stonegaze_BetLevelUI : public Component {
public:
    static constexpr float kFaded = 0.33f;

    void OnFrame() override;

private:
    Ref<Node> faded_;
};

}  // namespace gh::stonegaze
