// The states of the lamp show.
#pragma once

#include "games/arcade/ShowState.h"

namespace gh::eastward_trek {

class QvGM;

using ShowState = ShowStateOf<QvGM>;

// The special run, the roll, the duel and the main run.
class State_OpenAward : public ShowState {
public:
    using ShowState::ShowState;
    void Start() override;
    void Update(float dt) override;
};

// A run to each further lamp, then the prize's name.
class State_OASub : public ShowState {
public:
    using ShowState::ShowState;
    void Start() override;

private:
    void ShowPrizeWord();
};

class State_ScoreBoard : public ShowState {
public:
    using ShowState::ShowState;
    void Start() override;
};

}  // namespace gh::eastward_trek
