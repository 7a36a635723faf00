// The states of the lamp show: the ring's own, with the duel's steps.
#pragma once

#include "games/arcade/lampring/LampStates.h"

namespace gh::eastward_trek {

class QvGM;

using State_OpenAward = State_OpenAwardOf<QvGM>;
using State_OASub = State_OASubOf<QvGM>;
using State_ScoreBoard = State_ScoreBoardOf<QvGM>;

}  // namespace gh::eastward_trek
