// The server's side of a game of the ring of 24: the odds of each figure by colour, the prize kinds and the result.
#pragma once

#include <array>

#include "games/arcade/lamp24/rules/Round.h"
#include "server/Dealer.h"

namespace gh::server {

struct Lamp24Table {
    GameKind kind;
    lamp24::PrizeKinds kinds;
    // A figure's odds for its three colours; which colour has which changes from round to round.
    std::array<std::array<int, 3>, 4> figureOdds;
    int maxOddsSongs;
    // The record names the main lamp's and the shots' bet fields, 1 to 12, rather than their results.
    bool recordsField = false;
    // All prizes' further results carry the multiplier, which the lamps show, rather than their lamps.
    bool allPrizesOnLamps = false;
};

// Besides the tables' own: "normal", one for each of the game's prizes ("shoot-light", "lightning", "all-prizes",
// "flame-doubled", "super-bonus"), "max-odds" (and "max-odds-1" and on, one for each song) and "two-main-lamps".
DealerDescriptor DescribeLamp24Table(const Lamp24Table& table);

}  // namespace gh::server
