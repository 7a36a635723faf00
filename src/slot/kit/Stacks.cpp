/*
 * Works out which slice of a tall symbol each cell shows, from the run of equal symbols around it,
 * and paints that slice by sliding the whole picture behind the cell's mask or by cutting a
 * sprite.
 */
#include "slot/kit/Stacks.h"

namespace gh {

int StackPart(const Board& board, const Grid& grid, int cell, int height) {
    const Cells reel = grid.CellsOf(grid.ReelOf(cell));
    int first = cell;
    int last = cell;
    // Relies on the cells of a reel having consecutive numbers.
    while (first > reel.front() && board.at(first - 1) == board.at(cell)) {
        --first;
    }
    while (last < reel.back() && board.at(last + 1) == board.at(cell)) {
        ++last;
    }
    if (last - first + 1 >= height || last == reel.back()) {
        // The remainder starts a new stack in a long run: five cells at height 3 show 1, 2, 3, 1,
        // 2.
        return (cell - first) % height + 1;
    }
    // Two cells at the top with height 3 show slices 2 and 3.
    return first == reel.front() ? height - (last - cell) : 0;
}

void ShowStackPart(CellView& view, int symbol, int part, int height) {
    const Vec2 cell = view.GetNode().size;
    Node& picture = view.icon->GetNode();
    view.Show(symbol);
    view.face->size = cell;
    view.face->GetOrAdd<Mask>().SetEnabled(part > 0);
    // Cells 100 tall with height 3 put the picture at -100, 0 and 100 for parts 1 to 3.
    picture.position.y = part > 0 ? cell.y * (part - (height + 1) / 2.f) : 0;
    if (part > 0) {
        view.icon->SetSprite(FindSprite(fmt::format("Symbol{}_Tall", symbol)));
        picture.size = cell * Vec2(1, height);
    }
}

Sprite StackSlice(const Sprite& tall, int part, int height) {
    Sprite slice = tall;
    // A share of the sprite's own range, so a picture within a larger texture is cut correctly.
    const float share = (tall.uvMax.y - tall.uvMin.y) / static_cast<float>(height);
    slice.uvMin.y = tall.uvMin.y + share * static_cast<float>(part - 1);
    slice.uvMax.y = slice.uvMin.y + share;
    slice.size.y = tall.size.y / static_cast<float>(height);
    return slice;
}

}  // namespace gh
