// What the client and the dealer both know of GrandGallop besides the pairs of six: the pay table's predictions,
// weather and race script.
#pragma once

#include <vector>

#include "games/arcade/pairs/rules/PairRules.h"

namespace gh::grand_gallop {

// The pairs, their keys and the odds ladder of the races of six.
using namespace pair_race;

inline constexpr int kHorses = pair_race::kRunners;
inline constexpr auto& kPairHorses = pair_race::kPairRunners;

// The pairs in the order of every per-pair list. Pair i is staked under bet key i + 1.
enum GGR_EGameResult {
    GGR_1_6,
    GGR_1_5,
    GGR_1_4,
    GGR_1_3,
    GGR_1_2,
    GGR_2_6,
    GGR_2_5,
    GGR_2_4,
    GGR_2_3,
    GGR_3_6,
    GGR_3_5,
    GGR_3_4,
    GGR_4_6,
    GGR_4_5,
    GGR_5_6,
};

// The pay-table reply: the fifteen odds steps, three predictions, the weather and the race script.
inline constexpr int kPredictionsAt = kPairs;
inline constexpr int kWeatherAt = kPairs + 3;
inline constexpr int kScriptAt = kPairs + 4;
inline constexpr int kScriptLength = 8;  // the running order of the six horse indexes, the player mode, the track mode
inline constexpr int kPayTableLength = kScriptAt + kScriptLength;

// The script is long enough, and its running order is a permutation of the six horse indexes.
bool IsRunningOrder(const std::vector<int>& script);

}  // namespace gh::grand_gallop
