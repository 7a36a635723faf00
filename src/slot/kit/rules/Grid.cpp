/*
 * Works out the window's shape from firstCells_, the number of each reel's first cell with the
 * cell count at the end. Differences between entries give the heights and a search gives a cell's
 * reel, so uneven reels need no case of their own. The board functions use the same cell order.
 */
#include "slot/kit/rules/Grid.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace gh {

Grid::Grid(int reels, int rows) : Grid(OfHeights(std::vector<int>(reels, rows))) {}

Grid Grid::OfHeights(const std::vector<int>& heights) {
    Grid grid;
    // Heights 3, 3 and 7 become 0, 3, 6, 13.
    grid.firstCells_.push_back(0);
    for (int height : heights) {
        grid.firstCells_.push_back(grid.firstCells_.back() + height);
    }
    return grid;
}

int Grid::Rows(int reel) const {
    return firstCells_.at(reel + 1) - firstCells_.at(reel);
}

int Grid::MaxRows() const {
    int most = 0;
    for (int reel = 0; reel < Reels(); ++reel) {
        most = std::max(most, Rows(reel));
    }
    return most;
}

int Grid::ReelOf(int cell) const {
    if (cell < 0 || cell >= CellCount()) {
        throw std::out_of_range("The cell lies outside the grid");
    }
    // Finds the first entry above the cell and steps back one: in 0, 3, 6, 13, cell 3 stops at the
    // 6, entry 2, so it is on reel 1.
    return static_cast<int>(std::ranges::upper_bound(firstCells_, cell) - firstCells_.begin()) - 1;
}

Cells Grid::CellsOf(int reel) const {
    Cells cells(Rows(reel));
    std::iota(cells.begin(), cells.end(), Cell(reel, 0));
    return cells;
}

Cells Grid::Neighbours(int cell) const {
    const int reel = ReelOf(cell);
    const int row = RowOf(cell);
    Cells cells;
    // Rows are matched by their number from the top and checked against that reel's own height:
    // row 5 of a tall reel has no neighbour on a reel of three.
    const auto add = [&](int atReel, int atRow) {
        if (atReel >= 0 && atReel < Reels() && atRow >= 0 && atRow < Rows(atReel)) {
            cells.push_back(Cell(atReel, atRow));
        }
    };
    add(reel - 1, row);
    add(reel, row - 1);
    add(reel, row + 1);
    add(reel + 1, row);
    return cells;
}

Board BoardFromRows(std::initializer_list<std::initializer_list<int>> rows) {
    Board board(rows.size() * rows.begin()->size());
    std::size_t row = 0;
    for (const auto& symbols : rows) {
        std::size_t reel = 0;
        for (int symbol : symbols) {
            // With three rows, reel 2 in row 1 is cell 2 x 3 + 1 = 7. A row longer than the first
            // throws here.
            board.at(reel++ * rows.size() + row) = symbol;
        }
        ++row;
    }
    return board;
}

Cells CellsWith(const Board& board, int symbol) {
    Cells cells;
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        if (board[cell] == symbol) {
            cells.push_back(cell);
        }
    }
    return cells;
}

Board BoardAt(const std::vector<int>& boards, int step, int cellCount) {
    // Step 2 of 15-cell boards needs 45 entries; a board cut short is refused.
    if (step < 0 || (step + 1) * cellCount > std::ssize(boards)) {
        throw std::out_of_range("The result holds no such board");
    }
    const auto first = boards.begin() + step * cellCount;
    return Board(first, first + cellCount);
}

}  // namespace gh
