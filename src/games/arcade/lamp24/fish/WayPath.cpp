/*
 * Turns a list of anchors into a smooth curve read by sample index, and leads a swimmer along it.
 * A tracker puts its target on the current sample, turns the swimmer towards it, and moves the
 * index on once the swimmer is near. A change of anchors raises `PathChanged`, which sends
 * subscribed trackers back to the start, because they keep the path's point count.
 */
#include "games/arcade/lamp24/fish/WayPath.h"

#include <limits>

namespace gh::lamp24 {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

WayPath& WayPath::AddTo(NodeArg parent, std::string_view name, std::vector<Vec3> anchors) {
    auto& path = AddNode(parent, name).Add<WayPath>();
    path.Reset(anchors);
    return path;
}

void WayPath::AddPoints(const std::vector<Vec3>& points) {
    anchors_.insert(anchors_.end(), points.begin(), points.end());
    FixedCurve();
}

void WayPath::Reset(const std::vector<Vec3>& points) {
    anchors_ = points;
    FixedCurve();
}

void WayPath::Clear() {
    anchors_.clear();
    FixedCurve();
}

// Has to run after each change of the anchors, since the count, the curve and the trackers'
// progress depend on them. Past `MaxAnchor` the oldest anchors are dropped.
void WayPath::FixedCurve() {
    if (std::ssize(anchors_) > MaxAnchor) anchors_.erase(anchors_.begin(), anchors_.end() - MaxAnchor);
    const int n = static_cast<int>(anchors_.size());
    pointCount_ = n < 3 ? n : n * SmoothyBetweenPoints;
    if (n >= 2) {
        curveAnchors_.clear();
        // A segment needs a neighbour on both sides, so each end gets a mirrored extra anchor and
        // the curve still starts and finishes at the real ones. Anchors at 0, 20, 40 and 60 gain
        // -20 and 80.
        curveAnchors_.push_back(2 * anchors_[0] - anchors_[1]);
        curveAnchors_.insert(curveAnchors_.end(), anchors_.begin(), anchors_.end());
        curveAnchors_.push_back(2 * anchors_[n - 1] - anchors_[n - 2]);
    }
    PathChanged.Raise();
}

// An empty path gives the origin, a negative index counts as 0, and one past the end wraps round
// to the start.
Vec3 WayPath::GetPoint(int index) {
    const int n = static_cast<int>(anchors_.size());
    if (n == 0) return {};
    index = std::max(index, 0);
    if (n < 3) return anchors_[index % n];
    if (curveAnchors_.empty()) FixedCurve();
    const int samples = n * SmoothyBetweenPoints;
    return Lerp(curveAnchors_, static_cast<float>(index % samples) / static_cast<float>(samples));
}

// Compares the same samples that `GetPoint` gives, so the result can be used as its index; of
// equally near samples the first wins.
int WayPath::GetNearistIndex(Vec3 point) {
    if (anchors_.empty()) return 0;
    const bool curve = anchors_.size() > 2;
    if (curve && curveAnchors_.empty()) FixedCurve();
    const int count = curve ? pointCount_ : static_cast<int>(anchors_.size());
    int nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (int index = 0; index < count; ++index) {
        const Vec3 sample =
            curve ? Lerp(curveAnchors_, static_cast<float>(index) / static_cast<float>(count)) : anchors_[index];
        const float distance = Distance(sample, point);
        if (distance < best) {
            best = distance;
            nearest = index;
        }
    }
    return nearest;
}

// A Catmull-Rom spline through all but the outer two points, which must number at least four. Six
// points make three segments: t = 0.5 gives s = 1.5, so k = 1 and u = 0.5, halfway between the
// third and fourth points. The clamp on k keeps t = 1 in the last segment.
Vec3 WayPath::Lerp(const std::vector<Vec3>& points, float t) {
    const int count = static_cast<int>(points.size());
    const float s = static_cast<float>(count - 3) * t;
    const int k = std::min(static_cast<int>(std::floor(s)), count - 4);
    const float u = s - static_cast<float>(k);
    const Vec3 a = points.at(k), b = points.at(k + 1), c = points.at(k + 2), d = points.at(k + 3);
    return 0.5f *
           (2 * b + (c - a) * u + (2 * a - 5 * b + 4 * c - d) * u * u + (-1 * a + 3 * b - 3 * c + d) * u * u * u);
}

// --- The tracker ---

void WaypathTracker::SwitchPath(Ref<WayPath> newpath) {
    // Giving the path it already has keeps the swimmer's progress; `Reset` is what starts it over.
    if (newpath == path) return;
    if (path) path->PathChanged.Unsubscribe(*this);
    path = newpath;
    if (!path) return;
    path->PathChanged.Subscribe(*this, &WaypathTracker::Reset);
    Reset();
}

// `isEnd` is left alone, so a tracker that has stopped stays stopped until its owner clears it.
void WaypathTracker::Reset() {
    if (!path) return;
    loopTimes = 0;
    curPathIndex = 0;
    pathLength = path->PointCount();
}

void WaypathTracker::OnStart() {
    if (!target) {
        Node& swimmer = GetNode();
        // A sibling shares the swimmer's parent, so the local positions compared at each step are
        // in the same space.
        target = swimmer.Parent() != nullptr ? AddNode(*swimmer.Parent(), swimmer.name + " Waypoint Target")
                                             : AddNode(swimmer, swimmer.name + " Waypoint Target");
    }
    SwitchPath(path);
    Reset();
}

void WaypathTracker::OnDestroy() {
    if (path) path->PathChanged.Unsubscribe(*this);
    path = nullptr;
}

void WaypathTracker::OnFixedStep() {
    if (!path || isEnd) return;
    Node& swimmer = GetNode();
    const Vec3 point = path->GetPoint(curPathIndex);
    const Vec3 at = swimmer.LocalPosition();
    // Taken before the target moves: where the swimmer is its own target, the difference would be
    // zero afterwards.
    swimmer.rotation.z = std::atan2(point.y - at.y, point.x - at.x) * kDegreesPerRadian;
    target->SetLocalPosition(point);
    if (Distance(swimmer.LocalPosition(), target->LocalPosition()) >= trackDist) return;
    StepOn();
}

// Moves on while the sample is nearer than `targetStep` to the one the target stands on: at least once, unless the
// step is 0.
void WaypathTracker::StepOn() {
    const Vec3 from = target->LocalPosition();
    // Measured in a straight line from where the target stands, not from sample to sample. With a
    // step of 10 and samples 4 apart, the distances 0, 4 and 8 are passed over and 12 is taken.
    while (Distance(path->GetPoint(curPathIndex), from) < targetStep) {
        if (++curPathIndex < pathLength) continue;
        // A new lap starts exactly at sample 0, whatever is left of the step, and a path swum once
        // rests on its last sample.
        if (isLooping) {
            curPathIndex = 0;
            ++loopTimes;
        } else {
            isEnd = true;
            curPathIndex = pathLength - 1;
        }
        return;
    }
}

}  // namespace gh::lamp24
