// The kings' art. Each figure has the clip "SWIM", and those that its king asks for by name.
#pragma once

#include "games/fish/kings/FishKing.h"

namespace gh::fish {

// Gives the king its figure, its aim points and its hit areas.
void DressKing(FishKing& king, EFishType type);

// Figures that the awakenings use too. The bird flies up, and beats its wings.
Node& AddFirebird(Node& parent, EFishType phoenix, float width);
Node& AddRockSkull(Node& parent);
Node& AddWingedVampire(Node& parent);

}  // namespace gh::fish
