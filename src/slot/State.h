// The state machine that every game runs. States are plain objects that replace themselves.
#pragma once

#include <memory>
#include <vector>

#include "base/Object.h"

namespace gh {

class StateManager;

class State : public Object {
public:
    explicit State(StateManager& manager) : Manager(manager) {}

    // The state has just become the current one.
    virtual void Start() {}
    virtual void Update(float dt) { timer += dt; }
    // A show that the state waits for has ended.
    virtual void NextStep() {}
    // The player's tap.
    virtual void 點擊命令() {}

    StateManager& Manager;
    float timer = 0;
};

class StateManager {
public:
    virtual ~StateManager() = default;

    // Enters the game's idle state. Every round ends here, and so does the jackpot show.
    virtual void ToResetState() = 0;
    virtual void 點擊命令();

    // Makes S(*this, args...) the current state and starts it. The state it replaces lives until the next Update, so
    // a state may call this on its way out.
    template <class S, class... Args>
    S& Enter(Args&&... args) {
        auto next = std::make_unique<S>(*this, std::forward<Args>(args)...);
        S& entered = *next;
        SetState(std::move(next));
        return entered;
    }
    void SetState(std::unique_ptr<State> next);
    void Update(float dt);
    void NextStep();

    // Null before the first state.
    State* state() const { return state_.get(); }
    template <class S>
    S* As() const {
        return dynamic_cast<S*>(state_.get());
    }
    template <class S>
    bool Is() const {
        return As<S>() != nullptr;
    }

private:
    std::unique_ptr<State> state_;
    std::vector<std::unique_ptr<State>> replaced_;
};

// The machine of a game whose idle state is made as Reset(manager, game).
template <class Reset, class Game>
class StateManagerOf : public StateManager {
public:
    explicit StateManagerOf(Game& game) : game_(game) {}

    void ToResetState() override { Enter<Reset>(game_); }

private:
    Game& game_;
};

}  // namespace gh
