// Corvane's prize kinds by the server's number.
#pragma once

#include "games/arcade/lamp24/rules/Round.h"

namespace gh::corvane {

// A function, so that the kinds are there for whoever asks first, also while the program starts.
inline const lamp24::PrizeKinds& Prizes() {
    static const lamp24::PrizeKinds kinds{lamp24::GameType::None,       lamp24::GameType::Normal,
                                          lamp24::GameType::ShootLight, lamp24::GameType::LightningBonus,
                                          lamp24::GameType::AllPrizes,  lamp24::GameType::FlameDoubled};
    return kinds;
}

}  // namespace gh::corvane
