// The effects that VenomFruit's cells play in place of their pictures: each symbol's win, the badge's crest, the
// respin apple's card opening and a scatter's landing.
#pragma once

#include "slot/kit/CellView.h"

namespace gh::venom_fruit {

// Each plays on the cell in place of the picture of the symbol it holds, and keeps the cell's label over it.
// CellView::Show puts the picture back; StopEffect keeps the label.

// A symbol's win: a character bursts in once and then breathes, a respin apple opens its card once, the badge turns
// its crest, the others pulse. Characters play at 0.75 of their pace, the respin apple's card at its own, the others
// at 0.8.
Skeleton& PlayWinEffect(CellView& view, int symbol);
// A scatter has landed: it settles, sending out rings, until it is stopped.
Skeleton& PlayScatterLanding(CellView& view);
// An apple card, or a respin apple's: it comes up once when it has just landed, then idles with its multiplier.
Skeleton& PlayAppleCard(CellView& view, bool landing);
void StopEffect(CellView& view);

// Draws the cell, its effect's glow included, over its neighbours: an apple by its row, so that a lower apple covers
// the one above it, and a scatter's landing over every apple. Both stay under the features' boards. Lower puts the cell
// back in its place among the others.
void RaiseApple(CellView& view, int row);
void RaiseLanding(CellView& view);
void Lower(CellView& view);
// Keeps what the node shows, such as the round's win and its tags, over every raised cell.
void KeepOverRaisedCells(Node& node);

}  // namespace gh::venom_fruit
