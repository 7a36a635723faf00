#include "games/slots/GalleryCaper2/History.h"

#include "games/slots/GalleryCaper2/Rules.h"
#include "games/slots/heist/History.h"

namespace gh::gallery_caper2 {

HistoryRound ReadRecord(const HistoryRow& row) {
    return heist::ReadHeistRecord(row, {.firstFeatureSymbol = BlueHeist});
}

}  // namespace gh::gallery_caper2
