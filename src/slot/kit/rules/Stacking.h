// How one more wild's multiplier joins those of a run so far, by the game's rule.
#pragma once

#include <algorithm>

#include "slot/kit/rules/Symbols.h"

namespace gh {

// A run starts at 1.
constexpr double StackWild(WildStacking stacking, double soFar, double next) {
    switch (stacking) {
        case WildStacking::Product: return soFar * next;
        case WildStacking::Highest: return std::max(soFar, next);
        case WildStacking::Sum:
            // A plain wild adds nothing to the sum.
            return soFar > 1 && next > 1 ? soFar + next : std::max(soFar, next);
    }
    return soFar;
}

}  // namespace gh
