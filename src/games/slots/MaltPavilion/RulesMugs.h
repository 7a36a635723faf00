// The beer mugs, one above each reel. The server keeps each mug as a mode and a level and sends them in pairs with
// every round: in mode 0 the level, 0 to 3, is how full it is; in mode 1 its reel is a Wild Prost reel, and the level
// counts the rounds it has left.
#pragma once

#include <vector>

namespace gh::malt_pavilion {

inline constexpr int kFullMug = 3;

struct Mug {
    int mode = 0;
    int level = 0;

    // What the mug shows: None, First, Second, Third, then WildProst_End, _First, _Second, _Third.
    int Kind() const { return level + mode * 4; }
    bool IsWildProst() const { return mode == 1; }
    // One of the eight kinds, with a level that the mug can show.
    bool IsKnown() const { return (mode == 0 || mode == 1) && level >= 0 && level <= kFullMug; }
    bool operator==(const Mug&) const = default;
};

// Pair i of the list is mug i; an odd last value is ignored.
std::vector<Mug> MugsFrom(const std::vector<int>& pairs);
std::vector<int> PairsOf(const std::vector<Mug>& mugs);

// The mug at the start of the next round: a full mug turns its reel Wild Prost for three rounds, counted down, with
// a last round at 0; then it is empty again.
Mug NextRound(Mug mug);
// What a beer cup of this symbol pours into a mug that isn't Wild Prost; the mug holds at most a full level.
Mug Pour(Mug mug, int beerSymbol);

}  // namespace gh::malt_pavilion
