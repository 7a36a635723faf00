// The rules of AnchorOdyssey: fifteen lines read from the left, a wild that doubles the line it takes part in and
// pays as a symbol of its own, and scatters that pay anywhere from two.
#pragma once

#include "slot/kit/rules/Lines.h"

namespace gh::anchor_odyssey {

enum AO_slotName {
    Hook = 1,
    Crocodile,
    Alarm,
    OilLamp,
    Anchor,
    BeerMug,
    Telescop,
    Spade,
    Heart,
    Club,
    Diamond,
    Wild,
    Scatter,
};

extern const Grid kGrid;
extern const LineTable kLines;
// Lines pay these times the line bet, scatters times the total bet.
extern const PayTable kPays;

// Three scatters start the free game, or add to a running one.
constexpr int kScattersForFreeGames = 3;

// The game's own pays, with the scatters' from the room when its table is whole.
PayTable PaysWithRoom(const ServerPays& room);

// Judges the played lines and the scatters. The scatters are priced from the room's pay table when it is whole,
// from the game's own otherwise; a free game's multiplier multiplies both.
Outcome 對獎規則試算(const Board& board, const Stake& stake, const ServerPays& room);

}  // namespace gh::anchor_odyssey
