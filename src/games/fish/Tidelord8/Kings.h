// This edition's big fish, kings and titles, its Buddha palm and its history.
#pragma once

#include "games/fish/FishGame.h"

namespace gh::tidelord8 {

void InstallKings(fish::FishGame& game);

}  // namespace gh::tidelord8
