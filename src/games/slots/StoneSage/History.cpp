#include "games/slots/StoneSage/History.h"

#include "games/slots/StoneSage/Rules.h"
#include "games/slots/heist/History.h"

namespace gh::stone_sage {

HistoryRound ReadRecord(const HistoryRow& row) {
    return heist::ReadHeistRecord(row, {.firstFeatureSymbol = Peach,
                                        .thiefPictureAfter = 1,
                                        .awardsOnEveryBoard = true,
                                        .freeRespinMarked = false,
                                        .narrowsLongWins = true,
                                        .blanksIncompleteAwards = true});
}

}  // namespace gh::stone_sage
