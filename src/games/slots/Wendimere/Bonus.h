// Wendimere's features as the round store holds them. The room's decoder writes only the round store, on the network
// thread; the game reads these records from it on its own thread once the round's cells have arrived.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "games/slots/Wendimere/Rules.h"
#include "games/slots/Wendimere/RulesOffer.h"
#include "net/protocol/GameData.h"

namespace gh::wendimere {

// The wheel game as its rounds give it: the award of the last spin, its counters and wins, and the prizes that the
// menu offered, in total bets.
struct Wendimere_WheelGameInfo {
    double Max = 0;
    double Min = 0;
    int AwardKind = 0;
    int TotalRound = 0;
    int Round = 0;
    double TotalWin = 0;
    double FeatureWin = 0;  // of the round that opened the menu
};

// The quick prize: its payout, the win carried into it, and the bounds that the menu showed.
struct Wendimere_QuickGameInfo {
    double TotalWin = 0;
    double FeatureWin = 0;
    int Max = 0;
    int Min = 0;
};

// Free spins under way: played of total, and the wins so far.
struct Wendimere_FreeGameInfo {
    bool isFreeGame = false;
    int TotalRound = 0;
    int Round = 0;
    double TotalWin = 0;
    double FeatureWin = 0;
};

// How many values a round of this kind must carry; a shorter list publishes no cells.
std::size_t ValuesNeeded(int freeGameMode);

// The round decoder: credit, jackpot, red envelope, the mode's fields, and the cells last.
void DecodeRound(const GameData& round);

}  // namespace gh::wendimere
