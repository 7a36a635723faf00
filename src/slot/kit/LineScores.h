// All winning lines at once, each with its amount.
#pragma once

#include "slot/kit/WinShow.h"

namespace gh {

// An amount stands on the last cell of its run; runs that end on one cell share it.
inline void ShowLinesWithScores(WinShow& show, const std::vector<Win>& wins) {
    std::map<int, double> scores;
    for (const Win& win : wins) {
        show.ShowWin(win);
        scores[win.cells.back()] += win.amount;
    }
    for (const auto& [cell, amount] : scores) {
        show.ShowTag(cell, ScoreText(amount));
    }
}

}  // namespace gh
