// The rules of the slots on nine paths read from both ends of five reels of three, the left lines first, then the
// same paths from the right, with chains of scatters from either side.
#pragma once

#include "slot/kit/rules/Chains.h"
#include "slot/kit/rules/LineSets.h"

namespace gh::nine_paths {

constexpr int kPaths = 9;

inline const Grid kGrid(5, 3);
// The paths read from the left (lines 1 to 9), then the same paths from the right (10 to 18).
inline const LineTable& kLines = NinePathsBothWays5x3();

// The path of a line, from 1 to kPaths.
constexpr int PathOf(int line) {
    return (line - 1) % kPaths + 1;
}

// What a board wins.
struct Award {
    Outcome outcome;  // its scatters are both chains together
    // A chain that doesn't pay has no amount.
    Win leftChain;
    Win rightChain;
};

}  // namespace gh::nine_paths
