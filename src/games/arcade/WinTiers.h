// The tiers in which a table celebrates a win, by its multiple of the stake.
#pragma once

namespace gh {

// A win of at least 5, 20, 50 and 100 times the stake is celebrated for 5, 8, 10 and 12 seconds, in tiers 0 to 3.
struct WinTier {
    int tier = -1;  // none
    float seconds = 0;
};

// The multiple is taken to two places, halves to even; without a stake there is none.
WinTier TierOf(double win, double totalBet);

}  // namespace gh
