// What the races of six share, on the client and in the dealer: the fifteen pairs that can be staked on, the ladder
// that turns an odds step into a multiplier, and which pairs a finish pays.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gh::pair_race {

inline constexpr int kRunners = 6;
inline constexpr int kPairs = 15;
// In the recent results, a round without a winning pair.
inline constexpr int kNoPair = 15;

// The runners of each pair, in the order of every per-pair list. Pair i is staked under bet key i + 1.
inline constexpr std::array<std::pair<int, int>, kPairs> kPairRunners = {{{1, 6},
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

constexpr int BetKeyOf(int pair) {
    return pair + 1;
}
constexpr int PairOfKey(int key) {
    return key - 1;
}

// The records list the pairs in ascending order, 1-2, 1-3 ... 5-6: the pair of each row.
inline constexpr std::array<int, kPairs> kRecordOrder = {4, 3, 2, 1, 0, 8, 7, 6, 5, 11, 10, 9, 13, 12, 14};

// "1-6"
std::string PairLabel(int pair);
// For two different runner numbers 1 to 6, in either order.
std::optional<int> PairOf(int a, int b);
// A step outside the ladder is returned as it is.
int Multiplier(int step);
// The step whose multiplier this is.
std::optional<int> StepOf(int multiplier);

// A pair wins when both of its runners share first place, or one is first and the other second. In pair order.
std::vector<int> WinningPairs(const std::vector<int>& first, const std::vector<int>& second);

}  // namespace gh::pair_race
