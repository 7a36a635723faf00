/*
 * Slides a strip of foes through a square window and brings it to rest on a chosen one. A single
 * offset, counted in foes, drives it: the roll routine raises it frame by frame, and both the
 * foes' places and the foe reported as shown are worked out from it. A new roll first stops the
 * one still running, so that two routines don't move the same strip.
 */
#include "games/arcade/lampring/duel/RollObject.h"

#include "engine/Time.h"
#include "engine/motion/Animator.h"

namespace gh {

RollObject& RollObject::AddTo(NodeArg parent, std::string_view name, Vec2 at, int foes) {
    auto& roll = AddMask(parent, name, at, {kPitch, kPitch}, 14).Add<RollObject>();
    for (int foe = 0; foe < foes; ++foe) {
        const std::string sprite = fmt::format("Foe{}", foe);
        roll.foes_.emplace_back(AddImage(roll, sprite, sprite, {}, Vec2(kPitch, kPitch) * 0.9f).GetNode());
    }
    roll.Show(0);
    return roll;
}

void RollObject::StartSet(EFighterlType foe, int cycles) {
    const int count = static_cast<int>(foes_.size());
    if (ToInt(foe) >= 0 && ToInt(foe) < count) stopped_ = ToInt(foe);
    rolling_.Stop();
    rolling_ = StartRoutine(RollRun(Random::Range(0, count), stopped_, cycles));
}

Routine RollObject::RollRun(int from, int foe, int cycles) {
    for (int leg = 0; leg <= cycles; ++leg) {
        const int count = static_cast<int>(foes_.size());
        // Full legs end where they began; the last covers only the way left to the foe, also in a
        // second. Of 4 foes, from 3 to 1 is Wrap(-2, 4) = 2, so the offset runs from 3 to 5, which
        // shows foe 1.
        const int way = leg < cycles ? count : Wrap(foe - from, count);
        for (float time = 0; time <= 1; time += Time::Delta()) {
            Show(from + way * time);
            co_await NextFrame();
        }
    }
    // The last frame of a leg can fall short of time 1, so the exact place is set here.
    Show(static_cast<float>(foe));
}

void RollObject::Show(float offset) {
    offset_ = offset;
    const int count = static_cast<int>(foes_.size());
    for (int foe = 0; foe < count; ++foe) {
        // The remainder stays within half a strip of the middle, so a foe leaving at one end comes
        // back at the other. Of 4 at offset 3.5, foe 0 stands at 60 and foe 3 at -60.
        foes_[foe]->position.y = std::remainder(foe - offset, static_cast<float>(count)) * kPitch;
    }
}

EFighterlType RollObject::Shown() const {
    return static_cast<EFighterlType>(Wrap(static_cast<int>(std::lround(offset_)), static_cast<int>(foes_.size())));
}

RollWindows AddRollWindows(NodeArg roll, int foes) {
    constexpr float kWindowX = 300;
    constexpr float kWindowScale = 1.5f;
    RollWindows windows{.lights = AddNode(roll, "FightLights")};
    for (const float side : {-1.f, 1.f}) {
        const Vec2 at{side * kWindowX, 0};
        AddImage(windows.lights, "Rays", "Rays", at, {380, 380}).additive = true;
        AddImage(roll, "Window", "RollWindow", at, {204, 204});
        RollObject& strip = RollObject::AddTo(roll, side < 0 ? "LeftRoll" : "RightRoll", at, foes);
        strip.GetNode().SetScale(kWindowScale);
        (side < 0 ? windows.left : windows.right) = strip;
    }
    windows.lights->Add<Animator>(Clip("FightLight_Dis", 1).Fade(0, 0))
        .Add(Clip("FightLight_AwardBingo", 0.4).Looping().Blink(1, 0.2f));
    return windows;
}

}  // namespace gh
