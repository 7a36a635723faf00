// Boards for the heist games' hand-worked rules tests.
#pragma once

#include <array>
#include <initializer_list>
#include <utility>

#include "games/slots/heist/Rules.h"

namespace gh::heist {

// Each reel holds one symbol of its own, `filler` from the left, so that no line pays unless a test puts symbols in
// its way: `cells`, each a cell and its symbol.
inline Board FilledBoard(const std::array<int, 5>& filler, std::initializer_list<std::pair<int, int>> cells) {
    Board board(kCells);
    for (int cell = 0; cell < kCells; ++cell) {
        board[cell] = filler[cell / 5];
    }
    for (const auto& [cell, symbol] : cells) {
        board[cell] = symbol;
    }
    return board;
}

}  // namespace gh::heist
