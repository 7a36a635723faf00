// LadRegentHoard's symbols, lines and pays, and what a board wins. Plain code, shared with the dealer.
#pragma once

#include "slot/kit/rules/Lines.h"

namespace gh::lad_regent_hoard {

enum LRH_slotName {
    A = 1,
    J,
    K,
    Q,
    Anka,
    Bracelet,
    Staff,
    Scarab,
    Bastet,
    Horuseye,
    Cobra,     // the scatter
    Pharaohx,  // the wilds
    PharaohxX2,
    PharaohxX3,
    PharaohxX4,
};

constexpr int kFreeSpins = 15;

extern const Grid kGrid;
extern const LineTable kLines;
// Lines pay these times the line bet, the scatter times the total bet.
extern const PayTable kPays;

struct Award {
    Outcome outcome;
    // A wild lies in the run of the last line that has one, paying or not. It chooses the win sound.
    bool wild = false;
};

class LadRegentHoard_WinCalculate {
public:
    // The server's pay table takes over from the game's own once it is complete enough.
    explicit LadRegentHoard_WinCalculate(const ServerPays& server = {});

    // Judges the played lines and the scatters.
    Award 對獎規則試算(const Board& board, const Stake& stake) const;

    // The pays in force, for the help pages.
    PayTable Pays() const;

private:
    Win SingleLineJudge(Win run, const Stake& stake) const;

    PayTable linePays_;
    PayTable scatterPays_;
};

}  // namespace gh::lad_regent_hoard
