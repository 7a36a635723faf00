// SunnyShore's symbols, forty lines and pays, and what a board wins. Plain code, shared with the dealer.
#pragma once

#include "slot/kit/rules/Lines.h"

namespace gh::sunny_shore {

enum SunnyShore_slotName {
    Cherry = 1,
    Lemon,
    Orange,
    Pium,
    Grape,
    Watermelon,
    R7,
    Beauty,    // the wild; also pays as itself
    Starfish,  // the scatter: counted anywhere, paying nothing on a line
};

constexpr int kStarfishToStart = 3;

extern const Grid kGrid;
extern const LineTable kLines;
// Multiples of the line bet.
extern const PayTable kPays;

// The free games that 3, 4 or 5 starfish announce; 0 for any other count.
int FreeGamesFor(int starfish);

class SunnyShore_WinCalculate {
public:
    // The server's pay table takes over from the game's own once it has more than 80 entries, except for the pay
    // of a run of wilds alone, which is always the game's own.
    explicit SunnyShore_WinCalculate(const ServerPays& server = {});

    // The played lines, and the starfish. `stake.multiplier` is the free game's, or 1.
    Outcome AwardCal(const Board& board, const Stake& stake) const;

    // The pays in force, for the help pages.
    const PayTable& Pays() const { return linePays_; }

private:
    Win SingleLineAward(const Board& board, const PayLine& line, const Stake& stake) const;

    PayTable linePays_;
};

}  // namespace gh::sunny_shore
