// What a round broadcast of RichesSage2 and RichesSage5 carries besides the stock fields: the purple Fa that split,
// the reels that bats change in a free game, and RichesSage5's lucky bags. The decoder replaces all three with every
// broadcast, so nothing of an earlier round is shown again.
#pragma once

#include "games/slots/riches_sage/Rules.h"
#include "net/protocol/GameData.h"

namespace gh::riches_sage {

struct SageRound {
    std::vector<PurpleSplit> purpleFaChangeInformation;
    std::vector<int> BatChangePosition;  // one entry per reel in a free spin, 1 for a bat; empty otherwise
    Bags luckyBags;
};

SageRound& Broadcast();

// Four values per purple Fa: shape, first half, second half, cell. A trailing group that is short is dropped.
std::vector<PurpleSplit> SplitsOf(const std::vector<int>& values);
// Three per bag: item, value, cell. An item of 0 or less is no bag.
Bags LuckyBagsOf(const std::vector<int>& values);

void DecodeRound(const GameData& round, bool luckyBags);

}  // namespace gh::riches_sage
