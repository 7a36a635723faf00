// The scene and the help of a super-wild slot. Each game gives its content; the parts are the same.
#pragma once

#include "games/slots/super_wild/SuperWildGame.h"
#include "rooms/GameDescriptor.h"

namespace gh::super_wild {

// The reels, with the super wild and the arrows over them, the lamps and the level, the wheel, the buy panel and the
// history window.
void BuildSuperWildScene(Node& scene, SuperWildGame& game);
std::vector<HelpPage> Help();

}  // namespace gh::super_wild
