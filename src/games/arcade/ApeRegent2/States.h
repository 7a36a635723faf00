// The states of the lamp show.
#pragma once

#include "games/arcade/ShowState.h"

namespace gh::ape_regent2 {

class QvGM;

using ShowState = ShowStateOf<QvGM>;

// The special run, the roll, the duel and the main run.
class State_OpenAward : public ShowState {
public:
    using ShowState::ShowState;
    void Start() override;
    void Update(float dt) override;
};

// A run to each further lamp, then the prize's name and its call.
class State_OASub : public ShowState {
public:
    using ShowState::ShowState;
    void Start() override;

private:
    void ShowPrizeWord();
};

class State_ScoardBoard : public ShowState {
public:
    using ShowState::ShowState;
    void Start() override;
};

// The cues of a result, 1 to 24, and of a prize; none for anything else.
void MainLightSound(int result);
void CharacterWinSound(int result);
void AwardSound(int kind);

}  // namespace gh::ape_regent2
