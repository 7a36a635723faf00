// Tweens change a value over time:
//
//     Tweens::Move(coin, {0, 200}, 0.4).SetEase(Ease::OutBack).OnComplete([this] { Land(); });
//     co_await Tweens::Sequence(card).Append(Tweens::Scale(card, 0, 0.2)).AppendCallback(turn);
//
// A tween starts by itself, reads its start value at its first update, and ends on exactly its end value. It goes on
// while its node is hidden, and ends with its owner. The ease is OutQuad unless set; a sequence's is Linear.
#pragma once

#include "engine/Node.h"
#include "engine/motion/Ease.h"

namespace gh {

class Image;
struct TweenState;

enum class LoopType { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

// A handle. On a tween that has ended, or on none, every call does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenState& state);

    Tween SetEase(Ease ease);
    Tween SetEase(Curve curve);
    Tween SetDelay(double seconds);
    // The end value is added to the start value.
    Tween SetRelative();
    // Runs from the given value to the present one.
    Tween From();
    Tween SetLoops(int count, LoopType type = LoopType::Restart);
    Tween SetClock(Clock clock);
    Tween SetTimeScale(float scale);
    Tween OnStart(std::function<void()> callback);
    Tween OnUpdate(std::function<void()> callback);
    // At the end of each loop.
    Tween OnStepComplete(std::function<void()> callback);
    Tween OnComplete(std::function<void()> callback);

    // For a sequence, which takes the child over.
    Tween Append(Tween child);
    // Starts with the one appended last.
    Tween Join(Tween child);
    Tween Insert(double at, Tween child);
    Tween AppendInterval(double seconds);
    Tween AppendCallback(std::function<void()> callback);
    Tween InsertCallback(double at, std::function<void()> callback);

    bool IsActive() const;
    bool IsPlaying() const;
    void Pause();
    void Resume();
    // Leaves the value where it is and calls nothing; with `complete` it first jumps to the end, callbacks and all.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    // Until it has ended, either way.
    Wait operator co_await() const;

private:
    Ref<TweenState> state_;
};

namespace Tweens {

// Numbers are doubles, so that amounts count up without loss.
Tween Value(const Object& owner, double from, double to, double seconds, std::function<void(double)> set);
Tween Value(const Object& owner, std::function<double()> get, double to, double seconds,
            std::function<void(double)> set);
Tween Sequence(const Object& owner);
Tween Delay(const Object& owner, double seconds, std::function<void()> callback);

// These are owned by their node. Move, and all the others but MoveWorld, work in the parent's space.
Tween Move(Node& node, Vec3 to, double seconds);
Tween MoveX(Node& node, float to, double seconds);
Tween MoveY(Node& node, float to, double seconds);
Tween MoveWorld(Node& node, Vec3 to, double seconds);
// From where the node is, through the points.
Tween Path(Node& node, std::vector<Vec3> points, double seconds, Route::Shape shape = Route::Shape::Smooth);
Tween PathWorld(Node& node, std::vector<Vec3> points, double seconds, Route::Shape shape = Route::Shape::Smooth);
Tween Jump(Node& node, Vec3 to, float height, int jumps, double seconds);
Tween Scale(Node& node, Vec3 to, double seconds);
Tween Scale(Node& node, float to, double seconds);
Tween ScaleX(Node& node, float to, double seconds);
Tween ScaleY(Node& node, float to, double seconds);
// By the whole difference, so 720 is two turns.
Tween Rotate(Node& node, float degrees, double seconds);
Tween Rotate(Node& node, Vec3 degrees, double seconds);
Tween Resize(Node& node, Vec2 to, double seconds);
// Node::alpha: the node and all below it.
Tween Fade(Node& node, float to, double seconds);
// Node::color, or only its alpha: the node's own image or text.
Tween Tint(Node& node, Color to, double seconds);
Tween TintAlpha(Node& node, float to, double seconds);
Tween Fill(Image& image, float to, double seconds);
// These die away and end where they began. `vibrato` is in swings a second.
Tween Shake(Node& node, Vec2 strength, double seconds, int vibrato = 10);
Tween ShakeRotation(Node& node, float degrees, double seconds, int vibrato = 10);
Tween PunchPosition(Node& node, Vec3 punch, double seconds, int vibrato = 10);
Tween PunchScale(Node& node, Vec3 punch, double seconds, int vibrato = 10);

// Every tween and sequence of this owner.
void Kill(const Object& owner, bool complete = false);
bool IsTweening(const Object& owner);
void KillAll();
int ActiveCount();

}  // namespace Tweens
}  // namespace gh
