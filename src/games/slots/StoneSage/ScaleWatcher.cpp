#include "games/slots/StoneSage/ScaleWatcher.h"

#include <cmath>

#include <fmt/format.h>

#include "core/SysManager.h"
#include "core/TestLog.h"
#include "engine/Scenes.h"
#include "engine/draw/Screen.h"

namespace gh::stone_sage {
namespace {

// Shared by every watcher of the run; -1 before the first has started. Once published it is at most 1.
float lastScale = -1;

// The reference that the screen's own layout gives every canvas for the orientation.
float ScreenReferenceWidth(Orientation orientation) {
    return orientation == Orientation::Horizontal ? StoneSage_CanvasScaleWatcher::kLyingWidth
                                                  : StoneSage_CanvasScaleWatcher::kUprightWidth;
}

// As the game sets the canvas' reference once the screen has turned: by the orientation, and upright by the screen's
// shape; another upright screen keeps the reference that the screen's layout has just given it.
float ReferenceWidth(Orientation orientation) {
    if (orientation == Orientation::Horizontal) return StoneSage_CanvasScaleWatcher::kLyingWidth;
    const Vec2 window = Screen::WindowSize();
    const float aspect = window.y > 0 ? window.x / window.y : 0;
    if (aspect >= 0.73f && aspect < 0.77f) return StoneSage_CanvasScaleWatcher::kUpright3By4Width;
    if (aspect >= 0.62f && aspect < 0.63f) return StoneSage_CanvasScaleWatcher::kUpright10By16Width;
    return ScreenReferenceWidth(orientation);
}

}  // namespace

float StoneSage_CanvasScaleWatcher::CalculateScaleFactor(float screenWidth, float referenceWidth) {
    const float factor = referenceWidth > 0 ? screenWidth / referenceWidth : 1;
    return factor <= kShrinksFrom ? kSmallScale : factor;
}

// The scene lays its canvas out lying down as it opens, whichever way the screen stands.
void StoneSage_CanvasScaleWatcher::OnStart() {
    lastScale = CalculateScaleFactor(Screen::WindowSize().x, referenceWidth_);
    Sys().OnAspectRatioChange.Subscribe(*this, &StoneSage_CanvasScaleWatcher::ApplyScaleFromCurrent);
}

void StoneSage_CanvasScaleWatcher::ApplyScaleFromCurrent(Orientation orientation) {
    referenceWidth_ = ReferenceWidth(orientation);
    AspectAdapt(orientation);
}

// Once as the game has laid the turned screen out, and once more after the cameras and canvases are laid out again by
// the screen's own layout, which gives the canvas its reference for the orientation back. The uncapped factor is held
// against the capped one published last, so a factor above 1 is published as 1 each time.
void StoneSage_CanvasScaleWatcher::AspectAdapt(Orientation orientation) {
    Publish(CalculateScaleFactor(Screen::WindowSize().x, referenceWidth_));
    referenceWidth_ = ScreenReferenceWidth(orientation);
    Publish(CalculateScaleFactor(Screen::WindowSize().x, referenceWidth_));
}

void StoneSage_CanvasScaleWatcher::Publish(float factor) {
    if (std::abs(factor - lastScale) <= kEps) return;
    lastScale = std::min(factor, 1.f);
    TestLog::ShowText(fmt::format("縮小至: {}", lastScale));
    OnCanvasScaleChanged.Raise(lastScale);
}

void StoneSage_MaterialMgr::OnCreate() {
    ScanScene();
    StoneSage_CanvasScaleWatcher::OnCanvasScaleChanged.Subscribe(*this, &StoneSage_MaterialMgr::OnScaleChanged);
}

void StoneSage_MaterialMgr::ScanScene() {
    particleSystems_.clear();
    const Node& scene = Scenes::Current();
    for (Particles* effect : scene.FindAllInChildren<Particles>(true)) particleSystems_.emplace_back(*effect);
}

// The scene builds some of its effects as they are first needed, the opening's say: they are looked for again.
void StoneSage_MaterialMgr::OnScaleChanged(float newScale) {
    ScanScene();
    newSize_ = newScale;
    for (const Ref<Particles>& effect : particleSystems_) {
        if (effect) effect->GetNode().SetScale(kBaseScale * newSize_);
    }
}

}  // namespace gh::stone_sage
