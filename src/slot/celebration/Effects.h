// Fireworks, coin showers and rays, for the celebration, the jackpot show and the games' own shows. All of them run
// while their node is shown.
#pragma once

#include <optional>

#include "engine/motion/Particles.h"

namespace gh {

// One firework. It bursts at once, with one of four sounds unless `sounds` is off, and removes itself when its life is
// over.
class FireWorkClass : public Component {
public:
    static FireWorkClass& Add(Node& parent, float scale, Vec2 at, Color color, float lifetime, bool sounds = true);
    void DestroyFireWork() { GetNode().Destroy(); }
};

// Sets off fireworks at random places around its node. Hiding it puts them out.
class FireWorkBox : public Component {
public:
    int MaxSize_FireWork = 10;  // alive at once; 0 for no more
    Span interval{0.5f};        // seconds
    Span scale{2, 4};
    Vec2 reach{700, 250};  // to either side
    // When set, the reach to either side on an upright screen instead of reach.x, taken as each firework bursts: a
    // turn of the screen changes where the next ones go.
    std::optional<float> uprightReach;
    float lifetime = 2;
    bool sounds = true;  // each burst with a bang of its own

    void OnFrame() override;
    void OnDisable() override { GetNode().DestroyChildren(); }

private:
    float buildTime_ = 0;
};

// Coins thrown up from `at`; and falling over the whole of `screen`, which must be a node of the screen's size, from
// its top edge or from a line through `at`.
Particles& AddCoinFountain(Node& parent, Vec2 at);
Particles& AddCoinRain(Node& screen);
Particles& AddCoinRain(Node& screen, Vec2 at);
// Tint them through the node's colour.
Node& AddTurningRays(Node& parent, Vec2 at, float diameter);

}  // namespace gh
