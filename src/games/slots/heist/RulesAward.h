// What a heist board wins, as both games' calculators report it: the lines and scatters that the calculator prices,
// the strongrooms with their values, and the two kinds of thief.
#pragma once

#include "games/slots/heist/Rules.h"

namespace gh::heist {

// Where a board stands in a respin that came whole with its first spin.
struct RespinPlace {
    bool runs = false;  // the first spin of a respin counts too
    int step = 0;       // 0 on that first spin, then 1, 2, ...
    int steps = 0;      // the respin spins that follow the first

    bool IsRespinSpin() const { return runs && step >= 1; }
    bool IsLast() const { return !runs || step == steps; }
};

struct HeistAward {
    // Lines and scatters; `extra` is what else the calculator counts into the win.
    Outcome outcome;
    std::vector<Strongroom> strongrooms;
    BlueThieves blue;
    RedThief red;
    bool steal = false;  // the thieves take the strongrooms on this board

    // What the thieves take here, whether or not the calculator counts it.
    double Thieves() const { return blue.total + red.amount; }
};

}  // namespace gh::heist
