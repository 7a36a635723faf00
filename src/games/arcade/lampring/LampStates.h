// The states of a lamp-ring table's show, once for every table. A table with a duel takes their steps from
// `duel/DuelShow.h`; a table with a show of its own writes the steps of these same states in its folder.
//
//     State_OpenAwardOf -> (State_OASubOf, for a prize with further runs) -> State_ScoreBoardOf
#pragma once

#include "games/arcade/ShowState.h"

namespace gh {

// The special run, the roll or the kick, and the main run.
template <class Game>
class State_OpenAwardOf : public ShowStateOf<Game> {
public:
    using ShowStateOf<Game>::ShowStateOf;
    void Start() override;
    void Update(float dt) override;
};

// The further runs, then the prize's name.
template <class Game>
class State_OASubOf : public ShowStateOf<Game> {
public:
    using ShowStateOf<Game>::ShowStateOf;
    void Start() override;

private:
    void ShowPrizeWord();
};

// The score board, then the table's result.
template <class Game>
class State_ScoreBoardOf : public ShowStateOf<Game> {
public:
    using ShowStateOf<Game>::ShowStateOf;
    void Start() override;
};

}  // namespace gh
