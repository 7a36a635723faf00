// Symbols that are several cells tall and may land partly outside the window. Each cell shows its slice of the picture
// "Symbol<id>_Tall". For one that always lands whole, CellView::SetSpan is enough.
#pragma once

#include "slot/kit/CellView.h"
#include "slot/kit/rules/Grid.h"

namespace gh {

// Which slice of a stack `height` cells tall the cell shows, from 1 at the top. A short run at the top of the window is
// the end of its stack, one at the bottom the start. 0 for a short run that touches neither edge.
int StackPart(const Board& board, const Grid& grid, int cell, int height);

// Part 0 is the symbol's ordinary picture; paint every cell of the reels through this.
void ShowStackPart(CellView& view, int symbol, int part, int height);

// Slice `part` (from 1 at the top) of a picture `height` cells tall, as a picture of its own: for pictures that run
// past on a reel, which has no mask per picture.
Sprite StackSlice(const Sprite& tall, int part, int height);

}  // namespace gh
