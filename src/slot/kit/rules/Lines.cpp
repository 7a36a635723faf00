/*
 * Builds line tables, walks lines over a board and prices the runs. WalkLine is the base of the
 * other walkers: WalkFromFirst puts a check before it, and WalkBestRun runs it twice. LineWins
 * wraps it in a judge for JudgeLines, which numbers the wins. The walkers leave the amount to the
 * judge.
 */
#include "slot/kit/rules/Lines.h"

#include <algorithm>

#include "slot/kit/rules/Stacking.h"

namespace gh {

LineTable LinesFromRows(const Grid& grid, const std::vector<std::vector<int>>& rows) {
    LineTable lines;
    for (const auto& path : rows) {
        PayLine& line = lines.emplace_back();
        for (int reel = 0; reel < std::ssize(path); ++reel) {
            line.push_back(grid.Cell(reel, path[reel]));
        }
    }
    return lines;
}

std::vector<int> RowsOf(const Grid& grid, const PayLine& line) {
    std::vector<int> rows(grid.Reels(), -1);
    for (int cell : line) {
        rows[grid.ReelOf(cell)] = grid.RowOf(cell);
    }
    return rows;
}

LineTable BothWays(const LineTable& lines) {
    LineTable both = lines;
    for (const PayLine& line : lines) {
        both.emplace_back(line.rbegin(), line.rend());
    }
    return both;
}

Win WalkLine(const Board& board, const PayLine& line, const SymbolRoles& roles) {
    Win run;
    for (int cell : line) {
        const int symbol = board.at(cell);
        // Wilds are tested first, so a wild never becomes the run's symbol here and run.symbol
        // stays 0 through leading wilds.
        if (const WildSymbol* wild = roles.FindWild(symbol)) {
            run.multiplier = StackWild(roles.stacking, run.multiplier, wild->multiplier);
            ++run.wilds;
        } else if (symbol == 0 && run.symbol == 0 && roles.passesOverLeadingEmpty) {
            // A cell passed over is not part of the run: empty, empty, A, A, A counts three.
            continue;
        } else if (symbol == 0 || roles.IsScatter(symbol) || (run.symbol != 0 && symbol != run.symbol)) {
            break;
        } else {
            // Wild, A, A, B ends as symbol A with count 3 and one wild.
            run.symbol = symbol;
        }
        run.cells.push_back(cell);
    }
    run.count = static_cast<int>(run.cells.size());
    if (run.symbol == 0 && run.wilds > 0) {
        run.symbol = roles.wilds.front().symbol;
    }
    return run;
}

Win WalkFromFirst(const Board& board, const PayLine& line, const SymbolRoles& roles) {
    const int first = board.at(line.front());
    if (first == 0 || roles.IsWild(first) || roles.IsScatter(first)) {
        return {};
    }
    return WalkLine(board, line, roles);
}

Win WalkBestRun(const Board& board, const PayLine& line, const SymbolRoles& roles, const PayTable& pays) {
    Win mixed = WalkLine(board, line, roles);
    mixed.pay = pays.Pay(mixed.symbol, mixed.count);

    // Cuts the line where its leading wilds end. For wild, wild, A, A, B the mixed run is four of
    // A and the other is two wilds; without a leading wild that second run is empty.
    const auto firstOther = std::ranges::find_if(line, [&](int cell) { return !roles.IsWild(board.at(cell)); });
    Win wilds = WalkLine(board, PayLine(line.begin(), firstOther), roles);
    wilds.pay = pays.Pay(wilds.symbol, wilds.count);
    // Compared with their multipliers: wilds paying 50 beat a mixed 20 x 2 = 40. A tie keeps the
    // mixed run.
    return wilds.pay * wilds.multiplier > mixed.pay * mixed.multiplier ? wilds : mixed;
}

std::vector<Win> JudgeLines(const LineTable& lines, int played, const LineJudge& judge) {
    std::vector<Win> wins;
    // Playing more lines than the table holds judges just those it has.
    for (int line = 1; line <= std::min<int>(played, std::ssize(lines)); ++line) {
        Win win = judge(lines[line - 1]);
        if (win.amount > 0) {
            win.line = line;
            wins.push_back(std::move(win));
        }
    }
    return wins;
}

std::vector<Win> LineWins(const Board& board, const LineTable& lines, const SymbolRoles& roles, const PayTable& pays,
                          const Stake& stake) {
    return JudgeLines(lines, stake.lines, [&](const PayLine& line) {
        Win run = WalkLine(board, line, roles);
        run.pay = pays.Pay(run.symbol, run.count);
        // With wild multiplier 2, line bet 0.1, pay 50 and free-game multiplier 3, the win is 2 x
        // (0.1 x 50) x 3 = 30.
        run.amount = run.multiplier * (stake.LineBet() * run.pay) * stake.multiplier;
        return run;
    });
}

}  // namespace gh
