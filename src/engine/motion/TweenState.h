// A tween or sequence as the engine keeps it, and the list of those that run.
#pragma once

#include <optional>

#include "engine/motion/Tween.h"

namespace gh {

struct TweenState : Object {
    // Sets the value for a progress of 0 (start) to 1 (end); eases and incremental loops go beyond both.
    using Apply = std::function<void(double progress)>;
    // Reads the start value.
    using Begin = std::function<Apply(bool relative)>;

    struct Child {
        double at;
        std::unique_ptr<TweenState> tween;
    };

    bool Live() const { return !killed && owner.Alive(); }
    // Of all loops, without the delay; infinite for an endless one.
    double TotalSeconds() const;
    // Goes forward or back to a time counted from the end of the delay.
    void Seek(double time);

    Life owner;
    double seconds = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    bool relative = false;
    bool reversed = false;
    Begin begin;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete;

    std::vector<Child> children;  // in order of time
    double lastAppendedAt = 0;
    TweenState* sequence = nullptr;

    Clock clock = Clock::Game;
    float timeScale = 1;
    double elapsed = 0;
    bool paused = false;
    bool killed = false;
    bool started = false;
    bool finished = false;

private:
    void Show(int loop, double time);
    void ShowChildren(double time);
    void Rewind();
    void Notify(const std::function<void()>& callback) const;

    Apply apply_;
    int loop_ = 0;
    double shownTime_ = 0;
};

class TweenRunner : public Object, public Shared<TweenRunner> {
public:
    TweenRunner();

    TweenState& Create(const Object& owner, double seconds, TweenState::Begin begin);
    // Takes one off the list, for a sequence; null when it isn't on it.
    std::unique_ptr<TweenState> Release(const TweenState& tween);

    std::vector<std::unique_ptr<TweenState>> running;  // null where one was released

private:
    void Advance();
};

}  // namespace gh
