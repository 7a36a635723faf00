/*
 * Turns the server's flat mode and level list into mugs and back, and moves one mug on by a round
 * or a beer cup.
 */
#include "games/slots/MaltPavilion/RulesMugs.h"

#include <algorithm>

#include "games/slots/MaltPavilion/Rules.h"

namespace gh::malt_pavilion {

std::vector<Mug> MugsFrom(const std::vector<int>& pairs) {
    std::vector<Mug> mugs;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) mugs.push_back({.mode = pairs[i], .level = pairs[i + 1]});
    return mugs;
}

std::vector<int> PairsOf(const std::vector<Mug>& mugs) {
    std::vector<int> pairs;
    for (const Mug& mug : mugs) {
        pairs.push_back(mug.mode);
        pairs.push_back(mug.level);
    }
    return pairs;
}

Mug NextRound(Mug mug) {
    // A full {0, 3} becomes {1, 3}, then {1, 2}, {1, 1}, {1, 0} and at last {0, 0}.
    if (mug.IsWildProst()) return mug.level > 0 ? Mug{1, mug.level - 1} : Mug{};
    return mug.level >= kFullMug ? Mug{1, kFullMug} : mug;
}

Mug Pour(Mug mug, int beerSymbol) {
    if (mug.IsWildProst() || !IsBeer(beerSymbol)) return mug;
    // Relies on the three cup symbols being consecutive: BeerCup_3 on level 2 makes 5, held to 3.
    mug.level = std::min(kFullMug, mug.level + beerSymbol - BeerCup_1 + 1);
    return mug;
}

}  // namespace gh::malt_pavilion
