// How a cell of FrontierGulchMultiPath is dressed for its symbol and the height of its reel: every height has its own
// cell backgrounds, in the base game and in free games, and the four framed figures have a frame for each height,
// out of which they stand a little above the top. Sizes are the design's, for cells 155 wide on reels 497 tall.
#pragma once

#include "slot/kit/CellView.h"

namespace gh::frontier_gulch_multi_path {

// Dresses a view that has just been shown its symbol.
void DressCell(CellView& view, int symbol, int height, bool freeGame);
// Dresses a picture of a rolling reel, which has just taken its symbol's picture, as a cell of that height: the picture
// becomes the cell's background, and the symbol, in its frame where it has one, is drawn over it. `cell` is the size
// of a cell at that height.
// `picture` is the symbol's picture that it took.
void DressPasser(Image& passer, int symbol, const Sprite& picture, int height, bool freeGame, Vec2 cell);
// For a win the sheriff's window widens, and the purse's and the pistol's pictures grow, so that they reach over their
// neighbours, and stand lower in their cells, the lower the more cells their reel has; every winning cell is drawn over
// its neighbours. All of it lasts until the cell is dressed again.
void OpenForWin(CellView& view, int symbol, int height);
// The scatter mark of a marked symbol plays on its own, the rest of the cell at rest, until this turns it off or the
// cell is dressed again; a symbol without a mark has nothing to play.
void PlayMark(CellView& view, int symbol, bool on);

// The figure's window of a framed symbol at this height, and its picture's scale; the window sits 6 above the
// cell's middle.
struct FramedWindow {
    Vec2 size;
    float scale = 1;
};
FramedWindow FramedWindowOf(int symbol, int height);
// A picture's side for a symbol that stands in no frame.
float PictureSide(int symbol, int height);

}  // namespace gh::frontier_gulch_multi_path
