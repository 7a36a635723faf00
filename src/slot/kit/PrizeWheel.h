// A wheel that turns and stops with a given segment under its pointer. Its picture is a `wheel` recipe: the first
// segment at the top, then clockwise.
#pragma once

#include "core/text/Phrase.h"
#include "engine/Build.h"

namespace gh {

class PrizeWheel : public Component {
public:
    static PrizeWheel& AddTo(NodeArg parent, std::string_view name, const SpriteArg& sprite, int segments, Vec2 at,
                             float diameter);

    // Texts that turn with the wheel, for prizes that depend on the bet.
    void SetLabels(const std::vector<Phrase>& labels);
    // Lifts one segment's label off the wheel, or puts it back.
    void ShowLabel(int segment, bool shown);
    Routine SpinTo(int segment, float seconds, int turns = 4);
    // For a wheel that its game moves frame by frame. Both go clockwise. The second covers `share` of the way that is
    // left to the segment, and tells whether it is within a degree of it.
    void Turn(float degrees);
    bool EaseTo(int segment, float share);
    int SegmentAtPointer() const;
    // For a wheel whose segments are not all alike, or that stops anywhere within one: the disc's own angle, in
    // degrees, counterclockwise; segment s of equal ones is at the pointer at s x 360 / segments.
    float Angle() const;
    void SetAngle(float degrees);
    // Covers `share` of the way to the angle as it is given, whole turns and all, and tells whether it is within a
    // degree of it.
    bool EaseToAngle(float degrees, float share);

    Event<> onTick;  // a segment has passed the pointer

private:
    Ref<Node> disc_;
    int segments_ = 1;
};

}  // namespace gh
