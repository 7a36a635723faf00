// JaguarNight's symbols, fifteen lines and pays, and what a board wins. Plain code, shared with the dealer.
#pragma once

#include "slot/kit/rules/Lines.h"

namespace gh::jaguar_night {

enum JN_slotName {
    飛蛾 = 1,  // moth
    貓頭鷹,    // owl
    白狼,      // white wolf
    藍花,      // blue flower
    紅花,      // red flower
    A,
    K,
    Q,
    J,
    Nine,
    Ten,
    黑豹,  // panther: the wild, which doubles a line it is on
    月海,  // moon: the scatter
};

constexpr int kMoonsToStart = 3;

extern const Grid kGrid;
extern const LineTable kLines;
// Lines pay these times the line bet, the moon times the total bet.
extern const PayTable kPays;

class JaguarNight_WinCalculate {
public:
    // The server's pay table takes over from the game's own once it has more than 80 entries.
    explicit JaguarNight_WinCalculate(const ServerPays& server = {});

    // The played lines, and the moons, which pay from two. `stake.multiplier` is the free game's, or 1.
    Outcome 對獎規則試算(const Board& board, const Stake& stake) const;

    const PayTable& Pays() const { return pays_; }

private:
    PayTable pays_;
};

}  // namespace gh::jaguar_night
