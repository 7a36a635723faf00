// The ring of 26 on screen, as the tables with a duel or a striker lay it out round their arena, and the prize's name
// that turns over the arena.
#pragma once

#include <functional>
#include <string>

#include "games/arcade/lampring/LampBoard.h"

namespace gh {

// Nine lamps along the top and the foot and four up each side, with the special lamps 4 and 17 ("LampSpecialUp" and
// "LampSpecialDown"); `picture` names the lamp of each result key 1 to 12 in half 0 (upper) or 1.
LampBoard& AddRing26(NodeArg parent, const std::function<std::string(int key, int half)>& picture,
                     const LampProperties& ring, LampCues cues);
// The lamps' places, in the ring's space.
std::vector<Vec2> Ring26Places();

// Hidden, with its picture on the child "Word" and the clip "AwardWordOpen".
Node& AddAwardWord(NodeArg parent, Vec2 size, Color veil);

}  // namespace gh
