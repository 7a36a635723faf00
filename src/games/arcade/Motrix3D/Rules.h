// Motrix's prize kinds by the server's number.
#pragma once

#include "games/arcade/lamp24/rules/Round.h"

namespace gh::motrix {

inline const lamp24::PrizeKinds kPrizes{lamp24::GameType::None, lamp24::GameType::Normal, lamp24::GameType::ShootLight,
                                        lamp24::GameType::SuperBonus, lamp24::GameType::AllPrizes};

}  // namespace gh::motrix
