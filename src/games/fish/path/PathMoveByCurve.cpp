/*
 * Advances a path clock, faster when it trails the server's, then puts the node at the curve point
 * for that clock and turns it along the step it makes.
 */
#include "games/fish/path/PathMoveByCurve.h"

#include "games/fish/Field.h"

namespace gh::fish {
namespace {

struct Hurry {
    double lagAbove;  // seconds
    float timeScale;
};
// Largest lag first, since the first match wins: in mid-path, 1.5 seconds behind runs at 2, and
// 0.05 at 1.
constexpr Hurry kHurries[] = {{2, 10}, {1, 2}, {0.1, 1.2f}};

}  // namespace

float PathMoveByCurve::TimeScale() const {
    const double lag = syncTimerValue - elapsed_;
    for (const Hurry& hurry : kHurries) {
        if (lag > hurry.lagAbove) return syncTimerValue >= moveTotalTime ? kHurries[0].timeScale : hurry.timeScale;
    }
    return 1;
}

void PathMoveByCurve::Update(float dt) {
    if (PathEnd() && !resetAngle_) return;
    elapsed_ = std::min(elapsed_ + dt * TimeScale(), moveTotalTime);
    if (curve_ == nullptr) return;

    const float progress = moveTotalTime > 0 ? elapsed_ / moveTotalTime : 1;
    const Vec2 place =
        ToView(curve_->GetPositionOnCurve(animCurve ? animCurve->Evaluate(progress) : progress).XY() + offset);
    // Needs the old position, so it comes before the move; the first placement has no step to turn
    // along.
    node_->rotation.z = std::exchange(resetAngle_, false) ? 0 : (place - node_->position.XY()).Angle();
    node_->position = place;
}

}  // namespace gh::fish
