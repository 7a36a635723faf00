// Follows the scale of the game's main canvas as the device turns, and publishes each new one, to the testers' log too.
#pragma once

#include <vector>

#include "base/Event.h"
#include "core/screen/ScreenLayout.h"
#include "engine/Component.h"
#include "engine/motion/Particles.h"

namespace gh::stone_sage {

class StoneSage_CanvasScaleWatcher : public Component {
public:
    // The canvas' reference width as the game lays it out: lying down; upright, a 3:4 screen's and a 10:16 screen's.
    // Another upright screen keeps the width that the screen's own layout gave it.
    static constexpr float kLyingWidth = 1366;
    static constexpr float kUpright3By4Width = 1820;
    static constexpr float kUpright10By16Width = 1520;
    // The reference width that the screen's own layout gives every canvas upright; lying down it is kLyingWidth.
    static constexpr float kUprightWidth = 768;
    // A screen this much narrower than the reference, or more, takes the small scale.
    static constexpr float kShrinksFrom = 0.9f;
    static constexpr float kSmallScale = 0.56222f;
    static constexpr float kEps = 0.0001f;

    // Each newly published scale of the canvas, at most 1, to whatever follows it: the particle effects, say.
    static inline Event<float> OnCanvasScaleChanged;

    // The factor of the screen's width against the reference width, uncapped.
    static float CalculateScaleFactor(float screenWidth, float referenceWidth);

    void OnStart() override;

private:
    void ApplyScaleFromCurrent(Orientation orientation);
    void AspectAdapt(Orientation orientation);
    void Publish(float factor);

    float referenceWidth_ = kLyingWidth;
};

// Sizes the scene's particle effects to the canvas: each new scale that the watcher publishes becomes the scale of
// every effect that the scene held when it was built, hidden ones too.
class StoneSage_MaterialMgr : public Component {
public:
    static constexpr float kBaseScale = 1;

    void OnCreate() override;

private:
    void ScanScene();
    void OnScaleChanged(float newScale);

    std::vector<Ref<Particles>> particleSystems_;
    float newSize_ = 1;
};

}  // namespace gh::stone_sage
