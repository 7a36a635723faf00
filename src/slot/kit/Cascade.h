// What cascade games share: the drop after a winning step, and the amount that each step counts up.
#pragma once

#include "engine/motion/Tween.h"
#include "slot/kit/ReelSet.h"

namespace gh {

// In seconds, but for the overshoot.
struct DropTiming {
    float wait = 0.5f;  // the gaps stay open
    float fall = 0.1f;
    float overshoot = 20;  // units past the resting place
    float settle = 0.1f;
    float reelGap = 0;  // each reel that drops starts this long after the one before it that dropped
};

// What is left falls into the removed cells, and `next`, the whole new board, fills up behind it. A sideways reel
// slides to the left. Start it on `reels`: a drop that is cut short leaves its cells where they are.
Routine DropCascade(Ref<ReelSet> reels, Cells removed, Board next, DropTiming timing = {});

// A cascade without gravity: each removed cell takes its symbol of `next` where it stands, one after another in
// `order` (RefillOrder gives the usual one), sliding down into its own cell out of nothing. `onCell` runs as each
// cell begins to fill, and returns the seconds to wait before the next. Cut short, it leaves each cell complete.
struct RefillTiming {
    float slide = 0.2f;
    float from = 0.45f;  // of a cell's height, above its resting place
};
Routine RefillInPlace(Ref<ReelSet> reels, Cells order, Board next, std::function<float(int cell)> onCell,
                      RefillTiming timing = {});

// The win of one step, over the reels. While it counts, the shown win and credit rise with it.
class StepScore : public Component {
public:
    static constexpr float Target_Time = 0.5f;

    static StepScore& AddTo(NodeArg parent, Vec2 at);

    // From nothing.
    void Count(double amount);
    // From the amount that it shows, once a multiplier has raised it.
    void CountOn(double amount);
    void ShowAtOnce(double amount);
    // Fades it out.
    void ScoreEnd();
    // A count still under way ends on its amount at once.
    void Finish() { count_.Complete(); }

    void OnFrame() override;

    // While it counts, the shown win and credit rise with it. A game that pays each step into the credit at a moment
    // of its own clears it.
    bool credits = true;
    // The figures in passing are worked in single precision, from the amount shown and the share of the count's time
    // gone; the count still ends exactly on its amount.
    bool singlePrecision = false;
    // A count under way as the amount fades out goes on to its end meanwhile; otherwise the fade ends it at once.
    bool countsOnThroughEnd = false;

private:
    void Open();
    void ScoreRunning(double value);

    Ref<Node> plate_;
    Ref<Text> text_;
    Tween count_;
    double value_ = 0;
};

}  // namespace gh
