// Reads a past round for the history window.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::luster_tokens {

// The record is "cells;line_key_odds_win,...;total_played;chip total", the last when chips paid. A record that makes
// no sense throws, and its row stays blank.
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::luster_tokens
