// Moves a fish along its curve and turns it to face its way. It never jumps to the server's time for that fish, but
// hurries until it has caught up.
#pragma once

#include <memory>
#include <optional>

#include "engine/Node.h"
#include "engine/motion/Ease.h"
#include "games/fish/path/Curve.h"

namespace gh::fish {

class PathMoveByCurve {
public:
    // Without a curve it only keeps time, and leaves the node alone.
    PathMoveByCurve(Node& node, std::shared_ptr<const path::Curve> curve, float totalTime)
        : moveTotalTime(totalTime), node_(node), curve_(std::move(curve)) {}

    void Update(float dt);
    float Elapsed() const { return elapsed_; }
    bool PathEnd() const { return elapsed_ >= moveTotalTime; }

    float moveTotalTime;
    double syncTimerValue = 0;
    Vec2 offset;                     // in world units
    std::optional<Curve> animCurve;  // none: an even speed

private:
    float TimeScale() const;

    Ref<Node> node_;
    std::shared_ptr<const path::Curve> curve_;
    float elapsed_ = 0;
    bool resetAngle_ = true;
};

}  // namespace gh::fish
