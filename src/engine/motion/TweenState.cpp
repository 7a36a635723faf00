/*
 * Runs the tweens. TweenRunner owns those outside a sequence, adds clock time to each on every
 * animate event, and calls Seek once the delay is over. Seek turns the time into a loop and a
 * place in it, and Show eases that and either sets the value or seeks a sequence's children.
 * Callbacks may kill a tween or its owner, so Live is asked again after them.
 */
#include "engine/motion/TweenState.h"

#include <limits>

#include "engine/Engine.h"

namespace gh {
namespace {

constexpr double kTimeTolerance = 1e-6;

}  // namespace

double TweenState::TotalSeconds() const {
    // A count of 0 plays once. An endless tween of no length totals 0, and so ends at once.
    return loops == kForever && seconds > 0 ? std::numeric_limits<double>::infinity() : seconds * std::max(loops, 1);
}

void TweenState::Notify(const std::function<void()>& callback) const {
    // A child falls silent as soon as a sequence around it is dead.
    for (const TweenState* tween = this; tween != nullptr; tween = tween->sequence) {
        if (!tween->Live()) return;
    }
    // Calls a copy, since the callback may set another in its own place.
    if (callback) Guarded("tween callback", std::function(callback));
}

void TweenState::Seek(double time) {
    if (!Live()) return;
    if (!std::exchange(started, true)) {
        // Before begin, so that onStart can still change the value the tween starts from.
        Notify(onStart);
        if (begin) apply_ = begin(relative);
    }
    const bool atEnd = time + kTimeTolerance >= TotalSeconds();
    // A tween of no length goes through all of its loops at once.
    const int loop = atEnd ? std::max(loops, 1) - 1 : seconds <= 0 ? 0 : static_cast<int>(time / seconds);
    // Loops skipped by a long frame are each shown at their end and reported; the last one is
    // reported below.
    for (; loop_ < loop && Live(); ++loop_) {
        Show(loop_, seconds);
        Notify(onStepComplete);
        if (loopType != LoopType::Yoyo) Rewind();
    }
    if (!Live()) return;
    loop_ = loop;
    Show(loop, atEnd ? seconds : time - loop * seconds);
    Notify(onUpdate);

    // Seeking to the end twice completes once, and going back clears the flag.
    if (std::exchange(finished, atEnd) || !atEnd) return;
    Notify(onStepComplete);
    Notify(onComplete);
}

void TweenState::Show(int loop, double time) {
    float t = seconds > 0 ? static_cast<float>(time / seconds) : 1;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    double progress = curve ? curve->Evaluate(t) : Eased(ease, t);
    if (!apply_) return ShowChildren(progress * seconds);

    // A quarter into loop 2 gives 2.25 times the difference.
    if (loopType == LoopType::Incremental) progress += loop;
    apply_(reversed ? 1 - progress : progress);
}

void TweenState::ShowChildren(double time) {
    const bool forward = time >= std::exchange(shownTime_, time);
    for (std::size_t i = 0; i < children.size() && Live(); ++i) {
        const auto& [at, child] = children[forward ? i : children.size() - 1 - i];
        const double childTime = time - at - child->delay;
        const bool reached = childTime + kTimeTolerance >= 0;
        // Going back, only children that have started and whose end lies ahead of this time are
        // touched, the last first.
        if (forward ? reached && !child->finished : child->started && childTime < child->TotalSeconds()) {
            // Children of no length, such as callbacks, are not called on the way back.
            if (child->seconds > 0 || forward) child->Seek(std::max(childTime, 0.0));
            child->finished = child->finished && forward;
        }
    }
}

// Puts a sequence's children back to their starts, the last first, without calling anything.
void TweenState::Rewind() {
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        TweenState& tween = *child->tween;
        // What never started has no start value to return to. The others keep theirs, since
        // started stays set.
        if (!tween.started || !tween.Live()) continue;
        tween.Rewind();
        if (tween.apply_) tween.apply_(tween.reversed ? 1 : 0);
        tween.finished = false;
        tween.loop_ = 0;
    }
    shownTime_ = 0;
}

TweenRunner::TweenRunner() {
    Engine::Current().animate.Subscribe(*this, &TweenRunner::Advance);
}

TweenState& TweenRunner::Create(const Object& owner, double seconds, TweenState::Begin begin) {
    TweenState& tween = *running.emplace_back(std::make_unique<TweenState>());
    tween.owner = owner.GetLife();
    tween.seconds = std::max(seconds, 0.0);
    tween.begin = std::move(begin);
    return tween;
}

std::unique_ptr<TweenState> TweenRunner::Release(const TweenState& tween) {
    const auto place = std::ranges::find(running.rbegin(), running.rend(), &tween, &std::unique_ptr<TweenState>::get);
    // Leaves a null in the list, so that the indexes in Advance still hold.
    return place == running.rend() ? nullptr : std::move(*place);
}

void TweenRunner::Advance() {
    // By index: a callback may add tweens, which begin in the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        TweenState* tween = running[i].get();
        if (tween == nullptr || tween->paused) continue;
        // The delay runs in the same scaled time, and none passes while paused.
        tween->elapsed += (tween->clock == Clock::Game ? Time::Delta() : Time::UnscaledDelta()) * tween->timeScale;
        if (tween->elapsed + kTimeTolerance < tween->delay || tween->finished) continue;
        if (!Guarded("tween", [&] { tween->Seek(std::max(tween->elapsed - tween->delay, 0.0)); })) tween->killed = true;
    }
    std::erase_if(running, [](const auto& tween) { return !tween || !tween->Live() || tween->finished; });
}

}  // namespace gh
