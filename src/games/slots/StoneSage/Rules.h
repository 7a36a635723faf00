// StoneSage's symbols and pays, and what a board wins: fifty lines paying multiples of the total bet, peaches with
// values, monkeys that take them, and a red monkey that collects them in a respin. Plain code, shared with the dealer.
#pragma once

#include "games/slots/heist/RulesAward.h"
#include "slot/kit/rules/PayTable.h"

namespace gh::stone_sage {

using heist::HeistAward;
using heist::RespinPlace;

enum StoneSage_slotName {
    None = 0,
    J,
    Q,
    K,
    Gourd,
    Drum,
    Token,
    Weapon,
    Spear,
    Soldier,
    GoldenCudgel,
    Scatter,
    Wild,
    Peach,         // carries a value
    StoneSage,     // the blue monkey
    RedStoneSage,  // the red monkey
};

inline constexpr heist::Cast kCast{
    .wild = Wild, .scatter = Scatter, .strongroom = Peach, .blue = StoneSage, .red = RedStoneSage};
inline constexpr int kScatterKeys = 110;  // a scatter's key is this plus the count

// Multiples of the total bet. Wilds and scatters pay nothing here.
extern const PayTable kPays;

class StoneSage_WinCalculate {
public:
    explicit StoneSage_WinCalculate(const ServerPays& server = {});

    // `stake.multiplier` is the free game's multiplier as the server sent it, 0 outside a free game.
    HeistAward AwardCal(const Board& board, const std::vector<double>& values, const Stake& stake, RespinPlace respin,
                        bool inFreeGame) const;

    PayTable Pays() const { return kPays; }

private:
    ServerPays server_;
};

}  // namespace gh::stone_sage
