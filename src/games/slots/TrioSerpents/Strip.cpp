/*
 * Feeds a moving reel one picture at a time, counting down through a repeating cycle, with each
 * reel's place and unfinished dragon kept in its State between calls.
 */
#include "games/slots/TrioSerpents/Strip.h"

#include "games/slots/TrioSerpents/Rules.h"

namespace gh::trio_serpents {

Passing RunningStrip::Next(int reel, Chance& chance) {
    constexpr int kLastPlain = Drum;
    constexpr int kLastOnTop = Dragon_B;
    State& state = reels_.at(reel);
    const int picture = state.picture;
    state.picture = (picture + kPictures - 1) % kPictures;

    state.animal = IsDragon(state.randomIndex) ? state.animal + 1 : 0;
    if (picture == 0) {
        state.randomIndex = chance.Range(Sactter, kLastPlain + 1);
    }
    if (state.animal == 0) {
        const bool spacer = picture == 1 || picture == 3;
        // A dragon can be drawn only at picture kPictures - 1, and Dragon_Y not even there.
        state.randomIndex =
            spacer ? Blank : chance.Range(Sactter, (picture == kPictures - 1 ? kLastOnTop : kLastPlain) + 1);
    }
    if (IsDragon(state.randomIndex) && picture != 0) {
        // The foot passes first: animal at 0, 1 and 2 gives parts 3, 2 and 1, and then the dragon
        // is done.
        const Passing slice{state.randomIndex, kDragonHeight - state.animal};
        if (slice.part == 1) {
            state.randomIndex = Blank;
            state.animal = 0;
        }
        return slice;
    }
    return {state.randomIndex, 0};
}

}  // namespace gh::trio_serpents
