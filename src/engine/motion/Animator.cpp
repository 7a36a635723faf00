/*
 * Runs a state machine over clips. Each frame takes at most one transition, advances the current
 * playback, which may raise events, and then writes the pose to the nodes through the rig.
 * Triggers, flags and numbers share one map of floats, where a missing parameter reads as 0 in
 * conditions. The controller is shared and treated as read-only, so edits go to a copy, while the
 * running state is kept as a copy of its own. Whenever there is a playback, there are also a
 * controller and a state with a clip.
 */
#include "engine/motion/Animator.h"

namespace gh {
namespace {

// Absorbs rounding near the end of a clip. It counts as seconds in Finished and as a fraction of
// the clip in NormalizedTime.
constexpr float kEndTolerance = 1e-5f;

bool IsTrigger(const Condition& condition) {
    return condition.test == Condition::Test::Trigger;
}

}  // namespace

Condition Trigger(std::string parameter) {
    return {std::move(parameter), Condition::Test::Trigger};
}

Condition IsTrue(std::string parameter) {
    // Any value but 0 is true, and a parameter that was never set is false.
    return {std::move(parameter), Condition::Test::NotEquals, 0};
}

Condition IsFalse(std::string parameter) {
    return Equals(std::move(parameter), 0);
}

Condition Equals(std::string parameter, int value) {
    return {std::move(parameter), Condition::Test::Equals, static_cast<float>(value)};
}

AnimatorController& AnimatorController::Add(const Clip& clip, float speed, std::string speedParameter) {
    states.push_back({clip.Name(), std::make_shared<Clip>(clip), speed, std::move(speedParameter)});
    return *this;
}

AnimatorController& AnimatorController::When(std::string_view from, std::string to, Condition condition) {
    // Order matters: TakeTransition tries transitions in the order they were added.
    transitions.push_back({std::string(from), std::move(to), {std::move(condition)}});
    return *this;
}

AnimatorController& AnimatorController::Then(std::string from, std::string to) {
    // With no conditions, only the exit time decides: 1 means the end of the clip.
    transitions.push_back({std::move(from), std::move(to), {}, 1.f});
    return *this;
}

Animator::Animator() {
    WantAnimate();
}

Animator::Animator(const Clip& clip) : Animator() {
    Add(clip);
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : Animator() {
    SetController(std::move(controller));
}

// A copy, since others may share the old one.
AnimatorController& Animator::Edit() {
    // Every edit copies the whole controller, which drops pointers from FindState unless someone
    // else holds the old one. The running state is unaffected, as state_ is a copy.
    auto own = std::make_shared<AnimatorController>(controller_ ? *controller_ : AnimatorController());
    controller_ = own;
    return *own;
}

Animator& Animator::Add(const Clip& clip, float stateSpeed, std::string speedParameter) {
    Edit().Add(clip, stateSpeed, std::move(speedParameter));
    // Only the first clip starts by itself; later ones find a playback and leave it running.
    if (!playback_) Enter(controller_->states.front(), 0);
    return *this;
}

Animator& Animator::When(std::string_view from, std::string to, Condition condition) {
    Edit().When(from, std::move(to), std::move(condition));
    return *this;
}

Animator& Animator::Then(std::string from, std::string to) {
    Edit().Then(std::move(from), std::move(to));
    return *this;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // This clears the parameters as well, so set them after changing the controller.
    Rebind();
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (const auto* found = FindState(state)) {
        Enter(*found, normalizedTime);
    } else {
        LogError("the animator of {} has no state \"{}\"", GetNode().Path(), state);
    }
}

void Animator::PlayUnlessCurrent(std::string_view state) {
    if (!IsIn(state)) Play(state);
}

void Animator::Rebind() {
    parameters_.clear();
    // The flag releases those waiting on Finished, even while OnAnimate still holds this playback.
    if (playback_) std::exchange(playback_, nullptr)->cancelled = true;
    state_ = {};
    // Nothing has been applied to the rig since its last commit, so this one puts the nodes back
    // at rest. It must come before a new state shows its pose.
    rig_.Commit();
    if (controller_ && !controller_->states.empty()) Enter(controller_->states.front(), 0);
}

Wait Animator::Finished() const {
    // The wait is tied to this one playback, so playing the same state again ends it too. A
    // negative time means that a clip played backwards has passed its start. A looping clip counts
    // as finished after its first pass, and with no playback the wait is over at once.
    return Until([run = std::weak_ptr(playback_)] {
        const auto playback = run.lock();
        return !playback || playback->cancelled || playback->time < 0 ||
               playback->time + kEndTolerance >= playback->GetClip().Length();
    });
}

void Animator::SetFloat(std::string_view parameter, float value) {
    parameters_.insert_or_assign(std::string(parameter), value);
}

float Animator::GetFloat(std::string_view parameter, float unset) const {
    const auto found = parameters_.find(parameter);
    return found == parameters_.end() ? unset : found->second;
}

std::string_view Animator::StateName() const {
    return state_.name;
}

float Animator::NormalizedTime() const {
    if (!playback_) return 0;
    const auto normalized = static_cast<float>(playback_->time / ClipLength());
    // Snaps to exactly 1 near the end, so that an exit time of 1 holds: 0.999995 becomes 1. A
    // looping clip goes on to 1.5 and beyond.
    return std::abs(normalized - 1) < kEndTolerance ? 1 : normalized;
}

float Animator::ClipLength() const {
    return state_.clip ? state_.clip->Length() : 0;
}

float Animator::ClipLength(std::string_view state) const {
    const auto* found = FindState(state);
    if (found == nullptr) LogError("the animator of {} has no state \"{}\"", GetNode().Path(), state);
    return found != nullptr ? found->clip->Length() : 0;
}

void Animator::OnEnable() {
    // Shows the pose at once instead of leaving the nodes at rest until the next animation step.
    ShowPose();
}

void Animator::OnDisable() {
    if (!GetNode().ActiveInHierarchy()) Rebind();
}

void Animator::OnAnimate() {
    // Comes before the advance, so a new state already gets this frame's time. A clip that reaches
    // its end in this frame shows its last pose and is left in the next one.
    TakeTransition();
    // Its own reference, since an event may start another state.
    const auto playback = playback_;
    if (!playback) return;
    // The three factors multiply: 2 for the animator, 0.5 for the state and 3 for the parameter
    // give 3. A negative product plays backwards.
    const float factor =
        speed * state_.speed * (state_.speedParameter.empty() ? 1 : GetFloat(state_.speedParameter, 1));
    playback->Advance((clock == Clock::Game ? Time::Delta() : Time::UnscaledDelta()) * factor,
                      [this](const ClipEvent& event) { onEvent.Raise(event); });
    // Reads playback_ afresh, so if an event has started another state, that state's pose is
    // shown.
    ShowPose();
}

const AnimatorController::State* Animator::FindState(std::string_view state) const {
    if (!controller_) return nullptr;
    // With duplicate names the first state is found. The pointer leads into the controller and
    // lasts only as long as that does.
    const auto found = std::ranges::find(controller_->states, state, &AnimatorController::State::name);
    return found == controller_->states.end() ? nullptr : &*found;
}

void Animator::Enter(const AnimatorController::State& state, float normalizedTime) {
    if (playback_) playback_->cancelled = true;
    state_ = state;
    // The start is given as a fraction but kept in seconds: 0.5 of a 0.8 s clip is 0.4.
    playback_ = std::make_shared<Playback>(state.clip, state.clip->Loops(), normalizedTime * state.clip->Length());
}

void Animator::TakeTransition() {
    if (!playback_) return;
    for (const auto& transition : controller_->transitions) {
        if (!Holds(transition)) continue;
        for (const Condition& condition : transition.conditions) {
            // Only the triggers of the transition taken are used up; others stay set until a
            // transition of theirs is taken or they are reset.
            if (IsTrigger(condition)) ResetTrigger(condition.parameter);
        }
        return Play(transition.to);
    }
}

bool Animator::Holds(const AnimatorController::Transition& transition) const {
    // Without the test of the target, an any-state transition on a flag would restart its own
    // state in every frame. A trigger may restart it, since it is reset when taken.
    const bool leavesHere = transition.from == kAnyState
                                ? transition.to != state_.name || std::ranges::any_of(transition.conditions, IsTrigger)
                                : transition.from == state_.name;
    if (!leavesHere || (transition.exitTime && NormalizedTime() < *transition.exitTime)) return false;
    // An empty list of conditions holds, which is what Then relies on.
    return std::ranges::all_of(transition.conditions, [this](const Condition& condition) {
        const float value = GetFloat(condition.parameter);
        switch (condition.test) {
            case Condition::Test::Trigger: return value != 0;
            case Condition::Test::Equals: return value == condition.value;
            case Condition::Test::NotEquals: return value != condition.value;
            case Condition::Test::Greater: return value > condition.value;
            case Condition::Test::Less: return value < condition.value;
        }
        return false;
    });
}

void Animator::ShowPose() {
    // While the component isn't running, the nodes keep the last pose they were given.
    if (const auto playback = playback_; playback && IsRunning()) {
        playback->Apply(GetNode(), rig_);
        rig_.Commit();
    }
}

}  // namespace gh
