// What the client and the dealer both know of GrandGallop: six horses, the fifteen pairs that can be staked on, the
// ladder that turns an odds step into a multiplier, and which pairs a finish pays.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gh::grand_gallop {

inline constexpr int kHorses = 6;
inline constexpr int kPairs = 15;
// In the recent results, a round without a winning pair.
inline constexpr int kNoPair = 15;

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

inline constexpr std::array<std::pair<int, int>, kPairs> kPairHorses = {{{1, 6},
                                                                         {1, 5},
                                                                         {1, 4},
                                                                         {1, 3},
                                                                         {1, 2},
                                                                         {2, 6},
                                                                         {2, 5},
                                                                         {2, 4},
                                                                         {2, 3},
                                                                         {3, 6},
                                                                         {3, 5},
                                                                         {3, 4},
                                                                         {4, 6},
                                                                         {4, 5},
                                                                         {5, 6}}};

// Odds step 0 to 14.
inline constexpr std::array<int, kPairs> kOddsLadder = {3, 4, 5, 8, 10, 20, 30, 60, 80, 100, 125, 175, 200, 500, 1000};

// The pay-table reply: the fifteen odds steps, three predictions, the weather and the race script.
inline constexpr int kPredictionsAt = kPairs;
inline constexpr int kWeatherAt = kPairs + 3;
inline constexpr int kScriptAt = kPairs + 4;
inline constexpr int kScriptLength = 8;  // the running order of the six horse indexes, the player mode, the track mode
inline constexpr int kPayTableLength = kScriptAt + kScriptLength;

constexpr int BetKeyOf(int pair) {
    return pair + 1;
}
constexpr int PairOfKey(int key) {
    return key - 1;
}

// The records list the pairs in ascending order, 1-2, 1-3 ... 5-6: the pair of each row.
inline constexpr std::array<int, kPairs> kRecordOrder = {GGR_1_2, GGR_1_3, GGR_1_4, GGR_1_5, GGR_1_6,
                                                         GGR_2_3, GGR_2_4, GGR_2_5, GGR_2_6, GGR_3_4,
                                                         GGR_3_5, GGR_3_6, GGR_4_5, GGR_4_6, GGR_5_6};

// "1-6"
std::string PairLabel(int pair);
// For two different horse numbers 1 to 6, in either order.
std::optional<int> PairOf(int a, int b);
// A step outside the ladder is returned as it is.
int Multiplier(int step);

// A pair wins when both of its horses share first place, or one is first and the other second. In pair order.
std::vector<int> WinningPairs(const std::vector<int>& first, const std::vector<int>& second);

// The running order is a permutation of the six horse indexes, and the modes are known.
bool IsPlayableScript(const std::vector<int>& script);

}  // namespace gh::grand_gallop
