// The records of slots whose round cascades: "step;step;...;mode_total_played". A step is fields separated by "!",
// which the game reads into its board and its wins; the mode is 0 for a paid round, 1 in a free game and 2 in one
// that was bought.
#pragma once

#include <functional>

#include "games/history/HistoryRound.h"
#include "games/history/RecordText.h"
#include "lobby/HistoryPage.h"

namespace gh {

// The steps after the first are titled "R-1", "R-2"...; a step with wins totals them, against the bet only on the
// first step of a paid round or of a free game's opening. A record without steps is an empty round.
HistoryRound ReadCascadeRecord(const HistoryRow& row,
                               const std::function<HistoryStep(const RecordText& step)>& readStep);

}  // namespace gh
