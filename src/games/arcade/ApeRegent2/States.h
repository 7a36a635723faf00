// The states of the lamp show: the ring's own, with the duel's steps, and the cues of its calls.
#pragma once

#include "games/arcade/lampring/LampStates.h"

namespace gh::ape_regent2 {

class QvGM;

using State_OpenAward = State_OpenAwardOf<QvGM>;
using State_OASub = State_OASubOf<QvGM>;
using State_ScoardBoard = State_ScoreBoardOf<QvGM>;

// The cues of a result, 1 to 24, and of a prize; none for anything else.
void MainLightSound(int result);
void CharacterWinSound(int result);
void AwardSound(int kind);

}  // namespace gh::ape_regent2
