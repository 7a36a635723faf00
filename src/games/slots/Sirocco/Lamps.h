// The lamp sprites that stand over Sirocco's reels. One falls into place where a lamp wild lands, walks one reel to
// the left at the start of every roll, and slides out of the window once it leaves the first reel. Putting the wins out
// sets the sprites standing on the board's lamp reels looping their win, which their next walk ends.
#pragma once

#include "slot/kit/ReelSet.h"

namespace gh::sirocco {

class LampSprite;

class LampSpritePool : public Component {
public:
    // Over the reels, with as many sprites as there are reels.
    static LampSpritePool& AddTo(ReelSet& reels);

    // Every standing sprite starts walking one reel left.
    void ReelRoll();
    // A sprite falls in on the reel from the row where the lamp wild landed. Nothing when none is left.
    void ActiveLampSprite(int reel, int row);
    // One that was standing when the game was left, at its place at once.
    void DisconnectionActiveLampSprite(int reel);
    // The sprites on that reel loop their win, until their next walk.
    void PlayScoreAnimation(int reel);
    // Falls and walks end sooner.
    void SetFaster();
    // A sprite is falling or walking.
    bool CheckAnyCoroutine() const;
    bool StandsOn(int reel) const;
    int ActiveCount() const { return static_cast<int>(active_.size()); }

private:
    friend class LampSprite;
    void SetToInactivePool(LampSprite& sprite);

    Ref<ReelSet> reels_;
    std::vector<Ref<LampSprite>> inactive_;
    std::vector<Ref<LampSprite>> active_;
};

}  // namespace gh::sirocco
