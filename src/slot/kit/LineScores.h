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

// Each line has an amount of its own: on the last cell of its run that no other amount stands on, or, where every cell
// of the run has one, stacked over the last.
inline void ShowEachLineScore(WinShow& show, const std::vector<Win>& wins) {
    constexpr float kStackStep = 48;
    std::map<int, int> standing;  // amounts on each cell
    for (const Win& win : wins) {
        if (win.cells.empty()) {
            continue;
        }
        const auto free = std::ranges::find_if(win.cells.rbegin(), win.cells.rend(),
                                               [&](int cell) { return !standing.contains(cell); });
        const int cell = free != win.cells.rend() ? *free : win.cells.back();
        show.ShowTag(cell, ScoreText(win.amount)).GetNode().position.y += kStackStep * standing[cell]++;
    }
}

}  // namespace gh
