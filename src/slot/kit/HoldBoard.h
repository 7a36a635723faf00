// The board of a hold-and-spin game: every cell is a reel, and a cell that has caught a prize spins no more. It frames
// each full column, and the one cell that a column still lacks.
//
// A board may also grow: only its bottom rows are open at first, and it zooms out as rows open above them, so that the
// open rows always fill the window it was placed in. Its full rows can be lit, and a catch can fall into its cell.
#pragma once

#include "slot/kit/ReelSet.h"

namespace gh {

class HoldBoard : public Component {
public:
    // Framed like the main reels. Set `reels->paint` to write the prizes on the cells.
    static HoldBoard& AddTo(NodeArg parent, std::string_view name, Vec2 at, ReelLayout layout);

    Ref<ReelSet> reels;
    // Off for a board whose game frames its cells itself.
    bool framesColumns = true;
    // On: the cell that a column lacks is framed from the first time the column is told to stop, not from the opening.
    bool framesLastCellAtStop = false;
    // On: a cell lands on its prize, and a column that it fills is framed, as soon as the cell is told to stop, while
    // its reel still runs into place. By default once the reel is at rest.
    bool landsWhenToldToStop = false;
    Event<int> onColumnStop;  // told to stop, in its turn
    Event<int> onCaught;      // this cell has landed on a prize
    Event<int> onColumnFull;

    void Open(Board board, Cells held);
    // Spins the cells that aren't held, and stops a column every `gap` seconds. `caught` are held from then on.
    Routine Spin(Board board, Cells caught, float gap);
    // Spins the cells that aren't held and stops them one at a time in `order`, `gap` apart. A held cell in the order
    // keeps its turn, so the pace is the same however many are held.
    Routine SpinInOrder(Board board, Cells caught, Cells order, float gap);
    // A held cell takes a new symbol, a prize that has grown say, and lands again to show it.
    void Repaint(int cell, int symbol);

    bool IsHeld(int cell) const { return std::ranges::count(held_, cell) > 0; }
    // For when the respins are over: only the full columns stay framed, in this colour.
    void FrameFullColumns(Color color);
    void HideFrames() { frames_->DestroyChildren(); }
    // Puts out the frames of the cells that columns still lack; the full columns stay framed.
    void HideLastCellFrames();
    // Frames the one cell that this column will lack once the spin's catches have landed, unless it is framed already.
    void FrameLastCell(int column);

    // --- A growing board ---

    // Shows only the bottom `rows`, scaled to fill the window that `window` was when the board opened.
    void OpenRows(int rows, float seconds = 0);
    int OpenRowCount() const { return openRows_; }
    // Spins the open cells that aren't held and stops them row by row, from the top open row down and left to right,
    // `gap` apart.
    Routine SpinFromTop(Board board, Cells caught, float gap);
    // Lights a row, counted from the bottom, and all its cells.
    void LightRow(int rowFromBottom, Color color);
    void ClearLights();
    // The catch in `cell` shows up in `from`, above it in the same column, and falls into place with a small bounce.
    Routine DropInto(int cell, int from, float seconds);

private:
    Routine StopByColumn(float gap);
    Routine StopInOrder(Cells order, float gap);
    Routine StopFromTop(Cells open, float gap);
    int GridRow(int rowFromBottom) const { return reels->grid().MaxRows() - 1 - rowFromBottom; }
    void OnToldToStop(int cell);
    void OnLanded(int cell);
    void Catch(int cell);
    Cells Missing(int column) const;
    void FrameColumn(int column, Color color);
    void Reframe(int column);

    Ref<Node> frames_;
    std::vector<Ref<Node>> columnFrames_;
    Cells held_;
    Cells caught_;
    int openRows_ = 0;
    Vec3 windowAt_;
    Vec2 windowSize_;
    Ref<Node> lights_;
};

}  // namespace gh
