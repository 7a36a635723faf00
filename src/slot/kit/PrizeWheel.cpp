/*
 * Turns a disc under a fixed pointer, clockwise as the disc's z rotation falls. That rotation is
 * the state the movers share: SpinTo tweens it, Turn and EaseTo step it frame by frame, and
 * SegmentAtPointer reads the segment back from it. The labels are the disc's children in segment
 * order, which is how ShowLabel finds them.
 */
#include "slot/kit/PrizeWheel.h"

#include "core/ui/Look.h"
#include "engine/motion/Tween.h"

namespace gh {
namespace {

constexpr float kFullTurn = 360;

}  // namespace

PrizeWheel& PrizeWheel::AddTo(NodeArg parent, std::string_view name, const SpriteArg& sprite, int segments, Vec2 at,
                              float diameter) {
    PrizeWheel& wheel = AddNode(parent, name, at).Add<PrizeWheel>();
    wheel.segments_ = segments;
    wheel.disc_ = AddImage(wheel, "Disc", sprite, {}, {diameter, diameter}).GetNode();
    AddImage(wheel, "Pointer", "Slot_WheelPointer", {0, diameter / 2}, {diameter / 8, 0});
    return wheel;
}

void PrizeWheel::SetLabels(const std::vector<Phrase>& labels) {
    const float diameter = disc_->size.x;
    disc_->DestroyChildren();
    for (int segment = 0; segment < std::ssize(labels); ++segment) {
        const float angle = 90 - segment * kFullTurn / segments_;
        // The text runs outwards along its segment: centred at 0.29 of the diameter and 0.28 long,
        // it spans 0.15 to 0.43, inside the rim at 0.5.
        Text& label = look::AddLabel(disc_, "Prize", labels[segment], Vec2::FromAngle(angle) * diameter * 0.29f,
                                     Vec2(0.28f, 0.09f) * diameter, look::kValue.Sized(diameter / 15));
        label.GetNode().rotation.z = angle;
    }
}

void PrizeWheel::ShowLabel(int segment, bool shown) {
    const std::vector<Node*> labels = disc_->Children();
    if (segment >= 0 && segment < std::ssize(labels)) labels[segment]->SetActive(shown);
}

Routine PrizeWheel::SpinTo(int segment, float seconds, int turns) {
    disc_->rotation.z = std::fmod(disc_->rotation.z, kFullTurn);
    // With 8 segments, segment 2 and 4 turns, the target is 90 - 1800 = -1710. The start lies
    // within a turn of 0 after the fmod, so the way there is roughly, not exactly, `turns` turns.
    const float target = segment * kFullTurn / segments_ - (turns + 1) * kFullTurn;
    Tween spin = Tweens::Rotate(*disc_, target, seconds).SetEase(Ease::OutCubic);
    spin.OnUpdate([this, last = SegmentAtPointer()]() mutable {
        if (std::exchange(last, SegmentAtPointer()) != SegmentAtPointer()) {
            onTick.Raise();
        }
    });
    co_await spin;
}

void PrizeWheel::Turn(float degrees) {
    disc_->rotation.z = std::fmod(disc_->rotation.z - degrees, kFullTurn);
}

bool PrizeWheel::EaseTo(int segment, float share) {
    // The clockwise way left: from 10 degrees to segment 2 of 8 it is (10 - 90 + 720) mod 360 =
    // 280. The two added turns keep it positive for an angle within a turn of 0, as Turn leaves
    // it. From 359 up, the disc is just past the segment and counts as there.
    const float left = std::fmod(disc_->rotation.z - segment * kFullTurn / segments_ + 2 * kFullTurn, kFullTurn);
    if (left <= 1 || left >= kFullTurn - 1) {
        return true;
    }
    Turn(left * std::clamp(share, 0.f, 1.f));
    return false;
}

float PrizeWheel::Angle() const {
    return disc_->rotation.z;
}

void PrizeWheel::SetAngle(float degrees) {
    disc_->rotation.z = degrees;
}

bool PrizeWheel::EaseToAngle(float degrees, float share) {
    const float left = degrees - disc_->rotation.z;
    if (std::abs(left) <= 1) {
        return true;
    }
    disc_->rotation.z += left * std::clamp(share, 0.f, 1.f);
    return std::abs(degrees - disc_->rotation.z) <= 1;
}

int PrizeWheel::SegmentAtPointer() const {
    // Rounds to the nearest segment, so one owns half a segment's angle on both sides of its
    // middle; -1710 degrees of 8 segments gives -38, which wraps to 2.
    return Wrap(static_cast<int>(std::lround(disc_->rotation.z * segments_ / kFullTurn)), segments_);
}

}  // namespace gh
