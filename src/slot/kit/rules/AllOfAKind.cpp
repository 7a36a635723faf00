/*
 * Goes over the board once and gives up at the first cell that spoils it; until another symbol
 * turns up, found.symbol stays 0.
 */
#include "slot/kit/rules/AllOfAKind.h"

#include "slot/kit/rules/Stacking.h"

namespace gh {

std::optional<AllOfAKind> FindAllOfAKind(const Board& board, const SymbolRoles& roles) {
    if (board.empty()) {
        return std::nullopt;
    }
    AllOfAKind found;
    for (int symbol : board) {
        if (const WildSymbol* wild = roles.FindWild(symbol)) {
            found.multiplier = StackWild(roles.stacking, found.multiplier, wild->multiplier);
            ++found.wilds;
        } else if (symbol == 0 || roles.IsScatter(symbol) || (found.symbol != 0 && symbol != found.symbol)) {
            return std::nullopt;
        } else {
            found.symbol = symbol;
        }
    }
    // Only wilds were met, at least one since the board isn't empty, so the roles have a first
    // wild to name.
    if (found.symbol == 0) {
        found.symbol = roles.wilds.front().symbol;
    }
    return found;
}

}  // namespace gh
