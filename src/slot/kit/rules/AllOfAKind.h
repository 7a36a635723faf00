// A board on which every cell shows one symbol or a wild: the full-board or all-of-a-kind award of games that pay it.
#pragma once

#include <optional>

#include "slot/kit/rules/Grid.h"
#include "slot/kit/rules/Symbols.h"

namespace gh {

struct AllOfAKind {
    // The one symbol; on a board of wilds alone, the first wild of the roles.
    int symbol = 0;
    int wilds = 0;          // how many of the cells are wilds
    double multiplier = 1;  // the wilds' multipliers, combined by the roles' stacking
};

// The board is all of one symbol when every cell that is not a wild shows it. An empty cell or a scatter spoils the
// board: a game that pays a board of its scatters leaves them out of the roles it passes.
std::optional<AllOfAKind> FindAllOfAKind(const Board& board, const SymbolRoles& roles);

}  // namespace gh
