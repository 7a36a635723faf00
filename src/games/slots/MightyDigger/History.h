// How a MightyDigger record reads:
// "cells;line_key_odds_win,...;award_odds_win,...;spins_played;granted_multiplier_left;grand".
#pragma once

#include "games/history/GameHistory.h"

namespace gh::mighty_digger {

HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::mighty_digger
