// What runs past on ProsperOak's reels: a strip chosen at each round's start, from which the pictures are drawn, and
// in a free game the big animal, which passes as its three slices one after another.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "base/Chance.h"
#include "games/slots/ProsperOak/Rules.h"

namespace gh::prosper_oak {

struct BlurPicture {
    int symbol = 0;
    int slice = 0;  // of the big animal, from 1 at the top; 0 for any other symbol
};

class BlurStrip {
public:
    static constexpr int kReels = 5;
    static constexpr int kPictures = 4;           // that take turns to run past on a reel
    static constexpr int kWholeStripPicture = 3;  // the one picture of four that may draw beyond the first eight

    // The free game's strip of its animal and its big form, or outside it the level's; any other level keeps the
    // strip there is.
    void Choose(PO_FreeType freeType, int level);
    // The next picture of reel `reel`, picture `picture` of its four.
    BlurPicture Next(int reel, int picture, Chance& chance);
    const std::vector<int>& Strip() const { return strip_; }

private:
    std::vector<int> strip_ = StripAt(1);
    struct Passing {
        int big = 0;    // the big animal passing on a reel
        int shown = 0;  // of its slices so far; 0 when none is passing
    };
    std::array<Passing, kReels> passing_{};
};

}  // namespace gh::prosper_oak
