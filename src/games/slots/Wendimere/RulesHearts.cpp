/*
 * Splits the new hearts of a final board over three respins by drawing from one shrinking pool of
 * cells. Each stage moves its chosen cells out of the pool, and the last takes whatever is left,
 * so no new heart is lost or shown twice.
 */
#include "games/slots/Wendimere/RulesHearts.h"

namespace gh::wendimere {

int TotalCountRange(int pool, Chance& chance) {
    // The upper bound is left out, so a pool of 4 draws 0 to 300, and only 300 itself leads to a
    // count of 3 or 4.
    const int range = pool < 4 ? 151 : pool < 6 ? 301 : pool <= 7 ? 601 : 1201;
    const int a = chance.Range(0, range);
    if (a <= 149) {
        return chance.Range(0, 2);
    }
    if (a <= 299) {
        return chance.Range(1, 3);
    }
    if (a <= 599) {
        return chance.Range(3, 5);
    }
    if (a <= 1199) {
        return chance.Range(5, 8);
    }
    return 0;
}

HeartRespins SetHeartResults(const Board& spin, const Board& final, Chance& chance) {
    Cells pool;
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        if (final.at(cell) != spin.at(cell) && IsHeart(final.at(cell))) {
            pool.push_back(cell);
        }
    }
    HeartRespins respins;
    const auto take = [&](int stage, auto chosen) {
        Cells rest;
        for (int i = 0; i < std::ssize(pool); ++i) {
            (chosen(i) ? respins.revealed[stage] : rest).push_back(pool[i]);
        }
        pool = std::move(rest);
    };
    take(0, [&](int) { return chance.OneIn(3); });
    const int n = std::ssize(pool);
    const int k = TotalCountRange(n, chance);
    int taken = 0;
    take(1, [&](int i) {
        const int r = chance.Range(0, 500);
        // k can exceed the pool, so it serves as a cap; cells passed over here fall to the third
        // respin.
        const bool chosen = taken < k && (r > 250 || k <= n - 1 - i);
        taken += chosen;
        return chosen;
    });
    take(2, [](int) { return true; });
    for (int stage = 0; stage < 3; ++stage) {
        Board& board = respins.boards[stage];
        board.resize(kGrid.CellCount());
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            // Filler stops at J, so no cat, wild or unrevealed heart shows up.
            board[cell] = chance.Range(Logo, J + 1);
        }
        for (const int cell : respins.revealed[stage]) {
            board[cell] = final.at(cell);
        }
    }
    return respins;
}

Cells HeartCells(const Board& board, int kind) {
    return CellsWith(board, kind);
}

Cells HeartCells(const Board& board) {
    Cells cells;
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        if (IsHeart(board[cell])) {
            cells.push_back(cell);
        }
    }
    return cells;
}

}  // namespace gh::wendimere
