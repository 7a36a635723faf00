// One reel, moved by code: its resting cells slide out, blurred symbols run past, and once it is told to stop the
// cells slide back in with the result, overshoot and settle.
#pragma once

#include "slot/kit/CellView.h"

namespace gh {

class Reel : public Component {
public:
    // Builds `rows` cells in its node, which has the size of the reel's window. A sideways reel runs to the left, and
    // its first cell is the rightmost.
    void Build(int rows, int firstCell, bool sideways);

    void Spin();
    // Only arms the reel: it lands as soon as its old cells have left the window.
    void Stop() { setResult_ = true; }
    // At rest at once, without landing: nothing is painted and no event is raised.
    void Halt();
    bool IsSpinning() const { return phase_ != Phase::Resting; }
    bool IsToldToStop() const { return setResult_; }

    int Rows() const { return static_cast<int>(cells_.size()); }
    CellView& Cell(int row) const { return *cells_.at(row); }
    // The Rows() + 1 pictures that take turns to run past, for decorations that run with them.
    Image& PasserAt(int index) const { return *passers_.at(index).image; }
    // Where the cell rests, from the middle of the reel; rows outside the window go on in line.
    Vec2 RowPosition(float row) const;
    // For reels whose height changes: the first `rows` cells share the window and the others hide.
    void ShowRows(int rows);
    // Cuts off what lies outside the window. It is on by itself during a spin.
    void Clip(bool on);

    float speed = 20;             // cells a second
    std::function<int()> onPass;  // gives the symbol of a picture that is about to run past
    Event<> onMayStop;            // the cells are out of sight and about to return: paint the result
    Event<> onLanded;

    void OnFrame() override;

private:
    enum class Phase { Resting, WindingUp, Running, Landing, Settling };
    struct Passer {
        Ref<Image> image;
        int number = -1;
    };

    void Enter(Phase phase);
    void Advance(float seconds);
    void Place();

    std::vector<Ref<CellView>> cells_;
    std::vector<Passer> passers_;
    Ref<Node> result_;
    Ref<Node> strip_;
    Ref<Mask> mask_;
    bool sideways_ = false;
    int shownRows_ = 0;

    Phase phase_ = Phase::Resting;
    bool setResult_ = false;
    float phaseTime_ = 0;
    float travel_ = 0;  // in cells, since the start
    int restAt_ = 0;    // the travel at which the resting cells fill the window
};

}  // namespace gh
