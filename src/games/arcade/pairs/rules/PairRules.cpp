/*
 * Looks pairs and odds steps up in the header's tables, in both directions, and works out the
 * pairs a finish pays. An index outside its table gives a blank label or the step itself, and a
 * failed search gives none.
 */
#include "games/arcade/pairs/rules/PairRules.h"

#include <algorithm>

#include <fmt/format.h>

namespace gh::pair_race {
namespace {

bool Holds(const std::vector<int>& runners, int runner) {
    return std::ranges::find(runners, runner) != runners.end();
}

}  // namespace

std::string PairLabel(int pair) {
    if (pair < 0 || pair >= kPairs) return " ";
    const auto [a, b] = kPairRunners[pair];
    return fmt::format("{}-{}", a, b);
}

std::optional<int> PairOf(int a, int b) {
    // The table keeps the smaller runner first, so 5 and 2 are sought as 2-5, which is pair 6.
    // Equal numbers match nothing.
    const auto found = std::ranges::find(kPairRunners, std::pair(std::min(a, b), std::max(a, b)));
    if (found == kPairRunners.end()) return std::nullopt;
    return static_cast<int>(found - kPairRunners.begin());
}

int Multiplier(int step) {
    return step >= 0 && step < kPairs ? kOddsLadder[step] : step;
}

std::optional<int> StepOf(int multiplier) {
    const auto found = std::ranges::find(kOddsLadder, multiplier);
    if (found == kOddsLadder.end()) return std::nullopt;
    return static_cast<int>(found - kOddsLadder.begin());
}

std::vector<int> WinningPairs(const std::vector<int>& first, const std::vector<int>& second) {
    std::vector<int> pairs;
    for (int pair = 0; pair < kPairs; ++pair) {
        const auto [a, b] = kPairRunners[pair];
        // First {1, 2} and second {3} give pairs 3, 4 and 8: 1-3 and 2-3 as first and second, 1-2
        // by sharing first.
        const bool shareFirst = Holds(first, a) && Holds(first, b);
        const bool firstAndSecond = (Holds(first, a) && Holds(second, b)) || (Holds(first, b) && Holds(second, a));
        if (shareFirst || firstAndSecond) pairs.push_back(pair);
    }
    return pairs;
}

}  // namespace gh::pair_race
