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

// An amount on the cell of `cells` that holds the fewest amounts so far, the last of them on a tie, below those already
// there: lines that end on one cell each write their own, and a board that wins every line spreads its amounts over
// the reels. `tagged` keeps the cells used, once for each amount on them.
inline Text& ShowScoreOnOwnCell(WinShow& show, Cells& tagged, const Cells& cells, double amount) {
    const auto amountsOn = [&](int cell) { return std::ranges::count(tagged, cell); };
    int cell = cells.back();
    for (auto each = cells.rbegin(); each != cells.rend(); ++each) {
        if (amountsOn(*each) < amountsOn(cell)) cell = *each;
    }
    const auto below = amountsOn(cell);
    Text& tag = show.ShowTag(cell, ScoreText(amount));
    tag.GetNode().position.y -= static_cast<float>(below) * tag.GetNode().size.y;
    tagged.push_back(cell);
    return tag;
}

// All winning lines at once, each with its own amount on a cell of its own (ShowScoreOnOwnCell).
inline void ShowLinesWithOwnScores(WinShow& show, const std::vector<Win>& wins, Cells& tagged) {
    for (const Win& win : wins) {
        show.ShowWin(win);
        ShowScoreOnOwnCell(show, tagged, win.cells, win.amount);
    }
}

// Each line's own amount (ShowScoreOnOwnCell), without its cells lit; a win with no cells writes none.
inline void ShowEachLineScore(WinShow& show, const std::vector<Win>& wins) {
    Cells tagged;
    for (const Win& win : wins) {
        if (!win.cells.empty()) ShowScoreOnOwnCell(show, tagged, win.cells, win.amount);
    }
}

}  // namespace gh
