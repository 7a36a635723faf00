// Corvane's prize kinds by the server's number.
#pragma once

#include "games/arcade/lamp24/rules/Round.h"

namespace gh::corvane {

inline const lamp24::PrizeKinds kPrizes{lamp24::GameType::None,       lamp24::GameType::Normal,
                                        lamp24::GameType::ShootLight, lamp24::GameType::LightningBonus,
                                        lamp24::GameType::AllPrizes,  lamp24::GameType::FlameDoubled};

}  // namespace gh::corvane
