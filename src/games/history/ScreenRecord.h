// The records of slots whose round can hold several screens, the first and those that followed it within the round:
// "screen?screen...;free game". A screen is "cells!multipliers!awards": the cells and a multiplier for each,
// separated by ",", and awards "line_key_odds_win" separated by ",". The free game is "1_total_played", or nothing.
#pragma once

#include "games/history/RecordText.h"

namespace gh {

struct RecordScreen {
    std::vector<int> cells;
    std::vector<int> multipliers;
    std::vector<RecordText> awards;
};

struct ScreenRecord {
    std::vector<RecordScreen> screens;
    std::string note;  // "(total-played)" in a free game
    bool free = false;
};

// Throws when a screen does not have `cells` cells and as many multipliers.
ScreenRecord ReadScreenRecord(std::string_view result, int cells);

}  // namespace gh
