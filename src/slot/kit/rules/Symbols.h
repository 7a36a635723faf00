// The symbols with a role of their own when runs are counted.
#pragma once

#include <algorithm>
#include <vector>

namespace gh {

struct WildSymbol {
    int symbol = 0;
    double multiplier = 1;
};

// How the multipliers of several wilds in one run combine.
enum class WildStacking { Product, Highest, Sum };

struct SymbolRoles {
    std::vector<WildSymbol> wilds = {};
    // Scatters and bonus symbols: no wild stands in for them, and they end a run.
    std::vector<int> scatters = {};
    WildStacking stacking = WildStacking::Product;
    // An empty cell before the run's symbol is fixed is passed over, uncounted; by default it ends the run.
    bool passesOverLeadingEmpty = false;

    const WildSymbol* FindWild(int symbol) const {
        const auto wild = std::ranges::find(wilds, symbol, &WildSymbol::symbol);
        return wild == wilds.end() ? nullptr : &*wild;
    }
    bool IsWild(int symbol) const { return FindWild(symbol) != nullptr; }
    bool IsScatter(int symbol) const { return std::ranges::find(scatters, symbol) != scatters.end(); }
};

}  // namespace gh
