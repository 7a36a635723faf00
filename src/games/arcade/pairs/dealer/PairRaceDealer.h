// The dealer's side of a race of six: the ladder dealt over the pairs before betting opens, and a finish priced pair
// by pair, the jackpot multiple paid over.
#pragma once

#include <array>
#include <vector>

#include "games/arcade/dealer/TableDealer.h"
#include "games/arcade/pairs/rules/PairRules.h"

namespace gh::server {

struct RacePlacings {
    std::vector<int> first, second, fallen, rest;  // runner numbers 1 to 6
    int jackpot = 0;                               // the multiple, 0 for none
};

class PairRaceDealer : public TableDealer {
public:
    using TableDealer::TableDealer;

protected:
    // Each pair gets a step of the ladder, none twice.
    void DealSteps();
    // The six runners, in a random order.
    std::vector<int> RandomOrder();
    // The broadcast's places (first, second, fallen and the rest in the fight-move and icon lists), the pays, the
    // recent results' entry and the record's Result "first;second;jackpot".
    TableResult Finish(const RacePlacings& placings) const;
    // The odds steps and the stakes in the records' order of pairs, then the jackpot win.
    std::string PlayInfo(const TableResult&, const Stakes& stakes, double jackpotWin) const override;

    std::array<int, pair_race::kPairs> steps_{};
};

}  // namespace gh::server
