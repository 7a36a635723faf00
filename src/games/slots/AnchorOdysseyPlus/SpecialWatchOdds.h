// The odds that AnchorOdysseyPlus values its special watches by: the first four for a game that was not bought, the
// last four for a bought one. The manager takes the room's list as it opens, and the room's settings notices replace
// the odds only when they bring all eight.
#pragma once

#include <vector>

#include "base/Shared.h"

namespace gh::anchor_odyssey_plus {

struct SpecialWatchOdds : Shared<SpecialWatchOdds> {
    static constexpr std::size_t kCount = 8;

    std::vector<int> odds;

    // Takes the first eight; a shorter list throws std::invalid_argument and leaves the odds as they were.
    void SetSpecialWatchOdd(const std::vector<int>& list);
};

}  // namespace gh::anchor_odyssey_plus
