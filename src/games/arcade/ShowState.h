// A state of a table game's own show, with the manager it shows for.
#pragma once

#include <functional>

#include "games/arcade/CountDownEvent.h"
#include "slot/State.h"

namespace gh {

template <class Game>
class ShowStateOf : public State {
public:
    ShowStateOf(StateManager& manager, Game& game) : State(manager), game_(game) {}

protected:
    // Unless the state has been left by then.
    void After(float seconds, std::function<void()> action) const {
        CountDownEvent::Instance().SetCountDown(seconds, [life = GetLife(), action = std::move(action)] {
            if (life.Alive()) action();
        });
    }

    Game& game_;
};

}  // namespace gh
