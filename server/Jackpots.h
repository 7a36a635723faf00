// The four jackpots that all games share. Each is worth its base plus what bets have fed it since it was last won.
#pragma once

#include "net/protocol/PlayerRecords.h"

namespace gh::server {

class Jackpots {
public:
    Jackpots();

    // The current values and the settings, as replies and broadcasts carry them.
    JPInfo info;
    // The amounts that a BONUS jackpot can pay.
    std::vector<double> smallPrizes;
    // Newest first.
    std::vector<JPAccountData> winners;

    void Feed(double bet);
    // Takes all of a level from MINOR to SUPER, or half of it.
    double Take(JpAward level, bool whole);
};

}  // namespace gh::server
