// Where the fish of the ring of 24 swim: the pond beside the title or in the middle of the ring, and the max-odds
// show in the middle of the ring.
#pragma once

#include "games/arcade/lamp24/Game.h"

namespace gh::lamp24 {

// The school's pond beside the title, its paths and its pool.
void AddBetPond(Node& scene, Lamp24Game& game);
// The same pond in the middle of the ring, of that size, its water over the whole middle, its fish swimming `swimAt`
// above the middle's centre at `fishShare` of their size there.
void AddRingPond(Node& middle, Vec2 size, float swimAt, float fishShare, Lamp24Game& game);
// The node that holds the prize board, with the clips that hide and show it.
Node& AddLampBoard(Node& middle, Lamp24Game& game);
// The max-odds show of the row's kind; after AddBetPond and AddLampBoard.
void AddFishShow(Node& middle, Lamp24Game& game);

}  // namespace gh::lamp24
