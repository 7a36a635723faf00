/*
 * Builds a clip by appending to lists of targets, motions, switches and cues, which a Playback
 * reads. Each call works on the latest target and the current part of the clip, so the order of a
 * chain matters. Motions add to or multiply the fields of a shared Pose instead of setting them,
 * which is how several combine on one node.
 */
#include "engine/motion/Clip.h"

#include "engine/widgets/Image.h"

namespace gh {
namespace {

// 0, up to 1, down to -1 and back to 0, `times` over.
float Swing(float t, int times) {
    // The sine of whole turns isn't quite 0 in floats, so the end is set exactly to leave the node
    // at rest.
    return t >= 1 ? 0 : std::sin(t * times * 2 * kPi);
}

// 0, up to 1 and back to 0, `times` over.
float Swell(float t, int times) {
    return (1 - std::cos(t * times * 2 * kPi)) / 2;
}

}  // namespace

Clip::Clip(std::string name, double seconds)
    : name_(std::move(name)), length_(std::max(static_cast<float>(seconds), 0.001f)), to_(length_) {}

Clip& Clip::Looping(bool loop) {
    loops_ = loop;
    return *this;
}

Clip& Clip::On(std::string path) {
    targets_.push_back({std::move(path)});
    // A new target resets the part to the whole clip, so During has to follow On.
    return During(0, length_);
}

Clip& Clip::On(Node& node) {
    targets_.push_back({node.name, node});
    return During(0, length_);
}

Clip& Clip::During(double from, double to) {
    from_ = static_cast<float>(from);
    // Keeps the part from being empty: During(0.5, 0.5) ends at 0.5001.
    to_ = std::max(static_cast<float>(to), from_ + 1e-4f);
    return *this;
}

template <class F>
Clip& Clip::Add(unsigned channels, F motion) {
    // The clamp is what makes a motion hold its start before its part and its end after it.
    // `channels` tells which fields of the Pose the motion touches.
    const auto apply = [motion = std::move(motion)](Node&, Pose& pose, float t) { motion(pose, Clamp01(t)); };
    motions_.push_back({targets_.size() - 1, from_, to_, channels, apply});
    return *this;
}

Clip& Clip::Pop() {
    return Zoom(0, 1, Ease::OutBack);
}

Clip& Clip::Shrink() {
    return Zoom(1, 0, Ease::InBack);
}

Clip& Clip::Zoom(float from, float to, Ease ease) {
    // Multiplies, so a Zoom to 2 together with a Pulse at its peak of 1.12 gives 2.24.
    return Add(Pose::kScale, [=](Pose& pose, float t) { pose.scale *= Lerp(from, to, Eased(ease, t)); });
}

Clip& Clip::Zoom(Curve factor) {
    return Add(Pose::kScale, [=](Pose& pose, float t) { pose.scale *= factor.Evaluate(t); });
}

Clip& Clip::Pulse(float amount, int times) {
    return Add(Pose::kScale, [=](Pose& pose, float t) { pose.scale *= 1 + amount * Swell(t, times); });
}

Clip& Clip::Breathe(float amount, Ease ease) {
    return Add(Pose::kScale, [=](Pose& pose, float t) {
        // Climbs from 0 to 1 and back: t = 0.25 and t = 0.75 both give 0.5, so the way back
        // mirrors the way out.
        const float leg = t < 0.5f ? 2 * t : 2 - 2 * t;
        pose.scale *= 1 + amount * Eased(ease, Clamp01(leg));
    });
}

Clip& Clip::Squash(float amount, int times) {
    return Add(Pose::kScale, [=](Pose& pose, float t) {
        // With 0.08 and one swing, the scale is (1.08, 0.92) at a quarter and (0.92, 1.08) at
        // three quarters.
        const float squash = amount * Swing(t, times);
        pose.scale = pose.scale * Vec2(1 + squash, 1 - squash);
    });
}

Clip& Clip::Fade(float from, float to, Ease ease) {
    return Add(Pose::kAlpha, [=](Pose& pose, float t) { pose.alpha *= Lerp(from, to, Eased(ease, t)); });
}

Clip& Clip::Fade(Curve alpha) {
    return Add(Pose::kAlpha, [=](Pose& pose, float t) { pose.alpha *= alpha.Evaluate(t); });
}

Clip& Clip::Blink(int times, float least) {
    return Add(Pose::kAlpha, [=](Pose& pose, float t) { pose.alpha *= Lerp(1, least, Swell(t, times)); });
}

Clip& Clip::Show() {
    // Goes round Add, whose clamp would hide whether the progress is outside 0 to 1. Both ends
    // count as inside.
    const auto apply = [](Node&, Pose& pose, float t) { pose.alpha *= t >= 0 && t <= 1; };
    motions_.push_back({targets_.size() - 1, from_, to_, Pose::kAlpha, apply});
    return *this;
}

Clip& Clip::Tint(Color from, Color to) {
    return Add(Pose::kColor, [=](Pose& pose, float t) { pose.tint = pose.tint * Lerp(from, to, t); });
}

Clip& Clip::Slide(Vec2 from, Vec2 to, Ease ease) {
    return Add(Pose::kPosition, [=](Pose& pose, float t) { pose.offset += Lerp(from, to, Eased(ease, t)); });
}

Clip& Clip::Along(const std::vector<Vec3>& offsets, Ease ease) {
    // The route is worked out once, when the clip is declared. It needs at least one offset, as
    // Route throws on an empty list.
    return Add(Pose::kPosition, [route = Route(offsets, Route::Shape::Smooth), ease](Pose& pose, float t) {
        pose.offset += route.At(Eased(ease, t));
    });
}

Clip& Clip::Bob(Vec2 offset, int times) {
    return Add(Pose::kPosition, [=](Pose& pose, float t) { pose.offset += offset * Swing(t, times); });
}

Clip& Clip::Hop(float height, int times) {
    // Half the progress with the sign dropped makes each half wave one hop: `times` = 1 peaks
    // once, at t = 0.5, and 2 peaks at 0.25 and 0.75.
    return Add(Pose::kPosition, [=](Pose& pose, float t) { pose.offset.y += height * std::abs(Swing(t / 2, times)); });
}

Clip& Clip::Shake(float strength, int times) {
    return Add(Pose::kPosition,
               [=](Pose& pose, float t) { pose.offset += Wobble(t * times) * strength * (1 - t * t); });
}

Clip& Clip::Spin(float turns, Ease ease) {
    return Turn(0, 360 * turns, ease);
}

Clip& Clip::Turn(float fromDegrees, float toDegrees, Ease ease) {
    return Add(Pose::kRotation,
               [=](Pose& pose, float t) { pose.turn.z += Lerp(fromDegrees, toDegrees, Eased(ease, t)); });
}

Clip& Clip::Sway(float degrees, int times) {
    return Add(Pose::kRotation, [=](Pose& pose, float t) { pose.turn.z += degrees * Swing(t, times); });
}

Clip& Clip::Flip(float fromDegrees, float toDegrees, Ease ease) {
    return Add(Pose::kRotation,
               [=](Pose& pose, float t) { pose.turn.y += Lerp(fromDegrees, toDegrees, Eased(ease, t)); });
}

Clip& Clip::Frames(std::vector<std::string> sprites) {
    return Do([sprites = std::move(sprites)](Node& node, float t) {
        // Each sprite gets an equal share: with 4 of them, t = 0.6 gives index 2. At t = 1 the
        // product is 4, which the limit brings back to 3. An empty list makes at() throw.
        const auto frame = std::min(static_cast<std::size_t>(t * sprites.size()), sprites.size() - 1);
        node.Get<Image>().SetSprite(sprites.at(frame));
    });
}

Clip& Clip::Do(std::function<void(Node&, float)> effect) {
    const auto apply = [effect = std::move(effect)](Node& node, Pose&, float t) { effect(node, Clamp01(t)); };
    // No channels, since the effect acts on the node itself and not on the Pose.
    motions_.push_back({targets_.size() - 1, from_, to_, 0, apply});
    return *this;
}

Clip& Clip::SetActiveAt(double time, bool active) {
    // A later switch of the same node takes over from this one, so that the two don't fight in every frame.
    const auto at = static_cast<float>(time);
    for (Switch& earlier : switches_) {
        // In a 1 s clip, a switch at 0.2 first lasts until 2, past the end; another at 0.5 cuts it
        // to 0.5. Only switches already declared under the same On are cut, so declare them in
        // order of time.
        if (earlier.target == targets_.size() - 1 && earlier.from < at) earlier.until = std::min(earlier.until, at);
    }
    switches_.push_back({targets_.size() - 1, at, length_ * 2, active});
    return *this;
}

Clip& Clip::Emit(double time, std::string name, int number) {
    return AddCue({static_cast<float>(time), {std::move(name), number}});
}

Clip& Clip::Emit(double time, std::string name, std::string text) {
    return AddCue({static_cast<float>(time), {std::move(name), 0, std::move(text)}});
}

Clip& Clip::Call(double time, std::function<void()> callback) {
    return AddCue({static_cast<float>(time), {}, std::move(callback)});
}

Clip& Clip::AddCue(Cue cue) {
    // The small margin forgives rounding of a time meant to be the very end.
    if (cue.time < 0 || cue.time > length_ + 1e-4f) {
        LogError("the clip \"{}\" of {} s has an event at {} s", name_, length_, cue.time);
    }
    // A cue outside the clip is kept all the same: one at 0.9 s in a 0.8 s clip moves to 0.8.
    cue.time = std::clamp(cue.time, 0.f, length_);
    // Keeps the cues sorted by time; those at the same time stay in the order they were declared.
    cues_.insert(std::ranges::upper_bound(cues_, cue.time, {}, &Cue::time), std::move(cue));
    return *this;
}

}  // namespace gh
