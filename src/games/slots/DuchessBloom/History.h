// How a record of DuchessBloom reads: one page per screen, the first and those of its respins.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::duchess_bloom {

// "screen?screen...;free game", a screen being "cells!multipliers!awards" and the free game "1_total_played" or
// nothing. Awards are "line_key_odds_win", line 26 being the rose award and 27 the gold-rose award. A record that
// does not read so throws, and its row stays blank.
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::duchess_bloom
