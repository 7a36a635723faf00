/*
 * Configures and steers tweens through a small handle that is copied freely, while the settings
 * live in the TweenState it refers to. Setters write to that state and return the handle for
 * chaining. The sequence calls all end in Insert or lengthen the sequence directly; Insert moves
 * the child from the runner's list into its parent.
 */
#include "engine/motion/Tween.h"

#include "engine/motion/TweenState.h"

namespace gh {

Tween::Tween(TweenState& state) : state_(state) {}

Tween Tween::SetEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}

Tween Tween::SetEase(Curve curve) {
    // Show prefers a curve to an Ease, whichever was set last.
    if (state_) state_->curve = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(double seconds) {
    if (state_) state_->delay = seconds;
    return *this;
}

Tween Tween::SetRelative() {
    // Read once, when the tween first updates; setting it later changes nothing.
    if (state_) state_->relative = true;
    return *this;
}

Tween Tween::From() {
    if (state_) state_->reversed = true;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) {
    if (state_) std::tie(state_->loops, state_->loopType) = std::pair(count, type);
    return *this;
}

Tween Tween::SetClock(Clock clock) {
    if (state_) state_->clock = clock;
    return *this;
}

Tween Tween::SetTimeScale(float scale) {
    if (state_) state_->timeScale = scale;
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) {
    if (state_) state_->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) {
    if (state_) state_->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnStepComplete(std::function<void()> callback) {
    if (state_) state_->onStepComplete = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) {
    if (state_) state_->onComplete = std::move(callback);
    return *this;
}

Tween Tween::Append(Tween child) {
    // With 0.4 s in the sequence, the child starts at 0.4, and so does one joined after it.
    if (state_) state_->lastAppendedAt = state_->seconds;
    return Join(child);
}

Tween Tween::Join(Tween child) {
    return state_ ? Insert(state_->lastAppendedAt, child) : *this;
}

Tween Tween::Insert(double at, Tween child) {
    // Without a sequence to go into, the child stays on the runner's list and plays by itself.
    if (!state_ || !child.state_) return *this;
    auto tween = TweenRunner::Get().Release(*child.state_);
    if (!tween) throw std::invalid_argument("this tween is in a sequence already");
    if (tween->loops == kForever) tween->loops = 1;  // or nothing after it would ever play
    tween->sequence = state_.Get();
    // Uses the child's delay and loops as they are now, so set them before inserting. At 0.2 with
    // a delay of 0.1 and two loops of 0.5 s, it ends at 1.3.
    state_->seconds = std::max(state_->seconds, at + tween->delay + tween->TotalSeconds());
    auto& children = state_->children;
    // Keeps the order of time that ShowChildren goes by; children with equal times stay in the
    // order they were added.
    children.insert(std::ranges::upper_bound(children, at, {}, &TweenState::Child::at), {at, std::move(tween)});
    return *this;
}

Tween Tween::AppendInterval(double seconds) {
    // The interval counts as the last thing appended, so a following Join starts where it starts.
    if (state_) state_->lastAppendedAt = std::exchange(state_->seconds, state_->seconds + seconds);
    return *this;
}

Tween Tween::AppendCallback(std::function<void()> callback) {
    return state_ ? Append(Tweens::Delay(*state_, 0, std::move(callback))) : *this;
}

Tween Tween::InsertCallback(double at, std::function<void()> callback) {
    return state_ ? Insert(at, Tweens::Delay(*state_, 0, std::move(callback))) : *this;
}

bool Tween::IsActive() const {
    return state_ && state_->Live() && !state_->finished;
}

bool Tween::IsPlaying() const {
    return IsActive() && !state_->paused;
}

void Tween::Pause() {
    if (state_) state_->paused = true;
}

void Tween::Resume() {
    if (state_) state_->paused = false;
}

void Tween::Kill(bool complete) {
    // Its own copy, since a callback may give this handle another tween.
    TweenState* const state = state_.Get();
    if (state == nullptr) return;
    // Seek takes no account of the delay, so a tween still waiting starts and ends here. An
    // endless one has no end to jump to and is only killed.
    if (complete && IsActive() && std::isfinite(state->TotalSeconds())) state->Seek(state->TotalSeconds());
    state->killed = true;
}

Wait Tween::operator co_await() const {
    return While([tween = *this] { return tween.IsActive(); });
}

}  // namespace gh
