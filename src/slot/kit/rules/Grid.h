// The shape of a slot's window, and the numbering of its cells: reel by reel from the left, each from the top.
#pragma once

#include <initializer_list>
#include <vector>

namespace gh {

// A symbol id per cell, in cell order. 0 is an empty cell.
using Board = std::vector<int>;
using Cells = std::vector<int>;

class Grid {
public:
    Grid(int reels, int rows);
    // Reels of different heights, such as 3-3-7-7-7.
    static Grid OfHeights(const std::vector<int>& heights);

    int Reels() const { return static_cast<int>(firstCells_.size()) - 1; }
    int Rows(int reel) const;
    int MaxRows() const;
    int CellCount() const { return firstCells_.back(); }

    int Cell(int reel, int row) const { return firstCells_.at(reel) + row; }
    int ReelOf(int cell) const;
    int RowOf(int cell) const { return cell - Cell(ReelOf(cell), 0); }
    Cells CellsOf(int reel) const;
    // The cells above, below and beside a cell.
    Cells Neighbours(int cell) const;

private:
    Grid() = default;

    std::vector<int> firstCells_;  // one per reel, then the cell count
};

// A board written as it is seen, row by row. For tests and fixed scenarios.
Board BoardFromRows(std::initializer_list<std::initializer_list<int>> rows);

// The cells that hold the symbol, in cell order.
Cells CellsWith(const Board& board, int symbol);

// Board number `step` of a result that carries several boards one after the other (cascades, respins).
Board BoardAt(const std::vector<int>& boards, int step, int cellCount);

}  // namespace gh
