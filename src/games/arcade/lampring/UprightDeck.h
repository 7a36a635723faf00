// The betting deck of a ring table laid out upright: the clock and the tool buttons on the right, the board of twelve
// keys with the player's line over it, the strip of past results on the left, and the chips in the tray below.
#pragma once

#include <optional>

#include "games/arcade/TableGame.h"
#include "games/arcade/panel/HistoryManager.h"
#include "games/arcade/panel/Planes.h"

namespace gh {

struct UprightDeckLook {
    // The sixth chip is an eraser, in place of any unit beyond the fifth; it takes a field back without a sound.
    bool eraser = false;
    // Set: a chip's value is drawn at one size and narrowed to this share of its width up to three characters, and to
    // 0.6 from four. Unset, it shrinks to fit the chip.
    std::optional<float> shortChipValueWidth;
};

// Adds the deck "BetPage" and hands the table its panel, clock and player line; gives back the results strip. The
// second of the room's units is chosen as the deck opens, a bet flies five coins for each step up the chips, a double
// needs a credit of twice the stakes before the room's limit cuts them, and a cancel sends the empty form once.
HistoryManager& AddUprightBetDeck(Node& scene, TableGame& game, Vec2 at, Vec2 size, BetCues cues,
                                  const BoardLook& fields, UprightDeckLook look = {});

// The result plane that takes the deck's place once the lamps are done: the same fields, each odds a bare number.
ResultPlaneController& AddUprightResultPlane(Node& scene, Vec2 at, Vec2 size, BoardLook fields);

}  // namespace gh
