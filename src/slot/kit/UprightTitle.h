// Upright, a game's free-game box may stand in the place of its title while a free game runs: the title makes room
// for it, and comes back when the free game is over or the game is turned flat.
#pragma once

#include "slot/kit/FreeGame.h"

namespace gh {

// With `keepsBack`, a title drawn in two pieces stays, and only its lettering makes room: the box stands on its back.
void BoxTakesTitleUpright(FreeGamePanel& panel, NodeArg title, bool keepsBack = false);

}  // namespace gh
