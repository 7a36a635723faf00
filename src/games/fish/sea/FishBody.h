// A picture that swims: it is drawn as a rippling strip over its shadow, fills its node, and heads along the node's x
// axis. Tint and fade it through the node.
#pragma once

#include <optional>
#include <string_view>

#include "engine/Assets.h"
#include "engine/Node.h"
#include "engine/draw/Graphic.h"

namespace gh::fish {

enum class Gait {
    Swim,     // seen from the side, its head to the left in the picture: the tail beats, and the back stays up
    Glide,    // seen from above, its head at the top of the picture: the sides flap
    Drift,    // stays upright whichever way it goes, and its lower half trails
    Scuttle,  // stays upright, and rocks
    Upright,  // stays upright, looks the way it goes (left in the picture), and bobs
};

class FishBody : public Graphic {
public:
    Sprite sprite;
    Gait gait = Gait::Swim;
    float beat = 1.6f;  // strokes a second
    float sway = 1;     // a factor on their width
    bool thrashes = false;
    bool hasShadow = true;
    bool mirrored = false;         // the picture turned left for right
    Color hurt{1, 0.1f, 0.1f, 1};  // what a hit turns it, to fade back from in a tenth of a second
    Color shadow{0, 0.02f, 0.1f, 0.26f};
    // Its shadow is drawn apart, by a body cast by it (below), which the body's own motions leave where it is.
    bool shadowApart = false;
    // Set: it draws nothing but the shadow of that body, rippling with it, where its own node stands.
    Ref<FishBody> castBy;

    // Red for a tenth of a second.
    void Flash();
    // On: it stands still in the stroke it is in; off, it swims on.
    void Hold(bool on);
    bool IsHeld() const { return heldPhase_.has_value(); }
    void Draw(Painter& painter) override;
    void OnEnable() override;

private:
    float Phase() const;

    float phase_ = 0;
    std::optional<float> heldPhase_;
    double flashedAt_ = -1;
};

// A size of zero is the picture's own.
FishBody& AddFishBody(Node& parent, std::string_view sprite, Gait gait, Vec2 size = {});

}  // namespace gh::fish
