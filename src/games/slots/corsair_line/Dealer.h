// For the dealers of the games that sell an independent game.
#pragma once

#include "server/slots/Spin.h"

namespace gh::server {

inline bool IsBought(const Spin& spin) {
    return spin.bought || spin.freeGame.bought;
}

// Moves a bought game's counts from the broadcast's free-game members to those of the independent game.
inline void SendAsIndependentGame(const Spin& spin, GameInfo& broadcast) {
    if (!spin.freeGame.bought) {
        return;
    }
    broadcast.GameMode = 1;
    broadcast.IndepGameThisRound = spin.freeGame.played;
    broadcast.IndepGameRestRound = spin.freeGame.total - spin.freeGame.played;
    broadcast.FreeGameAction = broadcast.FreeGameRound = broadcast.FreeGameTotalRound = 0;
}

}  // namespace gh::server
