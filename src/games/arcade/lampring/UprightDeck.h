// The betting deck of a ring table laid out upright: the clock and the feature buttons on the right, the board of
// twelve keys with the player's line over it, the strip of past results on the left, and the chips in the tray below.
#pragma once

#include "games/arcade/TableGame.h"
#include "games/arcade/panel/HistoryManager.h"

namespace gh {

// Adds the deck "BetPage" and hands the table its panel, clock and player line; gives back the results strip.
HistoryManager& AddUprightBetDeck(Node& scene, TableGame& game, Vec2 at, Vec2 size, BetCues cues,
                                  const BoardLook& fields);

}  // namespace gh
