// The frame of the watch grid, in the look of a won or a bought watch game. Each of the three rows that the rope adds
// heaves it ("in_1" to "in_3") and draws it in to the grid, which is zoomed out to keep the window's height, while a
// glow runs over it; its state is the number of rows added so far.
#pragma once

#include "engine/Build.h"
#include "engine/motion/Skeleton.h"

namespace gh::anchor_odyssey_plus {

class GridFrame : public Component {
public:
    static constexpr int kSteps = 3;

    // Around a window of this size, which a grid of `firstRows` rows fills at first.
    static GridFrame& AddTo(NodeArg parent, Vec2 at, Vec2 window, int firstRows);

    // Dresses the frame for a bought game or a won one.
    void Dress(bool bought);
    // Steps 1 to 3 heave the frame and run the glow for the row added; 0 puts the frame back to its first state.
    // Other steps do nothing.
    void Zoom(int step);
    int State() const { return state_; }
    // How far in each side of the frame has come once `step` rows have been added.
    float EdgeShift(int step) const { return (SizeAt(0).x - SizeAt(step).x) / 2; }
    // The window inside the frame once `step` rows have been added.
    Vec2 WindowAt(int step) const;
    bool Bought() const { return bought_; }

    Ref<Skeleton> frame;
    Ref<Skeleton> glow;

private:
    // The frame's size around the grid once `step` rows have been added.
    Vec2 SizeAt(int step) const;

    Vec2 window_;
    int firstRows_ = 0;
    int state_ = 0;
    bool bought_ = false;
};

}  // namespace gh::anchor_odyssey_plus
