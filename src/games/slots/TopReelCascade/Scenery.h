// What stands around the reels: the two backdrops with the wipe between them, and the mascot.
#pragma once

#include "engine/Build.h"
#include "engine/motion/Animator.h"

namespace gh::top_reel_cascade {

// A picture that covers the screen, or its "_V" twin while the game is upright.
Image& AddTurningBackdrop(Node& parent, const std::string& sprite);

class Scenery : public Component {
public:
    static Scenery& AddTo(Node& scene);

    // The reels' frames change with the backdrop.
    void AddFrame(Image& frame);
    // They are wiped over as the backdrop is; otherwise they fade across.
    bool framesWipe = false;
    // Wipes over to the free game's art or back: sideways, or from the top while upright.
    void Wipe(bool toFreeGame, float seconds);
    // A wipe under way is over at once.
    void EndWipe();

    void OnFrame() override;

private:
    Ref<Image> free_;
    std::vector<Ref<Image>> frames_;
    float shown_ = 0;  // the share of the free game's art
    float rate_ = 0;   // per second
};

// The picture "Mascot", with the clips "Idle", "Hand", "Jump" and "Win"; the last three return to the first.
Animator& AddMascot(Node& parent, Vec2 at = {});

}  // namespace gh::top_reel_cascade
