// What runs past on TrioSerpents' reels: a symbol, a blank, a symbol, a blank, and a symbol that may be a green or blue
// dragon, whose three slices then run past one after another in place of the blank and the symbol above it.
#pragma once

#include <array>

#include "base/Chance.h"

namespace gh::trio_serpents {

struct Passing {
    int symbol = 0;
    int part = 0;  // of a dragon's stack, from 1 at the top; 0 for a whole picture
};

class RunningStrip {
public:
    // The next picture to come into the reel from above.
    Passing Next(int reel, Chance& chance);

private:
    static constexpr int kPictures = 5;

    struct State {
        int picture = kPictures - 1;  // the strip fills from its bottom picture up
        int randomIndex = 0;          // the symbol last drawn
        int animal = 0;               // slices of a dragon already shown, less one
    };

    std::array<State, 3> reels_{};
};

}  // namespace gh::trio_serpents
