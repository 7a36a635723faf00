/*
 * Checks a script's running order by sorting a copy of it.
 */
#include "games/arcade/GrandGallop/Rules.h"

#include <algorithm>

namespace gh::grand_gallop {

bool IsRunningOrder(const std::vector<int>& script) {
    // Tested first, because the copy below takes kHorses entries without looking at the size.
    if (std::ssize(script) < kScriptLength) return false;
    std::vector<int> order(script.begin(), script.begin() + kHorses);
    std::ranges::sort(order);
    for (int horse = 0; horse < kHorses; ++horse) {
        if (order[horse] != horse) return false;
    }
    return true;
}

}  // namespace gh::grand_gallop
