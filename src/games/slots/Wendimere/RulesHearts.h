// The heart game's three respins. The server sends the board the reels stop on and the final board; the client
// spreads the final board's new hearts over the three respins by its own draws.
#pragma once

#include <array>

#include "base/Chance.h"
#include "games/slots/Wendimere/Rules.h"

namespace gh::wendimere {

struct HeartRespins {
    std::array<Board, 3> boards;  // what each respin lands: its revealed hearts, plain symbols elsewhere
    std::array<Cells, 3> revealed;
};

// How many hearts the second respin reveals out of `pool` still hidden.
int TotalCountRange(int pool, Chance& chance);

// The pool is the cells, in order, where `final` holds a heart that `spin` does not. The first respin reveals each of
// them with one chance in three, the second TotalCountRange of the rest, the third all that remain.
HeartRespins SetHeartResults(const Board& spin, const Board& final, Chance& chance);

// The cells of the board that hold hearts of this kind, in cell order.
Cells HeartCells(const Board& board, int kind);
Cells HeartCells(const Board& board);

}  // namespace gh::wendimere
