#include "games/arcade/GrandGallop/Rules.h"

#include <algorithm>

#include <fmt/format.h>

namespace gh::grand_gallop {
namespace {

constexpr int kPlayerModes = 2;
constexpr int kTrackModes = 3;

bool Holds(const std::vector<int>& horses, int horse) {
    return std::ranges::find(horses, horse) != horses.end();
}

}  // namespace

std::string PairLabel(int pair) {
    if (pair < 0 || pair >= kPairs) return " ";
    const auto [a, b] = kPairHorses[pair];
    return fmt::format("{}-{}", a, b);
}

std::optional<int> PairOf(int a, int b) {
    const auto found = std::ranges::find(kPairHorses, std::pair(std::min(a, b), std::max(a, b)));
    if (found == kPairHorses.end()) return std::nullopt;
    return static_cast<int>(found - kPairHorses.begin());
}

int Multiplier(int step) {
    return step >= 0 && step < kPairs ? kOddsLadder[step] : step;
}

std::vector<int> WinningPairs(const std::vector<int>& first, const std::vector<int>& second) {
    std::vector<int> pairs;
    for (int pair = 0; pair < kPairs; ++pair) {
        const auto [a, b] = kPairHorses[pair];
        const bool shareFirst = Holds(first, a) && Holds(first, b);
        const bool firstAndSecond = (Holds(first, a) && Holds(second, b)) || (Holds(first, b) && Holds(second, a));
        if (shareFirst || firstAndSecond) pairs.push_back(pair);
    }
    return pairs;
}

bool IsPlayableScript(const std::vector<int>& script) {
    if (std::ssize(script) < kScriptLength) return false;
    std::vector<int> order(script.begin(), script.begin() + kHorses);
    std::ranges::sort(order);
    for (int horse = 0; horse < kHorses; ++horse) {
        if (order[horse] != horse) return false;
    }
    return script[kHorses] >= 0 && script[kHorses] < kPlayerModes && script[kHorses + 1] >= 0 &&
           script[kHorses + 1] < kTrackModes;
}

}  // namespace gh::grand_gallop
