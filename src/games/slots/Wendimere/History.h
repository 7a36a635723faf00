// How Wendimere's records read in the history window.
#pragma once

#include "games/history/HistoryRound.h"
#include "lobby/HistoryPage.h"

namespace gh::wendimere {

// "cells;award,...;kind_total_round[;second cells]". An award is a line, "line_0_wilds_odds_win", where the wilds are
// what the line's multiplied wilds add up to (1 without them); the wheel's, "26_least_most_award_odds_win"; or the
// quick prize's, "27_win". A feature round is noted "B-" and its round: the heart and cat rounds that open the menu
// are round 0, and a heart round shows the board its hearts came to beside the spin's. The wheel's and the quick
// prize's rounds show their prize in place of the board.
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::wendimere
