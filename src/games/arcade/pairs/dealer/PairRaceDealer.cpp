/*
 * Deals the odds steps over the pairs, prices a finish against them and writes the player's
 * record. DealSteps has to run before Finish and PlayInfo, which both read steps_, and steps_ must
 * stay as dealt between those two, or the record would show odds the round was not paid at.
 */
#include "games/arcade/pairs/dealer/PairRaceDealer.h"

#include <algorithm>
#include <numeric>

#include "base/Numbers.h"
#include "base/Strings.h"

namespace gh::server {

using namespace pair_race;

void PairRaceDealer::DealSteps() {
    // Until this has run, steps_ is all zeros and every pair would be priced at 3.
    std::iota(steps_.begin(), steps_.end(), 0);
    chance().Shuffle(steps_);
}

std::vector<int> PairRaceDealer::RandomOrder() {
    std::vector<int> order(kRunners);
    std::iota(order.begin(), order.end(), 1);
    chance().Shuffle(order);
    return order;
}

TableResult PairRaceDealer::Finish(const RacePlacings& placings) const {
    TableResult result;
    GameInfo& info = result.info;
    info.EnemyFightMove = placings.first;
    info.PlayerFightMove = placings.second;
    info.SlotIcon = placings.fallen;
    info.WildMultiplier = placings.rest;
    info.Prize = placings.jackpot;

    const std::vector<int> winners = WinningPairs(placings.first, placings.second);
    std::vector<int> multipliers;
    for (int pair = 0; pair < kPairs; ++pair) result.odds[pair] = Multiplier(steps_[pair]);
    for (const int pair : winners) {
        // With 2 first, 5 second and jackpot 3, pair 6 wins: at step 5 it pays 20 × 3 = 60, while
        // the multipliers list keeps the bare 20.
        result.pays[pair] = result.odds[pair] * std::max(1, placings.jackpot);
        multipliers.push_back(Multiplier(steps_[pair]));
    }
    // Neither list is left empty: without a winning pair they hold kNoPair and a 0, so lamp and
    // multiplier still match by position.
    result.history = {.MainLamp = winners.empty() ? std::vector{kNoPair} : winners,
                      .PrizType = placings.jackpot,
                      .SubLamp = winners.empty() ? std::vector{0} : multipliers};
    result.record = fmt::format("{};{};{}", Join(placings.first, ","), Join(placings.second, ","), placings.jackpot);
    return result;
}

std::string PairRaceDealer::PlayInfo(const TableResult&, const Stakes& stakes, double jackpotWin) const {
    std::vector<std::string> steps, amounts;
    for (const int pair : kRecordOrder) {
        steps.push_back(std::to_string(steps_[pair]));
        amounts.push_back(FormatNumber(stakes[pair]));
    }
    return fmt::format("{};{};{}", Join(steps, ","), Join(amounts, ","), FormatNumber(jackpotWin));
}

}  // namespace gh::server
