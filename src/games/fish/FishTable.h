// What a fish game's Game.cpp is made from.
#pragma once

#include "games/fish/FishGame.h"
#include "rooms/GameDescriptor.h"

namespace gh::fish {

// The descriptor of a fish game: room, scene, sounds, and help on the guns, the odds and the crabs.
GameDescriptor DescribeFishGame(std::vector<GameKind> kinds, Edition edition);

// The fish types from `first` to `last`, upwards or downwards.
std::vector<EFishType> FishTypes(EFishType first, EFishType last);

// A page of fish with their odds.
HelpPage OddsPage(Phrase title, std::vector<EFishType> types);

// A page of pictures, each with the texts "<key>" and "<key>.about".
struct Feature {
    std::string sprite;
    std::string key;
};
HelpPage FeaturesPage(Phrase title, std::vector<Feature> features);

}  // namespace gh::fish
