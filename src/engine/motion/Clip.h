// A clip is a named length of time with motions and events, declared in a line or two:
//
//     Clip("Open", 0.8).During(0, 0.3).Pop().FadeIn().On("Glow").Spin(1).Call(0.8, [this] { Opened(); })
//
// Motions are relative to where a node rests, they combine, and the node is put back when the clip is left. An
// Animator or a Skeleton plays clips.
#pragma once

#include <optional>

#include "engine/Node.h"
#include "engine/motion/Ease.h"

namespace gh {

struct ClipEvent {
    std::string name;
    int number = 0;
    std::string text;
};

// What the motions of one moment do to one node.
struct Pose {
    enum Channel : unsigned { kPosition = 1, kRotation = 2, kScale = 4, kAlpha = 8, kColor = 16 };

    Vec3 offset;
    Vec3 turn;
    Vec2 scale{1, 1};
    float alpha = 1;
    Color tint;
};

class Clip {
public:
    Clip(std::string name, double seconds);

    Clip& Looping(bool loop = true);
    // The motions that follow move this node, over the whole clip. A path starts at the player's node, which is also
    // what they move before any On.
    Clip& On(std::string path);
    Clip& On(Node& node);
    // The motions that follow take this part of the clip, in seconds. Before it they hold their start, and after it
    // their end.
    Clip& During(double from, double to);

    // Grows from nothing, overshooting a little; and shrinks to nothing.
    Clip& Pop();
    Clip& Shrink();
    Clip& Zoom(float from, float to, Ease ease = Ease::OutQuad);
    Clip& Zoom(Curve factor);
    // Swells by `amount` and back.
    Clip& Pulse(float amount = 0.12f, int times = 1);
    // Grows by `amount` over the first half and back over the second, each half eased.
    Clip& Breathe(float amount, Ease ease);
    // Wider and lower, then narrower and taller: breathing, swimming, landing.
    Clip& Squash(float amount = 0.08f, int times = 1);
    Clip& Fade(float from, float to, Ease ease = Ease::Linear);
    Clip& Fade(Curve alpha);
    Clip& FadeIn() { return Fade(0, 1); }
    Clip& FadeOut() { return Fade(1, 0); }
    // Dims to `least` and back.
    Clip& Blink(int times = 1, float least = 0);
    // Invisible outside the During part.
    Clip& Show();
    Clip& Tint(Color from, Color to);
    // Offsets from the resting place.
    Clip& Slide(Vec2 from, Vec2 to, Ease ease = Ease::OutQuad);
    Clip& Along(const std::vector<Vec3>& offsets, Ease ease = Ease::Linear);
    // To the offset, to its opposite, and back.
    Clip& Bob(Vec2 offset, int times = 1);
    Clip& Hop(float height, int times = 1);
    Clip& Shake(float strength, int times = 8);
    // Counter-clockwise turns.
    Clip& Spin(float turns = 1, Ease ease = Ease::Linear);
    Clip& Turn(float fromDegrees, float toDegrees, Ease ease = Ease::OutQuad);
    Clip& Sway(float degrees, int times = 1);
    // About the upright axis, like a card.
    Clip& Flip(float fromDegrees, float toDegrees, Ease ease = Ease::InOutQuad);
    // A flip-book on the node's Image.
    Clip& Frames(std::vector<std::string> sprites);
    // Anything else: gets the node and the progress from 0 to 1. It is not undone.
    Clip& Do(std::function<void(Node&, float)> effect);
    // Shows or hides the node from this time on. It is not undone.
    Clip& SetActiveAt(double time, bool active);

    // Raised by the player when that time passes, in every loop; none is lost on a long frame.
    Clip& Emit(double time, std::string name, int number = 0);
    Clip& Emit(double time, std::string name, std::string text);
    // The same, straight to a function.
    Clip& Call(double time, std::function<void()> callback);

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    bool Loops() const { return loops_; }

private:
    friend class Playback;

    struct Target {
        std::string path;
        std::optional<Ref<Node>> node;
    };
    struct Motion {
        std::size_t target;
        float from, to;
        unsigned channels;
        // The progress is not clamped.
        std::function<void(Node&, Pose&, float progress)> apply;
    };
    struct Switch {
        std::size_t target;
        float from, until;
        bool active;
    };
    struct Cue {
        float time;
        ClipEvent event;
        std::function<void()> callback;
    };

    template <class F>
    Clip& Add(unsigned channels, F motion);
    Clip& AddCue(Cue cue);

    std::string name_;
    float length_;
    bool loops_ = false;
    std::vector<Target> targets_{Target()};
    std::vector<Motion> motions_;
    std::vector<Switch> switches_;
    std::vector<Cue> cues_;  // in order of time
    float from_ = 0, to_;
};

}  // namespace gh
