// How Sirocco narrows an amount by the length of its text, so that a long one keeps to its place: the free game's
// running win, and the summary's total and its two parts.
#pragma once

#include <cstddef>

#include "base/Math.h"

namespace gh::sirocco {

enum class AmountPlace { RunningWin, SummaryTotal, SummaryPart };

// The scale at which the amount is drawn, against that of a short one.
constexpr Vec2 AmountScale(AmountPlace place, std::size_t length) {
    switch (place) {
        case AmountPlace::RunningWin: return length < 9 ? Vec2(1, 1) : Vec2(0.9f, 1);
        case AmountPlace::SummaryTotal: return length < 11 ? Vec2(1, 1) : Vec2(0.9f, 1);
        case AmountPlace::SummaryPart: {
            // Drawn at 0.8 when short, 0.65 by 0.7 at seven or eight characters, 0.5 by 0.6 beyond.
            constexpr float kShort = 0.8f;
            return length > 8 ? Vec2(0.5f, 0.6f) / kShort : length >= 7 ? Vec2(0.65f, 0.7f) / kShort : Vec2(1, 1);
        }
    }
    return {1, 1};
}

}  // namespace gh::sirocco
