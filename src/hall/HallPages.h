// The seam between the hall and the pages of the layers below it: the player-data panel, promotions, ranking,
// deposits and trade records. The hall has the entry buttons and raises these; AddHallPages connects them.
#pragma once

#include <array>

#include "engine/Node.h"

namespace gh {

class QvHall;

struct HallPages {
    Event<int> OpenMyPlayerData;  // 0 check-in, 1 quests, 2 lottery, 3 member info
    // On entering the main plane: whether check-in, quests, lottery and machine info are offered.
    Event<const std::array<int, 4>&> FunctionFlagsArrived;
    Event<> ResetEnergyBar;
    // Answer with QvHall::TakeCheckInRecord.
    Event<> CheckInRecordWanted;

    Event<> OpenPromoData;
    Event<> OpenRankData;
    Event<> OpenStoredValue;
    Ref<Node> TradeRecord;  // the trade records' page, which the tool list opens and closes
    Event<> SignedOut;      // every page closes
};

// Builds those pages on `layer`, which lies over the main plane and under the hall's own dialogs. A page that closes
// calls ChoicePlayerInfo, ChoicePromoInfo or ChoiceRankInfo with -1. The deposit screen goes on `dialogs` instead, in
// front of what they hold so far: the tool list opens it and stays open behind it.
void AddHallPages(Node& layer, Node& dialogs, QvHall& hall);

}  // namespace gh
