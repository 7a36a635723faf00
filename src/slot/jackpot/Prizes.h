// The twelve prizes of the jackpot pick, and which of them the server has awarded.
#pragma once

#include <array>

#include "base/Chance.h"
#include "base/Enum.h"

namespace gh {

// The money prizes are those of a BONUS jackpot: Money01 is the last of SpRank().JpMoneyList, Money04 the first.
GH_ENUM(JP, None, Minor, Major, Mega, Super, Money01, Money02, Money03, Money04);

inline constexpr int kPrizeCount = 12;
using PrizeDeal = std::array<JP, kPrizeCount>;

constexpr bool IsNamedJackpot(JP prize) {
    return prize >= JP::Minor && prize <= JP::Super;
}

// What a money prize pays the player: half, unless the whole jackpot was won.
double MoneyOf(JP prize);
// The player's jackpot. None for a BONUS whose amount is no money prize.
JP WonPrize();
// `won` at the picked place, and the rest of the pool at random. A `won` of None (a BONUS that is no money prize)
// leaves the picked place a prize of the pool, drawn apart from the others.
PrizeDeal DealPrizes(JP won, int picked, Chance& chance);

}  // namespace gh
