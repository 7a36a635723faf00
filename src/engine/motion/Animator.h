// Plays one of several clips, chosen by name or by parameters:
//
//     auto& door = node.Add<Animator>();
//     door.Add(Clip("Shut", 1)).Add(Clip("Open", 0.5).Slide({}, {0, 300}));
//     door.When("Shut", "Open", Trigger("Knock")).Then("Open", "Shut");
//
// Each clip is a state of the same name, and the first is where it starts. Hiding the node puts it back there and
// clears the parameters; disabling the component only freezes it.
#pragma once

#include <map>

#include "engine/motion/Playback.h"

namespace gh {

// A test of one parameter.
struct Condition {
    enum class Test { Trigger, Equals, NotEquals, Greater, Less };

    std::string parameter;
    Test test;
    float value = 0;
};

Condition Trigger(std::string parameter);
Condition IsTrue(std::string parameter);
Condition IsFalse(std::string parameter);
Condition Equals(std::string parameter, int value);

// As the `from` of a transition: every state but its own target, unless a trigger asks for it.
inline constexpr std::string_view kAnyState = "*";

// States and transitions. Many animators may share one.
struct AnimatorController {
    struct State {
        std::string name;
        std::shared_ptr<const Clip> clip;
        float speed = 1;
        std::string speedParameter;  // a further factor, which is 1 until set
    };
    struct Transition {
        std::string from, to;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;  // normalized
    };

    AnimatorController& Add(const Clip& clip, float speed = 1, std::string speedParameter = {});
    AnimatorController& When(std::string_view from, std::string to, Condition condition);
    // When the clip of `from` has played through.
    AnimatorController& Then(std::string from, std::string to);

    std::vector<State> states;
    std::vector<Transition> transitions;  // the first that holds is taken
};

class Animator : public Component {
public:
    Animator();
    // The short form for one clip that plays whenever the node is shown.
    explicit Animator(const Clip& clip);
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    Animator& Add(const Clip& clip, float speed = 1, std::string speedParameter = {});
    Animator& When(std::string_view from, std::string to, Condition condition);
    Animator& Then(std::string from, std::string to);
    // Starts over with these states; null plays nothing.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

    // Starts the state at once, also when it is playing already. An unknown state is logged as an error.
    void Play(std::string_view state, float normalizedTime = 0);
    void PlayUnlessCurrent(std::string_view state);
    // Back to the first state and to no parameters, with every node at rest.
    void Rebind();
    // Until the current clip has played through or is left.
    Wait Finished() const;

    void SetTrigger(std::string_view parameter) { SetFloat(parameter, 1); }
    void ResetTrigger(std::string_view parameter) { SetFloat(parameter, 0); }
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value); }
    void SetInteger(std::string_view parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetFloat(std::string_view parameter, float value);
    bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }
    int GetInteger(std::string_view parameter) const { return static_cast<int>(GetFloat(parameter)); }
    float GetFloat(std::string_view parameter, float unset = 0) const;

    bool HasState(std::string_view state) const { return FindState(state) != nullptr; }
    std::string_view StateName() const;
    bool IsIn(std::string_view state) const { return StateName() == state; }
    // 1 at the end of the clip; it keeps growing after that.
    float NormalizedTime() const;
    // In seconds, of the current state or of a named one.
    float ClipLength() const;
    float ClipLength(std::string_view state) const;

    float speed = 1;  // may be negative
    Clock clock = Clock::Game;
    Event<const ClipEvent&> onEvent;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAnimate() override;
    AnimatorController& Edit();
    const AnimatorController::State* FindState(std::string_view state) const;
    void Enter(const AnimatorController::State& state, float normalizedTime);
    void TakeTransition();
    bool Holds(const AnimatorController::Transition& transition) const;
    void ShowPose();

    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, float, std::less<>> parameters_;
    AnimatorController::State state_;
    std::shared_ptr<Playback> playback_;
    Rig rig_;
};

}  // namespace gh
