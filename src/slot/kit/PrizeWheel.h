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
    Routine SpinTo(int segment, float seconds, int turns = 4);
    int SegmentAtPointer() const;

    Event<> onTick;  // a segment has passed the pointer

private:
    Ref<Node> disc_;
    int segments_ = 1;
};

}  // namespace gh
