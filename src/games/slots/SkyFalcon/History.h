// How SkyFalcon's records read in the history window.
#pragma once

#include "games/history/HistoryRound.h"
#include "lobby/HistoryPage.h"

namespace gh::sky_falcon {

// "cells;key_odds_ways_win,...;played_total". The cells are the board that paid; a key is symbol x 10 + reels. A
// spin of a bought series notes its place in it, counts the bomb wilds of each reel over the reel, and its total
// shows the bet, not the price. A bomb wild is drawn as the wild it stands for.
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::sky_falcon
