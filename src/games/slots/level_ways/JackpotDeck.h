// The prizes that a local jackpot's picks can turn up. The server has decided the prize; the deck only makes sure that
// the picks find it, and only it, three times.
#pragma once

#include <vector>

#include "base/Chance.h"

namespace gh {

// The game's four prizes, from the smallest, numbered 0 to 3; the broadcast names them 1 to 4.
inline constexpr int kJackpotPrizes = 4;
// A local jackpot is played only for a tier of 1 to 4.
constexpr bool IsLocalJackpot(int tier) {
    return tier >= 1 && tier <= kJackpotPrizes;
}

// Prize tier - 1 three times and every other prize twice, in the order of the prizes; then less the prizes that the bet
// level has not unlocked, each level from 2 to 4 keeping the prizes below it. Empty for a tier outside 1 to 4.
std::vector<int> JackpotDeck(int tier, int level);

// Takes an entry at random but never the last one, unless it is the only one left: the prize won three times is last
// in the deck when its last copy is the deck's last entry, so that it can only come when nothing else remains.
int DrawPrize(std::vector<int>& deck, Chance& random);

// How many of the picks so far show that prize.
int TimesPicked(const std::vector<int>& picks, int prize);

}  // namespace gh
