// The titles of the lobster, the squid, the vortex, the lightning chain and the dragon boat. Each plays once and
// removes itself.
#pragma once

#include "games/fish/seats/PlayerController.h"

namespace gh::fish {

// `info` is the vortex's time, or "2" for the dragon boat's power-up, whose `bet` is its dumpling's score.
Ref<SpecialTitle> StartSpecialTitle(Node& parent, EFishType type, const std::string& info, double win, double bet);

}  // namespace gh::fish
