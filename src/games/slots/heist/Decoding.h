// The steps that both heist rooms add to the usual round decoder.
#pragma once

#include "net/protocol/GameData.h"

namespace gh::heist {

// The free-game step of both: in a free game the counts, wins and rounds added, with LeftRollActor, but the
// multiplier left as it was; outside one the full form's clearing, the multiplier included.
void FreeGameStep(const GameData& round);

// The game's own jackpot values, and the round's Bonus.
void JackpotShowStep(const GameData& round);

// How both decoders end: the free-game and jackpot-show steps, the jackpot, the red envelope and, last, the cells.
void ClosingSteps(const GameData& round);

}  // namespace gh::heist
