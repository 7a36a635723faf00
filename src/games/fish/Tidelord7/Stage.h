// The kings that Tidelord7 stages, one to each of its boss scenes.
#pragma once

#include <array>

#include "games/fish/rules/Types.h"

namespace gh::tidelord7 {

inline constexpr std::array kKings{fish::EFishType::King_FireDragon, fish::EFishType::King_RedDragon,
                                   fish::EFishType::King_RockSkull,  fish::EFishType::King_Vampire,
                                   fish::EFishType::King_GhostShip,  fish::EFishType::King_IcePhoenix};

}  // namespace gh::tidelord7
