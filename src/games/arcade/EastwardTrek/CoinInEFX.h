// Coins and sparks that are drawn leftward to a target, and vanish there.
#pragma once

#include "engine/Node.h"

namespace gh {

class EastwardTrek_CoinInEFX : public Component {
public:
    // Both places are in the world.
    void UseParticle(Vec2 start, Vec2 end);

    void OnLateFrame() override;

private:
    Vec2 target_;
};

}  // namespace gh
