// The lamp sprites that stand over Sirocco's reels. One falls into place where a lamp wild lands, walks one reel to
// the left at the start of every roll, and slides out of the window once it leaves the first reel. Putting the wins out
// sets the sprites standing on the board's lamp reels looping their win, which their next walk ends.
#pragma once

#include "engine/motion/Tween.h"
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

// A light trail between a collected lamp and a cell, over `seconds`: a curve through a point drawn at random about
// their middle, up to 200 either side and 50 up or down, at `scale`.
Tween LightTrail(const Node& from, const Node& to, float seconds, float scale);

// The lamps a free game has collected, in a row over the reels, the latest last. A lamp pops in as it is collected
// and out as it is spent, growing or shrinking 4 units a frame through 24 frames, twice that once hurried; the lamps
// shown flicker through their frames, 8 a second.
class CollectLampPool : public Component {
public:
    static constexpr float kLampSize = 96;

    static CollectLampPool& AddTo(NodeArg parent, Vec2 at, int count, float pitch, float scale);

    // As many as there are left to collect, or to spend.
    void AddToActivePool(int count);
    void RemoveFroActivePool(int count);
    int GetActivePoolCount() const { return shown_; }
    // The pops run at double rate until the next one ends.
    void ActFaster() { frameRate_ = 2; }
    int Count() const { return static_cast<int>(lamps_.size()); }
    Node& Socket(int lamp) const { return GetNode().Child(lamp); }

    void OnFrame() override;

private:
    struct Lamp {
        Ref<Image> image;
        int popping = 0;  // 1 popping in, -1 out
        int frames = 0;
        int started = 0;  // the pops run in the order they began
    };
    std::vector<Lamp> lamps_;
    int shown_ = 0;
    int pops_ = 0;
    int frameRate_ = 1;
    double timer_ = 0;
    int frame_ = 0;
    std::vector<Sprite> frames_;  // of a shown lamp, in turn
};

}  // namespace gh::sirocco
