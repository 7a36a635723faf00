// PayoutTorrent's symbols, lines, pays and buffs, and what a board wins. Plain code, shared with the dealer.
#pragma once

#include "slot/kit/rules/Lines.h"

namespace gh::payout_torrent {

enum PayoutTorrent_slotName {
    Grenade = 1,
    Missile,
    TNT,
    BAR,
    BAR2,
    BAR3,
    R7,
    R777,
    PTA,  // the bomb that bursts
    Wild,
    Scatter,
    Wildx2,  // only a picture: the wild under the x2 buff
};

// From so many bombs on a spin bursts; with more it also earns a respin.
constexpr int kBurstCount = 5;
constexpr int kLargestBurst = 10;
// In the server's list of burst pays, where those of a bought game begin.
constexpr int kBoughtPots = 6;
constexpr int kBuffTypes = 7;
constexpr int kTripled = 3;
// Records list a burst as a line numbered this plus its bombs.
constexpr int kBurstLineBase = 100;

// What the roulette gave a free game.
struct Buffs {
    bool blast = false;  // two cells light up for bombs
    bool x2 = false;     // wilds multiply their line
    bool x3 = false;     // the spin's whole win is tripled

    // None for a type outside 1 to kBuffTypes.
    static Buffs Of(int freeType);
};

extern const Grid kGrid;
extern const LineTable kLines;
extern const PayTable kPays;
extern const Cells kBlastCells;

struct Award {
    // Its `extra` holds the burst and what the x3 buff adds.
    Outcome outcome;
    Cells pos_PTA;
    // Both before the x3 buff.
    double TotalNormalWin = 0;
    double TotalBurstWin = 0;

    int count_PTA() const { return static_cast<int>(pos_PTA.size()); }
    bool Bursts() const { return count_PTA() >= kBurstCount; }
    bool EarnsRespin() const { return count_PTA() > kBurstCount; }
};

// `burstPays` are multiples of the total bet, for five bombs and up.
Award AwardCal(const Board& board, const Stake& stake, Buffs buffs, const std::vector<int>& burstPays);

constexpr int FreeSpinsFor(int scatters) {
    return scatters * 2 + 8;
}

}  // namespace gh::payout_torrent
