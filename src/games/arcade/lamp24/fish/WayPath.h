// The ways the centre fish swim: a smooth curve through at most ten anchors, sampled at a fixed number of points
// per anchor, and the tracker that leads a swimmer from sample to sample. The anchors, and the places the tracker
// reads and writes, are in the coordinates of the node the swimmers hang under.
#pragma once

#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Math.h"
#include "engine/Build.h"

namespace gh::lamp24 {

class WayPath : public Component {
public:
    static WayPath& AddTo(NodeArg parent, std::string_view name, std::vector<Vec3> anchors);

    static constexpr int MaxAnchor = 10;
    static constexpr int SmoothyBetweenPoints = 20;

    // Raised after every rebuild of the curve.
    Event<> PathChanged;

    const std::vector<Vec3>& Anchors() const { return anchors_; }
    int PointCount() const { return pointCount_; }

    // What the paths are authored with: each rebuilds the curve.
    void AddPoints(const std::vector<Vec3>& points);
    void Reset(const std::vector<Vec3>& points);
    void Clear();
    // Keeps the last ten anchors, and puts a control point beyond each end, mirrored from its neighbour.
    void FixedCurve();

    // Sample `index`: the anchors themselves below three anchors, otherwise a point of the curve. A negative index is
    // sample 0, and the samples go round.
    Vec3 GetPoint(int index);
    int GetNearistIndex(Vec3 point);

    // The curve through `points` at `t` from 0 to 1; the first and last points only shape it.
    static Vec3 Lerp(const std::vector<Vec3>& points, float t);

private:
    std::vector<Vec3> anchors_;
    std::vector<Vec3> curveAnchors_;
    int pointCount_ = 0;
};

// Puts `target` on the current sample every fixed step, and moves on to the next sample at least `targetStep` away
// once the swimmer is within `trackDist` of it, turning the swimmer to face where it goes. A swimmer that is its own
// target travels about `targetStep` a step.
class WaypathTracker : public Component {
public:
    WaypathTracker() = default;
    explicit WaypathTracker(Ref<WayPath> path) : path(path) {}

    Ref<WayPath> path;
    Ref<Node> target;
    float targetStep = 10;
    float trackDist = 10;
    bool isLooping = true;
    int loopTimes = 0;
    // The last sample was passed while not looping; the tracker stands still until a caller clears it.
    bool isEnd = false;
    int curPathIndex = 0;
    int pathLength = 0;

    // Follows another path from its start, and restarts whenever that path is rebuilt. The path already followed
    // changes nothing.
    void SwitchPath(Ref<WayPath> newpath);
    // From sample 0 of the path, with no laps.
    void Reset();

    void OnStart() override;
    void OnFixedStep() override;
    void OnDestroy() override;

private:
    void StepOn();
};

}  // namespace gh::lamp24
