// The states of the lamp show.
#pragma once

#include "games/arcade/ShowState.h"

namespace gh::goalfest2022 {

class QvGM;

using ShowState = ShowStateOf<QvGM>;

// The main run of an ordinary prize; for the others, the run from the won lamp to the special lamp.
class State_OpenAward : public ShowState {
public:
    using ShowState::ShowState;
    void Start() override;
    void Update(float dt) override;
};

// The kicks of the shoot light, or the marks and the kick of all prizes, then the won lamps.
class State_OASub : public ShowState {
public:
    using ShowState::ShowState;
    void Start() override;
};

class State_ScoardBoard : public ShowState {
public:
    using ShowState::ShowState;
    void Start() override;
};

}  // namespace gh::goalfest2022
