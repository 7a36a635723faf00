// The show of a shared jackpot, in any game: a pick among twelve prizes, then the amount counted into the credit.
// Enter it with manager.Enter<State_JPAward>(); it ends with the manager's ToResetState.
#pragma once

#include "core/PlayProbe.h"
#include "slot/State.h"

namespace gh {

class State_JPAward : public State {
public:
    using State::State;

    void Start() override;
    void Update(float dt) override;

    // What a player in a hurry would tap now: a prize, then the way out. For a game's PlayProbe.
    std::optional<PlayProbe::Tap> NextTap() const;
};

}  // namespace gh
