// GhostRover's symbols and pays, and what a board wins. Plain code, shared with the dealer.
#pragma once

#include "slot/kit/rules/Ways.h"

namespace gh::ghost_rover {

enum GhostRover_slotName {
    J = 1,
    Q,
    K,
    A,
    Collar,
    Gloves,
    Motorcycle,
    Girl,
    EvilSpirit,
    Wild_Blue,
    WIld_Orange,
    Tire,
    TireWild_Blue,
    TireWild_Orange,
    Spin,  // one more free spin
};

// The server numbers these from 2.
enum class FreeGameType { None, Sticky, Bonus, BonusSticky };

// The server's pay table is in tenths of the total bet.
constexpr double kServerPayScale = 10;
constexpr int kTiresForRespins = 6;

extern const Grid kGrid;
// Times the total bet and the number of ways.
extern const PayTable kPays;

bool IsWild(int symbol);
bool IsTire(int symbol);
Cells TiresOn(const Board& board);

FreeGameType FreeGameTypeOf(int serverKind);
// The wild that stays on its cell in a free game of this type, or 0.
int StickySymbol(FreeGameType type);

// The server's pays once its table is complete, else the game's own.
PayTable PaysInForce(const ServerPays& server);
// The ways wins. The tires are given as its scatters, which win when they start the hold-and-spin game.
Outcome AwardCal(const Board& board, const PayTable& pays, double totalBet);

}  // namespace gh::ghost_rover
