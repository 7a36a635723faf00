// The board of a hold-and-spin game: every cell is a reel, and a cell that has caught a prize spins no more. It frames
// each full column, and the one cell that a column still lacks.
#pragma once

#include "slot/kit/ReelSet.h"

namespace gh {

class HoldBoard : public Component {
public:
    // Framed like the main reels. Set `reels->paint` to write the prizes on the cells.
    static HoldBoard& AddTo(NodeArg parent, std::string_view name, Vec2 at, ReelLayout layout);

    Ref<ReelSet> reels;
    Event<int> onColumnStop;  // told to stop, in its turn
    Event<int> onCaught;      // this cell has landed on a prize
    Event<int> onColumnFull;

    void Open(Board board, Cells held);
    // Spins the cells that aren't held, and stops a column every `gap` seconds. `caught` are held from then on.
    Routine Spin(Board board, Cells caught, float gap);

    bool IsHeld(int cell) const { return std::ranges::count(held_, cell) > 0; }
    // For when the respins are over: only the full columns stay framed, in this colour.
    void FrameFullColumns(Color color);
    void HideFrames() { frames_->DestroyChildren(); }

private:
    Routine StopByColumn(float gap);
    void OnLanded(int cell);
    Cells Missing(int column) const;
    void FrameColumn(int column, Color color);
    void Reframe(int column);

    Ref<Node> frames_;
    std::vector<Ref<Node>> columnFrames_;
    Cells held_;
    Cells caught_;
};

}  // namespace gh
