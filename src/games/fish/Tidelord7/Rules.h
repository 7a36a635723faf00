// How Tidelord7 numbers its fish, weapons and kings on the wire, and the kings it stages. Its fish keep the family's
// numbers up to the ice phoenix; its weapons have no fox gun, and its kings' weapons follow the jellyfish's drill
// blast.
#pragma once

#include <array>

#include "games/fish/rules/Types.h"

namespace gh::tidelord7 {

fish::Numbering Numbering();

// The kings that Tidelord7 stages, each with the sea of its scene, in the order in which they come round.
struct KingStage {
    fish::EFishType king;
    fish::BackgroundType background;
};

inline constexpr std::array kStages{
    KingStage{fish::EFishType::King_FireDragon, fish::BackgroundType::Crocodile},
    KingStage{fish::EFishType::King_RedDragon, fish::BackgroundType::RedDragon},
    KingStage{fish::EFishType::King_RockSkull, fish::BackgroundType::RockSkull},
    KingStage{fish::EFishType::King_Vampire, fish::BackgroundType::Vampire},
    KingStage{fish::EFishType::King_GhostShip, fish::BackgroundType::GhostShip},
    KingStage{fish::EFishType::King_IcePhoenix, fish::BackgroundType::Phoenix},
    KingStage{fish::EFishType::King_Crocodile, fish::BackgroundType::Crocodile},
    KingStage{fish::EFishType::King_SpiderCrab, fish::BackgroundType::SpiderCrab},
    KingStage{fish::EFishType::King_DragonTurtle, fish::BackgroundType::Octopus},
    KingStage{fish::EFishType::King_ThunderDragon, fish::BackgroundType::GhostShip},
    KingStage{fish::EFishType::King_Mermaid, fish::BackgroundType::AnglerFish},
    KingStage{fish::EFishType::King_AnglerFish, fish::BackgroundType::AnglerFish},
    KingStage{fish::EFishType::King_Phoenix, fish::BackgroundType::RedDragon},
    KingStage{fish::EFishType::King_Octopus, fish::BackgroundType::Octopus},
};

inline constexpr std::array kKings = [] {
    std::array<fish::EFishType, kStages.size()> kings{};
    for (std::size_t i = 0; i < kStages.size(); ++i) kings[i] = kStages[i].king;
    return kings;
}();

}  // namespace gh::tidelord7
