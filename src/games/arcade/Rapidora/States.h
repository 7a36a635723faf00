// The states of the lamp show.
#pragma once

#include "games/arcade/ShowState.h"

namespace gh::rapidora {

class QvGM;

using ShowState = ShowStateOf<QvGM>;

// The flourish, then for an ordinary prize the main run; for the others the special run, the spin-award board and,
// as it spins, the main run.
class State_OpenAward : public ShowState {
public:
    enum class Step { Start, SpecialAward, NormalAward, End };

    using ShowState::ShowState;
    void Start() override;
    void Update(float dt) override;
    Step step() const { return step_; }

private:
    void SpecialAward();

    Step step_ = Step::Start;
    float waitTime_ = 0;
    bool boardOpened_ = false;
    bool mainRunStarted_ = false;
};

// The shoots to the further lamps, or the light show of a big prize; then the lamps light and the board closes.
class State_OASub : public ShowState {
public:
    using ShowState::ShowState;
    void Start() override;
    void Update(float dt) override;
    float FirstRunTime() const { return firstRunTime_; }

private:
    float firstRunTime_ = 0;
    bool closing_ = false;
};

// The main lamp lights and the board closes; then the bingo's board, and after it the lottery's.
class State_OpenBonus : public ShowState {
public:
    enum class Step { Bonus, CloseSpinBoard, Bingo, Lottery };

    using ShowState::ShowState;
    void Update(float dt) override;
    Step step() const { return step_; }

private:
    Step step_ = Step::Bonus;
};

// Three seconds a board, and two more.
class State_ScoardBoard : public ShowState {
public:
    using ShowState::ShowState;
    void Start() override;
};

}  // namespace gh::rapidora
