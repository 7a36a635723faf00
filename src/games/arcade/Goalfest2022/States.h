// The states of the lamp show: the ring's own, with steps of this table's own, the kicks in place of a duel.
//
// State_OpenAward: the main run of an ordinary prize; for the others, the run from the won lamp to the special lamp.
// State_OASub: the kicks of the shoot light, or the marks and the kick of all prizes, then the won lamps.
#pragma once

#include "games/arcade/lampring/LampStates.h"

namespace gh {
namespace goalfest2022 {

class QvGM;

using State_OpenAward = State_OpenAwardOf<QvGM>;
using State_OASub = State_OASubOf<QvGM>;
using State_ScoardBoard = State_ScoreBoardOf<QvGM>;

}  // namespace goalfest2022

template <>
void State_OpenAwardOf<goalfest2022::QvGM>::Start();
template <>
void State_OpenAwardOf<goalfest2022::QvGM>::Update(float dt);
template <>
void State_OASubOf<goalfest2022::QvGM>::Start();
template <>
void State_ScoreBoardOf<goalfest2022::QvGM>::Start();

}  // namespace gh
