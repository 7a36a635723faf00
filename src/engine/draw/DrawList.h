// The shown tree flattened into drawing order, which is also, read backwards, the order in which taps are offered.
// It points into the tree, so it is good only until the tree changes. Internal to the engine.
#pragma once

#include <vector>

#include "engine/draw/Canvas.h"

namespace gh {

class Painter;

class DrawList {
public:
    // Pictures include the dip of pressed buttons; hit testing must not, or a press on a button's edge would miss.
    enum class Purpose { Drawing, HitTesting };

    explicit DrawList(Purpose purpose);

    void Draw(Painter& painter, const Affine& screenToPixels) const;
    // The front-most widget or blocking graphic at a screen point, or null.
    Node* HitTest(Vec2 screen) const;

private:
    static constexpr int kNoMask = -1;

    // What a node hands down to its children.
    struct State {
        Affine toWorld;
        Affine worldToScreen;
        Rect rect;
        float alpha = 1;
        float brightness = 1;
        SortingLayer layer = SortingLayer::Default;
        int order = 0;
        int mask = kNoMask;
    };
    struct Item {
        Visual* visual;
        State state;
    };
    struct MaskLink {
        const Mask* mask;
        Affine toScreen;
        int outer;
    };

    void Visit(const Node& node, const State& parent);
    bool Apply(const Visual& visual, State& state) const;
    int PushMasks(Painter& painter, int mask, const Affine& screenToPixels) const;
    bool PassesMasks(int mask, Vec2 screen) const;

    Purpose purpose_;
    std::vector<Item> items_;
    std::vector<MaskLink> masks_;
};

}  // namespace gh
