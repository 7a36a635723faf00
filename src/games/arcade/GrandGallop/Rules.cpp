#include "games/arcade/GrandGallop/Rules.h"

#include <algorithm>

namespace gh::grand_gallop {
namespace {

constexpr int kPlayerModes = 2;
constexpr int kTrackModes = 3;

}  // namespace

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
