// The states of the lamp show of the ring of 24. Each counts its own seconds from its start.
#pragma once

#include "games/arcade/ShowState.h"

namespace gh::lamp24 {

class Lamp24Game;

using ShowState = ShowStateOf<Lamp24Game>;

// A second in, the chase or the door; then the main run, and what follows its stop.
class State_OpenAward : public ShowState {
public:
    using ShowState::ShowState;
    void Start() override;
    void Update(float dt) override;

private:
    enum class Step { None, Start, StartAnimation, SetAllPrize, SpecialAwardAnim, NormalAward, End };

    void SetAwardRun();
    void RunMain(Step next);

    Step step_ = Step::None;
    float time_ = 0;
};

// The shoot light's shots, the all-prizes lamps, or the max-odds show, each for its length.
class State_OASub : public ShowState {
public:
    using ShowState::ShowState;
    void Start() override;
    void Update(float dt) override;

private:
    float length_ = 0;
    bool ended_ = false;
};

// Every seat's win, the player's counted up; 15 s.
class State_ScoreBoard : public ShowState {
public:
    using ShowState::ShowState;
    void Start() override;
    void Update(float dt) override;

private:
    float winLampDisTime_ = 0;
    double shownWin_ = 0;
    bool open_ = false;
};

}  // namespace gh::lamp24
